// The download exchange against the simulated analyzer over pty pairs, with
// the record store on disk.
#include "downloadexchange.h"
#include "downloadrig.h"
#include "pccomdata.h"
#include "database.h"
#include "daylightsaving.h"
#include "logcapture.h"
#include "ptylines.h"
#include "testdir.h"
#include "wallclock.h"

#include <QJsonArray>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace DownloadRig;

Q_DECLARE_METATYPE(DownloadExchange::Warning)
Q_DECLARE_METATYPE(DownloadExchange::Button)

namespace {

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

QByteArray control(const QString& mode)
{
    return QJsonDocument(QJsonObject {{"CMD", "SimControl"}, {"Mode", mode}}).toJson(QJsonDocument::Compact);
}

// Waits until the exchange has nothing more to ask: no timer running.
bool waitForRest(DownloadExchange& exchange, int timeoutMs)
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

QJsonObject reply(int row, const QString& machineid = "SIM-0001")
{
    return QJsonObject {{"rowid", row}, {"machineid", machineid}, {"chkdatetime", "20240102-030405"},
        {"panelindex", row}, {"patientinfo", QJsonObject {{"division", "犬"}, {"sex", "雄"}}},
        {"testresults", QJsonArray {}}};
}

// A record as the analyzer's own frame text, with its first result value
// written as `value` stands (not necessarily JSON).
QString replyText(int row, const QString& value)
{
    QJsonObject record = reply(row);
    record.insert("CMD", "ReResultQuery");
    record.insert("MachineID", "SIM-0001");
    record.insert("testresults",
        QJsonArray {QJsonObject {{"N", "GLU"}, {"I", QJsonArray {"@", 3.9, 6.1, 0, 30, "mmol/L"}}}});
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)).replace(R"("@")", value);
}

// The simulated analyzer's records file: rows 1..n, those named in `sent`
// going out as the given text.
QByteArray recordsFile(int n, const QMap<int, QString>& sent)
{
    QJsonArray records;
    for (int row = 1; row <= n; ++row)
        records.append(sent.contains(row) ? QJsonValue(sent.value(row)) : QJsonValue(reply(row)));
    return QJsonDocument(QJsonObject {{"MachineID", "SIM-0001"}, {"records", records}}).toJson();
}

// The first result value of each stored record of the device, as stored.
QStringList firstValues()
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
QJsonObject fullReply(int row, int items)
{
    static const char* const names[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "TBIL",
        "DBIL", "IBIL", "PHOS", "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "LDH", "CK-MB", "Ca", "Na+", "TC"};
    QJsonArray results;
    for (int i = 0; i < items; ++i) {
        const QJsonValue value = i == 3 ? QJsonValue(">500") : QJsonValue(10.0 + i * 1.37 + row * 0.01);
        results.append(QJsonObject {{"N", names[i % 25]}, {"I", QJsonArray {value, 5.5, 40.25, 0, 100, "U/L"}}});
    }
    return QJsonObject {{"rowid", row}, {"chkdatetime", QString("202403%1-1%2%3").arg(row % 28 + 1, 2, 10, QChar('0')).arg(row % 6).arg(row % 60, 4, 10, QChar('0'))},
        {"errcode", row % 8}, {"panelid", 7}, {"panelindex", row}, {"panellot", QString::number(1000 + row)},
        {"patientinfo",
            QJsonObject {{"age", "400"}, {"id", QString("PET-%1").arg(row, 8, 10, QChar('0'))}, {"division", "division"},
                {"sex", "雄"}, {"name", QString("Pet %1 <b>").arg(row)}, {"number", "N1"}}},
        {"softversion", "0.0.5.2b8"}, {"testresults", results}};
}

// The analyzer's records file of `n` full records.
QByteArray fullRecordsFile(int n, int items)
{
    QJsonArray records;
    for (int row = 1; row <= n; ++row)
        records.append(fullReply(row, items));
    return QJsonDocument(QJsonObject {{"MachineID", "SIM-0001"}, {"records", records}}).toJson();
}

// Every stored record of the device compared field by field with the one
// the analyzer sent for its row; empty when all agree.
QString storedDiffersFromSent(int n, int items)
{
    Indexdb db;
    QVector<PanelChkResult> rows;
    if (!db.queryAll(rows))
        return "store not readable";
    QString out;
    int seen = 0;
    for (const PanelChkResult& got : qAsConst(rows)) {
        if (got.machineid != "SIM-0001")
            continue;
        ++seen;
        QJsonObject sent = fullReply(got.panelindex, items);
        sent.insert("machineid", "SIM-0001");
        const PanelChkResult want = DownloadExchange::recordFromReply(sent);
        auto differ = [&out, &got](const char* field, const QVariant& a, const QVariant& b) {
            if (a != b)
                out += QString("row %1 %2: stored %3, sent %4\n").arg(got.panelindex).arg(field, a.toString(), b.toString());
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

} // namespace

class TestDownloadExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void storedRecord_data();
    void storedRecord();
    void timesAcrossClockChangesStoredAsSent();

    void downloadIntoEmptyStore();
    void storeAlreadyComplete();
    void firstCountIgnored();
    void faultyLine_data();
    void faultyLine();
    void silenceReopensThreeTimes();
    void freshAnalyzerAfterHangUp_data();
    void freshAnalyzerAfterHangUp();
    void damagedLineGivesUpAfterTenFaults();
    void damagedFrameWithOpenHeader();
    void lineGoneMidDownload();
    void lineGoneAtRest();
    void disconnectAndLateReplies();
    void storeRefusesInsert();
    void refusedNumbersStoredAsText();
    void damagedLine_data();
    void damagedLine();
    void unreadableRecordPassedOver_data();
    void unreadableRecordPassedOver();
    void recordOfAnotherRow_data();
    void recordOfAnotherRow();
    void passedOverInsertRefused();
    void passedOverRowsNamedOnce();
    void passedOverTravelsWithTheStore();
    void passedOverCountsLikeAnyRecord();
    void recordCountThatIsNoCount();
    void clinicDataWrittenOnlyWhenSet();

private:
    PtyLines m_lines {1};
    QString m_near, m_far;
    std::unique_ptr<TestDir> m_dir;
};

void TestDownloadExchange::initTestCase()
{
    QVERIFY2(DaylightSaving::zoneInForce(), "the test zone Europe/Rome is not installed");
    qRegisterMetaType<DownloadExchange::Warning>();
    qRegisterMetaType<DownloadExchange::Button>();
    QString ptyError;
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
    m_near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    m_far = qEnvironmentVariable("VCD_PTY_FAR_1");
    QVERIFY2(!m_near.isEmpty() && !m_far.isEmpty(), "no pty pair");
    QVERIFY2(QFile::exists(qEnvironmentVariable("VCD_BIN_DIR") + "/simanalyzer"), "simanalyzer not built");
}

void TestDownloadExchange::init()
{
    m_dir = std::make_unique<TestDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(DownloadExchange::selectSerialMode());
    QCOMPARE(QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString(), "2");
    QVERIFY(QFile::exists("database.db2"));
}

void TestDownloadExchange::cleanup()
{
    DataBase::Instance()->closeDatabase();
    m_dir.reset();
}

void TestDownloadExchange::requests_data()
{
    QTest::addColumn<QString>("machineid");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("repeated");
    QTest::addColumn<QByteArray>("batch");

    QTest::newRow("ordinary ID, sent as it stands")
        << "VET-7788" << QByteArray(R"({"receivemachineidCMD":"ResultSize","MachineID":"VET-7788"})")
        << QByteArray(R"({"CMD":"ResultSize","MachineID":"VET-7788"})")
        << QByteArray(R"({"CMD":"ResultQuery","MachineID":"VET-7788","IDStart":101,"IDEnd":200})");
    QTest::newRow("quote and backslash escaped")
        << R"(A"B\C)" << QByteArray(R"({"receivemachineidCMD":"ResultSize","MachineID":"A\"B\\C"})")
        << QByteArray(R"({"CMD":"ResultSize","MachineID":"A\"B\\C"})")
        << QByteArray(R"({"CMD":"ResultQuery","MachineID":"A\"B\\C","IDStart":101,"IDEnd":200})");
    QTest::newRow("placeholders inside the ID stay text")
        << "X%2%3" << QByteArray(R"({"receivemachineidCMD":"ResultSize","MachineID":"X%2%3"})")
        << QByteArray(R"({"CMD":"ResultSize","MachineID":"X%2%3"})")
        << QByteArray(R"({"CMD":"ResultQuery","MachineID":"X%2%3","IDStart":101,"IDEnd":200})");
    QTest::newRow("Chinese ID as UTF-8")
        << "分析仪1" << QString(R"({"receivemachineidCMD":"ResultSize","MachineID":"分析仪1"})").toUtf8()
        << QString(R"({"CMD":"ResultSize","MachineID":"分析仪1"})").toUtf8()
        << QString(R"({"CMD":"ResultQuery","MachineID":"分析仪1","IDStart":101,"IDEnd":200})").toUtf8();
}

void TestDownloadExchange::requests()
{
    QFETCH(QString, machineid);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, repeated);
    QFETCH(QByteArray, batch);
    QCOMPARE(DownloadExchange::machineIdRequest(), QByteArray(R"({"CMD":"MachineID"})"));
    QCOMPARE(DownloadExchange::acknowledgement(), QByteArray("**AA##"));
    QCOMPARE(DownloadExchange::firstCountRequest(machineid), first);
    QCOMPARE(DownloadExchange::countRequest(machineid), repeated);
    QCOMPARE(DownloadExchange::batchRequest(machineid, 101, 200), batch);
    // Whatever the ID, each request is one JSON object carrying it unchanged.
    QCOMPARE(QJsonDocument::fromJson(batch).object().value("MachineID").toString(), machineid);
}

void TestDownloadExchange::storedRecord_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("errcode");
    QTest::addColumn<int>("panellot");
    QTest::addColumn<QDateTime>("chkdatetime");

    const QJsonObject base {{"rowid", 4}, {"machineid", "M1"}, {"panelid", 7}, {"panelindex", 12}, {"errcode", 5},
        {"panellot", "12"}, {"softversion", "0.0.5.2b8"}, {"chkdatetime", "20240315-142530"}};
    const QDateTime time = WallClock::at(QDate(2024, 3, 15), QTime(14, 25, 30));
    auto with = [&](const QString& key, const QJsonValue& v) {
        QJsonObject o = base;
        if (v.isUndefined())
            o.remove(key);
        else
            o.insert(key, v);
        return o;
    };
    QTest::newRow("version at the switch: 9 digits") << base << "000000101" << 12 << time;
    QTest::newRow("0.0.6: 9 digits") << with("softversion", "0.0.6") << "000000101" << 12 << time;
    QTest::newRow("0.0.5.2b7: 3 digits") << with("softversion", "0.0.5.2b7") << "101" << 12 << time;
    QTest::newRow("0.0.10 sorts lower: 3 digits") << with("softversion", "0.0.10") << "101" << 12 << time;
    QTest::newRow("no version: 3 digits") << with("softversion", QJsonValue::Undefined) << "101" << 12 << time;
    QTest::newRow("lot as a JSON number: 0") << with("panellot", 12) << "000000101" << 0 << time;
    QTest::newRow("hour skipped in spring") << with("chkdatetime", "20290325-023000") << "000000101" << 12
                                            << WallClock::at(DaylightSaving::springDay(), QTime(2, 30));
    QTest::newRow("hour repeated in autumn") << with("chkdatetime", "20291028-023000") << "000000101" << 12
                                             << WallClock::at(DaylightSaving::autumnDay(), QTime(2, 30));
    QTest::newRow("no test time: invalid")
        << with("chkdatetime", QJsonValue::Undefined) << "000000101" << 12 << QDateTime();
    QTest::newRow("test time in another form: invalid")
        << with("chkdatetime", "2024-03-15 14:25:30") << "000000101" << 12 << QDateTime();
}

void TestDownloadExchange::storedRecord()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QString, errcode);
    QFETCH(int, panellot);
    QFETCH(QDateTime, chkdatetime);

    reply.insert("patientinfo", QJsonObject {{"division", "猫"}, {"sex", "雌"}, {"name", "Mimi"}, {"extra", 1}});
    reply.insert("testresults",
        QJsonArray {QJsonObject {{"N", "GLU"}, {"I", QJsonArray {5.2, 3.9, 6.1, 0, 30, "mmol/L"}}},
            QJsonObject {{"N", "TP"}, {"I", QJsonArray {60, 50, 80, 0, 120, "g/L"}}},
            QJsonObject {{"N", "ALB"}, {"I", QJsonArray {30.5, 25, 40, 0, 60, "g/L"}}}});
    const PanelChkResult r = DownloadExchange::recordFromReply(reply);
    QCOMPARE(r.Errcode, errcode);
    QCOMPARE(r.panellot, panellot);
    QCOMPARE(r.chkdatetime, chkdatetime);
    QCOMPARE(r.machineid, QString("M1"));
    QCOMPARE(r.panelid, 7);
    QCOMPARE(r.panelindex, 12);
    QCOMPARE(r.speciesname, QString("猫"));
    QCOMPARE(r.animalsexname, QString("雌"));
    QCOMPARE(QJsonDocument::fromJson(r.patientinfo.toUtf8()).object(), reply.value("patientinfo").toObject());
    QStringList names;
    for (const QJsonValue& item : QJsonDocument::fromJson(r.testresults.toUtf8()).array())
        names << item.toObject().value("N").toString();
    QCOMPARE(names, (QStringList {"ALB", "TP", "GLU"}));
    QCOMPARE(r.state, 1);
    QCOMPARE(r.status, 1);
    QVERIFY(r.sendinspectordate.isNull());
    QVERIFY(r.mastername.isEmpty() && r.remark.isEmpty() && r.sampletypename.isEmpty());
}

// Records tested in the hours of a clock change are stored with the time the
// analyzer sent, in the store's own form.
void TestDownloadExchange::timesAcrossClockChangesStoredAsSent()
{
    QJsonArray records;
    const char* const sent[] = {"20290325-015959", "20290325-023000", "20290325-030000", "20291028-023000"};
    for (int row = 1; row <= 4; ++row) {
        QJsonObject record = reply(row);
        record.insert("chkdatetime", sent[row - 1]);
        records.append(record);
    }
    QVERIFY(m_dir->writeFile(
        "records.json", QJsonDocument(QJsonObject {{"MachineID", "SIM-0001"}, {"records", records}}).toJson()));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 4, 10000);

    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT chkdatetime FROM PanelChkResult WHERE machineid = 'SIM-0001' ORDER BY id"));
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString();
    QCOMPARE(stored,
        (QStringList {"2029-03-25T01:59:59.000", "2029-03-25T02:30:00.000", "2029-03-25T03:00:00.000",
            "2029-10-28T02:30:00.000"}));
}

void TestDownloadExchange::downloadIntoEmptyStore()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "250"}));
    Rig rig(m_near);
    // A row per reader pass: a shorter pass keeps 250 rows quick (the pass
    // itself is timed in tst_pccomdata).
    rig.link.setPassInterval(10);
    LogCapture log;
    rig.exchange.toggleConnection();
    QVERIFY(rig.exchange.isComOpen());
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonDisconnect);

    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 250, 60000);
    QVERIFY(waitForRest(rig.exchange, 5000));
    QTest::qWait(300);

    QCOMPARE(storedRows("SIM-0001"), oneTo(250));
    const QStringList expected {machineIdRequest(), firstCount("SIM-0001"), batch("SIM-0001", 1, 100),
        batch("SIM-0001", 100, 199), batch("SIM-0001", 199, 250), batch("SIM-0001", 250, 250)};
    QCOMPARE(sim.commands(), expected);
    // Every row but each batch's last is acknowledged.
    QCOMPARE(sim.count("**AA##"), 99 + 99 + 51);
    // The list takes the new records at every batch end.
    QCOMPARE(rig.grown.size(), 4);
    QCOMPARE(rig.reloads.size(), 0);
    QVERIFY(rig.warnings.isEmpty());
    QCOMPARE(rig.exchange.countDisconnect(), 0);

    // Fields as mapped from the generated records (results sent backwards).
    QVector<PanelChkResult> rows;
    Indexdb db;
    QVERIFY(db.queryAll(rows));
    QCOMPARE(rows.size(), 250);
    for (const PanelChkResult& r : qAsConst(rows)) {
        QCOMPARE(r.speciesname, QString("犬"));
        QCOMPARE(r.animalsexname, QString("雄"));
        QCOMPARE(r.panellot, 12);
        QCOMPARE(r.Errcode, QString("000000101"));
        QVERIFY(r.chkdatetime.isValid());
        QVERIFY2(r.testresults.indexOf("ALB") < r.testresults.indexOf("GLU"), qPrintable(r.testresults));
    }
    // A download of 250 rows logs a few lines per row, not thousands more.
    QVERIFY2(log.lines().size() < 250 * 8, qPrintable(QString::number(log.lines().size())));
}

void TestDownloadExchange::storeAlreadyComplete()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "5"}));
    {
        Rig rig(m_near);
        rig.exchange.toggleConnection();
        QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 5, 10000);
        QVERIFY(waitForRest(rig.exchange, 5000));
    }
    Simulator again;
    sim.stop();
    QVERIFY(again.start(m_far, {"--count", "5"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QElapsedTimer t;
    t.start();
    QTRY_COMPARE_WITH_TIMEOUT(again.commands().size(), 3, 5000);
    QVERIFY2(t.elapsed() > 2500, "the count is asked again after its own 3 s timer");
    QCOMPARE(again.commands(), (QStringList {machineIdRequest(), firstCount("SIM-0001"), count("SIM-0001")}));
    QVERIFY(waitForRest(rig.exchange, 1000));
    QTest::qWait(3500);
    QCOMPARE(again.commands().size(), 3);
    QVERIFY(rig.exchange.isComOpen());
    QCOMPARE(storedRows("SIM-0001"), oneTo(5));
}

void TestDownloadExchange::firstCountIgnored()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "3", "--misbehave", "nofirstsize"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 3, 10000);
    QCOMPARE(sim.commands().mid(0, 4),
        (QStringList {machineIdRequest(), firstCount("SIM-0001"), count("SIM-0001"), batch("SIM-0001", 1, 3)}));
    QCOMPARE(storedRows("SIM-0001"), oneTo(3));
}

void TestDownloadExchange::faultyLine_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("records");
    QTest::newRow("split frames") << "split" << 6;
    QTest::newRow("split headers") << "splithead" << 6;
    QTest::newRow("noise between frames") << "noise" << 6;
    QTest::newRow("bad check byte") << "badcheck" << 6;
    QTest::newRow("every row twice") << "repeat" << 6;
    QTest::newRow("row beyond the batch end") << "beyond" << 6;
    QTest::newRow("a size reply in the same read") << "double" << 6;
}

void TestDownloadExchange::faultyLine()
{
    QFETCH(QString, fault);
    QFETCH(int, records);
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", QString::number(records), "--misbehave", fault, "--pause", "150"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
}

// Silence in the middle of a download: the port is reopened and the
// analyzer asked for its machine ID, three times, then the disconnect
// warning; a new connection asks for the rest.
void TestDownloadExchange::silenceReopensThreeTimes()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "40"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 4, 10000);
    rig.link.writeMyCom(control("silent"));
    rig.exchange.setReplyTimeouts(500, 500);
    const int before = sim.commands().size();
    LogCapture log;
    const double cpuBefore = cpuSeconds();

    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 20000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    const QStringList asked = sim.commands().mid(before).filter(QRegularExpression("^(?!.*SimControl)"));
    QCOMPARE(asked, QVector<QString>(DownloadExchange::MaxReopens, machineIdRequest()).toList());
    QCOMPARE(log.lines().filter("重新打开串口").size(), DownloadExchange::MaxReopens + 1);
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QVERIFY2(log.lines().size() < 200, qPrintable(QString::number(log.lines().size())));
    QVERIFY2(cpuSeconds() - cpuBefore < 3.0, qPrintable(QString::number(cpuSeconds() - cpuBefore)));

    // The port is closed (by the reader as it ends) and the scan runs
    // again: it finds the port.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.isPortOpen(), 2000);
    QSignalSpy lists(&rig.link, &PcComData::slgnalUpdateComItem);
    rig.link.startCheckCom();
    QTRY_VERIFY_WITH_TIMEOUT(!lists.isEmpty() && lists.last().at(0).toStringList().contains(m_near), 4000);
    rig.link.stopCheckCom();

    // A new connection starts with no time-outs counted: the download resumes.
    const int stored = storedRows("SIM-0001").size();
    sim.stop();
    Simulator again;
    QVERIFY(again.start(m_far, {"--count", "40"}));
    rig.exchange.setReplyTimeouts(DownloadExchange::FirstReplyTimeout, DownloadExchange::ReplyTimeout);
    rig.exchange.toggleConnection();
    QCOMPARE(rig.exchange.countDisconnect(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 40, 20000);
    QVERIFY(stored < 40);
    QCOMPARE(storedRows("SIM-0001"), oneTo(40));
}

// The analyzer hangs up in the middle of a download and another one (or the
// same, restarted) comes on the line: the reopen asks who it is, and the
// download goes on with that analyzer's records.
void TestDownloadExchange::freshAnalyzerAfterHangUp_data()
{
    QTest::addColumn<QString>("machineid");
    QTest::addColumn<int>("records");
    QTest::newRow("the same analyzer, restarted") << "SIM-0001" << 30;
    QTest::newRow("another analyzer") << "VET-00000012" << 5;
}

void TestDownloadExchange::freshAnalyzerAfterHangUp()
{
    QFETCH(QString, machineid);
    QFETCH(int, records);
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "30"}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(1500, 1500);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 4, 10000);
    sim.stop();

    Simulator fresh;
    QVERIFY(fresh.start(m_far, {"--count", QString::number(records), "--machineid", machineid}));
    QTRY_COMPARE_WITH_TIMEOUT(storedRows(machineid).size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows(machineid), oneTo(records));
    const QStringList asked = fresh.commands();
    QVERIFY2(!asked.isEmpty(), "nothing asked of the analyzer on the line");
    QCOMPARE(asked.first(), machineIdRequest());
    QCOMPARE(asked.at(1), firstCount(machineid));
    QCOMPARE(rig.exchange.machineid(), machineid);
    QCOMPARE(rig.exchange.countDisconnect(), 0);
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
    // Nothing of the analyzer on the line is stored as the one before's.
    if (machineid != "SIM-0001") {
        const QVector<int> rows = storedRows("SIM-0001");
        QVERIFY(rows.size() < 30);
        QCOMPARE(rows, oneTo(rows.size()));
    }
}

// A line that damages every reply: the awaited record is asked for again at
// once, ten times, then the download stops with the disconnect warning and
// the records stored so far are listed.
void TestDownloadExchange::damagedLineGivesUpAfterTenFaults()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "40"}));
    Rig rig(m_near);
    int listed = -1;
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, [&listed] {
        listed = storedRows("SIM-0001").size();
    });
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 4, 10000);
    rig.link.writeMyCom(control("damage"));
    const int before = sim.commands().size();
    LogCapture log;

    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 20000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    // Asked again at once, never reopened, never passed over.
    QVERIFY(!log.contains("重新打开串口"));
    const QStringList asked = sim.commands().mid(before).filter(QRegularExpression("^(?!.*SimControl)"));
    QCOMPARE(asked.size(), DownloadExchange::MaxLineFaults - 1);
    QCOMPARE(asked.count(asked.first()), asked.size());
    QVERIFY(asked.first().startsWith(R"({"CMD":"ResultQuery")"));
    QCOMPARE(listed, storedRows("SIM-0001").size());
    const QVector<int> rows = storedRows("SIM-0001");
    QCOMPARE(rows, oneTo(rows.size()));
}

// A damaged frame followed by the start of a frame that never ends: what is
// left of it is dropped when the record is asked for again, so the answer
// is read at once and the port is never reopened.
void TestDownloadExchange::damagedFrameWithOpenHeader()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "6", "--misbehave", "openframe"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 6, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), oneTo(6));
    QCOMPARE(sim.commands().count(machineIdRequest()), 1);
    QVERIFY(rig.warnings.isEmpty());
}

void TestDownloadExchange::lineGoneMidDownload()
{
    OwnLine line(m_dir->path());
    QVERIFY(line.start());
    Simulator sim;
    QVERIFY(sim.start(line.far, {"--count", "40"}));
    Rig rig(line.near);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 4, 10000);

    LogCapture log;
    const double cpuBefore = cpuSeconds();
    line.remove();
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    // The warning comes at the first time-out: its reopen finds no port.
    QCOMPARE(log.lines().filter("重新打开串口").size(), 1);
    QVERIFY(!log.contains("串口现在打开了"));
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    QVERIFY(!rig.exchange.isComOpen());
    QTest::qWait(1000);
    QVERIFY2(log.lines().size() < 60, qPrintable(log.lines().join('\n')));
    QVERIFY2(cpuSeconds() - cpuBefore < 2.0, qPrintable(QString::number(cpuSeconds() - cpuBefore)));
    QVERIFY(!rig.link.isPortOpen());
    QVERIFY(!rig.link.isRunning());
    const QVector<int> rows = storedRows("SIM-0001");
    QCOMPARE(rows, oneTo(rows.size()));
}

void TestDownloadExchange::lineGoneAtRest()
{
    OwnLine line(m_dir->path());
    QVERIFY(line.start());
    Simulator sim;
    QVERIFY(sim.start(line.far, {"--count", "2"}));
    Rig rig(line.near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 2, 10000);
    QVERIFY(waitForRest(rig.exchange, 6000));

    LogCapture log;
    const double cpuBefore = cpuSeconds();
    line.remove();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.isPortOpen(), 2000);
    // Nothing awaited a reply, so no time-out notices: the loss itself ends
    // the connection, once, and the reader stops.
    QTRY_COMPARE_WITH_TIMEOUT(
        rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnPortLost}, 2000);
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(rig.exchange.machineid().isEmpty());
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonConnect);
    QVERIFY(rig.link.wait(2000));
    QTest::qWait(2000);
    QCOMPARE(rig.warnings.size(), 1);
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QVERIFY2(log.lines().size() < 10, qPrintable(log.lines().join('\n')));
    QVERIFY2(cpuSeconds() - cpuBefore < 1.0, qPrintable(QString::number(cpuSeconds() - cpuBefore)));
}

void TestDownloadExchange::disconnectAndLateReplies()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "40"}));
    Rig rig(m_near);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 3, 10000);

    rig.exchange.toggleConnection();
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(rig.exchange.machineid().isEmpty());
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonConnect);
    QVERIFY(rig.link.wait(2000));
    QTest::qWait(300);
    const QStringList sent = sim.requests();
    const QVector<int> rows = storedRows("SIM-0001");

    // Replies that were on their way: nothing is stored, asked or started.
    rig.exchange.receivemachineid("SIM-0001");
    rig.exchange.receiveresultSize(40);
    rig.exchange.receiveresultQuery(reply(rows.size() + 1));
    QTest::qWait(300);
    QCOMPARE(sim.requests(), sent);
    QCOMPARE(storedRows("SIM-0001"), rows);
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QVERIFY(rig.exchange.machineid().isEmpty());

    // While a restore has the store closed, replies are dropped too.
    DataBase::Instance()->closeDatabase();
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    rig.exchange.toggleConnection();
    QVERIFY(rig.exchange.isComOpen());
    rig.exchange.receiveresultSize(40);
    rig.exchange.receiveresultQuery(reply(1));
    QVERIFY(!rig.exchange.countTimer()->isActive());
    QVERIFY(rig.warnings.isEmpty());
}

void TestDownloadExchange::storeRefusesInsert()
{
    QSqlQuery trigger(QSqlDatabase::database());
    QVERIFY2(trigger.exec("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult WHEN NEW.panelindex = 3 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
        qPrintable(trigger.lastError().text()));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "10"}));
    Rig rig(m_near);
    int listed = -1;
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, [&listed] {
        listed = storedRows("SIM-0001").size();
    });
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 10000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnStoreFailed});
    // The records stored before the failure are listed.
    QCOMPARE(listed, 2);
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    // The refused row was acknowledged before it was stored; let that reach the analyzer.
    QTest::qWait(500);
    const QStringList sent = sim.requests();
    QTest::qWait(4000);
    // No endless re-download: nothing more asked, one warning, still connected in serial mode.
    QCOMPARE(sim.requests(), sent);
    QCOMPARE(rig.warnings.size(), 1);
    QVERIFY(rig.exchange.isComOpen());
    QVERIFY(rig.link.isPortOpen());
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2}));
    QCOMPARE(DataBase::storeMode(), QString("2"));
}

// Values that JSON refuses, as some firmware writes them, cost no record:
// each is stored with the value kept as the analyzer's text, in one pass.
void TestDownloadExchange::refusedNumbersStoredAsText()
{
    QVERIFY(m_dir->writeFile("records.json",
        recordsFile(5, {{1, replyText(1, "1e309")}, {3, replyText(3, "NaN")}, {4, replyText(4, "-Infinity")}})));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 5, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));

    QCOMPARE(storedRows("SIM-0001"), oneTo(5));
    QCOMPARE(firstValues(), (QStringList {"text 1e309", "none", "text NaN", "text -Infinity", "none"}));
    QCOMPARE(sim.commands(),
        (QStringList {machineIdRequest(), firstCount("SIM-0001"), batch("SIM-0001", 1, 5), batch("SIM-0001", 5, 5)}));
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(skipped.isEmpty());
}

// A damaged line costs no record and stores nothing it did not send: every
// frame lost or damaged on the way is asked for again, never passed over,
// and every stored record equals, field by field, the one the analyzer sent,
// even where two bit errors let a frame through its check byte.
void TestDownloadExchange::damagedLine_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("mayStop");
    QTest::newRow("every second reply with a wrong check byte") << QStringList {"--corrupt", "2"} << 16 << false;
    QTest::newRow("every third reply with a wrong check byte") << QStringList {"--corrupt", "3"} << 20 << false;
    QTest::newRow("every third reply with stray bytes inside") << QStringList {"--stray", "3"} << 20 << false;
    QTest::newRow("two letters changed alike, past the check byte")
        << QStringList {"--corrupt", "4", "--twinflip", "5"} << 20 << false;
    for (const char* seed : {"3", "17", "12"})
        QTest::newRow(qPrintable(QString("random bit errors, 5 in 100000 bits, seed %1").arg(seed)))
            << QStringList {"--biterrors", "5", "--seed", seed} << 30 << false;
    // So noisy that a record may fail ten times in a row: the user connects
    // again, as the warning asks.
    for (const char* seed : {"5", "29"})
        QTest::newRow(qPrintable(QString("random bit errors, 10 in 100000 bits, seed %1").arg(seed)))
            << QStringList {"--biterrors", "10", "--seed", seed} << 30 << true;
}

void TestDownloadExchange::damagedLine()
{
    QFETCH(QStringList, damage);
    QFETCH(int, records);
    QFETCH(bool, mayStop);
    const int items = 20;
    QVERIFY(m_dir->writeFile("records.json", fullRecordsFile(records, items)));
    Simulator sim;
    QVERIFY(sim.start(m_far, QStringList {"--records", m_dir->filePath("records.json")} + damage));
    Rig rig(m_near);
    rig.link.setPassInterval(20);
    rig.exchange.setReplyTimeouts(800, 800);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    // What the list holds after each time it takes the stored records.
    int listed = 0;
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, [&listed] {
        listed = storedRows("SIM-0001").size();
    });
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
    QVERIFY(waitForRest(rig.exchange, 10000));

    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    // A lost reply to the last batch leaves no record out of the list.
    QCOMPARE(listed, records);
    // The line did damage frames, and each was asked for again.
    QVERIFY(log.contains("DATA_CRC"));
    QVERIFY(skipped.isEmpty());
    if (!mayStop)
        QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
}

// A record that arrives whole and cannot be read is asked for again, then
// passed over after three such replies: kept in the store as a record of its
// device holding the text as received, and named once when the download
// rests. The records after it download; the connection stays. A "rowid" as
// a text holding a whole number is that number.
void TestDownloadExchange::unreadableRecordPassedOver_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<bool>("passedOver");

    QJsonObject record = reply(3);
    record.insert("CMD", "ReResultQuery");
    record.insert("MachineID", "SIM-0001");
    record.remove("machineid");
    auto withRowid = [&record](const QString& rowid) {
        QJsonObject r = record;
        r.insert("rowid", "@");
        return QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact)).replace(R"("@")", rowid);
    };
    QJsonObject noRowid = record;
    noRowid.remove("rowid");

    QTest::newRow("not JSON") << "garbage ]] not a record" << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid missing") << QString::fromUtf8(QJsonDocument(noRowid).toJson(QJsonDocument::Compact))
                                   << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid NaN") << withRowid("NaN") << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid a fraction") << withRowid("3.5") << QVector<int> {1, 2, 0, 4, 5, 6} << true;
    QTest::newRow("rowid a text that is no number") << withRowid(R"("three")") << QVector<int> {1, 2, 0, 4, 5, 6}
                                                    << true;
    QTest::newRow("rowid a text holding the number") << withRowid(R"("3")") << oneTo(6) << false;
}

void TestDownloadExchange::unreadableRecordPassedOver()
{
    QFETCH(QString, sent);
    QFETCH(QVector<int>, rows);
    QFETCH(bool, passedOver);
    QVERIFY(m_dir->writeFile("records.json", recordsFile(6, {{3, sent}})));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(500, 500);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 6, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QTest::qWait(200);

    QCOMPARE(storedRows("SIM-0001"), rows);
    const QString id = "SIM-0001";
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonDisconnect);
    if (!passedOver) {
        QCOMPARE(sim.commands(), (QStringList {machineIdRequest(), firstCount(id), batch(id, 1, 6), batch(id, 6, 6)}));
        QVERIFY(skipped.isEmpty());
        return;
    }
    // Row 3 asked for three times, without a reopen; then the rows after it.
    QCOMPARE(sim.commands(),
        (QStringList {machineIdRequest(), firstCount(id), batch(id, 1, 6), batch(id, 3, 6), batch(id, 3, 6),
            batch(id, 4, 6), batch(id, 6, 6)}));
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0).at(0).value<QVector<int>>(), QVector<int> {3});

    // The record passed over: its device's, listed, results as received,
    // which no reader takes for a list of results; no test time.
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT machineid, state, status, testresults, chkdatetime IS NULL, panelid FROM PanelChkResult "
                   "WHERE panelindex = 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), id);
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toString(), sent);
    QVERIFY(!QJsonDocument::fromJson(sent.toUtf8()).isArray());
    QVERIFY(q.value(4).toBool());
    // Of no panel: panel 0 is the 22-test panel.
    QCOMPARE(q.value(5).toInt(), -1);
    QVERIFY(!q.next());
}

// A whole, readable record that is not the row asked for (another row,
// another analyzer's, none's, or the row before once more) is the
// analyzer's own fault when it comes again byte for byte: after three the
// row is passed over with its text kept and named, and the download goes on.
void TestDownloadExchange::recordOfAnotherRow_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("copyOfRowTwo");
    auto text = [](QJsonObject record) {
        record.insert("CMD", "ReResultQuery");
        if (!record.contains("MachineID"))
            record.insert("MachineID", "SIM-0001");
        record.remove("machineid");
        return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    };
    QJsonObject row3 = reply(3);
    auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject r = row3;
        r.insert(key, value);
        return r;
    };
    QTest::newRow("row 3 sent as row 5") << text(with("rowid", 5)) << false;
    QTest::newRow("row 3 sent as row 2") << text(with("rowid", 2)) << false;
    QTest::newRow("row 3 sent as row 99") << text(with("rowid", 99)) << false;
    QTest::newRow("row 3 of another analyzer") << text(with("MachineID", "VET-00000012")) << false;
    QJsonObject none = QJsonDocument::fromJson(text(row3).toUtf8()).object();
    none.remove("MachineID");
    QTest::newRow("row 3 of no analyzer") << QString::fromUtf8(QJsonDocument(none).toJson(QJsonDocument::Compact))
                                         << false;
    QTest::newRow("row 3 without a test time") << text(with("chkdatetime", "20240102-99")) << false;
    QTest::newRow("row 2 sent again for row 3") << text(reply(2)) << true;
}

void TestDownloadExchange::recordOfAnotherRow()
{
    QFETCH(QString, sent);
    QFETCH(bool, copyOfRowTwo);
    QMap<int, QString> raw {{3, sent}};
    if (copyOfRowTwo)
        raw.insert(2, sent);
    QVERIFY(m_dir->writeFile("records.json", recordsFile(8, raw)));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(500, 500);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 8, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QTest::qWait(200);

    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0, 4, 5, 6, 7, 8}));
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0).at(0).value<QVector<int>>(), QVector<int> {3});
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
    // Row 3 asked for three times, nothing asked without end.
    const QString id = "SIM-0001";
    QCOMPARE(sim.commands(),
        (QStringList {machineIdRequest(), firstCount(id), batch(id, 1, 8), batch(id, 3, 8), batch(id, 3, 8),
            batch(id, 4, 8), batch(id, 8, 8)}));
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT testresults FROM PanelChkResult WHERE panelindex = 0"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), sent);
    QVERIFY(!q.next());
    QVERIFY(q.exec("SELECT COUNT(*) FROM PanelChkResult WHERE machineid IS NULL OR machineid <> 'SIM-0001'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The store refuses the record passed over: the download stops with the
// store-failure warning and asks nothing more.
void TestDownloadExchange::passedOverInsertRefused()
{
    QSqlQuery trigger(QSqlDatabase::database());
    QVERIFY2(trigger.exec("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult WHEN NEW.panelindex = 0 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
        qPrintable(trigger.lastError().text()));
    QVERIFY(m_dir->writeFile("records.json", recordsFile(6, {{3, "garbage ]] not a record"}})));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(400, 400);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnStoreFailed});
    QTest::qWait(300);
    const QStringList sent = sim.requests();
    QTest::qWait(1500);
    QCOMPARE(sim.requests(), sent);
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2}));
}

// Several rows passed over in one download are named in one message.
void TestDownloadExchange::passedOverRowsNamedOnce()
{
    QVERIFY(m_dir->writeFile("records.json", recordsFile(5, {{2, "{broken"}, {4, "[also broken"}})));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(400, 400);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(skipped.size(), 1, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(skipped.at(0).at(0).value<QVector<int>>(), (QVector<int> {2, 4}));
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 0, 3, 0, 5}));
    QTest::qWait(500);
    QCOMPARE(skipped.size(), 1);
}

// The record passed over lives in the store: a copy of the store in a new
// working folder (a backup restored into a new installation) goes on with
// the analyzer's next record, nothing asked or stored twice.
void TestDownloadExchange::passedOverTravelsWithTheStore()
{
    const QByteArray garbage = "garbage ]] not a record";
    QVERIFY(m_dir->writeFile("records.json", recordsFile(6, {{3, garbage}})));
    {
        Simulator sim;
        QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
        Rig rig(m_near);
        rig.exchange.setReplyTimeouts(500, 500);
        rig.exchange.toggleConnection();
        QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 6, 20000);
        QVERIFY(waitForRest(rig.exchange, 8000));
    }
    DataBase::Instance()->closeDatabase();
    QFile store("database.db2");
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray copy = store.readAll();
    store.close();

    // A new installation: another working folder, nothing in it but the store.
    m_dir.reset();
    m_dir = std::make_unique<TestDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(m_dir->writeFile("database.db2", copy));
    QVERIFY(DownloadExchange::selectSerialMode());
    // The analyzer has tested once more since.
    QVERIFY(m_dir->writeFile("records.json", recordsFile(7, {{3, garbage}})));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 7, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0, 4, 5, 6, 7}));
    QCOMPARE(sim.commands().mid(0, 3),
        (QStringList {machineIdRequest(), firstCount("SIM-0001"), batch("SIM-0001", 7, 7)}));
    QVERIFY(skipped.isEmpty());
    QVERIFY(rig.warnings.isEmpty());
}

// The count of stored records decides the next row whatever the records
// hold: an analyzer that numbers again from 1 under the same ID gets its
// rows beyond the count asked for, the one passed over counted as any; a
// cleared store asks for every row again, the one passed over included.
void TestDownloadExchange::passedOverCountsLikeAnyRecord()
{
    QVERIFY(m_dir->writeFile("records.json", recordsFile(4, {{3, "garbage ]] not a record"}})));
    auto download = [this](int records, const QVector<int>& expected) {
        Simulator sim;
        QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
        Rig rig(m_near);
        rig.exchange.setReplyTimeouts(500, 500);
        rig.exchange.toggleConnection();
        QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), records, 20000);
        QVERIFY(waitForRest(rig.exchange, 8000));
        QCOMPARE(storedRows("SIM-0001"), expected);
        QVERIFY(rig.warnings.isEmpty());
    };
    download(4, {1, 2, 0, 4});

    // Numbering restarted: six readable records now.
    QVERIFY(m_dir->writeFile("records.json", recordsFile(6, {})));
    download(6, {1, 2, 0, 4, 5, 6});

    QSqlQuery clear(QSqlDatabase::database());
    QVERIFY(clear.exec("DELETE FROM PanelChkResult"));
    download(6, oneTo(6));
}

// A record count that is no count (Infinity) is not read as 0: after three
// such replies the download stops with the disconnect warning.
void TestDownloadExchange::recordCountThatIsNoCount()
{
    QJsonObject file = QJsonDocument::fromJson(recordsFile(3, {})).object();
    file.insert("ResultSize", "Infinity");
    QVERIFY(m_dir->writeFile("records.json", QJsonDocument(file).toJson()));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", m_dir->filePath("records.json")}));
    Rig rig(m_near);
    rig.exchange.setReplyTimeouts(500, 500);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QCOMPARE(sim.commands(),
        (QStringList {machineIdRequest(), firstCount("SIM-0001"), count("SIM-0001"), machineIdRequest(),
            firstCount("SIM-0001")}));
    QVERIFY(storedRows("SIM-0001").isEmpty());
}

void TestDownloadExchange::clinicDataWrittenOnlyWhenSet()
{
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "0", "--machineid", "VET-1"}));
    Rig rig(m_near);
    QStringList written;
    rig.exchange.setClinicWriter([&](const QString& h, const QString& p, const QString& a, const QString& id) {
        written << QStringList {h, p, a, id}.join('|');
        return false; // a failed remote write does not stop the download
    });
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().size() >= 2, 4000);
    QVERIFY(written.isEmpty());
    rig.exchange.toggleConnection();
    QVERIFY(rig.link.wait(2000));

    {
        QSettings hospital("./saveFile/hospital.ini", QSettings::IniFormat);
        hospital.setIniCodec("UTF-8");
        hospital.setValue("systemCfg/phone", "010-1234");
    }
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(written, QStringList {"|010-1234||VET-1"}, 4000);
    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().count(firstCount("VET-1")) == 2, 4000);
}

QTEST_MAIN(TestDownloadExchange)
#include "tst_downloadexchange.moc"
