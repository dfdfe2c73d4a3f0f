/*
 * Checks the language dialog (Language), the cloud-region dialog (dbresource) and the help
 * window's choice of manual. Both dialogs store their choice under the ChangeLanguage group of
 * saveFile/systemsetting.ini: Language for the language name and Dbsource for the region. The
 * helpers read and write that file directly. A language choice must also replace the application's
 * style sheet and retranslate open windows at once. The region test needs the peer database
 * servers named in the environment and routes region changes to the MysqlData singleton. The help
 * tests check which manual is picked, that its pictures load from the resources, and how
 * loadDocument rewrites image links.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

#include "cloudini.h"
#include "currentlanguage.h"
#include "dbresource.h"
#include "help.h"
#include "language.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "testdir.h"

namespace {

QString stored(const char* key)
{
    // The path is relative, so it resolves inside the TestDir working directory. The codec is set
    // so that non-ASCII names such as Español compare as written.
    QSettings ini(QStringLiteral("./saveFile/systemsetting.ini"), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    return ini.value(QStringLiteral("ChangeLanguage/") + QLatin1String(key)).toString();
}

void store(const char* key, const QString& value)
{
    QSettings ini(QStringLiteral("./saveFile/systemsetting.ini"), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.setValue(QStringLiteral("ChangeLanguage/") + QLatin1String(key), value);
}

// Reads a resource such as ":/style_en.qss" as UTF-8 and returns an empty string if it cannot be
// opened, so a missing sheet fails the compare.
QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choosingALanguageAppliesAtOnceAndIsKept_data();
    void choosingALanguageAppliesAtOnceAndIsKept();
    void storedLanguagePreselects_data();
    void storedLanguagePreselects();
    void noChoiceStoresNothing();

    void regionIsStoredAndTheNextRemoteQueryGoesThere();

    void helpDocumentFollowsTheLanguage_data();
    void helpDocumentFollowsTheLanguage();
    void backslashImageLinksAreRewritten();
};

void TestLanguage::choosingALanguageAppliesAtOnceAndIsKept_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("regionLabel");
    QTest::addColumn<QString>("regionTitle");
    // Each row changes the language of the row before, so each is a real switch.
    QTest::newRow("English") << "English"
                             << "English"
                             << ":/style_en.qss"
                             << "Choose language"
                             << "Region:"
                             << "Cloud region";
    QTest::newRow("Ukrainian") << "Українська"
                               << "Ukrainian"
                               << ":/style_ru.qss"
                               << "Вибір мови"
                               << "Регіон:"
                               << "Регіон хмари";
    QTest::newRow("Italian") << "Italiano"
                             << "Italian"
                             << ":/style_sp.qss"
                             << "Scegli la lingua"
                             << "Regione:"
                             << "Regione cloud";
    QTest::newRow("French") << "Français"
                            << "French"
                            << ":/style_fr.qss"
                            << "Choisir la langue"
                            << "Région :"
                            << "Région cloud";
    QTest::newRow("Spanish") << "Español"
                             << "Spanish"
                             << ":/style_sp.qss"
                             << "Elegir idioma"
                             << "Región:"
                             << "Región de nube";
    QTest::newRow("Chinese") << "简体中文"
                             << "Chinese"
                             << ":/style.qss"
                             << "请选择语言"
                             << "当前节点:"
                             << "数据库节点";
    QTest::newRow("Russian") << "Русский"
                             << "Russian"
                             << ":/style_ru.qss"
                             << "Выбор языка"
                             << "Регион:"
                             << "Регион облака";
    QTest::newRow("Vietnamese") << "Tiếng Việt"
                                << "Vietnamese"
                                << ":/style_sp.qss"
                                << "Chọn ngôn ngữ"
                                << "Khu vực:"
                                << "Vùng đám mây";
    QTest::newRow("Portuguese") << "Português"
                                << "Portuguese"
                                << ":/style_po.qss"
                                << "Escolher idioma"
                                << "Região:"
                                << "Região da nuvem";
}

// The dialog itself and another open window take the new texts, the
// application the new style sheet, without a restart; the next start reads
// the stored name and preselects it.
void TestLanguage::choosingALanguageAppliesAtOnceAndIsKept()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(QString, title);
    QFETCH(QString, regionLabel);
    QFETCH(QString, regionTitle);
    TestDir dir;

    // A second window is opened before the switch, to prove that windows already on screen are
    // retranslated too.
    dbresource other;
    other.show();
    Language dialog;
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("curlanguage"));
    QVERIFY(combo);
    // findText gives -1 for a missing entry, which clears the selection; the next compare then
    // catches it.
    combo->setCurrentIndex(combo->findText(item));
    QCOMPARE(combo->currentText(), item);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(stored("Language"), name);
    QCOMPARE(qApp->styleSheet(), resourceText(styleSheet));
    // QTRY_COMPARE polls until the title matches or the timeout ends, because the title may only
    // change once the event loop runs.
    QTRY_COMPARE(dialog.windowTitle(), title);
    QCOMPARE(other.findChild<QLabel*>(QStringLiteral("label"))->text(), regionLabel);
    // The region window is titled after its launcher, never the form's "Dialog".
    QCOMPARE(other.windowTitle(), regionTitle);

    // A new dialog reads the stored name, standing in for the next start.
    Language next;
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("curlanguage"))->currentText(), item);
}

void TestLanguage::storedLanguagePreselects_data()
{
    QTest::addColumn<QString>("storedValue");
    QTest::addColumn<QString>("shown");
    // The older stored form "Español." still preselects Español. An unknown value selects nothing,
    // so the current text is empty.
    QTest::newRow("older Spanish value") << "Español."
                                         << "Español";
    QTest::newRow("Spanish") << "Spanish"
                             << "Español";
    QTest::newRow("Chinese") << "Chinese"
                             << "简体中文";
    QTest::newRow("unknown") << "Turkish"
                             << "";
    // Nothing stored: the program runs in Chinese, and the dialog says so.
    QTest::newRow("none") << ""
                          << "简体中文";
}

void TestLanguage::storedLanguagePreselects()
{
    QFETCH(QString, storedValue);
    QFETCH(QString, shown);
    TestDir dir;
    // The "none" row writes no file at all.
    if (!storedValue.isEmpty())
        store("Language", storedValue);
    Language dialog;
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("curlanguage"))->currentText(), shown);
}

void TestLanguage::noChoiceStoresNothing()
{
    TestDir dir;
    const QString sheetBefore = qApp->styleSheet();
    Language dialog;
    dialog.show();
    // Index -1 leaves no language chosen before the click.
    dialog.findChild<QComboBox*>(QStringLiteral("curlanguage"))->setCurrentIndex(-1);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Without a choice the settings file must not even be created, and the style sheet stays as it
    // was.
    QVERIFY(!QFile::exists(QStringLiteral("./saveFile/systemsetting.ini")));
    QCOMPARE(qApp->styleSheet(), sheetBefore);
}

// The peers hold the same device on both addresses with a password of their
// own, so the answer shows which region's server was asked.
void TestLanguage::regionIsStoredAndTheNextRemoteQueryGoesThere()
{
    QString missing;
    // Fails with the names of any missing peer settings, which havePeers reports through missing.
    QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_HOST2", "VCD_MYSQL_PORT"}, &missing),
        qPrintable("peer not started: " + missing));
    TestDir dir;
    // Writes the peer addresses to cloud.ini in the test directory.
    CloudIni::write(dir.filePath(QStringLiteral("cloud.ini")));
    // Routes each region change made by the dialog to MysqlData. The handler is cleared at the end
    // of the test.
    CurrentLanguage::setDbsourceHandler([](const QString& region) { MysqlData::Instance()->changeDatabase(region); });
    // Starts on the cn server, so the first save has something to switch away from.
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));

    // Looks up the device DEV-A and returns its password, which differs between the two servers.
    // An empty string means the query failed or found no rows.
    const auto passwordSeen = [] {
        MysqlDatadb remote;
        QVector<UserVo> rows;
        return remote.findUser(QStringLiteral("DEV-A"), rows) && !rows.isEmpty() ? rows.first().devicepassword
                                                                                 : QString();
    };
    // Opens the region dialog, selects index if it is 0 or more, and clicks save. It returns the
    // index that was preselected before any change; here 0 is cn and 1 is en.
    const auto save = [](int index) {
        dbresource dialog;
        dialog.show();
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBox"));
        const int preselected = combo->currentIndex();
        if (index >= 0)
            combo->setCurrentIndex(index);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        return preselected;
    };

    // Nothing stored: overseas is offered, and saving it switches away from
    // the China server in force.
    QCOMPARE(save(-1), 1);
    QCOMPARE(stored("Dbsource"), QStringLiteral("en"));
    QCOMPARE(passwordSeen(), QStringLiteral("pw-en"));

    // With en stored, 1 is preselected again; choosing 0 stores cn and moves the queries to the cn
    // server.
    QCOMPARE(save(0), 1);
    QCOMPARE(stored("Dbsource"), QStringLiteral("cn"));
    QCOMPARE(passwordSeen(), QStringLiteral("pw-cn"));

    // Saving the region in force applies it again.
    MysqlData::Instance()->changeDatabase(QStringLiteral("en"));
    // The server was switched to en behind the dialog's back. The stored cn preselects 0, and
    // saving without a change still moves the queries back to cn.
    QCOMPARE(save(-1), 0);
    QCOMPARE(stored("Dbsource"), QStringLiteral("cn"));
    QCOMPARE(passwordSeen(), QStringLiteral("pw-cn"));

    CurrentLanguage::setDbsourceHandler(nullptr);
}

void TestLanguage::helpDocumentFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("calibri");
    // calibri states whether the browser must use Calibri at 12 points, which every row except
    // Chinese expects. Russian and no language both get the English manual.
    QTest::newRow("Chinese") << "Chinese"
                             << ":/README.md" << false;
    QTest::newRow("Italian") << "Italian"
                             << ":/README.it.md" << true;
    QTest::newRow("English") << "English"
                             << ":/README.en.md" << true;
    QTest::newRow("Russian") << "Russian"
                             << ":/README.en.md" << true;
    QTest::newRow("none") << ""
                          << ":/README.en.md" << true;
}

// Every picture of the manual comes out of the resources: a link that names
// no picture would leave an empty frame in the viewer.
void TestLanguage::helpDocumentFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, document);
    QFETCH(bool, calibri);
    TestDir dir;
    if (!language.isEmpty())
        store("Language", language);
    // documentFor maps the language name to the manual's resource path.
    QCOMPARE(Help::documentFor(language), document);

    Help help;
    auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(browser);
    QCOMPARE(browser->font().family() == QLatin1String("Calibri") && browser->font().pointSize() == 12, calibri);
    // A non-empty load proves that the chosen resource exists.
    const QString markdown = Help::loadDocument(document);
    QVERIFY(!markdown.isEmpty());
    QVERIFY(!browser->toPlainText().trimmed().isEmpty());

    QStringList headings;
    int pictures = 0;
    // Walks every block of the rendered document, collecting heading texts and checking each image
    // fragment it contains.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            // A picture name must have no backslash, must exist as a file or resource, and must
            // give non-empty bytes when the viewer loads it.
            QVERIFY2(!name.contains(QLatin1Char('\\')), qPrintable(name));
            QVERIFY2(QFile::exists(name), qPrintable("no picture " + name));
            QVERIFY2(!browser->loadResource(QTextDocument::ImageResource, QUrl(name)).toByteArray().isEmpty(),
                qPrintable(name));
            ++pictures;
        }
    }
    QVERIFY(pictures >= 3);
    // Four numbered chapters.
    for (const char* number : {"1", "2", "3", "4"})
        QVERIFY2(std::any_of(headings.cbegin(), headings.cend(),
                     [&](const QString& h) { return h.startsWith(QLatin1String(number)); }),
            qPrintable(headings.join(" | ")));
}

void TestLanguage::backslashImageLinksAreRewritten()
{
    TestDir dir;
    // Only the link inside the image syntax is rewritten, e.g. ":\images\img_01.png" becomes
    // ":/images/img_01.png". The escaped "\*" in the heading and the path in the text keep their
    // backslashes.
    QVERIFY(dir.writeFile(QStringLiteral("doc.md"), "# 1 A\\*b\n\n![pic](:\\images\\img_01.png) and C:\\path\\kept\n"));
    const QString text = Help::loadDocument(dir.filePath(QStringLiteral("doc.md")));
    QCOMPARE(text, QStringLiteral("# 1 A\\*b\n\n![pic](:/images/img_01.png) and C:\\path\\kept\n"));
    // A file that does not exist loads as an empty string.
    QVERIFY(Help::loadDocument(dir.filePath(QStringLiteral("missing.md"))).isEmpty());
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
