// The record list's own read: the rows it gives must show what the whole
// records of queryAll / conditionsfind show, in the same order.
#include <QtTest>

#include <ctime>
#include <cstdlib>

#include "indexdb.h"
#include "localstorefixture.h"
#include "testdir.h"

namespace Fx = LocalStoreFixture;

namespace {

const QString kPatient = QStringLiteral(R"({"age":"395","id":"P-12","division":"犬","sex":"公","name":"Rex","number":"5"})");

// A listed record whose test time and patient text are stored as given.
void addRaw(const QVariant &time, const QString &patient, int state = 1, int status = 1,
            const QString &machine = QStringLiteral("SN1"))
{
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, "
                                    "testresults, mastername, state, status) VALUES (?, ?, 4, ?, '[]', 'Owner', ?, ?)"),
                     {time, machine, patient, state, status}));
}

QString timeText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Every listed field of the rows against the whole records, row by row.
void compareRows(const QVector<PanelChkResult> &records, const QVector<RecordListRow> &rows)
{
    QCOMPARE(rows.size(), records.size());
    for (int i = 0; i < rows.size(); ++i) {
        const PanelChkResult &r = records.at(i);
        const RecordListRow &row = rows.at(i);
        QCOMPARE(row.key.id, r.id);
        QCOMPARE(row.chkdatetime, timeText(r.chkdatetime));
        QCOMPARE(row.machineid, r.machineid);
        QCOMPARE(row.panelid, r.panelid);
        QCOMPARE(row.mastername, r.mastername);
        QCOMPARE(row.patientinfoname, r.patientinfoname);
        QCOMPARE(row.patientinfodivision, r.patientinfodivision);
        QCOMPARE(row.patientinfoid, r.patientinfoid);
        QCOMPARE(row.patientinfonumber, r.patientinfonumber);
        if (i > 0)
            QVERIFY(listsBefore(rows.at(i - 1).key, row.key));
    }
}

} // namespace

class TestIndexdbList : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A zone with a spring-forward gap: 2024-03-31 02:00-03:00 does not exist.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        m_dir = std::make_unique<TestDir>();
        QVERIFY(Fx::open());
    }
    void cleanup()
    {
        Fx::close();
        m_dir.reset();
    }

    void rowsShowWhatWholeRecordsShow();
    void newerRowsOnly();
    void searchRowsMatchSearch_data();
    void searchRowsMatchSearch();
    void rewritesAreCounted();

private:
    std::unique_ptr<TestDir> m_dir;
};

// Stored times and patient texts of every kind the list meets, ties included.
void TestIndexdbList::rowsShowWhatWholeRecordsShow()
{
    const QStringList times = {
        "2024-03-05T14:07:09.000", "2024-03-05T14:07:09.000", // tie: stored order
        "2024-03-05T14:07:09",     "2024-03-05T14:07:09.5",   // no and short milliseconds
        "2024-02-30T10:00:00.000", "2024-03-05T25:00:00.000", // no such date or time
        "2024-03-31T02:30:00.000", "2024-03-31T03:30:00.000", // in the gap, after it
        "2024-10-27T02:30:00.000",                            // twice that night
        "2024-03-05T24:00:00.000", "2024-03-05T14:07:09Z",    // other ISO forms
        "2024-03-05 14:07:09",     "garbage",          "",
    };
    for (const QString &t : times)
        addRaw(t, kPatient);
    addRaw(QVariant(QVariant::String), kPatient); // NULL: last
    addRaw(20240305, kPatient);                   // a number sorts before every text
    addRaw(12.5, kPatient);

    const QStringList patients = {
        "not json",
        "[1, 2]",
        R"({"name": 12, "id": null, "division": ["犬"], "number": {"a": 1}})",
        R"({"name": "O\"Hara \\ \u00e9 😀", "id": "", "division": "猫"})",
        "{}",
        "",
    };
    for (const QString &p : patients)
        addRaw("2024-01-01T00:00:00.000", p);
    addRaw("2024-01-02T00:00:00.000", kPatient, 0, 1); // in the recycle bin
    addRaw("2024-01-02T00:00:00.000", kPatient, 1, 0); // no results

    Indexdb db;
    QVector<PanelChkResult> records;
    QVERIFY(db.queryAll(records));
    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows));
    compareRows(records, rows);

    // A text sorts before every number, a missing time after everything.
    QCOMPARE(rows.first().key.text, QStringLiteral("garbage"));
    QCOMPARE(rows.last().key.storageClass, qint8(0));

    // The recycle bin reads the same rows of the records it holds.
    QVERIFY(Fx::exec(QStringLiteral("UPDATE PanelChkResult SET state = 1 - state WHERE status = 1")));
    records.clear();
    QVERIFY(db.queryHistory(records));
    rows.clear();
    QVERIFY(db.queryHistoryRows(rows));
    QCOMPARE(rows.size(), 23);
    compareRows(records, rows);
}

// Rows stored after a list was read, in list order.
void TestIndexdbList::newerRowsOnly()
{
    for (const char *t : {"2024-03-05T10:00:00.000", "2024-03-07T10:00:00.000", "2024-03-06T10:00:00.000"})
        addRaw(QString::fromLatin1(t), kPatient);
    Indexdb db;
    int max = 0;
    QVERIFY(db.maxId(max));
    QCOMPARE(max, 3);
    for (const char *t : {"2024-03-06T10:00:00.000", "2024-03-08T10:00:00.000", "2024-03-01T10:00:00.000"})
        addRaw(QString::fromLatin1(t), kPatient);
    addRaw("2024-03-09T10:00:00.000", kPatient, 0, 1);

    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows, max));
    QList<int> ids;
    for (const RecordListRow &r : rows)
        ids << r.key.id;
    QCOMPARE(ids, (QList<int>{5, 4, 6}));
}

void TestIndexdbList::searchRowsMatchSearch_data()
{
    QTest::addColumn<QueryFilter>("filter");
    QueryFilter all;
    QTest::newRow("no criterion") << all;
    QueryFilter days;
    days.startchkdate = QDateTime(QDate(2024, 3, 5), QTime(8, 0));
    days.endchkdate = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    QTest::newRow("dates") << days;
    QueryFilter texts;
    texts.machineid = QStringLiteral("SN2");
    texts.patientinfoname = QStringLiteral("re");
    QTest::newRow("device and pet name") << texts;
}

void TestIndexdbList::searchRowsMatchSearch()
{
    QFETCH(QueryFilter, filter);
    for (int i = 0; i < 12; ++i)
        addRaw(QStringLiteral("2024-03-0%1T0%2:00:00.000").arg(4 + i % 4).arg(i % 10), kPatient, 1, 1,
               i % 3 ? QStringLiteral("SN1") : QStringLiteral("SN2"));
    Indexdb db;
    QVector<PanelChkResult> records;
    QVERIFY(db.conditionsfind(filter, records));
    QVector<RecordListRow> rows;
    QVERIFY(db.conditionsfindRows(filter, rows));
    QVERIFY(!rows.isEmpty());
    compareRows(records, rows);
}

// A list that saw the same count missed only new records.
void TestIndexdbList::rewritesAreCounted()
{
    addRaw("2024-03-05T10:00:00.000", kPatient);
    Indexdb db;
    QVector<PanelChkResult> records;
    QVERIFY(db.queryAll(records));
    quint64 before = Indexdb::rewrites();
    QVERIFY(db.insert(records.first()));
    QCOMPARE(Indexdb::rewrites(), before);
    QVERIFY(db.update(records.first()));
    QVERIFY(Indexdb::rewrites() > before);
    before = Indexdb::rewrites();
    QVERIFY(db.recoveryByid(QString::number(records.first().id)));
    QVERIFY(Indexdb::rewrites() > before);
}

QTEST_GUILESS_MAIN(TestIndexdbList)
#include "tst_indexdb_list.moc"
