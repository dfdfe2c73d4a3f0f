/*
 * Tests the language-dependent clinical-significance table access against a SQLite store built by
 * LocalStoreFixture in a fresh TestDir per test. init writes two ALT rows into each of the nine
 * clinical tables, keyed by that language's High and Low word, with the remark "table/word", so
 * any row read back shows which table it came from. Each test stores the interface language in the
 * settings file, then drives a Clinicaldb through find, findByName, insert, deleteall and
 * deleteone. The last test switches the language after construction and still reads the Chinese
 * table, so the table is chosen at each call.
 */
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "clinicaldb.h"
#include "localstorefixture.h"
#include "testdir.h"

namespace Fx = LocalStoreFixture;

namespace {

// One language as the settings file names it, its clinical table, and the High and Low words its
// rows are keyed by.
struct Words
{
    const char *language, *table, *high, *low;
};
// The nine tables the fixture schema creates; Chinese uses the table without a suffix.
const Words kWords[] = {
    {"English", "clinical_en", "High", "Low"},
    {"Spanish", "clinical_sp", "Alto", "Bajo"},
    {"French", "clinical_fr", "Élevé", "Faible"},
    {"Italian", "clinical_it", "Alto", "Basso"},
    {"Russian", "clinical_ru", "Высокие показатели", "Низкие показатели"},
    {"Vietnamese", "clinical_vi", "Cao", "Thấp"},
    {"Portuguese", "clinical_po", "Alto", "Baixo"},
    {"Ukrainian", "clinical_uk", "Високий", "Низький"},
    {"Chinese", "clinical", "高", "低"},
};

// Builds a record with its id left at the default; it serves both as a lookup key and as a value
// to insert.
Clinicalvo row(const QString& item, const QString& word, const QString& remark)
{
    Clinicalvo vo;
    vo.projectname = item;
    vo.projectvalue = word;
    vo.remark = remark;
    return vo;
}

// Keeps row order, so comparing two lists also checks the order of the rows.
QStringList remarks(const QVector<Clinicalvo>& rows)
{
    QStringList out;
    for (const auto& vo : rows)
        out << vo.remark;
    return out;
}

} // namespace

class TestClinicaldb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableFollowsTheLanguage_data();
    void tableFollowsTheLanguage();
    void lookupIsExactText_data();
    void lookupIsExactText();
    void editorSaveKeepsTextsAndOrder();
    void failuresReturnFalseAndLog();

private:
    std::unique_ptr<TestDir> m_dir;
};

void TestClinicaldb::init()
{
    m_dir = std::make_unique<TestDir>();
    // Creates database.db2 with every table in the current folder of the TestDir.
    QVERIFY(Fx::open());
    // Each language's table gets its own ALT High and Low rows.
    for (const Words& w : kWords) {
        const QString table = QString::fromUtf8(w.table);
        // The High row goes in before the Low row, so in every table the High row has the lower
        // id; for example, clinical_sp gets "clinical_sp/Alto" and then "clinical_sp/Bajo".
        for (const char* word : {w.high, w.low})
            QVERIFY(Fx::exec(
                QStringLiteral("INSERT INTO %1 (projectname, projectvalue, remark) VALUES (?, ?, ?)").arg(table),
                {QStringLiteral("ALT"), QString::fromUtf8(word), table + QLatin1Char('/') + QString::fromUtf8(word)}));
    }
}

void TestClinicaldb::cleanup()
{
    // The connection is closed before the folder is removed, so no open handle remains on the
    // store file.
    Fx::close();
    m_dir.reset();
}

void TestClinicaldb::tableFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("high");
    for (const Words& w : kWords)
        QTest::newRow(w.language) << QString::fromUtf8(w.language) << QString::fromUtf8(w.table)
                                  << QString::fromUtf8(w.high);
    // No language is stored at all; the expectation is the Chinese table.
    QTest::newRow("none stored") << QString() << "clinical"
                                 << "高";
    // A language the code does not recognise must also fall back to the Chinese table.
    QTest::newRow("unrecognised") << "Turkish"
                                  << "clinical"
                                  << "高";
    // This older name, with its accent and full stop, must still select the Spanish table.
    QTest::newRow("legacy Spanish name") << "Español."
                                         << "clinical_sp"
                                         << "Alto";
}

void TestClinicaldb::tableFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, table);
    QFETCH(QString, high);
    // isNull, not isEmpty, separates the "none stored" row, which leaves the setting unwritten.
    if (!language.isNull())
        Fx::setLanguage(language);
    Clinicaldb db;

    QVector<Clinicalvo> rows;
    QVERIFY(db.find(rows));
    QCOMPARE(rows.size(), 2);
    // The first row found is the High row, the one inserted first.
    QCOMPARE(rows.first().remark, table + QLatin1Char('/') + high);
    QCOMPARE(rows.first().projectname, QStringLiteral("ALT"));

    rows.clear();
    // The remark is left empty and the High row is still found, so only item and word decide the
    // match.
    QVERIFY(db.findByName(row(QStringLiteral("ALT"), high, QString()), rows));
    QCOMPARE(remarks(rows), QStringList {table + QLatin1Char('/') + high});

    // Writes go to the same table and to no other.
    QVERIFY(db.deleteall());
    QVERIFY(db.insert(row(QStringLiteral("TP"), high, QStringLiteral("new"))));
    QCOMPARE(Fx::column(QStringLiteral("SELECT remark FROM %1").arg(table)), QVariantList {QStringLiteral("new")});
    // The check on another table counts clinical_en when the tested table is clinical, and
    // clinical otherwise; it must still hold its two init rows.
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM %1")
                            .arg(table == QLatin1String("clinical") ? "clinical_en" : "clinical"))
                 .value(0)
                 .toInt(),
        2);
    // Deletes by remark text; the table ends up empty again.
    QVERIFY(db.deleteone(QStringLiteral("new")));
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt(), 0);
}

void TestClinicaldb::lookupIsExactText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("matches");
    QTest::newRow("exact") << "ALT"
                           << "Alto" << 1;
    QTest::newRow("other language's word") << "ALT"
                                           << "High" << 0;
    QTest::newRow("trailing blank") << "ALT"
                                    << "Alto " << 0;
    QTest::newRow("case") << "alt"
                          << "Alto" << 0;
    // The quote and wildcard rows must find nothing: the text is compared as it stands, not read
    // as SQL or as a LIKE pattern.
    QTest::newRow("quote") << "ALT' OR '1'='1"
                           << "Alto" << 0;
    QTest::newRow("wildcard") << "AL%"
                              << "Alto" << 0;
}

void TestClinicaldb::lookupIsExactText()
{
    QFETCH(QString, item);
    QFETCH(QString, word);
    QFETCH(int, matches);
    // Spanish selects clinical_sp, whose rows are keyed by "Alto" and "Bajo".
    Fx::setLanguage(QStringLiteral("Spanish"));
    Clinicaldb db;
    QVector<Clinicalvo> rows;
    QVERIFY(db.findByName(row(item, word, QString()), rows));
    QCOMPARE(rows.size(), matches);
}

// Replays a save the way an editor would: read every row, delete all of them, then look up and
// insert each row again.
void TestClinicaldb::editorSaveKeepsTextsAndOrder()
{
    Fx::setLanguage(QStringLiteral("English"));
    Clinicaldb db;
    QVERIFY(db.insert(
        row(QStringLiteral("Ca2+"), QStringLiteral("High"), QStringLiteral("1.Excess Ca intake; 2.myeloma"))));
    QVERIFY(db.insert(
        row(QStringLiteral("A/G"), QStringLiteral("High"), QStringLiteral("No important Clinical Significance"))));
    QVector<Clinicalvo> before;
    QVERIFY(db.find(before));
    // find returns rows by ascending id (checked by the remark order below), so the last one holds
    // the highest id, here 4 after the two init and two new rows.
    const int highestId = before.last().id;

    QVERIFY(db.deleteall());
    for (const Clinicalvo& vo : before) {
        QVector<Clinicalvo> ignored;
        // The lookup between inserts is part of the sequence under test; its rows are not checked.
        QVERIFY(db.findByName(vo, ignored));
        QVERIFY(db.insert(vo));
    }
    QVector<Clinicalvo> after;
    QVERIFY(db.find(after));
    QCOMPARE(remarks(after), remarks(before));
    // The clinical tables are AUTOINCREMENT, so ids keep climbing after deleteall: with ids 1 to 4
    // before, the first re-inserted row gets 5.
    QCOMPARE(after.first().id, highestId + 1); // fresh ids after the highest used
}

void TestClinicaldb::failuresReturnFalseAndLog()
{
    Fx::setLanguage(QStringLiteral("English"));
    // Without clinical_en, every English-mode call must fail.
    QVERIFY(Fx::exec(QStringLiteral("DROP TABLE clinical_en")));
    Clinicaldb db;
    // One default element, so the test can show that a failed lookup leaves the vector as it was.
    QVector<Clinicalvo> rows(1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Clinicaldb::find prepare failed"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Clinicaldb::find query error:"));
    QVERIFY(!db.find(rows));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Clinicaldb::findByName"));
    // The debug message is expected verbatim alongside the findByName warning.
    QTest::ignoreMessage(QtDebugMsg, "11");
    QVERIFY(!db.findByName(row(QStringLiteral("ALT"), QStringLiteral("High"), QString()), rows));
    QCOMPARE(rows.size(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Clinicaldb::insert"));
    QVERIFY(!db.insert(row(QStringLiteral("ALT"), QStringLiteral("High"), QStringLiteral("x"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Clinicaldb::deleteall"));
    QVERIFY(!db.deleteall());

    // The Chinese table is untouched by all of it.
    Fx::setLanguage(QStringLiteral("Chinese"));
    rows.clear();
    QVERIFY(db.find(rows));
    QCOMPARE(rows.size(), 2);
}

QTEST_GUILESS_MAIN(TestClinicaldb)
#include "tst_clinicaldb.moc"
