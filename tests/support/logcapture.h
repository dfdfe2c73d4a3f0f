#pragma once

#include <QStringList>
#include <QtGlobal>

// Records every log message while it lives (and passes each on to the
// handler that was installed before), so a test can look for a line or make
// sure that no secret was ever logged. One at a time.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    bool contains(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
    QtMessageHandler m_previous = nullptr;
};
