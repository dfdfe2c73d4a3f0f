/*
 * Turns the analyzer's byte stream into payload texts and those texts into typed replies, and
 * builds outgoing frames. FrameCodec::unpack keeps the unparsed tail in m_leavedata between calls,
 * scans for the header, checks the length against MaxPayload and the XOR check byte, and hands
 * each good payload on. pack builds the same layout, so a packed frame unpacks to its payload.
 * ComReply::decode parses a payload as JSON, retries once with refused numbers quoted as strings,
 * and sorts it by "CMD" into machine ID, record count or record. The helpers in the anonymous
 * namespace serve both the tokenizer and the reply checks.
 */
#include "framecodec.h"

#include "log.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QtMath>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
// The header bytes in wire order, compared with memcmp against the buffer in unpack.
const char Header[4] = {char(FrameCodec::HEAD_CODE0), char(FrameCodec::HEAD_CODE1), char(FrameCodec::HEAD_CODE2),
    char(FrameCodec::HEAD_CODE3)};

// Characters that can form a bare JSON token, so "true", "null", "NaN" and "-1e400" are each read
// as one token.
bool isBareValueChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-'
        || c == '.';
}

// A JSON number in form, whatever its size.
bool hasNumberForm(const QByteArray& token)
{
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return form.match(QLatin1String(token)).hasMatch();
}

// Refused means a NaN or infinity word in any case with at most one sign, or a token in number
// form that does not convert to a finite double. For example "-Infinity" and "1e400" are refused,
// while "1e5" and "true" are not.
bool isRefusedNumber(const QByteArray& token)
{
    QByteArray word = token.toLower();
    if (word.startsWith('-') || word.startsWith('+'))
        word.remove(0, 1);
    if (word == "nan" || word == "inf" || word == "infinity")
        return true;
    if (!hasNumberForm(token))
        return false;
    bool ok = false;
    const double value = token.toDouble(&ok);
    return !ok || !qIsFinite(value);
}

// A whole number from a JSON number (no fraction, within int) or, when
// texts count, from a text holding one.
bool wholeNumber(const QJsonValue& value, bool textCounts, int& out)
{
    // Only whole values within int pass: 3.0 gives 3, while 2.5 and 3e10 give false.
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!qIsFinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX)
            return false;
        out = int(d);
        return true;
    }
    if (!textCounts || !value.isString())
        return false;
    bool ok = false;
    // Text counts only when asked for: " 42 " gives 42 after trimming, and "4x" fails.
    out = value.toString().trimmed().toInt(&ok);
    return ok;
}

// Most significant byte first: 00 00 01 02 gives 258.
quint32 readLength(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}
} // namespace

uchar FrameCodec::GetCK(const char* data, int size)
{
    // An empty range gives 0.
    uchar ck = 0;
    for (int i = 0; i < size; ++i)
        ck ^= uchar(data[i]);
    return ck;
}

uchar FrameCodec::GetCK(const QByteArray& data)
{
    return GetCK(data.constData(), data.size());
}

// The check byte covers header and length as well as payload, matching unpack, which checks
// frameSize - 1 bytes. For example, payload "{}" gives length bytes 00 00 00 02 and an 11-byte
// frame.
QByteArray FrameCodec::pack(const QByteArray& payload)
{
    const quint32 n = quint32(payload.size());
    QByteArray frame;
    frame.reserve(PrefixSize + payload.size() + 1);
    frame.append(Header, 4);
    frame.append(char(n >> 24));
    frame.append(char(n >> 16));
    frame.append(char(n >> 8));
    frame.append(char(n));
    frame.append(payload);
    frame.append(char(GetCK(frame)));
    return frame;
}

void FrameCodec::unpack(const QByteArray& data, QVector<QString>& completed, int* damaged)
{
    m_leavedata.append(data);
    // buf, and the payloads taken with fromRawData, point into m_leavedata, so it must not change
    // until the remove after the loop.
    const char* buf = m_leavedata.constData();
    const int size = m_leavedata.size();
    int pos = 0;
    while (pos < size) {
        // Bytes that cannot begin a header are stepped over.
        const void* head = std::memchr(buf + pos, HEAD_CODE0, size_t(size - pos));
        if (!head) {
            pos = size;
            break;
        }
        pos = int(static_cast<const char*>(head) - buf);
        const int avail = size - pos;
        // Only the bytes available are compared, so a header cut off at the end (AD 7C) matches
        // here and waits for the next read.
        if (std::memcmp(buf + pos, Header, size_t(qMin(avail, 4))) != 0) {
            ++pos;
            continue;
        }
        // A header, or its start at the end of the read: wait for the rest.
        if (avail < PrefixSize)
            break;
        const quint32 n = readLength(buf + pos + 4);
        if (n > MaxPayload) {
            qDebug() << "帧长度超出上限，跳过帧头:" << n;
            // The length marks these header bytes as noise. Stepping one byte rather than the
            // whole prefix still finds a real header starting inside them.
            ++pos;
            continue;
        }
        const int frameSize = PrefixSize + int(n) + 1;
        if (avail < frameSize)
            break;
        // A frame with a wrong check byte is skipped whole, so any header inside it is not
        // searched for.
        const uchar expected = GetCK(buf + pos, frameSize - 1);
        const uchar got = uchar(buf[pos + frameSize - 1]);
        if (expected == got) {
            const QByteArray payload = QByteArray::fromRawData(buf + pos + PrefixSize, int(n));
            qDebug().noquote() << "获取到的json为：" + log::outsideText(payload);
            // With its length: a payload holding a NUL is kept whole.
            completed.append(QString::fromUtf8(payload.constData(), payload.size()));
        } else {
            qDebug("DATA_CRC 失败: %02x != %02x", got, expected);
            if (damaged)
                ++*damaged;
        }
        pos += frameSize;
    }
    // What remains starts at a possible header or an unfinished frame; with no header byte found,
    // everything is dropped.
    m_leavedata.remove(0, pos);
    if (!m_leavedata.isEmpty())
        qDebug() << "重新运行读取";
}

// Tokens are copied across unchanged except refused numbers, which get quotes: {"a":NaN,"b":1}
// becomes {"a":"NaN","b":1}.
QByteArray ComReply::quoteRefusedNumbers(const QByteArray& json)
{
    QByteArray out;
    out.reserve(json.size() + 16);
    const int size = json.size();
    int pos = 0;
    while (pos < size) {
        const char c = json.at(pos);
        if (c == '"') {
            // A string, escapes included, goes over as it stands (to the end
            // of the text when it never closes).
            int end = pos + 1;
            while (end < size) {
                if (json.at(end) == '\\') {
                    // An escape skips two characters so an escaped quote does not close the
                    // string; the qMin below clamps an escape at the very end.
                    end += 2;
                } else if (json.at(end++) == '"') {
                    break;
                }
            }
            end = qMin(end, size);
            out.append(json.constData() + pos, end - pos);
            pos = end;
        } else if (isBareValueChar(c)) {
            int end = pos + 1;
            while (end < size && isBareValueChar(json.at(end)))
                ++end;
            const QByteArray token = json.mid(pos, end - pos);
            if (isRefusedNumber(token))
                out.append('"').append(token).append('"');
            else
                out.append(token);
            pos = end;
        } else {
            out.append(c);
            ++pos;
        }
    }
    return out;
}

// "7" and 7 give 7; 0, -1, 2.5 and "abc" give 0.
int ComReply::rowOf(const QJsonValue& rowid)
{
    int row = 0;
    return wholeNumber(rowid, true, row) && row >= 1 ? row : 0;
}

ComReply ComReply::decode(const QString& json)
{
    ComReply reply;
    // Nothing in it: no reply, nor a record that could be read.
    if (json.trimmed().isEmpty()) {
        qDebug() << "JSON格式错误" << "空数据";
        return reply;
    }
    auto unreadable = [&reply, &json] {
        reply.kind = Unreadable;
        reply.text = json;
        return reply;
    };
    QJsonParseError error;
    const QByteArray text = json.toUtf8();
    QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Valid JSON never gets here, so it is read exactly as sent.
        const QByteArray tolerant = quoteRefusedNumbers(text);
        QJsonParseError second;
        // Parsing again only when quoting changed something; otherwise the first error stands and
        // is logged.
        if (tolerant != text)
            doc = QJsonDocument::fromJson(tolerant, &second);
        if (tolerant == text || second.error != QJsonParseError::NoError) {
            qDebug() << "JSON格式错误" << error.errorString();
            return unreadable();
        }
        qDebug() << "数值按文本读取";
    }
    // A JSON array gives an empty object here, so it has no "CMD" and is unreadable.
    const QJsonObject obj = doc.object();
    const QJsonValue cmd = obj.value(QStringLiteral("CMD"));
    if (!cmd.isString())
        return unreadable();
    const QString name = cmd.toString();
    if (name == QLatin1String("ReMachineID")) {
        reply.kind = MachineId;
        reply.machineid = obj.value(QStringLiteral("MachineID")).toString();
    } else if (name == QLatin1String("ReResultSize")) {
        // A text stays 0, as the analyzer's own software reads it; a number
        // that is no count (NaN, Infinity, a fraction, below 0) is no count
        // of 0 either.
        const QJsonValue size = obj.value(QStringLiteral("ResultSize"));
        // A text "NaN" is unreadable. An absent member is neither text nor number, so it reads as
        // a count of 0.
        if (size.isString() && isRefusedNumber(size.toString().toUtf8()))
            return unreadable();
        int count = 0;
        // For example -1 and 2.5 are unreadable, while 12.0 counts as 12.
        if (size.isDouble() && (!wholeNumber(size, false, count) || count < 0))
            return unreadable();
        reply.kind = ResultSize;
        reply.resultSize = count;
    } else if (name == QLatin1String("ReResultQuery")) {
        const int row = rowOf(obj.value(QStringLiteral("rowid")));
        if (row == 0) {
            qDebug() << "记录没有可用的rowid";
            return unreadable();
        }
        reply.kind = ResultQuery;
        reply.text = json;
        // Only these members are copied, with "MachineID" renamed; anything else in the record is
        // dropped.
        static const char* const members[] = {"rowid", "KBWay", "chkdatetime", "errcode", "MachineID", "panelid",
            "panelindex", "panellot", "patientinfo", "softversion", "summary", "testresults", "zipname"};
        for (const char* member : members) {
            const QString key = QLatin1String(member);
            const auto it = obj.constFind(key);
            if (it == obj.constEnd())
                continue;
            reply.record.insert(key == QLatin1String("MachineID") ? QStringLiteral("machineid") : key, it.value());
        }
        // Replaces whatever form "rowid" came in with the checked number, so a text "12" is stored
        // as 12.
        reply.record.insert(QStringLiteral("rowid"), row);
    }
    return reply;
}
