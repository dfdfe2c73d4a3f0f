// The record list's own read: the rows it gives must show what the whole
// records of queryAll / conditionsfind show, in the same order.
#include <QtTest>

#include <QSqlDatabase>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>
#include <ctime>
#include <functional>
#include <cstdlib>

#include "indexdb.h"
#include "localstorefixture.h"
#include "nonewthreads.h"
#include "testdir.h"

namespace Fx = LocalStoreFixture;

namespace {

const QString kPatient
    = QStringLiteral(R"({"age":"395","id":"P-12","division":"犬","sex":"公","name":"Rex","number":"5"})");

// A listed record whose test time and patient text are stored as given.
void addRaw(const QVariant& time, const QString& patient, int state = 1, int status = 1,
    const QString& machine = QStringLiteral("SN1"))
{
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, "
                                    "testresults, mastername, state, status) VALUES (?, ?, 4, ?, '[]', 'Owner', ?, ?)"),
        {time, machine, patient, state, status}));
}

// The ids of this process's threads.
QSet<QString> threadIds()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.cbegin(), ids.cend());
}

QString timeText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Every listed field of the rows against the whole records, row by row.
void compareRows(const QVector<PanelChkResult>& records, const QVector<RecordListRow>& rows)
{
    QCOMPARE(rows.size(), records.size());
    for (int i = 0; i < rows.size(); ++i) {
        const PanelChkResult& r = records.at(i);
        const RecordListRow& row = rows.at(i);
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
    void patientFieldsAsThePaneReadsThem_data();
    void patientFieldsAsThePaneReadsThem();
    void listPaneAndSearchAgreeOnGeneratedTexts();
    void newerRowsOnly();
    void searchRowsMatchSearch_data();
    void searchRowsMatchSearch();
    void rewritesAreCounted();
    void largeListsReadInRangesAsInOne();
    void aRangeThatCannotBeReadGivesNoPartList();
    void prefetchedListOnlyWhileNothingWasWritten();

private:
    std::unique_ptr<TestDir> m_dir;
};

// Stored times and patient texts of every kind the list meets, ties included.
void TestIndexdbList::rowsShowWhatWholeRecordsShow()
{
    const QStringList times = {
        "2024-03-05T14:07:09.000",
        "2024-03-05T14:07:09.000", // tie: stored order
        "2024-03-05T14:07:09",
        "2024-03-05T14:07:09.5", // no and short milliseconds
        "2024-02-30T10:00:00.000",
        "2024-03-05T25:00:00.000", // no such date or time
        "2024-03-31T02:30:00.000",
        "2024-03-31T03:30:00.000", // in the gap, after it
        "2024-10-27T02:30:00.000", // twice that night
        "2024-03-05T24:00:00.000",
        "2024-03-05T14:07:09Z", // other ISO forms
        "2024-03-05 14:07:09",
        "garbage",
        "",
    };
    for (const QString& t : times)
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
    for (const QString& p : patients)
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

void TestIndexdbList::patientFieldsAsThePaneReadsThem_data()
{
    // The stored patient value as an SQL expression.
    QTest::addColumn<QString>("stored");
    auto text = [](const char* json) {
        return QLatin1Char('\'') + QString::fromUtf8(json).replace(QLatin1Char('\''), QLatin1String("''"))
            + QLatin1Char('\'');
    };
    auto bytes
        = [](const QByteArray& utf8) { return QStringLiteral("CAST(X'%1' AS TEXT)").arg(QLatin1String(utf8.toHex())); };
    QTest::newRow("indented") << text("{\n    \"age\": \"3\",\n    \"division\": \"犬\",\n    \"id\": \"P-1\",\n"
                                      "    \"name\": \"Rex\",\n    \"number\": \"5\",\n    \"sex\": \"公\"\n}\n");
    QTest::newRow("compact, other keys") << text(R"({"nam":"a","names":"b","Name":"c","id":"","number":"7"})");
    QTest::newRow("listed key twice") << text(R"({"name":"a","id":"1","name":"b"})");
    QTest::newRow("other key twice") << text(R"({"sex":"a","name":"Rex","sex":"b"})");
    QTest::newRow("escapes in a listed value")
        << text(R"({"name":"O\"Hara \\ \/ \u00e9 \ud83d\ude00 \n\t","id":"\u0041"})");
    QTest::newRow("escapes elsewhere") << text(R"({"age":"\"3\" \u00e9\\","name":"Rex"})");
    QTest::newRow("escaped key") << text(R"({"n\u0061me":"Rex","id":"1"})");
    QTest::newRow("apostrophe") << text(R"({"name":"O'Hara"})");
    QTest::newRow("other value types") << text(
        R"({"age":3,"name":"Rex","division":null,"id":true,"number":-1.5e3,"sex":false})");
    QTest::newRow("nested listed keys") << text(R"({"owner":{"name":"Ann","id":"9"},"pets":[{"name":"x"}],"id":"1"})");
    QTest::newRow("empty object, spaces") << text(" \t\r\n{ \n} \n");
    QTest::newRow("trailing comma") << text(R"({"name":"Rex",})");
    QTest::newRow("text after the object") << text(R"({"name":"Rex"} x)");
    QTest::newRow("unclosed") << text(R"({"name":"Rex")");
    QTest::newRow("unclosed string") << text(R"({"name":"Rex)");
    QTest::newRow("raw tab inside a value")
        << text("{\"division\":\"犬\",\"name\":\"R\tex\",\"id\":\"1\",\"number\":\"5\"}");
    QTest::newRow("raw newline inside a value")
        << text("{\"division\":\"犬\",\"name\":\"Rex\",\"id\":\"P\n1\",\"number\":\"5\"}");
    QTest::newRow("form feed as space") << text("{\f\"name\":\"Rex\"}");
    QTest::newRow("unknown escape") << text(R"({"division":"犬","name":"R\qex","id":"1","number":"5"})");
    QTest::newRow("unknown escape elsewhere") << text(R"({"sex":"\q","division":"犬","name":"Rex","id":"1"})");
    QTest::newRow("NUL padding in a value")
        << text(R"({"division":"犬","name":"Rex","id":"A7\u0000\u0000\u0000","number":"5"})");
    QTest::newRow("lone surrogate escape") << text(R"({"division":"犬","name":"R\ud800x","id":"1","number":"5"})");
    QTest::newRow("lone surrogate elsewhere") << text(R"({"sex":"\udc00","division":"犬","name":"Rex"})");
    QTest::newRow("short unicode escape") << text(R"({"name":"R\u00e"})");
    QTest::newRow("single quotes") << text("{'name':'Rex'}");
    QTest::newRow("byte order mark") << text("\xEF\xBB\xBF{\"name\":\"Rex\"}");
    QTest::newRow("array") << text(R"([{"name":"Rex"}])");
    QTest::newRow("string") << text(R"("Rex")");
    QTest::newRow("empty") << text("");
    QTest::newRow("null") << QStringLiteral("NULL");
    QTest::newRow("number") << QStringLiteral("12");
    QTest::newRow("real") << QStringLiteral("12.5");
    QTest::newRow("blob") << QStringLiteral("CAST('{\"name\":\"Rex\"}' AS BLOB)");
    QTest::newRow("blob with NUL") << QStringLiteral("X'7B226E616D65223A22526578227D0078'");
    QTest::newRow("not UTF-8") << bytes("{\"name\":\"R\xFF"
                                        "ex\",\"id\":\"1\"}");
    QTest::newRow("not UTF-8 elsewhere") << bytes("{\"sex\":\"\x80\",\"name\":\"Rex\"}");
    QTest::newRow("surrogate in UTF-8") << bytes("{\"name\":\"R\xED\xA0\x80x\"}");
    QTest::newRow("overlong UTF-8") << bytes("{\"name\":\"R\xC0\xAFx\"}");
    QTest::newRow("noncharacter") << bytes("{\"name\":\"R\xEF\xBF\xBEx\",\"id\":\"\xF0\x9F\x98\x80\"}");
    QTest::newRow("NUL after the object") << bytes(QByteArray("{\"name\":\"Rex\"}\0x", 16));
    QTest::newRow("raw NUL in a value") << bytes(QByteArray("{\"name\":\"R\0x\"}", 14));
}

// The list's patient fields are what the pane shows of the same stored value,
// whatever that value is.
void TestIndexdbList::patientFieldsAsThePaneReadsThem()
{
    QFETCH(QString, stored);
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, "
                                    "testresults, mastername, state, status) "
                                    "VALUES ('2024-01-01T00:00:00.000', 'SN1', 4, %1, '[]', 'Owner', 1, 1)")
                         .arg(stored)));
    Indexdb db;
    QVector<PanelChkResult> shown;
    QVERIFY(db.queryById(QStringLiteral("1"), shown));
    QCOMPARE(shown.size(), 1);
    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows));
    compareRows(shown, rows);
}

// List against pane, and the search against the list, for many generated
// patient texts: the usual ones, and every odd kind the analyzer, the cloud
// or an older version may have stored, mixed. The seed is fixed, so a
// failure repeats.
void TestIndexdbList::listPaneAndSearchAgreeOnGeneratedTexts()
{
    QRandomGenerator random(20251215);
    auto pick = [&random](const std::initializer_list<const char*>& choices) {
        return QByteArray(*(choices.begin() + random.bounded(int(choices.size()))));
    };
    auto value = [&]() -> QByteArray {
        switch (random.bounded(12)) {
        case 0:
            return pick({"1", "-2.5e3", "null", "true", "{\"name\":\"x\"}", "[\"a\"]", "{}"});
        case 1: // analyzer IDs padded with NULs, raw or escaped
            return random.bounded(2) ? QByteArray("\"A7\\u0000\\u0000\"") : QByteArray("\"A7\0\0\"", 6);
        default: {
            QByteArray text = "\"";
            const int parts = random.bounded(4);
            for (int i = 0; i < parts; ++i)
                text += pick({"Rex", "犬", "a b", "\\\"", "\\\\", "\\/", "\\n", "\\t", "\\u00e9", "\\ud83d\\ude00",
                    "\\ud800", "\\udfff", "\\u0000", "\\q", "\\x", "\t", "\n", "\x7f", "\xFF", "\xC3", "\xED\xA0\x80",
                    "\xEF\xBF\xBF", "\xEF\xB7\x90", "\xF4\x8F\xBF\xBD", "\xF0\x9F\x98\x80", "'", "P-12", "007"});
            return text + '"';
        }
        }
    };
    auto spaces = [&]() { return random.bounded(6) ? QByteArray() : pick({" ", "\n    ", "\t", "\r\n", "\f", "\v"}); };
    const int texts = 3000;
    QVERIFY(QSqlDatabase::database().transaction());
    for (int n = 0; n < texts; ++n) {
        QByteArray text = spaces() + "{";
        const int members = random.bounded(8);
        for (int i = 0; i < members; ++i) {
            if (i > 0)
                text += ',';
            text += spaces() + '"'
                + pick(
                    {"name", "division", "id", "number", "age", "sex", "nam", "Name", "n\\u0061me", "id ", "", "名字"})
                + '"' + spaces() + ':' + spaces() + value() + spaces();
        }
        text += "}" + spaces();
        switch (random.bounded(20)) {
        case 0:
            text.chop(1 + random.bounded(text.size()));
            break;
        case 1:
            text += random.bounded(4) ? pick({",", "x", "}"}) : QByteArray(1, '\0');
            break;
        case 2:
            text.prepend(pick({"[", "\xEF\xBB\xBF", "x"}));
            break;
        default:
            break;
        }
        QVERIFY(
            Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, "
                                    "testresults, mastername, state, status) "
                                    "VALUES ('2024-01-01T00:00:00.000', 'SN1', 4, CAST(? AS TEXT), '[]', 'O', 1, 1)"),
                {text}));
    }
    QVERIFY(QSqlDatabase::database().commit());
    Indexdb db;
    QVector<PanelChkResult> shown;
    QVERIFY(db.queryAll(shown));
    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows));
    QCOMPARE(rows.size(), texts);
    for (int i = 0; i < rows.size(); ++i) {
        const PanelChkResult& r = shown.at(i);
        const RecordListRow& row = rows.at(i);
        QCOMPARE(row.key.id, r.id);
        const QString where = QStringLiteral("id %1: %2").arg(r.id).arg(r.patientinfo);
        QVERIFY2(row.patientinfoname == r.patientinfoname, qPrintable(where));
        QVERIFY2(row.patientinfodivision == r.patientinfodivision, qPrintable(where));
        QVERIFY2(row.patientinfoid == r.patientinfoid, qPrintable(where));
        QVERIFY2(row.patientinfonumber == r.patientinfonumber, qPrintable(where));
    }

    // A pet name or pet ID is found where the list shows it (literally, ASCII
    // letters in either case); a species typed as stored (no language here,
    // ASCII letters in either case too) where the list shows that species.
    auto fold = [](QString text) {
        for (QChar& c : text)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = c.toLower();
        return text;
    };
    const QStringList typed = {"Rex", "rEX", "犬", "\"", "\\", "/", "é", "😀", "P-12", "007", "A7", QString(QChar(0)),
        "\t", "'", "a b", "x", "\n", "1", "tr"};
    for (const QString& text : typed) {
        for (const char* field : {"name", "id", "species"}) {
            QueryFilter filter;
            const QString f = QLatin1String(field);
            (f == QLatin1String("name")        ? filter.patientinfoname
                    : f == QLatin1String("id") ? filter.patientinfoid
                                               : filter.speciesname)
                = text;
            QList<int> expected;
            for (const RecordListRow& row : qAsConst(rows)) {
                const bool shown = f == QLatin1String("name") ? fold(row.patientinfoname).contains(fold(text))
                    : f == QLatin1String("id")                ? fold(row.patientinfoid).contains(fold(text))
                                                              : fold(row.patientinfodivision) == fold(text);
                if (shown)
                    expected << row.key.id;
            }
            QVector<RecordListRow> found;
            QVERIFY(db.conditionsfindRows(filter, found));
            QList<int> ids;
            for (const RecordListRow& row : qAsConst(found))
                ids << row.key.id;
            QVERIFY2(ids == expected,
                qPrintable(
                    QStringLiteral("%1 \"%2\": %3 found, %4 shown").arg(f, text).arg(ids.size()).arg(expected.size())));
        }
    }
}

// Rows stored after a list was read, in list order.
void TestIndexdbList::newerRowsOnly()
{
    for (const char* t : {"2024-03-05T10:00:00.000", "2024-03-07T10:00:00.000", "2024-03-06T10:00:00.000"})
        addRaw(QString::fromLatin1(t), kPatient);
    Indexdb db;
    int max = 0;
    QVERIFY(db.maxId(max));
    QCOMPARE(max, 3);
    for (const char* t : {"2024-03-06T10:00:00.000", "2024-03-08T10:00:00.000", "2024-03-01T10:00:00.000"})
        addRaw(QString::fromLatin1(t), kPatient);
    addRaw("2024-03-09T10:00:00.000", kPatient, 0, 1);

    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows, max));
    QList<int> ids;
    for (const RecordListRow& r : rows)
        ids << r.key.id;
    QCOMPARE(ids, (QList<int> {5, 4, 6}));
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

// A large store is read in id ranges on several connections; the rows must
// be those, in the order, that one connection gives. Ids are spread so that
// a few hundred records span enough ids to be split, equal times fall in
// different ranges, and every range holds odd times and patient texts.
// Records sit on and beside every range boundary of every number of ranges
// the read may choose, so a record lost or read twice at a boundary shows.
void TestIndexdbList::largeListsReadInRangesAsInOne()
{
    const QVariantList times = {QStringLiteral("2024-03-05T14:07:09.000"), QStringLiteral("2024-03-31T02:30:00.000"),
        QStringLiteral("garbage"), QVariant(QVariant::String), 20240305, QStringLiteral("2024-03-05 14:07:09")};
    const QStringList patients
        = {kPatient, QStringLiteral("not json"), QStringLiteral(R"({"name": "O\"Hara", "division": "猫"})")};
    const int records = 600;
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 0; i < records; ++i) {
        const QVariant time = i % 7
            ? QVariant(QStringLiteral("2024-0%1-1%2T0%3:00:00.000").arg(1 + i % 9).arg(i % 10).arg(i % 8))
            : times.at(i / 7 % times.size());
        QVERIFY(
            Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (id, chkdatetime, machineid, panelid, patientinfo, "
                                    "testresults, mastername, state, status) VALUES (?, ?, ?, 4, ?, '[]', ?, ?, 1)"),
                {1 + i * 97, time, i % 3 ? QStringLiteral("SN1") : QStringLiteral("SN2"),
                    patients.at(i % patients.size()), QStringLiteral("Owner %1").arg(i % 11), i % 10 ? 1 : 0}));
    }
    const qint64 low = 1, high = 1 + (records - 1) * 97, span = high - low + 1;
    QSet<qint64> boundary;
    for (int parts = 2; parts <= 8; ++parts)
        for (int i = 1; i < parts; ++i)
            for (qint64 id = low + span * i / parts - 1; id <= low + span * i / parts + 1; ++id)
                if ((id - 1) % 97 != 0)
                    boundary.insert(id);
    for (const qint64 id : qAsConst(boundary))
        QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (id, chkdatetime, machineid, panelid, patientinfo, "
                                        "testresults, mastername, state, status) VALUES (?, ?, 'SN2', 4, ?, '[]', "
                                        "'Owner', ?, 1)"),
            {id, QStringLiteral("2024-03-0%1T12:00:00.000").arg(1 + id % 9), kPatient, id % 5 ? 1 : 0}));
    QVERIFY(QSqlDatabase::database().commit());

    Indexdb db;
    QSqlDatabase store = QSqlDatabase::database();
    auto readBoth = [&](const std::function<bool(QVector<RecordListRow>&)>& read) {
        QVector<RecordListRow> inRanges, inOne;
        QVERIFY(read(inRanges));
        // Within a transaction the store's own connection reads alone.
        QVERIFY(store.transaction());
        QVERIFY(read(inOne));
        QVERIFY(store.rollback());
        QCOMPARE(inRanges.size(), inOne.size());
        for (int i = 0; i < inOne.size(); ++i) {
            const RecordListRow& a = inRanges.at(i);
            const RecordListRow& b = inOne.at(i);
            QCOMPARE(a.key.id, b.key.id);
            QVERIFY(!listsBefore(a.key, b.key) && !listsBefore(b.key, a.key));
            QCOMPARE(a.chkdatetime, b.chkdatetime);
            QCOMPARE(a.machineid, b.machineid);
            QCOMPARE(a.mastername, b.mastername);
            QCOMPARE(a.patientinfoname, b.patientinfoname);
            QCOMPARE(a.patientinfodivision, b.patientinfodivision);
        }
    };

    QVector<PanelChkResult> whole;
    QVERIFY(db.queryAll(whole));
    QVector<RecordListRow> rows;
    QVERIFY(db.queryListRows(rows));
    compareRows(whole, rows);
    readBoth([&](QVector<RecordListRow>& r) { return db.queryListRows(r); });
    readBoth([&](QVector<RecordListRow>& r) { return db.queryHistoryRows(r); });
    QueryFilter filter;
    filter.machineid = QStringLiteral("SN2");
    filter.startchkdate = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    readBoth([&](QVector<RecordListRow>& r) { return db.conditionsfindRows(filter, r); });

    // With no thread to be had, the ranges are read on this one and the
    // read-ahead gives nothing; the program goes on.
    {
        const NoNewThreads noThreads;
        QVERIFY(noThreads.holds());
        readBoth([&](QVector<RecordListRow>& r) { return db.queryListRows(r); });
        ListPrefetch ahead;
        QVector<RecordListRow> none;
        QVERIFY(!ahead.take(none));
    }

    // Rows another connection is still writing are not listed; the list's
    // own uncommitted rows are.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(store.databaseName());
        QVERIFY(other.open());
        QVERIFY(other.transaction());
        QSqlQuery write(other);
        QVERIFY(write.exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, patientinfo, testresults, state, "
                                          "status) VALUES ('2030-01-01T00:00:00.000', '{}', '[]', 1, 1)")));
        rows.clear();
        QVERIFY(db.queryListRows(rows));
        QCOMPARE(rows.size(), whole.size());
        QVERIFY(other.rollback());
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QVERIFY(store.transaction());
    addRaw(QStringLiteral("2030-01-01T00:00:00.000"), kPatient);
    rows.clear();
    QVERIFY(db.queryListRows(rows));
    QCOMPARE(rows.size(), whole.size() + 1);
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
        [](const RecordListRow& r) { return r.chkdatetime == QLatin1String("2030-01-01 00:00:00"); }));
    QVERIFY(store.rollback());
}

// A list split into id ranges is whole or not given: a range that another
// connection cannot read is read again on the store's own, and a range that
// nothing can read fails the read, with no rows of the other ranges kept.
void TestIndexdbList::aRangeThatCannotBeReadGivesNoPartList()
{
    // Ids spread far enough for every split, a page or more per record, so
    // that each range has pages of its own.
    const QString big = QStringLiteral(R"({"name":"Rex","id":"P-1","division":"犬","pad":"%1"})")
                            .arg(QString(3000, QLatin1Char('x')));
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 0; i < 48; ++i)
        QVERIFY(Fx::exec(QStringLiteral("INSERT INTO PanelChkResult (id, chkdatetime, machineid, panelid, "
                                        "patientinfo, testresults, mastername, state, status) "
                                        "VALUES (?, ?, 'SN1', 4, ?, '[]', 'Owner', 1, 1)"),
            {1 + i * 4000, QStringLiteral("2024-03-%1T10:00:00.000").arg(1 + i % 28, 2, 10, QLatin1Char('0')), big}));
    QVERIFY(QSqlDatabase::database().commit());
    Indexdb db;
    QVector<PanelChkResult> whole;
    QVERIFY(db.queryAll(whole));
    QCOMPARE(whole.size(), 48);

    {
        // Another program has written and waits to commit: it holds new
        // readers off, while the program's own connection, already reading,
        // still reads. The ranges of the other connections fail.
        QSqlQuery reading(QSqlDatabase::database());
        QVERIFY(reading.exec(QStringLiteral("SELECT id FROM PanelChkResult")));
        QVERIFY(reading.next());
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(QSqlDatabase::database().databaseName());
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open());
        {
            QSqlQuery write(other);
            QVERIFY(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(write.exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'new'")));
            QVERIFY(!write.exec(QStringLiteral("COMMIT")));
            QVector<RecordListRow> rows;
            QVERIFY(db.queryListRows(rows));
            compareRows(whole, rows);
            QVERIFY(write.exec(QStringLiteral("ROLLBACK")));
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    // A page in the middle of the table damaged on disk: one range cannot be
    // read by any connection.
    const QVariantList leaves = Fx::column(QStringLiteral(
        "SELECT pageno FROM dbstat WHERE name = 'PanelChkResult' AND pagetype = 'leaf' ORDER BY path"));
    QVERIFY2(leaves.size() > 8, qPrintable(QString::number(leaves.size())));
    const qint64 pageSize = Fx::column(QStringLiteral("PRAGMA page_size")).value(0).toLongLong();
    const QString file = QSqlDatabase::database().databaseName();
    Fx::close();
    {
        QFile store(file);
        QVERIFY(store.open(QIODevice::ReadWrite));
        QVERIFY(store.seek((leaves.at(leaves.size() / 2).toLongLong() - 1) * pageSize));
        QCOMPARE(store.write(QByteArray(8, '\xff')), qint64(8));
    }
    QVERIFY(Fx::open(file, false));
    QVector<RecordListRow> rows;
    rows.append(RecordListRow());
    QVERIFY(!db.queryListRows(rows));
    QCOMPARE(rows.size(), 1);
}

// A list read ahead is given only when it is what a read now would give.
void TestIndexdbList::prefetchedListOnlyWhileNothingWasWritten()
{
    for (int i = 0; i < 40; ++i)
        addRaw(QStringLiteral("2024-03-05T1%1:00:00.000").arg(i % 10), kPatient, i % 7 ? 1 : 0);
    Indexdb db;
    QVector<RecordListRow> now;
    QVERIFY(db.queryListRows(now));
    auto sameAsNow = [&now](const QVector<RecordListRow>& rows) {
        QCOMPARE(rows.size(), now.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).key.id, now.at(i).key.id);
            QCOMPARE(rows.at(i).chkdatetime, now.at(i).chkdatetime);
            QCOMPARE(rows.at(i).patientinfoname, now.at(i).patientinfoname);
        }
    };

    {
        ListPrefetch ahead;
        QVector<RecordListRow> rows;
        QVERIFY(ahead.take(rows));
        sameAsNow(rows);
        QVERIFY(!ahead.take(rows)); // once only
    }
    {
        // A write through the program's connection, even one the read saw.
        ListPrefetch ahead;
        QVERIFY(Fx::exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'x' WHERE id = 1")));
        QVector<RecordListRow> rows;
        QVERIFY(!ahead.take(rows));
        QVERIFY(rows.isEmpty());
    }
    {
        // Another program's write, landing once the read ahead is over (its
        // thread gone): it cannot have found the store locked, so only the
        // store's data version tells that the rows are old.
        const QSet<QString> before = threadIds();
        ListPrefetch ahead;
        const QSet<QString> reading = threadIds() - before;
        QTRY_VERIFY_WITH_TIMEOUT((threadIds() & reading).isEmpty(), 20000);
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(QSqlDatabase::database().databaseName());
        QVERIFY(other.open());
        QSqlQuery write(other);
        QVERIFY(write.exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'y' WHERE id = 2")));
        write.finish();
        other.close();
        QVector<RecordListRow> rows;
        QVERIFY(!ahead.take(rows));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    {
        // Begun inside a transaction, whose rows another connection cannot see.
        QVERIFY(QSqlDatabase::database().transaction());
        addRaw(QStringLiteral("2030-01-01T00:00:00.000"), kPatient);
        ListPrefetch ahead;
        QVector<RecordListRow> rows;
        QVERIFY(!ahead.take(rows));
        QVERIFY(QSqlDatabase::database().rollback());
    }
}

QTEST_GUILESS_MAIN(TestIndexdbList)
#include "tst_indexdb_list.moc"
