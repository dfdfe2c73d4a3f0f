// Records that come again: an analyzer that sends its record again because
// its acknowledgement was lost, a line that delivers a frame twice, an
// analyzer that answers a row with the record before. A copy of the record
// just taken never stands for another row and never counts toward passing
// one over; the analyzer moves on and no record is lost.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadRepeats : public ExchangeTest
{
    Q_OBJECT
private slots:
    void lostAcknowledgement_data();
    void lostAcknowledgement();
    void doubledFrames_data();
    void doubledFrames();
    void copyOfRowBeforeStandsForNothing();
    void unreadableRepeatAtRestAcknowledged();
};

// The analyzer never sees the acknowledgement of row 5 (lost or damaged on
// the way): whatever it does about it, every record is stored once, as
// sent, none passed over, and the download goes on without a word.
void TestDownloadRepeats::lostAcknowledgement_data()
{
    QTest::addColumn<QStringList>("analyzer");
    QTest::newRow("sends it again each second, answering requests") << QStringList {"--resend", "answer"};
    QTest::newRow("sends it again each second, ignoring requests until acknowledged")
        << QStringList {"--resend", "ignore"};
    QTest::newRow("sends it again once; the two requests after it lost too")
        << QStringList {"--resend", "once", "--loseack", "5:3"};
    QTest::newRow("never sends it again") << QStringList {};
}

void TestDownloadRepeats::lostAcknowledgement()
{
    QFETCH(QStringList, analyzer);
    const int records = 8;
    const int items = 20;
    if (!analyzer.contains("--loseack"))
        analyzer << "--loseack"
                 << "5";
    Session s(fx, fullRecordsFile(records, items), DownloadExchange::ReplyTimeout, analyzer);
    QVERIFY(s.started);
    s.rig.link.setPassInterval(20);
    QVERIFY(s.downloaded(records, 40000));

    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(s.skipped.isEmpty());
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(s.rig.exchange.isComOpen());
    // The acknowledgement was lost, and an analyzer that sends again did.
    QVERIFY(s.sim.said("BADCHECK") >= 1);
    if (analyzer.contains("--resend"))
        QVERIFY(s.sim.said("RESENT 5") >= 1);
}

// A line that delivers frames twice costs nothing: no record passed over or
// stored twice, no reopen, no warning.
void TestDownloadRepeats::doubledFrames_data()
{
    QTest::addColumn<QString>("every");
    QTest::newRow("every reply frame twice") << "1";
    QTest::newRow("every second reply frame twice") << "2";
    QTest::newRow("every third reply frame twice") << "3";
}

void TestDownloadRepeats::doubledFrames()
{
    QFETCH(QString, every);
    const int records = 10;
    const int items = 20;
    LogCapture log;
    Session s(fx, fullRecordsFile(records, items), DownloadExchange::ReplyTimeout, {"--doubled", every});
    QVERIFY(s.started);
    s.rig.link.setPassInterval(20);
    QVERIFY(s.downloaded(records));

    QCOMPARE(storedRows("SIM-0001"), oneTo(records));
    const QString differs = storedDiffersFromSent(records, items);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY(s.skipped.isEmpty());
    QVERIFY(s.rig.warnings.isEmpty());
    QVERIFY(!log.contains("重新打开串口"));
    QCOMPARE(s.rig.exchange.countDisconnect(), 0);
}

// An analyzer that answers the request for row 3 with row 2 once more: the
// copy of row 2 stands for nothing (it is acknowledged, and the analyzer
// moves on), so row 3 is passed over on what else came for it, and every
// other row is stored once.
void TestDownloadRepeats::copyOfRowBeforeStandsForNothing()
{
    QJsonObject row2 = reply(2);
    row2.insert("CMD", "ReResultQuery");
    row2.insert("MachineID", "SIM-0001");
    row2.remove("machineid");
    const QString sent = QString::fromUtf8(QJsonDocument(row2).toJson(QJsonDocument::Compact));
    Session s(fx, recordsFile(8, {{2, sent}, {3, sent}}));
    QVERIFY(s.started);
    QVERIFY(s.downloaded(8));

    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0, 4, 5, 6, 7, 8}));
    QCOMPARE(s.passedOver(), QVector<int> {3});
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec("SELECT testresults FROM PanelChkResult WHERE panelindex = 0"));
    QVERIFY(q.next());
    QVERIFY2(q.value(0).toString() != sent, "the copy of row 2 stood for row 3");
    QVERIFY(s.rig.warnings.isEmpty());
}

// The analyzer's last row cannot be read and is passed over; the download
// rests. That text once more (its acknowledgement lost) is acknowledged, so
// the analyzer rests too; another unreadable text is not, and nothing is
// asked or stored for either.
void TestDownloadRepeats::unreadableRepeatAtRestAcknowledged()
{
    const QString garbage = "garbage ]] not a record";
    Session s(fx, recordsFile(3, {{3, garbage}}));
    QVERIFY(s.started);
    QVERIFY(s.downloaded(3));
    QCOMPARE(s.passedOver(), QVector<int> {3});
    const int commands = s.sim.commands().size();
    const int acks = s.sim.count("**AA##");

    s.rig.exchange.receiveunreadable(garbage);
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.count("**AA##"), acks + 1, 5000);
    s.rig.exchange.receiveunreadable(garbage + " ");
    QTest::qWait(500);
    QCOMPARE(s.sim.count("**AA##"), acks + 1);
    QCOMPARE(s.sim.commands().size(), commands);
    QVERIFY(!s.rig.exchange.replyTimer()->isActive() && !s.rig.exchange.countTimer()->isActive());
    QCOMPARE(storedRows("SIM-0001"), (QVector<int> {1, 2, 0}));
    QVERIFY(s.rig.warnings.isEmpty());
}

QTEST_MAIN(TestDownloadRepeats)
#include "tst_downloadexchange_repeats.moc"
