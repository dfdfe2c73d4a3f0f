// The data-access classes on copies of the seed stores the program ships.

#include <QFile>
#include <QtTest>

#include <memory>

#include "clinicaldb.h"
#include "indexdb.h"
#include "localstorefixture.h"
#include "referencevaluedb.h"
#include "sampletypedb.h"
#include "testdir.h"
#include "userdb.h"

namespace Fx = LocalStoreFixture;

// Each test copies one seed store shipped in the Qt resources and opens that copy, so the shipped
// file is never written. init and cleanup bracket every test with a fresh TestDir.
class TestSeedStores : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shippedListsAndTexts_data();
    void shippedListsAndTexts();
    void networkStoreNumbersAfterItsCounters();

private:
    bool openSeed(const QString& name);
    std::unique_ptr<TestDir> m_dir;
};

// Copies the named seed out of the resources and opens the copy through the fixture. Returns false
// when the copy or the open fails, and each test checks the result before reading.
bool TestSeedStores::openSeed(const QString& name)
{
    // QFile::copy does not overwrite an existing file, so a leftover copy of the same name would
    // make this fail.
    if (!QFile::copy(QStringLiteral(":/DB/Chinese/") + name, name))
        return false;
    // Files copied out of Qt resources keep their read-only permission, and the tests insert rows,
    // so the copy is made writable for its owner before it is opened.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return Fx::open(name, false);
}

void TestSeedStores::init()
{
    m_dir = std::make_unique<TestDir>();
}

// The store is closed before the directory is dropped, so the file is no longer held open when
// TestDir goes away.
void TestSeedStores::cleanup()
{
    Fx::close();
    m_dir.reset();
}

// Both shipped stores must hold the same lists and texts, so one test body runs once for each.
void TestSeedStores::shippedListsAndTexts_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("serial") << "database.db2";
    QTest::newRow("network") << "database.db3";
}

void TestSeedStores::shippedListsAndTexts()
{
    QFETCH(QString, store);
    QVERIFY(openSeed(store));

    Clinicaldb clinical;
    QVector<Clinicalvo> texts;
    QVERIFY(clinical.find(texts));
    QCOMPARE(texts.size(), 98);
    QCOMPARE(texts.first().projectname, QStringLiteral("TP"));
    QCOMPARE(texts.first().projectvalue, QStringLiteral("高"));

    Referencevaluedb items;
    QVector<Referencevaluevo> alb;
    QVERIFY(items.findByprojectchnname(QStringLiteral("ALB"), alb));
    QCOMPARE(alb.size(), 1);
    QCOMPARE(alb.first().projectid, 1);
    QCOMPARE(alb.first().projectchnname, QStringLiteral("白蛋白"));

    Sampletypedb sampleTypes;
    QVector<Sampletypevo> types;
    QVERIFY(sampleTypes.find(types));
    QCOMPARE(types.size(), 3);
    QCOMPARE(types.first().sampletypename, QStringLiteral("血清"));

    // The same data-access objects are queried again after the language changes, so the language
    // is looked up on each call.
    Fx::setLanguage(QStringLiteral("English"));
    types.clear();
    QVERIFY(sampleTypes.find(types));
    QCOMPARE(types.last().sampletypename, QStringLiteral("whole blood"));
    texts.clear();
    // The match is by item name and value text in the current language.
    QVERIFY(clinical.findByName({0, QStringLiteral("A/G"), QStringLiteral("High"), QString()}, texts));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().remark, QStringLiteral("No important Clinical Significance"));

    Fx::setLanguage(QStringLiteral("Spanish"));
    texts.clear();
    // In Spanish the value must be given in its Spanish form; the English form at the next query
    // finds nothing.
    QVERIFY(clinical.findByName({0, QStringLiteral("ALT"), QStringLiteral("Alto"), QString()}, texts));
    QCOMPARE(texts.size(), 1);
    texts.clear();
    QVERIFY(clinical.findByName({0, QStringLiteral("ALT"), QStringLiteral("High"), QString()}, texts));
    QVERIFY(texts.isEmpty());
    // Spanish sample types are the English list, for reading and saving.
    types.clear();
    QVERIFY(sampleTypes.find(types));
    QCOMPARE(types.first().sampletypename, QStringLiteral("serum"));
}

// The network seed already holds id counters, so new rows continue from them rather than starting
// at 1. A record and an account are each inserted, and their ids are read back.
void TestSeedStores::networkStoreNumbersAfterItsCounters()
{
    QVERIFY(openSeed(QStringLiteral("database.db3")));
    Indexdb records;
    PanelChkResult r;
    r.machineid = QStringLiteral("SN1");
    r.state = 1;
    r.status = 1;
    QVERIFY(records.insert(r));
    QVector<PanelChkResult> out;
    QVERIFY(records.queryAll(out));
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().id, 3072);

    Userdb accounts;
    QVERIFY(accounts.insert({0, QStringLiteral("SN1"), QStringLiteral("secret")}));
    QVector<DeviceVo> rows;
    QVERIFY(accounts.find(rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, 15);
    // The password stored by insert must check against the plain text it was given.
    QVERIFY(accounts.checkPassword(rows.first(), QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(TestSeedStores)
#include "tst_dictionaries_seed.moc"
