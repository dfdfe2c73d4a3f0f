#include "indexdb.h"

#include <QDebug>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "localtable.h"
#include "storetransaction.h"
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

// The patient text as every reader of a record takes it apart: an array (or
// no document) reads as an empty object; toString() of a missing or
// non-string member is empty. parsed tells whether the text was JSON.
QJsonObject patientObject(const QString& patientinfo, bool& parsed)
{
    const QJsonDocument document = QJsonDocument::fromJson(patientinfo.toUtf8());
    parsed = !document.isNull();
    return document.object();
}

} // namespace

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

// "yyyy-MM-ddThh:mm:ss" or "yyyy-MM-ddThh:mm:ss.zzz" with digits where the
// digits go; packs them so that numbers compare as the texts do (a text
// without milliseconds sorts before the same second with them).
bool packPlain(const QChar* c, int n, qint64& packed)
{
    if (n != 19 && (n != 23 || c[19] != QLatin1Char('.')))
        return false;
    static const char shape[] = "dddd-dd-ddTdd:dd:dd.ddd";
    qint64 seconds = 0;
    int ms = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (shape[i] != 'd') {
            if (u != ushort(shape[i]))
                return false;
            continue;
        }
        if (u < '0' || u > '9')
            return false;
        if (i < 19)
            seconds = seconds * 10 + (u - '0');
        else
            ms = ms * 10 + (u - '0');
    }
    packed = seconds * 2000 + (n == 23 ? 1000 + ms : 0);
    return true;
}

QString unpackPlain(qint64 packed)
{
    const qint64 seconds = packed / 2000;
    const int rest = int(packed % 2000);
    const QString digits = QString::number(seconds).rightJustified(14, QLatin1Char('0'));
    QString text = digits.left(4) + QLatin1Char('-') + digits.mid(4, 2) + QLatin1Char('-') + digits.mid(6, 2)
        + QLatin1Char('T') + digits.mid(8, 2) + QLatin1Char(':') + digits.mid(10, 2) + QLatin1Char(':')
        + digits.mid(12, 2);
    if (rest >= 1000)
        text += QLatin1Char('.') + QString::number(rest - 1000).rightJustified(3, QLatin1Char('0'));
    return text;
}

} // namespace

bool listsBefore(const RecordListKey& a, const RecordListKey& b)
{
    // Newest first: the greater stored value first, as ORDER BY ... DESC.
    if (a.storageClass != b.storageClass)
        return a.storageClass > b.storageClass;
    if (a.storageClass == 1 && a.number != b.number)
        return a.number > b.number;
    if (a.storageClass >= 2) {
        if (a.plain && b.plain) {
            if (a.packed != b.packed)
                return a.packed > b.packed;
        } else {
            const int c
                = QString::compare(a.plain ? unpackPlain(a.packed) : a.text, b.plain ? unpackPlain(b.packed) : b.text);
            if (c != 0)
                return c > 0;
        }
    }
    return a.id < b.id;
}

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

// Sort key of SQLite's ORDER BY on one value: NULL sorts before numbers,
// numbers before texts, texts before blobs. Texts compare by UTF-16 code
// unit, which is SQLite's byte order for every text but those mixing
// characters beyond U+FFFF with U+E000..U+FFFF (never the case for times).
struct SortKey
{
    int storageClass = 0;
    double number = 0;
    QString text;
    QByteArray blob;
};

SortKey sortKey(const QVariant& value)
{
    SortKey key;
    if (value.isNull())
        return key;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        key.storageClass = 1;
        key.number = value.toDouble();
        break;
    case QMetaType::QByteArray:
        key.storageClass = 3;
        key.blob = value.toByteArray();
        break;
    default:
        key.storageClass = 2;
        key.text = value.toString();
        break;
    }
    return key;
}

bool sortsAfter(const SortKey& a, const SortKey& b)
{
    if (a.storageClass != b.storageClass)
        return a.storageClass > b.storageClass;
    switch (a.storageClass) {
    case 1:
        return a.number > b.number;
    case 2:
        return a.text > b.text;
    case 3:
        return a.blob > b.blob;
    default:
        return false;
    }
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

// The pet name or pet ID of the patient text; NULL when the text is not a
// JSON object holding that key as a string, so other keys never match.
QString patientField(const char* key)
{
    return QStringLiteral("(CASE WHEN json_valid(patientinfo) AND json_type(patientinfo, '$.%1') = 'text' "
                          "THEN json_extract(patientinfo, '$.%1') END)")
        .arg(QLatin1String(key));
}

// Every rewrite of a stored record through any Indexdb: lists built before
// it may show a record that is no longer what they show.
quint64 rewriteCount = 0;

// The conditions of a search, each only when its filter field is set, in the
// order the statement lists them; their values appended to values.
QString searchWhere(const QueryFilter& filter, QVariantList& values)
{
    QStringList conditions {QStringLiteral("status = 1"), QStringLiteral("state = 1")};
    auto add = [&](bool set, const char* condition, const QVariant& value) {
        if (!set)
            return;
        conditions.append(QLatin1String(condition));
        values.append(value);
    };
    add(!filter.machineid.isEmpty(), "machineid = ?", filter.machineid);
    add(!filter.mastername.isEmpty(), "mastername = ?", filter.mastername);
    // Texts match literally, each in its own field only: a pet name must not
    // match the other keys of the patient text, a test item only the item
    // names, never the numbers or units of the results.
    static const QByteArray byName = (patientField("name") + QLatin1String(" LIKE ? ESCAPE '\\'")).toUtf8();
    static const QByteArray byId = (patientField("id") + QLatin1String(" LIKE ? ESCAPE '\\'")).toUtf8();
    static const char byItem[]
        = "EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(testresults) AND json_type(testresults) = 'array' "
          "THEN testresults ELSE '[]' END) AS item "
          "WHERE json_type(item.value, '$.N') = 'text' AND json_extract(item.value, '$.N') LIKE ? ESCAPE '\\')";
    add(!filter.patientinfoname.isEmpty(), byName.constData(), likeValue(filter.patientinfoname));
    add(!filter.speciesname.isEmpty(), "speciesname = ?", filter.speciesname);
    add(!filter.patientinfoid.isEmpty(), byId.constData(), likeValue(filter.patientinfoid));
    add(!filter.projectname.isEmpty(), byItem, likeValue(filter.projectname));
    // The stored test time is ISO text with milliseconds; the bounds compare
    // as text, as the wall-clock readings they are. The end bound's time
    // 24:59:59 sorts after every time of its day, so the whole end day is
    // included.
    add(!filter.startchkdate.isNull(), "chkdatetime >= ?",
        WallClock::storedText(WallClock::of(filter.startchkdate)).left(19) + QLatin1String(".000"));
    add(!filter.endchkdate.isNull(), "chkdatetime <= ?",
        filter.endchkdate.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String("T24:59:59.000"));
    return conditions.join(QLatin1String(" AND "));
}

// The columns of a list row: the patient text is read raw and its four
// listed fields taken out by PatientFields; the results text never reaches Qt.
QString selectListRows(const QString& where)
{
    return QStringLiteral("SELECT id, chkdatetime, machineid, panelid, mastername, patientinfo "
                          "FROM PanelChkResult WHERE %1")
        .arg(where);
}

// The list's four patient fields (name, division, id, number) of a stored
// patient text, exactly as the record's own unpacking (the pane's) gives
// them. The usual text, a flat JSON object of string members in plain UTF-8,
// is read in one pass here; the JSON classes would build a document of every
// member of 100,000 texts. Anything the pass cannot be sure to read as they
// do (other value types, escapes in a listed field or in a key, a listed key
// twice, text that is not JSON or not well-formed UTF-8, a value that is not
// text) goes through the unpacking itself, from the text the Qt driver gives.
class PatientFields
{
public:
    enum Field { Name, Division, Id, Number, Count };

    // Reads the patient text of the column.
    void read(sqlite3_stmt* stmt, int column)
    {
        m_slowRead = false;
        if (sqlite3_column_type(stmt, column) == SQLITE_TEXT
            && quick(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)), sqlite3_column_bytes(stmt, column)))
            return;
        slow(stmt, column);
    }

    // The field's text; null when the field is missing or not a string.
    QString text(Field f) const
    {
        if (m_slowRead)
            return m_slowText[f];
        return m_begin[f] ? QString::fromUtf8(m_begin[f], m_size[f]) : QString();
    }

private:
    static bool space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // One well-formed UTF-8 character beyond ASCII from p (its first byte),
    // p left on its last byte. Noncharacters are refused as well: SQLite
    // hands U+FFFE and U+FFFF to the driver as U+FFFD.
    static bool multibyte(const char*& p, const char* end)
    {
        const unsigned char lead = static_cast<unsigned char>(*p);
        int more;
        char32_t c;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
            c = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            c = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char next = static_cast<unsigned char>(p[i]);
            if ((next & 0xc0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3f);
        }
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || (c >= 0xfdd0 && c <= 0xfdef)
            || (c & 0xfffe) == 0xfffe)
            return false;
        p += more;
        return true;
    }

    // A string from p (at its opening quote) to its closing quote, escapes
    // checked; false for what the quick read leaves to the unpacking.
    static bool string(const char*& p, const char* end, bool& escaped)
    {
        escaped = false;
        for (++p; p < end; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c >= 0x80) {
                if (!multibyte(p, end))
                    return false;
                continue;
            }
            if (c != '\\')
                continue;
            escaped = true;
            if (++p == end)
                return false;
            switch (*p) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                break;
            case 'u':
                // Only escapes of whole characters other than NUL: the
                // unpacking's reading of the rest is its own.
                if (end - p < 5 || !hex(p[1]) || !hex(p[2]) || !hex(p[3]) || !hex(p[4]))
                    return false;
                {
                    const int unit = QByteArray::fromRawData(p + 1, 4).toInt(nullptr, 16);
                    if (unit == 0 || (unit >= 0xd800 && unit <= 0xdfff))
                        return false;
                }
                p += 4;
                break;
            default:
                return false;
            }
        }
        return false;
    }

    static int field(const char* key, int size)
    {
        switch (size) {
        case 2:
            return memcmp(key, "id", 2) == 0 ? Id : -1;
        case 4:
            return memcmp(key, "name", 4) == 0 ? Name : -1;
        case 6:
            return memcmp(key, "number", 6) == 0 ? Number : -1;
        case 8:
            return memcmp(key, "division", 8) == 0 ? Division : -1;
        default:
            return -1;
        }
    }

    bool quick(const char* p, int size)
    {
        std::fill(std::begin(m_begin), std::end(m_begin), nullptr);
        const char* const end = p + size;
        auto skip = [&] {
            while (p < end && space(*p))
                ++p;
        };
        skip();
        if (p == end || *p != '{')
            return false;
        ++p;
        skip();
        if (p < end && *p == '}') {
            ++p;
        } else {
            for (;;) {
                if (p == end || *p != '"')
                    return false;
                const char* const key = p + 1;
                bool escaped;
                if (!string(p, end, escaped) || escaped)
                    return false;
                const int f = field(key, int(p - key));
                ++p;
                skip();
                if (p == end || *p != ':')
                    return false;
                ++p;
                skip();
                if (p == end || *p != '"')
                    return false;
                const char* const value = p + 1;
                if (!string(p, end, escaped))
                    return false;
                if (f >= 0) {
                    if (escaped || m_begin[f])
                        return false;
                    m_begin[f] = value;
                    m_size[f] = int(p - value);
                }
                ++p;
                skip();
                if (p == end)
                    return false;
                if (*p == '}') {
                    ++p;
                    break;
                }
                if (*p != ',')
                    return false;
                ++p;
                skip();
            }
        }
        skip();
        return p == end;
    }

    // The column as the Qt driver gives it (a text through SQLite's UTF-16),
    // as QVariant::toString() makes it, taken apart by the unpacking.
    void slow(sqlite3_stmt* stmt, int column)
    {
        m_slowRead = true;
        QString patientinfo;
        switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            patientinfo = QVariant(qlonglong(sqlite3_column_int64(stmt, column))).toString();
            break;
        case SQLITE_FLOAT:
            patientinfo = QVariant(sqlite3_column_double(stmt, column)).toString();
            break;
        case SQLITE_BLOB:
            patientinfo = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                       sqlite3_column_bytes(stmt, column)))
                              .toString();
            break;
        default:
            if (const void* text = sqlite3_column_text16(stmt, column))
                patientinfo = QString(static_cast<const QChar*>(text), sqlite3_column_bytes16(stmt, column) / 2);
            break;
        }
        bool parsed = false;
        const QJsonObject object = patientObject(patientinfo, parsed);
        m_slowText[Name] = object.value(kName).toString();
        m_slowText[Division] = object.value(kDivision).toString();
        m_slowText[Id] = object.value(kId).toString();
        m_slowText[Number] = object.value(kNumber).toString();
    }

    bool m_slowRead = false;
    const char* m_begin[Count] = {};
    int m_size[Count] = {};
    QString m_slowText[Count];
};

// The list's time text of a stored test time, "yyyy-MM-dd hh:mm:ss": the
// store's own form is cut out of the text directly, every other form read.
QString listTime(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.userType() == QMetaType::QString) {
        const QString stored = value.toString();
        if (WallClock::isPlainText(stored))
            return stored.left(10) + QLatin1Char(' ') + stored.midRef(11, 8);
    }
    return WallClock::fromStored(value).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

RecordListKey listKey(const QVariant& time, int id)
{
    const SortKey k = sortKey(time);
    RecordListKey key;
    key.storageClass = qint8(k.storageClass);
    key.number = k.number;
    key.id = id;
    if (k.storageClass == 2 && packPlain(k.text.constData(), k.text.size(), key.packed))
        key.plain = true;
    else
        key.text = k.storageClass == 3 ? QString::fromLatin1(k.blob) : k.text;
    return key;
}

// The SQLite handle of the default connection, or null.
sqlite3* storeHandle()
{
    const QSqlDatabase db = LocalTable::connection();
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// A column as the Qt driver would give it and QVariant::toString() make it.
QString columnText(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column)).toString();
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
    }
    }
}

// The stored test time as the Qt driver gives it.
QVariant columnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(
            static_cast<const char*>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column)));
    default:
        return columnText(stmt, column);
    }
}

// SQLite counts every allocation of every connection under one process-wide
// lock unless told otherwise before its first use: the split list read
// below would spend its time queueing for that lock. Set while the program
// loads, before any store is opened; nothing here reads SQLite's counts.
const bool sqliteCountsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// A list read's statement with its values bound; null (error logged) when
// SQLite refuses it.
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepareList(sqlite3* db, const QByteArray& sql, const QVariantList& values, QByteArray& error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), sql.size(), &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return Statement(nullptr, sqlite3_finalize);
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.userType() == QMetaType::Int || value.userType() == QMetaType::LongLong) {
            sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        } else {
            const QByteArray bound = value.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, bound.constData(), bound.size(), SQLITE_TRANSIENT);
        }
    }
    return Statement(stmt, sqlite3_finalize);
}

// The store file mapped while a connection reads it; the mapping is dropped
// after, so the pages do not stay counted in the program's memory.
class MappedStore
{
public:
    explicit MappedStore(sqlite3* db) : m_db(db) { map(qint64(1) << 40); }
    ~MappedStore() { map(0); }
    MappedStore(const MappedStore&) = delete;
    MappedStore& operator=(const MappedStore&) = delete;

private:
    void map(qint64 bytes)
    {
        const QByteArray pragma = "PRAGMA mmap_size=" + QByteArray::number(bytes);
        sqlite3_exec(m_db, pragma.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3* m_db;
};

// The rows a list statement gives on one connection, in list order; false
// (error set) when SQLite fails.
bool readListPart(
    sqlite3* db, const QByteArray& sql, const QVariantList& values, QVector<RecordListRow>& rows, QByteArray& error)
{
    const Statement stmt = prepareList(db, sql, values, error);
    if (!stmt)
        return false;

    // Devices, species and owners repeat: one text each.
    QSet<QString> shared;
    auto repeated = [&shared](QString text) {
        if (shared.size() > 4096)
            return text;
        return *shared.insert(text);
    };
    PatientFields patient;
    sqlite3_stmt* s = stmt.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        RecordListRow row;
        const QVariant time = columnValue(s, 1);
        row.key = listKey(time, sqlite3_column_int(s, 0));
        row.chkdatetime = listTime(time);
        row.machineid = repeated(columnText(s, 2));
        row.panelid = sqlite3_column_int(s, 3);
        row.mastername = repeated(columnText(s, 4));
        patient.read(s, 5);
        row.patientinfoname = patient.text(PatientFields::Name);
        row.patientinfodivision = repeated(patient.text(PatientFields::Division));
        row.patientinfoid = patient.text(PatientFields::Id);
        row.patientinfonumber = patient.text(PatientFields::Number);
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // Sorted here on the keys: SQLite's sorter would copy every row into
    // temporary files first.
    std::sort(rows.begin(), rows.end(),
        [](const RecordListRow& a, const RecordListRow& b) { return listsBefore(a.key, b.key); });
    return true;
}

// A large list is read in id ranges on several connections at once: reading
// is walking the store's pages (each record's results text fills an overflow
// page that the later columns sit behind), and a clinic's computer has the
// cores for it. The ranges are read within one read transaction of the
// store's own connection, so no other program's write can land between
// them; a journal other than the rollback kind, an open transaction of the
// program (whose rows other connections would not see) or a part that
// cannot be read send the whole read to the store's connection alone.
// The parts read with SQLite's own file reads: page faults on one mapping
// of the file from several threads queue for the same kernel lock.
class SplitRead
{
public:
    static constexpr int kRowsPerPart = 8192;

    // Reads the list of `where` (with its values) and appends it to rows in
    // list order; false when it is not to be split, and then rows is as it was.
    static bool run(sqlite3* db, const QString& where, const QVariantList& values, QVector<RecordListRow>& rows)
    {
        if (!sqlite3_get_autocommit(db) || QThread::idealThreadCount() < 2)
            return false;
        const char* file = sqlite3_db_filename(db, "main");
        if (!file || !*file || !rollbackJournal(db))
            return false;
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Ending a read cannot fail for want of anything; should it still,
        // the connection must not stay inside the transaction.
        const auto end = qScopeGuard([db] {
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        });
        qint64 low = 0, high = 0;
        if (!idRange(db, low, high))
            return false;
        const qint64 span = high - low + 1;
        const int parts = int(std::min<qint64>({qint64(QThread::idealThreadCount()), 8, span / kRowsPerPart}));
        if (parts < 2)
            return false;

        const QByteArray sql = selectListRows(QStringLiteral("(%1) AND id >= ? AND id <= ?").arg(where)).toUtf8();
        std::vector<Part> part(static_cast<size_t>(parts));
        for (int i = 0; i < parts; ++i) {
            Part& p = part[size_t(i)];
            p.values = values;
            p.values << low + span * i / parts << low + span * (i + 1) / parts - 1;
        }
        std::vector<std::thread> threads;
        for (size_t i = 1; i < part.size(); ++i)
            threads.emplace_back([&, i] { readOwn(file, sql, part[i]); });
        // The first range on the store's connection, which holds the read.
        part[0].ok = readListPart(db, sql, part[0].values, part[0].rows, part[0].error);
        for (std::thread& t : threads)
            t.join();
        for (const Part& p : part)
            if (!p.ok)
                return false;
        merge(part, rows);
        return true;
    }

private:
    struct Part
    {
        QVariantList values;
        QVector<RecordListRow> rows;
        QByteArray error;
        bool ok = false;
    };

    static bool rollbackJournal(sqlite3* db)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) != SQLITE_OK)
            return false;
        const Statement finalize(stmt, sqlite3_finalize);
        if (sqlite3_step(stmt) != SQLITE_ROW)
            return false;
        const QByteArray mode = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower();
        return mode == "delete" || mode == "truncate" || mode == "persist";
    }

    // Two look-ups of the id key; MIN and MAX in one SELECT would scan it.
    static bool idRange(sqlite3* db, qint64& low, qint64& high)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT (SELECT MIN(id) FROM PanelChkResult), (SELECT MAX(id) FROM PanelChkResult)",
                -1, &stmt, nullptr)
            != SQLITE_OK)
            return false;
        const Statement finalize(stmt, sqlite3_finalize);
        if (sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_type(stmt, 0) != SQLITE_INTEGER)
            return false;
        low = sqlite3_column_int64(stmt, 0);
        high = sqlite3_column_int64(stmt, 1);
        return true;
    }

    static void readOwn(const char* file, const QByteArray& sql, Part& part)
    {
        sqlite3* own = nullptr;
        if (sqlite3_open_v2(file, &own, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            // Another program's pending write may hold new readers off; the
            // read then falls back to the store's connection.
            sqlite3_busy_timeout(own, 100);
            part.ok = readListPart(own, sql, part.values, part.rows, part.error);
        }
        sqlite3_close(own);
    }

    // The parts' rows, each part in list order, merged into list order.
    static void merge(std::vector<Part>& parts, QVector<RecordListRow>& rows)
    {
        int total = 0;
        for (const Part& p : parts)
            total += p.rows.size();
        rows.reserve(rows.size() + total);
        std::vector<int> next(parts.size(), 0);
        for (int n = 0; n < total; ++n) {
            size_t from = parts.size();
            for (size_t i = 0; i < parts.size(); ++i) {
                if (next[i] == parts[i].rows.size())
                    continue;
                if (from == parts.size() || listsBefore(parts[i].rows[next[i]].key, parts[from].rows[next[from]].key))
                    from = i;
            }
            rows.append(std::move(parts[from].rows[next[from]++]));
        }
    }
};

// Runs a list read of the rows meeting `where` and appends them in list
// order; false (nothing appended) when the statement fails. It runs on
// SQLite directly: through the Qt driver each text would be converted to
// UTF-16 by SQLite, copied by the driver and copied again, a million
// allocations for a large store. `split` allows several connections.
bool readListRows(
    const QString& where, const QVariantList& values, bool split, const char* context, QVector<RecordListRow>& out)
{
    sqlite3* db = storeHandle();
    if (!db) {
        qWarning().noquote() << context << "failed: the store is not open";
        return false;
    }
    if (split && SplitRead::run(db, where, values, out))
        return true;
    // On one connection, the file is mapped while it is read: SQLite then
    // reads its pages in place instead of copying each one.
    const MappedStore mapped(db);
    QVector<RecordListRow> rows;
    QByteArray error;
    if (!readListPart(db, selectListRows(where).toUtf8(), values, rows, error)) {
        qWarning().noquote() << context << "failed:" << error;
        return false;
    }
    if (out.isEmpty())
        out = std::move(rows);
    else
        out += rows;
    return true;
}

// The store's data version as this connection sees it: it changes when any
// other connection commits a change; -1 when it cannot be read.
qint64 dataVersion(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    const Statement finalize(stmt, sqlite3_finalize);
    return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
}

} // namespace

struct ListPrefetch::Read
{
    sqlite3* store = nullptr;
    qint64 changes = 0;
    qint64 version = -1;
    QVector<RecordListRow> rows;
    bool ok = false;
    std::thread thread;
};

ListPrefetch::ListPrefetch() : m_read(new Read)
{
    Read& read = *m_read;
    sqlite3* db = storeHandle();
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file || !sqlite3_get_autocommit(db))
        return;
    // Noted before the read begins: a write landing after this point, even
    // one the read does not see, makes take() refuse.
    read.store = db;
    read.changes = sqlite3_total_changes64(db);
    read.version = dataVersion(db);
    const QByteArray path(file);
    read.thread = std::thread([&read, path] {
        sqlite3* own = nullptr;
        if (sqlite3_open_v2(path.constData(), &own, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            const QString where = QStringLiteral("state = 1 AND status = 1");
            read.ok = SplitRead::run(own, where, {}, read.rows);
            if (!read.ok) {
                const MappedStore mapped(own);
                QByteArray error;
                read.ok = readListPart(own, selectListRows(where).toUtf8(), {}, read.rows, error);
            }
        }
        sqlite3_close(own);
    });
}

ListPrefetch::~ListPrefetch()
{
    if (m_read->thread.joinable())
        m_read->thread.join();
}

bool ListPrefetch::take(QVector<RecordListRow>& rows)
{
    Read& read = *m_read;
    if (!read.thread.joinable())
        return false;
    read.thread.join();
    sqlite3* db = storeHandle();
    if (!read.ok || db != read.store || sqlite3_total_changes64(db) != read.changes || read.version < 0
        || dataVersion(db) != read.version)
        return false;
    rows = std::move(read.rows);
    return true;
}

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

bool RecordInserter::isReady() const
{
    return m_statement->binder != nullptr;
}

bool RecordInserter::insert(const PanelChkResult& record)
{
    if (!isReady())
        return false;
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
