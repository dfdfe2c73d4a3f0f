/*
 * Qt Test cases for the main window built by IndexFixture: how its widgets start out, what it does
 * to settings and files at startup, and how it reacts to a language change. Each test creates a
 * fresh fixture, then inspects the widgets or the files left in the fixture's directory. Anything
 * the window reads at startup has to be written before window() is called. Data-driven cases pair
 * a _data function, which declares rows, with a body that fetches them, so every row runs against
 * its own fixture.
 */
#include "indexfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "passwordhash.h"
#include "storeactions.h"

// Each private slot is run by QTest as one test function, and each _data slot feeds rows to the
// slot of the same name without the suffix.
class TestIndexShell : public QObject
{
    Q_OBJECT
private slots:
    void builtWindowState();
    void legacyAccountImport_data();
    void legacyAccountImport();
    void reportOptionDefault_data();
    void reportOptionDefault();
    void logosReplacedAtEveryStart();
    void dateLocaleFollowsLanguage_data();
    void dateLocaleFollowsLanguage();
    void languageChangeKeepsOneDataMenu();
};

void TestIndexShell::builtWindowState()
{
    IndexFixture fx;
    auto w = fx.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("禾岚生化管理平台"));
    QVERIFY(!w->windowIcon().isNull());
    QVERIFY(w->windowState() & Qt::WindowMaximized);

    auto* list = w->findChild<QTableWidget*>("tableWidget");
    // The list has nine columns with column 0 hidden, and it is read-only with whole-row
    // selection, unlike the results table checked below.
    QCOMPARE(list->columnCount(), 9);
    QVERIFY(list->isColumnHidden(0));
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(results->columnCount(), 5);
    QVERIFY(results->editTriggers() != QAbstractItemView::NoEditTriggers);

    QVERIFY(!w->findChild<QPushButton*>("pushButton_7")->isVisible());
    for (const char* name : {"pushButton_11", "pushButton_10", "pushButton_12"})
        QCOMPARE(w->findChild<QPushButton*>(name)->width(), 165);
    QCOMPARE(w->findChild<QPushButton*>("pushButton_15")->shortcut(), QKeySequence(QStringLiteral("Delete")));
    QCOMPARE(w->findChild<QPushButton*>("pushButton_6")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(w->findChild<QPushButton*>("pushButton_11")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(w->findChild<QPushButton*>("pushButton_3")->shortcut(), QKeySequence(QStringLiteral("F2")));

    // Both date edits start at today's date at midnight and share one display format.
    for (const char* name : {"chkdatetime", "sendinspectordate"}) {
        auto* edit = w->findChild<QDateTimeEdit*>(name);
        QCOMPARE(edit->date(), QDate::currentDate());
        QCOMPARE(edit->time(), QTime(0, 0));
        QVERIFY(edit->calendarPopup());
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
    auto* sex = w->findChild<QComboBox*>("animalsexname1");
    QVERIFY(sex->isEditable());

    // The data button carries a menu whose three entries must appear in this exact order.
    QMenu* menu = w->findChild<QPushButton*>("pushButton_10")->menu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList {"数据备份", "数据恢复", "报告回收站"}));
}

// Columns hold the user.ini text, whether SN-42 is already in the store, the expected row count,
// and whether the file survives. Every row expects the file to be gone afterwards, whether or not
// an account was imported.
void TestIndexShell::legacyAccountImport_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<bool>("alreadyStored");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<bool>("fileKept");
    const QString both = "[systemCfg]\ndevicename=SN-42\ndevicepassword=s3cret\n";
    QTest::newRow("both keys") << both << false << 1 << false;
    QTest::newRow("serial already stored") << both << true << 1 << false;
    QTest::newRow("only the serial") << "[systemCfg]\ndevicename=SN-42\n" << false << 0 << false;
    QTest::newRow("empty password") << "[systemCfg]\ndevicename=SN-42\ndevicepassword=\n" << false << 0 << false;
    QTest::newRow("no file") << QString() << false << 0 << false;
}

void TestIndexShell::legacyAccountImport()
{
    QFETCH(QString, contents);
    QFETCH(bool, alreadyStored);
    QFETCH(int, accounts);
    QFETCH(bool, fileKept);
    IndexFixture fx;
    // Inserting SN-42 beforehand checks that the import leaves it as a single row instead of
    // adding a second one.
    if (alreadyStored) {
        Userdb users;
        QVERIFY(users.insert(DeviceVo {0, "SN-42", "older"}));
    }
    // The "no file" row passes a null QString, so isNull() skips writing, and no user.ini exists
    // when the window starts.
    if (!contents.isNull())
        QVERIFY(fx.dir().writeFile("saveFile/user.ini", contents.toUtf8()));
    auto w = fx.window();

    // Accounts live in the network store, whatever the mode.
    QSqlDatabase network = StoreFiles::open(fx.dir().filePath("database.db3"));
    const QStringList rows
        = StoreFiles::rows(network, "SELECT devicename, devicepassword FROM user WHERE devicename = 'SN-42'");
    StoreFiles::close(network);
    QCOMPARE(rows.size(), accounts);
    for (const QString& row : rows) {
        // The stored password is taken as the field after the first '|'. It must be in hashed form
        // and must not contain the plaintext from the ini file.
        const QString stored = row.section('|', 1);
        QVERIFY2(PasswordHash::isHashed(stored), qPrintable(stored));
        QVERIFY(!stored.contains("s3cret"));
    }
    QCOMPARE(QFile::exists(fx.dir().filePath("saveFile/user.ini")), fileKept);
}

// Columns hold the optEnable value stored before startup and the value expected afterwards. An
// absent key or -1 is replaced with 4864, while 0 and 6 are left alone.
void TestIndexShell::reportOptionDefault_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("after");
    QTest::newRow("absent") << QVariant() << 4864;
    QTest::newRow("zero stays") << QVariant(0) << 0;
    QTest::newRow("minus one") << QVariant(-1) << 4864;
    QTest::newRow("user's mask stays") << QVariant(6) << 6;
}

void TestIndexShell::reportOptionDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(int, after);
    IndexFixture fx;
    // An invalid QVariant leaves the key unset, which covers the "absent" row.
    if (stored.isValid())
        IndexFixture::setSetting("printsetting.ini", "optEnable", stored);
    auto w = fx.window();
    QSettings settings("./saveFile/printsetting.ini", QSettings::IniFormat);
    QCOMPARE(settings.value("systemCfg/optEnable").toInt(), after);
}

// Both logo files are pre-filled with junk bytes, so the test only passes if startup overwrites
// existing files rather than just creating missing ones.
void TestIndexShell::logosReplacedAtEveryStart()
{
    IndexFixture fx;
    QVERIFY(fx.dir().writeFile("print_logo.png", "old"));
    QVERIFY(fx.dir().writeFile("print_logo_zb.png", "old"));
    auto w = fx.window();
    // The comparison is between decoded images, so the files have to decode to the same pixels as
    // the embedded resources.
    QCOMPARE(QImage(fx.dir().filePath("print_logo.png")), QImage(":/images/logo_board.png"));
    QCOMPARE(QImage(fx.dir().filePath("print_logo_zb.png")), QImage(":/images/logo_zb.png"));
}

// Columns hold the stored language name and the expected QLocale language as an int. The accented,
// dotted Spanish name and an unrecognised name both resolve, the latter to Chinese.
void TestIndexShell::dateLocaleFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("locale");
    QTest::newRow("Vietnamese") << "Vietnamese" << int(QLocale::Vietnamese);
    QTest::newRow("Portuguese") << "Portuguese" << int(QLocale::Portuguese);
    QTest::newRow("Ukrainian") << "Ukrainian" << int(QLocale::Ukrainian);
    QTest::newRow("legacy Spanish") << QString::fromUtf8("Español.") << int(QLocale::Spanish);
    QTest::newRow("Chinese") << "Chinese" << int(QLocale::Chinese);
    QTest::newRow("unknown") << "Turkish" << int(QLocale::Chinese);
}

void TestIndexShell::dateLocaleFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, locale);
    IndexFixture fx;
    // The UTF-8 codec is set so that the non-ASCII Spanish name is written in a form the window
    // reads back unchanged.
    auto storeLanguage = [](const QString& name) {
        QSettings settings("./saveFile/systemsetting.ini", QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.setValue("ChangeLanguage/Language", name);
    };
    storeLanguage(language);
    {
        auto w = fx.window();
        for (const char* name : {"chkdatetime", "sendinspectordate"})
            QCOMPARE(int(w->findChild<QDateTimeEdit*>(name)->locale().language()), locale);
    }
    // The same after a change to it from another language.
    storeLanguage("Italian");
    // This window starts under Italian. The stored language is then changed and a LanguageChange
    // event is sent, so it has to re-read the setting without being rebuilt.
    auto w = fx.window();
    storeLanguage(language);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    for (const char* name : {"chkdatetime", "sendinspectordate"})
        QCOMPARE(int(w->findChild<QDateTimeEdit*>(name)->locale().language()), locale);
}

// After two language switches, the button must keep the same QMenu with three retranslated
// entries, so retranslation updates the entries in place instead of adding new ones.
void TestIndexShell::languageChangeKeepsOneDataMenu()
{
    IndexFixture fx;
    auto w = fx.window();
    QMenu* menu = w->findChild<QPushButton*>("pushButton_10")->menu();
    QAction* first = menu->actions().first();
    int triggered = 0;
    // The counter is tied to the original first action, so it only moves if that same object is
    // still the one that fires.
    connect(first, &QAction::triggered, [&] { ++triggered; });

    CurrentLanguage::setLanguage("English");
    // Event processing lets the window handle the language change before the next switch.
    QCoreApplication::processEvents();
    CurrentLanguage::setLanguage("Russian");
    QCoreApplication::processEvents();

    QCOMPARE(w->findChild<QPushButton*>("pushButton_10")->menu(), menu);
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Создать резервную копию"));
    QVERIFY(w->findChild<QLabel*>("modelabel")->text().isEmpty());
    // The entry's own slot opens a file dialog; only the count matters here.
    auto* actions = w->findChild<StoreActions*>();
    QVERIFY(actions);
    // This removes only the connections from the action to the StoreActions object, which leaves
    // the counting lambda attached.
    first->disconnect(actions);
    first->trigger();
    QCOMPARE(triggered, 1);
}

// QTEST_MAIN provides main(). The moc include is needed because this Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(TestIndexShell)
#include "tst_index_shell.moc"
