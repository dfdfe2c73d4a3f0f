// The start-up upgrade of both record stores: tables created where missing,
// corrections, Ca rows, panel names; an upgrade cut short is completed by the
// next start; a missing store is never created.

#include "database.h"
#include "dbgenerator.h"
#include "storefiles.h"
#include "testdir.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Log texts gathered by collect between init and cleanup; the tests check which upgrade steps
// reported themselves.
QStringList g_messages;

// Keeps only the message text, dropping its type and context, so tests can search it with contains
// and filter.
void collect(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_messages << msg;
}

// The ALT high remark as the upgrade leaves it; kAltOriginal below differs in one phrase and is
// what a base store holds before the corrections run.
const QString kAltCorrected = QStringLiteral(
    "1、原发性肝细胞和肝胆系统疾病（传染性肝炎、猫传染性腹膜炎、钩端螺旋体病、肝毒素疾病、肝炎、堵塞性疾病等）2、"
    "代谢性紊乱与继发性肝脏疾病3、药物影响");
const QString kAltOriginal = QStringLiteral(
    "1、原发性肝细胞和肝胆系统疾病（传染性肝炎、猫传染性腹膜炎、钩端螺旋体病、肝毒素疾病、肝炎、堵塞性疾病等）2、"
    "代谢性紊乱与继发性干燥疾病3、药物影响");

// The item name is placed into the SQL as text, so it must contain no quote.
QString highRemark(const QSqlDatabase& db, const QString& item)
{
    return StoreFiles::scalar(db,
        QStringLiteral("SELECT remark FROM clinical WHERE projectname = '%1' AND "
                       "projectvalue = '高'")
            .arg(item))
        .toString();
}

// The query lives in an inner scope so it is destroyed before the connection is closed; the
// function returns only whether exec succeeded.
bool exec(const QString& path, const QString& sql)
{
    QSqlDatabase db = StoreFiles::open(path);
    bool ok;
    {
        QSqlQuery query(db);
        ok = query.exec(sql);
    }
    StoreFiles::close(db);
    return ok;
}

// Both stores made from nothing by the generator: they lack sampletype_en,
// clinical_en and the Ca rows, and their Chinese texts await the corrections.
void makeBaseStores()
{
    // The generator's handle is closed before the test or initTable opens the stores.
    DBgenerator generator;
    generator.closeDatabase();
}

} // namespace

// init clears g_messages and installs collect before every test; cleanup passes nullptr, which
// puts Qt's default handler back.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_messages.clear();
        qInstallMessageHandler(collect);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }
    void baseStoreGainsEverything();
    void cutShortUpgradeIsCompletedNextStart();
    void missingStoreIsNotCreated();
    void takenCaIdsAreKept();
    void storeWithoutChineseTextsGainsTables();
    void createTableKnowsTwoTables();
};

void TestUpgrade::baseStoreGainsEverything()
{
    TestDir dir;
    makeBaseStores();
    QVERIFY(DataBase::Instance()->initTable());

    // database.db2 and database.db3 must end up the same, so every check is repeated for each
    // store.
    for (const QString file : {"database.db2", "database.db3"}) {
        QSqlDatabase db = StoreFiles::open(dir.filePath(file));
        QCOMPARE(StoreFiles::rows(db, "SELECT * FROM sampletype_en ORDER BY 1"),
            QStringList({"1|serum", "2|plasma", "3|whole blood"}));
        // sampletype_en must be created without AUTOINCREMENT.
        QVERIFY(!StoreFiles::scalar(db, "SELECT sql FROM sqlite_master WHERE name = 'sampletype_en'")
                     .toString()
                     .contains("AUTOINCREMENT"));

        // 72 English rows: High on odd ids, Low on even ids, items in order.
        QStringList items = {"TP", "ALB", "GLOB", "A/G", "ALT", "AST", "AST/ALT", "GGT", "TBIL", "DBIL", "ALP", "CRE",
            "BUN", "BUN/CRE", "CHE", "TBA", "CK", "LDH", "GLU", "Ca2+", "PHOS", "tCO2", "K+", "Na+", "Cl-", "Mg2+",
            "AMY", "TC", "PH", "NH3", "CRP", "SAA", "LPS", "TG", "UA", "Ca"};
        // Ids go up by two per item: TP gets 1 and 2, ALB 3 and 4, and so on until Ca, the 36th
        // item, gets 71 and 72.
        QStringList expected;
        int id = 1;
        for (const QString& item : items) {
            expected << QStringLiteral("%1|%2|High").arg(id++).arg(item);
            expected << QStringLiteral("%1|%2|Low").arg(id++).arg(item);
        }
        QCOMPARE(StoreFiles::rows(db, "SELECT id, projectname, projectvalue FROM clinical_en ORDER BY id"), expected);
        QCOMPARE(StoreFiles::scalar(db, "SELECT remark FROM clinical_en WHERE id = 1").toString(),
            QStringLiteral("1.Dehydration 2.  Immunoglobulins increase"));
        QCOMPARE(StoreFiles::scalar(db, "SELECT remark FROM clinical_en WHERE id = 7").toString(),
            QStringLiteral("No important Clinical Significance"));
        // No English remark is left NULL or empty.
        QCOMPARE(
            StoreFiles::scalar(db, "SELECT COUNT(*) FROM clinical_en WHERE remark IS NULL OR remark = ''").toInt(), 0);

        // The five corrected Chinese texts.
        QCOMPARE(highRemark(db, "ALT"), kAltCorrected);
        QCOMPARE(highRemark(db, "AST"),
            QStringLiteral("1、肝胆系统疾病 2、骨骼肌肉疾病（犬变性肌病、肌肉损伤）3、心肌炎 "
                           "4、心肌梗死 5、溶血 6、摄入毒素、炎症、肠道疾病和其他代谢紊乱性疾病"));
        QCOMPARE(highRemark(db, "BUN"),
            QStringLiteral("1、肾脏实质性病变 2、肾小球肾炎 3、引起蛋白质过度分解的疾病 "
                           "4、肾后性氮血症 5、高蛋白口粮摄入"));
        QCOMPARE(highRemark(db, "Ca2+"),
            QStringLiteral("1、摄入钙离子过多 2、多发性骨髓瘤 3、原发性甲状旁腺机能亢进 4、高钙血症"));
        QCOMPARE(highRemark(db, "AMY"),
            QStringLiteral("1、胰腺炎 2、肠黏膜疾患 3、胰管阻塞 "
                           "4、动物患肾病时，肾脏对淀粉酶清除作用降低，血清中淀粉酶明显升高"));
        // TP is not one of the five corrected items, so its text shows that the rows outside the
        // corrections are untouched.
        QCOMPARE(highRemark(db, "TP"), QStringLiteral("1、脱水症2、免疫球蛋白增加"));

        // Ca rows where none existed; clinical_en already has its own.
        QCOMPARE(StoreFiles::rows(db, "SELECT id, projectvalue, remark FROM clinical WHERE projectname = 'Ca'"),
            QStringList({"71|高|1、摄入钙过多 2、多发性骨髓瘤 3、原发性甲状旁腺机能亢进 4、高钙血症",
                "72|低|1、低钙血症（妊娠和哺乳）2、小肠吸收障碍 3、佝偻病 4、甲状腺癌（降钙素）增加"}));
        // clinical_en stays at 72 rows: its Ca pair comes with the table, and no further Ca rows
        // are added to it.
        QCOMPARE(StoreFiles::rowCount(db, "clinical_en"), 72);
        // referencevalue gains Ca as project 37, and projectnameid ends with 16 panel names.
        QCOMPARE(StoreFiles::rows(db, "SELECT * FROM referencevalue WHERE projectid = 37"), QStringList({"37|Ca|钙"}));
        QCOMPARE(StoreFiles::rowCount(db, "projectnameid"), 16);
        StoreFiles::close(db);
    }
    // Only the presence of each creation message is checked, not how often it appears.
    QVERIFY(g_messages.contains(QStringLiteral("clinical_en新建数据库成功")));
    QVERIFY(g_messages.contains(QStringLiteral("sampletype_en新建数据库成功")));
}

void TestUpgrade::cutShortUpgradeIsCompletedNextStart()
{
    TestDir dir;
    makeBaseStores();
    // The corrections, the last step of creating clinical_en, fail in the
    // serial store.
    QVERIFY(exec(dir.filePath("database.db2"),
        "CREATE TRIGGER cut BEFORE UPDATE ON clinical "
        "BEGIN SELECT RAISE(ABORT, 'cut short'); END"));

    // initTable reports failure, and the checks below show the serial store has neither
    // clinical_en nor the corrections, so the two roll back together; sampletype_en, made in an
    // earlier step, keeps its 3 rows.
    QVERIFY(!DataBase::Instance()->initTable());
    QSqlDatabase db = StoreFiles::open(dir.filePath("database.db2"));
    QVERIFY(!StoreFiles::tables(db).contains("clinical_en"));
    QCOMPARE(highRemark(db, "ALT"), kAltOriginal);
    QCOMPARE(StoreFiles::rowCount(db, "sampletype_en"), 3);
    StoreFiles::close(db);
    // The trigger's abort text reaches the log.
    QVERIFY(!g_messages.filter("cut short").isEmpty());

    // Without the trigger, the next start redoes the whole clinical_en step and applies the
    // corrections.
    QVERIFY(exec(dir.filePath("database.db2"), "DROP TRIGGER cut"));
    QVERIFY(DataBase::Instance()->initTable());
    db = StoreFiles::open(dir.filePath("database.db2"));
    QCOMPARE(StoreFiles::rowCount(db, "clinical_en"), 72);
    QCOMPARE(highRemark(db, "ALT"), kAltCorrected);
    StoreFiles::close(db);
}

void TestUpgrade::missingStoreIsNotCreated()
{
    TestDir dir;
    // Only the network store exists; it is copied from its seed.
    QVERIFY(StoreFiles::copySeed("database.db3", dir.filePath("database.db3")));

    // initTable reports failure for the absent serial store and leaves no file in its place; the
    // network store is checked to still hold 11 panel names.
    QVERIFY(!DataBase::Instance()->initTable());
    QVERIFY(!QFile::exists(dir.filePath("database.db2")));
    QSqlDatabase db = StoreFiles::open(dir.filePath("database.db3"));
    QCOMPARE(StoreFiles::rowCount(db, "projectnameid"), 11);
    StoreFiles::close(db);
}

void TestUpgrade::takenCaIdsAreKept()
{
    TestDir dir;
    makeBaseStores();
    const QString store = dir.filePath("database.db2");
    // Ids 71 and 72 of the serial store's clinical table are taken by other items, so the Ca rows,
    // which need exactly those ids, cannot go in.
    QVERIFY(exec(store,
        "INSERT INTO clinical (id, projectname, projectvalue, remark) VALUES "
        "(71, 'X', '高', 'x'), (72, 'Y', '低', 'y')"));

    // The first start adds the network store's Ca rows; the serial store
    // tries on every start and its taken ids reject the rows.
    for (int expected : {2, 1, 1}) {
        // Cleared each time, so the count below covers one start only.
        g_messages.clear();
        DataBase::Instance()->initTable();
        // Expected counts 2, 1, 1: on the first start both stores try to add Ca; after that only
        // the serial store, which keeps failing, tries again.
        QCOMPARE(g_messages.count(QStringLiteral("新增ca临床意义")), expected);
    }

    QSqlDatabase db = StoreFiles::open(store);
    // After three starts ids 71 and 72 still hold X and Y, so the failed inserts replaced nothing.
    QCOMPARE(StoreFiles::rows(db, "SELECT id, projectname FROM clinical WHERE id >= 71 ORDER BY id"),
        QStringList({"71|X", "72|Y"}));
    StoreFiles::close(db);
}

void TestUpgrade::storeWithoutChineseTextsGainsTables()
{
    TestDir dir;
    QVERIFY(StoreFiles::copySeed("database.db3", dir.filePath("database.db3")));
    // The serial store is created holding only an unrelated table, with no Chinese texts to
    // correct.
    QVERIFY(exec(dir.filePath("database.db2"), "CREATE TABLE other (a)"));

    DataBase::Instance()->initTable();
    QSqlDatabase db = StoreFiles::open(dir.filePath("database.db2"));
    // The serial store gains both English tables and nothing else, so the steps that need the
    // clinical table are skipped there.
    QCOMPARE(StoreFiles::tables(db), QStringList({"clinical_en", "other", "sampletype_en"}));
    QCOMPARE(StoreFiles::rowCount(db, "clinical_en"), 72);
    StoreFiles::close(db);
}

void TestUpgrade::createTableKnowsTwoTables()
{
    TestDir dir;
    makeBaseStores();
    DataBase::Instance()->initTable(); // leaves the handle on the serial store
    const QStringList before = StoreFiles::dump(dir.filePath("database.db2"));
    // createTable refuses any name other than its two known tables.
    QVERIFY(!DataBase::Instance()->createTable("clinical_fr"));
    QVERIFY(!DataBase::Instance()->createTable("sampletype_en")); // exists already
    DataBase::Instance()->closeDatabase();
    // The dump is identical after both refused calls, so neither wrote anything to the store.
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db2")), before);
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
