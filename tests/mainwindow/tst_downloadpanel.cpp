// The download panel on bare widgets, without the main window: its button,
// port combo box and mode label driven by the exchange against the simulated
// analyzer on pty pairs of the test's own.
#include "indexfixture.h"
#include "../link/downloadrig.h"

#include "currentlanguage.h"
#include "downloadexchange.h"
#include "downloadpanel.h"
#include "messageboxanswer.h"
#include "pccomdata.h"
#include "ptylines.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace DownloadRig;

namespace {

const char* const SerialMode = "当前获取数据模式为 串口模式...";
const QString RestoreStyle = QStringLiteral(
    "QPushButton{background-color:rgb(19, 166, 149);background-repeat: no-repeat;border:none;color:white;}");

// The widgets as the form makes them, and a panel driving them.
struct Panel
{
    Panel()
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(button);
        layout->addWidget(ports);
        layout->addWidget(mode);
        button->setText(QStringLiteral("串口连接"));
        host.show();
    }
    QWidget host;
    QPushButton* button = new QPushButton;
    QComboBox* ports = new QComboBox;
    QLabel* mode = new QLabel;
    DownloadPanel panel {button, ports, mode, PcComData::Instance()};
    DownloadExchange* exchange() const { return panel.exchange(); }
};

int storedCount(const IndexFixture& fx)
{
    const QStringList rows = fx.storeRows("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SIM-0001'");
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

QString storeMode()
{
    return QSettings("./saveFile/database.ini", QSettings::IniFormat).value("systemCfg/get").toString();
}

} // namespace

class TestDownloadPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectDownloadDisconnect();
    void noPort();
    void retranslationShowsTheExchangeState();
    void stopForRestore();
    void portLostAtRest();
    void unreadableRecordsNamed_data();
    void unreadableRecordsNamed();
    void comboKeepsTheCurrentPort_data();
    void comboKeepsTheCurrentPort();

private:
    PtyLines m_lines;
    QString m_near, m_far;
};

void TestDownloadPanel::initTestCase()
{
    QString ptyError;
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
    m_near = m_lines.near(1);
    m_far = m_lines.far(1);
}

// A press selects serial mode and reloads the list before it connects; the
// batch ends reach the list through the panel's signals; a second press
// reloads and disconnects, which reloads again.
void TestDownloadPanel::connectDownloadDisconnect()
{
    IndexFixture fx("3");
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "150"}));
    PcComData::Instance()->setPassInterval(10);
    auto restorePass = qScopeGuard([] { PcComData::Instance()->setPassInterval(PcComData::PassInterval); });
    Panel p;
    QSignalSpy reloads(&p.panel, &DownloadPanel::reloadList);
    QSignalSpy grew(&p.panel, &DownloadPanel::listGrew);
    p.ports->addItem(m_near);

    p.button->click();
    QCOMPARE(storeMode(), QString("2"));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(p.mode->text(), QString(SerialMode));
    QCOMPARE(p.button->text(), QString("断开连接"));
    QCOMPARE(p.button->styleSheet(), QString("QPushButton"));
    QVERIFY(p.exchange()->isComOpen());

    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 150, 30000);
    // Each batch end (1-100, 100-150, the last row alone) grows the list in
    // place; only the press read it whole.
    QTRY_COMPARE_WITH_TIMEOUT(grew.count(), 3, 5000);
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(p.button->text(), QString("断开连接"));

    p.button->click();
    QCOMPARE(p.button->text(), QString("串口连接"));
    QVERIFY(!p.exchange()->isComOpen());
    // The press's own reload and the disconnect's.
    QCOMPARE(reloads.count(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!PcComData::Instance()->isPortOpen(), 2000);
}

void TestDownloadPanel::noPort()
{
    IndexFixture fx("3");
    Panel p;
    QSignalSpy reloads(&p.panel, &DownloadPanel::reloadList);
    MessageBoxAnswer answer;
    p.button->click();
    QVERIFY(answer.waitForCount(1));
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("没有可用串口，请重新尝试扫描串口！"));
    QCOMPARE(storeMode(), QString("2"));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(p.mode->text(), QString(SerialMode));
    QCOMPARE(p.button->text(), QString("串口连接"));
    QVERIFY(!p.exchange()->isComOpen());
}

// The form's retranslation puts its own texts back (connect, no mode): the
// panel sets the button and the label again from the exchange, in the new
// language, and leaves the button's style alone.
void TestDownloadPanel::retranslationShowsTheExchangeState()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "3"}));
    Panel p;
    p.ports->addItem(m_near);
    p.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 3, 20000);
    p.button->setStyleSheet(RestoreStyle);

    for (const char* language : {"English", "Russian"}) {
        CurrentLanguage::setLanguage(language);
        QCoreApplication::processEvents();
        p.button->setText(QCoreApplication::translate("Index", "串口连接"));
        p.mode->clear();
        p.panel.retranslate();
        const QString disconnect = QCoreApplication::translate("Index", "断开连接");
        QVERIFY2(disconnect != QStringLiteral("断开连接"), language);
        QCOMPARE(p.button->text(), disconnect);
        QCOMPARE(p.button->styleSheet(), RestoreStyle);
        QCOMPARE(p.mode->text(), QCoreApplication::translate("Index", SerialMode));
    }
    // The network mode, named by the window, follows the language too.
    p.panel.showDataMode(QT_TRANSLATE_NOOP("Index", "当前获取数据模式为 网络模式..."));
    CurrentLanguage::setLanguage("English");
    QCoreApplication::processEvents();
    p.panel.retranslate();
    QCOMPARE(p.mode->text(), QCoreApplication::translate("Index", "当前获取数据模式为 网络模式..."));
    QVERIFY(p.mode->text() != QStringLiteral("当前获取数据模式为 网络模式..."));

    p.button->click();
    QCOMPARE(p.button->text(), QCoreApplication::translate("Index", "串口连接"));
}

void TestDownloadPanel::stopForRestore()
{
    IndexFixture fx;
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--count", "40"}));
    Panel p;
    QSignalSpy reloads(&p.panel, &DownloadPanel::reloadList);
    p.ports->addItem(m_near);
    p.button->click();
    QTRY_VERIFY_WITH_TIMEOUT(storedCount(fx) >= 3, 10000);
    reloads.clear();

    p.panel.stopForRestore();
    QCOMPARE(p.button->text(), QString("串口连接"));
    QCOMPARE(p.button->styleSheet(), RestoreStyle);
    QVERIFY(!p.exchange()->isComOpen());
    QVERIFY(p.exchange()->machineid().isEmpty());
    QVERIFY(!p.exchange()->replyTimer()->isActive() && !p.exchange()->countTimer()->isActive());
    // The restore reloads the list itself, once the store is back.
    QCOMPARE(reloads.count(), 0);

    // What was written before the stop may still be on its way: once the
    // link has closed the port, a marker written behind it on the same line
    // shows when the analyzer has read all of it.
    QTRY_VERIFY_WITH_TIMEOUT(!PcComData::Instance()->isRunning() && !PcComData::Instance()->isPortOpen(), 2000);
    const QByteArray marker = R"({"CMD":"SimControl","Mode":"","Marker":1})";
    {
        QSerialPort line(m_near);
        QVERIFY(line.open(QIODevice::ReadWrite));
        QByteArray frame = QByteArray("\xAD\x7C\xEF\xFD", 4);
        for (int shift = 24; shift >= 0; shift -= 8)
            frame.append(char(marker.size() >> shift));
        frame.append(marker);
        char check = 0;
        for (char c : frame)
            check ^= c;
        frame.append(check);
        line.write(frame);
        QVERIFY(line.waitForBytesWritten(2000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(sim.requests().contains(QString::fromUtf8(marker)), 5000);
    const QStringList sent = sim.requests();
    // Nothing is written after the stop: no timer runs that could reopen the
    // port and ask again.
    QTest::qWait(1000);
    QCOMPARE(sim.requests(), sent);
    QCOMPARE(sent.last(), QString::fromUtf8(marker));
}

// The adapter pulled while the link rests: the panel says so once, offers to
// connect, and the scan takes the dead port out of the combo box.
void TestDownloadPanel::portLostAtRest()
{
    IndexFixture fx;
    OwnLine line(fx.dir().path());
    QVERIFY(line.start());
    const ScannedPorts scanned({line.near});
    Simulator sim;
    QVERIFY(sim.start(line.far, {"--count", "5"}));
    Panel p;
    p.panel.startPortScan();
    auto stopScan = qScopeGuard([&] { p.panel.stopPortScan(); });
    QTRY_VERIFY_WITH_TIMEOUT(p.ports->findText(line.near) >= 0, 5000);
    p.ports->setCurrentIndex(p.ports->findText(line.near));
    p.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!p.exchange()->replyTimer()->isActive() && !p.exchange()->countTimer()->isActive(), 10000);

    MessageBoxAnswer answer;
    line.remove();
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 5000);
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("串口已断开，请检查连接。"));
    QCOMPARE(p.button->text(), QString("串口连接"));
    QVERIFY(!p.exchange()->isComOpen());
    QTRY_COMPARE_WITH_TIMEOUT(p.ports->findText(line.near), -1, 5000);
    QCOMPARE(answer.count(), 1);
}

// Records the link cannot read are named to the user in one message when the
// download rests; the records after them download and the connection stays.
void TestDownloadPanel::unreadableRecordsNamed_data()
{
    QTest::addColumn<QVector<int>>("unreadable");
    QTest::addColumn<QString>("message");
    QTest::newRow("one") << QVector<int> {2} << "第2条记录无法读取，已跳过。";
    QTest::newRow("several") << QVector<int> {2, 4} << "以下记录无法读取，已跳过：2, 4";
}

void TestDownloadPanel::unreadableRecordsNamed()
{
    QFETCH(QVector<int>, unreadable);
    QFETCH(QString, message);
    IndexFixture fx;
    QJsonArray records;
    for (int row = 1; row <= 5; ++row)
        records.append(unreadable.contains(row)
                ? QJsonValue("{not a record")
                : QJsonValue(QJsonObject {{"chkdatetime", "20240102-030405"}, {"panelindex", row},
                      {"patientinfo", QJsonObject {{"name", "Rex"}}}, {"testresults", QJsonArray {}}}));
    QVERIFY(fx.dir().writeFile("records.json", QJsonDocument(QJsonObject {{"records", records}}).toJson()));
    Simulator sim;
    QVERIFY(sim.start(m_far, {"--records", fx.dir().filePath("records.json")}));
    Panel p;
    p.exchange()->setReplyTimeouts(400, 400);
    p.ports->addItem(m_near);
    MessageBoxAnswer answer;
    p.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(storedCount(fx), 5, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(answer.count(), 1, 5000);
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, message);
    QTest::qWait(1500);
    QCOMPARE(answer.count(), 1);
    QCOMPARE(p.button->text(), QString("断开连接"));
    QVERIFY(p.exchange()->isComOpen());
}

void TestDownloadPanel::comboKeepsTheCurrentPort_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("scanned");
    QTest::addColumn<QString>("expected");
    QTest::newRow("still listed, moved") << QStringList {"a", "b", "c"} << "b" << QStringList {"c", "b"} << "b";
    QTest::newRow("gone: the first") << QStringList {"a", "b"} << "b" << QStringList {"c", "a"} << "c";
    QTest::newRow("from empty") << QStringList {} << "" << QStringList {"x", "y"} << "x";
    QTest::newRow("all gone") << QStringList {"a"} << "a" << QStringList {} << "";
}

void TestDownloadPanel::comboKeepsTheCurrentPort()
{
    QFETCH(QStringList, before);
    QFETCH(QString, current);
    QFETCH(QStringList, scanned);
    QFETCH(QString, expected);
    IndexFixture fx;
    Panel p;
    p.ports->addItems(before);
    p.ports->setCurrentText(current);
    p.panel.slotUpdateComItem(scanned);
    QCOMPARE(p.ports->count(), scanned.size());
    for (int i = 0; i < scanned.size(); ++i)
        QCOMPARE(p.ports->itemText(i), scanned.at(i));
    QCOMPARE(p.ports->currentText(), expected);
}

QTEST_MAIN(TestDownloadPanel)
#include "tst_downloadpanel.moc"
