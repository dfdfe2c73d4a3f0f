#include "indexdb.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "localtable.h"
#include "recordlistread.h"
#include "storetransaction.h"
#include "translateword.h"
#include "wallclock.h"

#include <sqlite3.h>

// ---- Record texts ---------------------------------------------------------

namespace {

const QLatin1String kAge("age");
const QLatin1String kId("id");
const QLatin1String kDivision("division");
const QLatin1String kSex("sex");
const QLatin1String kName("name");
const QLatin1String kNumber("number");

} // namespace

QJsonObject patientObject(const QString& patientinfo, bool& parsed)
{
    const QJsonDocument document = QJsonDocument::fromJson(patientinfo.toUtf8());
    parsed = !document.isNull();
    return document.object();
}

bool unpackPatientInfo(PanelChkResult& record)
{
    bool parsed = false;
    const QJsonObject object = patientObject(record.patientinfo, parsed);
    if (!parsed)
        qDebug() << "数据解析有误";
    record.patientinfoage = object.value(kAge).toString();
    record.patientinfoname = object.value(kName).toString();
    record.patientinfodivision = object.value(kDivision).toString();
    record.patientinfoid = object.value(kId).toString();
    record.patientinfonumber = object.value(kNumber).toString();
    record.patientinfosex = object.value(kSex).toString();
    return parsed;
}

QString packPatientInfo(const PanelChkResult& record, const QString& previousText)
{
    QJsonObject object = QJsonDocument::fromJson(previousText.toUtf8()).object();
    object.insert(kAge, record.patientinfoage);
    object.insert(kId, record.patientinfoid);
    object.insert(kDivision, record.patientinfodivision);
    object.insert(kSex, record.patientinfosex);
    object.insert(kName, record.patientinfoname);
    object.insert(kNumber, record.patientinfonumber);
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

void splitAge(const QString& days, int& years, int& months)
{
    bool ok = false;
    int total = days.toInt(&ok);
    if (!ok)
        total = 0;
    years = total / 365;
    months = (total - years * 365) / 30;
}

QVector<TestResultItem> readTestResults(const QString& testresults, bool* ok)
{
    QVector<TestResultItem> items;
    if (testresults.isEmpty()) {
        if (ok)
            *ok = true;
        return items;
    }
    const QJsonDocument document = QJsonDocument::fromJson(testresults.toUtf8());
    if (ok)
        *ok = document.isArray();
    const QJsonArray array = document.array();
    items.reserve(array.size());
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        const QJsonArray values = object.value(QLatin1String("I")).toArray();
        TestResultItem item;
        item.name = object.value(QLatin1String("N")).toString();
        // A short array lacks values, it does not hold zeros: a missing
        // result or bound read as 0 would be shown and marked as a value.
        const auto number = [&values](int i) { return i < values.size() ? values.at(i).toDouble() : -1000.0; };
        item.result = number(0);
        item.storedResult = values.at(0);
        item.down = number(1);
        item.up = number(2);
        item.downLimit = number(3);
        item.upLimit = number(4);
        item.unit = values.at(5).toString();
        item.addType = object.value(QLatin1String("addType")).toInt(0);
        items.append(item);
    }
    return items;
}

QString writeTestResults(const QVector<TestResultItem>& items)
{
    if (items.isEmpty())
        return QString();
    QJsonArray array;
    for (const TestResultItem& item : items) {
        QJsonObject object;
        object.insert(QLatin1String("N"), item.name);
        object.insert(
            QLatin1String("I"), QJsonArray {item.result, item.down, item.up, item.downLimit, item.upLimit, item.unit});
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson());
}

QString makeErrcode(qint64 code, const QString& softversion)
{
    // Plain text order on UTF-16 code units, case-sensitive: 0.0.6 and 1.0
    // count as new, 0.0.5.10 and the empty text as old.
    const bool newVersion = QString::compare(QStringLiteral("0.0.5.2b8"), softversion, Qt::CaseSensitive) <= 0;
    const int digits = newVersion ? 9 : 3;
    const quint64 bits = quint64(code) & ((quint64(1) << digits) - 1);
    return QString::number(bits, 2).rightJustified(digits, QLatin1Char('0'));
}

// ---- Test-record store ----------------------------------------------------

namespace {

// Column positions are part of the contract of every whole-record read.
const QString kColumns
    = QStringLiteral("id, chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, testresults, mastername, "
                     "speciesname, animalsexname, sampletypename, sendinspectorname, sendinspectordate, inspectorname, "
                     "reviewername, clinicalinformation, remark, state, Errcode");

QString selectRecords(const QString& where)
{
    return QStringLiteral("SELECT %1 FROM PanelChkResult WHERE %2").arg(kColumns, where);
}

enum class Order { AsStored, NewestFirst };

// Runs a prepared whole-record read and appends its rows; false (nothing
// appended) when the statement fails. NewestFirst orders the rows as
// ORDER BY chkdatetime DESC would; it is done here on the keys alone because
// SQLite's sorter would copy every whole record (several kB each) first.
bool readRecords(
    QSqlQuery& query, const char* context, QVector<PanelChkResult>& resultVec, Order order = Order::AsStored)
{
    query.setForwardOnly(true);
    if (!LocalTable::exec(query, context))
        return false;
    QVector<PanelChkResult> rows;
    std::vector<SortKey> keys;
    while (query.next()) {
        PanelChkResult record;
        const QVariant time = query.value(1);
        if (order == Order::NewestFirst)
            keys.push_back(sortKey(time));
        record.id = query.value(0).toInt();
        record.chkdatetime = WallClock::fromStored(time);
        record.machineid = query.value(2).toString();
        record.panelid = query.value(3).toInt();
        record.panelindex = query.value(4).toInt();
        record.panellot = query.value(5).toInt();
        record.patientinfo = query.value(6).toString();
        record.testresults = query.value(7).toString();
        record.mastername = query.value(8).toString();
        record.speciesname = query.value(9).toString();
        record.animalsexname = query.value(10).toString();
        record.sampletypename = query.value(11).toString();
        record.sendinspectorname = query.value(12).toString();
        record.sendinspectordate = WallClock::fromStored(query.value(13));
        record.inspectorname = query.value(14).toString();
        record.reviewername = query.value(15).toString();
        record.clinicalinformation = query.value(16).toString();
        record.remark = query.value(17).toString();
        record.state = query.value(18).toInt();
        record.Errcode = query.value(19).toString();
        unpackPatientInfo(record);
        rows.append(std::move(record));
    }
    if (query.lastError().isValid()) {
        qWarning().noquote() << context << "failed:" << query.lastError().text();
        return false;
    }
    if (order == Order::NewestFirst) {
        std::vector<int> index(size_t(rows.size()));
        std::iota(index.begin(), index.end(), 0);
        std::stable_sort(
            index.begin(), index.end(), [&keys](int a, int b) { return sortsAfter(keys[size_t(a)], keys[size_t(b)]); });
        resultVec.reserve(resultVec.size() + rows.size());
        for (int i : index)
            resultVec.append(std::move(rows[i]));
        return true;
    }
    if (resultVec.isEmpty())
        resultVec = std::move(rows);
    else
        resultVec += rows;
    return true;
}

bool readRecords(const QString& sql, const QVariantList& values, const char* context,
    QVector<PanelChkResult>& resultVec, Order order = Order::AsStored)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::prepare(query, sql, context))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return readRecords(query, context, resultVec, order);
}

// The per-device counts run at every record the analyzer sends and at every
// cloud fetch; without an index each one reads the whole table (records of
// several kB each). The search window's device list, read at every start,
// is served by the same index once it exists. An index changes no stored
// row, and older versions of the program read the file as before. Once it
// exists the statement does nothing.
void ensureDeviceIndex()
{
    QSqlQuery query(LocalTable::connection());
    if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS PanelChkResult_machineid_status "
                                   "ON PanelChkResult (machineid, status)")))
        qDebug().noquote() << "device index not created:" << query.lastError().text();
}

bool readCount(const QString& sql, const QVariantList& values, const char* context, int& count)
{
    ensureDeviceIndex();
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, sql, values, context))
        return false;
    if (!query.next()) {
        qWarning().noquote() << context << "gave no row:" << query.lastError().text();
        return false;
    }
    count = query.value(0).toInt();
    return true;
}

// A write that must change exactly the row it names.
bool writeRow(const QString& sql, const QVariantList& values, const char* context)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, sql, values, context))
        return false;
    if (query.numRowsAffected() < 1) {
        qWarning().noquote() << context << "changed no row";
        return false;
    }
    return true;
}

// The conditions of the per-device reads and counts, with their bound value:
// the filter's device when it names one, and status 1 when resultsOnly.
QString deviceWhere(const QueryFilter& filter, bool resultsOnly, QVariantList& values)
{
    QStringList conditions;
    if (!filter.machineid.isEmpty()) {
        conditions.append(QStringLiteral("machineid = ?"));
        values.append(filter.machineid);
    }
    if (resultsOnly)
        conditions.append(QStringLiteral("status = 1"));
    return conditions.isEmpty() ? QStringLiteral("1") : conditions.join(QLatin1String(" AND "));
}

QString countRecords(const QString& where)
{
    return QStringLiteral("SELECT COUNT(*) FROM PanelChkResult WHERE %1").arg(where);
}

// A per-device statement (a read or a count, as build makes it), logged with
// the device it names; its bound values appended to values.
QString deviceStatement(
    QString (*build)(const QString&), const QueryFilter& filter, bool resultsOnly, QVariantList& values)
{
    const QString sql = build(deviceWhere(filter, resultsOnly, values));
    qDebug().noquote() << sql << filter.machineid;
    return sql;
}

// A LIKE pattern that finds the typed text anywhere, the text taken
// literally: its own "%", "_" and "\\" are escaped for ESCAPE '\\'.
QString likeValue(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Every rewrite of a stored record through any Indexdb: lists built before
// it may show a record that is no longer what they show.
quint64 rewriteCount = 0;

// The conditions of a search, each only when its filter field is set, in the
// order the statement lists them; their values appended to values. The
// statement needs the search functions on its connection (searchableStore).
QString searchWhere(const QueryFilter& filter, QVariantList& values)
{
    QStringList conditions {QStringLiteral("status = 1"), QStringLiteral("state = 1")};
    auto add = [&](bool set, const QString& condition, const QVariant& value) {
        if (!set)
            return;
        conditions.append(condition);
        values.append(value);
    };
    add(!filter.machineid.isEmpty(), QStringLiteral("machineid = ?"), filter.machineid);
    add(!filter.mastername.isEmpty(), QStringLiteral("mastername = ?"), filter.mastername);
    // Texts match literally, each in its own field only: a pet name must not
    // match the other keys of the patient text, a test item only the item
    // names, never the numbers or units of the results. Pet name and pet ID
    // are read as the list and the pane read them, whatever the stored text.
    static const QString byName = listedPatientContains("name");
    static const QString byId = listedPatientContains("id");
    static const QString byItem = QStringLiteral(
        "EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(testresults) AND json_type(testresults) = 'array' "
        "THEN testresults ELSE '[]' END) AS item "
        "WHERE json_type(item.value, '$.N') = 'text' AND json_extract(item.value, '$.N') LIKE ? ESCAPE '\\')");
    add(!filter.patientinfoname.isEmpty(), byName, filter.patientinfoname);
    // A species is typed as the list shows it, in the interface language; the
    // record holds the stored word twice (its species and the patient text's,
    // which the list shows), either of which may be the one shown. ASCII
    // letters match in either case, as in the other fields: the words of the
    // reference table by the text the list shows for them, and the stored
    // word typed as stored (NOCASE folds ASCII letters only, as LIKE does).
    // The table's words are compared exactly: "Dog" and "dog" are two.
    if (!filter.speciesname.isEmpty()) {
        const QStringList words
            = Translateword::instance()->textsShownAs(filter.speciesname, Translateword::AsciiCaseInsensitive);
        QString marks = QStringLiteral("?,").repeated(words.size());
        marks.chop(1);
        const QString typedAs = QStringLiteral("(%1 IN (%2) OR %1 = ? COLLATE NOCASE)");
        conditions.append(QStringLiteral("(%1 OR %2)")
                              .arg(typedAs.arg(QStringLiteral("speciesname"), marks),
                                  typedAs.arg(listedPatientField("division"), marks)));
        for (int i = 0; i < 2; ++i) {
            for (const QString& word : words)
                values.append(word);
            values.append(filter.speciesname);
        }
    }
    add(!filter.patientinfoid.isEmpty(), byId, filter.patientinfoid);
    add(!filter.projectname.isEmpty(), byItem, likeValue(filter.projectname));
    // The stored test time is ISO text with milliseconds; the bounds compare
    // as text, as the wall-clock readings they are. The end bound's time
    // 24:59:59 sorts after every time of its day, so the whole end day is
    // included.
    add(!filter.startchkdate.isNull(), QStringLiteral("chkdatetime >= ?"),
        WallClock::storedText(WallClock::of(filter.startchkdate)).left(19) + QLatin1String(".000"));
    add(!filter.endchkdate.isNull(), QStringLiteral("chkdatetime <= ?"),
        filter.endchkdate.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String("T24:59:59.000"));
    return conditions.join(QLatin1String(" AND "));
}

// Makes the store's connection able to run a search statement; false
// (logged) when the store is not open or refuses the search functions.
bool searchableStore(const char* context)
{
    sqlite3* db = storeHandle();
    if (!db) {
        qWarning().noquote() << context << "failed: the store is not open";
        return false;
    }
    return addSearchFunctions(db);
}

} // namespace

Indexdb::Indexdb(QObject* parent) : QObject(parent) { }

Indexdb::~Indexdb() = default;

bool Indexdb::queryById(QString id, QVector<PanelChkResult>& resultVec)
{
    return readRecords(
        selectRecords(QStringLiteral("id = ? AND state = 1 AND status = 1")), {id}, "Indexdb::queryById", resultVec);
}

bool Indexdb::queryByIds(const QStringList& ids, QVector<PanelChkResult>& resultVec)
{
    // Read in chunks (SQLite limits the bound values of one statement), then
    // put in the order asked for.
    const int chunk = 500;
    QHash<int, PanelChkResult> found;
    for (int first = 0; first < ids.size(); first += chunk) {
        const QStringList part = ids.mid(first, chunk);
        QVariantList values;
        values.reserve(part.size());
        for (const QString& id : part)
            values.append(id);
        const QString marks = QStringLiteral("?,").repeated(part.size()).chopped(1);
        QVector<PanelChkResult> read;
        if (!readRecords(selectRecords(QStringLiteral("id IN (%1) AND state = 1 AND status = 1").arg(marks)), values,
                "Indexdb::queryByIds", read))
            return false;
        for (PanelChkResult& record : read)
            found.insert(record.id, std::move(record));
    }
    for (const QString& id : ids) {
        bool number = false;
        const int key = id.toInt(&number);
        const auto record = number ? found.constFind(key) : found.constEnd();
        if (record != found.constEnd())
            resultVec.append(*record);
    }
    return true;
}

bool Indexdb::conditionsfind(const QueryFilter& filter, QVector<PanelChkResult>& resultVec)
{
    if (!searchableStore("Indexdb::conditionsfind"))
        return false;
    QVariantList values;
    const QString sql = selectRecords(searchWhere(filter, values));
    qDebug().noquote() << sql << "ORDER BY chkdatetime DESC" << values;
    return readRecords(sql, values, "Indexdb::conditionsfind", resultVec, Order::NewestFirst);
}

bool Indexdb::queryAll(QVector<PanelChkResult>& resultVec)
{
    return readRecords(selectRecords(QStringLiteral("state = 1 AND status = 1")), {}, "Indexdb::queryAll", resultVec,
        Order::NewestFirst);
}

bool Indexdb::queryListRows(QVector<RecordListRow>& rows, int afterId)
{
    QVariantList values;
    QString where = QStringLiteral("state = 1 AND status = 1");
    if (afterId > 0) {
        where += QLatin1String(" AND id > ?");
        values.append(afterId);
    }
    return readListRows(where, values, afterId <= 0, "Indexdb::queryListRows", rows);
}

bool Indexdb::conditionsfindRows(const QueryFilter& filter, QVector<RecordListRow>& rows)
{
    if (!searchableStore("Indexdb::conditionsfind"))
        return false;
    QVariantList values;
    const QString where = searchWhere(filter, values);
    qDebug().noquote() << selectListRows(where) << "ORDER BY chkdatetime DESC" << values;
    return readListRows(where, values, true, "Indexdb::conditionsfind", rows);
}

quint64 Indexdb::rewrites()
{
    return rewriteCount;
}

bool Indexdb::maxId(int& id)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT MAX(id) FROM PanelChkResult"), {}, "Indexdb::maxId")
        || !query.next())
        return false;
    id = query.value(0).toInt();
    return true;
}

bool Indexdb::queryHistory(QVector<PanelChkResult>& resultVec)
{
    return readRecords(selectRecords(QStringLiteral("state = 0 AND status = 1")), {}, "Indexdb::queryHistory",
        resultVec, Order::NewestFirst);
}

bool Indexdb::queryHistoryRows(QVector<RecordListRow>& rows)
{
    return readListRows(QStringLiteral("state = 0 AND status = 1"), {}, true, "Indexdb::queryHistory", rows);
}

bool Indexdb::queryByMachineidAll(const QueryFilter& filter, QVector<PanelChkResult>& resultVec)
{
    QVariantList values;
    const QString sql = deviceStatement(selectRecords, filter, true, values);
    return readRecords(sql, values, "Indexdb::queryByMachineidAll", resultVec);
}

bool Indexdb::queryForWeb(const QueryFilter& filter, QVector<PanelChkResult>& resultVec)
{
    QVariantList values;
    const QString sql = deviceStatement(selectRecords, filter, false, values);
    return readRecords(sql, values, "Indexdb::queryForWeb", resultVec);
}

bool Indexdb::countByMachineidAll(const QueryFilter& filter, int& count)
{
    QVariantList values;
    const QString sql = deviceStatement(countRecords, filter, true, values);
    return readCount(sql, values, "Indexdb::countByMachineidAll", count);
}

bool Indexdb::countForWeb(const QueryFilter& filter, int& count)
{
    QVariantList values;
    const QString sql = deviceStatement(countRecords, filter, false, values);
    return readCount(sql, values, "Indexdb::countForWeb", count);
}

bool Indexdb::queryAllMachineid(QVector<PanelChkResult>& resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT DISTINCT machineid FROM PanelChkResult WHERE status = 1"), {},
            "Indexdb::queryAllMachineid"))
        return false;
    QVector<PanelChkResult> rows;
    while (query.next()) {
        PanelChkResult record;
        record.machineid = query.value(0).toString();
        rows.append(record);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

namespace {
const QString kInsertSql
    = QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, panelindex, panellot, "
                     "patientinfo, testresults, mastername, speciesname, animalsexname, sampletypename, "
                     "sendinspectorname, sendinspectordate, inspectorname, reviewername, clinicalinformation, "
                     "remark, state, Errcode, status) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Binds the record's values as the Qt driver binds them (a null text or
// time as NULL, a time as the wall-clock ISO text with milliseconds, texts as UTF-16 that
// SQLite stores as UTF-8), so the stored bytes are the same. Texts are
// converted here when SQLite's own conversion would give the same bytes
// (no surrogates); the driver's way costs a copy of every value first.
class InsertBinder
{
public:
    explicit InsertBinder(sqlite3_stmt* stmt) : m_stmt(stmt) { }

    bool bind(const PanelChkResult& r)
    {
        int i = 0;
        return time(++i, r.chkdatetime) && text(++i, r.machineid) && number(++i, r.panelid) && number(++i, r.panelindex)
            && number(++i, r.panellot) && text(++i, r.patientinfo) && text(++i, r.testresults)
            && text(++i, r.mastername) && text(++i, r.speciesname) && text(++i, r.animalsexname)
            && text(++i, r.sampletypename) && text(++i, r.sendinspectorname) && time(++i, r.sendinspectordate)
            && text(++i, r.inspectorname) && text(++i, r.reviewername) && text(++i, r.clinicalinformation)
            && text(++i, r.remark) && number(++i, r.state) && text(++i, r.Errcode) && number(++i, r.status);
    }

private:
    bool number(int i, int value) { return sqlite3_bind_int(m_stmt, i, value) == SQLITE_OK; }

    bool text(int i, const QString& value)
    {
        if (value.isNull())
            return sqlite3_bind_null(m_stmt, i) == SQLITE_OK;
        const QChar* c = value.constData();
        for (const QChar* end = c + value.size(); c < end; ++c)
            if (c->isSurrogate())
                return sqlite3_bind_text16(m_stmt, i, value.utf16(), value.size() * int(sizeof(QChar)), SQLITE_STATIC)
                    == SQLITE_OK;
        // Kept until the next record is bound: SQLite reads it in place.
        QByteArray& utf8 = m_utf8[i - 1];
        utf8 = value.toUtf8();
        return sqlite3_bind_text(m_stmt, i, utf8.constData(), utf8.size(), SQLITE_STATIC) == SQLITE_OK;
    }

    bool time(int i, const QDateTime& value)
    {
        const QString text = WallClock::storedText(value);
        if (text.isNull())
            return sqlite3_bind_null(m_stmt, i) == SQLITE_OK;
        QByteArray& utf8 = m_utf8[i - 1];
        utf8 = text.toLatin1();
        return sqlite3_bind_text(m_stmt, i, utf8.constData(), utf8.size(), SQLITE_STATIC) == SQLITE_OK;
    }

    sqlite3_stmt* m_stmt;
    QByteArray m_utf8[20];
};
} // namespace

bool Indexdb::insert(PanelChkResult panelChkResult)
{
    return insertAll({panelChkResult});
}

bool Indexdb::insertAll(const QVector<PanelChkResult>& records)
{
    RecordInserter inserter;
    if (!inserter.isReady())
        return false;
    for (const PanelChkResult& r : records)
        if (!inserter.insert(r))
            return false;
    return true;
}

// One prepared statement for all records, on SQLite directly: parsing it
// again for every record costs as much as writing the record, and the Qt
// driver copies every value before binding it.
struct RecordInserter::Statement
{
    std::atomic<std::thread::id> user {std::this_thread::get_id()};
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::unique_ptr<InsertBinder> binder;
};

RecordInserter::RecordInserter() : m_statement(new Statement)
{
    sqlite3* db = storeHandle();
    if (!db) {
        qWarning().noquote() << "Indexdb::insert failed: the store is not open";
        return;
    }
    const QByteArray sql = kInsertSql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), sql.size(), &m_statement->stmt, nullptr) != SQLITE_OK) {
        qWarning().noquote() << "Indexdb::insert failed:" << sqlite3_errmsg(db);
        return;
    }
    m_statement->db = db;
    m_statement->binder.reset(new InsertBinder(m_statement->stmt));
}

RecordInserter::~RecordInserter()
{
    sqlite3_finalize(m_statement->stmt);
}

void RecordInserter::handTo(std::thread::id user)
{
    m_statement->user.store(user);
}

bool RecordInserter::isReady() const
{
    return m_statement->binder != nullptr;
}

bool RecordInserter::insert(const PanelChkResult& record)
{
    if (!isReady())
        return false;
    // A connection used by two threads at once corrupts its statements.
    if (m_statement->user.load() != std::this_thread::get_id()) {
        qWarning().noquote() << "Indexdb::insert refused: the store was not handed to this thread";
        return false;
    }
    sqlite3_stmt* stmt = m_statement->stmt;
    const bool stored = m_statement->binder->bind(record) && sqlite3_step(stmt) == SQLITE_DONE;
    if (!stored)
        qWarning().noquote() << "Indexdb::insert failed:" << sqlite3_errmsg(m_statement->db);
    sqlite3_reset(stmt);
    return stored;
}

// A record without a readable time keeps the stored one: a save never puts
// NULL over a time, nor over a text it could not read.
bool Indexdb::update(PanelChkResult panelChkResult)
{
    ++rewriteCount;
    const PanelChkResult& r = panelChkResult;
    return writeRow(QStringLiteral("UPDATE PanelChkResult SET chkdatetime = COALESCE(?, chkdatetime), patientinfo = ?, "
                                   "mastername = ?, speciesname = ?, animalsexname = ?, sampletypename = ?, "
                                   "sendinspectorname = ?, sendinspectordate = COALESCE(?, sendinspectordate), "
                                   "inspectorname = ?, reviewername = ?, clinicalinformation = ?, "
                                   "remark = ?, testresults = ?, state = ?, Errcode = ? WHERE id = ?"),
        {WallClock::storedText(r.chkdatetime), r.patientinfo, r.mastername, r.speciesname, r.animalsexname,
            r.sampletypename, r.sendinspectorname, WallClock::storedText(r.sendinspectordate), r.inspectorname,
            r.reviewername, r.clinicalinformation, r.remark, r.testresults, r.state, r.Errcode, r.id},
        "Indexdb::update");
}

bool Indexdb::recoveryByid(QString m_filter)
{
    ++rewriteCount;
    return writeRow(
        QStringLiteral("UPDATE PanelChkResult SET state = 1 WHERE id = ?"), {m_filter}, "Indexdb::recoveryByid");
}

bool Indexdb::moveToBin(const QStringList& ids, int* moved)
{
    ++rewriteCount;
    int count = 0;
    const bool ok = StoreTransaction::run([&ids, &count] {
        QSqlQuery query(LocalTable::connection());
        if (!LocalTable::prepare(query,
                QStringLiteral("UPDATE PanelChkResult SET state = 0 "
                               "WHERE id = ? AND state = 1 AND status = 1"),
                "Indexdb::moveToBin"))
            return false;
        for (const QString& id : ids) {
            query.bindValue(0, id);
            if (!LocalTable::exec(query, "Indexdb::moveToBin"))
                return false;
            count += std::max(0, query.numRowsAffected());
        }
        return true;
    });
    if (moved)
        *moved = ok ? count : 0;
    return ok;
}

bool Indexdb::deletebyid(int id)
{
    ++rewriteCount;
    const QString sql = QStringLiteral("DELETE FROM PanelChkResult WHERE id = ?");
    qDebug().noquote() << sql << id;
    return writeRow(sql, {id}, "Indexdb::deletebyid");
}
