// The serial link against the simulated analyzer over real pty pairs.
#include "pccomdata.h"
#include "ptylines.h"
#include "tiedprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Guards logLines, because the installed handler runs in whatever thread logs, which need not be
// the test thread that counts the lines.
QMutex logMutex;
QStringList logLines;

// Keeps only the message text, whatever its type or context. While it is installed, nothing
// reaches the usual output, so a test can only see log lines through logCount.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    QMutexLocker locker(&logMutex);
    logLines << msg;
}

// Counts lines, not hits: a line that holds the text twice adds one. init empties the list before
// each test function, so a count covers only the current test.
int logCount(const QString& text)
{
    QMutexLocker locker(&logMutex);
    int n = 0;
    for (const QString& line : qAsConst(logLines))
        n += line.contains(text) ? 1 : 0;
    return n;
}

// Sent raw with writeMyCom; the simulator answers with its machine ID, which the link emits
// through sendmachineid.
const QByteArray MachineIdRequest = R"({"CMD":"MachineID"})";
// Written after each result row. The simulator sends the next row of a ResultQuery only once it
// has this.
const QByteArray Ack = "**AA##";

// Builds a compact SimControl command. For example, control("close") gives
// {"CMD":"SimControl","Mode":"close"}. The tests send an empty mode before the request that checks
// the line still works.
QByteArray control(const QString& mode)
{
    return QJsonDocument(QJsonObject {{"CMD", "SimControl"}, {"Mode", mode}}).toJson(QJsonDocument::Compact);
}

// Only the port name is set; every other portInfo field keeps its default.
portInfo lineTo(const QString& name)
{
    portInfo info;
    info.m_name = name;
    return info;
}

// What the link emitted, collected in the test's thread (queued delivery).
class Recorder : public QObject
{
public:
    // Each slot is connected with this as receiver, so signals emitted in another thread are
    // queued and the lists are only touched in the test thread. The QTRY macros spin the event
    // loop that delivers them.
    explicit Recorder(PcComData* link)
    {
        connect(link, &PcComData::sendmachineid, this, [this](const QString& id) { ids << id; });
        connect(link, &PcComData::sendresultSize, this, [this](int n) { sizes << n; });
        connect(link, &PcComData::sendresultQuery, this, [this](const QJsonObject& o) { rows << o; });
        connect(link, &PcComData::slgnalUpdateComItem, this, [this](const QStringList& l) { portLists << l; });
    }
    QStringList ids;
    QList<int> sizes;
    QList<QJsonObject> rows;
    QList<QStringList> portLists;
};

// The simulated analyzer on a far end.
class Simulator
{
public:
    // Kills a simulator still running when a QVERIFY returns early, and waits up to 3 s, so the
    // far end of the pty is free for the next test.
    ~Simulator()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }
    // Runs VCD_BIN_DIR/simanalyzer on the far end and reads its stdout line by line until one
    // starts with READY. It returns false if the process ends first or 5 s pass. Lines before
    // READY are read and dropped.
    bool start(const QString& far, const QStringList& args)
    {
        const QString bin = qEnvironmentVariable("VCD_BIN_DIR") + "/simanalyzer";
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(bin, QStringList {"--port", far} + args);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            if (m_proc.canReadLine() && m_proc.readLine().startsWith("READY"))
                return true;
            // A 100 ms wait with no output only ends the loop when the process has stopped; a
            // running but quiet simulator is polled again until the 5 s run out.
            if (!m_proc.waitForReadyRead(100) && m_proc.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    // Lets a test wait for the simulator to exit and check its exit code.
    QProcess& process() { return m_proc; }

private:
    // Ends with the test, should the test be killed.
    TiedProcess m_proc;
};

// One stored analyzer record, with n put into the date, index, pet name and zip name. For example,
// record(2) has chkdatetime "20240102-103000", name "Pet 2" and zipname "r2.zip". exchange expects
// unknownmember to be dropped from the emitted row.
QJsonObject record(int n)
{
    return QJsonObject {{"KBWay", 1}, {"chkdatetime", QString("2024010%1-103000").arg(n)}, {"errcode", 5},
        {"panelid", 7}, {"panelindex", n}, {"panellot", "12"},
        {"patientinfo", QJsonObject {{"age", "400"}, {"name", QString("Pet %1").arg(n)}}}, {"softversion", "0.0.5.2b8"},
        {"summary", ""},
        {"testresults", QJsonArray {QJsonObject {{"N", "ALB"}, {"I", QJsonArray {30.5, 25, 40, 0, 60, "g/L"}}}}},
        {"zipname", QString("r%1.zip").arg(n)}, {"unknownmember", "not passed on"}};
}
} // namespace

class TestPcComData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void exchange();
    void faultyLine_data();
    void faultyLine();
    void unfinishedFrameDroppedWhenIdle();
    void silentThenClosedLine();
    void ignoredCountAndRepeatedRecord();
    void reopenAfterStopStaysOpen();
    void stopWithoutReaderClosesPort();
    void receivedBytesBoundedWithoutReader();
    void portScan();
    void heldPortListedOnceFreed();
    void destroyWithPortOpen();
    void applicationExitWithLinkRunning();

private:
    // Started in initTestCase before the VCD_PTY_* variables are read.
    PtyLines m_lines;
    // Only the pair m_near1/m_far1 has a simulator on its far end; m_near2 and m_near3 serve as
    // ports for the scan tests.
    QString m_near1, m_far1, m_near2, m_near3;
};

// The pty lines and simulator binary are checked before the handler is installed, so a setup
// failure still prints its message in the usual way.
void TestPcComData::initTestCase()
{
    QString ptyError;
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
    m_near1 = qEnvironmentVariable("VCD_PTY_NEAR_1");
    m_far1 = qEnvironmentVariable("VCD_PTY_FAR_1");
    m_near2 = qEnvironmentVariable("VCD_PTY_NEAR_2");
    m_near3 = qEnvironmentVariable("VCD_PTY_NEAR_3");
    QVERIFY2(!m_near1.isEmpty() && !m_far1.isEmpty() && !m_near2.isEmpty() && !m_near3.isEmpty(), "no pty pair");
    QVERIFY2(QFile::exists(qEnvironmentVariable("VCD_BIN_DIR") + "/simanalyzer"), "simanalyzer not built");
    qInstallMessageHandler(captureLog);
}

// Makes every logCount in a test function count only that function's lines.
void TestPcComData::init()
{
    QMutexLocker locker(&logMutex);
    logLines.clear();
}

// Puts back Qt's default handler so output after the tests is printed again.
void TestPcComData::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

void TestPcComData::exchange()
{
    QTemporaryDir dir;
    QJsonArray records;
    for (int n = 1; n <= 3; ++n)
        records << record(n);
    // at() returns a copy; the edited record has to be written back into the array to reach the
    // file.
    QJsonObject second = records.at(1).toObject();
    second.remove("zipname");
    records[1] = second;
    QFile file(dir.filePath("records.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject {{"MachineID", "VET-7788"}, {"records", records}}).toJson());
    file.close();

    // The file lists three records under machine ID VET-7788. The second has no zipname, to check
    // that a missing member stays missing.
    Simulator sim;
    QVERIFY(sim.start(m_far1, {"--records", file.fileName()}));
    PcComData link;
    Recorder got(&link);
    // Every test uses the same order: open the port with initComInfo, then startCom, then start
    // the reader thread.
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    link.startCom();
    link.start();

    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids, QStringList {"VET-7788"}, 3000);

    // The first ResultSize request carries its command under a different key; it is still answered
    // with 3 here. The plain CMD request that follows gives a second 3.
    link.writeMyCom(R"({"receivemachineidCMD":"ResultSize","MachineID":"VET-7788"})");
    QTRY_COMPARE_WITH_TIMEOUT(got.sizes, QList<int> {3}, 3000);
    link.writeMyCom(R"({"CMD":"ResultSize","MachineID":"VET-7788"})");
    QTRY_COMPARE_WITH_TIMEOUT(got.sizes, (QList<int> {3, 3}), 3000);

    // Asks for rows 1 to 3. Each further row needs an Ack, so the count moves one step per Ack.
    link.writeMyCom(R"({"CMD":"ResultQuery","MachineID":"VET-7788","IDStart":1,"IDEnd":3})");
    QTRY_COMPARE_WITH_TIMEOUT(got.rows.size(), 1, 3000);
    // The analyzer sends the next row only after the acknowledgement.
    QTest::qWait(400);
    QCOMPARE(got.rows.size(), 1);
    link.writeMyCom(Ack);
    QTRY_COMPARE_WITH_TIMEOUT(got.rows.size(), 2, 3000);
    link.writeMyCom(Ack);
    QTRY_COMPARE_WITH_TIMEOUT(got.rows.size(), 3, 3000);
    // The Ack after the last row must not bring a fourth row; the 400 ms wait gives one time to
    // arrive.
    link.writeMyCom(Ack);
    QTest::qWait(400);
    QCOMPARE(got.rows.size(), 3);

    // A row equals its record without unknownmember, plus rowid n and the machine ID. For example,
    // n = 2 compares against record 2, which also has no zipname.
    for (int n = 1; n <= 3; ++n) {
        QJsonObject expected = records.at(n - 1).toObject();
        expected.remove("unknownmember");
        expected.insert("rowid", n);
        expected.insert("machineid", "VET-7788");
        QCOMPARE(got.rows.at(n - 1), expected);
    }
    QVERIFY(!got.rows.at(1).contains("zipname"));

    // stopCom asks the reader to end and wait joins it. The log line is counted exactly once, so
    // the link ends the exchange a single time.
    link.stopCom();
    QVERIFY(link.wait(2000));
    QCOMPARE(logCount("结束PC通讯"), 1);
}

void TestPcComData::faultyLine_data()
{
    QTest::addColumn<QString>("fault");
    // 1 only for "double", where the reply to ResultSize rides in the same write; the count
    // matches --count 4.
    QTest::addColumn<int>("sizes");       // ReResultSize replies expected beside the machine ID
    // An empty value means no log line is checked for that fault.
    QTest::addColumn<QString>("logLine"); // a line that must have been logged

    QTest::newRow("frame split across writes") << "split" << 0 << "重新运行读取";
    QTest::newRow("header split across writes") << "splithead" << 0 << "重新运行读取";
    QTest::newRow("two frames in one write") << "double" << 1 << QString();
    QTest::newRow("bad check byte first") << "badcheck" << 0 << "DATA_CRC 失败:";
    QTest::newRow("noise before the header") << "noise" << 0 << QString();
    QTest::newRow("zero length first") << "zerolen" << 0 << "JSON格式错误";
    QTest::newRow("huge length first") << "hugelen" << 0 << "帧长度超出上限";
}

void TestPcComData::faultyLine()
{
    QFETCH(QString, fault);
    QFETCH(int, sizes);
    QFETCH(QString, logLine);

    Simulator sim;
    QVERIFY(sim.start(m_far1, {"--machineid", "VET-9", "--count", "4", "--misbehave", fault}));
    PcComData link;
    Recorder got(&link);
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    link.startCom();
    link.start();

    link.writeMyCom(MachineIdRequest);
    // After the first ID, a further 400 ms makes sure the fault gave no second ID and no stray
    // size reply.
    QTRY_COMPARE_WITH_TIMEOUT(got.ids.size(), 1, 3000);
    QTest::qWait(400);
    QCOMPARE(got.ids, QStringList {"VET-9"});
    QCOMPARE(got.sizes, sizes ? QList<int> {4} : QList<int> {});
    if (!logLine.isEmpty())
        QVERIFY2(logCount(logLine) > 0, qPrintable(logLine));

    // The line goes on working after the fault.
    link.writeMyCom(control(QString()));
    // A second answered request shows the fault left no bytes behind that spoil the next frame.
    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids.size(), 2, 3000);
}

void TestPcComData::unfinishedFrameDroppedWhenIdle()
{
    Simulator sim;
    QVERIFY(sim.start(m_far1, {"--machineid", "VET-5", "--misbehave", "truncate"}));
    PcComData link;
    Recorder got(&link);
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    // Started right after the reader so the elapsed check below measures from when reads begin.
    QElapsedTimer sinceStart;
    link.startCom();
    link.start();
    sinceStart.start();

    link.writeMyCom(MachineIdRequest); // answered with half a frame
    link.writeMyCom(control(QString()));
    QTRY_VERIFY_WITH_TIMEOUT(logCount("重新运行读取") > 0, 3000);
    // When the reread line first appears the kept bytes must still be held; the drop comes only
    // after the idle reads.
    QCOMPARE(logCount("清除剩余数据"), 0);

    // 101 reads of 100 ms without a complete frame drop the kept bytes.
    QTRY_VERIFY_WITH_TIMEOUT(logCount("清除剩余数据") > 0, 14000);
    // 101 reads of 100 ms take about 10.1 s from the start; 9500 ms leaves slack while still
    // ruling out an early drop.
    QVERIFY2(sinceStart.elapsed() >= 9500, qPrintable(QString::number(sinceStart.elapsed())));
    QVERIFY(got.ids.isEmpty());

    // With the half frame dropped, a fresh request is answered in full.
    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids, QStringList {"VET-5"}, 3000);
}

void TestPcComData::silentThenClosedLine()
{
    // Declared outside the block so the link outlives the first simulator, which is destroyed at
    // the block's end.
    PcComData link;
    Recorder got(&link);
    {
        Simulator sim;
        QVERIFY(sim.start(m_far1, {"--machineid", "VET-6", "--misbehave", "silent"}));
        QVERIFY(link.initComInfo(lineTo(m_near1)));
        link.startCom();
        link.start();
        link.writeMyCom(MachineIdRequest);
        QTest::qWait(600);
        QVERIFY(got.ids.isEmpty());

        // The analyzer's end closes the line; the link stays up and quiet.
        link.writeMyCom(control("close"));
        link.writeMyCom(MachineIdRequest);
        // The close mode makes the simulator end with exit code 0, after which the
        // MachineIdRequest just written gets no answer.
        QVERIFY(sim.process().waitForFinished(3000));
        QCOMPARE(sim.process().exitCode(), 0);
        QTest::qWait(300);
        QVERIFY(got.ids.isEmpty());
    }
    // Another analyzer on the same line is answered.
    Simulator again;
    // The link is neither reopened nor restarted; the same open port reaches the new simulator.
    QVERIFY(again.start(m_far1, {"--machineid", "VET-6"}));
    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids, QStringList {"VET-6"}, 3000);
    link.stopCom();
    QVERIFY(link.wait(2000));
}

// Analyzer behaviours the download exchange has to live with.
void TestPcComData::ignoredCountAndRepeatedRecord()
{
    Simulator sim;
    // nofirstsize withholds the answer to the first ResultSize; repeat sends a record twice.
    QVERIFY(sim.start(m_far1, {"--machineid", "VET-8", "--count", "2", "--misbehave", "nofirstsize,repeat"}));
    PcComData link;
    Recorder got(&link);
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    link.startCom();
    link.start();

    link.writeMyCom(R"({"receivemachineidCMD":"ResultSize","MachineID":"VET-8"})");
    QTest::qWait(500);
    QVERIFY(got.sizes.isEmpty());
    link.writeMyCom(R"({"CMD":"ResultSize","MachineID":"VET-8"})");
    QTRY_COMPARE_WITH_TIMEOUT(got.sizes, QList<int> {2}, 3000);

    // IDStart equals IDEnd, so one record is asked for. Both rows arrive without any Ack, are
    // equal and carry rowid 2.
    link.writeMyCom(R"({"CMD":"ResultQuery","MachineID":"VET-8","IDStart":2,"IDEnd":2})");
    QTRY_COMPARE_WITH_TIMEOUT(got.rows.size(), 2, 3000);
    QCOMPARE(got.rows.at(0), got.rows.at(1));
    QCOMPARE(got.rows.at(0).value("rowid").toInt(), 2);
    link.stopCom();
    QVERIFY(link.wait(2000));
}

void TestPcComData::reopenAfterStopStaysOpen()
{
    Simulator sim;
    QVERIFY(sim.start(m_far1, {"--machineid", "VET-3"}));
    PcComData link;
    Recorder got(&link);
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    link.startCom();
    link.start();
    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids.size(), 1, 3000);

    // As after a reply time-out: stop the reader and reopen at once. The
    // ending reader must not close the port that was just opened.
    link.stopCom();
    // stopCom does not wait for the reader, so the reader may still be ending when the port is
    // reopened here.
    QVERIFY(link.reopenCom(m_near1));
    link.startCom();
    link.start();
    link.ClearLeaveData();
    // Gives the old reader time to end before the request that shows the port is still open.
    QTest::qWait(300);
    link.writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids.size(), 2, 3000);
    link.stopCom();
    QVERIFY(link.wait(2000));
}

// A reopen that is given up at once leaves no reader to close the port:
// stopping the link closes it and lets the scan run again.
void TestPcComData::stopWithoutReaderClosesPort()
{
    const QByteArray savedExtra = qgetenv("VETCHEMDESK_EXTRA_PORTS");
    // The scan is told of m_near2 through this variable; the guard restores the old value whatever
    // fails.
    qputenv("VETCHEMDESK_EXTRA_PORTS", m_near2.toLocal8Bit());
    auto restore = qScopeGuard([&] { qputenv("VETCHEMDESK_EXTRA_PORTS", savedExtra); });

    PcComData link;
    Recorder got(&link);
    QVERIFY(link.initComInfo(lineTo(m_near2)));
    link.startCheckCom();
    QTest::qWait(1500);
    // The open data port pauses the scan, so no list comes within 1.5 s.
    QVERIFY(got.portLists.isEmpty());
    QVERIFY(!link.isRunning());
    // No reader runs, so only stopCom can close the port; the scan then resumes and reports
    // m_near2.
    link.stopCom();
    QVERIFY(!link.isPortOpen());
    QTRY_COMPARE_WITH_TIMEOUT(got.portLists.size(), 1, 3000);
    QVERIFY(got.portLists.last().contains(m_near2));
}

// Bytes that arrive while no reader runs cannot grow without end.
void TestPcComData::receivedBytesBoundedWithoutReader()
{
    PcComData link;
    QVERIFY(link.initComInfo(lineTo(m_near1)));
    QSerialPort far(m_far1);
    QVERIFY(far.open(QIODevice::ReadWrite));
    const QByteArray chunk(64 * 1024, 'x');
    qint64 sent = 0;
    // Writes three times MaxReceived in 64 KiB chunks, processing events between them, and expects
    // pendingBytes to settle at exactly MaxReceived.
    while (sent < 3 * PcComData::MaxReceived) {
        sent += far.write(chunk);
        far.waitForBytesWritten(1000);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY_WITH_TIMEOUT(link.pendingBytes() == PcComData::MaxReceived, 5000);
    far.close();
}

void TestPcComData::portScan()
{
    QTemporaryDir dir;
    const QString late = dir.filePath("late");
    const QString bogus = dir.filePath("no-such-port");
    const QByteArray savedExtra = qgetenv("VETCHEMDESK_EXTRA_PORTS");
    // Colon-separated: an existing pty, a path that never exists, one created later, and another
    // existing pty.
    qputenv("VETCHEMDESK_EXTRA_PORTS", QString("%1:%2:%3:%4").arg(m_near3, bogus, late, m_near2).toLocal8Bit());
    auto restore = qScopeGuard([&] { qputenv("VETCHEMDESK_EXTRA_PORTS", savedExtra); });

    PcComData link;
    Recorder got(&link);
    link.startCheckCom();
    QTRY_COMPARE_WITH_TIMEOUT(got.portLists.size(), 1, 4000);
    QStringList ports = got.portLists.last();
    QVERIFY2(ports.contains(m_near2) && ports.contains(m_near3), qPrintable(ports.join(' ')));
    QVERIFY(!ports.contains(bogus) && !ports.contains(late));
    // The emitted list must already be in sorted order.
    QStringList sorted = ports;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ports, sorted);

    // Same ports: nothing more is emitted.
    QTest::qWait(2500);
    QCOMPARE(got.portLists.size(), 1);

    // A failed open lets the scan run on: a port attached later shows up.
    QVERIFY(!link.initComInfo(lineTo(bogus)));
    QVERIFY(QFile::link(QFileInfo(m_near3).symLinkTarget(), late));
    QTRY_COMPARE_WITH_TIMEOUT(got.portLists.size(), 2, 4000);
    QVERIFY(got.portLists.last().contains(late));

    // While the data port is open the scan is paused.
    QVERIFY(link.initComInfo(lineTo(m_near2)));
    QVERIFY(QFile::remove(late));
    QTest::qWait(2500);
    QCOMPARE(got.portLists.size(), 2);

    // The reader closes the port when it ends, and the scan runs again.
    link.startCom();
    link.start();
    link.stopCom();
    QVERIFY(link.wait(2000));
    QTRY_COMPARE_WITH_TIMEOUT(got.portLists.size(), 3, 4000);
    QVERIFY(!got.portLists.last().contains(late));
    QVERIFY(got.portLists.last().contains(m_near2));

    // A reopen while the reader is ending (a reply time-out) keeps the scan
    // paused: the ending reader must not let it run over the open port.
    QVERIFY(link.initComInfo(lineTo(m_near2)));
    link.startCom();
    link.start();
    link.stopCom();
    QVERIFY(link.reopenCom(m_near2));
    link.startCom();
    link.start();
    const int listsBefore = got.portLists.size();
    QVERIFY(QFile::link(QFileInfo(m_near3).symLinkTarget(), late));
    QTest::qWait(2500);
    QCOMPARE(got.portLists.size(), listsBefore);
    link.stopCom();
    QVERIFY(link.wait(2000));
    QVERIFY(QFile::remove(late));

    QElapsedTimer stopping;
    stopping.start();
    // Stopping the scan must return within 1.2 s, not wait out a scan pass.
    link.stopCheckCom();
    QVERIFY2(stopping.elapsed() < 1200, qPrintable(QString::number(stopping.elapsed())));

    // A scan started again (a new main window) reports the ports once more,
    // though they are the ones reported before.
    const int listsBeforeRestart = got.portLists.size();
    link.startCheckCom();
    QTRY_COMPARE_WITH_TIMEOUT(got.portLists.size(), listsBeforeRestart + 1, 4000);
    // at(listsBeforeRestart - 1) is the last list before the restart; the restarted scan repeats
    // it.
    QCOMPARE(got.portLists.last(), got.portLists.at(listsBeforeRestart - 1));
    link.stopCheckCom();
}

// A port held by another user is not listed; when it is let go its device
// node does not change, and it is listed all the same.
void TestPcComData::heldPortListedOnceFreed()
{
    const QByteArray savedExtra = qgetenv("VETCHEMDESK_EXTRA_PORTS");
    qputenv("VETCHEMDESK_EXTRA_PORTS", m_near2.toLocal8Bit());
    auto restore = qScopeGuard([&] { qputenv("VETCHEMDESK_EXTRA_PORTS", savedExtra); });
    // Holding m_near2 open from the test keeps the scan from listing it.
    QSerialPort holder(m_near2);
    QVERIFY(holder.open(QIODevice::ReadWrite));

    PcComData link;
    Recorder got(&link);
    link.startCheckCom();
    QTest::qWait(2500);
    // Either no list has come yet, or the last one lacks m_near2.
    QVERIFY(got.portLists.isEmpty() || !got.portLists.last().contains(m_near2));
    holder.close();
    QTRY_VERIFY_WITH_TIMEOUT(
        !got.portLists.isEmpty() && got.portLists.last().contains(m_near2), (PcComData::RetryPasses + 3) * 1000);
    link.stopCheckCom();
}

void TestPcComData::destroyWithPortOpen()
{
    Simulator sim;
    QVERIFY(sim.start(m_far1, {"--count", "2"}));

    // On the heap so the test can time its delete while the scan, port and reader are all active.
    auto* link = new PcComData;
    Recorder got(link);
    link->startCheckCom();
    QVERIFY(link->initComInfo(lineTo(m_near1)));
    link->startCom();
    link->start();
    link->writeMyCom(MachineIdRequest);
    QTRY_COMPARE_WITH_TIMEOUT(got.ids.size(), 1, 3000);

    QElapsedTimer t;
    t.start();
    delete link; // reader, scan and I/O thread joined; the port is closed
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));

    // Opening the port again proves the delete closed it.
    QSerialPort again(m_near1);
    QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
    again.close();

    // Instance() returns the same pointer twice, whatever link was deleted above.
    QCOMPARE(PcComData::Instance(), PcComData::Instance());
}

// The program's one link, left with the scan running, the port open and the
// reader busy when the application object goes: the process must end at
// once, cleanly. Run in a child process of this test.
static int exitChild(int argc, char* argv[])
{
    // Runs only in the child process. It returns 3 when the port cannot be opened, else the exit
    // code of app.exec after the quit 1.2 s in.
    QCoreApplication app(argc, argv);
    PcComData* link = PcComData::Instance();
    link->startCheckCom();
    if (!link->initComInfo(lineTo(qEnvironmentVariable("VCD_PTY_NEAR_1"))))
        return 3;
    link->startCom();
    link->start();
    link->writeMyCom(MachineIdRequest);
    QTimer::singleShot(1200, &app, &QCoreApplication::quit);
    return app.exec();
}

void TestPcComData::applicationExitWithLinkRunning()
{
    Simulator sim;
    QVERIFY(sim.start(m_far1, {}));
    // The child is this same executable, started again with VCD_LINK_EXIT_CHILD added to the
    // inherited environment.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VCD_LINK_EXIT_CHILD", "1");
    child.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(10000));
    const QByteArray err = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, err.constData());
    // Qt prints this text when a QThread object is destroyed while its thread still runs.
    QVERIFY2(!err.contains("Destroyed while thread"), err.constData());
    QVERIFY2(t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));
}

int main(int argc, char* argv[])
{
    // Checked before QTest runs, so the child never runs the test functions.
    if (qEnvironmentVariableIsSet("VCD_LINK_EXIT_CHILD"))
        return exitChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestPcComData tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_pccomdata.moc"
