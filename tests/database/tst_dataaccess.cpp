/*
 * Tests the dataAccess singleton's named connection to a copy of the built-in configStatic
 * database, and Projectnamedb lookups of panel names in the language stored in the settings file.
 * One TestDir serves every test, and the singleton's connection outlives each test, so state
 * carries from one slot to the next in declaration order. reconnectReplacesEditedCopy and
 * panelLookupFailure first damage the copy and then call connectDb, which recopies the resource
 * and undoes the damage. The first test also checks that a stale, read-only file already in the
 * directory is overwritten.
 */
#include "dataaccess.h"
#include "projectnamedb.h"
#include "testdir.h"

#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// An unreadable path yields an empty array rather than a failure, so a comparison against it fails
// only by content.
static QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the first column of the first row. A failed statement or an empty result gives a null
// QVariant, which reads as 0 through toInt and as an empty string through toString.
static QVariant scalar(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

// Through QSettings like the program, whose cache of parsed files would miss a
// same-size rewrite by hand within one clock tick.
static void storeLanguage(const QString& language)
{
    QSettings settings("./saveFile/systemsetting.ini", QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue("ChangeLanguage/Language", language);
}

class TestDataAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstUseReplacesEarlierCopy();
    void contents();
    void reconnectReplacesEditedCopy();
    void unknownDatabaseIsInvalid();
    void panelNames_data();
    void panelNames();
    void panelNamesAppend();
    void panelLookupFailure();

private:
    // Created once in initTestCase and deleted in cleanupTestCase. Every test's copy of
    // configStatic.db lives in this directory.
    TestDir* m_dir = nullptr;
};

void TestDataAccess::initTestCase()
{
    m_dir = new TestDir;
    QVERIFY(m_dir->isValid());
    // A copy left by an earlier run, edited since.
    QVERIFY(m_dir->writeFile("configStatic.db", "not a database"));
    QFile::setPermissions(m_dir->filePath("configStatic.db"), QFileDevice::ReadOwner);
}

void TestDataAccess::cleanupTestCase()
{
    delete m_dir;
}

void TestDataAccess::firstUseReplacesEarlierCopy()
{
    QSqlDatabase db = dataAccess::instance()->getDb("configStatic");
    QVERIFY(db.isValid());
    QVERIFY(db.isOpen());
    QCOMPARE(db.connectionName(), QString("configStatic"));

    const QString copy = m_dir->filePath("configStatic.db");
    QCOMPARE(QFileInfo(db.databaseName()).canonicalFilePath(), QFileInfo(copy).canonicalFilePath());
    QCOMPARE(contentsOf(copy), contentsOf(":/DB/Chinese/configStatic.db"));
    QVERIFY(QFileInfo(copy).permissions() & QFileDevice::WriteOwner);
    // 133 rows is the size of the built-in copy. reconnectReplacesEditedCopy expects this count
    // again after a reconnect.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM langs").toInt(), 133);
}

void TestDataAccess::contents()
{
    QSqlDatabase db = dataAccess::instance()->getDb("configStatic");

    QSqlQuery query(db);
    QVERIFY2(query.exec("SELECT * FROM langs ORDER BY id"), qPrintable(query.lastError().text()));
    QStringList columns;
    for (int c = 0; c < query.record().count(); ++c)
        columns << query.record().fieldName(c);
    QCOMPARE(columns,
        QStringList({"id", "Chinese", "English", "French", "Portuguese", "Russian", "Vietnamese", "Ukrainian",
            "Italian", "Turkish", "Spanish", "EnglishEx"}));
    // Together with the total of 133, this puts every row's id in the range 1..133.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM langs WHERE id BETWEEN 1 AND 133").toInt(), 133);
    // The condition sql IS NOT NULL leaves out SQLite's automatic indexes, so only the explicitly
    // created ones are listed, in name order.
    QCOMPARE(scalar(db,
                 "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                 "WHERE type = 'index' AND tbl_name = 'langs' AND sql IS NOT NULL ORDER BY name)")
                 .toString(),
        QString("idx_Chinese,idx_English,idx_Italian"));

    // Cells whose blanks, line breaks and NULLs matter to the lookups.
    QCOMPARE(scalar(db, "SELECT English FROM langs WHERE id = 33").toString(), QString("Alanine aminotransferase"));
    // The line break and the trailing blank are stored verbatim, so the lookups must not trim
    // them.
    QCOMPARE(scalar(db, "SELECT English FROM langs WHERE id = 109").toString(),
        QString("Activated partial thromboplastin \ntime "));
    QCOMPARE(scalar(db, "SELECT Chinese FROM langs WHERE id = 65").toString(), QString("二氧化碳."));
    // Must be NULL rather than an empty string.
    QVERIFY(scalar(db, "SELECT EnglishEx FROM langs WHERE id = 126").isNull());
    QCOMPARE(scalar(db, "SELECT EnglishEx FROM langs WHERE id = 73").toString(), QString("mongolian horse"));
    // Stored as integer, so comparisons with integer keys match.
    QCOMPARE(scalar(db, "SELECT typeof(id) FROM langs WHERE id = 1").toString(), QString("integer"));
    // Names show with single blanks between their words in every language.
    for (const QString& column : columns.mid(1)) {
        // arg substitutes only %1; the pattern's percent signs are not followed by digits, so they
        // stay as they are. A clean column matches no rows, so group_concat returns NULL and ids
        // is empty.
        const QString ids
            = scalar(db, QStringLiteral("SELECT group_concat(id) FROM langs WHERE %1 LIKE '%  %'").arg(column))
                  .toString();
        QVERIFY2(ids.isEmpty(), qPrintable(column + ": " + ids));
    }

    // The table has 35 rows and none with id 58, which gives the gap case in panelNames_data.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM projectInfo").toInt(), 35);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM projectInfo WHERE id = 58").toInt(), 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM projectInfo p JOIN langs l ON l.id = p.langId").toInt(), 35);
}

// Each run copies the built-in file again: a later connect of the same name
// (what the next run's first use does) throws away every edit to the copy.
void TestDataAccess::reconnectReplacesEditedCopy()
{
    {
        // The block destroys the query before the reconnect below, so no active query still holds
        // the connection when it is replaced.
        QSqlQuery query(dataAccess::instance()->getDb("configStatic"));
        QVERIFY(query.exec("DELETE FROM langs WHERE id > 10"));
    }
    QCOMPARE(scalar(dataAccess::instance()->getDb("configStatic"), "SELECT COUNT(*) FROM langs").toInt(), 10);

    // The reconnect copies the resource again. The count goes from 10 back to 133 and the file
    // matches the resource byte for byte.
    QVERIFY(dataAccess::instance()->connectDb("configStatic"));
    QSqlDatabase db = dataAccess::instance()->getDb("configStatic");
    QVERIFY(db.isOpen());
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM langs").toInt(), 133);
    QCOMPARE(contentsOf(m_dir->filePath("configStatic.db")), contentsOf(":/DB/Chinese/configStatic.db"));
}

void TestDataAccess::unknownDatabaseIsInvalid()
{
    // The name has no built-in database, so connectDb fails, getDb returns an invalid handle, and
    // any query on that handle fails.
    QVERIFY(!dataAccess::instance()->connectDb("nosuch"));
    QSqlDatabase db = dataAccess::instance()->getDb("nosuch");
    QVERIFY(!db.isValid());
    QVERIFY(!QSqlQuery(db).exec("SELECT 1"));
    // No empty database is left behind in place of the missing copy.
    QVERIFY(!QFile::exists(m_dir->filePath("nosuch.db")));
    // The failed name leaves the configStatic connection open.
    QVERIFY(dataAccess::instance()->getDb("configStatic").isOpen());
}

void TestDataAccess::panelNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name"); // "-" for no entry

    // Panels 11 and 2 both resolve to name row 28. An empty language falls back to Chinese. Ids
    // 58, 26 and -1 give no row.
    QTest::newRow("English") << "English" << 24 << "Diabetes Panel 10";
    QTest::newRow("newer panel in French") << "French" << 24 << "Diabète 10";
    QTest::newRow("French") << "French" << 0 << "Diagnostic complet 22";
    QTest::newRow("Chinese") << "Chinese" << 0 << "综合22项盘片";
    QTest::newRow("panel 11 names row 28") << "English" << 11 << "Electrolytes Panel 9";
    QTest::newRow("panel 2 names row 28") << "English" << 2 << "Electrolytes Panel 9";
    QTest::newRow("reagent kit") << "English" << 59 << "General Chemistry IV Lyophilized Kit 12";
    QTest::newRow("reagent kit in Vietnamese") << "Vietnamese" << 50 << "Bộ thuốc thử đông khô sinh hóa tổng quát I 18";
    QTest::newRow("no language: Chinese") << "" << 15 << "综合23项盘片";
    QTest::newRow("gap at 58") << "English" << 58 << "-";
    QTest::newRow("past the panels") << "English" << 26 << "-";
    QTest::newRow("negative") << "English" << -1 << "-";
}

void TestDataAccess::panelNames()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QFETCH(QString, name);
    // The language is written before find runs, so the lookup reads this row's language.
    storeLanguage(language);

    Projectnamedb db(nullptr);
    QVector<Projectnamevo> result;
    // find returns true even when no name exists. Success means the query ran, and an empty result
    // means no entry.
    QVERIFY(db.find(panel, result));
    if (name == "-") {
        QVERIFY(result.isEmpty());
        return;
    }
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().id, panel);
    QCOMPARE(result.first().projectname, name);
}

void TestDataAccess::panelNamesAppend()
{
    storeLanguage("English");
    Projectnamedb db(nullptr);
    // find appends to the vector rather than clearing it. Two calls after the seeded element give
    // a size of 3, with "kept" still first.
    QVector<Projectnamevo> result {Projectnamevo(99, "kept")};
    QVERIFY(db.find(7, result));
    QVERIFY(db.find(9, result));
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0].projectname, QString("kept"));
    QCOMPARE(result[1].projectname, QString("Canine Inflammation 6"));
    QCOMPARE(result[2].projectname, QString("Coagulation Panel 4"));
}

void TestDataAccess::panelLookupFailure()
{
    {
        QSqlQuery query(dataAccess::instance()->getDb("configStatic"));
        // With projectInfo renamed, find's query fails. The scope releases the query before the
        // reconnect at the end of this test.
        QVERIFY(query.exec("ALTER TABLE projectInfo RENAME TO projectInfoGone"));
    }
    Projectnamedb db(nullptr);
    QVector<Projectnamevo> result {Projectnamevo(99, "kept")};
    // A failed find returns false and leaves the caller's vector at its single element.
    QVERIFY(!db.find(0, result));
    QCOMPARE(result.size(), 1);

    // The reconnect restores the table from the resource. The same Projectnamedb object then
    // succeeds and appends a second element.
    QVERIFY(dataAccess::instance()->connectDb("configStatic"));
    QVERIFY(db.find(0, result));
    QCOMPARE(result.size(), 2);
}

QTEST_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
