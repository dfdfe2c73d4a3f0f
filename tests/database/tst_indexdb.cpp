/*
 * Tests Indexdb, the access class for PanelChkResult test records, together with the free helpers
 * that pack and unpack patient text, read and write result text, and build quality codes. Before
 * each test, init opens a fresh store through LocalStoreFixture in a new TestDir, and cleanup
 * closes it. A test writes records through the shared m_db, then checks Indexdb's reads against
 * direct SQL run through Fx::column and Fx::exec. The state and status columns decide where a
 * record shows: state 0 is the recycle bin, and status 0 is a record without results. Times are
 * built as wall-clock readings with WallClock, and the clock-change tests need the Europe/Rome
 * zone, which initTestCase checks.
 */
#include <QRegularExpression>
#include <QSqlRecord>
#include <QtTest>

#include <future>
#include <limits>
#include <memory>
#include <thread>

#include "daylightsaving.h"
#include "indexdb.h"
#include "localstorefixture.h"
#include "testdir.h"
#include "wallclock.h"

namespace Fx = LocalStoreFixture;

namespace {

// Builds a record with every field set. The panel numbers 3, 7 and 2024 and the patient JSON keys
// are what insertStoresEveryFieldAndReadsItBack expects back. The defaults state 1 and status 1
// make a listed record with results.
PanelChkResult makeRecord(
    const QString& machine, const QString& owner, const QDateTime& when, int state = 1, int status = 1)
{
    PanelChkResult r;
    r.chkdatetime = when;
    r.machineid = machine;
    r.panelid = 3;
    r.panelindex = 7;
    r.panellot = 2024;
    r.patientinfo = QStringLiteral(R"({"age":"395","id":"P-12","division":"犬","sex":"公","name":"Rex","number":"5"})");
    r.testresults = QStringLiteral(R"([{"N":"ALT","I":[40,10,100,5,1000,"U/L"]}])");
    r.mastername = owner;
    r.speciesname = QStringLiteral("犬");
    r.animalsexname = QStringLiteral("公");
    r.sampletypename = QStringLiteral("血清");
    r.sendinspectorname = QStringLiteral("Dr. O'Hara");
    r.sendinspectordate = WallClock::at(QDate(2024, 3, 4), QTime(9, 30, 0));
    r.inspectorname = QStringLiteral("op");
    r.reviewername = QStringLiteral("rev");
    r.clinicalinformation = QStringLiteral("diag; more");
    r.remark = QStringLiteral("remark");
    r.state = state;
    r.Errcode = QStringLiteral("000000101");
    r.status = status;
    return r;
}

// A wall-clock time on the given day of March 2024. For example, at(5, 14, 7, 9) is the 5th at
// 14:07:09, which is stored as "2024-03-05T14:07:09.000".
QDateTime at(int day, int h, int m, int s)
{
    return WallClock::at(QDate(2024, 3, day), QTime(h, m, s));
}

// The ids in the order Indexdb returned the records, so QCOMPARE checks both membership and order.
QList<int> ids(const QVector<PanelChkResult>& records)
{
    QList<int> out;
    for (const auto& r : records)
        out << r.id;
    return out;
}

// The highest id in the table, used as the id of the record just inserted. On an empty table max()
// yields one NULL row, which toInt turns into 0.
int lastId()
{
    const QVariantList v = Fx::column(QStringLiteral("SELECT max(id) FROM PanelChkResult"));
    return v.isEmpty() ? 0 : v.first().toInt();
}

} // namespace

// One Indexdb serves every test; only the store under it is reopened for each test.
class TestIndexdb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertStoresEveryFieldAndReadsItBack();
    void textsThatLookLikeSqlAreStoredAndMatchedExactly_data();
    void textsThatLookLikeSqlAreStoredAndMatchedExactly();
    void searchByEachCriterion_data();
    void searchByEachCriterion();
    void searchTextsMatchLiterallyInTheirOwnField_data();
    void searchTextsMatchLiterallyInTheirOwnField();
    void searchFindsWhatTheListShows_data();
    void searchFindsWhatTheListShows();
    void emptyFilterListsWhatQueryAllLists();
    void listOrderIsTheStoreOrderByTestTime();
    void recycleAndRestore();
    void queryByIdsKeepsTheAskedOrder();
    void moveToBinWritesOnlyTheState();
    void moveToBinIsAllOrNothing();
    void updateKeepsInsertFields();
    void writesToAMissingRowReportFailure();
    void countsMatchTheirRecordReads();
    void deviceListIsDistinctAndSkipsRecordsWithoutResults();
    void failuresReturnFalseAndLog_data();
    void failuresReturnFalseAndLog();
    void failingInsertReturnsFalseAndLogs();
    void batchInsertStopsAtTheFirstRefusedRecord();
    void inserterStoresOnlyOnTheThreadItIsHandedTo();
    void insertStoresWhatTheQtDriverStores_data();
    void insertStoresWhatTheQtDriverStores();
    void testTimesKeepTheirTextAcrossClockChanges_data();
    void testTimesKeepTheirTextAcrossClockChanges();
    void savesNeverWriteNoTimeOverAStoredOne();
    void clockChangeDaysListAndSearchByTheirTimes();

    void patientTextUnpacking_data();
    void patientTextUnpacking();
    void packingKeepsUnknownKeys();
    void qualityFlags_data();
    void qualityFlags();
    void resultsTextRoundTrip();

private:
    std::unique_ptr<TestDir> m_dir;
    Indexdb m_db;
};

// A failure here stops the whole run, since the clock-change tests mean nothing without the zone's
// skipped and repeated hours.
void TestIndexdb::initTestCase()
{
    QVERIFY2(DaylightSaving::zoneInForce(), "the test zone Europe/Rome is not installed");
}

// Fx::open with no arguments opens a new store, so every test starts from an empty table.
void TestIndexdb::init()
{
    m_dir = std::make_unique<TestDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(Fx::open());
}

void TestIndexdb::cleanup()
{
    Fx::close();
    m_dir.reset();
}

// The same record is inserted twice, so the id of the second copy can be checked against the
// first.
void TestIndexdb::insertStoresEveryFieldAndReadsItBack()
{
    const PanelChkResult in = makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(5, 14, 7, 9));
    QVERIFY(m_db.insert(in));
    QVERIFY(m_db.insert(in));
    const int second = lastId();

    // Test times are kept as ISO text with milliseconds; the date bounds rely on it.
    QCOMPARE(
        Fx::column(QStringLiteral("SELECT chkdatetime FROM PanelChkResult WHERE id = ?"), {second}).value(0).toString(),
        QStringLiteral("2024-03-05T14:07:09.000"));
    // Status is stored as the integer 1 given by makeRecord.
    QCOMPARE(
        Fx::column(QStringLiteral("SELECT status FROM PanelChkResult WHERE id = ?"), {second}).value(0).toInt(), 1);

    QVector<PanelChkResult> out;
    // queryById takes the id as text.
    QVERIFY(m_db.queryById(QString::number(second), out));
    QCOMPARE(out.size(), 1);
    const PanelChkResult& r = out.first();
    QCOMPARE(r.id, second);
    QCOMPARE(r.chkdatetime, in.chkdatetime);
    QCOMPARE(r.machineid, in.machineid);
    QCOMPARE(r.panelid, 3);
    QCOMPARE(r.panelindex, 7);
    QCOMPARE(r.panellot, 2024);
    QCOMPARE(r.patientinfo, in.patientinfo);
    QCOMPARE(r.testresults, in.testresults);
    QCOMPARE(r.mastername, in.mastername);
    QCOMPARE(r.speciesname, in.speciesname);
    QCOMPARE(r.animalsexname, in.animalsexname);
    QCOMPARE(r.sampletypename, in.sampletypename);
    QCOMPARE(r.sendinspectorname, in.sendinspectorname);
    QCOMPARE(r.sendinspectordate, in.sendinspectordate);
    QCOMPARE(r.inspectorname, in.inspectorname);
    QCOMPARE(r.reviewername, in.reviewername);
    QCOMPARE(r.clinicalinformation, in.clinicalinformation);
    QCOMPARE(r.remark, in.remark);
    QCOMPARE(r.state, 1);
    QCOMPARE(r.Errcode, in.Errcode);
    // The test type is not a stored column, so it reads back as its default.
    QCOMPARE(r.m_testType, PanelChkResult::ndefault);
    // These six fields are not columns. The read fills them by unpacking the patient JSON text.
    QCOMPARE(r.patientinfoage, QStringLiteral("395"));
    QCOMPARE(r.patientinfoid, QStringLiteral("P-12"));
    QCOMPARE(r.patientinfodivision, QStringLiteral("犬"));
    QCOMPARE(r.patientinfosex, QStringLiteral("公"));
    QCOMPARE(r.patientinfoname, QStringLiteral("Rex"));
    QCOMPARE(r.patientinfonumber, QStringLiteral("5"));

    // Two identical records are two rows with consecutive ids; reads append.
    QVERIFY(m_db.queryAll(out));
    // out still holds the row from queryById, and queryAll appends the two rows after it, making
    // 3.
    QCOMPARE(out.size(), 3);
    // The sum checks that the two ids are consecutive in either order. For example, with ids 1 and
    // 2 and second = 2, 1 + 2 = 3 = 2*2 - 1.
    QCOMPARE(out.at(1).id + out.at(2).id, 2 * second - 1);

    // No test time is stored as NULL and reads back null.
    PanelChkResult noTime = in;
    noTime.chkdatetime = QDateTime();
    noTime.sendinspectordate = QDateTime();
    QVERIFY(m_db.insert(noTime));
    out.clear();
    QVERIFY(m_db.queryById(QString::number(lastId()), out));
    QVERIFY(out.first().chkdatetime.isNull());
    QVERIFY(out.first().sendinspectordate.isNull());
    // The raw column is SQL NULL, not an empty text.
    QVERIFY(Fx::column(QStringLiteral("SELECT chkdatetime FROM PanelChkResult WHERE id = ?"), {lastId()})
                .value(0)
                .isNull());
}

// Each row is a text that would change a statement if it were pasted into the SQL instead of
// bound.
void TestIndexdb::textsThatLookLikeSqlAreStoredAndMatchedExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
    QTest::newRow("always-true") << QStringLiteral("x' OR '1'='1");
    QTest::newRow("statement") << QStringLiteral("a'; DROP TABLE PanelChkResult; --");
    QTest::newRow("semicolons") << QStringLiteral("SN;01;'x'");
    QTest::newRow("quote-only") << QStringLiteral("'");
}

void TestIndexdb::textsThatLookLikeSqlAreStoredAndMatchedExactly()
{
    QFETCH(QString, text);
    // The text as owner and as device name, beside ordinary records.
    QVERIFY(m_db.insert(makeRecord(text, text, at(5, 10, 0, 0))));
    // The id of the record holding the text, the only id every search below may return.
    const int hostile = lastId();
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(5, 11, 0, 0))));
    // If the text were spliced into SQL, the always-true row would also return this record and the
    // M1 record.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("x"), QStringLiteral("x"), at(5, 12, 0, 0))));

    QueryFilter byOwner;
    byOwner.mastername = text;
    QVector<PanelChkResult> out;
    QVERIFY(m_db.conditionsfind(byOwner, out));
    // Only the record holding the text is found, and both its fields read back character for
    // character.
    QCOMPARE(ids(out), QList<int> {hostile});
    QCOMPARE(out.first().mastername, text);
    QCOMPARE(out.first().machineid, text);

    QueryFilter byDevice;
    byDevice.machineid = text;
    out.clear();
    QVERIFY(m_db.conditionsfind(byDevice, out));
    QCOMPARE(ids(out), QList<int> {hostile});

    out.clear();
    // The device-filtered list, web read and both counts must each treat the text as one bound
    // value.
    QVERIFY(m_db.queryByMachineidAll(byDevice, out));
    QCOMPARE(ids(out), QList<int> {hostile});
    out.clear();
    QVERIFY(m_db.queryForWeb(byDevice, out));
    QCOMPARE(ids(out), QList<int> {hostile});
    int count = -1;
    QVERIFY(m_db.countByMachineidAll(byDevice, count));
    QCOMPARE(count, 1);
    QVERIFY(m_db.countForWeb(byDevice, count));
    QCOMPARE(count, 1);

    out.clear();
    // The distinct device list returns the text unchanged among the other device names.
    QVERIFY(m_db.queryAllMachineid(out));
    QStringList devices;
    for (const auto& r : out)
        devices << r.machineid;
    QVERIFY(devices.contains(text));

    // The table is intact.
    out.clear();
    QVERIFY(m_db.queryAll(out));
    // All three rows are still there, so no part of the text ran as a statement.
    QCOMPARE(out.size(), 3);
}

void TestIndexdb::searchByEachCriterion_data()
{
    QTest::addColumn<QueryFilter>("filter");
    QTest::addColumn<QList<int>>("expected"); // record numbers below, newest first

    // Records (number: device, owner, pet name/id, species, item, time):
    // 1: M1 Ann   Rex/P-12   犬 ALT     2024-03-05 23:59:59
    // 2: M2 Bob   Tom/P-7    猫 AST/ALT 2024-03-06 00:00:00
    // 3: M1 Ann   Max/Q-1    猫 GLU     2024-03-05 07:59:59
    // 4: M1 Cid   Rex/P-12   犬 GLU     2024-03-05 08:00:00
    // 5: M2 Ann   Bo/Z-9     犬 TP      no test time
    QueryFilter f;
    // With no criteria, every listed record is returned, newest first. Record 5 has no test time
    // and comes last.
    QTest::newRow("none") << f << QList<int> {2, 1, 4, 3, 5};
    f = {};
    f.machineid = QStringLiteral("M1");
    QTest::newRow("device") << f << QList<int> {1, 4, 3};
    f = {};
    f.mastername = QStringLiteral("Ann");
    QTest::newRow("owner") << f << QList<int> {1, 3, 5};
    f = {};
    f.mastername = QStringLiteral("ann");
    // The owner must match exactly, including case.
    QTest::newRow("owner is exact") << f << QList<int> {};
    f = {};
    f.patientinfoname = QStringLiteral("rex");
    // The pet name is matched as a part of the name, ignoring case, so "rex" finds both records
    // named Rex.
    QTest::newRow("pet name anywhere, any case") << f << QList<int> {1, 4};
    f = {};
    f.speciesname = QStringLiteral("猫");
    QTest::newRow("species") << f << QList<int> {2, 3};
    f = {};
    f.patientinfoid = QStringLiteral("P-");
    // "P-" is found inside P-12 and P-7, but not inside Q-1 or Z-9.
    QTest::newRow("pet id anywhere") << f << QList<int> {2, 1, 4};
    f = {};
    f.projectname = QStringLiteral("ALT");
    // The item is matched by name inside the results text, so the AST/ALT record is found as well
    // as the ALT one.
    QTest::newRow("item, also inside AST/ALT") << f << QList<int> {2, 1};
    f = {};
    f.startchkdate = at(5, 8, 0, 0);
    // The start bound is inclusive: record 4 at exactly 08:00:00 is found and record 3 at 07:59:59
    // is not. Record 5 has no time and fails any bound.
    QTest::newRow("start bound inclusive") << f << QList<int> {2, 1, 4};
    f = {};
    f.endchkdate = at(5, 0, 0, 0);
    // An end bound at midnight of the 5th covers the 5th up to 23:59:59. Record 2 at 00:00:00 on
    // the 6th falls outside.
    QTest::newRow("end date is the whole day") << f << QList<int> {1, 4, 3};
    f = {};
    f.startchkdate = at(5, 8, 0, 0);
    f.endchkdate = at(5, 12, 0, 0);
    f.mastername = QStringLiteral("Ann");
    // Within 08:00 to the end of the 5th, record 4 belongs to Cid and record 3 is too early, which
    // leaves record 1.
    QTest::newRow("range and owner") << f << QList<int> {1};
    f = {};
    f.machineid = QStringLiteral("M1");
    f.speciesname = QStringLiteral("犬");
    f.projectname = QStringLiteral("GLU");
    // All criteria must hold together. Only record 4 is on M1 with that species and GLU.
    QTest::newRow("all must hold") << f << QList<int> {4};
}

void TestIndexdb::searchByEachCriterion()
{
    QFETCH(QueryFilter, filter);
    QFETCH(QList<int>, expected);

    // One record of the table described in the data function, as plain UTF-8 texts.
    struct Row
    {
        const char *dev, *owner, *name, *pid, *species, *item;
        QDateTime when;
    };
    const Row rows[] = {
        {"M1", "Ann", "Rex", "P-12", "犬", "ALT", at(5, 23, 59, 59)},
        {"M2", "Bob", "Tom", "P-7", "猫", "AST/ALT", at(6, 0, 0, 0)},
        {"M1", "Ann", "Max", "Q-1", "猫", "GLU", at(5, 7, 59, 59)},
        {"M1", "Cid", "Rex", "P-12", "犬", "GLU", at(5, 8, 0, 0)},
        {"M2", "Ann", "Bo", "Z-9", "犬", "TP", QDateTime()},
    };
    // Maps each stored id to its 1-based record number, so the expected lists can be written
    // without knowing the ids.
    QMap<int, int> numberOfId;
    int number = 0;
    for (const Row& row : rows) {
        PanelChkResult r = makeRecord(QString::fromUtf8(row.dev), QString::fromUtf8(row.owner), row.when);
        r.patientinfo = QStringLiteral(R"({"age":"30","id":"%1","name":"%2"})")
                            .arg(QString::fromUtf8(row.pid), QString::fromUtf8(row.name));
        r.speciesname = QString::fromUtf8(row.species);
        r.testresults = QStringLiteral(R"([{"N":"%1","I":[1,0,2,0,9,"u"]}])").arg(QString::fromUtf8(row.item));
        QVERIFY(m_db.insert(r));
        numberOfId[lastId()] = ++number;
    }
    // Neither the recycle bin nor a record without results is ever found.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(5, 12, 0, 0), 0, 1)));
    // The first of these two records is in the bin (state 0) and the second is without results
    // (status 0). Neither may appear in any row's result.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(5, 12, 0, 0), 1, 0)));

    QVector<PanelChkResult> out;
    QVERIFY(m_db.conditionsfind(filter, out));
    QList<int> found;
    for (const auto& r : out)
        found << numberOfId.value(r.id, -r.id);
    QCOMPARE(found, expected);
}

// The search texts hold LIKE wildcards, backslashes, quotes and words that occur elsewhere in the
// stored texts. For example, "%" and "_" find only record 1, whose name contains them, and "P_"
// finds nothing, because the underscore is no wildcard. "Rex" is not found, because it is record
// 1's number, not a name. Records 4 and 5 never match, because a name, id or item is read only
// from the JSON shapes the list uses. "U/L" and "40" are a unit and a value, not item names, so
// they match nothing.
void TestIndexdb::searchTextsMatchLiterallyInTheirOwnField_data()
{
    QTest::addColumn<QString>("field"); // name, id or item
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected"); // record numbers below, newest first

    // 1: name "50%_off"       id "P\\1"  items ALT      number "Rex"
    // 2: name "500 off"       id "P1"    items GLU
    // 3: name "x' OR '1'='1"  id "Q_2"   items Ca2+, TBIL
    // 4: patient and results texts that are not JSON, holding the words
    // 5: a patient array and a results object
    const struct
    {
        const char *field, *text;
        QList<int> expected;
    } cases[] = {
        {"name", "%", {1}},
        {"name", "_", {1}},
        {"name", "50%", {1}},
        {"name", "0 off", {2}},
        {"name", "OFF", {1, 2}},
        {"name", "age", {}},
        {"name", "name", {}},
        {"name", "Rex", {}},
        {"name", "x' OR '1'='1", {3}},
        {"id", "\\", {1}},
        {"id", "P_", {}},
        {"id", "_", {3}},
        {"id", "p1", {2}},
        {"item", "alt", {1}},
        {"item", "A", {1, 3}},
        {"item", "I", {3}},
        {"item", "U/L", {}},
        {"item", "40", {}},
        {"item", "%", {}},
        {"item", "2+", {3}},
    };
    // The row name joins the field and the text, so each case names itself in the test output.
    for (const auto& c : cases)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.field), QString::fromUtf8(c.text))))
            << QString::fromLatin1(c.field) << QString::fromUtf8(c.text) << c.expected;
}

void TestIndexdb::searchTextsMatchLiterallyInTheirOwnField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    const char* patients[] = {
        R"({"age":"395","id":"P\\1","name":"50%_off","number":"Rex","sex":"公"})",
        R"({"age":"30","id":"P1","name":"500 off"})",
        R"({"id":"Q_2","name":"x' OR '1'='1"})",
        "age name id Rex 50%_off P1",
        R"(["name","50%_off"])",
    };
    const char* results[] = {
        R"([{"N":"ALT","I":[40,10,100,5,1000,"U/L"]}])",
        R"([{"N":"GLU","I":[5.5,3.9,6.1,0,40,"mmol/L"]}])",
        R"([{"N":"Ca2+","I":[2.5,2,3,0,5,"mmol/L"]},{"N":"TBIL","I":[3,0,10,0,500,"umol/L"]}])",
        "ALT GLU U/L 40",
        R"({"N":"ALT","I":[40,10,100,5,1000,"U/L"]})",
    };
    QMap<int, int> numberOfId;
    // Records are dated from day 10 down to day 6, so record 1 is the newest and newest-first
    // order is ascending record order.
    for (int i = 0; i < 5; ++i) {
        PanelChkResult r = makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(10 - i, 9, 0, 0));
        r.patientinfo = QString::fromUtf8(patients[i]);
        r.testresults = QString::fromUtf8(results[i]);
        QVERIFY(m_db.insert(r));
        numberOfId[lastId()] = i + 1;
    }

    // The conditional yields a reference to the chosen field of the filter, and the text is
    // assigned through it.
    QueryFilter filter;
    (field == QLatin1String("name")        ? filter.patientinfoname
            : field == QLatin1String("id") ? filter.patientinfoid
                                           : filter.projectname)
        = text;
    QVector<PanelChkResult> out;
    QVERIFY(m_db.conditionsfind(filter, out));
    QList<int> found;
    for (const auto& r : out)
        found << numberOfId.value(r.id, -r.id);
    QCOMPARE(found, expected);
}

// Species texts are compared against what the list shows in the current language. In English,
// "Dog" finds both stored species words the list shows as Dog, plus a species stored literally as
// "Dog". Record 8 is found both as a dog and as a cat, because its stored species and its patient
// division differ. "Do" finds nothing, so the species must match as a whole word. Record 3 carries
// two "name" keys, and the later one, Max, is the one matched.
void TestIndexdb::searchFindsWhatTheListShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field"); // species, name or id
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected"); // record numbers below, newest first

    // Records (number: species stored, patient text):
    // 1: 犬   division 犬, name Rex, id P-1
    // 2: 狗   division 狗, name Buddy, id P-2
    // 3: 猫   division 猫, name Rex then name Max (the list shows Max), id P-3
    // 4: 犬   division 犬, name Bella, id "\u0000PET-7"
    // 5: 猫   division 猫, name O"Hara, id Q\9 (escaped)
    // 6: 兔   division 兔, name "Émile 小白", id Ж-5
    // 7: Dog  division Dog (saved from the English pane), name Lucky, id P-7
    // 8: 猫   division 犬 (the list shows the dog, the pane the cat), id P-8
    const struct
    {
        const char *language, *field, *text;
        QList<int> expected;
    } cases[] = {
        {"English", "species", "Dog", {1, 2, 4, 7, 8}},
        {"English", "species", "Cat", {3, 5, 8}},
        {"English", "species", "Rabbit", {6}},
        {"English", "species", "犬", {1, 4, 8}},
        {"English", "species", "Do", {}},
        {"Russian", "species", "Собака", {1, 2, 4, 7, 8}},
        {"Russian", "species", "Кролик", {6}},
        {"Russian", "species", "Dog", {7}},
        {"Italian", "species", "Gatto", {3, 5, 8}},
        {"Chinese", "species", "狗", {2}},
        {"Chinese", "species", "犬", {1, 4, 7, 8}}, // "Dog" is the row of 犬 too
        // ASCII letters in either case, as in the other fields; other
        // letters as typed.
        {"English", "species", "dog", {1, 2, 4, 7, 8}},
        {"English", "species", "CAT", {3, 5, 8}},
        {"Russian", "species", "dog", {7}},
        {"Chinese", "species", "DOG", {7}},
        {"Russian", "species", "собака", {}},
        {"English", "name", "Max", {3}},
        {"English", "name", "Rex", {1}},
        {"English", "name", "o\"hara", {5}},
        {"English", "name", "小白", {6}},
        {"English", "name", "ÉMILE", {6}},
        {"English", "name", "émile", {}},
        {"English", "name", "%", {}},
        {"English", "id", "PET-7", {4}},
        {"English", "id", "pet", {4}},
        {"English", "id", "Q\\9", {5}},
        {"English", "id", "Ж-5", {6}},
        {"English", "id", "ж", {}},
        {"English", "id", "P-", {1, 2, 3, 7, 8}},
    };
    // The row name joins the language, the field and the text.
    for (const auto& c : cases)
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2 %3")
                           .arg(QLatin1String(c.language), QLatin1String(c.field), QString::fromUtf8(c.text))))
            << QString::fromLatin1(c.language) << QString::fromLatin1(c.field) << QString::fromUtf8(c.text)
            << c.expected;
}

// A species typed as the list shows it in the interface language finds the
// records stored with the stored word; pet name and pet ID are compared as
// the list reads them from whatever patient text is stored.
void TestIndexdb::searchFindsWhatTheListShows()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    const struct
    {
        const char *species, *patient;
    } records[] = {
        {"犬", R"({"division":"犬","name":"Rex","id":"P-1"})"},
        {"狗", R"({"division":"狗","name":"Buddy","id":"P-2"})"},
        {"猫", R"({"division":"猫","name":"Rex","id":"P-3","name":"Max"})"},
        {"犬", R"({"division":"犬","name":"Bella","id":"\u0000PET-7"})"},
        {"猫", R"({"division":"猫","name":"O\"Hara","id":"Q\\9"})"},
        {"兔", R"({"division":"兔","name":"Émile 小白","id":"Ж-5"})"},
        {"Dog", R"({"division":"Dog","name":"Lucky","id":"P-7"})"},
        {"猫", R"({"division":"犬","name":"Mix","id":"P-8"})"},
    };
    QMap<int, int> numberOfId;
    int number = 0;
    for (const auto& record : records) {
        PanelChkResult r = makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(20 - number, 9, 0, 0));
        r.speciesname = QString::fromUtf8(record.species);
        r.patientinfo = QString::fromUtf8(record.patient);
        QVERIFY(m_db.insert(r));
        numberOfId[lastId()] = ++number;
    }
    // The language is set only after the records are stored, so the stored words do not depend on
    // it.
    Fx::setLanguage(language);

    QueryFilter filter;
    (field == QLatin1String("species")       ? filter.speciesname
            : field == QLatin1String("name") ? filter.patientinfoname
                                             : filter.patientinfoid)
        = text;
    QVector<PanelChkResult> out;
    QVERIFY(m_db.conditionsfind(filter, out));
    QList<int> found;
    for (const auto& r : out)
        found << numberOfId.value(r.id, -r.id);
    QCOMPARE(found, expected);
    // The row-building search must return the same records in the same order as conditionsfind.
    QVector<RecordListRow> rows;
    QVERIFY(m_db.conditionsfindRows(filter, rows));
    found.clear();
    for (const auto& row : rows)
        found << numberOfId.value(row.key.id, -row.key.id);
    QCOMPARE(found, expected);
}

// Record A, which has no test time, is inserted first but must be listed last.
void TestIndexdb::emptyFilterListsWhatQueryAllLists()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), QDateTime())));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(1, 1, 0, 0))));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("C"), at(9, 1, 0, 0))));
    QVector<PanelChkResult> all, found;
    QVERIFY(m_db.queryAll(all));
    QVERIFY(m_db.conditionsfind(QueryFilter(), found));
    QCOMPARE(ids(found), ids(all));
    QCOMPARE(all.first().mastername, QStringLiteral("C"));
    QCOMPARE(all.last().mastername, QStringLiteral("A")); // no test time lists last
}

void TestIndexdb::listOrderIsTheStoreOrderByTestTime()
{
    // Test times as any writer may have left them: ISO text with and without
    // milliseconds or a zone, a space instead of the T, a number, NULL.
    const QVariantList times = {QStringLiteral("2024-03-05T14:07:09.000"), QStringLiteral("2024-03-05 14:07:10"),
        QStringLiteral("2024-03-05T14:07:09.000Z"), QStringLiteral("2023-12-31T23:59:59.999"), 20240305, QVariant(),
        3.5, QStringLiteral("2024-03-06T00:00:00.000"), QStringLiteral("")};
    // The rows go in through raw SQL, so each time form is stored exactly as given, including an
    // integer, a real, NULL and an empty text.
    for (const QVariant& time : times)
        QVERIFY(Fx::exec(
            QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, state, status) VALUES (?, ?, 1)"), {time, 1}));
    for (const QVariant& time : times) // the same again in the recycle bin
        QVERIFY(Fx::exec(
            QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, state, status) VALUES (?, ?, 1)"), {time, 0}));

    // The expected order is SQLite's own ORDER BY chkdatetime DESC over whatever was stored.
    // SQLite ranks NULL below numbers and numbers below text, so descending order lists the texts
    // first and the NULL last.
    for (int state : {1, 0}) {
        QList<int> expected;
        for (const QVariant& id :
            Fx::column(QStringLiteral("SELECT id FROM PanelChkResult WHERE state = ? AND status = 1 "
                                      "ORDER BY chkdatetime DESC"),
                {state}))
            expected << id.toInt();
        QVector<PanelChkResult> listed, found;
        // Listed records are read with queryAll and binned ones with queryHistory.
        QVERIFY(state == 1 ? m_db.queryAll(listed) : m_db.queryHistory(listed));
        QCOMPARE(ids(listed), expected);
        // conditionsfind searches only the listed records, so it is checked for state 1 only.
        if (state == 1) {
            QVERIFY(m_db.conditionsfind(QueryFilter(), found));
            QCOMPARE(ids(found), expected);
        }
    }
}

void TestIndexdb::recycleAndRestore()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    const QString id = QString::number(lastId());
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(2, 1, 0, 0))));

    QVector<PanelChkResult> out;
    QVERIFY(m_db.queryById(id, out));
    PanelChkResult r = out.first();
    r.state = 0; // the delete action
    // A plain update with state 0 moves the record out of the list and into the bin.
    QVERIFY(m_db.update(r));

    QVector<PanelChkResult> listed, bin, byId;
    QVERIFY(m_db.queryAll(listed));
    QVERIFY(m_db.queryHistory(bin));
    QVERIFY(m_db.queryById(id, byId));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(ids(bin), QList<int> {id.toInt()});
    // queryById does not return records in the bin.
    QVERIFY(byId.isEmpty());

    // Restoring sets the record back to listed, so the list has both records again and the bin is
    // empty.
    QVERIFY(m_db.recoveryByid(id));
    listed.clear();
    bin.clear();
    QVERIFY(m_db.queryAll(listed));
    QVERIFY(m_db.queryHistory(bin));
    QCOMPARE(listed.size(), 2);
    QVERIFY(bin.isEmpty());

    // An id text that is no number finds nothing and restores nothing.
    byId.clear();
    QVERIFY(m_db.queryById(QStringLiteral("abc"), byId));
    QVERIFY(byId.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recoveryByid"));
    // Unlike queryById, which returns true with nothing found, recoveryByid reports a non-number
    // id as a failure and logs a warning.
    QVERIFY(!m_db.recoveryByid(QStringLiteral("abc")));
}

void TestIndexdb::queryByIdsKeepsTheAskedOrder()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    const QString a = QString::number(lastId());
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(2, 1, 0, 0))));
    const QString b = QString::number(lastId());
    // A binned record, which queryByIds must skip.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("bin"), at(3, 1, 0, 0), 0, 1)));
    const QString inBin = QString::number(lastId());
    // A record without results, which queryByIds must skip as well.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("none"), at(4, 1, 0, 0), 1, 0)));
    const QString noResults = QString::number(lastId());

    // More ids than one statement binds; unknown, unlisted and non-number ids
    // are skipped, a repeated id is given again.
    QStringList asked;
    // 1100 ids that no record has, placed ahead of the real ones.
    for (int i = 0; i < 1100; ++i)
        asked << QString::number(100000 + i);
    asked << b << inBin << QStringLiteral("abc") << a << noResults << b;
    // out starts with a marker record, which shows that queryByIds appends rather than replacing
    // the contents.
    QVector<PanelChkResult> out {makeRecord(QStringLiteral("KEEP"), QString(), at(1, 1, 0, 0))};
    QVERIFY(m_db.queryByIds(asked, out));
    // The marker plus b, a and b again makes 4. The binned id, "abc" and the id without results
    // give nothing.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.first().machineid, QStringLiteral("KEEP"));
    out.removeFirst();
    QCOMPARE(ids(out), (QList<int> {b.toInt(), a.toInt(), b.toInt()}));

    QVector<PanelChkResult> one;
    QVERIFY(m_db.queryById(a, one));
    // A record returned by queryByIds carries the same fields as one from queryById, including the
    // unpacked pet name.
    QCOMPARE(out.at(1).mastername, one.first().mastername);
    QCOMPARE(out.at(1).chkdatetime, one.first().chkdatetime);
    QCOMPARE(out.at(1).patientinfoname, QStringLiteral("Rex"));
    QCOMPARE(out.at(1).testresults, one.first().testresults);

    out.clear();
    QVERIFY(m_db.queryByIds({}, out));
    QVERIFY(out.isEmpty());
}

void TestIndexdb::moveToBinWritesOnlyTheState()
{
    // A time stored in another form than the program writes: moving the
    // record must not rewrite it (nor anything else but the state).
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    const QString a = QString::number(lastId());
    // The time is rewritten with a space and no milliseconds, a form the program itself does not
    // write.
    QVERIFY(Fx::exec(QStringLiteral("UPDATE PanelChkResult SET chkdatetime = '2024-03-01 01:00:00', "
                                    "sendinspectordate = NULL WHERE id = ?"),
        {a.toInt()}));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(2, 1, 0, 0))));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("none"), at(3, 1, 0, 0), 1, 0)));
    const QString noResults = QString::number(lastId());

    const QString everything = QStringLiteral("SELECT * FROM PanelChkResult ORDER BY id");
    // Snapshots every column of every row in id order, straight from SQL, so any byte the move
    // changes shows up.
    auto rows = [&] {
        QList<QVariantList> out;
        QSqlQuery query(QSqlDatabase::database());
        if (query.exec(everything))
            while (query.next()) {
                QVariantList row;
                for (int c = 0; c < query.record().count(); ++c)
                    row << query.value(c);
                out << row;
            }
        return out;
    };
    const QList<QVariantList> before = rows();
    // With id first, state is the 19th column, in the same order as the driver insert lists the
    // columns further down.
    const int stateColumn = 18;
    // A counter exposed by Indexdb. The test only requires that moving records changes it.
    const quint64 rewritesBefore = Indexdb::rewrites();

    // Only a is moved. The record without results is not listed, and "abc" and 4242 match no row.
    QVERIFY(m_db.moveToBin({a, noResults, QStringLiteral("abc"), QStringLiteral("4242")}));

    QList<QVariantList> expected = before;
    // The only difference expected anywhere in the table is a's state becoming 0.
    expected[0][stateColumn] = 0;
    QCOMPARE(rows(), expected);
    QVERIFY(Indexdb::rewrites() != rewritesBefore);
    QVector<PanelChkResult> bin;
    QVERIFY(m_db.queryHistory(bin));
    QCOMPARE(ids(bin), QList<int> {a.toInt()});

    // Nothing to move is no failure.
    QVERIFY(m_db.moveToBin({}));
    // Moving a record that is already in the bin again succeeds and changes nothing.
    QVERIFY(m_db.moveToBin({a}));
    QCOMPARE(rows(), expected);
}

void TestIndexdb::moveToBinIsAllOrNothing()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    const QString a = QString::number(lastId());
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(2, 1, 0, 0))));
    const QString b = QString::number(lastId());
    // A trigger makes every update of b abort, so the move fails partway through.
    QVERIFY(Fx::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PanelChkResult WHEN OLD.id = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(b)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Indexdb::moveToBin failed"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StoreTransaction: rolled back"));
    // Moving a first and then b fails as a whole.
    QVERIFY(!m_db.moveToBin({a, b}));
    QVector<PanelChkResult> listed;
    QVERIFY(m_db.queryAll(listed));
    // Both records are still listed, so a's change was rolled back with the transaction.
    QCOMPARE(listed.size(), 2);
}

void TestIndexdb::updateKeepsInsertFields()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0), 1, 1)));
    QVector<PanelChkResult> out;
    QVERIFY(m_db.queryById(QString::number(lastId()), out));
    PanelChkResult r = out.first();
    r.machineid = QStringLiteral("OTHER");
    r.panelid = 99;
    r.panelindex = 99;
    r.panellot = 99;
    r.status = 0;
    r.mastername = QStringLiteral("O'Neil");
    r.testresults = QString();
    r.Errcode = QStringLiteral("111");
    r.chkdatetime = at(2, 2, 0, 0);
    // The edited record is saved through update.
    QVERIFY(m_db.update(r));

    out.clear();
    QVERIFY(m_db.queryById(QString::number(r.id), out));
    QCOMPARE(out.size(), 1);
    // The machine id and the panel numbers keep their inserted values, while the owner, results,
    // quality code and time take the new ones.
    QCOMPARE(out.first().machineid, QStringLiteral("M1"));
    QCOMPARE(out.first().panelid, 3);
    QCOMPARE(out.first().panelindex, 7);
    QCOMPARE(out.first().panellot, 2024);
    QCOMPARE(out.first().mastername, QStringLiteral("O'Neil"));
    QCOMPARE(out.first().testresults, QString());
    QCOMPARE(out.first().Errcode, QStringLiteral("111"));
    QCOMPARE(out.first().chkdatetime, at(2, 2, 0, 0));
}

void TestIndexdb::writesToAMissingRowReportFailure()
{
    PanelChkResult r = makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0));
    r.id = 4242;
    // An update whose id matches no row returns false and logs a warning instead of succeeding
    // quietly.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Indexdb::update changed no row"));
    QVERIFY(!m_db.update(r));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Indexdb::deletebyid changed no row"));
    // Deleting an id that does not exist fails the same way.
    QVERIFY(!m_db.deletebyid(4242));

    // Insert stores the record under a new id, which is why lastId is used for the delete.
    QVERIFY(m_db.insert(r));
    QVERIFY(m_db.deletebyid(lastId()));
    QVector<PanelChkResult> out;
    // queryForWeb also lists binned records and records without results, so an empty result means
    // deletebyid removed the row itself.
    QVERIFY(m_db.queryForWeb(QueryFilter(), out));
    QVERIFY(out.isEmpty());
}

void TestIndexdb::countsMatchTheirRecordReads()
{
    // M1: listed, in the bin, without results; M2: listed.
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0), 1, 1)));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 2, 0, 0), 0, 1)));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 3, 0, 0), 1, 0)));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M2"), QStringLiteral("A"), at(1, 4, 0, 0), 1, 1)));

    struct Case
    {
        QString device;
        int withResults;
        int all;
    };
    // The fields are the device, the count with results and the count of all records. For M1 the
    // record in the bin counts in both, and the record without results counts only in all. An
    // empty device means every device: 3 with results and 4 in all.
    for (const Case& c : {Case {"M1", 2, 3}, Case {"M2", 1, 1}, Case {"M3", 0, 0}, Case {"", 3, 4}}) {
        QueryFilter f;
        f.machineid = c.device;
        QVector<PanelChkResult> withResults, all;
        int countWithResults = -1, countAll = -1;
        QVERIFY(m_db.queryByMachineidAll(f, withResults));
        QVERIFY(m_db.queryForWeb(f, all));
        QVERIFY(m_db.countByMachineidAll(f, countWithResults));
        QVERIFY(m_db.countForWeb(f, countAll));
        QCOMPARE(withResults.size(), c.withResults);
        QCOMPARE(countWithResults, c.withResults);
        QCOMPARE(all.size(), c.all);
        QCOMPARE(countAll, c.all);
    }
}

// The device list comes from records with results, the bin included. It must name each device
// once.
void TestIndexdb::deviceListIsDistinctAndSkipsRecordsWithoutResults()
{
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 2, 0, 0))));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("BIN"), QStringLiteral("A"), at(1, 3, 0, 0), 0, 1)));
    QVERIFY(m_db.insert(makeRecord(QStringLiteral("EMPTY"), QStringLiteral("A"), at(1, 4, 0, 0), 1, 0)));
    QVector<PanelChkResult> out;
    QVERIFY(m_db.queryAllMachineid(out));
    QStringList devices;
    for (const auto& r : out)
        devices << r.machineid;
    // The order of the device list is not checked, so it is sorted before comparing.
    devices.sort();
    QCOMPARE(devices, (QStringList {"BIN", "M1"}));
}

void TestIndexdb::failuresReturnFalseAndLog_data()
{
    QTest::addColumn<bool>("closed"); // else the table is missing
    QTest::newRow("store not open") << true;
    QTest::newRow("table missing") << false;
}

// Every read, count and write must return false and log a warning when the store cannot be used.
// Reads and counts must also leave their output untouched.
void TestIndexdb::failuresReturnFalseAndLog()
{
    QFETCH(bool, closed);
    if (closed) {
        // The fixture's store is closed and a default connection that cannot open is put in its
        // place.
        Fx::close();
        // The default connection exists but its file cannot be opened.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("no/such/folder/database.db2")));
        QVERIFY(!db.open());
    } else {
        QVERIFY(Fx::exec(QStringLiteral("DROP TABLE PanelChkResult")));
    }

    const PanelChkResult marker = makeRecord(QStringLiteral("KEEP"), QStringLiteral("K"), at(1, 1, 0, 0));
    const QueryFilter filter;
    const QRegularExpression anyIndexdbLine(QStringLiteral("^Indexdb::"));
    // out starts with the marker. A failing read must return false, log a line beginning with
    // "Indexdb::", and neither clear out nor add to it.
    auto readFails = [&](auto call) {
        QVector<PanelChkResult> out {marker};
        QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
        const bool ok = call(out);
        return !ok && out.size() == 1 && out.first().machineid == QLatin1String("KEEP");
    };
    QVERIFY(readFails([&](auto& v) { return m_db.queryAll(v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryHistory(v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryById(QStringLiteral("1"), v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.conditionsfind(filter, v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryByMachineidAll(filter, v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryForWeb(filter, v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryAllMachineid(v); }));
    QVERIFY(readFails([&](auto& v) { return m_db.queryByIds({QStringLiteral("1")}, v); }));

    // Counts start from 77 and must still be 77 after failing.
    int count = 77;
    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.countByMachineidAll(filter, count));
    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.countForWeb(filter, count));
    QCOMPARE(count, 77);

    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.insert(marker));
    PanelChkResult existing = marker;
    existing.id = 1;
    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.update(existing));
    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.recoveryByid(QStringLiteral("1")));
    QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
    QVERIFY(!m_db.deletebyid(1));
    // With no open store the move fails when the transaction begins. With the table missing, it
    // fails in Indexdb's statement and is then rolled back.
    if (closed) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StoreTransaction: cannot begin"));
    } else {
        QTest::ignoreMessage(QtWarningMsg, anyIndexdbLine);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StoreTransaction: rolled back"));
    }
    QVERIFY(!m_db.moveToBin({QStringLiteral("1")}));
}

void TestIndexdb::failingInsertReturnsFalseAndLogs()
{
    // A trigger aborts every insert, and the driver's error text must appear in the logged
    // warning.
    QVERIFY(Fx::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult "
                                    "BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Indexdb::insert failed:.*disk says no"));
    QVERIFY(!m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0))));
    QVector<PanelChkResult> out;
    // The failed insert leaves nothing in the table.
    QVERIFY(m_db.queryForWeb(QueryFilter(), out));
    QVERIFY(out.isEmpty());
}

void TestIndexdb::insertStoresWhatTheQtDriverStores_data()
{
    QTest::addColumn<PanelChkResult>("record");
    const PanelChkResult usual = makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), at(5, 14, 7, 9));
    QTest::newRow("usual") << usual;
    PanelChkResult blank;
    // A default-constructed record, with every text and time null.
    QTest::newRow("nothing set") << blank;
    PanelChkResult empty = usual;
    // Empty texts, which must be stored as empty strings, not as NULL.
    empty.machineid = empty.mastername = empty.remark = QLatin1String("");
    empty.patientinfo = empty.testresults = QLatin1String("");
    QTest::newRow("empty texts, not null") << empty;
    PanelChkResult times = usual;
    // A UTC time with milliseconds, and a time at an offset of +05:30 (19800 seconds). Each must
    // be stored as its own digits.
    times.chkdatetime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123), Qt::UTC);
    times.sendinspectordate = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::OffsetFromUTC, 19800);
    // Test times are wall-clock readings: whatever zone a value is held in,
    // its digits are stored, with no zone (the driver is given them as local).
    QTest::newRow("UTC and offset times: their digits") << times;
    PanelChkResult odd = usual;
    odd.mastername = QStringLiteral("😀 é 犬 \\u0000 \" '");
    // Lone surrogates that make up no valid pair.
    odd.remark = QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00) + QChar(0xD83D);
    // A NUL character inside the text.
    odd.clinicalinformation = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // Negative and extreme integers.
    odd.panelid = -1;
    odd.panellot = std::numeric_limits<int>::max();
    odd.state = std::numeric_limits<int>::min();
    QTest::newRow("surrogates, NUL, extreme numbers") << odd;
}

// Every stored byte and storage class of a record is what the Qt driver,
// bound the way the program always bound it, stores.
void TestIndexdb::insertStoresWhatTheQtDriverStores()
{
    QFETCH(PanelChkResult, record);
    // Rebuilds a time from its date and time of day alone, dropping the zone. A null time stays
    // null, so it binds as NULL.
    auto digits = [](const QDateTime& t) { return t.isNull() ? t : QDateTime(t.date(), t.time()); };
    // Two copies go through insertAll. ours - 1 and ours are their ids, and both are compared
    // below.
    QVERIFY(m_db.insertAll({record, record}));
    const int ours = lastId();

    QSqlQuery driver(QSqlDatabase::database());
    // The reference row goes straight through the Qt driver, with each field bound as a QVariant.
    QVERIFY(driver.prepare(QStringLiteral(
        "INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, "
        "testresults, mastername, speciesname, animalsexname, sampletypename, sendinspectorname, "
        "sendinspectordate, inspectorname, reviewername, clinicalinformation, remark, state, Errcode, status) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
    const PanelChkResult& r = record;
    for (const QVariant& v : {QVariant(digits(r.chkdatetime)), QVariant(r.machineid), QVariant(r.panelid),
             QVariant(r.panelindex), QVariant(r.panellot), QVariant(r.patientinfo), QVariant(r.testresults),
             QVariant(r.mastername), QVariant(r.speciesname), QVariant(r.animalsexname), QVariant(r.sampletypename),
             QVariant(r.sendinspectorname), QVariant(digits(r.sendinspectordate)), QVariant(r.inspectorname),
             QVariant(r.reviewername), QVariant(r.clinicalinformation), QVariant(r.remark), QVariant(r.state),
             QVariant(r.Errcode), QVariant(r.status)})
        driver.addBindValue(v);
    QVERIFY(driver.exec());
    const int theirs = lastId();

    QSqlQuery columns(QSqlDatabase::database());
    // Reads every column name except id from the table itself, so a column added to the table is
    // compared too.
    QVERIFY(columns.exec(QStringLiteral("SELECT name FROM pragma_table_info('PanelChkResult') WHERE name != 'id'")));
    int compared = 0;
    while (columns.next()) {
        const QString column = columns.value(0).toString();
        // typeof and hex give the storage class and the exact bytes. A NULL still yields "null:",
        // so a non-empty text means the query ran.
        const QString sql
            = QStringLiteral("SELECT typeof(\"%1\") || ':' || hex(\"%1\") FROM PanelChkResult WHERE id = ?")
                  .arg(column);
        const QString theirBytes = Fx::column(sql, {theirs}).value(0).toString();
        QVERIFY(!theirBytes.isEmpty());
        // The column name is prefixed on both sides, so a mismatch names the column.
        QCOMPARE(qPrintable(column + QLatin1Char('=') + Fx::column(sql, {ours - 1}).value(0).toString()),
            qPrintable(column + QLatin1Char('=') + theirBytes));
        QCOMPARE(Fx::column(sql, {ours}).value(0).toString(), theirBytes);
        ++compared;
    }
    // All 20 columns were compared, the same 20 the driver insert binds.
    QCOMPARE(compared, 20);
}

void TestIndexdb::batchInsertStopsAtTheFirstRefusedRecord()
{
    // A trigger refuses only the record owned by B.
    QVERIFY(Fx::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult "
                                    "WHEN NEW.mastername = 'B' BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
    const QVector<PanelChkResult> batch = {
        makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0)),
        makeRecord(QStringLiteral("M1"), QStringLiteral("B"), at(1, 2, 0, 0)),
        makeRecord(QStringLiteral("M1"), QStringLiteral("C"), at(1, 3, 0, 0)),
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Indexdb::insert failed:.*disk says no"));
    // A was stored before B was refused, and C is never attempted.
    QVERIFY(!m_db.insertAll(batch));
    QVector<PanelChkResult> out;
    QVERIFY(m_db.queryForWeb(QueryFilter(), out));
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().mastername, QStringLiteral("A"));

    // Without the refusal every record lands, in order, with every field.
    QVERIFY(Fx::exec(QStringLiteral("DROP TRIGGER refuse")));
    // The table is emptied so the clean batch is counted alone.
    QVERIFY(Fx::exec(QStringLiteral("DELETE FROM PanelChkResult")));
    QVERIFY(m_db.insertAll(batch));
    out.clear();
    QVERIFY(m_db.queryForWeb(QueryFilter(), out));
    QCOMPARE(out.size(), 3);
    QStringList owners;
    for (const PanelChkResult& r : out)
        owners << r.mastername;
    owners.sort();
    // queryForWeb's order is not checked, so the owners are sorted before comparing.
    QCOMPARE(owners, (QStringList {"A", "B", "C"}));
}

// The store's connection is one thread's at a time: the inserter refuses a
// thread it was not handed to, however the caller got there.
void TestIndexdb::inserterStoresOnlyOnTheThreadItIsHandedTo()
{
    RecordInserter inserter;
    QVERIFY(inserter.isReady());
    auto record
        = [](const char* owner) { return makeRecord(QStringLiteral("M1"), QLatin1String(owner), at(1, 1, 0, 0)); };
    auto storedOwners = [this] {
        QVector<PanelChkResult> out;
        m_db.queryForWeb(QueryFilter(), out);
        QStringList owners;
        for (const PanelChkResult& r : out)
            owners << r.mastername;
        owners.sort();
        return owners;
    };

    QTest::ignoreMessage(QtWarningMsg, "Indexdb::insert refused: the store was not handed to this thread");
    bool unhanded = true;
    // A new thread was never handed the store, so its insert is refused.
    std::thread([&] { unhanded = inserter.insert(record("unhanded")); }).join();
    QVERIFY(!unhanded);

    // The promise holds the thread back until handTo has named it, so the insert cannot run first.
    std::promise<void> handed;
    bool lent = false;
    std::thread storing([&] {
        handed.get_future().wait();
        lent = inserter.insert(record("lent"));
    });
    inserter.handTo(storing.get_id());
    handed.set_value();
    storing.join();
    QVERIFY(lent);

    // Until it is handed back, the maker's thread is refused too.
    QTest::ignoreMessage(QtWarningMsg, "Indexdb::insert refused: the store was not handed to this thread");
    // Once the store is handed away, the creating thread is refused too.
    QVERIFY(!inserter.insert(record("maker")));
    inserter.handTo(std::this_thread::get_id());
    QVERIFY(inserter.insert(record("back")));
    // Only the lent record and the record stored after handing back were written.
    QCOMPARE(storedOwners(), (QStringList {"back", "lent"}));
}

void TestIndexdb::testTimesKeepTheirTextAcrossClockChanges_data()
{
    QTest::addColumn<QDate>("day");
    QTest::newRow("hour skipped in spring") << DaylightSaving::springDay();
    QTest::newRow("hour repeated in autumn") << DaylightSaving::autumnDay();
}

// A test time inside the hour of a clock change is stored, read, listed and
// saved again as the wall-clock reading it is.
void TestIndexdb::testTimesKeepTheirTextAcrossClockChanges()
{
    QFETCH(QDate, day);
    const QString date = day.toString(Qt::ISODate);
    // 02:30 falls in the hour the zone skips in spring and in the hour it repeats in autumn.
    PanelChkResult in = makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), WallClock::at(day, QTime(2, 30)));
    in.sendinspectordate = WallClock::at(day, QTime(2, 45, 10));
    QVERIFY(m_db.insert(in));
    const int inserted = lastId();
    // As the store of an earlier version holds it.
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, sendinspectordate, patientinfo, "
                                    "testresults, mastername, state, status) VALUES (?, ?, '{}', '[]', 'Bob', 1, 1)"),
        {date + "T02:30:00.000", date + "T02:45:10.000"}));
    const int raw = lastId();

    const QString times = QStringLiteral("SELECT chkdatetime || '|' || sendinspectordate FROM PanelChkResult "
                                         "WHERE id = ?");
    // Both records must hold these exact texts, whether they were written by insert or by raw SQL.
    const QString expected = date + "T02:30:00.000|" + date + "T02:45:10.000";
    for (int id : {inserted, raw}) {
        QCOMPARE(Fx::column(times, {id}).value(0).toString(), expected);
        QVector<PanelChkResult> out;
        QVERIFY(m_db.queryById(QString::number(id), out));
        // The read gives back the same wall-clock digits, even for a time the zone skips.
        QCOMPARE(out.first().chkdatetime.toString("yyyy-MM-dd hh:mm:ss"), date + " 02:30:00");
        QCOMPARE(out.first().sendinspectordate.toString("yyyy-MM-dd hh:mm:ss"), date + " 02:45:10");
        // Only the owner changes: both times stay as they were.
        PanelChkResult r = out.first();
        r.mastername = QStringLiteral("Cid");
        QVERIFY(m_db.update(r));
        // Saving the record again leaves both time texts exactly as stored.
        QCOMPARE(Fx::column(times, {id}).value(0).toString(), expected);
    }
    QVector<RecordListRow> rows;
    // The list shows the time with a space and without milliseconds.
    QVERIFY(m_db.queryListRows(rows));
    QCOMPARE(rows.size(), 2);
    for (const RecordListRow& row : qAsConst(rows))
        QCOMPARE(row.chkdatetime, date + " 02:30:00");
}

// A save whose record has no readable time leaves the stored text alone.
void TestIndexdb::savesNeverWriteNoTimeOverAStoredOne()
{
    // A valid time, a text that is not a time, and an empty text. Each is stored in both time
    // columns.
    for (const QString& stored :
        {QStringLiteral("2029-03-25T02:30:00.000"), QStringLiteral("not a time"), QStringLiteral("")}) {
        QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, sendinspectordate, patientinfo, "
                                        "testresults, state, status) VALUES (?, ?, '{}', '[]', 1, 1)"),
            {stored, stored}));
        QVector<PanelChkResult> out;
        QVERIFY(m_db.queryById(QString::number(lastId()), out));
        PanelChkResult r = out.first();
        r.chkdatetime = r.sendinspectordate = QDateTime(); // what an unreadable text reads as
        r.mastername = QStringLiteral("Dan");
        QVERIFY(m_db.update(r));
        const QVariantList row = Fx::column(
            QStringLiteral("SELECT chkdatetime || '|' || sendinspectordate FROM PanelChkResult WHERE id = ?"), {r.id});
        // Both columns keep the stored text after the save.
        QCOMPARE(row.value(0).toString(), stored + '|' + stored);
    }
}

// On the days of a clock change the list runs by the wall clock, and a
// search's date range bounds by it, also from a bound inside the skipped hour.
void TestIndexdb::clockChangeDaysListAndSearchByTheirTimes()
{
    const QDate spring = DaylightSaving::springDay();
    const QDate autumn = DaylightSaving::autumnDay();
    // The times are inserted out of order. They include the last second before the skipped hour, a
    // time inside it, and times inside the repeated hour.
    const QDateTime times[] = {WallClock::at(spring, QTime(3, 0, 1)), WallClock::at(spring.addDays(-1), QTime(23, 0)),
        WallClock::at(autumn, QTime(2, 45)), WallClock::at(spring, QTime(2, 30)),
        WallClock::at(spring, QTime(1, 59, 59)), WallClock::at(autumn, QTime(3, 10)),
        WallClock::at(autumn, QTime(2, 30))};
    // A QMap orders its keys by time, so walking it while prepending builds the newest-first id
    // list.
    QMap<QDateTime, int> idOf;
    for (const QDateTime& t : times) {
        QVERIFY(m_db.insert(makeRecord(QStringLiteral("M1"), QStringLiteral("Ann"), t)));
        idOf.insert(t, lastId());
    }
    QList<int> newestFirst;
    for (auto it = idOf.constBegin(); it != idOf.constEnd(); ++it)
        newestFirst.prepend(it.value());

    QVector<PanelChkResult> all;
    QVERIFY(m_db.queryAll(all));
    QCOMPARE(ids(all), newestFirst);
    QVector<RecordListRow> rows;
    QVERIFY(m_db.queryListRows(rows));
    QList<int> listed;
    for (const RecordListRow& row : qAsConst(rows))
        listed << row.key.id;
    QCOMPARE(listed, newestFirst);
    // The fifth row listed is the spring 02:30 record, shown with its stored digits even though
    // that hour is skipped.
    QCOMPARE(rows.at(4).chkdatetime, QStringLiteral("2029-03-25 02:30:00"));

    QueryFilter f;
    f.startchkdate = QDateTime(spring, QTime(2, 30)); // local: no such time in this zone
    f.endchkdate = WallClock::at(spring, QTime(0, 0));
    QVector<PanelChkResult> found;
    QVERIFY(m_db.conditionsfind(f, found));
    // From 02:30 to the end of the spring day, the bound matches the 03:00:01 record and the 02:30
    // record itself. The 01:59:59 record falls outside.
    QCOMPARE(ids(found), (QList<int> {idOf.value(times[0]), idOf.value(times[3])}));
    f.startchkdate = WallClock::at(autumn, QTime(2, 40));
    f.endchkdate = WallClock::at(autumn, QTime(0, 0));
    found.clear();
    QVERIFY(m_db.conditionsfind(f, found));
    // From 02:40 on the autumn day, 03:10 and 02:45 are found and 02:30 is not.
    QCOMPARE(ids(found), (QList<int> {idOf.value(times[5]), idOf.value(times[2])}));
}

void TestIndexdb::patientTextUnpacking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QStringList>("fields"); // age, name, division, id, number, sex

    QTest::newRow("full") << R"({"age":"395","name":"Rex","division":"犬","id":"7","number":"2","sex":"母","x":1})"
                          << false << QStringList {"395", "Rex", "犬", "7", "2", "母"};
    // An empty text or one that is not JSON is logged and leaves every field empty.
    QTest::newRow("empty text") << "" << true << QStringList {"", "", "", "", "", ""};
    QTest::newRow("not json") << "age=3" << true << QStringList {"", "", "", "", "", ""};
    // A JSON array is not logged, yet it gives no fields.
    QTest::newRow("array") << R"(["age","3"])" << false << QStringList {"", "", "", "", "", ""};
    // Only string values are taken, so a numeric age stays empty while the name is read.
    QTest::newRow("number age") << R"({"age":395,"name":"Rex"})" << false << QStringList {"", "Rex", "", "", "", ""};
}

void TestIndexdb::patientTextUnpacking()
{
    QFETCH(QString, text);
    QFETCH(bool, logged);
    QFETCH(QStringList, fields);

    PanelChkResult r = makeRecord(QStringLiteral("M1"), QStringLiteral("A"), at(1, 1, 0, 0));
    r.patientinfo = text;
    QVERIFY(m_db.insert(r));
    // A bad patient text never fails the read.
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "数据解析有误");
    QVector<PanelChkResult> out;
    // The read succeeds however bad the patient text is.
    QVERIFY(m_db.queryAll(out));
    QCOMPARE(out.size(), 1);
    const PanelChkResult& u = out.first();
    QCOMPARE((QStringList {u.patientinfoage, u.patientinfoname, u.patientinfodivision, u.patientinfoid,
                 u.patientinfonumber, u.patientinfosex}),
        fields);
    // The stored patient text is returned unchanged alongside the unpacked fields.
    QCOMPARE(u.patientinfo, text);
}

void TestIndexdb::packingKeepsUnknownKeys()
{
    PanelChkResult r;
    r.patientinfoage = QStringLiteral("400");
    r.patientinfoname = QStringLiteral("Rex \"the\" dog");
    r.patientinfodivision = QStringLiteral("犬");
    r.patientinfoid = QStringLiteral("7");
    r.patientinfonumber = QStringLiteral("2");
    r.patientinfosex = QStringLiteral("公");
    // Packing over an existing text overwrites the six known keys and keeps every other key. Here
    // "age" becomes 400, while "owner" and "extra" survive.
    const QString packed = packPatientInfo(r, QStringLiteral(R"({"age":"1","owner":"kept","extra":[1,2]})"));
    const QJsonObject o = QJsonDocument::fromJson(packed.toUtf8()).object();
    QCOMPARE(o.value("age").toString(), QStringLiteral("400"));
    QCOMPARE(o.value("owner").toString(), QStringLiteral("kept"));
    QCOMPARE(o.value("extra").toArray().size(), 2);
    QVERIFY(packed.contains('\n')); // indented form

    PanelChkResult back;
    back.patientinfo = packed;
    // Unpacking the packed text gives back the same name, including its quotes.
    QVERIFY(unpackPatientInfo(back));
    QCOMPARE(back.patientinfoname, r.patientinfoname);
    QCOMPARE(back.patientinfosex, r.patientinfosex);
    // Packing with no base text writes only the six known keys.
    QCOMPARE(QJsonDocument::fromJson(packPatientInfo(r).toUtf8()).object().keys().size(), 6);
}

void TestIndexdb::qualityFlags_data()
{
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("first new version") << qint64(5) << "0.0.5.2b8"
                                       << "000000101";
    QTest::newRow("b7 is old") << qint64(5) << "0.0.5.2b7"
                               << "101";
    QTest::newRow("text order, not numeric") << qint64(5) << "0.0.5.10"
                                             << "101";
    QTest::newRow("empty version") << qint64(5) << ""
                                   << "101";
    QTest::newRow("0.0.6") << qint64(5) << "0.0.6"
                           << "000000101";
    QTest::newRow("1.0") << qint64(1) << "1.0"
                         << "000000001";
    QTest::newRow("old keeps low 3 bits") << qint64(9) << "0.0.1"
                                          << "001";
    QTest::newRow("300 new") << qint64(300) << "0.0.5.2b8"
                             << "100101100";
    QTest::newRow("above 9 bits") << qint64(512 + 3) << "0.0.6"
                                  << "000000011";
    QTest::newRow("negative") << qint64(-1) << "0.0.6"
                              << "111111111";
    QTest::newRow("case matters") << qint64(5) << "0.0.5.2B8"
                                  << "101";
}

void TestIndexdb::qualityFlags()
{
    QFETCH(qint64, code);
    QFETCH(QString, version);
    QFETCH(QString, text);
    QCOMPARE(makeErrcode(code, version), text);
}

void TestIndexdb::resultsTextRoundTrip()
{
    bool ok = false;
    // Each "I" array holds the result, down, up, low limit, high limit and unit in that order. The
    // second item also carries "addType".
    const auto items = readTestResults(
        QStringLiteral(
            R"([{"N":"ALT","I":[-1000,10,100,5,1000,"U/L"]},{"N":"Ca","I":[2.5,2,3,0,5,"mmol/L"],"addType":1}])"),
        &ok);
    QVERIFY(ok);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).name, QStringLiteral("ALT"));
    QCOMPARE(items.at(0).result, -1000.0);
    QCOMPARE(items.at(0).upLimit, 1000.0);
    QCOMPARE(items.at(0).unit, QStringLiteral("U/L"));
    QCOMPARE(items.at(0).addType, 0);
    QCOMPARE(items.at(1).addType, 1);

    // Writing keeps only "N" and "I", so addType reads back as 0 after a round trip.
    const auto again = readTestResults(writeTestResults(items), &ok);
    QVERIFY(ok);
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.at(1).down, 2.0);
    QCOMPARE(again.at(1).addType, 0); // the writer keeps "N" and "I" only

    // A short value array misses values; they are not zeros.
    const auto shortItem = readTestResults(QStringLiteral(R"([{"N":"TP","I":[60,50]}])"), &ok);
    QVERIFY(ok);
    // Values missing from a short array read as -1000, not as 0, and a missing unit reads as a
    // null string.
    QCOMPARE(shortItem.at(0).result, 60.0);
    QCOMPARE(shortItem.at(0).down, 50.0);
    QCOMPARE(shortItem.at(0).up, -1000.0);
    QCOMPARE(shortItem.at(0).downLimit, -1000.0);
    QCOMPARE(shortItem.at(0).upLimit, -1000.0);
    QCOMPARE(shortItem.at(0).unit, QString());
    QCOMPARE(readTestResults(QStringLiteral(R"([{"N":"TP"}])"), &ok).at(0).result, -1000.0);

    // An object where an array is expected gives no items and sets ok to false.
    QVERIFY(readTestResults(QStringLiteral("{}"), &ok).isEmpty());
    QVERIFY(!ok);
    // A null text gives no items but still counts as read.
    QVERIFY(readTestResults(QString(), &ok).isEmpty());
    QVERIFY(ok);
    // Writing no items gives a null string.
    QCOMPARE(writeTestResults({}), QString());
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestIndexdb)
#include "tst_indexdb.moc"
