// The cloud fetch on bare widgets, without the main window: what a press
// does to the store mode, the mode label and the list, and what it tells the
// user, with no device account registered; how notifications, in bursts and
// while a pass runs, become quiet passes against the MariaDB peer.
#include "indexfixture.h"
#include "cloudini.h"
#include "cloudpanel.h"
#include "downloadexchange.h"
#include "downloadpanel.h"
#include "logcapture.h"
#include "messageboxanswer.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "pccomdata.h"
#include "userdb.h"
#include "waitfor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

class TestCloudPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<LogCapture> m_log;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressWithoutAccounts();
    void notificationWithoutAccountsIsQuiet();
    void burstIsOnePass_data();
    void burstIsOnePass();
    void notifiedDuringAPass_data();
    void notifiedDuringAPass();
};

namespace {

using MysqlAdmin::addCloudReports;
using MysqlAdmin::adminExec;

struct Panels
{
    QWidget host;
    QPushButton* button = new QPushButton(&host);
    QComboBox* ports = new QComboBox(&host);
    QLabel* mode = new QLabel(&host);
    DownloadPanel download {button, ports, mode, PcComData::Instance()};
    int reloads = 0;
    // Runs inside each list reload, that is, inside the pass that stored.
    std::function<void()> duringReload;
    CloudPanel cloud {&download,
        CloudPanel::Window {&host,
            [this] {
                ++reloads;
                if (duringReload)
                    duringReload();
                return true;
            },
            [] { return false; }}};
};

QString newSerial()
{
    static int n = 0;
    return QStringLiteral("CP-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

// A device with count reports in the cloud and its account stored (the
// quiet pass checks no registration).
bool addDevice(const QString& serial, int count)
{
    return addCloudReports(serial, 1, count) && Userdb().insert(DeviceVo {0, serial, "pw"});
}

// The stored panel lots of the device, in storing order.
QStringList lots(const IndexFixture& fx, const QString& serial)
{
    return fx.storeRows(
        QStringLiteral("SELECT panellot FROM PanelChkResult WHERE machineid = '%1' ORDER BY id").arg(serial));
}

QStringList numbers(int from, int to)
{
    QStringList n;
    for (int i = from; i <= to; ++i)
        n << QString::number(i);
    return n;
}

// Lets every pass already asked for run: each may ask for one more.
void runAskedPasses()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Passes run since the log's line mark.
int passesSince(const LogCapture& log, int mark)
{
    return log.lines().mid(mark).filter(QStringLiteral("--------自动获取网络数据--------")).size();
}

// The cloud settings of the fixture's folder, on the peers.
void useCloud(const IndexFixture& fx)
{
    CloudIni::write(fx.dir().filePath("cloud.ini"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
}

QString storeMode()
{
    return QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString();
}

} // namespace

void TestCloudPanel::initTestCase()
{
    QString missing;
    QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                     "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
                 &missing),
        qPrintable("MariaDB peer not started: " + missing));
    QVERIFY2(MysqlAdmin::admin().isOpen(), qPrintable(MysqlAdmin::admin().lastError().text()));
    m_log = std::make_unique<LogCapture>();
}

void TestCloudPanel::cleanupTestCase()
{
    adminExec("DELETE FROM report_card WHERE machineid LIKE 'CP-%'");
}

// The press switches to the network store, reloads the list for it, says so
// in the mode label, and tells the user that there is no account to fetch
// for; nothing more is read.
void TestCloudPanel::pressWithoutAccounts()
{
    IndexFixture fx("2");
    Panels p;
    MessageBoxAnswer answer;
    p.cloud.fetch();
    QVERIFY(answer.waitForCount(1));
    QCOMPARE(answer.last().title, QString("失败"));
    QCOMPARE(answer.last().text, QString("请先在账号管理页面录入账号信息！"));
    QCOMPARE(storeMode(), QString("3"));
    QCOMPARE(p.reloads, 1);
    QCOMPARE(p.mode->text(), QString("当前获取数据模式为 网络模式..."));
    QVERIFY(!p.download.exchange()->isComOpen());
}

// A notification fetches without a word; with nothing fetched the list is
// left as it is.
void TestCloudPanel::notificationWithoutAccountsIsQuiet()
{
    IndexFixture fx("3");
    Panels p;
    MessageBoxAnswer answer;
    p.cloud.fetchNotified();
    QTest::qWait(100);
    QCOMPARE(answer.count(), 0);
    QCOMPARE(p.reloads, 0);
}

void TestCloudPanel::burstIsOnePass_data()
{
    QTest::addColumn<bool>("waiting");
    QTest::newRow("taken one after another") << false;
    QTest::newRow("waiting in the event queue") << true;
}

// An analyzer sends its backlog of 200 records, one notification each: the
// notifications taken one after another, or all still waiting for the
// window's thread, are served by one pass that stores every report in
// order and reloads the list once.
void TestCloudPanel::burstIsOnePass()
{
    QFETCH(bool, waiting);
    IndexFixture fx("3");
    useCloud(fx);
    const QString a = newSerial();
    QVERIFY(addDevice(a, 200));
    Panels p;
    MessageBoxAnswer answer;
    const int mark = m_log->mark();
    for (int i = 0; i < 200; ++i) {
        if (waiting)
            QMetaObject::invokeMethod(&p.cloud, "fetchNotified", Qt::QueuedConnection);
        else
            p.cloud.fetchNotified();
    }
    QVERIFY(waitFor([&] { return passesSince(*m_log, mark) > 0 && p.reloads > 0; }, 20000));
    runAskedPasses();
    QCOMPARE(passesSince(*m_log, mark), 1);
    QCOMPARE(p.reloads, 1);
    QCOMPARE(lots(fx, a), numbers(1, 200));
    QCOMPARE(answer.count(), 0);
}

void TestCloudPanel::notifiedDuringAPass_data()
{
    QTest::addColumn<bool>("inside");
    QTest::newRow("taken after the pass") << false;
    QTest::newRow("taken inside the pass (a box's event loop)") << true;
}

// Two reports reach the cloud while a pass stores the first three, each
// notified, with three repeats: exactly one more pass runs, after the first,
// and stores them; the pass after a later notification finds nothing new
// and leaves the list as it is.
void TestCloudPanel::notifiedDuringAPass()
{
    QFETCH(bool, inside);
    IndexFixture fx("3");
    useCloud(fx);
    const QString a = newSerial();
    QVERIFY(addDevice(a, 3));
    Panels p;
    int passesInside = -1;
    const int mark = m_log->mark();
    p.duringReload = [&] {
        if (p.reloads != 1)
            return;
        passesInside = passesSince(*m_log, mark);
        QVERIFY(addCloudReports(a, 4, 2));
        for (int i = 0; i < 5; ++i) {
            if (inside)
                p.cloud.fetchNotified();
            else
                QMetaObject::invokeMethod(&p.cloud, "fetchNotified", Qt::QueuedConnection);
        }
        QCOMPARE(passesSince(*m_log, mark), passesInside);
    };
    p.cloud.fetchNotified();
    QVERIFY(waitFor([&] { return p.reloads >= 2; }, 20000));
    runAskedPasses();
    QCOMPARE(passesInside, 1);
    QCOMPARE(passesSince(*m_log, mark), 2);
    QCOMPARE(p.reloads, 2);
    QCOMPARE(lots(fx, a), numbers(1, 5));

    p.cloud.fetchNotified();
    QVERIFY(waitFor([&] { return passesSince(*m_log, mark) == 3; }, 20000));
    runAskedPasses();
    QCOMPARE(passesSince(*m_log, mark), 3);
    QCOMPARE(p.reloads, 2);
    QCOMPARE(lots(fx, a), numbers(1, 5));
}

QTEST_MAIN(TestCloudPanel)
#include "tst_cloudpanel.moc"
