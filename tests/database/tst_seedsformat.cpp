// The text form of seed rows (resources/db/README.md) and the build tool
// that turns it into SQLite files.

#include "seedtable.h"
#include "storefiles.h"
#include "testdir.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

// Checks the seed text format through SeedTable::parse, the loading of parsed rows through
// SeedTable::insertInto, and the dbseed tool that builds a SQLite file from a schema and seed
// files.
class TestSeedsFormat : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void rejects_data();
    void rejects();
    void valuesAreBoundNotSpliced();
    void toolBuildsAFileOrNothing();
};

// Rows are compared as "a|b", NULL shown as <NULL>.
void TestSeedsFormat::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("plain") << QByteArray("a\tb\n1\tx\n2\ty\n") << QStringList {"a", "b"} << QStringList {"1|x", "2|y"};
    QTest::newRow("no final line end") << QByteArray("a\tb\n1\tx") << QStringList {"a", "b"} << QStringList {"1|x"};
    QTest::newRow("header only") << QByteArray("a\tb\n") << QStringList {"a", "b"} << QStringList {};
    // The C++ literal holds the escapes \n, \t and \\, so the row parses to "x", newline, "y" and
    // "p", tab, "q", backslash, "r".
    QTest::newRow("escapes") << QByteArray("a\tb\nx\\ny\tp\\tq\\\\r\n") << QStringList {"a", "b"}
                             << QStringList {"x\ny|p\tq\\r"};
    // A field that is exactly \N is NULL, an empty field is an empty string, and \\N is the
    // two-character text backslash-N.
    QTest::newRow("null and empty") << QByteArray("a\tb\tc\n\\N\t\t\\\\N\n") << QStringList {"a", "b", "c"}
                                    << QStringList {"<NULL>||\\N"};
    // The literal is split in two because a hex escape swallows every hex digit after it, and "a"
    // would join \xBF. The byte order mark is dropped and CRLF ends a line like LF.
    QTest::newRow("crlf and bom") << QByteArray("\xEF\xBB\xBF"
                                                "a\tb\r\n1\t高\r\n")
                                  << QStringList {"a", "b"} << QStringList {"1|高"};
}

void TestSeedsFormat::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, rows);
    SeedTable table;
    QString error;
    // The name given to parse is the prefix of every error message.
    QVERIFY2(table.parse(text, "t.tsv", &error), qPrintable(error));
    QCOMPARE(table.columns, columns);
    QStringList actual;
    for (const auto& row : table.rows) {
        QStringList fields;
        for (const QVariant& v : row)
            fields << (v.isNull() ? QStringLiteral("<NULL>") : v.toString());
        actual << fields.join('|');
    }
    QCOMPARE(actual, rows);
}

void TestSeedsFormat::rejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("where");
    QTest::newRow("too few fields") << QByteArray("a\tb\n1\tx\n2\n") << "t.tsv:3:";
    QTest::newRow("too many fields") << QByteArray("a\tb\n1\tx\ty\n") << "t.tsv:2:";
    // A blank line is an error rather than being skipped.
    QTest::newRow("blank line") << QByteArray("a\tb\n1\tx\n\n2\ty\n") << "t.tsv:3:";
    QTest::newRow("unknown escape") << QByteArray("a\n\\q\n") << "t.tsv:2:";
    // \N means NULL only when it is the whole field.
    QTest::newRow("null inside text") << QByteArray("a\nx\\N\n") << "t.tsv:2:";
    QTest::newRow("lone backslash") << QByteArray("a\nx\\\n") << "t.tsv:2:";
    // These two rows check only the file prefix, since neither error is tied to a line.
    QTest::newRow("empty file") << QByteArray() << "t.tsv:";
    QTest::newRow("repeated column") << QByteArray("a\ta\n1\t2\n") << "t.tsv:1:";
    QTest::newRow("not utf-8") << QByteArray("a\n\xff\xfe\n") << "t.tsv:";
}

void TestSeedsFormat::rejects()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, where);
    SeedTable table;
    QString error;
    QVERIFY(!table.parse(text, "t.tsv", &error));
    QVERIFY2(error.startsWith(where), qPrintable(error));
}

void TestSeedsFormat::valuesAreBoundNotSpliced()
{
    TestDir dir;
    QSqlDatabase db = StoreFiles::open(dir.filePath("t.db"));
    QSqlQuery(db).exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v varchar)");
    SeedTable table;
    QString error;
    table.table = "t";
    // The injected text must come back as a plain value; row 3's empty field must stay an empty
    // string, not NULL.
    QVERIFY(table.parse("id\tv\n1\tx'); DROP TABLE t; --\n2\t\\N\n3\t\n", "t.tsv", &error));
    QVERIFY2(table.insertInto(db, &error), qPrintable(error));
    QCOMPARE(StoreFiles::rows(db, "SELECT id, typeof(id), v FROM t ORDER BY id"),
        QStringList({"1|integer|x'); DROP TABLE t; --", "2|integer|<NULL>", "3|integer|"}));

    // A row the schema rejects names its table and row.
    QVERIFY(table.parse("id\tv\n4\ta\n1\tb\n", "t.tsv", &error));
    // The second parse replaces the rows, and its second row's id 1 already exists, so the insert
    // fails and names data row 2.
    QVERIFY(!table.insertInto(db, &error));
    QVERIFY2(error.startsWith("t row 2:"), qPrintable(error));
    StoreFiles::close(db);
}

void TestSeedsFormat::toolBuildsAFileOrNothing()
{
    TestDir dir;
    // The comment holds a semicolon and the row holds "a;b", so neither the schema nor the values
    // may be split on bare semicolons.
    QVERIFY(dir.writeFile("schema.sql",
        "CREATE TABLE t (id INTEGER PRIMARY KEY, v varchar);\n"
        "-- a comment; with a semicolon\nCREATE TABLE u (w);\n"));
    QVERIFY(dir.writeFile("t.tsv", "id\tv\n1\ta;b\n"));
    QVERIFY(dir.writeFile("bad/t.tsv", "id\tv\n2\n"));
    // The tool is found through the VCD_BIN_DIR environment variable.
    const QString tool = qEnvironmentVariable("VCD_BIN_DIR") + QStringLiteral("/dbseed");

    QProcess run;
    run.start(tool, {dir.filePath("out.db"), dir.filePath("schema.sql"), dir.filePath("t.tsv")});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), 0);
    QSqlDatabase db = StoreFiles::open(dir.filePath("out.db"));
    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM t"), QStringList({"1|a;b"}));
    QCOMPARE(StoreFiles::tables(db), QStringList({"t", "u"}));
    // The built file must end in rollback-journal mode, not write-ahead-log mode.
    QCOMPARE(StoreFiles::scalar(db, "PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    StoreFiles::close(db);

    // A broken input fails the build and leaves no half-made file.
    run.start(tool, {dir.filePath("new.db"), dir.filePath("schema.sql"), dir.filePath("bad/t.tsv")});
    QVERIFY(run.waitForFinished());
    QVERIFY(run.exitCode() != 0);
    QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains("t.tsv:2:"));
    // A failed build may leave neither the output nor a ".part" staging file.
    QVERIFY(!QFile::exists(dir.filePath("new.db")));
    QVERIFY(!QFile::exists(dir.filePath("new.db.part")));
}

QTEST_GUILESS_MAIN(TestSeedsFormat)
#include "tst_seedsformat.moc"
