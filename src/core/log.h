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

    // The part of one outside text a log line keeps: the text as it is when
    // it has at most kOutsideTextChars characters, else its first ones (never
    // half a character), "…" and its whole length, "… (100000000 bytes)".
    // The bound keeps an analyzer record or a reply of normal size whole in
    // the log, readable for support, while a text of any size adds no more
    // than a few kilobytes to a line.
    static constexpr int kOutsideTextChars = 4096;
    // The leading bytes of a UTF-8 text that give its kept characters (at
    // most three bytes per UTF-16 unit): what a reader has to hold of a text
    // it only logs.
    static constexpr int kOutsideTextBytes = 3 * kOutsideTextChars;
    // utf8: the text, or its first bytes (kOutsideTextBytes are enough) when
    // size, its whole length in bytes, says it is longer.
    static QString outsideText(const QByteArray& utf8, qint64 size = -1);
    // The length said in characters.
    static QString outsideText(const QString& text);

    // The line exactly as it is written, without the output step (tests use it).
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    static QMutex m_mtx;

private:
    log() = delete;
};
