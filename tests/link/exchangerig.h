#pragma once

// Shared pieces of the download exchange tests (tst_downloadexchange*): an
// exchange on a link of its own, connected as the window connects it; the
// records the simulated analyzer sends and the comparison of what was stored
// with them; and the fixture every test program starts from (a pty pair of
// its own, a fresh working folder in serial mode for each case), with the
// test class that runs it.

#include "daylightsaving.h"
#include "logcapture.h"
#include "database.h"
#include "downloadexchange.h"
#include "downloadrig.h"
#include "pccomdata.h"
#include "ptylines.h"
#include "testdir.h"

#include <QJsonArray>
#include <QMap>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QTimer>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(DownloadExchange::Warning)
Q_DECLARE_METATYPE(DownloadExchange::Button)

namespace ExchangeRig {

using namespace DownloadRig;

// One exchange on a link of its own, connected as the window connects it.
struct Rig
{
    explicit Rig(const QString& port)
        : exchange(&link), warnings(&exchange, &DownloadExchange::warning),
          buttons(&exchange, &DownloadExchange::buttonChanged), reloads(&exchange, &DownloadExchange::reloadList),
          grown(&exchange, &DownloadExchange::listGrew)
    {
        exchange.setPortSource([this] { return portName; });
        portName = port;
        QObject::connect(&link, &PcComData::sendmachineid, &exchange, &DownloadExchange::receivemachineid);
        QObject::connect(&link, &PcComData::sendresultSize, &exchange, &DownloadExchange::receiveresultSize);
        QObject::connect(&link, &PcComData::sendresultQuery, &exchange, &DownloadExchange::receiveresultQuery);
        QObject::connect(&link, &PcComData::sendunreadable, &exchange, &DownloadExchange::receiveunreadable);
        QObject::connect(&link, &PcComData::senddamaged, &exchange, &DownloadExchange::receivedamaged);
    }
    ~Rig()
    {
        if (exchange.isComOpen())
            exchange.toggleConnection();
        link.wait(2000);
    }
    QList<DownloadExchange::Warning> warningList() const
    {
        QList<DownloadExchange::Warning> out;
        for (const auto& args : warnings)
            out << args.at(0).value<DownloadExchange::Warning>();
        return out;
    }
    DownloadExchange::Button lastButton() const { return buttons.last().at(0).value<DownloadExchange::Button>(); }

    QString portName;
    PcComData link;
    DownloadExchange exchange;
    QSignalSpy warnings;
    QSignalSpy buttons;
    QSignalSpy reloads;
    QSignalSpy grown;
};

// The fixture of every exchange test program: one pty pair for the program,
// and for each case a fresh working folder whose store is in serial mode.
class Fixture
{
public:
    void initTestCase()
    {
        QVERIFY2(DaylightSaving::zoneInForce(), "the test zone Europe/Rome is not installed");
        qRegisterMetaType<DownloadExchange::Warning>();
        qRegisterMetaType<DownloadExchange::Button>();
        QString ptyError;
        QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
        near = qEnvironmentVariable("VCD_PTY_NEAR_1");
        far = qEnvironmentVariable("VCD_PTY_FAR_1");
        QVERIFY2(!near.isEmpty() && !far.isEmpty(), "no pty pair");
        QVERIFY2(QFile::exists(qEnvironmentVariable("VCD_BIN_DIR") + "/simanalyzer"), "simanalyzer not built");
    }
    void init()
    {
        dir = std::make_unique<TestDir>();
        QVERIFY(dir->isValid());
        QVERIFY(DownloadExchange::selectSerialMode());
        QCOMPARE(QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString(), "2");
        QVERIFY(QFile::exists("database.db2"));
    }
    void cleanup()
    {
        DataBase::Instance()->closeDatabase();
        dir.reset();
    }

    QString near, far;
    std::unique_ptr<TestDir> dir;

private:
    PtyLines m_lines {1};
};

// The test class of every exchange test program: the fixture's slots, once.
class ExchangeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fx.initTestCase(); }
    void init() { fx.init(); }
    void cleanup() { fx.cleanup(); }

protected:
    Fixture fx;
};

inline QByteArray control(const QString& mode)
{
    return QJsonDocument(QJsonObject {{"CMD", "SimControl"}, {"Mode", mode}}).toJson(QJsonDocument::Compact);
}

// Waits until the exchange has nothing more to ask: no timer running.
inline bool waitForRest(DownloadExchange& exchange, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        QTest::qWait(100);
        if (!exchange.replyTimer()->isActive() && !exchange.countTimer()->isActive())
            return true;
    }
    return false;
}

// The simulated analyzer holding the records file `records` on the
// fixture's line, started with `args` more, and an exchange with reply
// time-outs of `replyMs` connected to it.
struct Session
{
    Session(Fixture& fx, const QByteArray& records, int replyMs = 500, const QStringList& args = {})
        : rig(fx.near), skipped(&rig.exchange, &DownloadExchange::recordsSkipped)
    {
        started = fx.dir->writeFile("records.json", records)
            && sim.start(fx.far, QStringList {"--records", fx.dir->filePath("records.json")} + args);
        rig.exchange.setReplyTimeouts(replyMs, replyMs);
        if (started)
            rig.exchange.toggleConnection();
    }
    // Whether `rows` records of the device came into the store within
    // `withinMs` and the exchange came to rest.
    bool downloaded(int rows, int withinMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        // A download stopped with a warning brings no more rows.
        while (storedRows("SIM-0001").size() < rows && t.elapsed() < withinMs
            && (rig.warnings.isEmpty() || rig.exchange.isComOpen()))
            QTest::qWait(50);
        return storedRows("SIM-0001").size() == rows && waitForRest(rig.exchange, 10000);
    }
    // The rows passed over, as the one message named them.
    QVector<int> passedOver() const
    {
        return skipped.size() == 1 ? skipped.at(0).at(0).value<QVector<int>>() : QVector<int> {-1};
    }

    Simulator sim;
    bool started = false;
    Rig rig;
    QSignalSpy skipped;
};

inline QJsonObject reply(int row, const QString& machineid = "SIM-0001")
{
    return QJsonObject {{"rowid", row}, {"machineid", machineid}, {"chkdatetime", "20240102-030405"},
        {"panelindex", row}, {"patientinfo", QJsonObject {{"division", "犬"}, {"sex", "雄"}}},
        {"testresults", QJsonArray {}}};
}

// A record as the analyzer's own frame text, with its first result value
// written as `value` stands (not necessarily JSON).
inline QString replyText(int row, const QString& value)
{
    QJsonObject record = reply(row);
    record.insert("CMD", "ReResultQuery");
    record.insert("MachineID", "SIM-0001");
    record.insert(
        "testresults", QJsonArray {QJsonObject {{"N", "GLU"}, {"I", QJsonArray {"@", 3.9, 6.1, 0, 30, "mmol/L"}}}});
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)).replace(R"("@")", value);
}

// The simulated analyzer's records file: rows 1..n, those named in `sent`
// going out as the given text.
inline QByteArray recordsFile(int n, const QMap<int, QString>& sent)
{
    QJsonArray records;
    for (int row = 1; row <= n; ++row)
        records.append(sent.contains(row) ? QJsonValue(sent.value(row)) : QJsonValue(reply(row)));
    return QJsonDocument(QJsonObject {{"MachineID", "SIM-0001"}, {"records", records}}).toJson();
}

// The first result value of each stored record of the device, as stored.
inline QStringList firstValues()
{
    QStringList values;
    QSqlQuery q(QSqlDatabase::database());
    q.exec("SELECT testresults FROM PanelChkResult WHERE machineid = 'SIM-0001' ORDER BY id");
    while (q.next()) {
        const QJsonArray results = QJsonDocument::fromJson(q.value(0).toString().toUtf8()).array();
        const QJsonValue value = results.at(0).toObject().value("I").toArray().at(0);
        values << (value.isString() ? "text " + value.toString() : value.isDouble() ? "number" : "none");
    }
    return values;
}

// A record as an analyzer sends it with `items` results of odd values
// (fractions, a text, a value far out of range), its patient in full.
inline QJsonObject fullReply(int row, int items)
{
    static const char* const names[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "TBIL",
        "DBIL", "IBIL", "PHOS", "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "LDH", "CK-MB", "Ca", "Na+", "TC"};
    QJsonArray results;
    for (int i = 0; i < items; ++i) {
        const QJsonValue value = i == 3 ? QJsonValue(">500") : QJsonValue(10.0 + i * 1.37 + row * 0.01);
        results.append(QJsonObject {{"N", names[i % 25]}, {"I", QJsonArray {value, 5.5, 40.25, 0, 100, "U/L"}}});
    }
    return QJsonObject {{"rowid", row},
        {"chkdatetime",
            QString("202403%1-1%2%3")
                .arg(row % 28 + 1, 2, 10, QChar('0'))
                .arg(row % 6)
                .arg(row % 60, 4, 10, QChar('0'))},
        {"errcode", row % 8}, {"panelid", 7}, {"panelindex", row}, {"panellot", QString::number(1000 + row)},
        {"patientinfo",
            QJsonObject {{"age", "400"}, {"id", QString("PET-%1").arg(row, 8, 10, QChar('0'))},
                {"division", "division"}, {"sex", "雄"}, {"name", QString("Pet %1 <b>").arg(row)}, {"number", "N1"}}},
        {"softversion", "0.0.5.2b8"}, {"testresults", results}};
}

// The analyzer's records file of `n` full records.
inline QByteArray fullRecordsFile(int n, int items, const QString& machineid = "SIM-0001")
{
    QJsonArray records;
    for (int row = 1; row <= n; ++row)
        records.append(fullReply(row, items));
    return QJsonDocument(QJsonObject {{"MachineID", machineid}, {"records", records}}).toJson();
}

// Every stored record compared field by field with the one the analyzer
// `machineid` sent for its row (n full records of `items` results); empty
// when all agree and no record is stored under any other device.
inline QString storedDiffersFromSent(int n, int items, const QString& machineid = "SIM-0001")
{
    Indexdb db;
    QVector<PanelChkResult> rows;
    if (!db.queryAll(rows))
        return "store not readable";
    QString out;
    int seen = 0;
    for (const PanelChkResult& got : qAsConst(rows)) {
        if (got.machineid != machineid) {
            out += QString("row %1 stored under the device \"%2\"\n").arg(got.panelindex).arg(got.machineid);
            continue;
        }
        ++seen;
        QJsonObject sent = fullReply(got.panelindex, items);
        sent.insert("machineid", machineid);
        const PanelChkResult want = DownloadExchange::recordFromReply(sent);
        auto differ = [&out, &got](const char* field, const QVariant& a, const QVariant& b) {
            if (a != b)
                out += QString("row %1 %2: stored %3, sent %4\n")
                           .arg(got.panelindex)
                           .arg(field, a.toString(), b.toString());
        };
        differ("chkdatetime", got.chkdatetime, want.chkdatetime);
        differ("panelid", got.panelid, want.panelid);
        differ("panellot", got.panellot, want.panellot);
        differ("Errcode", got.Errcode, want.Errcode);
        differ("patientinfo", got.patientinfo, want.patientinfo);
        differ("speciesname", got.speciesname, want.speciesname);
        differ("animalsexname", got.animalsexname, want.animalsexname);
        differ("testresults", got.testresults, want.testresults);
    }
    if (seen != n)
        out += QString("%1 records stored, %2 sent\n").arg(seen).arg(n);
    return out;
}

// Downloads `records` full records of `items` results from the simulated
// analyzer started with `simulator` options, connecting again whenever the
// download stops with the disconnect warning and `mayStop` allows it (as
// the warning asks the user to). Then every record must be stored once,
// equal field by field to what the analyzer sent, under its machine ID; the
// list must hold them all; no row may be passed over; and, with
// `lineDamages`, the line must have damaged frames that were asked again.
// Unless `losesFrames` (bit errors in a frame's header lose it whole, which
// only the reply time-out notices), no time-out may have reopened the port.
inline void downloadThroughDamage(Fixture& fx, const QStringList& simulator, int records, int items, bool mayStop,
    bool lineDamages, bool losesFrames = false)
{
    QVERIFY(fx.dir->writeFile("records.json", fullRecordsFile(records, items)));
    // What the list holds after each time it takes the stored records or is
    // read again. Declared before the rig: the rig's end (a disconnect)
    // reloads the list once more.
    int listed = 0;
    auto list = [&listed] { listed = storedRows("SIM-0001").size(); };
    Simulator sim;
    QVERIFY(sim.start(fx.far, QStringList {"--records", fx.dir->filePath("records.json")} + simulator));
    Rig rig(fx.near);
    rig.link.setPassInterval(20);
    rig.exchange.setReplyTimeouts(800, 800);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, list);
    QObject::connect(&rig.exchange, &DownloadExchange::reloadList, list);
    LogCapture log;
    rig.exchange.toggleConnection();
    QElapsedTimer t;
    t.start();
    while (storedRows("SIM-0001").size() < records && t.elapsed() < 240000) {
        QTest::qWait(100);
        if (!rig.warnings.isEmpty() && mayStop && !rig.exchange.isComOpen()) {
            QCOMPARE(rig.warningList().last(), DownloadExchange::WarnDisconnected);
            rig.exchange.toggleConnection();
        }
    }
    // Where the exchange stands when it stopped short.
    const DownloadExchange& x = rig.exchange;
    QVERIFY2(storedRows("SIM-0001").size() == records,
        qPrintable(QString("%1 of %2 stored; connected %3, reply timer %4, count timer %5, machine ID \"%6\", "
                           "rows %7-%8 of %9, %10 warnings, simulator %11, last requests: %12")
                       .arg(storedRows("SIM-0001").size())
                       .arg(records)
                       .arg(x.isComOpen())
                       .arg(x.replyTimer()->isActive())
                       .arg(x.countTimer()->isActive())
                       .arg(x.machineid())
                       .arg(x.idStart())
                       .arg(x.idTemp())
                       .arg(x.idEnd())
                       .arg(rig.warnings.size())
                       .arg(sim.process().state() == QProcess::Running ? "running" : "ended")
                       .arg(shortRequests(sim.commands().mid(qMax(0, sim.commands().size() - 12))))));
    QVERIFY(waitForRest(rig.exchange, 10000));

    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    // A lost reply to the last batch leaves no record out of the list.
    QCOMPARE(listed, records);
    if (lineDamages)
        QVERIFY(log.contains("DATA_CRC"));
    QVERIFY(skipped.isEmpty());
    if (!mayStop)
        QVERIFY(rig.warnings.isEmpty());
    if (!losesFrames)
        QVERIFY(!log.contains("重新打开串口"));
    QVERIFY(rig.exchange.isComOpen());
}

} // namespace ExchangeRig
