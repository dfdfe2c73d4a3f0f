// The seed stores built into the program: schema, starting rows, counters and
// what the first start's upgrade changes in a copy of them.

#include "database.h"
#include "storefiles.h"
#include "testdir.h"

#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QtTest>

namespace {

// The shape of a lookup table: a not-null integer row key plus one varchar text column.
QStringList dictionary(const QString& key, const QString& text)
{
    return {key + QStringLiteral(" INTEGER NN PK"), text + QStringLiteral(" varchar")};
}

// The four columns shared by all nine clinical tables.
QStringList clinicalColumns()
{
    return {QStringLiteral("id INTEGER NN PK"), QStringLiteral("projectname varchar"),
        QStringLiteral("projectvalue varchar"), QStringLiteral("remark varchar")};
}

// Columns as "name type[ NN][ PK]", in table order. SQLite reports a row-key
// column as INTEGER whatever its spelling; the spelling is checked in the
// stored statement.
QMap<QString, QStringList> expectedColumns(bool network)
{
    // QMap keeps its keys in ascending order, so expected.keys() is already sorted for the schema
    // test, which compares it directly with the table list. Odd spellings such as "datatime" and
    // "int (11)" are declared types, which table_info reports verbatim.
    QMap<QString, QStringList> t;
    t[QStringLiteral("PanelChkResult")]
        = QStringList {"id INTEGER NN PK", "chkdatetime datatime", "machineid varchar(255)", "panelid int(11)",
            "panelindex int(11)", "panellot int(11)", "patientinfo varchar(255)", "testresults varchar(255)",
            "mastername varchar(255)", "speciesname varchar(255)", "animalsexname varchar(255)",
            "sampletypename varchar(255)", "sendinspectorname varchar(255)", "sendinspectordate datatime",
            "inspectorname varchar(255)", "reviewername varchar(255)", "clinicalinformation varchar(255)",
            "remark varchar(255)", "state int (11)", "Errcode varchar(255)", "status int(11)"};
    t[QStringLiteral("species")] = dictionary("speciesid", "speciesname");
    t[QStringLiteral("animalsex")] = dictionary("amimalsexid", "animalsexname");
    t[QStringLiteral("sampletype")] = dictionary("sampletypeid", "sampletypename");
    t[QStringLiteral("sampletype_en")] = dictionary("sampletypeid", "sampletypename");
    // Only the network store has these two sample-type tables, which makes 24 tables there against
    // 22 in the serial store.
    if (network) {
        t[QStringLiteral("sampletype_sp")] = dictionary("sampletypeid", "sampletypename");
        t[QStringLiteral("sampletype_fr")] = dictionary("sampletypeid", "sampletypename");
    }
    t[QStringLiteral("sendinspector")] = dictionary("sendinspectorid", "sendinspectorname");
    t[QStringLiteral("inspector")] = dictionary("inspectorid", "inspectorname");
    t[QStringLiteral("reviewer")] = dictionary("reviewerid", "reviewername");
    t[QStringLiteral("inspectremark")] = dictionary("inspectid", "remark");
    t[QStringLiteral("clinicaldiagnosis")] = dictionary("clinicalid", "clinicalinformation");
    t[QStringLiteral("referencevalue")]
        = QStringList {"projectid INTEGER NN PK", "projectname varchar", "projectchnname varchar"};
    // A key declared integer(11) is not spelled INTEGER, so it reports its declared type and is no
    // row key.
    t[QStringLiteral("projectnameid")] = QStringList {"id integer(11) NN PK", "ProjectName text(25)"};
    t[QStringLiteral("user")]
        = QStringList {"id INTEGER NN PK", "devicename varchar(255)", "devicepassword varchar(255)"};
    // The nine clinical tables exist in both stores. The empty suffix gives the plain "clinical"
    // table.
    for (const char* suffix : {"", "_en", "_fr", "_it", "_po", "_ru", "_sp", "_uk", "_vi"})
        t[QStringLiteral("clinical") + QLatin1String(suffix)] = clinicalColumns();
    return t;
}

// Tables whose stored statement contains AUTOINCREMENT. The serial store also has clinical_it and
// clinical_uk here; in the network store those tables exist without it. The list is sorted to
// match the query's ORDER BY name.
QStringList autoincrementTables(bool network)
{
    QStringList names = {"PanelChkResult", "sampletype_en", "user", "clinical", "clinical_en", "clinical_fr",
        "clinical_po", "clinical_ru", "clinical_sp", "clinical_vi"};
    if (!network)
        names << "clinical_it"
              << "clinical_uk";
    names.sort();
    return names;
}

// 49 item names in the base row order of the clinical tables. Each name has a high row and a low
// row, which gives the 98 rows per table.
const QStringList kItems = {"TP", "ALB", "GLOB", "A/G", "ALT", "AST", "AST/ALT", "GGT", "TBIL", "DBIL", "ALP", "CRE",
    "BUN", "BUN/CRE", "CHE", "TBA", "CK", "LDH", "GLU", "PHOS", "tCO2", "K+", "Na+", "Cl-", "Mg2+", "AMY", "TC", "pH",
    "NH3", "CRP", "SAA", "LPS", "TG", "UA", "Ca", "Ca*P", "PT", "APTT", "TT", "FIB", "LAC", "a-HBDH", "a-HBDH/LDH",
    "Osm", "C-Ca", "UREA", "UREA/CRE", "cCRP", "fSAA"};

} // namespace

class TestSeeds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schema_data();
    void schema();
    void startingRows_data();
    void startingRows();
    void clinicalTables_data();
    void clinicalTables();
    void storesShareTheirTexts();
    void upgradeOfACopyAddsOnlyTwoPanelNames_data();
    void upgradeOfACopyAddsOnlyTwoPanelNames();
    void referenceDatabaseIsEmbedded();

private:
    // Shared by all slots, so the seeds are copied once for the whole run.
    TestDir m_dir;
};

void TestSeeds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The read-only tests use these copies; the tests that write make copies of their own.
    QVERIFY(StoreFiles::copySeed("database.db2", m_dir.filePath("seed.db2")));
    QVERIFY(StoreFiles::copySeed("database.db3", m_dir.filePath("seed.db3")));
}

void TestSeeds::schema_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("network");
    QTest::newRow("serial") << "seed.db2" << false;
    QTest::newRow("network") << "seed.db3" << true;
}

void TestSeeds::schema()
{
    QFETCH(QString, file);
    QFETCH(bool, network);
    QSqlDatabase db = StoreFiles::open(m_dir.filePath(file));

    const QMap<QString, QStringList> expected = expectedColumns(network);
    QCOMPARE(StoreFiles::tables(db), QStringList(expected.keys()));
    // A guard on the expected map itself: 22 tables for serial, 24 for network.
    QCOMPARE(expected.size(), network ? 24 : 22);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QStringList actual;
        QSqlQuery query(db);
        // table_info columns used: 1 name, 2 declared type, 3 notnull, 5 primary-key position.
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(it.key())));
        while (query.next()) {
            QString column = query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString();
            if (query.value(3).toInt())
                column += QStringLiteral(" NN");
            if (query.value(5).toInt())
                column += QStringLiteral(" PK");
            actual << column;
        }
        // On a mismatch the message names the table and lists the actual columns.
        QVERIFY2(actual == it.value(), qPrintable(it.key() + ": " + actual.join(", ")));
    }

    QCOMPARE(StoreFiles::rows(db,
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE "
                 "'%AUTOINCREMENT%' ORDER BY name"),
        autoincrementTables(network));

    // table_info reports INTEGER whatever the spelling, so the exact key spelling is checked in
    // the stored CREATE statement.
    for (const char* table : {"PanelChkResult", "user"})
        QVERIFY(StoreFiles::scalar(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table))
                    .toString()
                    .contains(QStringLiteral("\"id\" integer NOT NULL PRIMARY KEY AUTOINCREMENT")));

    // integer(11) is no row key: the key is a unique index of its own.
    QCOMPARE(StoreFiles::scalar(db,
                 "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                 "'projectnameid'")
                 .toInt(),
        1);

    // Counters: first record and first account numbers.
    QStringList counters = {"clinical|100", "clinical_en|103", "clinical_fr|100", "clinical_po|100", "clinical_ru|100",
        "clinical_sp|100", "clinical_vi|100", "sampletype_en|4"};
    // Only the network store starts with record and account counters. The serial store instead has
    // counters for clinical_it and clinical_uk, the two tables it declares with AUTOINCREMENT.
    if (network)
        counters << "PanelChkResult|3071"
                 << "user|14";
    else
        counters << "clinical_it|100"
                 << "clinical_uk|100";
    counters.sort();
    // sqlite_sequence has no defined order, so both lists are sorted before comparing; each row
    // comes back as "name|seq".
    QStringList actualCounters = StoreFiles::rows(db, "SELECT name, seq FROM sqlite_sequence");
    actualCounters.sort();
    QCOMPARE(actualCounters, counters);

    QCOMPARE(StoreFiles::scalar(db, "PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    StoreFiles::close(db);

    // Legacy (rollback journal) file format, not WAL.
    QFile f(m_dir.filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Bytes 18 and 19 of an SQLite header are the write and read format versions; 1 means the
    // rollback journal and 2 means WAL.
    const QByteArray header = f.read(20);
    QCOMPARE(int(header.at(18)), 1);
    QCOMPARE(int(header.at(19)), 1);
}

void TestSeeds::startingRows_data()
{
    // Runs over the same two seed copies as the schema test.
    schema_data();
}

void TestSeeds::startingRows()
{
    QFETCH(QString, file);
    QFETCH(bool, network);
    QSqlDatabase db = StoreFiles::open(m_dir.filePath(file));

    for (const QString& table : StoreFiles::tables(db)) {
        // Any table not named below must start empty.
        int expected = 0;
        // clinicaldiagnosis also starts with "clinical" but is a dictionary table, so it is
        // excluded.
        if (table.startsWith(QLatin1String("clinical")) && table != QLatin1String("clinicaldiagnosis"))
            expected = 98;
        else if (table == QLatin1String("sampletype") || table == QLatin1String("sampletype_en"))
            expected = 3;
        else if (table == QLatin1String("referencevalue"))
            expected = 37;
        else if (table == QLatin1String("projectnameid"))
            expected = 9;
        QVERIFY2(StoreFiles::rowCount(db, table) == expected, qPrintable(table));
    }

    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM sampletype ORDER BY 1"), QStringList({"1|血清", "2|血浆", "3|全血"}));
    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM sampletype_en ORDER BY 1"),
        QStringList({"1|serum", "2|plasma", "3|whole blood"}));
    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM projectnameid ORDER BY id"),
        QStringList({"0|综合二十二项", "1|手术前十一项", "2|电解质九项", "3|急重症十三项", "4|肝功能十三项",
            "5|肝功肾功十四项", "6|肾功能九项", "7|炎症六项", "8|基础健康十六项"}));

    QStringList reference = {"1|ALB|白蛋白", "2|AMY|淀粉酶", "3|TP|总蛋白", "4|GLOB|球蛋白", "5|A/G|白球比",
        "6|ALT|谷丙酸氨基转移酶", "7|AST|天门冬氨酸氨基转移酶", "8|AST/ALT|天门冬氨酸氨基转移酶/谷丙酸氨基转移酶",
        "9|GGT|γ-谷氨酰转移酶", "10|TBIL|总胆红素", "11|DBIL|直接胆红素", "12|ALP|碱性磷酸酶", "13|CRE|肌酐",
        "14|BUN|尿素氮", "15|BUN/CRE|尿素氮/肌酐", "16|CHE|胆碱酯酶", "17|TBA|总胆汁酸", "18|CK|肌酸激酶",
        "19|LDH|乳酸脱氢酶", "20|GLU|葡萄糖", "21|Ca2+|钙离子", "22|PHOS|无机磷", "23|tCO2|二氧化碳", "24|K+|钾离子",
        "25|Na+|钠离子", "26|Cl-|氯离子", "27|Mg2+|镁离子", "28|TC|总胆固醇", "29|PH|血液酸碱度", "30|NH3|血氨",
        "31|CRP|C反应蛋白", "32|SAA|血清淀粉样蛋白A", "33|LPS|脂肪酶", "34|TG|甘油三酯", "35|UA|尿酸", "36|Na/K|钠比钾",
        "37|a-HBDH/LDH|α-羟丁酸脱氢酶/乳酸脱氢酶"};
    // The network store differs in two rows: list index 28 is id 29 and index 36 is id 37.
    if (network) {
        reference[28] = "29|pH|血液酸碱度";
        reference[36] = "37|Ca|钙";
    }
    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM referencevalue ORDER BY projectid"), reference);

    StoreFiles::close(db);

    // The first stored record and device account take the counters' next ids.
    const QString scratch = m_dir.filePath(file + QStringLiteral(".scratch"));
    // A fresh copy, so the inserts below leave the shared seed copies unchanged.
    QVERIFY(StoreFiles::copySeed(network ? "database.db3" : "database.db2", scratch));
    db = StoreFiles::open(scratch);
    QSqlQuery query(db);
    QVERIFY(query.exec("INSERT INTO PanelChkResult (machineid) VALUES ('m')"));
    // A new id is the counter plus one: 3071 + 1 = 3072 in the network store. The serial store has
    // no counter for this table, so it starts at 1.
    QCOMPARE(query.lastInsertId().toInt(), network ? 3072 : 1);
    QVERIFY(query.exec("INSERT INTO user (devicename, devicepassword) VALUES ('d', 'p')"));
    QCOMPARE(query.lastInsertId().toInt(), network ? 15 : 1);
    // A second panel-name row with a taken id is rejected.
    QVERIFY(!query.exec("INSERT INTO projectnameid (id, ProjectName) VALUES (3, 'x')"));
    // Releases the statement before its connection is closed.
    query.finish();
    StoreFiles::close(db);
}

void TestSeeds::clinicalTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<int>("maxId");
    QTest::newRow("clinical") << "clinical"
                              << "高"
                              << "低" << 100;
    QTest::newRow("en") << "clinical_en"
                        << "High"
                        << "Low" << 103;
    QTest::newRow("sp") << "clinical_sp"
                        << "Alto"
                        << "Bajo" << 100;
    QTest::newRow("fr") << "clinical_fr"
                        << "Élevé"
                        << "Faible" << 100;
    QTest::newRow("it") << "clinical_it"
                        << "Alto"
                        << "Basso" << 100;
    QTest::newRow("ru") << "clinical_ru"
                        << "Высокие показатели"
                        << "Низкие показатели" << 100;
    QTest::newRow("vi") << "clinical_vi"
                        << "Cao"
                        << "Thấp" << 100;
    QTest::newRow("po") << "clinical_po"
                        << "Alto"
                        << "Baixo" << 100;
    QTest::newRow("uk") << "clinical_uk"
                        << "Високий"
                        << "Низький" << 100;
}

void TestSeeds::clinicalTables()
{
    QFETCH(QString, table);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(int, maxId);

    QStringList items = kItems;
    // In clinical_en, Na+ and TBA sit just before Ca: TBA goes in at Ca's place, then Na+ at TBA's
    // place, giving Na+, TBA, Ca.
    if (table == QLatin1String("clinical_en")) {
        items.removeOne("Na+");
        items.removeOne("TBA");
        items.insert(items.indexOf("Ca"), "TBA");
        items.insert(items.indexOf("TBA"), "Na+");
    } else if (table == QLatin1String("clinical_po")) {
        items.removeOne("Ca");
        items.insert(items.indexOf("GLU") + 1, "Ca");
    } else if (table == QLatin1String("clinical_vi")) {
        // clinical_vi spells pH as PH.
        items.replace(items.indexOf("pH"), "PH");
    }
    QStringList expected;
    for (const QString& item : items)
        expected << item + "|" + high << item + "|" + low;

    // Every clinical table is read from the serial seed; storesShareTheirTexts shows that the
    // network rows are equal.
    QSqlDatabase db = StoreFiles::open(m_dir.filePath("seed.db2"));
    QCOMPARE(
        StoreFiles::rows(db, QStringLiteral("SELECT projectname, projectvalue FROM \"%1\" ORDER BY id").arg(table)),
        expected);
    // Only 98 rows exist, so the ids have gaps: 100 in most tables, 103 in clinical_en.
    QCOMPARE(StoreFiles::scalar(db, QStringLiteral("SELECT MAX(id) FROM \"%1\"").arg(table)).toInt(), maxId);
    // Every row must carry a remark that is not blank.
    QCOMPARE(StoreFiles::scalar(db,
                 QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE remark IS NULL OR "
                                "trim(remark) = ''")
                     .arg(table))
                 .toInt(),
        0);
    // Outside clinical_en and clinical_po, the two missing ids are 39 and 40, which with 98 rows
    // accounts for a maximum id of 100.
    if (table != QLatin1String("clinical_en") && table != QLatin1String("clinical_po"))
        QCOMPARE(StoreFiles::scalar(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE id IN (39, 40)").arg(table))
                     .toInt(),
            0);
    if (table == QLatin1String("clinical"))
        QCOMPARE(StoreFiles::scalar(db, "SELECT remark FROM clinical WHERE projectname = 'TP' AND projectvalue = '高'")
                     .toString(),
            QStringLiteral("1、脱水症 2、免疫球蛋白增加"));
    if (table == QLatin1String("clinical_en"))
        QCOMPARE(StoreFiles::scalar(db,
                     "SELECT remark FROM clinical_en WHERE projectname = 'A/G' AND "
                     "projectvalue = 'High'")
                     .toString(),
            QStringLiteral("No important Clinical Significance"));
    StoreFiles::close(db);
}

void TestSeeds::storesShareTheirTexts()
{
    // Matches dump lines of "clinical" or "clinical_" plus two characters; clinicaldiagnosis lines
    // do not match, since a colon or underscore must follow "clinical".
    const QRegularExpression clinicalRow(QStringLiteral("^clinical(_..)?:"));
    const QStringList serial = StoreFiles::dump(m_dir.filePath("seed.db2")).filter(clinicalRow);
    const QStringList network = StoreFiles::dump(m_dir.filePath("seed.db3")).filter(clinicalRow);
    // Nine tables of 98 rows each, and both stores hold the same lines in the same order.
    QCOMPARE(serial.size(), 9 * 98);
    QCOMPARE(serial, network);
}

void TestSeeds::upgradeOfACopyAddsOnlyTwoPanelNames_data()
{
    QTest::addColumn<QString>("seed");
    QTest::newRow("serial") << "database.db2";
    QTest::newRow("network") << "database.db3";
}

void TestSeeds::upgradeOfACopyAddsOnlyTwoPanelNames()
{
    QFETCH(QString, seed);
    TestDir dir;
    // Both seeds are copied so the upgrade finds both stores, whichever one the row inspects.
    QVERIFY(StoreFiles::copySeed("database.db2", dir.filePath("database.db2")));
    QVERIFY(StoreFiles::copySeed("database.db3", dir.filePath("database.db3")));
    const QStringList before = StoreFiles::dump(dir.filePath(seed));

    DataBase::Instance()->initTable();
    QStringList after = StoreFiles::dump(dir.filePath(seed));
    // removeOne fails when the line is absent; the equality that follows then shows that these two
    // rows are the only change.
    QVERIFY(after.removeOne("projectnameid:14|手术前十四项"));
    QVERIFY(after.removeOne("projectnameid:15|综合二十三项"));
    QCOMPARE(after, before);

    // Every later start changes nothing.
    const QStringList once = StoreFiles::dump(dir.filePath(seed));
    // A second upgrade must leave the dump unchanged.
    DataBase::Instance()->initTable();
    QCOMPARE(StoreFiles::dump(dir.filePath(seed)), once);
}

void TestSeeds::referenceDatabaseIsEmbedded()
{
    // The reference store must contain at least the langs and projectInfo tables and use the
    // delete journal mode.
    QVERIFY(StoreFiles::copySeed("configStatic.db", m_dir.filePath("configStatic.db")));
    QSqlDatabase db = StoreFiles::open(m_dir.filePath("configStatic.db"));
    const QStringList tables = StoreFiles::tables(db);
    QVERIFY(tables.contains("langs"));
    QVERIFY(tables.contains("projectInfo"));
    QCOMPARE(StoreFiles::scalar(db, "PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    StoreFiles::close(db);
}

QTEST_GUILESS_MAIN(TestSeeds)
#include "tst_seeds.moc"
