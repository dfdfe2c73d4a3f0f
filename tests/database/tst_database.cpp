// Opening the store of the current mode, the seed copy of a missing store,
// the schema generator, and the file modes of the stores.

#include "database.h"
#include "dbgenerator.h"
#include "storefiles.h"
#include "testdir.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

namespace {

// ReadUser and WriteUser mirror the owner bits for files owned by the running user. Comparing for
// equality therefore also rules out any group, other or execute bit.
const QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// Stores the value as given, integer or text, so the rows can check how openDatabase reads either
// type.
void setMode(const QVariant& value)
{
    QSettings settings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("systemCfg/get"), value);
}

// Row 29 of referencevalue tells the stores apart: PH in the serial seed, pH
// in the network seed.
QString openStoreKind()
{
    // Queries the default connection. It returns "none" when the query fails or row 29 is missing.
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("SELECT projectname FROM referencevalue WHERE projectid = 29")) || !query.next())
        return QStringLiteral("none");
    return query.value(0).toString() == QLatin1String("pH") ? QStringLiteral("network") : QStringLiteral("serial");
}

QStringList g_messages;

// Collects every message while it is installed. unopenableStoreIsLogged removes it again before
// checking.
void collect(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_messages << msg;
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensTheStoreOfTheMode_data();
    void opensTheStoreOfTheMode();
    void secondOpenReplacesTheConnection();
    void missingStoreIsCopiedOwnerOnly();
    void unopenableStoreIsLogged();
    void generatorBuildsBaseTables();
    void generatorRunsOnceOnly();
    void seedCopyIsOwnerReadWrite();
};

void TestDatabase::cleanup()
{
    // Runs after every test so the next openDatabase starts with no open store. Each test also
    // makes its own TestDir.
    DataBase::Instance()->closeDatabase();
}

void TestDatabase::opensTheStoreOfTheMode_data()
{
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QString>("file");
    // Only mode 3, as an integer or as text, selects database.db3. No settings file, 0, 2, 33 and
    // an empty value all fall back to database.db2.
    QTest::newRow("no file") << false << QVariant() << "database.db2";
    QTest::newRow("2") << true << QVariant(2) << "database.db2";
    QTest::newRow("0") << true << QVariant(0) << "database.db2";
    QTest::newRow("33") << true << QVariant(33) << "database.db2";
    QTest::newRow("empty") << true << QVariant(QString()) << "database.db2";
    QTest::newRow("integer 3") << true << QVariant(3) << "database.db3";
    QTest::newRow("text 3") << true << QVariant(QStringLiteral("3")) << "database.db3";
}

void TestDatabase::opensTheStoreOfTheMode()
{
    QFETCH(bool, settingsFile);
    QFETCH(QVariant, mode);
    QFETCH(QString, file);
    TestDir dir;
    QVERIFY(StoreFiles::copySeed("database.db2", dir.filePath("database.db2")));
    QVERIFY(StoreFiles::copySeed("database.db3", dir.filePath("database.db3")));
    if (settingsFile)
        setMode(mode);

    QVERIFY(DataBase::Instance()->openDatabase());
    // The connection names the store by its bare file name, so the path resolves against the
    // current directory.
    QCOMPARE(QSqlDatabase::database().databaseName(), file);
    QCOMPARE(
        openStoreKind(), file == QLatin1String("database.db3") ? QStringLiteral("network") : QStringLiteral("serial"));
}

void TestDatabase::secondOpenReplacesTheConnection()
{
    TestDir dir;
    QVERIFY(StoreFiles::copySeed("database.db2", dir.filePath("database.db2")));
    QVERIFY(StoreFiles::copySeed("database.db3", dir.filePath("database.db3")));
    setMode(2);
    QVERIFY(DataBase::Instance()->openDatabase());
    QCOMPARE(openStoreKind(), QStringLiteral("serial"));
    setMode(3);
    QVERIFY(DataBase::Instance()->openDatabase());
    QCOMPARE(openStoreKind(), QStringLiteral("network"));
    // The second open reuses the default connection name instead of adding another, so exactly one
    // default connection remains.
    QCOMPARE(QSqlDatabase::connectionNames().count(QLatin1String(QSqlDatabase::defaultConnection)), 1);
}

void TestDatabase::missingStoreIsCopiedOwnerOnly()
{
    TestDir dir;
    setMode(3);
    // Neither store exists here. Mode 3 copies only the network seed, with owner-only permissions,
    // and leaves database.db2 absent.
    QVERIFY(DataBase::Instance()->openDatabase());
    QCOMPARE(openStoreKind(), QStringLiteral("network"));
    QCOMPARE(QFile::permissions(dir.filePath("database.db3")), kOwnerOnly);
    QVERIFY(!QFile::exists(dir.filePath("database.db2")));
    QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(StoreFiles::tables(db).size(), 24);
}

void TestDatabase::unopenableStoreIsLogged()
{
    TestDir dir;
    // A directory with the store's name makes the open fail. The handler is removed before the
    // checks, so QVERIFY's own output still goes to the default handler.
    QVERIFY(QDir().mkdir(dir.filePath("database.db2"))); // in the way of the store
    g_messages.clear();
    qInstallMessageHandler(collect);
    const bool opened = DataBase::Instance()->openDatabase();
    qInstallMessageHandler(nullptr);
    QVERIFY(!opened);
    QVERIFY(!g_messages.filter(QStringLiteral("m_sqlDatabase open ERR:")).isEmpty());
}

void TestDatabase::generatorBuildsBaseTables()
{
    TestDir dir;
    {
        DBgenerator generator;
        // Closing before the generator is destroyed leaves both generated files free for
        // StoreFiles to open below.
        generator.closeDatabase();
    }
    for (const QString file : {"database.db2", "database.db3"}) {
        QCOMPARE(QFile::permissions(dir.filePath(file)), kOwnerOnly);
        QSqlDatabase db = StoreFiles::open(dir.filePath(file));
        QStringList expectedTables = DBgenerator::tableNames();
        expectedTables.sort();
        QCOMPARE(StoreFiles::tables(db), expectedTables);
        for (const QString& table : DBgenerator::tableNames()) {
            int rows = 0;
            // Only these four tables are seeded with rows. Every other table listed by tableNames
            // must be empty.
            if (table == QLatin1String("sampletype"))
                rows = 3;
            else if (table == QLatin1String("referencevalue"))
                rows = 36;
            else if (table == QLatin1String("clinical"))
                rows = 70;
            else if (table == QLatin1String("projectnameid"))
                rows = 16;
            QVERIFY2(StoreFiles::rowCount(db, table) == rows, qPrintable(table));
        }

        // status comes last, as in the seeds.
        const QStringList columns = StoreFiles::rows(db, "SELECT name, type FROM pragma_table_info('PanelChkResult')");
        // The column at index 18 has the type text "int (11)" with a space, and status is the 21st
        // and last column.
        QCOMPARE(columns.size(), 21);
        QCOMPARE(columns.at(18), QStringLiteral("state|int (11)"));
        QCOMPARE(columns.last(), QStringLiteral("status|int(11)"));

        QCOMPARE(StoreFiles::rows(db, "SELECT * FROM referencevalue WHERE projectid IN (29, 36) ORDER BY 1"),
            QStringList({"29|PH|血液酸碱度", "36|Na/K|钠比钾"}));
        QCOMPARE(StoreFiles::rows(db, "SELECT * FROM projectnameid WHERE id >= 9 ORDER BY id"),
            QStringList({"9|凝血四项盘片", "10|基础健康Plus二十项盘片", "11|电解质九项", "12|大动物二十一项盘片",
                "13|自选三项盘片", "14|手术前十四项", "15|综合二十三项"}));
        QCOMPARE(StoreFiles::rows(db,
                     "SELECT id, projectname, projectvalue FROM clinical WHERE id IN (1, 2, 39, 40, "
                     "57, 58, 69, 70) ORDER BY id"),
            QStringList(
                {"1|TP|高", "2|TP|低", "39|Ca2+|高", "40|Ca2+|低", "57|PH|高", "58|PH|低", "69|UA|高", "70|UA|低"}));
        QCOMPARE(StoreFiles::scalar(db, "SELECT remark FROM clinical WHERE id = 1").toString(),
            QStringLiteral("1、脱水症2、免疫球蛋白增加"));
        // Clinical rows come in pairs, as in ids 1 and 2 for TP. With 70 rows, all 35 odd ids
        // carry the first value of their pair.
        QCOMPARE(
            StoreFiles::scalar(db, "SELECT COUNT(*) FROM clinical WHERE projectvalue = '高' AND id % 2 = 1").toInt(),
            35);
        StoreFiles::close(db);
    }
}

void TestDatabase::generatorRunsOnceOnly()
{
    TestDir dir;
    {
        DBgenerator generator;
        generator.closeDatabase();
    }
    const QStringList serial = StoreFiles::dump(dir.filePath("database.db2"));
    const QStringList network = StoreFiles::dump(dir.filePath("database.db3"));
    {
        DBgenerator generator;
        // With both stores already built, a second generator adds nothing: createTable reports
        // false and both dumps stay the same line for line.
        QVERIFY(!generator.createTable("clinical_en"));
        generator.closeDatabase();
    }
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db2")), serial);
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db3")), network);
}

void TestDatabase::seedCopyIsOwnerReadWrite()
{
    TestDir dir;
    // Files in Qt resources report read-only permissions, which a plain copy carries over. The
    // copy must come out owner-readable and owner-writable.
    Tools::copyFiletoPath(":/DB/Chinese/database.db2", dir.filePath("database.db2"));
    const QFileDevice::Permissions p = QFile::permissions(dir.filePath("database.db2"));
    QVERIFY(p.testFlag(QFileDevice::ReadOwner));
    QVERIFY(p.testFlag(QFileDevice::WriteOwner));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
