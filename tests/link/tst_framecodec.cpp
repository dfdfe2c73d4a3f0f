/*
 * Checks how analyzer bytes are turned into frames and then into replies. FrameCodec::pack puts a
 * payload after the four header bytes and a four-byte length (most significant byte first), then
 * adds one check byte. The unpack tests feed reads, in order, into a single codec; each finished
 * payload is collected, and leaveData holds the bytes that could still start a frame.
 * ComReply::decode turns a payload into a kind together with a machine id, a result size, a record
 * or the unreadable text, and PcComData chains the two steps and emits signals. init gives each
 * run its own log capture, and cleanup drops it.
 */
#include "framecodec.h"
#include "log.h"
#include "logcapture.h"
#include "pccomdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The log lines of the running test function.
std::unique_ptr<LogCapture> capture;

// Returns false whenever no capture exists, so it can only answer for lines logged between init
// and cleanup.
bool logged(const QString& text)
{
    return capture && capture->contains(text);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Flips the lowest bit of the last byte, which is the check byte, so the frame's layout and length
// still hold but its check fails.
QByteArray withBadCheck(QByteArray frame)
{
    frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0x01);
    return frame;
}

// Splits bytes into pieces of the given sizes; the last piece takes the rest.
QList<QByteArray> cut(const QByteArray& bytes, const QList<int>& sizes)
{
    // For example, cut(a, {20}) returns a.mid(0, 20) and then a.mid(20); with no sizes the whole
    // array comes back as one piece.
    QList<QByteArray> chunks;
    int at = 0;
    for (int size : sizes) {
        chunks << bytes.mid(at, size);
        at += size;
    }
    chunks << bytes.mid(at);
    return chunks;
}
} // namespace

// Each unpack row builds its own FrameCodec, so no bytes carry over from one row to the next.
class TestFrameCodec : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void packBytes_data();
    void packBytes();
    void unpack_data();
    void unpack();
    void largestPayloadInPieces();
    void decode_data();
    void decode();
    void resultQueryMembers();
    void recordRow_data();
    void recordRow();
    void refusedNumbersQuoted_data();
    void refusedNumbersQuoted();
    void refusedNumbersKeptAsText();
    void parseJsonEmits();
};

// A new capture replaces the old one before each run, so a line logged by an earlier row can never
// satisfy a later check.
void TestFrameCodec::init()
{
    capture = std::make_unique<LogCapture>();
}

void TestFrameCodec::cleanup()
{
    capture.reset();
}

// Each row pairs a payload with the exact frame pack must return: header, length, payload, check
// byte.
void TestFrameCodec::packBytes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("machine id request") << QByteArray(R"({"CMD":"MachineID"})")
                                        << hex("AD7CEFFD00000013") + QByteArray(R"({"CMD":"MachineID"})") + hex("EE");
    QTest::newRow("acknowledgement") << QByteArray("**AA##") << hex("AD7CEFFD000000062A2A41412323C5");
    // With no payload and a length of four zero bytes, the check byte is the XOR of the four
    // header bytes alone.
    QTest::newRow("empty") << QByteArray() << hex("AD7CEFFD00000000") + char(0xAD ^ 0x7C ^ 0xEF ^ 0xFD);
    // Length 0x0001012C, most significant byte first.
    const QByteArray big(0x1012C, 'x');
    QByteArray bigFrame = hex("AD7CEFFD0001012C") + big;
    // The payload's even number of equal bytes cancels out of the XOR:
    // the check byte is that of the header and the length alone.
    bigFrame.append(char(0xAD ^ 0x7C ^ 0xEF ^ 0xFD ^ 0x00 ^ 0x01 ^ 0x01 ^ 0x2C));
    QTest::newRow("length over two bytes") << big << bigFrame;
}

// Both sides are compared as spaced hex, so a failure shows which byte differs.
void TestFrameCodec::packBytes()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QCOMPARE(FrameCodec::pack(payload).toHex(' '), frame.toHex(' '));
}

// chunks are fed in order as separate reads, payloads lists every text expected in order, kept is
// the leftover from leaveData, and logLine is a line that must appear in the log; an empty logLine
// checks nothing.
void TestFrameCodec::unpack_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("payloads");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("logLine");

    // a and b are the frames packed from pa and pb, so the expected texts match the sent bytes
    // exactly.
    const QByteArray a = FrameCodec::pack(R"({"CMD":"ReMachineID","MachineID":"A-1"})");
    const QByteArray b = FrameCodec::pack(R"({"CMD":"ReResultSize","ResultSize":12})");
    const QString pa = R"({"CMD":"ReMachineID","MachineID":"A-1"})";
    const QString pb = R"({"CMD":"ReResultSize","ResultSize":12})";
    const QByteArray head = hex("AD7CEFFD");

    QTest::newRow("one frame") << QList<QByteArray> {a} << QStringList {pa} << QByteArray() << QString();
    // The cut falls inside the payload, so the first read ends in the middle of a frame, and the
    // row expects that log line before the rest arrives.
    QTest::newRow("split in the payload") << cut(a, {20}) << QStringList {pa} << QByteArray() << "重新运行读取";
    QTest::newRow("split in the length") << cut(a, {6}) << QStringList {pa} << QByteArray() << QString();
    QList<QByteArray> bytewise;
    for (char c : a)
        bytewise << QByteArray(1, c);
    QTest::newRow("one byte per read") << bytewise << QStringList {pa} << QByteArray() << QString();
    QTest::newRow("two frames in one read")
        << QList<QByteArray> {a + b} << QStringList {pa, pb} << QByteArray() << QString();
    QTest::newRow("second frame split") << cut(a + b, {a.size() + 5}) << QStringList {pa, pb} << QByteArray()
                                        << QString();
    QTest::newRow("bad check, good frame behind")
        << QList<QByteArray> {withBadCheck(a) + b} << QStringList {pb} << QByteArray() << "DATA_CRC 失败:";
    QTest::newRow("noise before the header")
        << QList<QByteArray> {hex("00FF7CEFFDADAD7CEF00") + a} << QStringList {pa} << QByteArray() << QString();
    QTest::newRow("header split across reads") << cut(a, {2}) << QStringList {pa} << QByteArray() << QString();
    QTest::newRow("header split after noise")
        << QList<QByteArray> {hex("0102") + a.left(3), a.mid(3)} << QStringList {pa} << QByteArray() << QString();
    // The trailing AD7C is kept as a possible header start until the next read shows a 00, after
    // which it is dropped as noise and the real frame is found.
    QTest::newRow("false header start at the end")
        << QList<QByteArray> {hex("AD7C"), hex("00") + a} << QStringList {pa} << QByteArray() << QString();
    // A zero-length frame still finishes and yields an empty string, and the frame right behind it
    // is read too.
    QTest::newRow("zero length") << QList<QByteArray> {FrameCodec::pack(QByteArray()) + a}
                                 << QStringList {QString(), pa} << QByteArray() << QString();
    // A length field of 0x00100001 is logged and treated as noise, so the codec keeps searching
    // and still finds a inside those bytes.
    QTest::newRow("huge length is noise")
        << QList<QByteArray> {head + hex("00100001") + a} << QStringList {pa} << QByteArray() << "帧长度超出上限";
    // The false header's length field itself starts the real frame.
    QTest::newRow("real header inside a false one")
        << QList<QByteArray> {hex("AD7CEFFDAD") + a} << QStringList {pa} << QByteArray() << QString();
    // Fifteen bytes of a are a header, a length and only part of the payload, so nothing finishes
    // and all of it stays in leaveData.
    QTest::newRow("unfinished frame kept")
        << QList<QByteArray> {a.left(15)} << QStringList() << a.left(15) << "重新运行读取";
    // The leading zeros are dropped, but AD7CEF could be the start of a header, so only those
    // three bytes are kept.
    QTest::newRow("header start kept") << QList<QByteArray> {hex("0000AD7CEF")} << QStringList() << hex("AD7CEF")
                                       << QString();
    // AD7C followed by 00 cannot start a header, so nothing at all is kept.
    QTest::newRow("noise only") << QList<QByteArray> {hex("0011223344AD7C00")} << QStringList() << QByteArray()
                                << QString();
    // A NUL inside a payload (line damage the check byte let through) is
    // kept with what follows it, so the text stored as received is whole.
    const QByteArray withNul = QByteArray(R"({"CMD":"ReResultQuery","x":")") + '\0' + QByteArray(R"(1"})");
    QTest::newRow("payload holding a NUL")
        << QList<QByteArray> {FrameCodec::pack(withNul)}
        << QStringList {QString::fromUtf8(withNul.constData(), withNul.size())} << QByteArray() << QString();
    const QString chinese = R"({"CMD":"ReMachineID","MachineID":"犬-猫"})";
    // Cutting at eleven bytes lands inside the payload; the text must still decode as UTF-8 once
    // both reads are joined.
    QTest::newRow("utf-8 payload") << cut(FrameCodec::pack(chinese.toUtf8()), {11}) << QStringList {chinese}
                                   << QByteArray() << QString();
}

void TestFrameCodec::unpack()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, payloads);
    QFETCH(QByteArray, kept);
    QFETCH(QString, logLine);

    // The codec is fresh in every row, so completed and leaveData reflect only this row's chunks.
    FrameCodec codec;
    QVector<QString> completed;
    for (const QByteArray& chunk : qAsConst(chunks))
        codec.unpack(chunk, completed);
    // completed only grows across calls, so it ends up holding every payload from every chunk in
    // the order they arrived.
    QCOMPARE(QStringList(completed.toList()), payloads);
    QCOMPARE(codec.leaveData().toHex(' '), kept.toHex(' '));
    if (!logLine.isEmpty())
        QVERIFY2(logged(logLine), qPrintable(logLine));
}

// The frame is MaxPayload plus nine bytes (eight before the payload and one check byte) and
// arrives in 100000-byte slices, so it spans many reads.
void TestFrameCodec::largestPayloadInPieces()
{
    const QByteArray payload(int(FrameCodec::MaxPayload), 'p');
    const QByteArray frame = FrameCodec::pack(payload);
    FrameCodec codec;
    QVector<QString> completed;
    // mid clips the last slice at the end of the frame, so no read goes past it.
    for (int at = 0; at < frame.size(); at += 100000)
        codec.unpack(frame.mid(at, 100000), completed);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().size(), payload.size());
    QVERIFY(codec.leaveData().isEmpty());
    // The analyzer's text is logged with its length, bounded like any
    // outside text.
    QVERIFY(logged(QString("… (%1 bytes)").arg(payload.size())));
    // No log line may be much longer than the bound on outside text, which means the huge payload
    // is never logged whole.
    for (const QString& line : capture->lines())
        QVERIFY2(line.size() < log::kOutsideTextChars + 200, qPrintable(line.left(200)));
}

// Each row gives a payload with its expected kind, machine id and result size; an empty string or
// 0 means the field stays at its default.
void TestFrameCodec::decode_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("machineid");
    QTest::addColumn<int>("size");

    QTest::newRow("machine id") << R"({"CMD":"ReMachineID","MachineID":"VET-1"})" << int(ComReply::MachineId) << "VET-1"
                                << 0;
    QTest::newRow("machine id missing") << R"({"CMD":"ReMachineID"})" << int(ComReply::MachineId) << "" << 0;
    QTest::newRow("result size") << R"({"CMD":"ReResultSize","ResultSize":250})" << int(ComReply::ResultSize) << ""
                                 << 250;
    // A quoted count still counts as a result size reply, but it yields 0, and so does a missing
    // count; only a non-negative whole number is taken as the count.
    QTest::newRow("result size as text") << R"({"CMD":"ReResultSize","ResultSize":"250"})" << int(ComReply::ResultSize)
                                         << "" << 0;
    QTest::newRow("result size missing") << R"({"CMD":"ReResultSize"})" << int(ComReply::ResultSize) << "" << 0;
    // These number-like values make the whole reply unreadable rather than a result size of 0.
    QTest::newRow("result size Infinity: no count")
        << R"({"CMD":"ReResultSize","ResultSize":Infinity})" << int(ComReply::Unreadable) << "" << 0;
    QTest::newRow("result size NaN: no count")
        << R"({"CMD":"ReResultSize","ResultSize":NaN})" << int(ComReply::Unreadable) << "" << 0;
    QTest::newRow("result size a fraction: no count")
        << R"({"CMD":"ReResultSize","ResultSize":2.5})" << int(ComReply::Unreadable) << "" << 0;
    QTest::newRow("result size below 0: no count")
        << R"({"CMD":"ReResultSize","ResultSize":-1})" << int(ComReply::Unreadable) << "" << 0;
    QTest::newRow("acknowledgement text: unreadable") << "**AA##" << int(ComReply::Unreadable) << "" << 0;
    // An empty payload is None, not Unreadable, although the log check below still expects the
    // JSON error line for it.
    QTest::newRow("empty payload: nothing") << "" << int(ComReply::None) << "" << 0;
    QTest::newRow("unknown command") << R"({"CMD":"ReOther","MachineID":"X"})" << int(ComReply::None) << "" << 0;
    // Neither this row nor the array row expects the JSON error line, because the check below ties
    // that line to the acknowledgement text and the empty payload only.
    QTest::newRow("command not a string: unreadable") << R"({"CMD":1})" << int(ComReply::Unreadable) << "" << 0;
    QTest::newRow("array: unreadable") << R"([{"CMD":"ReMachineID"}])" << int(ComReply::Unreadable) << "" << 0;
}

void TestFrameCodec::decode()
{
    QFETCH(QString, json);
    QFETCH(int, kind);
    QFETCH(QString, machineid);
    QFETCH(int, size);
    // decode is static and gets only the text, so each row depends on nothing except its payload.
    const ComReply reply = ComReply::decode(json);
    QCOMPARE(int(reply.kind), kind);
    QCOMPARE(reply.machineid, machineid);
    QCOMPARE(reply.resultSize, size);
    // An unreadable frame carries its text as received.
    QCOMPARE(reply.text, kind == int(ComReply::Unreadable) ? json : QString());
    // An empty payload is no JSON either, though nothing that could be a record.
    QCOMPARE(logged("JSON格式错误"), json == "**AA##" || json.isEmpty());
}

// A full record shows which members decode keeps: CMD and any unknown member are dropped,
// MachineID is stored under machineid, and every other member comes through unchanged.
void TestFrameCodec::resultQueryMembers()
{
    const QJsonObject patient {{"age", "400"}, {"name", "Bobby"}};
    const QJsonArray results {QJsonObject {{"N", "ALB"}, {"I", QJsonArray {30.5, 25, 40, 0, 60, "g/L"}}}};
    const QJsonObject reply {{"CMD", "ReResultQuery"}, {"rowid", 7}, {"KBWay", 1}, {"chkdatetime", "20240102-030405"},
        {"errcode", 5}, {"MachineID", "VET-1"}, {"panelid", 3}, {"panelindex", 2}, {"panellot", "12"},
        {"patientinfo", patient}, {"softversion", "0.0.5.2b8"}, {"summary", ""}, {"testresults", results},
        {"zipname", "z.zip"}, {"unknown", "dropped"}};
    QJsonObject expected = reply;
    expected.remove("CMD");
    expected.remove("unknown");
    expected.remove("MachineID");
    expected.insert("machineid", "VET-1");

    // toJson here produces indented output, which shows that decode does not need compact text.
    ComReply decoded = ComReply::decode(QJsonDocument(reply).toJson());
    QCOMPARE(int(decoded.kind), int(ComReply::ResultQuery));
    QCOMPARE(decoded.record, expected);

    // Without zipname the record has one member fewer; the key is left out, not filled in with an
    // empty value.
    QJsonObject noZip = reply;
    noZip.remove("zipname");
    decoded = ComReply::decode(QJsonDocument(noZip).toJson());
    QVERIFY(!decoded.record.contains("zipname"));
    QCOMPARE(decoded.record.size(), expected.size() - 1);
}

// A record's row: a whole number from 1, sent as a number or as a text
// holding one; a record without such a row is an unreadable frame.
void TestFrameCodec::recordRow_data()
{
    // rowid is spliced into the JSON unquoted, so a row value of 7 gives the number, "7" gives a
    // JSON string, and an empty value leaves the member out.
    QTest::addColumn<QString>("rowid");
    QTest::addColumn<int>("row");
    QTest::newRow("number") << "7" << 7;
    QTest::newRow("whole number written with a fraction") << "7.0" << 7;
    QTest::newRow("text holding a number") << R"("7")" << 7;
    QTest::newRow("missing") << "" << 0;
    QTest::newRow("NaN") << "NaN" << 0;
    QTest::newRow("Infinity") << "Infinity" << 0;
    QTest::newRow("fraction") << "7.5" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("text that is no number") << R"("seven")" << 0;
    QTest::newRow("null") << "null" << 0;
}

void TestFrameCodec::recordRow()
{
    QFETCH(QString, rowid);
    QFETCH(int, row);
    const QString json = rowid.isEmpty() ? QString(R"({"CMD":"ReResultQuery","MachineID":"M1"})")
                                         : QString(R"({"CMD":"ReResultQuery","rowid":%1,"MachineID":"M1"})").arg(rowid);
    const ComReply reply = ComReply::decode(json);
    // A row of 0 in the table means the record is unreadable, and it must carry the text exactly
    // as sent.
    if (row == 0) {
        QCOMPARE(int(reply.kind), int(ComReply::Unreadable));
        QCOMPARE(reply.text, json);
        return;
    }
    QCOMPARE(int(reply.kind), int(ComReply::ResultQuery));
    // Both 7.0 and the quoted "7" come out as the integer 7, as the first three rows expect.
    QCOMPARE(reply.record.value("rowid"), QJsonValue(row));
}

// Each row pairs what the analyzer sent with what quoteRefusedNumbers must return from it.
void TestFrameCodec::refusedNumbersQuoted_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("read");

    QTest::newRow("NaN in an array") << QByteArray(R"({"I":[NaN,3.9,"mmol/L"]})")
                                     << QByteArray(R"({"I":["NaN",3.9,"mmol/L"]})");
    QTest::newRow("infinities") << QByteArray(R"({"a":Infinity,"b":-Infinity})")
                                << QByteArray(R"({"a":"Infinity","b":"-Infinity"})");
    QTest::newRow("out of range") << QByteArray(R"([1e309,-1e309,2E+400,1e-400])")
                                  << QByteArray(R"(["1e309","-1e309","2E+400","1e-400"])");
    // Lower-case nan and inf, spaces and a newline are also quoted, and the whitespace around them
    // is kept as it was.
    QTest::newRow("as C writes them, with spaces") << QByteArray("[ nan , -nan ,\ninf ]")
                                                   << QByteArray("[ \"nan\" , \"-nan\" ,\n\"inf\" ]");
    QTest::newRow("nested arrays and objects")
        << QByteArray(R"([[1,[NaN,[1e400]]],{"a":[-Infinity,{"b":NaN}]}])")
        << QByteArray(R"([[1,["NaN",["1e400"]]],{"a":["-Infinity",{"b":"NaN"}]}])");
    QTest::newRow("inside strings untouched") << QByteArray(R"({"NaN":"NaN 1e309","v":NaN})")
                                              << QByteArray(R"({"NaN":"NaN 1e309","v":"NaN"})");
    QTest::newRow("escaped quotes and backslashes")
        << QByteArray(R"({"s":"a\"NaN\\","t":"\\\" Infinity","v":1e309})")
        << QByteArray(R"({"s":"a\"NaN\\","t":"\\\" Infinity","v":"1e309"})");
    QTest::newRow("valid JSON unchanged")
        << QByteArray(R"({"n":[0,-1.5e3,1e308,-0.0,12345678901234567890,true,false,null],"s":"x"})")
        << QByteArray(R"({"n":[0,-1.5e3,1e308,-0.0,12345678901234567890,true,false,null],"s":"x"})");
    // Bare words that are not a refused number are left as they are, so the parse still fails for
    // them.
    QTest::newRow("other bare words left to fail") << QByteArray(R"({"v":abc,"w":01})")
                                                   << QByteArray(R"({"v":abc,"w":01})");
    QTest::newRow("string never closed") << QByteArray(R"({"s":"NaN)") << QByteArray(R"({"s":"NaN)");
}

// Values that JSON refuses become strings holding them as sent; everything
// else, in strings or not, goes over byte for byte.
void TestFrameCodec::refusedNumbersQuoted()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, read);
    QCOMPARE(ComReply::quoteRefusedNumbers(sent), read);
    // Only a changed text has to parse; the unchanged rows include texts that are not valid JSON.
    const bool fixed = sent != read;
    QJsonParseError error;
    QJsonDocument::fromJson(read, &error);
    if (fixed)
        QCOMPARE(error.error, QJsonParseError::NoError);
}

// A record with such values is decoded, the values kept as the analyzer's
// text; the rest of the record is read as usual.
void TestFrameCodec::refusedNumbersKeptAsText()
{
    // The record has refused numbers inside nested arrays, plus a string that reads NaN, to show
    // that quoting touches only bare values.
    const QString sent = QStringLiteral(
        R"({"CMD":"ReResultQuery","rowid":3,"MachineID":"M1","patientinfo":{"name":"NaN"},)"
        R"("testresults":[{"N":"GLU","I":[NaN,3.9,6.1,0,30,"mmol/L"]},{"N":"ALB","I":[1e309,25,40,0,60,"g/L"]}]})");
    const ComReply reply = ComReply::decode(sent);
    QCOMPARE(int(reply.kind), int(ComReply::ResultQuery));
    QCOMPARE(reply.record.value("rowid").toInt(), 3);
    QCOMPARE(reply.record.value("machineid").toString(), QString("M1"));
    QCOMPARE(reply.record.value("patientinfo").toObject().value("name").toString(), QString("NaN"));
    const QJsonArray results = reply.record.value("testresults").toArray();
    QCOMPARE(results.at(0).toObject().value("I").toArray(),
        (QJsonArray {"NaN", 3.9, 6.1, 0, 30, "mmol/L"}));
    QCOMPARE(results.at(1).toObject().value("I").toArray(), (QJsonArray {"1e309", 25, 40, 0, 60, "g/L"}));
    // The refused numbers are quoted before parsing, so no JSON error is logged for this record.
    QVERIFY(!logged("JSON格式错误"));

    // Not JSON even so: unreadable, the error logged.
    QCOMPARE(int(ComReply::decode(R"({"CMD":"ReResultQuery","rowid":NaN,})").kind), int(ComReply::Unreadable));
    QVERIFY(logged("JSON格式错误"));
}

// Checks the whole PcComData chain: bytes go in through unpack, texts come out of
// completedPayloads, and parseJSON decodes each one and emits the matching signal.
void TestFrameCodec::parseJsonEmits()
{
    PcComData link;
    QSignalSpy ids(&link, &PcComData::sendmachineid);
    QSignalSpy sizes(&link, &PcComData::sendresultSize);
    QSignalSpy rows(&link, &PcComData::sendresultQuery);
    QSignalSpy unreadable(&link, &PcComData::sendunreadable);

    // Frames through the link's own parser step, then decoded as the reader does.
    link.unpack(FrameCodec::pack(R"({"CMD":"ReMachineID","MachineID":"M1"})")
        + FrameCodec::pack(R"({"CMD":"ReResultSize","ResultSize":3})") + FrameCodec::pack("**AA##")
        + FrameCodec::pack(R"({"CMD":"ReResultQuery","rowid":1,"MachineID":"M1"})"));
    // All four frames arrive in a single read, so one unpack call must complete every one of them.
    QCOMPARE(link.completedPayloads().size(), 4);
    QList<bool> known;
    for (const QString& json : link.completedPayloads())
        known << link.parseJSON(json);
    // parseJSON returns false only for the acknowledgement text; the other three are known
    // replies.
    QCOMPARE(known, (QList<bool> {true, true, false, true}));
    // The acknowledgement's text is no reply: a whole frame that cannot be
    // read. A damaged frame never reaches the decoder.
    QCOMPARE(unreadable.size(), 1);
    QCOMPARE(unreadable.at(0).at(0).toString(), QString("**AA##"));
    QByteArray damaged = FrameCodec::pack(R"({"CMD":"ReResultQuery","rowid":2,"MachineID":"M1"})");
    // Byte 12 lies inside the payload, after the eight bytes of header and length, so flipping one
    // bit there fails the check without changing the length.
    damaged[12] = char(damaged.at(12) ^ 0x10);
    const int complete = link.completedPayloads().size();
    link.unpack(damaged);
    // The damaged frame adds no payload, so the count stays the same.
    QCOMPARE(link.completedPayloads().size(), complete);
    // It is counted as damaged, and so is a frame with stray bytes inside;
    // a clean read counts none.
    QCOMPARE(link.damagedFrames(), 1);
    QByteArray stray = FrameCodec::pack(R"({"CMD":"ReResultQuery","rowid":2,"MachineID":"M1"})");
    stray.insert(20, QByteArray("\x13\xAD\x00", 3));
    link.unpack(stray + FrameCodec::pack(R"({"CMD":"ReMachineID","MachineID":"M1"})"));
    QCOMPARE(link.damagedFrames(), 1);
    // The frame with stray bytes is lost, but the machine id frame right behind it in the same
    // read still completes.
    QCOMPARE(link.completedPayloads().size(), complete + 1);
    link.unpack(FrameCodec::pack(R"({"CMD":"ReMachineID","MachineID":"M1"})"));
    // damagedFrames describes only the latest unpack call, so a clean read puts it back to 0.
    QCOMPARE(link.damagedFrames(), 0);
    // Only the four payloads given to parseJSON emitted signals; the machine id frames unpacked
    // later were never parsed, so there is still one id.
    QCOMPARE(ids.size(), 1);
    QCOMPARE(ids.at(0).at(0).toString(), QString("M1"));
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.at(0).at(0).toInt(), 3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toJsonObject(), (QJsonObject {{"rowid", 1}, {"machineid", "M1"}}));
    // The record's payload comes with it, byte for byte as received.
    QCOMPARE(rows.at(0).at(1).toString(), QString(R"({"CMD":"ReResultQuery","rowid":1,"MachineID":"M1"})"));
}

QTEST_GUILESS_MAIN(TestFrameCodec)
#include "tst_framecodec.moc"
