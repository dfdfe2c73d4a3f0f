// A simulated analyzer on one end of a serial line (a pty pair in the tests).
//
// It answers the program's requests the way the analyzer does:
//   {"CMD":"MachineID"}                        -> ReMachineID
//   {"CMD":"ResultSize",...} and the first form
//   {"receivemachineidCMD":"ResultSize",...}   -> ReResultSize
//   {"CMD":"ResultQuery","IDStart":a,"IDEnd":b} -> ReResultQuery for row a, then
//                                                 row a+1 after each "**AA##", up to b
// Its frame code is written here on purpose, apart from the program's.
//
// Options:
//   --port PATH          the line to open (required)
//   --records FILE       JSON {"MachineID": "...", "records": [ {...}, ... ]};
//                        a record given as a string is sent as that very
//                        payload, for replies that are no valid JSON; a
//                        string "ResultSize" is sent as the count's value
//                        as it stands (e.g. Infinity)
//   --count N            N generated records instead of a file
//   --items N            test items per generated record (default 2, at most 40)
//   --offset K           generated records are rows K+1..K+N of K+N (rows up
//                        to K are made when asked for), for an analyzer that
//                        holds more than a test wants in memory
//   --machineid ID       machine ID (default SIM-0001, or the file's); {sent}
//                        in it is the number of machine-ID replies so far
//   --misbehave LIST     comma-separated faults, see below
//   --pause MS           pause inside a split write (default 300)
//   --corrupt N          every Nth reply frame goes out with one payload bit
//                        flipped (its check byte then wrong)
//   --stray N            every Nth reply frame goes out with stray bytes
//                        inside its payload
//   --twinflip N         every Nth reply frame (after the first one --corrupt
//                        damaged) goes out with the case of two letters of
//                        one item name changed, another item each time: the
//                        same bit in two bytes, so its check byte is right
//   --biterrors N        each bit of every reply frame flipped with a chance
//                        of N in 100,000 (--seed S makes the run repeatable)
//   --both               --biterrors hits the requests on their way in too
//   --doubled N          the line delivers every Nth reply frame twice
//   --loseack N[:K]      the Nth acknowledgement, and the K-1 frames after it
//                        (default K 1), reach the analyzer damaged (BADCHECK)
//   --resend MODE        a record not acknowledged is sent again:
//                        answer  once a second until it is acknowledged,
//                                answering requests meanwhile (a new record
//                                request replaces it)
//                        ignore  once a second until it is acknowledged,
//                                ignoring every other request until then
//                        once    once, a second later; requests answered
//   --strictid           counts and records only for the analyzer's own
//                        machine ID: another ID's count is 0, its records none
//   --unusedvaries       every record sent carries "KBWay", "summary" and
//                        "zipname" different from every send before
//   --reorder            every record goes out written another way: its
//                        members (and those of its objects) in another order,
//                        other spacing, whole numbers as "7.0" or "7",
//                        fractions in 17 digits or the shortest, text beyond
//                        ASCII as \u escapes or as it stands
//   --countflip BIT[:N]  the Nth count reply (default the first) goes out
//                        with bit BIT of the count's last two digits changed:
//                        35 as 24 (bit 0) or 71 (bit 2), its check byte right
// A raw record text (--records) may hold {sent}: the number of times that row
// has been sent so far, for a record whose text changes on every send.
// The control request {"CMD":"SimControl","Mode":"LIST"} replaces the faults
// at run time (it is not answered).
//
// Faults, applied to every reply while set:
//   split      write the frame in two parts, the cut inside the payload
//   splithead  the same with the cut inside the header
//   double     a ReResultSize frame follows the reply in the same write
//   badcheck   a copy with a wrong check byte comes first, in the same write
//   noise      bytes that only look like a header start come first
//   zerolen    a frame with an empty payload comes first
//   hugelen    a header with a length of 1 GiB (and nothing more) comes first
//   truncate   only the first half of the frame is written
//   silent     nothing is written
//   nofirstsize  the first record-count request (key "receivemachineidCMD")
//              goes unanswered
//   nosize     no record-count request is answered (the machine ID is)
//   repeat     every record is sent twice, in two writes
//   beyond     once: the first row of the next range goes out numbered one
//              past the range's end (and nothing more until asked again)
//   damage     every reply goes out with one payload bit flipped (its check
//              byte then wrong)
//   openframe  once: the next row goes out with a wrong check byte, followed
//              in the same write by a header whose length promises 60,000
//              bytes that never come
//   close      the line is closed and the simulator exits
//   chatter    once: the next record goes out damaged, and damaged copies of
//              it follow every 50 ms until the next request arrives
//   xorflip    once: the next record goes out with the lowest bit of two
//              digits of its results changed (the same bit in two bytes, so
//              its check byte is right, and the numbers other numbers)
//   idflip     once: the next machine-ID reply goes out with the lowest bit
//              of the ID's last two characters changed ("SIM0001" ->
//              "SIM0010"), its check byte right
//
// A request that arrives in part is dropped after 200 ms without more bytes,
// as an analyzer's receive time-out would.
//
// Standard output: "READY" once the line is open, "REQ <payload>" for every
// frame received, "BADCHECK" for a received frame with a wrong check byte,
// "IGNORED <payload>" for a request --resend ignore left unanswered,
// "RESENT <row>" for a record sent again unasked.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSerialPort>
#include <QSet>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

const QByteArray Header("\xAD\x7C\xEF\xFD", 4);

uchar xorOf(const QByteArray& bytes)
{
    uchar ck = 0;
    for (char c : bytes)
        ck ^= uchar(c);
    return ck;
}

QByteArray lengthBytes(quint32 n)
{
    QByteArray b;
    b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return b;
}

QByteArray frameOf(const QByteArray& payload)
{
    QByteArray f = Header + lengthBytes(quint32(payload.size())) + payload;
    f.append(char(xorOf(f)));
    return f;
}

void say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Item names in the analyzer's display order; generated records carry them
// backwards, so a receiver that keeps the order as sent is caught.
const char* const ItemNames[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "TBIL", "DBIL",
    "IBIL", "PHOS", "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "LDH", "CK-MB", "Ca", "HCY", "FRUC", "GLU", "TC",
    "CHOL", "TG", "HDL-C", "LDL-C", "K+", "Na+", "Cl-", "Mg2+", "NH3", "LAC", "CRP", "LPS", "SAA"};
int itemCount = 2;

QJsonObject generatedRecord(int row)
{
    QJsonObject patient {{"age", "400"}, {"id", QString::number(row)}, {"division", "犬"}, {"sex", "雄"},
        {"name", QStringLiteral("Pet %1").arg(row)}, {"number", "N1"}};
    QJsonArray results;
    if (itemCount == 2) {
        results = QJsonArray {QJsonObject {{"N", "GLU"}, {"I", QJsonArray {5.2, 3.9, 6.1, 0, 30, "mmol/L"}}},
            QJsonObject {{"N", "ALB"}, {"I", QJsonArray {30.5, 25, 40, 0, 60, "g/L"}}}};
    } else {
        for (int i = itemCount - 1; i >= 0; --i)
            results.append(
                QJsonObject {{"N", ItemNames[i]}, {"I", QJsonArray {10.0 + i + row % 7, 5, 20, 0, 100, "U/L"}}});
    }
    return QJsonObject {{"KBWay", 1},
        {"chkdatetime", QStringLiteral("202401%1-103000").arg(row % 28 + 1, 2, 10, QChar('0'))}, {"errcode", 5},
        {"panelid", 7}, {"panelindex", row}, {"panellot", "12"}, {"patientinfo", patient}, {"softversion", "0.0.5.2b8"},
        {"summary", ""}, {"testresults", results}, {"zipname", QStringLiteral("r%1.zip").arg(row)}};
}

// One bit (the lowest unless said) of the bytes at two positions changed:
// the XOR of the frame stays the same.
void twinFlip(QByteArray& bytes, int a, int b, int bit = 0)
{
    if (a < 0 || b < 0)
        return;
    bytes[a] = char(bytes.at(a) ^ (1 << bit));
    bytes[b] = char(bytes.at(b) ^ (1 << bit));
}

// A JSON value written the way `variant` picks, each way valid JSON of the
// same value: members rotated (and reversed on odd variants), spaces after
// separators on every third, whole numbers with ".0" on odd ones, fractions
// in 17 digits on even ones, text beyond ASCII escaped on every fourth.
QByteArray writtenAs(const QJsonValue& value, int variant)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        if (!keys.isEmpty())
            std::rotate(keys.begin(), keys.begin() + variant % keys.size(), keys.end());
        if (variant % 2)
            std::reverse(keys.begin(), keys.end());
        QByteArrayList members;
        for (const QString& key : qAsConst(keys))
            members << writtenAs(key, variant) + (variant % 3 == 0 ? ": " : ":")
                    + writtenAs(object.value(key), variant);
        return "{" + members.join(variant % 3 == 0 ? ", " : ",") + "}";
    }
    if (value.isArray()) {
        QByteArrayList items;
        for (const QJsonValue& item : value.toArray())
            items << writtenAs(item, variant);
        return "[" + items.join(variant % 3 == 0 ? ", " : ",") + "]";
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d == double(qint64(d)))
            return QByteArray::number(qint64(d)) + (variant % 2 ? ".0" : "");
        return QByteArray::number(d, 'g', variant % 2 ? QLocale::FloatingPointShortest : 17);
    }
    const QByteArray inArray = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    const QByteArray plain = inArray.mid(1, inArray.size() - 2);
    if (!value.isString() || variant % 4 != 1)
        return plain;
    QByteArray escaped;
    for (const QChar c : QString::fromUtf8(plain)) {
        if (c.unicode() < 0x80)
            escaped += char(c.unicode());
        else
            escaped += QByteArray("\\u") + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return escaped;
}

class Analyzer
{
public:
    QSerialPort port;
    QString machineId = QStringLiteral("SIM-0001");
    QVector<QJsonObject> records;
    QHash<int, QByteArray> rawRows; // row -> payload sent as it stands
    QByteArray rawSize;             // the count as it stands, when the file gives one
    QSet<QString> faults;
    int pauseMs = 300;
    int offset = 0;
    int corruptEvery = 0;
    int strayEvery = 0;
    int bitErrors = 0; // per 100,000 bits
    bool bitErrorsIn = false;
    int twinEvery = 0;
    int doubledEvery = 0;
    int loseAck = 0;    // the acknowledgement that is lost, counted from 1
    int loseFrames = 1; // frames lost from it on
    QString resend;     // answer, ignore, once, or empty
    bool strictId = false;
    bool unusedVaries = false;
    bool reorder = false;
    int countFlipBit = -1;
    int countFlipAt = 1; // the count reply flipped, counted from 1
    QRandomGenerator random {1};
    QRandomGenerator randomIn {2};

    int total() const { return offset + int(records.size()); }
    QJsonObject recordOf(int row) const { return row > offset ? records.at(row - offset - 1) : generatedRecord(row); }

    void start()
    {
        m_resendTimer.setInterval(1000);
        QObject::connect(&m_resendTimer, &QTimer::timeout, [this] { resendPending(); });
        m_idleTimer.setSingleShot(true);
        m_idleTimer.setInterval(200);
        QObject::connect(&m_idleTimer, &QTimer::timeout, [this] { m_in.clear(); });
        m_chatterTimer.setInterval(50);
        QObject::connect(&m_chatterTimer, &QTimer::timeout, [this] { write(m_chatter); });
        QObject::connect(&port, &QSerialPort::readyRead, [this] { onReadyRead(); });
    }

    void onReadyRead()
    {
        QByteArray data = port.readAll();
        if (bitErrorsIn)
            for (int bit = 0; bit < data.size() * 8; ++bit)
                if (randomIn.bounded(100000u) < quint32(bitErrors))
                    data[bit / 8] = char(data.at(bit / 8) ^ (1 << (bit % 8)));
        m_in.append(data);
        for (;;) {
            const int at = m_in.indexOf(Header);
            if (at < 0) {
                // Keep a possible header start.
                m_in = m_in.right(3);
                break;
            }
            m_in.remove(0, at);
            if (m_in.size() < 8)
                break;
            const auto* u = reinterpret_cast<const uchar*>(m_in.constData());
            const quint32 n = quint32(u[4]) << 24 | quint32(u[5]) << 16 | quint32(u[6]) << 8 | u[7];
            if (n > 1024 * 1024) {
                m_in.remove(0, 1);
                continue;
            }
            if (quint32(m_in.size()) < 9 + n)
                break;
            const QByteArray frame = m_in.left(int(8 + n));
            const uchar ck = uchar(m_in.at(int(8 + n)));
            m_in.remove(0, int(9 + n));
            const QByteArray payload = frame.mid(8);
            if (xorOf(frame) != ck || lost(payload)) {
                say("BADCHECK");
                continue;
            }
            say("REQ " + payload);
            handle(payload);
        }
        if (m_in.isEmpty())
            m_idleTimer.stop();
        else
            m_idleTimer.start();
    }

private:
    QByteArray m_in;
    int m_sent = 0;    // reply frames so far
    int m_ids = 0;     // machine-ID replies so far
    int m_acks = 0;    // acknowledgements received so far
    int m_counts = 0;  // count replies so far
    int m_records = 0; // records sent so far
    int m_lost = 0;    // frames still to lose
    int m_next = 0;    // next row of the running range, 0 when none
    int m_end = 0;
    QHash<int, int> m_sends; // row -> times sent
    // The record sent and not yet acknowledged (--resend), and whether it
    // is sent again once more only.
    int m_pendingRow = 0;
    QByteArray m_pending;
    bool m_resendOnce = false;
    QTimer m_resendTimer;
    QTimer m_idleTimer;
    QByteArray m_chatter;
    QTimer m_chatterTimer;

    // Whether the line loses this received frame (--loseack).
    bool lost(const QByteArray& payload)
    {
        if (m_lost > 0) {
            --m_lost;
            return true;
        }
        if (payload == "**AA##" && loseAck > 0 && ++m_acks == loseAck) {
            m_lost = loseFrames - 1;
            return true;
        }
        return false;
    }

    void handle(const QByteArray& payload)
    {
        m_chatterTimer.stop();
        if (payload == "**AA##") {
            clearPending();
            if (m_next > 0 && m_next <= m_end)
                sendRow(m_next);
            return;
        }
        const QJsonObject req = QJsonDocument::fromJson(payload).object();
        const QString cmd = req.value("CMD").toString();
        if (cmd == "SimControl") {
            faults.clear();
            for (const QString& f : req.value("Mode").toString().split(',', Qt::SkipEmptyParts))
                faults.insert(f.trimmed());
            return;
        }
        if (resend == "ignore" && m_pendingRow > 0) {
            say("IGNORED " + payload);
            return;
        }
        const bool ours = !strictId || req.value("MachineID").toString() == machineId;
        if (cmd == "MachineID") {
            QString id = machineId;
            id.replace("{sent}", QString::number(++m_ids));
            QByteArray reply
                = QJsonDocument(QJsonObject {{"CMD", "ReMachineID"}, {"MachineID", id}}).toJson(QJsonDocument::Compact);
            if (faults.remove("idflip")) {
                // The ID's last two characters, before its closing quote.
                const int end = reply.lastIndexOf('"');
                twinFlip(reply, end - 2, end - 1);
            }
            send(reply);
        } else if (cmd == "ResultSize") {
            if (!faults.contains("nosize"))
                replySize(ours);
        } else if (req.value("receivemachineidCMD").toString() == "ResultSize") {
            if (!faults.contains("nofirstsize") && !faults.contains("nosize"))
                replySize(ours);
        } else if (cmd == "ResultQuery") {
            m_next = qMax(1, req.value("IDStart").toInt());
            m_end = ours ? qMin(total(), req.value("IDEnd").toInt()) : 0;
            if (m_next <= m_end)
                sendRow(m_next);
        }
    }

    void replySize(bool ours)
    {
        if (!ours) {
            reply(QJsonObject {{"CMD", "ReResultSize"}, {"ResultSize", 0}});
            return;
        }
        if (!rawSize.isEmpty()) {
            send(R"({"CMD":"ReResultSize","ResultSize":)" + rawSize + "}");
            return;
        }
        QByteArray payload = QJsonDocument(sizeReply()).toJson(QJsonDocument::Compact);
        if (++m_counts == countFlipAt && countFlipBit >= 0) {
            // The count's last two digits, before the closing brace.
            twinFlip(payload, payload.size() - 3, payload.size() - 2, countFlipBit);
            say("COUNTFLIP " + payload);
        }
        send(payload);
    }

    QJsonObject sizeReply() const { return QJsonObject {{"CMD", "ReResultSize"}, {"ResultSize", total()}}; }

    void sendRow(int row)
    {
        const int sends = ++m_sends[row];
        if (faults.remove("openframe")) {
            QJsonObject rec = recordOf(row);
            rec.insert("CMD", "ReResultQuery");
            rec.insert("rowid", row);
            rec.insert("MachineID", machineId);
            QByteArray frame = frameOf(QJsonDocument(rec).toJson(QJsonDocument::Compact));
            frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0x5A);
            ++m_next;
            write(frame + Header + lengthBytes(60000));
            return;
        }
        if (faults.remove("beyond")) {
            QJsonObject stray = recordOf(row);
            stray.insert("CMD", "ReResultQuery");
            stray.insert("rowid", m_end + 1);
            stray.insert("MachineID", machineId);
            reply(stray);
            return;
        }
        QByteArray payload;
        if (rawRows.contains(row)) {
            payload = rawRows.value(row);
            payload.replace("{sent}", QByteArray::number(sends));
        } else {
            QJsonObject rec = recordOf(row);
            rec.insert("CMD", "ReResultQuery");
            if (!rec.contains("rowid"))
                rec.insert("rowid", row);
            if (!rec.contains("MachineID"))
                rec.insert("MachineID", machineId);
            ++m_records;
            if (unusedVaries) {
                rec.insert("KBWay", m_records);
                rec.insert("summary", QStringLiteral("send %1 of row %2").arg(m_records).arg(row));
                rec.insert("zipname", QStringLiteral("r%1-%2.zip").arg(row).arg(m_records));
            }
            payload = reorder ? writtenAs(rec, m_records) : QJsonDocument(rec).toJson(QJsonDocument::Compact);
        }
        ++m_next;
        sendRecord(payload);
        if (faults.contains("repeat"))
            sendRecord(payload);
        if (!resend.isEmpty()) {
            m_pendingRow = row;
            m_pending = payload;
            m_resendOnce = resend == "once";
            m_resendTimer.start();
        }
    }

    void clearPending()
    {
        m_pendingRow = 0;
        m_pending.clear();
        m_resendTimer.stop();
    }

    void resendPending()
    {
        if (m_pendingRow <= 0)
            return;
        say("RESENT " + QByteArray::number(m_pendingRow));
        sendRecord(m_pending);
        if (m_resendOnce)
            clearPending();
    }

    void sendRecord(QByteArray payload)
    {
        if (faults.remove("xorflip")) {
            // Two digits of the results that follow a digit or a point, so
            // the numbers stay numbers, only other ones.
            QVector<int> at;
            const int results = payload.indexOf("\"testresults\"");
            for (int i = qMax(results, 1); results >= 0 && i < payload.size() && at.size() < 2; ++i) {
                const char c = payload.at(i);
                const char before = payload.at(i - 1);
                if (c >= '0' && c <= '9' && ((before >= '0' && before <= '9') || before == '.'))
                    at << i;
            }
            if (at.size() == 2)
                twinFlip(payload, at[0], at[1]);
        }
        if (faults.remove("chatter")) {
            QByteArray frame = damaged(frameOf(payload));
            frame[8 + (frame.size() - 9) / 2] = char(frame.at(8 + (frame.size() - 9) / 2) ^ 0x04);
            m_chatter = frame;
            write(frame);
            m_chatterTimer.start();
            return;
        }
        send(payload);
    }

    void write(const QByteArray& bytes)
    {
        port.write(bytes);
        port.waitForBytesWritten(1000);
    }

    void reply(const QJsonObject& obj) { send(QJsonDocument(obj).toJson(QJsonDocument::Compact)); }

    // The line's damage to one reply frame, as the options ask.
    QByteArray damaged(QByteArray frame)
    {
        ++m_sent;
        if (((corruptEvery > 0 && m_sent % corruptEvery == 0) || faults.contains("damage")) && frame.size() > 9)
            frame[8 + (frame.size() - 9) / 2] = char(frame.at(8 + (frame.size() - 9) / 2) ^ 0x04);
        if (twinEvery > 0 && m_sent % twinEvery == 0 && m_sent > corruptEvery) {
            // Item names follow "N":" in the payload; take the k-th.
            int at = -1;
            const int k = m_sent / twinEvery;
            int seen = 0;
            for (int from = 8; (from = frame.indexOf("\"N\":\"", from)) >= 0; from += 5) {
                if (seen++ == k % 40 || at < 0)
                    at = from + 5;
            }
            if (at >= 0 && at + 1 < frame.size() - 1) {
                frame[at] = char(frame.at(at) ^ 0x20);
                frame[at + 1] = char(frame.at(at + 1) ^ 0x20);
            }
        }
        if (strayEvery > 0 && m_sent % strayEvery == 0)
            frame.insert(8 + (frame.size() - 9) / 2, QByteArray("\x13\xAD\x00", 3));
        if (bitErrors > 0) {
            for (int bit = 0; bit < frame.size() * 8; ++bit)
                if (random.bounded(100000u) < quint32(bitErrors))
                    frame[bit / 8] = char(frame.at(bit / 8) ^ (1 << (bit % 8)));
        }
        if (doubledEvery > 0 && m_sent % doubledEvery == 0)
            frame += frame;
        return frame;
    }

    void send(const QByteArray& payload)
    {
        const QByteArray frame = damaged(frameOf(payload));
        if (faults.contains("silent"))
            return;
        if (faults.contains("close")) {
            port.close();
            say("CLOSED");
            QCoreApplication::exit(0);
            return;
        }
        if (faults.contains("truncate")) {
            write(frame.left(frame.size() / 2));
            return;
        }
        QByteArray before;
        QByteArray after;
        if (faults.contains("noise"))
            before += QByteArray("\x00\x11\xAD\x7C\xEF\x00\xAD\xAD\x7C\xEF\x7C\xFD", 12);
        if (faults.contains("zerolen"))
            before += frameOf(QByteArray());
        if (faults.contains("hugelen"))
            before += Header + lengthBytes(0x40000000u);
        if (faults.contains("badcheck")) {
            QByteArray bad = frame;
            bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x5A);
            before += bad;
        }
        if (faults.contains("double"))
            after += frameOf(QJsonDocument(sizeReply()).toJson(QJsonDocument::Compact));

        int cut = -1;
        if (faults.contains("split"))
            cut = 8 + payload.size() / 2;
        else if (faults.contains("splithead"))
            cut = 2;
        if (cut < 0) {
            write(before + frame + after);
            return;
        }
        write(before + frame.left(cut));
        QThread::msleep(ulong(pauseMs));
        write(frame.mid(cut) + after);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({"port", "Line to open.", "path"});
    cli.addOption({"records", "Stored records (JSON file).", "file"});
    cli.addOption({"count", "Number of generated records.", "n"});
    cli.addOption({"items", "Test items per generated record.", "n"});
    cli.addOption({"offset", "Rows before the generated ones.", "k"});
    cli.addOption({"machineid", "Machine ID.", "id"});
    cli.addOption({"misbehave", "Faults, comma-separated.", "list"});
    cli.addOption({"pause", "Pause inside split writes (ms).", "ms"});
    cli.addOption({"corrupt", "Every Nth reply with a flipped bit.", "n"});
    cli.addOption({"stray", "Every Nth reply with stray bytes inside.", "n"});
    cli.addOption({"biterrors", "Bit errors per 100,000 bits.", "n"});
    cli.addOption({"twinflip", "Every Nth reply with two letters changed alike.", "n"});
    cli.addOption({"seed", "Seed of the bit errors.", "s"});
    cli.addOption({"both", "Bit errors on the requests too."});
    cli.addOption({"doubled", "Every Nth reply frame delivered twice.", "n"});
    cli.addOption({"loseack", "The Nth acknowledgement (and K-1 frames after it) lost.", "n[:k]"});
    cli.addOption({"resend", "Records not acknowledged sent again: answer, ignore or once.", "mode"});
    cli.addOption({"strictid", "Counts and records only for the analyzer's own ID."});
    cli.addOption({"unusedvaries", "Unused record members different on every send."});
    cli.addOption({"reorder", "Records written another way on every send."});
    cli.addOption({"countflip", "The Nth count reply with bit BIT of two digits changed.", "bit[:n]"});
    cli.process(app);
    if (!cli.isSet("port")) {
        std::fprintf(stderr, "simanalyzer: --port is required\n");
        return 2;
    }

    Analyzer sim;
    if (cli.isSet("records")) {
        QFile f(cli.value("records"));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "simanalyzer: cannot read %s\n", qPrintable(f.fileName()));
            return 2;
        }
        const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
        if (doc.contains("MachineID"))
            sim.machineId = doc.value("MachineID").toString();
        sim.rawSize = doc.value("ResultSize").toString().toUtf8();
        for (const QJsonValue& v : doc.value("records").toArray()) {
            if (v.isString())
                sim.rawRows.insert(sim.records.size() + 1, v.toString().toUtf8());
            sim.records.append(v.toObject());
        }
    } else {
        if (cli.isSet("items"))
            itemCount = qBound(1, cli.value("items").toInt(), int(sizeof(ItemNames) / sizeof(*ItemNames)));
        const int count = cli.value("count").toInt();
        sim.offset = qMax(0, cli.value("offset").toInt());
        for (int row = sim.offset + 1; row <= sim.offset + count; ++row)
            sim.records.append(generatedRecord(row));
    }
    if (cli.isSet("machineid"))
        sim.machineId = cli.value("machineid");
    for (const QString& f : cli.value("misbehave").split(',', Qt::SkipEmptyParts))
        sim.faults.insert(f.trimmed());
    if (cli.isSet("pause"))
        sim.pauseMs = cli.value("pause").toInt();
    sim.corruptEvery = cli.value("corrupt").toInt();
    sim.strayEvery = cli.value("stray").toInt();
    sim.bitErrors = cli.value("biterrors").toInt();
    sim.twinEvery = cli.value("twinflip").toInt();
    if (cli.isSet("seed")) {
        sim.random.seed(cli.value("seed").toUInt());
        sim.randomIn.seed(cli.value("seed").toUInt() + 7919);
    }
    sim.bitErrorsIn = cli.isSet("both");
    sim.doubledEvery = cli.value("doubled").toInt();
    const QStringList lose = cli.value("loseack").split(':');
    sim.loseAck = lose.value(0).toInt();
    sim.loseFrames = qMax(1, lose.value(1, "1").toInt());
    sim.resend = cli.value("resend");
    if (!sim.resend.isEmpty() && sim.resend != "answer" && sim.resend != "ignore" && sim.resend != "once") {
        std::fprintf(stderr, "simanalyzer: --resend takes answer, ignore or once\n");
        return 2;
    }
    sim.strictId = cli.isSet("strictid");
    sim.unusedVaries = cli.isSet("unusedvaries");
    sim.reorder = cli.isSet("reorder");
    if (cli.isSet("countflip")) {
        const QStringList flip = cli.value("countflip").split(':');
        sim.countFlipBit = qBound(0, flip.value(0).toInt(), 6);
        sim.countFlipAt = qMax(1, flip.value(1, "1").toInt());
    }

    sim.port.setPortName(cli.value("port"));
    sim.port.setBaudRate(115200);
    sim.port.setDataBits(QSerialPort::Data8);
    sim.port.setParity(QSerialPort::NoParity);
    sim.port.setStopBits(QSerialPort::OneStop);
    sim.port.setFlowControl(QSerialPort::NoFlowControl);
    if (!sim.port.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "simanalyzer: cannot open %s: %s\n", qPrintable(cli.value("port")),
            qPrintable(sim.port.errorString()));
        return 2;
    }
    // Bytes that waited in the line belong to an earlier session.
    sim.port.clear(QSerialPort::Input);
    sim.start();
    say("READY");
    return app.exec();
}
