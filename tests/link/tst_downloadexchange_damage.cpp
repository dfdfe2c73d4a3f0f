// A line that damages replies costs no record and stores nothing the
// analyzer did not send, the first record of every connect included.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadDamage : public ExchangeTest
{
    Q_OBJECT
private slots:
    void damagedLine_data();
    void damagedLine();
    void firstRecordAfterReconnect_data();
    void firstRecordAfterReconnect();
    void damagedCopiesKeepComing();
    void countDamagedPastItsCheck_data();
    void countDamagedPastItsCheck();
    void countConfirmedAgainForEachConnectAndDevice_data();
    void countConfirmedAgainForEachConnectAndDevice();
};

// A damaged line costs no record and stores nothing it did not send: every
// frame lost or damaged on the way is asked for again, never passed over,
// and every stored record equals, field by field, the one the analyzer sent,
// even where two bit errors let a frame through its check byte.
void TestDownloadDamage::damagedLine_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("lineDamages");
    QTest::newRow("every second reply with a wrong check byte") << QStringList {"--corrupt", "2"} << 16 << true;
    QTest::newRow("every third reply with a wrong check byte") << QStringList {"--corrupt", "3"} << 20 << true;
    QTest::newRow("every third reply with stray bytes inside") << QStringList {"--stray", "3"} << 20 << true;
    QTest::newRow("two letters changed alike, past the check byte")
        << QStringList {"--corrupt", "4", "--twinflip", "5"} << 20 << true;
    // Damage cannot be known before it shows: the first record of a clean
    // connect is checked like every other.
    QTest::newRow("first record of a clean connect, two digits changed alike")
        << QStringList {"--misbehave", "xorflip"} << 6 << false;
    // Two sends of one row agree on what the program reads from them,
    // whatever else differs; a used value changed past the check byte
    // still keeps a copy from being taken.
    QTest::newRow("unused members different on every send") << QStringList {"--unusedvaries"} << 8 << false;
    QTest::newRow("members in another order and form on every send") << QStringList {"--reorder"} << 8 << false;
    QTest::newRow("both, two letters changed alike past the check byte")
        << QStringList {"--unusedvaries", "--reorder", "--corrupt", "4", "--twinflip", "5"} << 12 << true;
}

void TestDownloadDamage::damagedLine()
{
    QFETCH(QStringList, damage);
    QFETCH(int, records);
    QFETCH(bool, lineDamages);
    downloadThroughDamage(fx, damage, records, 20, false, lineDamages);
}

// The first record after the exchange found the analyzer again, whether by
// its own reopen after silence or by the user's reconnect after the
// disconnect warning, goes out with two digits changed alike: it is stored
// as the analyzer holds it.
void TestDownloadDamage::firstRecordAfterReconnect_data()
{
    QTest::addColumn<QString>("lost");
    QTest::newRow("after the reopen that silence brings") << "silent";
    QTest::newRow("after the reconnect the disconnect warning asks for") << "damage";
}

void TestDownloadDamage::firstRecordAfterReconnect()
{
    QFETCH(QString, lost);
    const int records = 8;
    const int items = 20;
    QVERIFY(fx.dir->writeFile("records.json", fullRecordsFile(records, items)));
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json")}));
    Rig rig(fx.near);
    rig.link.setPassInterval(20);
    rig.exchange.setReplyTimeouts(500, 500);
    QSignalSpy skipped(&rig.exchange, &DownloadExchange::recordsSkipped);
    rig.exchange.toggleConnection();
    QTRY_VERIFY_WITH_TIMEOUT(storedRows("SIM-0001").size() >= 3, 10000);
    rig.link.writeMyCom(control(lost));
    const int before = storedRows("SIM-0001").size();
    if (lost == "silent") {
        // The analyzer answers again from the first reopen on, the first
        // record it sends then damaged past its check byte.
        QTRY_COMPARE_WITH_TIMEOUT(rig.exchange.countDisconnect(), 1, 10000);
        rig.link.writeMyCom(control("xorflip"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 20000);
        QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
        // The line is clean again when the user connects.
        sim.stop();
        QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json"), "--misbehave", "xorflip"}));
        rig.exchange.toggleConnection();
    }
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), records, 20000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QVERIFY(before < records);
    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(skipped.isEmpty());
}

// Damaged frames that keep coming faster than the short wait (a line that
// chatters) do not put the question off: the record is asked for again
// after the first of them, and the download goes on.
void TestDownloadDamage::damagedCopiesKeepComing()
{
    QVERIFY(fx.dir->writeFile("records.json", fullRecordsFile(4, 20)));
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--records", fx.dir->filePath("records.json")}));
    Rig rig(fx.near);
    LogCapture log;
    rig.exchange.toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 1, 10000);
    rig.link.writeMyCom(control("chatter"));
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 4, 15000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    const QString differs = storedDiffersFromSent(4, 20);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(log.contains("DATA_CRC"));
    QVERIFY(!log.contains("重新打开串口"));
    QVERIFY(rig.warnings.isEmpty());
}

// The record count comes with the same bit changed in its two digits (35
// as 24 or as 71), its check byte right: it is taken only on two agreeing
// replies, so the download neither rests with rows left nor waits for rows
// that never come. A count reply with a wrong check byte is asked again at
// once. No reopen, no word.
void TestDownloadDamage::countDamagedPastItsCheck_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<QString>("flipped");
    QTest::newRow("first reply read short (24)") << QStringList {"--countflip", "0"} << "24";
    QTest::newRow("first reply read long (71)") << QStringList {"--countflip", "2"} << "71";
    QTest::newRow("the reply confirming it read short (24)") << QStringList {"--countflip", "0:2"} << "24";
    QTest::newRow("the reply confirming it with a wrong check byte") << QStringList {"--corrupt", "4"} << "";
}

void TestDownloadDamage::countDamagedPastItsCheck()
{
    QFETCH(QStringList, damage);
    QFETCH(QString, flipped);
    const int records = 35;
    const int items = 2;
    Session s(fx, fullRecordsFile(records, items), DownloadExchange::ReplyTimeout, damage);
    QVERIFY(s.started);
    s.rig.link.setPassInterval(20);
    LogCapture log;
    QVERIFY(s.downloaded(records));

    if (!flipped.isEmpty())
        QCOMPARE(s.sim.said(R"(COUNTFLIP {"CMD":"ReResultSize","ResultSize":)" + flipped + "}"), 1);
    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QCOMPARE(shortRequests(s.sim.commands().mid(0, 6)), "id id first count count 1-35");
    QVERIFY(!log.contains("重新打开串口"));
    QCOMPARE(s.rig.exchange.countDisconnect(), 0);
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
}

// The count taken in one connection, or from one analyzer, vouches for
// nothing in the next connection or from another analyzer on the line: a
// first count reply damaged into exactly that count (35 read as 24) is
// confirmed again, and every row is downloaded. The connect after the
// disconnect warning is to the analyzer the exchange knew before.
void TestDownloadDamage::countConfirmedAgainForEachConnectAndDevice_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("the same analyzer after the disconnect warning") << "SIM-0001" << true;
    QTest::newRow("another analyzer in the same connection") << "SIM-0002" << false;
}

void TestDownloadDamage::countConfirmedAgainForEachConnectAndDevice()
{
    QFETCH(QString, before);
    QFETCH(bool, reconnect);
    Rig rig(fx.near);
    rig.link.setPassInterval(20);
    rig.exchange.setReplyTimeouts(800, 800);
    {
        // 24 records confirmed; the analyzer falls silent halfway through
        // them, or rests after them all.
        Simulator first;
        QVERIFY(first.start(fx.far, {"--count", "24", "--machineid", before}));
        rig.exchange.toggleConnection();
        QTRY_VERIFY_WITH_TIMEOUT(storedRows(before).size() >= (reconnect ? 10 : 24), 20000);
        if (reconnect) {
            rig.link.writeMyCom(control("silent"));
            QTRY_COMPARE_WITH_TIMEOUT(rig.warnings.size(), 1, 20000);
            QCOMPARE(rig.warningList(), QList<DownloadExchange::Warning> {DownloadExchange::WarnDisconnected});
            QVERIFY(rig.link.wait(2000));
            rig.warnings.clear();
        } else {
            QVERIFY(waitForRest(rig.exchange, 8000));
        }
    }
    Simulator sim;
    QVERIFY(sim.start(fx.far, {"--count", "35", "--countflip", "0"}));
    if (reconnect)
        rig.exchange.toggleConnection();
    else
        rig.exchange.requestMachineId();
    QTRY_COMPARE_WITH_TIMEOUT(storedRows("SIM-0001").size(), 35, 30000);
    QVERIFY(waitForRest(rig.exchange, 8000));
    QCOMPARE(storedRows("SIM-0001"), oneTo(35));
    QCOMPARE(sim.said(R"(COUNTFLIP {"CMD":"ReResultSize","ResultSize":24})"), 1);
    QCOMPARE(shortRequests(sim.commands().mid(0, 5)), "id id first count count");
    QVERIFY(rig.warnings.isEmpty());
}

QTEST_MAIN(TestDownloadDamage)
#include "tst_downloadexchange_damage.moc"
