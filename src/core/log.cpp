#include "log.h"

#include <QDateTime>

#include <cstdio>

QMutex log::m_mtx;

void log::registerLog()
{
    qInstallMessageHandler(&log::logHandler);
}

static const char* typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    case QtInfoMsg:
        return "Info";
    }
    return "Debug";
}

QString log::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString function = context.function ? QString::fromUtf8(context.function) : QString();
    return time + QLatin1String(" [") + QLatin1String(typeName(type)) + QLatin1String("] ") + msg
        + QStringLiteral("(%1:%2) \n").arg(function).arg(context.line);
}

void log::logHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    // Built outside the lock; written as one block under it, so lines from
    // different threads never interleave.
    const QByteArray line = formatLine(type, context, msg).toUtf8();
    QMutexLocker locker(&m_mtx);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
