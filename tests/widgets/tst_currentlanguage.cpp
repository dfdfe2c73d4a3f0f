/*
 * Tests CurrentLanguage's storage of language and region in saveFile/systemsetting.ini under the
 * working directory, and what setting a language changes: the application style sheet, the
 * program's translator, Qt's own dialog texts, language-change events and the default locale. Each
 * test opens a TestDir, so it reads and writes a settings file of its own. One QApplication serves
 * every test, so the language, translators and style sheet left by one test or row are still in
 * force when the next begins. The helpers below fetch expected and actual texts, and
 * LanguageChangeCounter watches events through an application-wide filter.
 */
#include "commonfunc.h"
#include "currentlanguage.h"
#include "testdir.h"
#include "translate.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

static QString resourceText(const QString& path)
{
    QFile f(path);
    // An unreadable resource yields an empty string, which is why callers that compare sheets
    // first check for non-empty text.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

static QString highWord()
{
    // Looks up a source word in context "T". With no translation loaded, Qt returns the source
    // text itself, which languageWithoutFilesEmptiesTranslator relies on.
    return QCoreApplication::translate("T", "高");
}

// Qt's own texts as a standard dialog shows them.
static QString cancelButtonText()
{
    // A new box per call, so the text reflects whatever Qt translation is installed at that
    // moment.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

static QString fileDialogLookIn()
{
    // Asks the translator directly under the QFileDialog context, without building a dialog.
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

// Counts the language-change events that reach the application's objects.
class LanguageChangeCounter : public QObject
{
public:
    // A filter on qApp sees events sent to every object of the application.
    LanguageChangeCounter() { qApp->installEventFilter(this); }
    // Removed on destruction so no filter outlives the counter.
    ~LanguageChangeCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets each event go on to its receiver as usual.
        return false;
    }
};

class TestCurrentLanguage : public QObject
{
    Q_OBJECT
private slots:
    void settingsRoundTrip();
    void legacySpanishName_data();
    void legacySpanishName();
    void loadsStyleSheetAndTranslation_data();
    void loadsStyleSheetAndTranslation();
    void sameLanguageReloadsNothing();
    void startUpAppliesStoredLanguageOrChinese_data();
    void startUpAppliesStoredLanguageOrChinese();
    void languageWithoutFilesEmptiesTranslator_data();
    void languageWithoutFilesEmptiesTranslator();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void regionChangeReachesHandlerAfterStoring();
    void datesFollowLanguageNumbersDoNot_data();
    void datesFollowLanguageNumbersDoNot();
};

void TestCurrentLanguage::settingsRoundTrip()
{
    TestDir dir;
    // A fresh folder has no settings file, so both reads come back empty.
    QCOMPARE(CurrentLanguage::getLanguage(), QString());
    QCOMPARE(CurrentLanguage::getDbsource(), QString());

    CurrentLanguage::setDbsource("cn");
    CurrentLanguage::setLanguage("Chinese");
    // The first write creates the saveFile folder and the file beneath the working directory.
    QVERIFY(QFile::exists(dir.filePath("saveFile/systemsetting.ini")));
    QCOMPARE(CurrentLanguage::getLanguage(), QString("Chinese"));
    QCOMPARE(CurrentLanguage::getDbsource(), QString("cn"));

    // Read afresh at every access: an edit made meanwhile is seen at once.
    QVERIFY(dir.writeFile("saveFile/systemsetting.ini", "[ChangeLanguage]\nLanguage=Vietnamese\nDbsource=en\n"));
    QCOMPARE(CurrentLanguage::getLanguage(), QString("Vietnamese"));
    QCOMPARE(CurrentLanguage::getDbsource(), QString("en"));

    // Names other than the nine are stored as given.
    CurrentLanguage::setLanguage("Turkish");
    // Turkish is not among the known names, yet it is stored and read back unchanged.
    QCOMPARE(CurrentLanguage::getLanguage(), QString("Turkish"));
}

void TestCurrentLanguage::legacySpanishName_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("utf-8 text") << QByteArray("[ChangeLanguage]\nLanguage=Español.\n");
    // The same legacy name, written with QSettings' \x escape instead of raw UTF-8; both rows must
    // read as Spanish.
    QTest::newRow("escaped text") << QByteArray("[ChangeLanguage]\nLanguage=Espa\\xf1ol.\n");
}

void TestCurrentLanguage::legacySpanishName()
{
    QFETCH(QByteArray, ini);
    TestDir dir;
    QVERIFY(dir.writeFile("saveFile/systemsetting.ini", ini));
    // The legacy name, trailing dot included, is reported under the plain name.
    QCOMPARE(CurrentLanguage::getLanguage(), QString("Spanish"));

    // Writing the language back, as every start does, stores the plain name.
    CurrentLanguage::setLanguage(CurrentLanguage::getLanguage());
    QSettings settings(dir.filePath("saveFile/systemsetting.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value("ChangeLanguage/Language").toString(), QString("Spanish"));
    // Writing the language back also applied the Spanish sheet and translation.
    QCOMPARE(qApp->styleSheet(), resourceText(":/style_sp.qss"));
    QCOMPARE(highWord(), QString("Alto"));
}

void TestCurrentLanguage::loadsStyleSheetAndTranslation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    // Consecutive rows differ, so each one loads and replaces Qt's texts of
    // the row before. Vietnamese Qt texts are the program's own.
    QTest::newRow("English") << "English"
                             << ":/style_en.qss"
                             << "High"
                             << "Low"
                             << "Cancel"
                             << "Look in:";
    QTest::newRow("Chinese") << "Chinese"
                             << ":/style.qss"
                             << "高"
                             << "低"
                             << "取消"
                             << "查找范围：";
    QTest::newRow("French") << "French"
                            << ":/style_fr.qss"
                            << "Élevé"
                            << "Faible"
                            << "Annuler"
                            << "Voir dans :";
    QTest::newRow("Spanish") << "Spanish"
                             << ":/style_sp.qss"
                             << "Alto"
                             << "Bajo"
                             << "Cancelar"
                             << "Ver en:";
    QTest::newRow("Russian") << "Russian"
                             << ":/style_ru.qss"
                             << "Высокие показатели"
                             << "Низкие показатели"
                             << "Отмена"
                             << "Перейти к:";
    // Italian and Vietnamese share the Spanish sheet and Ukrainian the Russian one, so in these
    // rows the translated words, not the sheet, prove which language loaded.
    QTest::newRow("Italian") << "Italian"
                             << ":/style_sp.qss"
                             << "Alto"
                             << "Basso"
                             << "Annulla"
                             << "Cerca in:";
    QTest::newRow("Vietnamese") << "Vietnamese"
                                << ":/style_sp.qss"
                                << "Cao"
                                << "Thấp"
                                << "Hủy"
                                << "Tìm trong:";
    QTest::newRow("Portuguese") << "Portuguese"
                                << ":/style_po.qss"
                                << "Alto"
                                << "Baixo"
                                << "Cancelar"
                                << "Procurar em:";
    QTest::newRow("Ukrainian") << "Ukrainian"
                               << ":/style_ru.qss"
                               << "Високий"
                               << "Низький"
                               << "Скасувати"
                               << "Перегляд в:";
}

void TestCurrentLanguage::loadsStyleSheetAndTranslation()
{
    QFETCH(QString, language);
    QFETCH(QString, styleSheet);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    TestDir dir;
    // Created after setLanguage's target is fetched but before the call, so it counts only events
    // caused by that call.
    LanguageChangeCounter events;

    CurrentLanguage::setLanguage(language);

    const QString sheet = resourceText(styleSheet);
    // Guards against an empty expected sheet matching an empty application sheet.
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(qApp->styleSheet(), sheet);
    QCOMPARE(highWord(), high);
    QCOMPARE(QCoreApplication::translate("T", "低"), low);
    QCOMPARE(cancelButtonText(), cancel);
    QCOMPARE(fileDialogLookIn(), lookIn);
    // Each row differs from the one before, so switching must send at least one language-change
    // event.
    QVERIFY(events.count > 0);
}

void TestCurrentLanguage::sameLanguageReloadsNothing()
{
    TestDir dir;
    CurrentLanguage::setLanguage("English");
    // A hand-set sheet that any reload of English would overwrite.
    qApp->setStyleSheet("QWidget { color: red; }");
    // Created after the first call, so only the repeated call is counted.
    LanguageChangeCounter events;

    CurrentLanguage::setLanguage("English");

    QCOMPARE(events.count, 0);
    QCOMPARE(qApp->styleSheet(), QString("QWidget { color: red; }"));
    // The English translation from the first call is still installed.
    QCOMPARE(highWord(), QString("High"));
}

void TestCurrentLanguage::startUpAppliesStoredLanguageOrChinese_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("first run: no file") << QByteArray() << "Chinese"
                                        << ":/style.qss"
                                        << "取消";
    QTest::newRow("no language in the file") << QByteArray("[ChangeLanguage]\nDbsource=cn\n") << "Chinese"
                                             << ":/style.qss"
                                             << "取消";
    QTest::newRow("empty language") << QByteArray("[ChangeLanguage]\nLanguage=\n") << "Chinese"
                                    << ":/style.qss"
                                    << "取消";
    QTest::newRow("legacy Spanish name") << QByteArray("[ChangeLanguage]\nLanguage=Español.\n") << "Spanish"
                                         << ":/style_sp.qss"
                                         << "Cancelar";
    QTest::newRow("Italian") << QByteArray("[ChangeLanguage]\nLanguage=Italian\n") << "Italian"
                             << ":/style_sp.qss"
                             << "Annulla";
}

// What start-up applies is also what it leaves stored, so windows and dialogs
// that read the setting later agree with the interface.
void TestCurrentLanguage::startUpAppliesStoredLanguageOrChinese()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, language);
    QFETCH(QString, styleSheet);
    QFETCH(QString, cancel);
    TestDir dir;
    // Starts from English, which differs from every row's expected result, so an apply that
    // changes nothing fails the checks.
    CurrentLanguage::setLanguage("English");
    // Deletes the file the line above just wrote, so the first row really has no file.
    QFile::remove(dir.filePath("saveFile/systemsetting.ini"));
    // An empty ini column means the file stays absent.
    if (!ini.isEmpty())
        QVERIFY(dir.writeFile("saveFile/systemsetting.ini", ini));

    CurrentLanguage::applyStoredLanguage();

    // applyStoredLanguage leaves its choice stored: Chinese when the file, key or value is
    // missing, and the plain name for the legacy one.
    QCOMPARE(CurrentLanguage::getLanguage(), language);
    QCOMPARE(qApp->styleSheet(), resourceText(styleSheet));
    QCOMPARE(cancelButtonText(), cancel);
}

void TestCurrentLanguage::languageWithoutFilesEmptiesTranslator_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Turkish") << "Turkish";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown name") << "Klingon";
    // Names are matched case-sensitively, so lower-case english loads nothing.
    QTest::newRow("wrong case") << "english";
}

void TestCurrentLanguage::languageWithoutFilesEmptiesTranslator()
{
    QFETCH(QString, language);
    TestDir dir;
    // Russian is loaded first, so the translator holds texts that must then disappear.
    CurrentLanguage::setLanguage("Russian");
    QCOMPARE(highWord(), QString("Высокие показатели"));
    QCOMPARE(cancelButtonText(), QString("Отмена"));

    CurrentLanguage::setLanguage(language);

    // The interface falls back to its Chinese source texts and Qt's to its
    // English ones; the style sheet in force stays.
    QCOMPARE(highWord(), QString("高"));
    // Qt's texts fall back to English once the Russian Qt translation is gone.
    QCOMPARE(cancelButtonText(), QString("Cancel"));
    QCOMPARE(qApp->styleSheet(), resourceText(":/style_ru.qss"));
    // The name is stored as given, even though no files were loaded for it.
    QCOMPARE(CurrentLanguage::getLanguage(), language);

    // A later known language loads again into the same translator.
    CurrentLanguage::setLanguage("English");
    // A known language loads again, showing the earlier empty state did not stick.
    QCOMPARE(highWord(), QString("High"));
}

void TestCurrentLanguage::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The save dialog's labels, its two buttons, then the print preview's
    // title and two of its toolbar actions.
    QTest::addColumn<QStringList>("fileDialog");
    QTest::addColumn<QStringList>("preview");
    QTest::newRow("Vietnamese") << "Vietnamese"
                                << QStringList {"Tìm trong:", "&Tên tệp:", "Loại tệp:", "&Lưu", "Hủy"}
                                << QStringList {"Xem trước", "Trang sau", "Thiết lập trang"};
    QTest::newRow("French") << "French"
                            << QStringList {"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Enregistrer",
                                   "Annuler"}
                            << QStringList {"Aperçu avant impression", "Page suivante", "Mise en page"};
    QTest::newRow("English") << "English"
                             << QStringList {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"}
                             << QStringList {"Print Preview", "Next page", "Page setup"};
}

// The widget-based file dialog and the print preview the program opens, as
// the user sees them.
void TestCurrentLanguage::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, fileDialog);
    QFETCH(QStringList, preview);
    TestDir dir;
    CurrentLanguage::setLanguage(language);

    // DontUseNativeDialog builds Qt's widget dialog, whose child widgets can be found by object
    // name.
    QFileDialog files(nullptr, QString(), dir.path());
    files.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode gives the button box a Save button instead of Open.
    files.setAcceptMode(QFileDialog::AcceptSave);
    QStringList shown;
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto* label = files.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        shown << label->text();
    }
    const auto* buttons = files.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
        shown << buttons->button(button)->text();
    QCOMPARE(shown, fileDialog);

    QPrinter printer;
    QPrintPreviewDialog dialog(&printer);
    QStringList actions;
    // Every action of the dialog is collected, so the toolbar's order does not matter.
    for (const QAction* action : dialog.findChildren<QAction*>())
        actions << action->text();
    QCOMPARE(dialog.windowTitle(), preview.at(0));
    for (const QString& text : preview.mid(1))
        QVERIFY2(actions.contains(text), qPrintable(text + " in " + actions.join(", ")));
}

void TestCurrentLanguage::regionChangeReachesHandlerAfterStoring()
{
    TestDir dir;
    CurrentLanguage::setDbsource("en"); // no handler connected: only stored
    QCOMPARE(CurrentLanguage::getDbsource(), QString("en"));

    QStringList received;
    QStringList storedWhenCalled;
    // Records both the region passed and the value stored at call time; equal lists show storing
    // happens before the handler runs.
    CurrentLanguage::setDbsourceHandler([&](const QString& region) {
        received << region;
        storedWhenCalled << CurrentLanguage::getDbsource();
    });
    CurrentLanguage::setDbsource("cn");
    // An empty region is stored and passed on too.
    CurrentLanguage::setDbsource("");
    // Cleared before received and storedWhenCalled, captured by reference, go out of scope.
    CurrentLanguage::setDbsourceHandler(nullptr);

    QCOMPARE(received, QStringList({"cn", ""}));
    QCOMPARE(storedWhenCalled, QStringList({"cn", ""}));
}

void TestCurrentLanguage::datesFollowLanguageNumbersDoNot_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("fileDate"); // a file dialog's date of 2024-03-05 14:07
    QTest::newRow("French") << "French" << int(QLocale::French) << "05/03/2024 14:07";
    QTest::newRow("Russian") << "Russian" << int(QLocale::Russian) << "05.03.2024 14:07";
    // English uses the short US form: month first, two-digit year, 12-hour clock.
    QTest::newRow("English") << "English" << int(QLocale::English) << "3/5/24 2:07 PM";
    QTest::newRow("Portuguese") << "Portuguese" << int(QLocale::Portuguese) << "05/03/2024 14:07";
}

// The default locale follows the interface language, so calendars and the
// file dialogs' dates read in it; result and range texts keep their '.'.
void TestCurrentLanguage::datesFollowLanguageNumbersDoNot()
{
    QFETCH(QString, language);
    QFETCH(int, locale);
    QFETCH(QString, fileDate);
    TestDir dir;
    // 3000 bytes, so the size column has something to show.
    QVERIFY(dir.writeFile("files/sample.pdf", QByteArray(3000, 'x')));
    QFile file(dir.filePath("files/sample.pdf"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A fixed modification time, so the expected date text does not depend on when the test runs.
    QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    file.close();

    CurrentLanguage::setLanguage(language);
    // The default locale follows the interface language.
    QCOMPARE(int(QLocale().language()), locale);

    QFileDialog dialog(nullptr, QString(), dir.filePath("files"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.ensurePolished();
    QAbstractProxyModel* shown = dialog.proxyModel();
    QVERIFY(shown);
    auto* files = dialog.findChild<QFileSystemModel*>();
    QVERIFY(files);
    const QString path = dir.filePath("files/sample.pdf");
    // Maps the file's index in the QFileSystemModel through the dialog's proxy and reads the cell
    // shown. QFileSystemModel's column 1 is the size and column 3 the modification date.
    const auto cell = [&](int column) { return shown->mapFromSource(files->index(path, column)).data().toString(); };
    // QTRY_COMPARE because QFileSystemModel fills its rows in asynchronously while the event loop
    // turns.
    QTRY_COMPARE(cell(3), fileDate);
    QVERIFY(!cell(1).isEmpty());

    // French, Russian and Portuguese default locales use a comma as decimal separator, yet these
    // texts must keep their '.'.
    QCOMPARE(commonFunc::calcResult("ALT", -3.2, 0, 5.0), QString("-3.2"));
    double down = 8.2, up = 57;
    QCOMPARE(commonFunc::calcRange("ALT", down, up, 1), QString("8.2-57"));
    // QString::number uses the C locale whatever the default locale is, so it stays with '.'.
    QCOMPARE(QString::number(1.5), QString("1.5"));
}

QTEST_MAIN(TestCurrentLanguage)
#include "tst_currentlanguage.moc"
