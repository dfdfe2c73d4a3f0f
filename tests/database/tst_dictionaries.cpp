/*
 * Tests the dictionary classes on a local store that LocalStoreFixture opens in a fresh TestDir
 * for each test. init seeds sampletype and sampletype_en with the same three ids. saveAndRead
 * drives deleteall, insert and find through a pointer to each class's text field, and
 * failsOnMissingTable drops a table and expects every operation to fail with a logged warning. The
 * stored language decides which sampletype table is read. Referencevaluedb reseeds six items when
 * emptied and matches its lookup key exactly.
 */
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "animalsexdb.h"
#include "clinicaldiagnosisdb.h"
#include "inspectdb.h"
#include "inspectordb.h"
#include "localstorefixture.h"
#include "referencevaluedb.h"
#include "reviewerdb.h"
#include "sampletypedb.h"
#include "sendinspectordb.h"
#include "speciesdb.h"
#include "testdir.h"

namespace Fx = LocalStoreFixture;

namespace {

// The texts a dictionary editor may save, in display order.
const QStringList kTexts = {QStringLiteral("血清"), QString(), QStringLiteral("O'Brien; 50%"),
    QStringLiteral("x' OR '1'='1"), QStringLiteral("血清")};

// Saves kTexts as the editors do (empty the list, add every text, read back)
// through any of the common dictionary classes; returns the texts read.
template <typename Db, typename Vo>
QStringList saveAndRead(QString Vo::*text)
{
    // Each failed step returns a single marker string, so the QCOMPARE against kTexts shows which
    // step broke.
    Db db;
    if (!db.deleteall())
        return {QStringLiteral("<deleteall failed>")};
    for (const QString& t : kTexts) {
        Vo vo;
        // Only the text field is set through the member pointer; the other fields keep their
        // defaults.
        vo.*text = t;
        if (!db.insert(vo))
            return {QStringLiteral("<insert failed>")};
    }
    QVector<Vo> rows;
    if (!db.find(rows))
        return {QStringLiteral("<find failed>")};
    QStringList out;
    for (const Vo& vo : rows)
        out << vo.*text;
    return out;
}

template <typename Db, typename Vo>
bool failsOnMissingTable(const QString& table)
{
    if (!Fx::exec(QStringLiteral("DROP TABLE %1").arg(table)))
        return false;
    Db db;
    QVector<Vo> rows(1);
    // QtTest fails the test if an ignored message is not emitted. Each operation must therefore
    // log a warning naming itself, and each ignore is registered just before its call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("::find")));
    const bool found = db.find(rows);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("::insert")));
    const bool inserted = db.insert(Vo());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("::deleteall")));
    const bool deleted = db.deleteall();
    // rows was built with one element, so a size still equal to 1 shows the failed find appended
    // nothing.
    return !found && rows.size() == 1 && !inserted && !deleted;
}

QStringList sampleTypes()
{
    Sampletypedb db;
    QVector<Sampletypevo> rows;
    // The result of find is ignored, so a failed read shows up as an empty list.
    db.find(rows);
    QStringList out;
    for (const auto& vo : rows)
        out << vo.sampletypename;
    return out;
}

} // namespace

class TestDictionaries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorsSaveAndReadBackInOrder();
    void missingTableFailsEveryOperation();
    void sampleTypesFollowTheLanguage_data();
    void sampleTypesFollowTheLanguage();
    void spanishAndFrenchSaveWhatTheyRead();
    void emptiedTestItemsAreSeededOnce();
    void testItemLookupIsExact();

private:
    // A unique_ptr lets init build a fresh directory for each test and cleanup drop it.
    std::unique_ptr<TestDir> m_dir;
};

void TestDictionaries::init()
{
    m_dir = std::make_unique<TestDir>();
    QVERIFY(Fx::open());
    for (const char* row : {"(1, '血清')", "(2, '血浆')", "(3, '全血')"})
        QVERIFY(Fx::exec(QStringLiteral("INSERT INTO sampletype VALUES %1").arg(QString::fromUtf8(row))));
    for (const char* row : {"(1, 'serum')", "(2, 'plasma')", "(3, 'whole blood')"})
        QVERIFY(Fx::exec(QStringLiteral("INSERT INTO sampletype_en VALUES %1").arg(QLatin1String(row))));
}

void TestDictionaries::cleanup()
{
    // The store is closed before its directory is removed.
    Fx::close();
    m_dir.reset();
}

void TestDictionaries::editorsSaveAndReadBackInOrder()
{
    QCOMPARE((saveAndRead<Animalsexdb, Animalsexvo>(&Animalsexvo::animalsexname)), kTexts);
    QCOMPARE(
        (saveAndRead<Clinicaldiagnosisdb, Clinicaldiagnosisvo>(&Clinicaldiagnosisvo::clinicalinformation)), kTexts);
    QCOMPARE((saveAndRead<Inspectdb, Inspectvo>(&Inspectvo::remark)), kTexts);
    QCOMPARE((saveAndRead<Inspectordb, Inspectorvo>(&Inspectorvo::inspectorname)), kTexts);
    QCOMPARE((saveAndRead<Reviewerdb, Reviewervo>(&Reviewervo::reviewername)), kTexts);
    QCOMPARE((saveAndRead<Sendinspectordb, Sendinspectorvo>(&Sendinspectorvo::sendinspectorname)), kTexts);
    QCOMPARE((saveAndRead<Speciesdb, Speciesvo>(&Speciesvo::speciesname)), kTexts);
    QCOMPARE((saveAndRead<Sampletypedb, Sampletypevo>(&Sampletypevo::sampletypename)), kTexts);

    // Each class wrote its own table only (one save of five texts each).
    for (const char* table : {"animalsex", "clinicaldiagnosis", "inspectremark", "inspector", "reviewer",
             "sendinspector", "species", "sampletype"})
        QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).value(0).toInt(), 5);
    // With no language set, the Sampletypedb save touched only sampletype, so sampletype_en keeps
    // its three seeded rows.
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM sampletype_en")).value(0).toInt(), 3);

    // Reads append to what the caller holds.
    Speciesdb db;
    // rows starts with two default items. find appends the five saved texts, giving 7.
    QVector<Speciesvo> rows(2);
    QVERIFY(db.find(rows));
    QCOMPARE(rows.size(), 7);
}

void TestDictionaries::missingTableFailsEveryOperation()
{
    QVERIFY((failsOnMissingTable<Animalsexdb, Animalsexvo>("animalsex")));
    QVERIFY((failsOnMissingTable<Clinicaldiagnosisdb, Clinicaldiagnosisvo>("clinicaldiagnosis")));
    QVERIFY((failsOnMissingTable<Inspectdb, Inspectvo>("inspectremark")));
    QVERIFY((failsOnMissingTable<Inspectordb, Inspectorvo>("inspector")));
    QVERIFY((failsOnMissingTable<Reviewerdb, Reviewervo>("reviewer")));
    QVERIFY((failsOnMissingTable<Sendinspectordb, Sendinspectorvo>("sendinspector")));
    QVERIFY((failsOnMissingTable<Speciesdb, Speciesvo>("species")));
    QVERIFY((failsOnMissingTable<Sampletypedb, Sampletypevo>("sampletype")));
    QVERIFY((failsOnMissingTable<Referencevaluedb, Referencevaluevo>("referencevalue")));
}

void TestDictionaries::sampleTypesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("english");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("Chinese") << "Chinese" << false;
    QTest::newRow("unknown") << "Turkish" << false;
    // Every name listed here reads sampletype_en. No language, Chinese and Turkish read the
    // Chinese table.
    for (const char* l :
        {"English", "Italian", "Russian", "Vietnamese", "Portuguese", "Ukrainian", "Spanish", "French", "Español."})
        QTest::newRow(l) << QString::fromUtf8(l) << true;
}

void TestDictionaries::sampleTypesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, english);
    // For the null row nothing is written, so the lookup runs with no stored language.
    if (!language.isNull())
        Fx::setLanguage(language);
    QCOMPARE(sampleTypes(),
        english ? (QStringList {"serum", "plasma", "whole blood"}) : (QStringList {"血清", "血浆", "全血"}));
}

void TestDictionaries::spanishAndFrenchSaveWhatTheyRead()
{
    for (const char* language : {"Spanish", "French"}) {
        Fx::setLanguage(QString::fromUtf8(language));
        // Spanish and French read the English table, and their saves round-trip through it. The
        // Chinese read afterwards still shows the three seeded rows, so sampletype was left
        // untouched.
        QCOMPARE((saveAndRead<Sampletypedb, Sampletypevo>(&Sampletypevo::sampletypename)), kTexts);
    }
    Fx::setLanguage(QStringLiteral("Chinese"));
    QCOMPARE(sampleTypes(), (QStringList {"血清", "血浆", "全血"}));
}

void TestDictionaries::emptiedTestItemsAreSeededOnce()
{
    Referencevaluedb db;
    QVERIFY(db.insert({0, QStringLiteral("ALB"), QStringLiteral("白蛋白")}));
    // Insert then deleteall leaves the table empty. The first find seeds six items, and the second
    // pass finds the same six without duplicates, for a total of 6.
    QVERIFY(db.deleteall());

    const QStringList seeds = {"Ca*P", "APTT", "PT", "TT", "FIB", "LAC"};
    for (int pass = 0; pass < 2; ++pass) {
        QVector<Referencevaluevo> rows;
        QVERIFY(db.find(rows));
        QStringList names;
        for (const auto& vo : rows)
            names << vo.projectname;
        QCOMPARE(names, seeds);
        QCOMPARE(rows.first().projectchnname, QStringLiteral("钙磷乘积"));
    }
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM referencevalue")).value(0).toInt(), 6);
}

void TestDictionaries::testItemLookupIsExact()
{
    Referencevaluedb db;
    QVERIFY(db.insert({0, QStringLiteral("ALB"), QStringLiteral("白蛋白")}));
    QVERIFY(db.insert({0, QStringLiteral("a-HBDH/LDH"), QStringLiteral("α-羟丁酸脱氢酶/乳酸脱氢酶")}));
    QVERIFY(db.insert({0, QStringLiteral("it's; 5%"), QStringLiteral("x' OR '1'='1")}));

    struct Case
    {
        QString key;
        QStringList names;
    };
    // The key is matched against projectname: changing the case, adding LIKE wildcards or adding
    // quote tricks returns nothing, while a stored name containing quotes, semicolons and a
    // percent sign matches itself.
    for (const Case& c : {Case {"ALB", {"ALB"}}, Case {"alb", {}}, Case {"AL%", {}}, Case {"' OR 1=1 --", {}},
             Case {"it's; 5%", {"it's; 5%"}}, Case {"a-HBDH/LDH", {"a-HBDH/LDH"}}}) {
        QVector<Referencevaluevo> rows;
        QVERIFY(db.findByprojectchnname(c.key, rows));
        QStringList names;
        for (const auto& vo : rows)
            names << vo.projectname;
        QCOMPARE(names, c.names);
    }
    QVector<Referencevaluevo> rows;
    QVERIFY(db.findByprojectchnname(QStringLiteral("it's; 5%"), rows));
    // The lookup for it's; 5% returns the row whose projectchnname was inserted with it, which
    // confirms the key matched projectname.
    QCOMPARE(rows.first().projectchnname, QStringLiteral("x' OR '1'='1"));
    // The lookups leave the table at the three inserted rows.
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM referencevalue")).value(0).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
