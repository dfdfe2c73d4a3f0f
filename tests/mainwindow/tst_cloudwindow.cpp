// The window's cloud fetch, registration, notifications and start-up update
// check against the real MariaDB and RabbitMQ peers and an HTTP stub.
#include "indexfixture.h"
#include "../link/amqpburst.h"
#include "../link/downloadrig.h"

#include "cloudini.h"
#include "cloudpanel.h"
#include "httpstub.h"
#include "logcapture.h"
#include "messageboxanswer.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "passwordhash.h"
#include "ptylines.h"
#include "rabbitmq.h"
#include "user.h"
#include "userdb.h"
#include "uuidgene.h"
#include "waitfor.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using MysqlAdmin::admin;
using MysqlAdmin::adminExec;

// Serials differ per call and per process: tag, process id and a running count, so the third call
// in process 4242 with tag "a" gives "CW-a-4242-3". The "CW-" prefix is what cleanupTestCase
// deletes by.
QString newSerial(const char* tag)
{
    // One counter shared by every tag, so two serials of a run never share their last number.
    static int n = 0;
    return QStringLiteral("CW-%1-%2-%3").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid()).arg(++n);
}

// count reports numbered from first; each has results, its panel lot is its number.
bool addCloudReports(const QString& serial, int first, int count)
{
    // Report i is bound as its rowid and its panel lot, and is dated i minutes after the base
    // time. For example, first 4 and count 2 inserts reports 4 and 5. That is why lots() can check
    // storing order by plain numbers.
    for (int i = first; i < first + count; ++i) {
        // The loop stops at the first failed insert and returns false. Rows inserted before it
        // stay in the cloud table.
        if (!adminExec("INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, panelindex, "
                       "panellot, patientinfo, softversion, summary, testresults, zipname, resultserr, state) "
                       "VALUES (?, ?, 0, ?, 1, 0, 1, ?, '{\"name\":\"Rex\"}', '1.0', '', "
                       "'[{\"N\":\"ALB\",\"I\":[30,25,40,10,60,\"g/L\"]}]', '', 0, 1)",
                {i, QDateTime(QDate(2026, 4, 1), QTime(8, 0)).addSecs(i * 60), serial, i}))
            return false;
    }
    // A count of zero inserts nothing and still succeeds, as for the second device in fetchButton.
    return true;
}

// Registers a device on the cloud side: its register row with the password the fetch checks, an
// info row with an empty hospital (failureMessages reads it back), then reports 1 to count. The &&
// chain skips every later step once one fails.
bool addCloudDevice(const QString& serial, const QString& password, int count)
{
    return adminExec(
               "INSERT INTO device_register (devicename, devicepassword, state) VALUES (?, ?, 1)", {serial, password})
        && adminExec(
            "INSERT INTO deviceinfomation (devicename, hospital, phone, adress) VALUES (?, '', '', '')", {serial})
        && addCloudReports(serial, 1, count);
}

bool publish(const QString& queue)
{
    // The connection comes from the peer settings, and the queue name is passed as the routing
    // key.
    const QString url = QStringLiteral("amqp://%1:%2@%3:%4")
                            .arg(CloudIni::peer("VCD_AMQP_USER"), CloudIni::peer("VCD_AMQP_PASSWORD"),
                                CloudIni::peer("VCD_AMQP_HOST"), CloudIni::peer("VCD_AMQP_PORT"));
    QProcess p;
    p.start(QStringLiteral("amqp-publish"), {"--url", url, "-r", queue, "-b", "new report"});
    // Success needs the tool to finish within 20 s, exit normally and return code 0. If the tool
    // cannot start, waitForFinished returns false.
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Builds the update description that m_update serves. The release note carries HTML markup, which
// updateAtStart expects to find unchanged in the box text.
QByteArray description(const QString& version, const QString& url)
{
    const QJsonObject v {
        {"LatestVerison", version}, {"Url", url}, {"UpdateTime", "2026-12-01"}, {"ReleaseNote", "<b>Faster</b> fetch"}};
    return QJsonDocument(QJsonObject {{"Vendabrix", v}}).toJson();
}

} // namespace

// Runs window tests against live peers. Two local HTTP stubs answer the registration and
// update-check requests. openUrl catches every URL the program hands to the desktop, and a log
// capture lets passes and received messages be counted.
class TstCloudWindow : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the system browser.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    // Answers the registration POST. Tests set its reply before the fetch that triggers it.
    HttpStub m_register;
    // Answers the start-up update check. Its reply is 404 except while updateAtStart or
    // updateFailureIsSilent runs.
    HttpStub m_update;
    QList<QUrl> m_opened;
    std::unique_ptr<LogCapture> m_log;
    // Started in initTestCase, and the whole run stops if it cannot start.
    PtyLines m_lines {1};

    // The cloud settings for a fixture's folder: the peers, the stubs.
    void writeCloudIni(const IndexFixture& fx, const QVariantMap& more = {})
    {
        // The base settings send registration and update checks to the two stubs. Entries of more
        // replace or add keys; failureMessages uses this to point cn/mysql_port at a closed or
        // silent local port.
        QVariantMap v {{"cn/register_host", "127.0.0.1"}, {"cn/register_port", m_register.port()},
            {"cn/update_host", "127.0.0.1"}, {"cn/update_port", m_update.port()}};
        for (auto it = more.begin(); it != more.end(); ++it)
            v[it.key()] = it.value();
        CloudIni::write(fx.dir().filePath("cloud.ini"), v);
        // Both the language source and the MySQL connection are set back to cn here, so a test
        // that switched region starts the next one from cn.
        CurrentLanguage::setDbsource(QStringLiteral("cn"));
        MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    }

    static void addAccount(const QString& serial, const QString& password)
    {
        // On failure this QVERIFY returns only from the helper. The calling test keeps running,
        // though QtTest has already marked it failed.
        QVERIFY(Userdb().insert(DeviceVo {0, serial, password}));
    }

    // The button is found by object name with no check. A missing button would be a null
    // dereference.
    static void clickFetch(Index& w) { w.findChild<QPushButton*>("dataButton")->click(); }

    static QStringList lots(const IndexFixture& fx, const QString& serial)
    {
        // Rows come in store id order. Since each report's lot is its number, a list "1", "2", …
        // means the reports were stored in cloud order.
        return fx.storeRows(
            QStringLiteral("SELECT panellot FROM PanelChkResult WHERE machineid = '%1' ORDER BY id").arg(serial));
    }

    // Log lines since mark that contain text.
    int logCount(const QString& text, int mark) const { return m_log->lines().mid(mark).filter(text).size(); }

    // count records of another device, listed, stored at once.
    static bool addLocalRecords(int count)
    {
        // The records are dated a minute apart under machine "CW-LOCAL". They only make the store
        // and the list large, and no cloud report matches them.
        QVector<PanelChkResult> records;
        records.reserve(count);
        for (int i = 0; i < count; ++i)
            records << IndexFixture::record(
                QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(i * 60), "local", QStringLiteral("CW-LOCAL"));
        // The default connection is whichever store the fixture has open at the time.
        QSqlDatabase db = QSqlDatabase::database();
        // All records go in one transaction. The result is false if beginning, inserting or
        // committing fails.
        return db.transaction() && Indexdb().insertAll(records) && db.commit();
    }

private slots:
    void initTestCase()
    {
        QString missing;
        // The missing variables are collected and named in the failure, so the run stops before
        // any test touches an absent peer.
        QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                         "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD", "VCD_AMQP_HOST",
                                         "VCD_AMQP_PORT", "VCD_AMQP_USER", "VCD_AMQP_PASSWORD"},
                     &missing),
            qPrintable("peer not started: " + missing));
        QString ptyError;
        QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
        QVERIFY2(admin().isOpen(), qPrintable(admin().lastError().text()));
        // Both stubs listen on free ports, which writeCloudIni reads through port().
        QVERIFY(m_register.listen());
        QVERIFY(m_update.listen());
        // A 404 by default means windows opened by the other tests get no update offer.
        m_update.setReply(404, "");
        // All four schemes go to openUrl. Nothing reaches a real browser, and a file or javascript
        // URL that got through would show up in m_opened.
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
        m_log = std::make_unique<LogCapture>();
    }

    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
        // Removes only rows whose device names have the CW- prefix, from the three cloud tables
        // this test writes.
        adminExec("DELETE FROM report_card WHERE machineid LIKE 'CW-%'");
        adminExec("DELETE FROM device_register WHERE devicename LIKE 'CW-%'");
        adminExec("DELETE FROM deviceinfomation WHERE devicename LIKE 'CW-%'");
    }

    // Two accounts with 30 and 0 cloud reports, 10 of the first already
    // stored: the button switches to network mode and stores the 20 missing
    // ones in order; the list shows them; a second press adds nothing.
    void fetchButton()
    {
        // The default fixture starts in serial mode, so the press must switch it.
        IndexFixture fx; // serial mode stored
        writeCloudIni(fx);
        // A failing registration must not add a box: the press is still expected to show exactly
        // one, the success box.
        m_register.setReply(500, "");
        const QString a = newSerial("a"), b = newSerial("b");
        QVERIFY(addCloudDevice(a, "pa", 30));
        QVERIFY(addCloudDevice(b, "pb", 0));
        auto w = fx.window();
        // database.db2 is the serial mode's store.
        QCOMPARE(QSqlDatabase::database().databaseName(), QStringLiteral("database.db2"));

        // The network store gets the accounts and 10 of the first device's records.
        IndexFixture::setSetting("database.ini", "get", 3);
        QVERIFY(DataBase::Instance()->openDatabase());
        addAccount(a, "pa");
        addAccount(b, "pb");
        // Records 1 to 10 carry the same device, time and lot as cloud reports 1 to 10. An exact
        // list of 1 to 30 afterwards proves the fetch skipped them rather than storing duplicates.
        for (int i = 0; i < 10; ++i) {
            PanelChkResult r
                = IndexFixture::record(QDateTime(QDate(2026, 4, 1), QTime(8, 0)).addSecs((i + 1) * 60), "local", a);
            r.panellot = i + 1;
            QVERIFY(fx.addRecord(r));
        }
        IndexFixture::setSetting("database.ini", "get", 2);
        QVERIFY(DataBase::Instance()->openDatabase());

        // Every box is answered with its close button. The count right after the click shows that
        // the fetch and its box finish within the click.
        MessageBoxAnswer answer({"close"});
        clickFetch(*w);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().title, QStringLiteral("成功"));
        QCOMPARE(answer.last().text, QStringLiteral("数据已获取完毕！"));
        QCOMPARE(answer.last().icon, QStringLiteral("information"));
        QCOMPARE(DataBase::storeMode(), QStringLiteral("3"));
        // The press reopened the network store, database.db3, as well as storing mode 3.
        QCOMPARE(QSqlDatabase::database().databaseName(), QStringLiteral("database.db3"));
        QCOMPARE(w->findChild<QLabel*>("modelabel")->text(), QStringLiteral("当前获取数据模式为 网络模式..."));

        QStringList expected;
        for (int i = 1; i <= 30; ++i)
            expected << QString::number(i);
        QCOMPARE(lots(fx, a), expected);
        QCOMPARE(IndexFixture::listedIds(*w).size(), 30);

        // A second press with nothing new shows the no-data box and stores nothing.
        clickFetch(*w);
        QCOMPARE(answer.count(), 2);
        QCOMPARE(answer.last().title, QStringLiteral("成功"));
        QCOMPARE(answer.last().text, QStringLiteral("暂无数据！"));
        QCOMPARE(lots(fx, a).size(), 30);
    }

    void failureMessages_data()
    {
        // The text of the changed-password row holds a %1, which the test fills with the device
        // serial.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("no account") << "none"
                                    << "失败"
                                    << "请先在账号管理页面录入账号信息！"
                                    << "warnning";
        QTest::newRow("changed password") << "password"
                                          << "数据获取失败"
                                          << "设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！"
                                          << "information";
        QTest::newRow("server down") << "down"
                                     << "获取失败"
                                     << "未连接到网络，请检查网络状态!"
                                     << "warnning";
        QTest::newRow("server silent") << "silent"
                                       << "获取失败"
                                       << "未连接到网络，请检查网络状态!"
                                       << "warnning";
        QTest::newRow("store refuses the reports") << "refuse"
                                                   << "获取失败"
                                                   << "本地数据保存失败，请重试。"
                                                   << "warnning";
    }
    // Each kind sets up one failure before the window opens. Every case must end with one box
    // within 15 s and an empty PanelChkResult table.
    void failureMessages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        IndexFixture fx("3");
        // The server takes a free loopback port. For "down" it is closed at once, so connections
        // are refused. For "silent" it keeps listening but never answers.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        if (kind == "down")
            server.close();
        // Only the down and silent kinds move the MySQL port. The other kinds reach the real peer.
        writeCloudIni(fx,
            (kind == "down" || kind == "silent") ? QVariantMap {{"cn/mysql_port", server.serverPort()}}
                                                 : QVariantMap {});
        const QString a = newSerial("a");
        QVERIFY(addCloudDevice(a, "pa", 3));
        // "none" stores no account. "password" stores "old" while the cloud holds "pa". The other
        // kinds store the right password.
        if (kind != "none")
            addAccount(a, kind == "password" ? "old" : "pa");
        // A hospital name is set so the password case can check that a failed check writes nothing
        // back to the cloud.
        IndexFixture::setSetting("hospital.ini", "hospital", "Clinic");
        if (kind == "refuse") {
            QSqlQuery q(QSqlDatabase::database());
            // The trigger aborts every insert into PanelChkResult, so storing the three reports
            // fails.
            QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        auto w = fx.window();

        MessageBoxAnswer answer({"close"});
        QElapsedTimer t;
        t.start();
        clickFetch(*w);
        QCOMPARE(answer.count(), 1);
        // For the silent server this bounds how long the fetch may wait before giving up.
        QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(answer.last().title, title);
        QCOMPARE(answer.last().text, text.arg(a));
        QCOMPARE(answer.last().icon, icon);
        QVERIFY(lots(fx, a).isEmpty());
        QCOMPARE(fx.storeRows("SELECT COUNT(*) FROM PanelChkResult").value(0), QStringLiteral("0"));
        if (kind == "password") {
            QSqlQuery q(admin());
            QVERIFY(q.exec(QStringLiteral("SELECT hospital FROM deviceinfomation WHERE devicename = '%1'").arg(a)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString()); // no clinic write for a failed check
        }
        if (kind == "refuse") {
            // The quiet pass meets the same store and says nothing.
            w->findChild<CloudPanel*>()->fetchNotified();
            QVERIFY(!answer.waitForCount(2, 500));
            QVERIFY(lots(fx, a).isEmpty());
        }
    }

    // A fresh install is in serial mode: an account entered there is the one
    // the fetch reads, and one deleted there is no longer fetched.
    void accountsOfSerialModeAreFetched()
    {
        // The fixture starts in serial mode. The account is added through the User dialog before
        // any press, then deleted there after switching back.
        IndexFixture fx;
        writeCloudIni(fx);
        m_register.setReply(500, "");
        const QString a = newSerial("a");
        QVERIFY(addCloudDevice(a, "pa", 3));
        auto w = fx.window();
        {
            // The dialog lives in its own scope, so it is gone before the fetch reads the
            // accounts.
            User dialog(w.get());
            dialog.show();
            dialog.findChild<QLineEdit*>("lineEdit")->setText(a);
            dialog.findChild<QLineEdit*>("lineEdit_2")->setText("pa");
            // The answerer exists before the click so the confirmation box is answered when it
            // appears.
            MessageBoxAnswer answer({"pButtonOk"});
            dialog.findChild<QPushButton*>("pushButton")->click();
            QCOMPARE(answer.last().text, QStringLiteral("设备添加成功！"));
        }
        {
            MessageBoxAnswer answer({"close"});
            clickFetch(*w);
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.last().text, QStringLiteral("数据已获取完毕！"));
            QCOMPARE(lots(fx, a), (QStringList {"1", "2", "3"}));
        }

        // The press left the program in network mode. Mode 2 and the serial store are restored
        // before the account is deleted in the dialog.
        IndexFixture::setSetting("database.ini", "get", 2);
        QVERIFY(DataBase::Instance()->openDatabase());
        {
            User dialog(w.get());
            dialog.show();
            // Row 0 is the only account in the table.
            dialog.findChild<QTableWidget*>("tableWidget")->selectRow(0);
            MessageBoxAnswer confirm({"pButtonOk"});
            dialog.findChild<QPushButton*>("pushButton_2")->click();
            QCOMPARE(confirm.last().text, QStringLiteral("成功删除该设备！"));
        }
        // New cloud reports 4 and 5 would be fetched if the deleted account were still read.
        // Instead the press finds no account and the three lots stay.
        QVERIFY(addCloudReports(a, 4, 2));
        MessageBoxAnswer answer({"close"});
        clickFetch(*w);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().text, QStringLiteral("请先在账号管理页面录入账号信息！"));
        QCOMPARE(lots(fx, a).size(), 3);
    }

    // The program's start moves accounts that an older version kept in the
    // serial store into the network store, in their stored form.
    void startMovesSerialStoreAccounts()
    {
        IndexFixture fx;
        writeCloudIni(fx);
        const QString a = newSerial("a");
        const QString hashed = PasswordHash::hash(QStringLiteral("pa"));
        {
            // The account is written straight into the serial store's user table with its hashed
            // password, as an older install would have left it.
            QSqlQuery q(QSqlDatabase::database());
            QVERIFY(q.prepare("INSERT INTO user (devicename, devicepassword) VALUES (?, ?)"));
            q.addBindValue(a);
            q.addBindValue(hashed);
            QVERIFY(q.exec());
        }
        // The store is closed so the started program can open the file.
        DataBase::Instance()->closeDatabase();

        QTemporaryDir runtime;
        // The runtime directory is owner-only, which Qt expects for XDG_RUNTIME_DIR.
        QVERIFY(QFile::setPermissions(
            runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        // The program reads the fixture's cloud settings through this variable and runs in the
        // fixture's folder, where its store files are.
        env.insert("VETCHEMDESK_CLOUD_INI", fx.dir().filePath("cloud.ini"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(fx.dir().path());
        program.start(qEnvironmentVariable("VCD_BIN_DIR") + "/vetchemdesk", {});
        QVERIFY(program.waitForStarted());
        const QString network = fx.dir().filePath("database.db3");
        // Opens a store file on its own connection and returns its accounts as "name|password"
        // rows.
        const auto accounts = [](const QString& file) {
            QSqlDatabase db = StoreFiles::open(file);
            const QStringList rows = StoreFiles::rows(db, "SELECT devicename, devicepassword FROM user");
            StoreFiles::close(db);
            return rows;
        };
        // Polls for up to 20 s until the network store holds exactly this account with the same
        // hash, so it was moved without being hashed again.
        QTRY_COMPARE_WITH_TIMEOUT(accounts(network), QStringList {a + "|" + hashed}, 20000);
        // The program does not exit by itself. Once it is killed, an empty serial store shows the
        // account was moved and not copied.
        program.kill();
        program.waitForFinished(5000);
        QVERIFY(accounts(fx.dir().filePath("database.db2")).isEmpty());
    }

    // With the analyzer's port open the button only asks the analyzer for its
    // machine ID: the mode stays serial, nothing is fetched, nothing shown.
    void serialPortOpenAsksTheAnalyzerOnly()
    {
        // The near end is the port the window opens. The simulator on the far end serves three
        // records.
        const QString near = qEnvironmentVariable("VCD_PTY_NEAR_1");
        const QString far = qEnvironmentVariable("VCD_PTY_FAR_1");
        QVERIFY2(!near.isEmpty() && !far.isEmpty(), "no pty pair");
        IndexFixture fx;
        writeCloudIni(fx);
        addAccount(newSerial("a"), "pa");
        DownloadRig::Simulator sim;
        QVERIFY(sim.start(far, {"--count", "3"}));
        auto w = fx.window();
        auto* ports = w->findChild<QComboBox*>("cmbPortName");
        // The scan reports only changes of the port list, which an earlier
        // window of this run may have taken already.
        if (ports->findText(near) < 0)
            ports->addItem(near);
        ports->setCurrentIndex(ports->findText(near));
        // Opening the port downloads the three records. Waiting for them to be listed makes sure
        // the session is up before the press.
        QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), 3, 20000);
        // Commands already received are counted, so the first one after the press can be singled
        // out.
        const int before = sim.commands().size();

        MessageBoxAnswer boxes({"close"});
        clickFetch(*w);
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().size() > before, 5000);
        // The press sends only the machine-ID request. The mode, the mode label and the absence of
        // any box within 500 ms show that no cloud fetch happened.
        QCOMPARE(sim.commands().at(before), DownloadRig::machineIdRequest());
        QCOMPARE(DataBase::storeMode(), QStringLiteral("2"));
        QCOMPARE(w->findChild<QLabel*>("modelabel")->text(), QStringLiteral("当前获取数据模式为 串口模式..."));
        QVERIFY(!boxes.waitForCount(1, 500));
        QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    }

    // The region chosen last is the one the next press reads: the device is
    // registered in China only.
    void regionChangeTakesEffectAtNextPass()
    {
        // The device exists only in the cn region. The first press stores its one report; after
        // switching to en the same press fails with the account-check title and stores nothing
        // more.
        IndexFixture fx("3");
        writeCloudIni(fx);
        m_register.setReply(500, "");
        const QString a = newSerial("a");
        QVERIFY(addCloudDevice(a, "pa", 1));
        addAccount(a, "pa");
        auto w = fx.window();
        MessageBoxAnswer answer({"close"});
        clickFetch(*w);
        QCOMPARE(answer.last().text, QStringLiteral("数据已获取完毕！"));

        CurrentLanguage::setDbsource(QStringLiteral("en"));
        MysqlData::Instance()->changeDatabase(QStringLiteral("en"));
        clickFetch(*w);
        QCOMPARE(answer.count(), 2);
        QCOMPARE(answer.last().title, QStringLiteral("数据获取失败"));
        QCOMPARE(lots(fx, a).size(), 1);
        // The cn region is restored for the tests that follow.
        CurrentLanguage::setDbsource(QStringLiteral("cn"));
        MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    }

    // Registration after the fetch; the reply's prefix names the queue; a
    // message on it brings the device's new reports into the list unasked.
    void registrationAndNotification()
    {
        IndexFixture fx("3");
        writeCloudIni(fx);
        // The tag contains & and =, which the form body must percent-encode.
        const QString a = newSerial("a&b=");
        QVERIFY(addCloudDevice(a, "pa", 2));
        addAccount(a, "pa");
        // The mark is taken before the start, so the "connected" line found is from this start.
        const int mark = m_log->mark();
        Rabbitmq::Instance()->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("已连接至rabbitmq"), mark), 20000);
        // The prefix is unique per process. The stub returns it as msg, and the queue consumed is
        // the prefix followed by the uuid.
        const QString prefix = QStringLiteral("vcd-%1-").arg(QCoreApplication::applicationPid());
        m_register.setReply(200, QJsonDocument(QJsonObject {{"msg", prefix}}).toJson());
        const int before = m_register.requests().size();
        auto w = fx.window();

        {
            MessageBoxAnswer answer({"close"});
            clickFetch(*w);
            QCOMPARE(answer.count(), 1);
            QCOMPARE(answer.last().text, QStringLiteral("数据已获取完毕！"));
        }
        // Exactly one registration request follows the successful fetch.
        QTRY_COMPARE_WITH_TIMEOUT(m_register.requests().size(), before + 1, 10000);
        const HttpStub::Request req = m_register.requests().last();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, QByteArray("/quib/rabbit/syc"));
        QCOMPARE(req.headers.value("user-agent"), QByteArray("RT-Thread ART"));
        QCOMPARE(req.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const QString uuid = uuidgene::getInstance()->getuuid();
        // The serial is percent-encoded and the uuid is sent as is. The content length must equal
        // this body's size.
        const QByteArray body = "machine_id=" + QUrl::toPercentEncoding(a) + "&uuid=" + uuid.toLatin1();
        QCOMPARE(req.body, body);
        QCOMPARE(req.headers.value("content-length"), QByteArray::number(body.size()));

        const QString queue = prefix + uuid;
        QTRY_VERIFY_WITH_TIMEOUT(Rabbitmq::Instance()->isConsuming(queue), 20000);

        // Reports 3 and 4 are in the cloud before the message is sent, so the pass it triggers
        // finds them.
        QVERIFY(addCloudReports(a, 3, 2));
        MessageBoxAnswer none({"close"});
        QVERIFY(publish(queue));
        // The list grows to four with no press. No box may appear, even 200 ms later.
        QTRY_COMPARE_WITH_TIMEOUT(IndexFixture::listedIds(*w).size(), 4, 20000);
        QCOMPARE(lots(fx, a), (QStringList {"1", "2", "3", "4"}));
        QTest::qWait(200);
        QCOMPARE(none.count(), 0);
        Rabbitmq::Instance()->stop();
    }

    // An analyzer uploads a backlog of 200 records to a clinic whose store
    // holds 30,000 others, and the cloud sends 200 notifications back to
    // back: one pass serves them (two when some come while it runs), and
    // every report is stored once and in order, as with a pass each.
    void burstOfNotificationsOnALargeStore()
    {
        // Thirteen cloud reports plus 30,000 local records. After the first press the list holds
        // 30,013.
        IndexFixture fx("3");
        writeCloudIni(fx);
        const QString a = newSerial("burst");
        QVERIFY(addCloudDevice(a, "pa", 13));
        addAccount(a, "pa");
        QVERIFY(addLocalRecords(30000));
        const int mark = m_log->mark();
        Rabbitmq::Instance()->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("已连接至rabbitmq"), mark), 20000);
        const QString prefix = QStringLiteral("vcd-burst-%1-").arg(QCoreApplication::applicationPid());
        m_register.setReply(200, QJsonDocument(QJsonObject {{"msg", prefix}}).toJson());
        auto w = fx.window();
        {
            MessageBoxAnswer answer({"close"});
            clickFetch(*w);
            QCOMPARE(answer.last().text, QStringLiteral("数据已获取完毕！"));
        }
        // The queue name is the prefix the stub returned plus this machine's uuid.
        const QString queue = prefix + uuidgene::getInstance()->getuuid();
        QTRY_VERIFY_WITH_TIMEOUT(Rabbitmq::Instance()->isConsuming(queue), 20000);
        QCOMPARE(IndexFixture::listedIds(*w).size(), 30013);

        // Reports 14 to 213 are added before the burst, so whichever pass runs first can store all
        // of them.
        QVERIFY(addCloudReports(a, 14, 200));
        MessageBoxAnswer none({"close"});
        const int burst = m_log->mark();
        QVERIFY(AmqpBurst::publish(queue, AmqpBurst::reports(200)));
        // The wait ends once all 200 messages are logged as taken and at least 213 lots are
        // stored. On timeout, the failure reports how many were taken and how many passes ran.
        QVERIFY2(
            waitFor(
                [&] { return logCount(QStringLiteral("-- 收到消息[x]"), burst) == 200 && lots(fx, a).size() >= 213; },
                120000),
            qPrintable(QStringLiteral("%1 notifications taken, %2 passes")
                           .arg(logCount(QStringLiteral("-- 收到消息[x]"), burst))
                           .arg(logCount(QStringLiteral("--------自动获取网络数据--------"), burst))));
        // Whatever pass is still asked for runs now.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
        // One pass when every message arrives before it starts, two when some arrive during it.
        const int passes = logCount(QStringLiteral("--------自动获取网络数据--------"), burst);
        QVERIFY2(passes >= 1 && passes <= 2, qPrintable(QStringLiteral("%1 passes").arg(passes)));
        QStringList expected;
        for (int i = 1; i <= 213; ++i)
            expected << QString::number(i);
        // Lots 1 to 213 exactly, so no report was stored twice or out of order. The list shows
        // them beside the local 30,000.
        QCOMPARE(lots(fx, a), expected);
        QCOMPARE(IndexFixture::listedIds(*w).size(), 30213);
        QCOMPARE(none.count(), 0);
        Rabbitmq::Instance()->stop();
    }

    // The start-up check: a newer version asks; OK opens only a web address.
    void updateAtStart_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        // The download row expects both a box and an opened URL. The decline row expects a box and
        // nothing opened.
        QTest::newRow("newer, download") << "v3.0"
                                         << "https://127.0.0.1/get"
                                         << "去下载" << true << true;
        QTest::newRow("newer, declined") << "v3.0"
                                         << "https://127.0.0.1/get"
                                         << "不更新" << true << false;
        // The offer is still shown, but a file URL must never be opened.
        QTest::newRow("newer, not a web address") << "v3.0"
                                                  << "file:///etc/passwd"
                                                  << "去下载" << true << false;
        // The version compared against is taken as "v2.9c1". Compared as text, "v2.10" sorts
        // before it, since '1' < '9', and these rows expect no box.
        QTest::newRow("same version") << "v2.9c1"
                                      << "https://127.0.0.1/get"
                                      << "去下载" << false << false;
        QTest::newRow("older by text order") << "v2.10"
                                             << "https://127.0.0.1/get"
                                             << "去下载" << false << false;
    }
    void updateAtStart()
    {
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        IndexFixture fx;
        writeCloudIni(fx);
        m_update.setReply(200, description(version, url));
        m_opened.clear();
        const int before = m_update.requests().size();

        // The answerer exists before the window, because the check runs as the window starts.
        MessageBoxAnswer boxes({answer});
        auto w = fx.window();
        // Each window sends exactly one update request, to this path with this user agent.
        QTRY_COMPARE_WITH_TIMEOUT(m_update.requests().size(), before + 1, 10000);
        QCOMPARE(m_update.requests().last().path, QByteArray("/qt/software_update.json"));
        QCOMPARE(m_update.requests().last().headers.value("user-agent"), QByteArray("RT-Thread ART"));
        if (asked) {
            QVERIFY(boxes.waitForCount(1, 10000));
            // The box text holds the version and the release note with its markup unchanged, and
            // offers exactly the two buttons.
            QVERIFY(boxes.last().text.contains(version));
            QVERIFY(boxes.last().text.contains("<b>Faster</b> fetch"));
            QCOMPARE(boxes.last().buttons, (QStringList {"去下载", "不更新"}));
        } else {
            QVERIFY(!boxes.waitForCount(1, 1000));
        }
        // Only the download row on a web address ends with its URL opened.
        QCOMPARE(m_opened, opened ? QList<QUrl> {QUrl(url)} : QList<QUrl> {});
        // Going back to 404 keeps later windows from being offered an update.
        m_update.setReply(404, "");
    }

    // A check that fails at start says nothing.
    void updateFailureIsSilent()
    {
        IndexFixture fx;
        writeCloudIni(fx);
        m_update.setSilent(false);
        // A 500 reply with a body that is not JSON must still be requested once and bring no box
        // within a second.
        m_update.setReply(500, "not json");
        const int before = m_update.requests().size();
        MessageBoxAnswer boxes({"close"});
        auto w = fx.window();
        QTRY_COMPARE_WITH_TIMEOUT(m_update.requests().size(), before + 1, 10000);
        QVERIFY(!boxes.waitForCount(1, 1000));
        m_update.setReply(404, "");
    }
};

// QTEST_MAIN creates the application object that these window tests need before any slot runs.
QTEST_MAIN(TstCloudWindow)
#include "tst_cloudwindow.moc"
