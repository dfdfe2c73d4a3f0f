#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// The program's log output: one line per message, whatever thread logs.
// Only static members; no instance is ever made.
class log : public QObject
{
public:
    static void registerLog();
    static void logHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    // The line exactly as it is written, without the output step (tests use it).
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    static QMutex m_mtx;

private:
    log() = delete;
};
