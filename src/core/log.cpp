#include "log.h"

#include <QDateTime>
#include <QTextCodec>
#include <QTextDecoder>

#include <cstdio>
#include <memory>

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

// C0 controls, DEL, C1 controls and the Unicode line and paragraph
// separators: what could end a line or steer a terminal.
static bool needsEscape(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

QString log::escapeControls(const QString& msg)
{
    // A line break at the very end is the message's own line end; every
    // line gets one anyway.
    int end = msg.size();
    while (end > 0 && (msg.at(end - 1) == QLatin1Char('\n') || msg.at(end - 1) == QLatin1Char('\r')))
        --end;
    int first = 0;
    while (first < end && !needsEscape(msg.at(first)))
        ++first;
    if (first == end)
        return end == msg.size() ? msg : msg.left(end);

    QString out;
    out.reserve(end + 16);
    out.append(msg.constData(), first);
    for (int i = first; i < end; ++i) {
        const QChar c = msg.at(i);
        if (!needsEscape(c)) {
            out.append(c);
            continue;
        }
        switch (c.unicode()) {
        case '\n':
            out.append(QLatin1String("\\n"));
            break;
        case '\r':
            out.append(QLatin1String("\\r"));
            break;
        case '\t':
            out.append(QLatin1String("\\t"));
            break;
        default: {
            const int digits = c.unicode() < 0x100 ? 2 : 4;
            out.append(QLatin1String(digits == 2 ? "\\x" : "\\u"));
            out.append(QString::number(c.unicode(), 16).toUpper().rightJustified(digits, QLatin1Char('0')));
            break;
        }
        }
    }
    return out;
}

// At most max leading UTF-16 units of text, never the first half of a
// surrogate pair.
static QString leading(QString text, int max)
{
    if (text.size() > max)
        text.truncate(text.at(max - 1).isHighSurrogate() ? max - 1 : max);
    return text;
}

QString log::outsideText(const QByteArray& utf8, qint64 size)
{
    const bool whole = size <= utf8.size();
    size = qMax(size, qint64(utf8.size()));
    QString text;
    if (whole && size <= kOutsideTextBytes) {
        text = QString::fromUtf8(utf8);
        if (text.size() <= kOutsideTextChars)
            return text;
    } else {
        // A stateful decoder leaves a character cut at the end undecoded
        // instead of showing it as a replacement character.
        const std::unique_ptr<QTextDecoder> decoder(
            QTextCodec::codecForMib(106)->makeDecoder(QTextCodec::IgnoreHeader)); // UTF-8
        text = decoder->toUnicode(utf8.constData(), qMin(utf8.size(), kOutsideTextBytes));
    }
    return leading(text, kOutsideTextChars) + QStringLiteral("… (%1 bytes)").arg(size);
}

QString log::outsideText(const QString& text)
{
    if (text.size() <= kOutsideTextChars)
        return text;
    return leading(text, kOutsideTextChars) + QStringLiteral("… (%1 characters)").arg(text.size());
}

QString log::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString function = context.function ? QString::fromUtf8(context.function) : QString();
    return time + QLatin1String(" [") + QLatin1String(typeName(type)) + QLatin1String("] ") + escapeControls(msg)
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
