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
    // The same messages as the program's log handler writes them (time,
    // type, message, function and line, line end), in the same order.
    QStringList written() const;
    // The number of lines so far, for contains(text, from).
    int mark() const;
    // True when a line from the line numbered from on contains text.
    bool contains(const QString& text, int from = 0) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg);
    QtMessageHandler m_previous = nullptr;
};
