// The download exchange when the line goes silent, hangs up, goes away or
// damages every reply: reopens, the analyzer asked who it is, and the
// download stopped with a word where it cannot go on.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadRecovery : public ExchangeTest
{
    Q_OBJECT
private slots:
    void silenceReopensThreeTimes();
    void countNeverAnswered();
    void freshAnalyzerAfterHangUp_data();
    void freshAnalyzerAfterHangUp();
    void damagedLineGivesUpAfterTenFaults();
    void damagedFrameWithOpenHeader();
    void lineGoneMidDownload();
    void lineGoneAtRest();
    void machineIdDamagedPastItsCheck_data();
    void machineIdDamagedPastItsCheck();
    void machineIdNeverAgrees();
    void machineIdAskedTwiceAtEveryConnect();
};

// Silence in the middle of a download: the port is reopened and the
// analyzer asked for its machine ID, three times, then the disconnect
// warning; a new connection asks for the rest.
void TestDownloadRecovery::silenceReopensThreeTimes()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "40"}));
    Rig rig(fx.near);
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
    // Three reopens, each asking the machine ID (after a request for a row
    // that may have been on its way when the line fell silent).
    const QStringList asked = sim.commands().mid(before).filter(QRegularExpression("^(?!.*SimControl)"));
    QCOMPARE(asked.count(machineIdRequest()), DownloadExchange::MaxReopens);
    QCOMPARE(asked.mid(asked.size() - DownloadExchange::MaxReopens),
        QVector<QString>(DownloadExchange::MaxReopens, machineIdRequest()).toList());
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
    QTRY_VERIFY_WITH_TIMEOUT(!lists.isEmpty() && lists.last().at(0).toStringList().contains(fx.near), 4000);
    rig.link.stopCheckCom();

    // A new connection starts with no time-outs counted: the download resumes.
    const int stored = storedRows("SIM-0001").size();
    sim.stop();
    Simulator again;
    QVERIFY(again.start(fx.far, {"--count", "40"}));
    rig.exchange.setReplyTimeouts(DownloadExchange::FirstReplyTimeout, DownloadExchange::ReplyTimeout);
    rig.exchange.toggleConnection();
    QCOMPARE(rig.exchange.countDisconnect(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 40, 20000);
    QVERIFY(stored < 40);
    QCOMPARE(storedRows("SIM-0001"), oneTo(40));
}

// An analyzer that answers its machine ID but never the record count: a
// machine-ID reply is no progress, so each count that goes unanswered
// counts toward the reopens, and after three the download stops with the
// disconnect warning, as a silent line does; nothing more is asked.
void TestDownloadRecovery::countNeverAnswered()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "5", "--misbehave", "nosize"}));
    Rig rig(fx.near);
    rig.exchange.setReplyTimeouts(500, 500);
    LogCapture log;
    rig.exchange.toggleConnection();

    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 40000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    QVERIFY(!rig.exchange.isComOpen());
    QVERIFY(!rig.exchange.replyTimer()->isActive() && !rig.exchange.countTimer()->isActive());
    // The count asked twice at the connect and after each of three reopens
    // (the machine ID confirmed at the connect agrees at once afterwards).
    QCOMPARE(shortRequests(sim.commands()), "id id first count id first count id first count id first count");
    QCOMPARE(log.lines().filter("重新打开串口").size(), DownloadExchange::MaxReopens + 1);
    QVERIFY(storedRows("SIM-0001").isEmpty());
    const int asked = sim.commands().size();
    QTest::qWait(1500);
    QCOMPARE(sim.commands().size(), asked);
    QCOMPARE(rig.warnings.size(), 1);
}

// The analyzer hangs up in the middle of a download and another one (or the
// same, restarted) comes on the line: the reopen asks who it is, and the
// download goes on with that analyzer's records.
void TestDownloadRecovery::freshAnalyzerAfterHangUp_data()
{
    QTest::addColumn<QString>("machineid");
    QTest::addColumn<int>("records");
    QTest::newRow("the same analyzer, restarted") << "SIM-0001" << 30;
    QTest::newRow("another analyzer") << "VET-00000012" << 5;
}

void TestDownloadRecovery::freshAnalyzerAfterHangUp()
{
    QFETCH(QString, machineid);
    QFETCH(int, records);
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "30"}));
    Rig rig(fx.near);
    rig.exchange.setReplyTimeouts(1500, 1500);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 4, 10000);
    sim.stop();

    Simulator fresh;
    QVERIFY(fresh.start(fx.far, {"--count", QString::number(records), "--machineid", machineid}));
    QTRY_COMPARE_WITH_TIMEOUT(storedRows(machineid).size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows(machineid), oneTo(records));
    // Another analyzer is asked who it is before its records are counted. A
    // request for a row sent before the hang-up may reach the one on the
    // line first: the same analyzer answers it with records of its own
    // machine ID, and they are taken as any; another one's record makes the
    // exchange ask who it is.
    const QStringList asked = fresh.commands();
    const int counted = asked.indexOf(firstCount(machineid));
    if (machineid != "SIM-0001" || counted >= 0) {
        QVERIFY2(counted > 0, qPrintable(shortRequests(asked)));
        QVERIFY2(asked.mid(0, counted).contains(machineIdRequest()), qPrintable(shortRequests(asked)));
    }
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
void TestDownloadRecovery::damagedLineGivesUpAfterTenFaults()
{
    // Before the rig, which may still tell the list to grow as it ends.
    int listed = -1;
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "40"}));
    Rig rig(fx.near);
    QObject::connect(&rig.exchange, &DownloadExchange::listGrew, [&listed] { listed = storedRows("SIM-0001").size(); });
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
    // One request each time but the last; the first may have been on its
    // way already when the line turned bad.
    const QStringList asked = sim.commands().mid(before).filter(QRegularExpression("^(?!.*SimControl)"));
    QVERIFY2(asked.size() == DownloadExchange::MaxLineFaults - 1 || asked.size() == DownloadExchange::MaxLineFaults,
        qPrintable(shortRequests(asked)));
    QCOMPARE(asked.count(asked.first()), asked.size());
    QVERIFY(asked.first().startsWith(R"({"CMD":"ResultQuery")"));
    QCOMPARE(listed, storedRows("SIM-0001").size());
    const QVector<int> rows = storedRows("SIM-0001");
    QCOMPARE(rows, oneTo(rows.size()));
}

// A damaged frame followed by the start of a frame that never ends: what is
// left of it is dropped when the record is asked for again, so the answer
// is read at once and the port is never reopened.
void TestDownloadRecovery::damagedFrameWithOpenHeader()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "6", "--misbehave", "openframe"}));
    Rig rig(fx.near);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 6, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), oneTo(6));
    // The machine ID asked at the connect and once more to confirm it, never
    // after a reopen.
    QCOMPARE(sim.commands().count(machineIdRequest()), 2);
    QVERIFY(rig.warnings.isEmpty());
}

void TestDownloadRecovery::lineGoneMidDownload()
{
    OwnLine line(fx.dir->path());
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

void TestDownloadRecovery::lineGoneAtRest()
{
    OwnLine line(fx.dir->path());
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

// The machine-ID reply comes with the same bit changed in two of its
// characters ("SIM0001" as "SIM0010"), its check byte right: the ID is
// taken only on two agreeing replies, so no phantom device appears, every
// record lands under the real ID, and nothing is passed over, whether or
// not the analyzer answers another ID's requests.
void TestDownloadRecovery::machineIdDamagedPastItsCheck_data()
{
    QTest::addColumn<QStringList>("analyzer");
    QTest::newRow("analyzer answering whatever ID is asked") << QStringList {};
    QTest::newRow("analyzer holding nothing for another ID") << QStringList {"--strictid"};
}

void TestDownloadRecovery::machineIdDamagedPastItsCheck()
{
    QFETCH(QStringList, analyzer);
    const int records = 10;
    const int items = 20;
    QVERIFY(fx.dir->writeFile("records.json", fullRecordsFile(records, items, "SIM0001")));
    Simulator sim;
    QVERIFY(sim.start(
        fx.far, QStringList {"--records", fx.dir->filePath("records.json"), "--misbehave", "idflip"} + analyzer));
    Rig rig(fx.near);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM0001").size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items, "SIM0001");
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(storedRows("SIM0010").isEmpty());
    QCOMPARE(rig.exchange.machineid(), QString("SIM0001"));
    QVERIFY(skipped.isEmpty());
    QVERIFY(rig.warnings.isEmpty());
    // Asked once more after the damaged reply, and once more after the
    // first right one; nothing was asked for the phantom ID.
    QCOMPARE(shortRequests(sim.commands().mid(0, 4)), "id id id first");
    QVERIFY(!sim.commands().join('\n').contains("SIM0010"));
}

// An analyzer whose machine-ID replies never agree (each another text) is a
// fault of the line like any other: asked again, bounded, and then the
// disconnect warning; nothing is counted or stored for any of the IDs.
void TestDownloadRecovery::machineIdNeverAgrees()
{
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "3", "--machineid", "SIM-{sent}"}));
    Rig rig(fx.near);
    rig.exchange.setReplyTimeouts(500, 500);
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 15000);
    QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
    QCOMPARE(rig.lastButton(), DownloadExchange::ButtonReconnect);
    QVERIFY(!rig.exchange.isComOpen());
    QCOMPARE(sim.commands(), QVector<QString>(DownloadExchange::MaxLineFaults + 1, machineIdRequest()).toList());
    QVERIFY(rig.exchange.machineid().isEmpty());
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT COUNT(*) FROM PanelChkResult"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The IDs heard in one connection vouch for nothing in the next: another
// analyzer may be on the line now. Connected first to the analyzer SIM0010,
// then to SIM0001 whose first machine-ID reply reads "SIM0010" past its
// check byte: the ID is asked again until two replies agree, and nothing is
// asked or stored for SIM0010.
void TestDownloadRecovery::machineIdAskedTwiceAtEveryConnect()
{
    Rig rig(fx.near);
    {
        Simulator before;
        QVERIFY(before.start(fx.far, {"--count", "0", "--machineid", "SIM0010"}));
        rig.exchange.toggleConnection();
        QTRY_VERIFY_WITH_TIMEOUT(before.commands().contains(count("SIM0010")), 5000);
        QCOMPARE(rig.exchange.machineid(), QString("SIM0010"));
        rig.exchange.toggleConnection();
        QVERIFY(rig.link.wait(2000));
    }
    const int records = 4;
    QVERIFY(fx.dir->writeFile("records.json", fullRecordsFile(records, 2, "SIM0001")));
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json"), "--misbehave", "idflip"}));
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM0001").size(), records, 10000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(shortRequests(sim.commands().mid(0, 4)), "id id id first");
    QVERIFY(!sim.commands().join('\n').contains("SIM0010"));
    QVERIFY(storedRows("SIM0010").isEmpty());
    QCOMPARE(rig.exchange.machineid(), QString("SIM0001"));
    QVERIFY(rig.warnings.isEmpty());
}

QTEST_MAIN(TestDownloadRecovery)
#include "tst_downloadexchange_recovery.moc"
