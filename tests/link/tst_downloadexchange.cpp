// The download exchange against the simulated analyzer over pty pairs, with
// the record store on disk: the requests, the stored records, a clean
// download and the line faults that cost nothing.
#include "exchangerig.h"
#include "wallclock.h"

#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace ExchangeRig;

class TestDownloadExchange : public ExchangeTest
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void storedRecord_data();
    void storedRecord();
    void copiesAgree_data();
    void copiesAgree();
    void timesAcrossClockChangesStoredAsSent();
    void downloadIntoEmptyStore();
    void storeAlreadyComplete();
    void firstCountIgnored();
    void faultyLine_data();
    void faultyLine();
    void disconnectAndLateReplies();
    void repliesAtRest();
    void storeRefusesInsert();
    void refusedNumbersStoredAsText();
    void clinicDataWrittenOnlyWhenSet();
    void simulatorEndsWithAKilledTest();
};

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

// Two copies of a row agree when they would store the same record: a
// difference in any member the program stores or checks keeps them apart,
// one in a member it never reads does not, nor does the form of a value.
void TestDownloadExchange::copiesAgree_data()
{
    QTest::addColumn<QJsonObject>("copy");
    QTest::addColumn<bool>("agree");

    auto with = [](QJsonObject o, const QString& key, const QJsonValue& v) {
        if (v.isUndefined())
            o.remove(key);
        else
            o.insert(key, v);
        return o;
    };
    const QJsonObject sent = with(fullReply(7, 25), "machineid", "SIM-0001");
    const QJsonObject patient = sent.value("patientinfo").toObject();
    QJsonArray results = sent.value("testresults").toArray();
    results.replace(24, with(results.at(24).toObject(), "N", "tc"));

    QTest::newRow("the same") << sent << true;
    QTest::newRow("members never read differ")
        << with(with(with(sent, "KBWay", 17), "summary", "send 17 of row 7"), "zipname", "r7-17.zip") << true;
    QTest::newRow("a whole number spelt as a fraction") << with(sent, "panelid", 7.0) << true;
    QTest::newRow("rowid") << with(sent, "rowid", 8) << false;
    QTest::newRow("machineid") << with(sent, "machineid", "SIM-0011") << false;
    QTest::newRow("chkdatetime") << with(sent, "chkdatetime", "20240308-110008") << false;
    QTest::newRow("chkdatetime missing") << with(sent, "chkdatetime", QJsonValue::Undefined) << false;
    QTest::newRow("errcode") << with(sent, "errcode", 6) << false;
    QTest::newRow("softversion") << with(sent, "softversion", "0.0.5.2b7") << false;
    QTest::newRow("softversion missing") << with(sent, "softversion", QJsonValue::Undefined) << false;
    QTest::newRow("panelid") << with(sent, "panelid", 8) << false;
    QTest::newRow("panelindex") << with(sent, "panelindex", 17) << false;
    QTest::newRow("panellot") << with(sent, "panellot", "1017") << false;
    QTest::newRow("a patient member the program shows")
        << with(sent, "patientinfo", with(patient, "name", "Pet 7 <B>")) << false;
    QTest::newRow("a patient member the program keeps")
        << with(sent, "patientinfo", with(patient, "owner", "Rossi")) << false;
    QTest::newRow("patientinfo missing") << with(sent, "patientinfo", QJsonValue::Undefined) << false;
    QTest::newRow("the name of the last of 25 results") << with(sent, "testresults", results) << false;
}

void TestDownloadExchange::copiesAgree()
{
    QFETCH(QJsonObject, copy);
    QFETCH(bool, agree);
    QJsonObject sent = fullReply(7, 25);
    sent.insert("machineid", "SIM-0001");
    QCOMPARE(DownloadExchange::readValues(copy) == DownloadExchange::readValues(sent), agree);
    // Copies taken as agreeing store the same record.
    auto stored = [](const QJsonObject& reply) {
        const PanelChkResult r = DownloadExchange::recordFromReply(reply);
        return QStringList {r.chkdatetime.toString(Qt::ISODateWithMs), r.machineid, QString::number(r.panelid),
            QString::number(r.panelindex), QString::number(r.panellot), r.patientinfo, r.Errcode, r.speciesname,
            r.animalsexname, r.testresults};
    };
    if (agree)
        QCOMPARE(stored(copy), stored(sent));
    else if (copy.value("rowid") == sent.value("rowid"))
        QVERIFY(stored(copy) != stored(sent));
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
    QVERIFY(fx.dir->writeFile(
        "records.json", QJsonDocument(QJsonObject {{"MachineID", "SIM-0001"}, {"records", records}}).toJson()));
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json")}));
    Rig rig(fx.near);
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
    QVERIFY(sim.start(fx.far, {"--count", "250"}));
    Rig rig(fx.near);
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
    // The machine ID, the count and every record taken on two agreeing
    // replies: each row new to the store asked for once more within its
    // batch; the count taken at the connect serves every batch end.
    QCOMPARE(shortRequests(sim.commands()), "id id first count " + cleanBatches(1, 250));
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
    // A download of 250 rows logs a few lines per row (each asked for
    // twice), not thousands more.
    QVERIFY2(log.lines().size() < 250 * 12, qPrintable(QString::number(log.lines().size())));
}

void TestDownloadExchange::storeAlreadyComplete()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "5"}));
    {
        Rig rig(fx.near);
        rig.exchange.toggleConnection();
        QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 5, 10000);
        QVERIFY(waitForRest(rig.exchange, 5000));
    }
    Simulator again;
    sim.stop();
    QVERIFY(again.start(fx.far, {"--count", "5"}));
    Rig rig(fx.near);
    rig.exchange.toggleConnection();
    // The count asked once more at once, to agree with the first reply;
    // then nothing, not even after the count timer's 3 s.
    QTRY_COMPARE_WITH_TIMEOUT(again.commands().size(), 4, 5000);
    QCOMPARE(shortRequests(again.commands()), "id id first count");
    QVERIFY(waitForRest(rig.exchange, 1000));
    QTest::qWait(3500);
    QCOMPARE(again.commands().size(), 4);
    QVERIFY(rig.exchange.isComOpen());
    QCOMPARE(storedRows("SIM-0001"), oneTo(5));
}

void TestDownloadExchange::firstCountIgnored()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "3", "--misbehave", "nofirstsize"}));
    Rig rig(fx.near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 3, 10000);
    QCOMPARE(shortRequests(sim.commands().mid(0, 6)), "id id first count count 1-3");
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
    QVERIFY(sim.start(fx.far, {"--count", QString::number(records), "--misbehave", fault, "--pause", "150"}));
    Rig rig(fx.near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(rig.exchange.isComOpen());
}

void TestDownloadExchange::disconnectAndLateReplies()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "40"}));
    Rig rig(fx.near);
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
    QVERIFY(sim.start(fx.far, {"--count", "10"}));
    Rig rig(fx.near);
    int listed = -1;
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, [&listed] { listed = storedRows("SIM-0001").size(); });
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
    QVERIFY(fx.dir->writeFile("records.json",
        recordsFile(5, {{1, replyText(1, "1e309")}, {3, replyText(3, "NaN")}, {4, replyText(4, "-Infinity")}})));
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json")}));
    Rig rig(fx.near);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 5, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));

    QCOMPARE(storedRows("SIM-0001"), oneTo(5));
    QCOMPARE(firstValues(), (QStringList {"text 1e309", "none", "text NaN", "text -Infinity", "none"}));
    QCOMPARE(shortRequests(sim.commands()), "id id first count " + cleanBatches(1, 5));
    QVERIFY(rig.warnings.isEmpty());
    QVERIFY(skipped.isEmpty());
}

void TestDownloadExchange::clinicDataWrittenOnlyWhenSet()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "0", "--machineid", "VET-1"}));
    Rig rig(fx.near);
    QStringList written;
    rig.exchange.setClinicWriter([&](const QString& h, const QString& p, const QString& a, const QString& id) {
        written << QStringList {h, p, a, id}.join('|');
        return false; // a failed remote write does not stop the download
    });
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(firstCount("VET-1")), 4000);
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

// While the download rests, a record nobody asked for is no reply: nothing
// is stored, asked or started. The record taken last, once more (an
// analyzer that did not see its acknowledgement), is acknowledged so the
// analyzer rests too.
void TestDownloadExchange::repliesAtRest()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "3"}));
    Rig rig(fx.near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 3, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    const int commands = sim.commands().size();
    const int acks = sim.count("**AA##");

    LogCapture log;
    rig.exchange.receiveresultQuery(reply(4));
    rig.exchange.receiveunreadable("garbage ]] not a record");
    rig.exchange.receivedamaged();
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QCOMPARE(storedRows("SIM-0001"), oneTo(3));
    QVERIFY(log.contains("未请求的记录"));

    // Row 3 as the analyzer sent it, once more.
    QSignalSpy rows(&rig.link, &PcComData::sendresultQuery);
    rig.link.writeMyCom(QJsonDocument(
        QJsonObject {{"CMD", "ResultQuery"}, {"MachineID", "SIM-0001"}, {"IDStart", 3},
            {"IDEnd", 3}}).toJson(QJsonDocument::Compact));
    QTRY_COMPARE_WITH_TIMEOUT(rows.size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(sim.count("**AA##"), acks + 1, 5000);
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    QCOMPARE(sim.commands().size(), commands + 1);
    QCOMPARE(storedRows("SIM-0001"), oneTo(3));
    QVERIFY(rig.warnings.isEmpty());
}

// Whether the process `pid` still runs (an ended one not yet reaped does not).
static bool running(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const int close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

// A test program that is killed (a ctest time-out, a crash) takes its
// simulated analyzer with it: one left behind would keep its line and the
// test's output open, and ctest would wait for it. The program runs this
// case once more as a child that starts a simulator and waits; the child is
// killed, and its simulator must end.
void TestDownloadExchange::simulatorEndsWithAKilledTest()
{
    if (qEnvironmentVariableIsSet("VCD_KILLED_TEST")) {
        Simulator sim;
        QVERIFY(sim.start(fx.far, {"--count", "1"}));
        std::printf("SIMULATOR %lld\n", sim.process().processId());
        std::fflush(stdout);
        QTest::qWait(60000);
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VCD_KILLED_TEST", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"simulatorEndsWithAKilledTest"});
    qint64 pid = 0;
    QElapsedTimer t;
    t.start();
    while (pid == 0 && t.elapsed() < 15000) {
        child.waitForReadyRead(200);
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("SIMULATOR "))
                pid = line.mid(10).toLongLong();
        }
    }
    QVERIFY(pid > 0);
    // Whatever the outcome, no simulator outlives this case.
    const auto reap = qScopeGuard([pid] {
        if (running(pid))
            ::kill(pid_t(pid), SIGKILL);
    });
    QVERIFY(running(pid));
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!running(pid), 5000);
}

QTEST_MAIN(TestDownloadExchange)
#include "tst_downloadexchange.moc"
