#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// The program's log output: one line per message, whatever thread logs and
// whatever the message holds.
// Only static members; no instance is ever made.
class log : public QObject
{
public:
    static void registerLog();
    static void logHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    // The message as a line holds it: control characters written as
    // escapes ("\n", "\r", "\t", "\x1B", "\u2028"), line breaks at its end
    // dropped, every other character (Chinese included) as it is. Messages
    // carry outside text (notification bodies, analyzer frames, replies),
    // which must neither start a line of its own nor reach a terminal as a
    // control sequence.
    static QString escapeControls(const QString& msg);

    // The line exactly as it is written, without the output step (tests use it).
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    static QMutex m_mtx;

private:
    log() = delete;
};
