/*
 * Captures every Qt log message into process-wide lists guarded by one mutex, while passing each
 * one on to the handler that was installed before the capture. The handler is a static function,
 * so the lists and that previous handler live at namespace scope.
 */
#include "logcapture.h"

#include "log.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QStringList g_lines;
QStringList g_written;
QtMessageHandler g_previous = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    g_written.clear();
    // g_previous lets the static handler reach the handler that the destructor restores.
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    g_previous = m_previous;
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&g_mutex);
    g_previous = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    const QString line = log::formatLine(type, context, msg);
    QtMessageHandler previous;
    {
        QMutexLocker lock(&g_mutex);
        g_lines.append(msg);
        g_written.append(line);
        previous = g_previous;
    }
    // The previous handler runs outside the lock, so a handler that logs again cannot deadlock on
    // the mutex.
    if (previous)
        previous(type, context, msg);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

QStringList LogCapture::written() const
{
    QMutexLocker lock(&g_mutex);
    return g_written;
}

int LogCapture::mark() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines.size();
}

bool LogCapture::contains(const QString& text, int from) const
{
    // The lines are copied under the lock and then searched; a negative from is treated as 0.
    const QStringList all = lines();
    for (int i = qMax(0, from); i < all.size(); ++i) {
        if (all[i].contains(text))
            return true;
    }
    return false;
}
