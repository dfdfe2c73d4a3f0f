// What the main window's and the combine window's outputs ask before they
// write: a report never replaces a file without the user's word, whether or
// not its ending was typed, and an output that cannot read its record says
// why (another program holding the store is not a missing selection).

#include "../database/storefiles.h"
#include "consolidatedreport.h"
#include "fileanswer.h"
#include "indexfixture.h"
#include "messageboxanswer.h"

#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

const QString kBusy = QStringLiteral("数据库正被其他程序占用，请稍后再试。");

// Another program's connection to the store, holding a lock until it ends.
class Lock
{
public:
    explicit Lock(const QString& file) : m_db(StoreFiles::open(file)), m_query(m_db)
    {
        m_held = m_query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~Lock()
    {
        if (m_held)
            m_query.exec(QStringLiteral("COMMIT"));
        m_query = QSqlQuery();
        StoreFiles::close(m_db);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return m_held; }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_held = false;
};

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks an output's button: the main window's, or, for "combined ...", the
// combine window's after opening it on the selected record; "backup" is the
// data menu's backup.
void clickOutput(Index& w, const QString& output)
{
    if (output == QLatin1String("backup")) {
        QMenu* data = w.findChild<QPushButton*>(QStringLiteral("pushButton_10"))->menu();
        QVERIFY(data && !data->actions().isEmpty());
        data->actions().first()->trigger();
        return;
    }
    const bool combined = output.startsWith(QLatin1String("combined "));
    if (!combined) {
        w.findChild<QPushButton*>(output == QLatin1String("pdf") ? "pushButton_9" : "pushButton_excel")->click();
        return;
    }
    w.findChild<QPushButton*>("pushButton_4")->click();
    const QList<ConsolidatedReport*> windows = w.findChildren<ConsolidatedReport*>();
    QCOMPARE(windows.size(), 1);
    windows.first()->findChild<QPushButton*>(output.endsWith(QLatin1String("pdf")) ? "pushButton_4" : "pushButton_5")
        ->click();
}

// The main window on fx's store holding one record, selected, and a folder
// "out" for the files; null when any of it fails.
std::unique_ptr<Index> windowForFiles(IndexFixture& fx)
{
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    if (!IndexFixture::selectRecord(*w, id) || !QDir().mkpath(fx.dir().filePath("out")))
        return nullptr;
    return w;
}

} // namespace

class TestReportFiles : public QObject
{
    Q_OBJECT

private slots:
    void nameWithoutEndingAsksBeforeReplacing_data();
    void nameWithoutEndingAsksBeforeReplacing();
    void dottedNameGetsTheEnding_data();
    void dottedNameGetsTheEnding();
    void blanksAroundTheNameDropped_data();
    void blanksAroundTheNameDropped();
    void busyStoreIsNamedBusy_data();
    void busyStoreIsNamedBusy();
};

void TestReportFiles::nameWithoutEndingAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("replace");
    const struct
    {
        const char* output;
        const char* ending;
        const char* written; // how the file the output writes starts
    } outputs[] = {
        {"pdf", ".pdf", "%PDF"},
        {"excel", ".xlsx", "PK"},
        {"combined pdf", ".pdf", "%PDF"},
        {"combined excel", ".xlsx", "PK"},
    };
    for (const auto& o : outputs) {
        QTest::addRow("%s, replaced", o.output) << o.output << o.ending << QByteArray(o.written) << true;
        QTest::addRow("%s, kept", o.output) << o.output << o.ending << QByteArray(o.written) << false;
    }
}

// "X" typed where X.pdf is: the file dialog asks about X.pdf, as it does for
// "X.pdf" typed whole; No leaves the file as it was and writes nothing else.
void TestReportFiles::nameWithoutEndingAsksBeforeReplacing()
{
    QFETCH(QString, output);
    QFETCH(QString, ending);
    QFETCH(QByteArray, written);
    QFETCH(bool, replace);
    IndexFixture fx;
    auto w = windowForFiles(fx);
    QVERIFY(w);
    const QString existing = fx.dir().filePath("out/X" + ending);
    QVERIFY(fx.dir().writeFile("out/X" + ending, "the report of another patient"));

    MessageBoxAnswer boxes;
    {
        FileDialogAnswer files(fx.dir().filePath("out/X"), replace ? ReplaceAnswer::Yes : ReplaceAnswer::No);
        clickOutput(*w, output);
        QCOMPARE(files.seen.size(), 1);
        QCOMPARE(files.replaceQuestions.size(), 1);
        QVERIFY2(files.replaceQuestions.first().contains("X" + ending), qPrintable(files.replaceQuestions.first()));
    }
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files), QStringList {"X" + ending});
    if (replace)
        QVERIFY(contentsOf(existing).startsWith(written));
    else
        QCOMPARE(contentsOf(existing), QByteArray("the report of another patient"));
}

void TestReportFiles::dottedNameGetsTheEnding_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("there"); // "", "replace" or "keep": a file of the name with the ending
    const struct
    {
        const char* mode;
        const char* output;
        const char* typed;
        const char* ending;
        const char* written; // how the file the output writes starts
    } outputs[] = {
        {"2", "pdf", "X.2026", ".pdf", "%PDF"},
        {"2", "excel", "Pet47.2026.12.16", ".xlsx", "PK"},
        {"2", "combined pdf", "Pet47.2026.12.16", ".pdf", "%PDF"},
        {"2", "combined excel", "X.2026", ".xlsx", "PK"},
        {"2", "backup", "backup.2026.12.16", ".db2", "SQLite format 3"},
        {"3", "backup", "backup.2026.12.16", ".db3", "SQLite format 3"},
        // Another output's ending is a dot like any other.
        {"3", "excel", "report.pdf", ".xlsx", "PK"},
        {"2", "backup", "backup.db3", ".db2", "SQLite format 3"},
    };
    for (const auto& o : outputs) {
        for (const char* there : {"", "replace", "keep"})
            QTest::addRow("%s %s, %s typed%s%s", o.output, o.ending, o.typed, *there ? ", " : "", there)
                << o.mode << o.output << o.typed << o.ending << QByteArray(o.written) << there;
    }
    // The ending typed in capitals is the ending.
    QTest::newRow("pdf, ending in capitals") << "2" << "pdf" << "Report.PDF" << "" << QByteArray("%PDF") << "";
    QTest::newRow("backup, ending in capitals")
        << "2" << "backup" << "Backup.DB2" << "" << QByteArray("SQLite format 3") << "replace";
}

// A name with dots of its own, typed into Qt's own save dialog, is written
// with the output's ending, so the desktop opens it and the restore dialog
// lists a backup. The dialog asks about replacing the file so named, never
// about a file of the name as typed, which is left alone.
void TestReportFiles::dottedNameGetsTheEnding()
{
    QFETCH(QString, mode);
    QFETCH(QString, output);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QByteArray, written);
    QFETCH(QString, there);
    IndexFixture fx(mode);
    auto w = windowForFiles(fx);
    QVERIFY(w);
    const QString name = typed + ending;
    // A file of the typed name, another program's.
    if (!ending.isEmpty())
        QVERIFY(fx.dir().writeFile("out/" + typed, "another program's file"));
    if (!there.isEmpty())
        QVERIFY(fx.dir().writeFile("out/" + name, "the report of another patient"));

    MessageBoxAnswer boxes({"pButtonOk"});
    {
        FileDialogAnswer files(
            fx.dir().filePath("out/" + typed), there == "keep" ? ReplaceAnswer::No : ReplaceAnswer::Yes);
        clickOutput(*w, output);
        QCOMPARE(files.seen.size(), 1);
        QCOMPARE(files.replaceQuestions.size(), there.isEmpty() ? 0 : 1);
        for (const QString& question : qAsConst(files.replaceQuestions))
            QVERIFY2(question.contains(name), qPrintable(question));
    }
    QStringList expected {name};
    if (!ending.isEmpty()) {
        expected << typed;
        QCOMPARE(contentsOf(fx.dir().filePath("out/" + typed)), QByteArray("another program's file"));
    }
    expected.sort();
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files, QDir::Name), expected);
    if (there == "keep") {
        QCOMPARE(contentsOf(fx.dir().filePath("out/" + name)), QByteArray("the report of another patient"));
        QCOMPARE(boxes.count(), 0);
    } else {
        QVERIFY(contentsOf(fx.dir().filePath("out/" + name)).startsWith(written));
        // The backup says it is done; the reports say nothing.
        QCOMPARE(boxes.count(), output == "backup" ? 1 : 0);
        if (output == "backup")
            QCOMPARE(boxes.last().text, QString("备份成功"));
    }
}

void TestReportFiles::blanksAroundTheNameDropped_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("there"); // a file of that name, replaced
    const struct
    {
        const char* tag;
        const char* mode;
        const char* output;
        const char* typed;
        const char* name;
        const char* written; // how the file the output writes starts
        bool there;
    } cases[] = {
        {"pdf", "2", "pdf", "report.pdf ", "report.pdf", "%PDF", false},
        {"pdf over a file", "2", "pdf", "report.pdf ", "report.pdf", "%PDF", true},
        {"excel", "2", "excel", " Pet47.2026.12.16 ", "Pet47.2026.12.16.xlsx", "PK", true},
        {"combined pdf", "2", "combined pdf", "merged.PDF\t", "merged.PDF", "%PDF", false},
        {"combined excel", "2", "combined excel", "merged.xlsx ", "merged.xlsx", "PK", true},
        {"backup", "3", "backup", "backup.db3 ", "backup.db3", "SQLite format 3", true},
        {"backup without its ending", "2", "backup", "backup ", "backup.db2", "SQLite format 3", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.mode << c.output << c.typed << c.name << QByteArray(c.written) << c.there;
}

// Blanks typed around a name are a slip: the file is written under the name
// without them, its ending not hidden behind a blank, and the dialog asks
// about replacing that file.
void TestReportFiles::blanksAroundTheNameDropped()
{
    QFETCH(QString, mode);
    QFETCH(QString, output);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    QFETCH(bool, there);
    IndexFixture fx(mode);
    auto w = windowForFiles(fx);
    QVERIFY(w);
    if (there)
        QVERIFY(fx.dir().writeFile("out/" + name, "the report of another patient"));

    MessageBoxAnswer boxes({"pButtonOk"});
    {
        FileDialogAnswer files(fx.dir().filePath("out/" + typed), ReplaceAnswer::Yes);
        clickOutput(*w, output);
        QCOMPARE(files.seen.size(), 1);
        QCOMPARE(files.replaceQuestions.size(), there ? 1 : 0);
        for (const QString& question : qAsConst(files.replaceQuestions))
            QVERIFY2(question.contains(name), qPrintable(question));
    }
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList {name});
    QVERIFY(contentsOf(fx.dir().filePath("out/" + name)).startsWith(written));
    QCOMPARE(boxes.count(), output == "backup" ? 1 : 0);
}

void TestReportFiles::busyStoreIsNamedBusy_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("questions"); // asked before the record is read
    QTest::newRow("print") << "pushButton_3" << 1;
    QTest::newRow("preview") << "pushButton_2" << 0;
    QTest::newRow("pdf") << "pushButton_9" << 0;
    QTest::newRow("excel") << "pushButton_excel" << 0;
    QTest::newRow("combine") << "pushButton_4" << 0;
}

// A record shown and selected while another program holds the store: the
// output says the store is busy, opens no file dialog and writes nothing.
void TestReportFiles::busyStoreIsNamedBusy()
{
    QFETCH(QString, button);
    QFETCH(int, questions);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer files(fx.dir().filePath("report"));
    {
        Lock lock(fx.storePath());
        QVERIFY(lock.held());
        w->findChild<QPushButton*>(button)->click();
        QVERIFY(boxes.waitForCount(questions + 1, 20000));
    }
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), questions + 1);
    QCOMPARE(boxes.last().text, kBusy);
    QCOMPARE(files.seen.size(), 0);
    QVERIFY(w->findChildren<ConsolidatedReport*>().isEmpty());
    QCOMPARE(QDir(fx.dir().path()).entryList({"report*"}, QDir::Files), QStringList());
}

QTEST_MAIN(TestReportFiles)
#include "tst_reportfiles.moc"
