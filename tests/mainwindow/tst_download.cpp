// The analyzer download driven through the main window, against the
// simulated analyzer on pty pairs of the test's own.
#include "indexfixture.h"
#include "../link/downloadrig.h"

#include "downloadexchange.h"
#include "downloadpanel.h"
#include "logcapture.h"
#include "messageboxanswer.h"
#include "pccomdata.h"
#include "ptylines.h"
#include "waitfor.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include <csignal>

using namespace DownloadRig;

namespace {

QPushButton* okButton(Index& w)
{
    return w.findChild<QPushButton*>("okButton");
}
QComboBox* ports(Index& w)
{
    return w.findChild<QComboBox*>("cmbPortName");
}

// Waits until the scan has put port into the combo box, then makes it current.
bool choosePort(Index& w, const QString& port, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const int at = ports(w)->findText(port);
        if (at >= 0) {
            ports(w)->setCurrentIndex(at);
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

int storedCount(const IndexFixture& fx, const QString& machineid = "SIM-0001")
{
    const QStringList rows
        = fx.storeRows(QString("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = '%1'").arg(machineid));
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

QString storeMode()
{
    return QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString();
}

// Child process of killedMidDownloadAndRestarted: the window on the folder
// the parent prepared, connected to the port the parent names, running until
// it is killed.
int downloadChild(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDir::setCurrent(qEnvironmentVariable("VCD_DL_CHILD_DIR"));
    if (!DataBase::Instance()->openDatabase())
        return 3;
    if (const int pass = qEnvironmentVariableIntValue("VCD_DL_CHILD_PASS"))
        PcComData::Instance()->setPassInterval(pass);
    Index w;
    w.show();
    if (!choosePort(w, qEnvironmentVariable("VCD_DL_CHILD_PORT"), 10000))
        return 4;
    QTest::mouseClick(okButton(w), Qt::LeftButton);
    std::printf("CONNECTED\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void downloadThroughTheWindow();
    void comboFollowsTheScan();
    void noPort();
    void silenceThenReconnect();
    void lineGoneMidDownload();
    void lineGoneAtRest();
    void passedOverRecordShownUnreadable();
    void disconnectStopsEverything();
    void languageChangeWhileConnected();
    void storeLockedMidDownload();
    void killedMidDownloadAndRestarted();

private:
    PtyLines m_lines;
    QString m_near, m_far;
};

void TestDownload::initTestCase()
{
    QString ptyError;
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
    m_near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    m_far = qEnvironmentVariable("VCD_PTY_FAR_1");
    QVERIFY2(!m_near.isEmpty() && !m_far.isEmpty(), "no pty pair");
}

void TestDownload::downloadThroughTheWindow()
{
    IndexFixture fx("3");
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "250"}));
    // A row per reader pass: a shorter pass keeps 250 rows quick (the pass
    // itself is timed in tst_pccomdata).
    PcComData::Instance()->setPassInterval(10);
    auto restorePass = qScopeGuard([] { PcComData::Instance()->setPassInterval(PcComData::PassInterval); });
    auto w = fx.window();
    QVERIFY(choosePort(*w, m_near));
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));

    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(storeMode(), QString("2"));
    QCOMPARE(QFileInfo(QSqlDatabase::database().databaseName()).fileName(), QString("database.db2"));
    QCOMPARE(w->findChild<QLabel*>("modelabel")->text(), QString("当前获取数据模式为 串口模式..."));
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));

    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 250, 60000);
    // The machine ID and every record taken on two agreeing replies.
    const QString expected = "id id first count " + cleanBatches(1, 250);
    QTRY_COMPARE_WITH_TIMEOUT(shortRequests(sim.commands()), expected, 5000);
    QCOMPARE(fx.storeRows("SELECT COUNT(DISTINCT panelindex), MIN(panelindex), MAX(panelindex) FROM PanelChkResult "
                          "WHERE machineid = 'SIM-0001' AND state = 1 AND status = 1"),
        QStringList {"250|1|250"});
    // The last batch end reloads the list with every record.
    QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), 250, 5000);
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));

    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));
}

void TestDownload::comboFollowsTheScan()
{
    const QString folder = QDir::tempPath() + "/vcd-dl-ports-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString a = folder + "/a";
    const QString b = folder + "/b";
    const QString target2 = QFileInfo(qEnvironmentVariable("VCD_PTY_NEAR_2")).symLinkTarget();
    const QString target3 = QFileInfo(qEnvironmentVariable("VCD_PTY_NEAR_3")).symLinkTarget();
    QVERIFY(QFile::link(target2, a) && QFile::link(target3, b));
    const QByteArray savedExtra = qgetenv("VETCHEMDESK_EXTRA_PORTS");
    qputenv("VETCHEMDESK_EXTRA_PORTS", (a + ":" + b).toLocal8Bit());
    auto restore = qScopeGuard([&] {
        qputenv("VETCHEMDESK_EXTRA_PORTS", savedExtra);
        QDir(folder).removeRecursively();
    });

    IndexFixture fx;
    auto w = fx.window();
    QTRY_VERIFY_WITH_TIMEOUT(ports(*w)->findText(b) >= 0 && ports(*w)->findText(a) >= 0, 5000);
    QVERIFY(choosePort(*w, b));
    // A port goes: the current one stays current.
    QVERIFY(QFile::remove(a));
    QTRY_COMPARE_WITH_TIMEOUT(ports(*w)->findText(a), -1, 5000);
    QCOMPARE(ports(*w)->currentText(), b);
    QVERIFY(QFile::link(target2, a));
    QTRY_VERIFY_WITH_TIMEOUT(ports(*w)->findText(a) >= 0, 5000);
    QCOMPARE(ports(*w)->currentText(), b);
    // The current port goes: the first one becomes current.
    QVERIFY(QFile::remove(b));
    QTRY_COMPARE_WITH_TIMEOUT(ports(*w)->findText(b), -1, 5000);
    QCOMPARE(ports(*w)->currentText(), ports(*w)->itemText(0));
}

void TestDownload::noPort()
{
    IndexFixture fx("3");
    auto w = fx.window();
    ports(*w)->clear();
    MessageBoxAnswer answer;
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QVERIFY(answer.waitForCount(1));
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("没有可用串口，请重新尝试扫描串口！"));
    // The mode is switched whatever follows.
    QCOMPARE(storeMode(), QString("2"));
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));
}

void TestDownload::silenceThenReconnect()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "30"}));
    auto w = fx.window();
    QVERIFY(choosePort(*w, m_near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 3, 10000);

    // The analyzer falls silent in the middle of a download: the port is
    // reopened and the analyzer asked for its machine ID, three times, then
    // the download stops.
    sim.stop();
    Simulator silent;
    QVERIFY(silent.start(m_far, {"--count", "30", "--misbehave", "silent"}));
    auto* exchange = w->findChild<DownloadExchange*>();
    QVERIFY(exchange);
    exchange->setReplyTimeouts(500, 500);
    LogCapture log;
    MessageBoxAnswer answer;
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 20000);
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("串口已断开连接,请重新连接！"));
    QCOMPARE(okButton(*w)->text(), QString("重新连接"));
    // (A request for a row sent before the hang-up may reach it first.)
    const QStringList asked = silent.commands();
    QCOMPARE(asked.count(machineIdRequest()), DownloadExchange::MaxReopens);
    QCOMPARE(asked.mid(asked.size() - DownloadExchange::MaxReopens),
        QVector<QString>(DownloadExchange::MaxReopens, machineIdRequest()).toList());
    QVERIFY2(log.lines().size() < 200, qPrintable(QString::number(log.lines().size())));
    // The port is closed: it can be opened again from outside.
    QTRY_VERIFY_WITH_TIMEOUT(!PcComData::Instance()->isPortOpen(), 2000);

    // Reconnecting resumes where the store stands, each row once.
    silent.stop();
    Simulator again;
    QVERIFY(again.start(m_far, {"--count", "30"}));
    exchange->setReplyTimeouts(DownloadExchange::FirstReplyTimeout, DownloadExchange::ReplyTimeout);
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 30, 20000);
    QCOMPARE(fx.storeRows("SELECT COUNT(DISTINCT panelindex) FROM PanelChkResult"), QStringList {"30"});
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
}

void TestDownload::lineGoneMidDownload()
{
    IndexFixture fx;
    OwnLine line(fx.dir().path());
    QVERIFY(line.start());
    const ScannedPorts scanned({line.near});
    Simulator sim;
    QVERIFY(sim.start(line.far, {"--count", "30"}));
    auto w = fx.window();
    QVERIFY(choosePort(*w, line.near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 3, 10000);

    LogCapture log;
    const double cpuBefore = cpuSeconds();
    MessageBoxAnswer answer;
    line.remove();
    // Waits sleeping between looks (waitForCount would keep a core busy itself).
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 15000);
    // The warning comes at the first time-out: its reopen finds no port.
    QCOMPARE(log.lines().filter("重新打开串口").size(), 1);
    QCOMPARE(answer.last().text, QString("串口已断开连接,请重新连接！"));
    QCOMPARE(okButton(*w)->text(), QString("重新连接"));
    QVERIFY2(log.lines().size() < 60, qPrintable(log.lines().join('\n')));
    QVERIFY2(cpuSeconds() - cpuBefore < 2.5, qPrintable(QString::number(cpuSeconds() - cpuBefore)));
}

// The adapter pulled while the link rests (nothing awaited, so no time-out
// would notice): the window goes back to disconnected, says so once, and the
// scan runs again, so the dead port goes and a new one comes.
void TestDownload::lineGoneAtRest()
{
    IndexFixture fx;
    QVERIFY(QDir().mkpath(fx.dir().filePath("first")) && QDir().mkpath(fx.dir().filePath("second")));
    OwnLine first(fx.dir().filePath("first"));
    OwnLine second(fx.dir().filePath("second"));
    QVERIFY(first.start());
    const ScannedPorts scanned({first.near, second.near});
    Simulator sim;
    QVERIFY(sim.start(first.far, {"--count", "5"}));
    auto w = fx.window();
    auto* exchange = w->findChild<DownloadExchange*>();
    QVERIFY(exchange);
    QVERIFY(choosePort(*w, first.near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!exchange->replyTimer()->isActive() && !exchange->countTimer()->isActive(), 10000);
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));

    MessageBoxAnswer answer;
    first.remove();
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 5000);
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("串口已断开，请检查连接。"));
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));
    QVERIFY(!exchange->isComOpen());
    QVERIFY(!exchange->replyTimer()->isActive() && !exchange->countTimer()->isActive());

    QTRY_COMPARE_WITH_TIMEOUT(ports(*w)->findText(first.near), -1, 5000);
    QVERIFY(second.start());
    QTRY_VERIFY_WITH_TIMEOUT(ports(*w)->findText(second.near) >= 0, 5000);
    QCOMPARE(answer.count(), 1);

    // The next press connects (not disconnects) to the new port.
    Simulator again;
    QVERIFY(again.start(second.far, {"--count", "5"}));
    QVERIFY(choosePort(*w, second.near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));
    QTRY_COMPARE_WITH_TIMEOUT(again.count(machineIdRequest()), 1, 5000);
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(answer.count(), 1);
}

// A record passed over is one of the list's records, shown as unreadable in
// the pane (which then refuses saves and outputs as for any such record).
void TestDownload::passedOverRecordShownUnreadable()
{
    IndexFixture fx;
    QJsonArray records;
    for (int row = 1; row <= 3; ++row)
        records.append(row == 2 ? QJsonValue("{not a record")
                                : QJsonValue(QJsonObject {{"chkdatetime", "20240102-030405"}, {"panelindex", row},
                                      {"patientinfo", QJsonObject {{"name", "Rex"}}}, {"testresults", QJsonArray {}}}));
    QVERIFY(fx.dir().writeFile("records.json", QJsonDocument(QJsonObject {{"records", records}}).toJson()));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", fx.dir().filePath("records.json")}));
    auto w = fx.window();
    QVERIFY(choosePort(*w, m_near));
    auto* exchange = w->findChild<DownloadExchange*>();
    QVERIFY(exchange);
    exchange->setReplyTimeouts(400, 400);
    MessageBoxAnswer answer;
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 5000);
    QCOMPARE(answer.last().text, QString("第2条记录无法读取，已跳过。"));

    const QStringList ids = fx.storeRows("SELECT id FROM PanelChkResult WHERE testresults = '{not a record'");
    QCOMPARE(ids.size(), 1);
    const int id = ids.first().toInt();
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), 3, 5000);
    const QList<int> listed = IndexFixture::listedIds(*w);
    QVERIFY(listed.contains(id));
    // Listed with no panel; the readable records with theirs.
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    for (int row = 0; row < listed.size(); ++row)
        QCOMPARE(list->item(row, 2)->text().isEmpty(), listed.at(row) == id);
    QVERIFY(IndexFixture::selectRecord(*w, id));
    const QString unreadable = QStringLiteral("检测结果无法读取，未作修改。");
    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), unreadable);
}

void TestDownload::disconnectStopsEverything()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "40"}));
    auto w = fx.window();
    QVERIFY(choosePort(*w, m_near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 3, 10000);

    IndexFixture::setSetting("database.ini", "get", 3);
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(storeMode(), QString("2"));
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));
    QTest::qWait(500);
    const QStringList sent = sim.requests();
    const int stored = storedCount(fx);
    // A reply on its way changes nothing.
    auto* panel = w->findChild<DownloadPanel*>();
    QVERIFY(panel);
    panel->receiveresultQuery(QJsonObject({{"rowid", stored + 1}, {"machineid", "SIM-0001"}}));
    panel->receivemachineid("SIM-0001");
    QTest::qWait(3500);
    QCOMPARE(sim.requests(), sent);
    QCOMPARE(storedCount(fx), stored);
}

// The form's retranslation must not undo what the link shows: the button
// still offers to disconnect the open port (and does), the mode stays named.
void TestDownload::languageChangeWhileConnected()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "5"}));
    auto w = fx.window();
    auto* exchange = w->findChild<DownloadExchange*>();
    QVERIFY(choosePort(*w, m_near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 5, 20000);
    const QString style = okButton(*w)->styleSheet();

    for (const char* language : {"English", "Russian"}) {
        CurrentLanguage::setLanguage(language);
        QCoreApplication::processEvents();
        const QString disconnect = QCoreApplication::translate("Index", "断开连接");
        QVERIFY2(disconnect != QStringLiteral("断开连接"), language);
        QCOMPARE(okButton(*w)->text(), disconnect);
        QCOMPARE(okButton(*w)->styleSheet(), style);
        QCOMPARE(w->findChild<QLabel*>("modelabel")->text(),
            QCoreApplication::translate("Index", "当前获取数据模式为 串口模式..."));
    }
    QVERIFY(exchange->isComOpen());

    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QVERIFY(!exchange->isComOpen());
    QCOMPARE(okButton(*w)->text(), QCoreApplication::translate("Index", "串口连接"));
    QTRY_VERIFY_WITH_TIMEOUT(!PcComData::Instance()->isPortOpen(), 2000);
}

// Another program holds the store with an EXCLUSIVE lock in the middle of a
// download: the download stops with the store warning, the records stored
// before the lock are listed as soon as the store can be read again (no
// press asked for), and the button offers what it does: one press
// downloads the rest.
void TestDownload::storeLockedMidDownload()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "30"}));
    auto w = fx.window();
    QVERIFY(choosePort(*w, m_near));
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 3, 10000);

    MessageBoxAnswer answer;
    QSqlDatabase other = StoreFiles::open(fx.storePath());
    auto lock = std::make_unique<QSqlQuery>(other);
    // Taken between two of the window's writes.
    QVERIFY(waitFor([&] { return lock->isActive() || lock->exec("BEGIN EXCLUSIVE"); }, 5000));
    const QString stopped = QStringLiteral("数据保存失败，下载已停止！");
    auto said = [&answer](const QString& text) {
        for (const MessageBoxAnswer::Box& box : answer.boxes())
            if (box.text == text)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(said(stopped), 20000);
    QCOMPARE(okButton(*w)->text(), QString("串口连接"));
    QVERIFY(lock->exec("COMMIT"));
    lock.reset();
    StoreFiles::close(other);

    const int stored = storedCount(fx);
    QVERIFY(stored >= 3 && stored < 30);
    QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), stored, 5000);
    // From here on the store can be read and written: nothing more to say.
    const int boxes = answer.count();

    QTest::mouseClick(okButton(*w), Qt::LeftButton);
    QCOMPARE(okButton(*w)->text(), QString("断开连接"));
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 30, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), 30, 5000);
    QCOMPARE(fx.storeRows("SELECT COUNT(DISTINCT panelindex) FROM PanelChkResult"), QStringList {"30"});
    QCOMPARE(answer.count(), boxes);
    QTest::mouseClick(okButton(*w), Qt::LeftButton);
}

// The program killed (SIGKILL) in the middle of a download and started again:
// every record is in the store exactly once. The window is built and its
// connect button clicked in a child process, since the program offers no way
// to press the button from outside.
void TestDownload::killedMidDownloadAndRestarted()
{
    IndexFixture fx;
    DataBase::Instance()->closeDatabase();
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "250"}));

    auto startChild = [&](QProcess& child) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VCD_DL_CHILD_DIR", fx.dir().path());
        env.insert("VCD_DL_CHILD_PORT", m_near);
        // Short reader passes, yet long enough a download to kill it midway.
        env.insert("VCD_DL_CHILD_PASS", "20");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        return child.waitForStarted(5000);
    };

    QProcess first;
    QVERIFY(startChild(first));
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 130, 40000);
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    const int before = storedCount(fx);
    QVERIFY(before < 250);

    QProcess second;
    QVERIFY(startChild(second));
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 250, 40000);
    QTest::qWait(1500);
    second.kill();
    QVERIFY(second.waitForFinished(5000));

    QCOMPARE(fx.storeRows("SELECT COUNT(*), COUNT(DISTINCT panelindex), MIN(panelindex), MAX(panelindex) "
                          "FROM PanelChkResult WHERE machineid = 'SIM-0001'"),
        QStringList {"250|250|1|250"});
    QCOMPARE(fx.storeRows("PRAGMA integrity_check"), QStringList {"ok"});
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("VCD_DL_CHILD_DIR"))
        return downloadChild(argc, argv);
    QApplication app(argc, argv);
    TestDownload tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_download.moc"
