/*
 * Drives the User account dialog and the Login window through their named child widgets against a
 * live cloud peer, and checks three things: the message boxes each click shows, what lands in the
 * local SQLite stores, and what gets logged. For each test, init creates a fresh TestDir, opens
 * the stores in mode "2", writes the cloud settings file and switches MysqlData to the "cn"
 * region. cleanup closes the stores before dropping the directory. The helpers read accounts
 * through Userdb and press the dialog's buttons while a MessageBoxAnswer answers each box in turn
 * and records it. Stored passwords are checked to be hashed and absent from store files, log lines
 * and the login file.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "cloudini.h"
#include "login.h"
#include "logcapture.h"
#include "messageboxanswer.h"
#include "mysqldata.h"
#include "passwordhash.h"
#include "storesetup.h"
#include "testdir.h"
#include "user.h"
#include "userdb.h"

namespace {

// What the cloud peer holds in the "cn" region (scripts/peers/mariadb.sh).
const QString kSerial = QStringLiteral("DEV-A");
// The plain password; tests search store bytes, log lines and the login file for it to show it was
// not written out.
const QString kPassword = QStringLiteral("pw-cn");

// Reads all account rows through a new Userdb instance; the tests compare the result against lists
// in insertion order.
QVector<DeviceVo> accounts()
{
    Userdb userdb;
    QVector<DeviceVo> rows;
    userdb.find(rows);
    return rows;
}

// Keeps only the serial column in the order accounts returns it, so a QCOMPARE against a list also
// catches reordering and duplicates.
QStringList serials()
{
    QStringList out;
    for (const DeviceVo& row : accounts())
        out << row.devicename;
    return out;
}

// Seeds an account directly through Userdb, skipping the dialog and the cloud check. QVERIFY here
// returns only from this helper, so a failed insert is recorded while the calling test carries on.
void addAccount(const QString& serial, const QString& password)
{
    Userdb userdb;
    DeviceVo vo;
    vo.devicename = serial;
    vo.devicepassword = password;
    QVERIFY(userdb.insert(vo));
}

// Every byte the stores' files hold on disk.
QByteArray storeBytes()
{
    // Concatenates both stores and their journal and WAL side files; a file that does not exist
    // fails to open and is skipped, so the result can be empty.
    QByteArray all;
    for (const char* store : {"database.db2", "database.db3"}) {
        for (const char* suffix : {"", "-journal", "-wal"}) {
            // The paths are relative to the current directory.
            QFile f(QLatin1String(store) + QLatin1String(suffix));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
    }
    return all;
}

// Runs sql on the store that holds the accounts (the network store, whatever
// the mode), over a connection of its own.
bool execOnAccounts(const QString& sql)
{
    bool ok = false;
    {
        // A separately named connection leaves the default connection, which the dialog uses,
        // untouched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("accounts-test"));
        db.setDatabaseName(QStringLiteral("database.db3"));
        QSqlQuery query(db);
        // The statement runs only if the open succeeded; either failure leaves ok false.
        ok = db.open() && query.exec(sql);
    }
    // Called after the inner scope has destroyed db and query, since Qt keeps a connection in use
    // while a handle to it still exists.
    QSqlDatabase::removeDatabase(QStringLiteral("accounts-test"));
    return ok;
}

// Returns null if the dialog has no child named tableWidget; callers dereference the result
// directly.
QTableWidget* grid(User& dialog)
{
    return dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Types serial and password and presses "新增", answering every box with
// the given answers; returns the boxes shown.
QVector<MessageBoxAnswer::Box> add(User& dialog, const QString& serial, const QString& password, bool keepOthers,
    const QStringList& answers = {QStringLiteral("pButtonOk")})
{
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(serial);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_2"))->setText(password);
    dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(keepOthers);
    // Created before the click so it is already in place when boxes open during the click's
    // handling.
    MessageBoxAnswer answer(answers);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    // Boxes come back in the order shown, for example the confirmation then the success box.
    return answer.boxes();
}

QVector<MessageBoxAnswer::Box> remove(User& dialog, int row, const QStringList& answers = {QStringLiteral("pButtonOk")})
{
    // A negative row skips selection, so the delete button is pressed with nothing selected, which
    // deleteFailures relies on.
    if (row >= 0)
        grid(dialog)->selectRow(row);
    MessageBoxAnswer answer(answers);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    return answer.boxes();
}

QStringList texts(const QVector<MessageBoxAnswer::Box>& boxes)
{
    QStringList out;
    for (const auto& box : boxes)
        out << box.text;
    return out;
}

} // namespace

// Each slot gets its own directory and freshly opened stores from init, so rows seeded in one test
// do not reach the next.
class TestUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAccountIsStoredHashedAndNeverShown();
    void refusedAccounts_data();
    void refusedAccounts();
    void existingSerialRefusedBeforeAsking();
    void cancelKeepsEntriesAndStoresNothing();
    void newAccountReplacesOrJoinsTheOthers_data();
    void newAccountReplacesOrJoinsTheOthers();
    void accountsGoToTheNetworkStoreInSerialMode();
    void refusedStoreKeepsTheOldAccounts();
    void deleteRemovesTheSelectedAccount();
    void deleteFailures();
    void gridListsEachAccountOnce();
    void loginLeavesTheHashedAccountFile();

private:
    // Owns the per-test directory; cleanup resets it only after the stores are closed.
    std::unique_ptr<TestDir> m_dir;
};

void TestUser::initTestCase()
{
    QString missing;
    // Fails the whole run before any test, naming the first unset variable, when the peers'
    // environment is missing.
    QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_HOST2", "VCD_MYSQL_PORT"}, &missing),
        qPrintable("peer not started: " + missing));
}

void TestUser::init()
{
    m_dir = std::make_unique<TestDir>();
    // Mode "2" makes database.db2 the default connection, as
    // accountsGoToTheNetworkStoreInSerialMode asserts.
    QVERIFY(StoreSetup::openStores(QStringLiteral("2")));
    // Writes the settings before any dialog is built, so dialogs read the peers from this test's
    // cloud.ini.
    CloudIni::write(m_dir->filePath(QStringLiteral("cloud.ini")));
    // The "cn" region's peer is the one holding kSerial with kPassword.
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
}

void TestUser::cleanup()
{
    StoreSetup::closeStores();
    m_dir.reset();
}

void TestUser::registeredAccountIsStoredHashedAndNeverShown()
{
    // Created before the dialog so it captures every line logged during the add.
    LogCapture log;
    User dialog;
    dialog.show();
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_2"))->echoMode(), QLineEdit::Password);

    const auto boxes = add(dialog, kSerial, kPassword, false);
    // Two boxes, confirmation then success; no replace prompt appears because no accounts exist
    // yet.
    QCOMPARE(texts(boxes), QStringList({"确认添加该设备？", "设备添加成功！"}));
    QVERIFY(!dialog.isVisible());

    const QVector<DeviceVo> rows = accounts();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().devicename, kSerial);
    QVERIFY(PasswordHash::isHashed(rows.first().devicepassword));
    QVERIFY(PasswordHash::verify(kPassword, rows.first().devicepassword));
    // Searches the raw bytes of both stores and their side files, not just the user table, so a
    // plaintext copy anywhere on disk fails the test.
    QVERIFY(!storeBytes().contains(kPassword.toUtf8()));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(kPassword), qPrintable(line));

    // The grid shows the mask, and a double-click on it keeps the mask.
    dialog.show();
    QTableWidget* table = grid(dialog);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), kSerial);
    QCOMPARE(table->item(0, 1)->text(), User::mask());
    // Two rounds, so a second double-click on the password cell must also leave the mask in place.
    for (int click = 0; click < 2; ++click) {
        const QPoint at = table->visualItemRect(table->item(0, 1)).center();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(table->item(0, 1)->text(), User::mask());
    }
    const QPoint serialCell = table->visualItemRect(table->item(0, 0)).center();
    // The serial cell keeps its text after a double-click as well.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, serialCell);
    QCOMPARE(table->item(0, 0)->text(), kSerial);
}

void TestUser::refusedAccounts_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    // Wrong credentials are refused after the confirmation box, while an empty field is refused
    // before any confirmation is asked.
    const QStringList wrong {"确认添加该设备？", "用户名或密码错误！"};
    const QStringList empty {"输入的设备号或密码不能为空！"};
    QTest::newRow("unknown serial") << "NO-SUCH"
                                    << "pw-cn" << wrong;
    // Matching is expected to be exact: a different letter case or a trailing space counts as
    // wrong.
    QTest::newRow("other letter case") << kSerial << "PW-CN" << wrong;
    QTest::newRow("trailing space") << kSerial << "pw-cn " << wrong;
    QTest::newRow("inactive registration's password") << kSerial << "old-cn" << wrong;
    QTest::newRow("inactive device") << "DEV-OFF"
                                     << "off" << wrong;
    QTest::newRow("serial in other case") << "dev-a"
                                          << "pw-cn" << wrong;
    // A password that belongs to the "en" region is refused while the dialog works against "cn".
    QTest::newRow("other region's password") << kSerial << "pw-en" << wrong;
    QTest::newRow("no serial") << ""
                               << "pw-cn" << empty;
    QTest::newRow("no password") << kSerial << "" << empty;
}

void TestUser::refusedAccounts()
{
    QFETCH(QString, serial);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);
    User dialog;
    dialog.show();
    const auto boxes = add(dialog, serial, password, false);
    QCOMPARE(texts(boxes), messages);
    // In both the wrong-credential and the empty-field cases the final box is the error box.
    QCOMPARE(boxes.last().title, QStringLiteral("错误"));
    QCOMPARE(boxes.last().icon, QStringLiteral("warnning"));
    QVERIFY(accounts().isEmpty());
    // The dialog stays for another try, the serial still typed.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), serial);
}

void TestUser::existingSerialRefusedBeforeAsking()
{
    // Seeded with any password: the duplicate check is expected to run before confirmation and
    // before the cloud lookup.
    addAccount(kSerial, QStringLiteral("anything"));
    User dialog;
    dialog.show();
    // Only one box, so no confirmation was asked for.
    QCOMPARE(texts(add(dialog, kSerial, kPassword, true)), QStringList({"设备已存在，请勿重复添加！"}));
    QVERIFY(dialog.isVisible());
    QCOMPARE(serials(), QStringList({kSerial}));
}

void TestUser::cancelKeepsEntriesAndStoresNothing()
{
    User dialog;
    dialog.show();
    // Cancelling the first box ends the flow; neither a replace prompt nor a result box follows.
    QCOMPARE(texts(add(dialog, kSerial, kPassword, false, {QStringLiteral("pButtonCancel")})),
        QStringList({"确认添加该设备？"}));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), kSerial);
    QVERIFY(accounts().isEmpty());
}

void TestUser::newAccountReplacesOrJoinsTheOthers_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("keepOthers");
    // answer replies to the second box. In the two replace rows that box is the replace prompt; in
    // the others it is the success box, which the answer merely closes.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("after");
    const QStringList old {"OLD-1", "OLD-2"};
    const QString confirm = QStringLiteral("确认添加该设备？");
    const QString replace = QStringLiteral("添加后将删除其他已添加的设备账号，是否继续？");
    const QString added = QStringLiteral("设备添加成功！");
    QTest::newRow("not ticked, replace agreed")
        << old << false << "pButtonOk" << QStringList {confirm, replace, added} << QStringList {kSerial};
    QTest::newRow("not ticked, replace cancelled")
        << old << false << "pButtonCancel" << QStringList {confirm, replace} << old;
    // Ticked keeps OLD-1 and OLD-2, appends the new serial after them, and asks nothing about
    // replacing.
    QTest::newRow("ticked") << old << true << "pButtonOk" << QStringList {confirm, added}
                            << (old + QStringList {kSerial});
    // With nothing stored there is nothing to replace, so the replace prompt is skipped even
    // though the box is unticked.
    QTest::newRow("not ticked, nothing to replace")
        << QStringList() << false << "pButtonOk" << QStringList {confirm, added} << QStringList {kSerial};
}

void TestUser::newAccountReplacesOrJoinsTheOthers()
{
    QFETCH(QStringList, before);
    QFETCH(bool, keepOthers);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, after);
    for (const QString& serial : before)
        addAccount(serial, QStringLiteral("a"));
    User dialog;
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QCOMPARE(box->text(), QStringLiteral("保留已添加的设备"));
    // The box starts unticked, so replacing the other accounts is the default.
    QVERIFY(!box->isChecked());

    const auto boxes = add(dialog, kSerial, kPassword, keepOthers, {QStringLiteral("pButtonOk"), answer});
    QCOMPARE(texts(boxes), messages);
    QCOMPARE(serials(), after);
    // Success is read from the final box; only then does the dialog hide, otherwise it stays open
    // with the serial still typed.
    const bool added = messages.last() == QStringLiteral("设备添加成功！");
    QCOMPARE(dialog.isVisible(), !added);
    if (!added)
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), kSerial);
}

// A fresh install runs in serial mode; its accounts still go to the network
// store, where the fetch reads them.
void TestUser::accountsGoToTheNetworkStoreInSerialMode()
{
    // Mode "2", set by init, leaves database.db2 as the default store.
    QCOMPARE(QSqlDatabase::database().databaseName(), QStringLiteral("database.db2"));
    User dialog;
    dialog.show();
    QCOMPARE(add(dialog, kSerial, kPassword, false).last().text, QStringLiteral("设备添加成功！"));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM user WHERE devicename = '%1'").arg(kSerial);
    // Sets each mode in database.ini and reopens the default connection. The count is expected to
    // be 0 in mode "2" and 1 in mode "3", whose store is database.db3.
    for (const QString mode : {"2", "3"}) {
        QSettings ini(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("systemCfg/get"), mode);
        ini.sync();
        QVERIFY(DataBase::Instance()->openDatabase());
        QSqlQuery store(QSqlDatabase::database());
        QVERIFY(store.exec(count) && store.next());
        QCOMPARE(store.value(0).toInt(), mode == QLatin1String("3") ? 1 : 0);
    }
}

// Clearing the others and storing the new account is one step: a store
// that refuses the new row must leave the old accounts in place.
void TestUser::refusedStoreKeepsTheOldAccounts()
{
    addAccount(QStringLiteral("OLD-1"), QStringLiteral("a"));
    addAccount(QStringLiteral("OLD-2"), QStringLiteral("b"));
    // The trigger aborts every insert into user in database.db3, so the dialog's write of the new
    // row fails.
    QVERIFY(execOnAccounts(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON user BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    User dialog;
    dialog.show();
    const auto boxes = add(dialog, kSerial, kPassword, false);
    // The single answer also agrees to the replace prompt, so the third box reports the failed
    // store.
    QCOMPARE(texts(boxes),
        QStringList({"确认添加该设备？", "添加后将删除其他已添加的设备账号，是否继续？", "设备添加失败！"}));
    QCOMPARE(boxes.last().title, QStringLiteral("错误"));
    // The old accounts survive because clearing them and inserting are expected to succeed or fail
    // together.
    QCOMPARE(serials(), QStringList({"OLD-1", "OLD-2"}));
    // The grid still lists the two old accounts.
    QCOMPARE(grid(dialog)->rowCount(), 2);
    QVERIFY(dialog.isVisible());
}

void TestUser::deleteRemovesTheSelectedAccount()
{
    addAccount(QStringLiteral("A-1"), QStringLiteral("a"));
    addAccount(QStringLiteral("B-2"), QStringLiteral("b"));
    User dialog;
    dialog.show();

    // "取消" changes nothing and keeps the dialog open.
    QCOMPARE(texts(remove(dialog, 1, {QStringLiteral("pButtonCancel")})), QStringList({"确认删除吗？"}));
    QVERIFY(dialog.isVisible());
    QCOMPARE(serials(), QStringList({"A-1", "B-2"}));

    // Deleting row 1 leaves only A-1.
    const auto boxes = remove(dialog, 1);
    QCOMPARE(texts(boxes), QStringList({"确认删除吗？", "成功删除该设备！"}));
    QCOMPARE(serials(), QStringList({"A-1"}));
    QVERIFY(!dialog.isVisible());
    // The grid is reloaded with the one remaining row.
    QCOMPARE(grid(dialog)->rowCount(), 1);
}

void TestUser::deleteFailures()
{
    addAccount(QStringLiteral("A-1"), QStringLiteral("a"));
    User dialog;
    dialog.show();
    // With no row selected, only an information box appears.
    auto boxes = remove(dialog, -1);
    QCOMPARE(texts(boxes), QStringList({"请先选中要删除的设备号！"}));
    QCOMPARE(boxes.last().icon, QStringLiteral("information"));
    QVERIFY(dialog.isVisible());

    // This trigger aborts deletes in database.db3, so removing row 0 (A-1) fails and the row
    // stays.
    QVERIFY(execOnAccounts(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON user BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    boxes = remove(dialog, 0);
    QCOMPARE(texts(boxes), QStringList({"确认删除吗？", "设备删除失败！"}));
    QCOMPARE(boxes.last().title, QStringLiteral("错误"));
    QCOMPARE(serials(), QStringList({"A-1"}));
}

// The dialog stays alive after it closes and opens again over the same
// grid: a reload must not leave rows of the earlier list behind.
void TestUser::gridListsEachAccountOnce()
{
    addAccount(QStringLiteral("A-1"), QStringLiteral("a"));
    addAccount(QStringLiteral("B-2"), QStringLiteral("b"));
    User dialog;
    dialog.show();
    QCOMPARE(grid(dialog)->rowCount(), 2);
    // Keeps the others, so after the add the grid should hold three rows, each serial once and
    // every password cell masked.
    add(dialog, kSerial, kPassword, true);
    QTableWidget* table = grid(dialog);
    QCOMPARE(table->rowCount(), 3);
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        shown << table->item(row, 0)->text();
        QCOMPARE(table->item(row, 1)->text(), User::mask());
    }
    QCOMPARE(shown, QStringList({"A-1", "B-2", kSerial}));
}

void TestUser::loginLeavesTheHashedAccountFile()
{
    // Relative to the current directory; a failed login must not create it.
    const QString file = QStringLiteral("./saveFile/user.ini");
    Login login;
    login.show();
    auto* serial = login.findChild<QLineEdit*>(QStringLiteral("devicename"));
    auto* password = login.findChild<QLineEdit*>(QStringLiteral("devicepassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    auto* connect = login.findChild<QPushButton*>(QStringLiteral("pushButton"));

    serial->setText(kSerial);
    password->setText(QStringLiteral("wrong"));
    {
        // Scoped so that each answerer sees only the boxes of its own click.
        MessageBoxAnswer answer;
        QTest::mouseClick(connect, Qt::LeftButton);
        QCOMPARE(answer.last().text, QStringLiteral("账号或密码错误！"));
    }
    QVERIFY(!QFile::exists(file));
    QVERIFY(login.isVisible());

    // Starts capturing only for the successful attempt, where the password is expected to be
    // handled.
    LogCapture log;
    password->setText(kPassword);
    {
        MessageBoxAnswer answer;
        QTest::mouseClick(connect, Qt::LeftButton);
        QCOMPARE(answer.last().text, QStringLiteral("已保存"));
    }
    QVERIFY(!login.isVisible());
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw bytes are checked before parsing, so the plain password appearing anywhere in the
    // file fails the test.
    QVERIFY(!raw.readAll().contains(kPassword.toUtf8()));
    QSettings ini(file, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QCOMPARE(ini.value(QStringLiteral("systemCfg/devicename")).toString(), kSerial);
    const QString stored = ini.value(QStringLiteral("systemCfg/devicepassword")).toString();
    // The stored value must be a hash that verifies against the plain password.
    QVERIFY(PasswordHash::isHashed(stored));
    QVERIFY(PasswordHash::verify(kPassword, stored));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(kPassword), qPrintable(line));
}

QTEST_MAIN(TestUser)
#include "tst_user.moc"
