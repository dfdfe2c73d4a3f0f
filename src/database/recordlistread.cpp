// The record list's read: the rows the list shows, read straight from SQLite
// on one connection or, for a large list, in id ranges on several at once,
// and read ahead while the main window is built (ListPrefetch).
//
// Its shortcuts must stay equal to what they stand for, and a test holds
// each of them there (tests/database/tst_indexdb_list.cpp unless named):
// - the patient fields read in one pass (PatientFields) give what the pane's
//   own unpacking gives, patientObject in indexdb.cpp, for every text:
//   patientFieldsAsThePaneReadsThem, listPaneAndSearchAgreeOnGeneratedTexts;
// - a list row gives what the whole record gives (list time text cut out of
//   the stored text, device, panel, owner): rowsShowWhatWholeRecordsShow;
// - the order (listKey, listsBefore, the packed time) is SQLite's
//   ORDER BY chkdatetime DESC with ties by id:
//   tst_indexdb.cpp listOrderIsTheStoreOrderByTestTime;
// - the search reads the patient fields as the list does (the same class):
//   listPaneAndSearchAgreeOnGeneratedTexts;
// - the split read gives the one-connection read, ranges' boundary records
//   included, and never another program's uncommitted rows:
//   largeListsReadInRangesAsInOne; a range it cannot read never leaves a
//   part of the list: aRangeThatCannotBeReadGivesNoPartList;
// - a read-ahead list is taken only while nothing was written meanwhile:
//   prefetchedListOnlyWhileNothingWasWritten.
#include "recordlistread.h"

#include "commonfunc.h"
#include "localtable.h"
#include "threadstart.h"
#include "wallclock.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <sqlite3.h>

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

// The columns of a list row: the patient text is read raw and its four
// listed fields taken out by PatientFields; the results text never reaches Qt.
QString selectListRows(const QString& where)
{
    return QStringLiteral("SELECT id, chkdatetime, machineid, panelid, mastername, patientinfo "
                          "FROM PanelChkResult WHERE %1")
        .arg(where);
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

namespace {

// The list's four patient fields (name, division, id, number) of a stored
// patient text, exactly as the record's own unpacking (the pane's) gives
// them. The usual text, a flat JSON object of string members in plain UTF-8,
// is read in one pass here; the JSON classes would build a document of every
// member of 100,000 texts. Anything the pass cannot be sure to read as they
// do (other value types, escapes in a listed field or in a key, a listed key
// twice, text that is not JSON or not well-formed UTF-8, a value that is not
// text) goes through the unpacking itself, from the text the Qt driver gives.
//
// The search reads the fields through the same class (a function of its
// statement, see addSearchFunctions), so it finds what the list shows.
class PatientFields
{
public:
    enum Field { Name, Division, Id, Number, Count };

    // The patient text as a result column or as a function's argument.
    struct Column
    {
        sqlite3_stmt* stmt;
        int column;
        int type() const { return sqlite3_column_type(stmt, column); }
        const char* utf8() const { return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)); }
        int bytes() const { return sqlite3_column_bytes(stmt, column); }
        const void* utf16() const { return sqlite3_column_text16(stmt, column); }
        int bytes16() const { return sqlite3_column_bytes16(stmt, column); }
        const void* blob() const { return sqlite3_column_blob(stmt, column); }
        qlonglong integer() const { return sqlite3_column_int64(stmt, column); }
        double real() const { return sqlite3_column_double(stmt, column); }
    };
    struct Argument
    {
        sqlite3_value* value;
        int type() const { return sqlite3_value_type(value); }
        const char* utf8() const { return reinterpret_cast<const char*>(sqlite3_value_text(value)); }
        int bytes() const { return sqlite3_value_bytes(value); }
        const void* utf16() const { return sqlite3_value_text16(value); }
        int bytes16() const { return sqlite3_value_bytes16(value); }
        const void* blob() const { return sqlite3_value_blob(value); }
        qlonglong integer() const { return sqlite3_value_int64(value); }
        double real() const { return sqlite3_value_double(value); }
    };

    // Reads the patient text.
    template <class Source>
    void read(const Source& source)
    {
        m_slowRead = false;
        if (source.type() == SQLITE_TEXT) {
            const char* text = source.utf8();
            if (quick(text, source.bytes()))
                return;
        }
        slow(source);
    }

    // The field of a key text ("name", "division", "id", "number"), or -1.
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
    template <class Source>
    void slow(const Source& source)
    {
        m_slowRead = true;
        QString patientinfo;
        switch (source.type()) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            patientinfo = QVariant(source.integer()).toString();
            break;
        case SQLITE_FLOAT:
            patientinfo = QVariant(source.real()).toString();
            break;
        case SQLITE_BLOB: {
            const char* blob = static_cast<const char*>(source.blob());
            patientinfo = QVariant(QByteArray(blob, source.bytes())).toString();
            break;
        }
        default:
            if (const void* text = source.utf16())
                patientinfo = QString(static_cast<const QChar*>(text), source.bytes16() / 2);
            break;
        }
        bool parsed = false;
        const QJsonObject object = patientObject(patientinfo, parsed);
        m_slowText[Name] = object.value(QLatin1String("name")).toString();
        m_slowText[Division] = object.value(QLatin1String("division")).toString();
        m_slowText[Id] = object.value(QLatin1String("id")).toString();
        m_slowText[Number] = object.value(QLatin1String("number")).toString();
    }

    bool m_slowRead = false;
    const char* m_begin[Count] = {};
    int m_size[Count] = {};
    QString m_slowText[Count];
};

// The patient field a key argument of the search functions names, or -1.
int keyField(sqlite3_value* key)
{
    if (sqlite3_value_type(key) != SQLITE_TEXT)
        return -1;
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(key));
    return PatientFields::field(text, sqlite3_value_bytes(key));
}

// list_patient_field(patientinfo, key): the field's text as the list shows
// it, empty when the record has none.
void sqlListedPatientField(sqlite3_context* context, int, sqlite3_value** argv)
{
    const int f = keyField(argv[1]);
    if (f < 0) {
        sqlite3_result_error(context, "list_patient_field: no listed patient field of that name", -1);
        return;
    }
    PatientFields patient;
    patient.read(PatientFields::Argument {argv[0]});
    const QString text = patient.text(PatientFields::Field(f));
    sqlite3_result_text16(context, text.utf16(), text.size() * int(sizeof(QChar)), SQLITE_TRANSIENT);
}

// list_patient_contains(patientinfo, key, text): 1 when the field as the list
// shows it holds the text anywhere, taken literally, ASCII letters in either
// case; NULL for a NULL text.
void sqlListedPatientContains(sqlite3_context* context, int, sqlite3_value** argv)
{
    const int f = keyField(argv[1]);
    if (f < 0) {
        sqlite3_result_error(context, "list_patient_contains: no listed patient field of that name", -1);
        return;
    }
    if (sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The searched text is bound once per statement: folded once.
    QString wanted;
    if (const QString* kept = static_cast<const QString*>(sqlite3_get_auxdata(context, 2))) {
        wanted = *kept;
    } else {
        const char* typed = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        wanted = commonFunc::foldAscii(QString::fromUtf8(typed, sqlite3_value_bytes(argv[2])));
        sqlite3_set_auxdata(context, 2, new QString(wanted), [](void* kept) { delete static_cast<QString*>(kept); });
    }
    PatientFields patient;
    patient.read(PatientFields::Argument {argv[0]});
    sqlite3_result_int(context, commonFunc::foldAscii(patient.text(PatientFields::Field(f))).contains(wanted) ? 1 : 0);
}

// The connections the search functions were added to. A connection drops
// its functions when it closes, calling forgetConnection, so a handle that
// a later connection gets at the same address is not taken for this one.
std::mutex searchConnectionsMutex;
std::set<sqlite3*> searchConnections;

void forgetConnection(void* db)
{
    const std::lock_guard<std::mutex> lock(searchConnectionsMutex);
    searchConnections.erase(static_cast<sqlite3*>(db));
}

} // namespace

bool addSearchFunctions(sqlite3* db)
{
    if (!db)
        return false;
    {
        // Defining them again would expire every statement the connection
        // has prepared.
        const std::lock_guard<std::mutex> lock(searchConnectionsMutex);
        if (searchConnections.count(db))
            return true;
    }
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const bool added = sqlite3_create_function_v2(db, "list_patient_field", 2, flags, nullptr, sqlListedPatientField,
                           nullptr, nullptr, nullptr)
            == SQLITE_OK
        && sqlite3_create_function_v2(
               db, "list_patient_contains", 3, flags, db, sqlListedPatientContains, nullptr, nullptr, forgetConnection)
            == SQLITE_OK;
    if (!added) {
        qWarning().noquote() << "the search's patient functions were refused:" << sqlite3_errmsg(db);
        return false;
    }
    const std::lock_guard<std::mutex> lock(searchConnectionsMutex);
    searchConnections.insert(db);
    return true;
}

QString listedPatientField(const char* key)
{
    return QStringLiteral("list_patient_field(patientinfo, '%1')").arg(QLatin1String(key));
}

QString listedPatientContains(const char* key)
{
    return QStringLiteral("list_patient_contains(patientinfo, '%1', ?)").arg(QLatin1String(key));
}

namespace {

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
        patient.read(PatientFields::Column {s, 5});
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
        std::vector<size_t> unshared;
        for (size_t i = 1; i < part.size(); ++i)
            if (!tryStartThread(threads, [&, i] { readOwn(file, sql, part[i]); }))
                unshared.push_back(i);
        // The first range on the store's connection, which holds the read,
        // and so do the ranges no thread could be started for.
        part[0].ok = readListPart(db, sql, part[0].values, part[0].rows, part[0].error);
        for (size_t i : unshared)
            part[i].ok = readListPart(db, sql, part[i].values, part[i].rows, part[i].error);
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
            part.ok = addSearchFunctions(own) && readListPart(own, sql, part.values, part.rows, part.error);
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
    std::vector<std::thread> started;
    const bool reading = tryStartThread(started, [&read, path] {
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
    // Without a thread there is nothing to take: the list is read as usual.
    if (reading)
        read.thread = std::move(started.front());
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
