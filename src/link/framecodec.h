#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The analyzer's frame: AD 7C EF FD, the payload length as four bytes (most
// significant first), the payload, and a check byte that is the XOR of every
// byte before it. Used in both directions.
//
// No widgets and no port here: the link feeds it what it reads, and tests
// and the fuzzer feed it bytes directly.
class FrameCodec
{
public:
    static constexpr uchar HEAD_CODE0 = 0xAD;
    static constexpr uchar HEAD_CODE1 = 0x7C;
    static constexpr uchar HEAD_CODE2 = 0xEF;
    static constexpr uchar HEAD_CODE3 = 0xFD;
    // Header and length field.
    static constexpr int PrefixSize = 8;
    // A length above this is no frame of the analyzer's: the four header
    // bytes were noise.
    static constexpr quint32 MaxPayload = 1024 * 1024;

    // The whole frame carrying payload.
    static QByteArray pack(const QByteArray& payload);
    // XOR of every byte.
    static uchar GetCK(const QByteArray& data);
    static uchar GetCK(const char* data, int size);

    // One parse pass over newly read bytes, after the bytes kept from the last
    // pass. Each complete frame whose check byte matches adds its payload,
    // decoded from UTF-8, to completed; a started frame, or up to three bytes
    // that may begin a header, are kept for the next pass. Each complete
    // frame whose check byte is wrong (damaged on the line, or stray bytes
    // inside it) adds one to *damaged when given.
    void unpack(const QByteArray& data, QVector<QString>& completed, int* damaged = nullptr);

    // Drops the kept bytes.
    void clear() { m_leavedata.clear(); }
    const QByteArray& leaveData() const { return m_leavedata; }

private:
    QByteArray m_leavedata;
};

// One decoded reply of the analyzer.
struct ComReply
{
    // Unreadable: a whole frame (its check byte right) that holds no reply
    // the link can read: no JSON, no "CMD" text, a record without a usable
    // "rowid", a record count that is no count. The check byte is a plain
    // XOR, so two bit errors in one bit position pass it: the analyzer may
    // have sent it so, or the line may have damaged it; only a text that
    // comes again byte for byte is the analyzer's own.
    enum Kind { None, MachineId, ResultSize, ResultQuery, Unreadable };
    Kind kind = None;
    QString machineid;  // ReMachineID
    int resultSize = 0; // ReResultSize
    QJsonObject record; // ReResultQuery, members renamed and filtered, "rowid" a number
    QString text;       // Unreadable and ResultQuery: the payload as received

    // Decodes one payload text. A text that is no JSON logs "JSON格式错误";
    // an empty payload, and a "CMD" text that names none of the three
    // replies, give None. Numbers that JSON refuses are read as their text
    // (quoteRefusedNumbers).
    static ComReply decode(const QString& json);

    // The row a record's "rowid" names: a whole number of at least 1, sent as
    // a number or as a text holding one; 0 when it names none (absent, NaN,
    // a fraction, any other text).
    static int rowOf(const QJsonValue& rowid);

    // The payload with every bare value that JSON refuses but that is meant as
    // a number (NaN, Infinity, -Infinity, nan, inf, a number out of the range
    // of a double) turned into a string holding it as sent. Some analyzer
    // firmware writes such values; without this the whole record is lost.
    // Text inside strings is never touched; a payload without such a value
    // comes back unchanged.
    static QByteArray quoteRefusedNumbers(const QByteArray& json);
};
