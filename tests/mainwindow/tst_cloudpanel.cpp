// The cloud fetch on bare widgets, without the main window: what a press
// does to the store mode, the mode label and the list, and what it tells the
// user, with no device account registered.
#include "indexfixture.h"
#include "cloudpanel.h"
#include "downloadexchange.h"
#include "downloadpanel.h"
#include "messageboxanswer.h"
#include "pccomdata.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QWidget>
#include <QtTest>

class TestCloudPanel : public QObject
{
    Q_OBJECT

private slots:
    void pressWithoutAccounts();
    void notificationWithoutAccountsIsQuiet();
};

namespace {

struct Panels
{
    QWidget host;
    QPushButton* button = new QPushButton(&host);
    QComboBox* ports = new QComboBox(&host);
    QLabel* mode = new QLabel(&host);
    DownloadPanel download {button, ports, mode, PcComData::Instance()};
    int reloads = 0;
    CloudPanel cloud {&download,
        CloudPanel::Window {&host,
            [this] {
                ++reloads;
                return true;
            },
            [] { return false; }}};
};

QString storeMode()
{
    return QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString();
}

} // namespace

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

QTEST_MAIN(TestCloudPanel)
#include "tst_cloudpanel.moc"
