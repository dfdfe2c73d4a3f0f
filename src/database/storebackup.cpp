#include "storebackup.h"

#include "database.h"
#include "fileending.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <QVector>
#include <QtEndian>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Failure = StoreBackup::Failure;

// The tests' seam into the restore's copy of the chosen file (see
// StoreBackup::setBetweenCopies); empty in the program.
std::function<void(StoreBackup::CopyStep)> betweenCopies;

// Stores hold device accounts: every file written here is owner-only.
const QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// How long the restore and the backup wait for another program's lock on a
// store, as every statement of the program does.
constexpr int kLockWaitMs = 5000;

// Why a step failed: the words for the log, and what the user is told.
struct Problem
{
    QString text;
    Failure cause = Failure::Other;
};

bool fail(Problem* problem, const QString& text, Failure cause = Failure::Other)
{
    qWarning().noquote() << text;
    if (problem) {
        problem->text = text;
        problem->cause = cause;
    }
    return false;
}

bool fail(QString* error, const QString& text)
{
    qWarning().noquote() << text;
    if (error)
        *error = text;
    return false;
}

// What a result code of SQLite on the connection db means to the user.
Failure causeOf(int code, sqlite3* db = nullptr)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::InUse;
    case SQLITE_FULL:
        return Failure::DiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Failure::NotAStore;
    case SQLITE_IOERR: {
        // A file-size limit or a quota is no full disk to SQLite, but is one
        // to the user.
        const int reason = db ? sqlite3_system_errno(db) : 0;
        return reason == ENOSPC || reason == EDQUOT || reason == EFBIG ? Failure::DiskFull : Failure::Other;
    }
    default:
        return Failure::Other;
    }
}

// Why a write of file failed, read at once after it.
Failure writeFailure(const QFileDevice& file)
{
    const int reason = errno;
    if (file.error() == QFileDevice::ResourceError || reason == ENOSPC || reason == EDQUOT || reason == EFBIG)
        return Failure::DiskFull;
    return Failure::Other;
}

// Two names of one file, hard links and symbolic links included.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa;
    struct stat sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

enum class Opened { File, Missing, NoFile, Failed };

// Opens file for reading when its name is that of a regular file. Whatever
// else lies under the name is left unread: a FIFO would hold the read, and
// the window with it, until another program writes into it. The name is
// opened without waiting and its type read from what was opened, so nothing
// put in its place meanwhile is read either.
Opened openRegular(QFile& file, QString* reason = nullptr)
{
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        if (reason)
            *reason = qt_error_string(why);
        return why == ENOENT ? Opened::Missing : Opened::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = QStringLiteral("no regular file");
        return Opened::NoFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return Opened::Failed;
    }
    return Opened::File;
}

// Removes path, a name SQLite reads as a log of a file; true when it is gone.
bool removeLog(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// The SQLite logs of the file db by the names SQLite gives them.
const char* const kAllLogs[] = {"-wal", "-shm", "-journal"};

// Removes the logs of the file db: they belong to a file about to be
// replaced, and SQLite would read them with the one that takes its name (a
// journal rolled back into it, another file's write-ahead log replayed).
bool removeLogsOf(const QString& db, Problem* problem)
{
    for (const char* log : kAllLogs)
        if (!removeLog(db + QLatin1String(log)))
            return fail(problem,
                QStringLiteral("%1 cannot be removed: %2").arg(db + QLatin1String(log), qt_error_string(errno)));
    return true;
}

class Connection
{
public:
    ~Connection()
    {
        if (m_db)
            sqlite3_close(m_db);
    }
    // Never creates a file that is missing: an empty database in its place
    // would pass for a store.
    bool open(const QString& path, bool create, Problem* problem)
    {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK)
            return fail(problem, QStringLiteral("%1 cannot be opened: %2").arg(path, message()), causeOf(rc, m_db));
        sqlite3_busy_timeout(m_db, kLockWaitMs);
        return true;
    }
    // A read-only view of a database held in memory; image must outlive the
    // connection.
    bool openImage(QByteArray& image, QString* error)
    {
        if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return fail(error, QStringLiteral("no database in memory: %1").arg(message()));
        auto* data = reinterpret_cast<unsigned char*>(image.data());
        if (sqlite3_deserialize(m_db, "main", data, image.size(), image.size(), SQLITE_DESERIALIZE_READONLY)
            != SQLITE_OK)
            return fail(error, QStringLiteral("database image unreadable: %1").arg(message()));
        return true;
    }
    sqlite3* handle() const { return m_db; }
    QString message() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }
    // What the last statement that failed means to the user.
    Failure cause() const { return causeOf(m_code, m_db); }

    // Every row of sql as texts (NULL as an empty text), with values bound
    // to ?1, ?2, ...; false (the reason in *error, not logged) when the
    // statement fails.
    bool rows(const char* sql, QVector<QStringList>& out, QString* error, const QStringList& values = {})
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        QVector<QByteArray> bound;
        for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
            bound.append(values.at(i).toUtf8());
            rc = sqlite3_bind_text(stmt, i + 1, bound.last().constData(), bound.last().size(), SQLITE_TRANSIENT);
        }
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row << QString::fromUtf8(text ? text : "");
                }
                out << row;
            }
        }
        const QString reason = message();
        sqlite3_finalize(stmt);
        if (rc == SQLITE_DONE)
            return true;
        m_code = rc;
        if (error)
            *error = reason;
        return false;
    }
    // The first column of every row.
    bool column(const char* sql, QStringList& out, QString* error, const QStringList& values = {})
    {
        QVector<QStringList> all;
        if (!rows(sql, all, error, values))
            return false;
        for (const QStringList& row : qAsConst(all))
            out << row.value(0);
        return true;
    }

private:
    sqlite3* m_db = nullptr;
    int m_code = SQLITE_OK;
};

// A new, empty file beside target that becomes target by one rename, so
// target is never seen half-written.
class Staging
{
public:
    explicit Staging(const QString& target) : m_target(target), m_file(target + QStringLiteral(".part-XXXXXX")) { }
    // A staging file that never became the target goes with the logs SQLite
    // kept beside it (a copy cut short by a full disk leaves its journal).
    // The connections on it are closed by now.
    ~Staging()
    {
        if (!m_file.autoRemove() || path().isEmpty())
            return;
        for (const char* log : kAllLogs)
            QFile::remove(path() + QLatin1String(log));
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    bool create(Problem* problem)
    {
        if (!m_file.open())
            return fail(problem, QStringLiteral("%1 cannot be written: %2").arg(m_target, m_file.errorString()),
                writeFailure(m_file));
        m_file.close();
        return true;
    }
    QString path() const { return m_file.fileName(); }
    bool commit(Problem* problem)
    {
        QFile::setPermissions(path(), kOwnerOnly);
        if (std::rename(QFile::encodeName(path()).constData(), QFile::encodeName(m_target).constData()) != 0)
            return fail(problem, QStringLiteral("%1 cannot be replaced: %2").arg(m_target, qt_error_string(errno)));
        m_file.setAutoRemove(false);
        return true;
    }

private:
    QString m_target;
    QTemporaryFile m_file;
};

// A consistent copy of the database the connection source has open, as
// SQLite reads it (write-ahead log included), written to to. The file it
// replaces goes with its logs, so SQLite reading the copy reads exactly what
// was copied.
bool databaseCopy(sqlite3* source, const QString& from, const QString& to, Problem* problem)
{
    Staging staging(to);
    if (!staging.create(problem))
        return false;
    {
        Connection target;
        if (!target.open(staging.path(), false, problem))
            return false;
        sqlite3_backup* copy = sqlite3_backup_init(target.handle(), "main", source, "main");
        if (!copy)
            return fail(problem, QStringLiteral("%1 cannot be copied: %2").arg(from, target.message()),
                causeOf(sqlite3_errcode(target.handle()), target.handle()));
        // -1 copies every page under one read transaction: a writer that
        // commits meanwhile only makes the step wait, each step as long as
        // the source's own wait for a lock, and all of them no longer.
        QElapsedTimer waited;
        waited.start();
        int rc;
        while ((rc = sqlite3_backup_step(copy, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (waited.elapsed() >= kLockWaitMs)
                break;
            sqlite3_sleep(50);
        }
        const int finished = sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE || finished != SQLITE_OK) {
            const int code = rc != SQLITE_DONE ? rc : finished;
            const Failure cause
                = causeOf(code, target.handle()) == Failure::DiskFull ? Failure::DiskFull : causeOf(code, source);
            return fail(problem,
                QStringLiteral("%1 cannot be copied: %2").arg(from, QString::fromUtf8(sqlite3_errstr(code))), cause);
        }
    }
    return removeLogsOf(to, problem) && staging.commit(problem);
}

enum class Sync { BeforeReplacing, Later };

// A copy of the bytes of in, open for reading, that replaces to, synced to
// disk first unless the caller syncs it later.
bool byteCopy(QFile& in, const QString& to, Problem* problem, Sync sync = Sync::BeforeReplacing)
{
    Staging staging(to);
    if (!staging.create(problem))
        return false;
    QFile out(staging.path());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(problem, QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString()), writeFailure(out));
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            return fail(
                problem, QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString()), writeFailure(out));
    }
    if (in.error() != QFileDevice::NoError)
        return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(in.fileName(), in.errorString()));
    if (!out.flush() || (sync == Sync::BeforeReplacing && ::fsync(out.handle()) != 0))
        return fail(problem, QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString()), writeFailure(out));
    out.close();
    return staging.commit(problem);
}

bool byteCopy(const QString& from, const QString& to, Problem* problem, Sync sync = Sync::BeforeReplacing)
{
    QFile in(from);
    QString reason;
    switch (openRegular(in, &reason)) {
    case Opened::File:
        return byteCopy(in, to, problem, sync);
    case Opened::NoFile:
        return fail(problem, QStringLiteral("%1 is no file").arg(from), Failure::NotAStore);
    case Opened::Missing:
    case Opened::Failed:
        break;
    }
    return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(from, reason));
}

const char* const kTablesSql
    = "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name";

// The counters of AUTOINCREMENT keys, in the words SQLite itself creates
// them with.
const char* const kSequenceSql = "CREATE TABLE sqlite_sequence(name,seq)";

// The one schema object the program adds to a store: the index the
// per-device counts create on the record table (Indexdb), as readShape
// describes it.
const char* const kDeviceIndex = "panelchkresult_machineid_status|c|0|0|machineid 0 binary|status 0 binary";

// A name or keyword as SQLite compares them: ASCII letters in lower case,
// nothing else folded. To SQLite "PanelCh\u212AResult" (a Kelvin sign for the
// k) is another table than PanelChkResult, though Unicode folds the two
// alike.
QString asciiFolded(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x80)
            c = c.toLower();
    return out;
}

// What decides how a table takes the program's writes and reads, as lines
// that are equal when two tables act the same: each column (name, declared
// type, NOT NULL, default, key position, generated) and each index (name,
// what made it, unique, partial, its key columns with order and collation).
struct TableShape
{
    QString name;
    QStringList columns;
    QStringList indexes;
    QSet<QString> words; // the column names and the words of their types, folded
};

bool readShape(Connection& db, const QString& table, TableShape& shape, QString* error)
{
    shape.name = table;
    QVector<QStringList> columns;
    if (!db.rows("SELECT lower(name), lower(replace(type, ' ', '')), \"notnull\", quote(dflt_value), pk, hidden "
                 "FROM pragma_table_xinfo(?1) ORDER BY cid",
            columns, error, {table}))
        return false;
    static const QRegularExpression nonWord(QStringLiteral("[^a-z0-9_]+"));
    for (const QStringList& column : qAsConst(columns)) {
        shape.columns << column.join(QLatin1Char('|'));
        shape.words.insert(asciiFolded(column.at(0)));
        for (const QString& word : column.at(1).split(nonWord, Qt::SkipEmptyParts))
            shape.words.insert(asciiFolded(word));
    }
    QVector<QStringList> indexes;
    if (!db.rows("SELECT name, origin, \"unique\", partial FROM pragma_index_list(?1)", indexes, error, {table}))
        return false;
    for (QStringList index : qAsConst(indexes)) {
        QVector<QStringList> keys;
        if (!db.rows("SELECT lower(name), \"desc\", lower(coll) FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno",
                keys, error, {index.at(0)}))
            return false;
        index[0] = asciiFolded(index.at(0));
        for (const QStringList& key : qAsConst(keys))
            index << key.join(QLatin1Char(' '));
        shape.indexes << index.join(QLatin1Char('|'));
    }
    shape.indexes.sort();
    return true;
}

// The unquoted words of a CREATE statement, folded, comments skipped.
// Quoted names, numbers, brackets and commas are all else a plain table
// definition holds: false for any other character.
bool bareWords(const QString& sql, QStringList& words)
{
    auto isWord = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
    };
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',')) {
            ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("--")) {
            i = sql.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (sql.midRef(i, 2) == QLatin1String("/*")) {
            i = sql.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0)
                return false;
            i += 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int end = i + 1;
            for (;;) {
                end = sql.indexOf(close, end);
                if (end < 0)
                    return false;
                // A doubled quote stands for itself; brackets have no escape.
                if (close == QLatin1Char(']') || end + 1 >= n || sql.at(end + 1) != close)
                    break;
                end += 2;
            }
            i = end + 1;
        } else if (c.isDigit()) {
            while (i < n && sql.at(i).isDigit())
                ++i;
        } else if (isWord(c)) {
            const int start = i;
            while (i < n && isWord(sql.at(i)))
                ++i;
            words << asciiFolded(sql.mid(start, i - start));
        } else {
            return false;
        }
    }
    return true;
}

// Whether sql is a plain CREATE TABLE of a table shaped as expected: its
// only keywords those of a key and of NOT NULL. Any other constraint acts on
// the program's writes without a word: ON CONFLICT REPLACE deletes a stored
// record for each new one that matches it, ON CONFLICT IGNORE drops the new
// one, COLLATE changes which machine IDs count as one device.
bool plainDefinition(const QString& sql, const TableShape& expected)
{
    static const QSet<QString> keywords = {QStringLiteral("create"), QStringLiteral("table"), QStringLiteral("primary"),
        QStringLiteral("key"), QStringLiteral("autoincrement"), QStringLiteral("asc"), QStringLiteral("desc"),
        QStringLiteral("not"), QStringLiteral("null")};
    QStringList words;
    if (!bareWords(sql, words) || words.size() < 2 || words.at(0) != QLatin1String("create")
        || words.at(1) != QLatin1String("table"))
        return false;
    for (const QString& word : qAsConst(words))
        if (!keywords.contains(word) && !expected.words.contains(word) && word != asciiFolded(expected.name))
            return false;
    return true;
}

// The tables of the seed a store of this name starts from, with their
// shapes, by the name SQLite compares (ASCII case folded).
bool seedShapes(const QString& storeFile, QMap<QString, TableShape>& out, QString* error)
{
    QFile seed(QStringLiteral(":/DB/Chinese/") + storeFile);
    if (!seed.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("the seed of %1 cannot be read").arg(storeFile));
    QByteArray image = seed.readAll();
    Connection db;
    if (!db.openImage(image, error))
        return false;
    QString reason;
    QStringList tables;
    if (!db.column(kTablesSql, tables, &reason) || tables.isEmpty())
        return fail(error, QStringLiteral("the seed of %1 lists no tables %2").arg(storeFile, reason));
    for (const QString& table : qAsConst(tables)) {
        TableShape shape;
        if (!readShape(db, table, shape, &reason))
            return fail(error, QStringLiteral("the seed of %1 cannot be read: %2").arg(storeFile, reason));
        out.insert(asciiFolded(table), shape);
    }
    return true;
}

// Why the table named in sql differs from expected; empty when it does not.
QString shapeDifference(Connection& db, const QString& table, const QString& sql, const TableShape& expected)
{
    // Checked first: SQLite reads a virtual table's columns through its
    // module.
    if (!plainDefinition(sql, expected))
        return QStringLiteral("its definition holds more than columns and a key");
    TableShape shape;
    QString reason;
    if (!readShape(db, table, shape, &reason))
        return reason;
    if (shape.columns != expected.columns)
        return QStringLiteral("other columns: ") + shape.columns.join(QLatin1String(", "));
    if (asciiFolded(shape.name) == QLatin1String("panelchkresult"))
        shape.indexes.removeOne(QLatin1String(kDeviceIndex));
    if (shape.indexes != expected.indexes)
        return QStringLiteral("other indexes: ") + shape.indexes.join(QLatin1String(", "));
    return QString();
}

// Every object of the file db that no store of the program holds, named:
// triggers, views, tables of no seed, indexes but the device index and those
// SQLite makes for a key, and tables of the seeds defined otherwise. Any of
// them would act on what the program reads or writes.
bool foreignObjects(Connection& db, QStringList& out, QString* error)
{
    QMap<QString, TableShape> known;
    for (const QString& storeFile :
        {DataBase::storeFileName(QStringLiteral("2")), DataBase::storeFileName(QStringLiteral("3"))})
        if (!seedShapes(storeFile, known, error))
            return false;
    QVector<QStringList> objects;
    if (!db.rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid", objects, error))
        return false;
    for (const QStringList& object : qAsConst(objects)) {
        const QString& type = object.at(0);
        const QString& name = object.at(1);
        const auto table = known.constFind(asciiFolded(object.at(2)));
        // An index of a known table is part of its shape.
        if (type == QLatin1String("index") && table != known.cend())
            continue;
        if (type == QLatin1String("table") && name == QLatin1String("sqlite_sequence")
            && object.at(3) == QLatin1String(kSequenceSql))
            continue;
        if (type == QLatin1String("table") && table != known.cend()) {
            const QString difference = shapeDifference(db, name, object.at(3), *table);
            if (!difference.isEmpty())
                out << QStringLiteral("table %1 (%2)").arg(name, difference);
            continue;
        }
        out << type + QLatin1Char(' ') + name;
    }
    return true;
}

QString walOf(const QString& db)
{
    return db + QStringLiteral("-wal");
}
QString journalOf(const QString& db)
{
    return db + QStringLiteral("-journal");
}
QString bakOf(const QString& store)
{
    return store + QStringLiteral(".bak");
}

// The logs SQLite reads with a file: its write-ahead log and its rollback
// journal, by the suffix of their names.
const char* const kLogs[] = {"-wal", "-journal"};

quint32 bigEndian(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

bool powerOfTwoIn(quint32 value, quint32 low, quint32 high)
{
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

// Whether head, the first bytes of a rollback journal, is a header SQLite
// rolls back from: its magic, then a sector size (32 to 65536) and a page
// size (512 to 65536) that are powers of two. SQLite takes any other header
// for one its writer never synced, and the journal for empty.
bool journalHeader(const QByteArray& head)
{
    return head.size() >= 28 && head.startsWith(QByteArray::fromHex("d9d505f920a163d7"))
        && powerOfTwoIn(bigEndian(head, 20), 32, 65536) && powerOfTwoIn(bigEndian(head, 24), 512, 65536);
}

// Whether head, the first bytes of a write-ahead log, is a header SQLite
// reads frames after: its magic (the last bit telling the byte order of its
// checksums), format 3007000, a page size that is a power of two from 512
// to 65536, and the checksum of its first 24 bytes as SQLite sums them.
// SQLite reads nothing of a log whose header fails any of them (and opens no
// file beside a log of another format).
bool walHeader(const QByteArray& head)
{
    if (head.size() < 32)
        return false;
    const quint32 magic = bigEndian(head, 0);
    if ((magic & ~quint32(1)) != 0x377f0682 || bigEndian(head, 4) != 3007000
        || !powerOfTwoIn(bigEndian(head, 8), 512, 65536))
        return false;
    const bool bigEndianSums = magic & 1;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    quint32 s1 = 0;
    quint32 s2 = 0;
    for (int at = 0; at < 24; at += 8) {
        const quint32 a = bigEndianSums ? qFromBigEndian<quint32>(bytes + at) : qFromLittleEndian<quint32>(bytes + at);
        const quint32 b
            = bigEndianSums ? qFromBigEndian<quint32>(bytes + at + 4) : qFromLittleEndian<quint32>(bytes + at + 4);
        s1 += a + s2;
        s2 += b + s1;
    }
    return s1 == bigEndian(head, 24) && s2 == bigEndian(head, 28);
}

// The suffixes of the logs beside the SQLite file db that SQLite would read
// with it. A file of such a name whose header SQLite would not read is none,
// and neither is what is no regular file: they are never read here past
// their header, whatever their size. One that cannot be read fails: it may
// hold committed records.
bool sqliteLogs(const QString& db, QStringList& out, Problem* problem)
{
    for (const char* suffix : kLogs) {
        QFile log(db + QLatin1String(suffix));
        QString reason;
        switch (openRegular(log, &reason)) {
        case Opened::Missing:
        case Opened::NoFile:
            continue;
        case Opened::Failed:
            return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(log.fileName(), reason));
        case Opened::File:
            break;
        }
        const QByteArray head = log.read(32);
        if (qstrcmp(suffix, "-wal") == 0 ? walHeader(head) : journalHeader(head))
            out << QLatin1String(suffix);
    }
    return true;
}

// Whether the file at path holds the very bytes of the file at copy.
bool sameBytes(const QString& path, const QString& copy)
{
    QFile a(path);
    QFile b(copy);
    if (openRegular(a) != Opened::File || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd())
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    return a.error() == QFileDevice::NoError && b.error() == QFileDevice::NoError;
}

// Lets SQLite take the logs copied beside the SQLite file path into it, so
// that the file alone holds every committed record, and syncs the file. Its
// first read rolls a rollback journal back (one left by a writer that died
// or still writes: with no lock held on the copy, SQLite takes it for a
// crash's), and a write-ahead log is merged. Only the restore's own copies
// are opened so: SQLite writes beside the file it opens.
bool settleLogs(const QString& path, Problem* problem)
{
    bool logMode = false;
    {
        Connection db;
        if (!db.open(path, false, problem))
            return false;
        QStringList objects;
        QStringList mode;
        QVector<QStringList> outcome;
        QString reason;
        if (!db.column("SELECT count(*) FROM sqlite_master", objects, &reason)
            || !db.column("PRAGMA journal_mode", mode, &reason))
            return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(path, reason), db.cause());
        logMode = mode == QStringList {QStringLiteral("wal")};
        // Its first column tells whether the merge was kept from finishing.
        if (logMode && !db.rows("PRAGMA wal_checkpoint(TRUNCATE)", outcome, &reason))
            return fail(problem, QStringLiteral("the log of %1 cannot be merged: %2").arg(path, reason), db.cause());
        if (logMode && outcome.value(0).value(0) != QLatin1String("0"))
            return fail(problem, QStringLiteral("the log of %1 cannot be merged: busy").arg(path));
    }
    // A journal SQLite did not roll back would be rolled back into the store
    // at its next opening, once beside it.
    if (QFileInfo(journalOf(path)).size() > 0)
        return fail(problem, QStringLiteral("the journal of %1 cannot be rolled back").arg(path));
    // A log the file is not in log mode for is no part of it (SQLite never
    // reads it); one SQLite kept after all would go with the next rename.
    if (logMode && QFileInfo(walOf(path)).size() > 0)
        return fail(problem, QStringLiteral("the log of %1 cannot be merged").arg(path));
    QFile::remove(walOf(path));
    QFile::remove(journalOf(path));
    // On disk before it can take the store's place.
    QFile settled(path);
    if (!settled.open(QIODevice::ReadOnly) || ::fsync(settled.handle()) != 0)
        return fail(problem, QStringLiteral("%1 cannot be written").arg(path), writeFailure(settled));
    return true;
}

// What the chosen file holds, copied to to. Committed records may still be
// in its write-ahead log beside it (a store copied while its program ran,
// or left so by a crash, or still held open by its writer), or the file may
// hold pages of a transaction that never committed, the pages they replaced
// in its rollback journal (its writer died amid a large change, or is still
// in it): then the file and its logs are copied as a pair and SQLite takes
// the logs into the copy. The chosen file is only ever read, never opened
// through SQLite where it lies: that would write beside it (the log's index,
// a rolled-back journal), and fail on a medium that cannot be written. Its
// log's index ("-shm") is never copied; SQLite builds it anew from the log.
bool chosenFileCopy(const QString& from, const QString& to, Problem* problem)
{
    // A writer that merges its log into the file, or commits, meanwhile makes
    // a pair of the file from before and a log from after: the file and its
    // logs are read again once copied, and the pair taken only when nothing
    // changed, the set of logs included (a journal begun after they were
    // listed goes with pages of its transaction in the file copied). A log
    // gone meanwhile (its writer closed or committed) leaves the file whole:
    // the next try takes it alone. Nothing is synced in between, to keep that
    // time short; the settling syncs the copy.
    for (int tries = 0; tries < 20; ++tries) {
        QStringList logs;
        if (!sqliteLogs(from, logs, problem))
            return false;
        if (betweenCopies)
            betweenCopies(StoreBackup::CopyStep::LogsListed);
        // An earlier try's, which SQLite would read with this one's file.
        for (const char* suffix : kLogs)
            QFile::remove(to + QLatin1String(suffix));
        if (!byteCopy(from, to, problem, Sync::Later))
            return false;
        if (betweenCopies)
            betweenCopies(StoreBackup::CopyStep::FileCopied);
        bool copied = true;
        for (const QString& log : qAsConst(logs)) {
            QFile in(from + log);
            QString reason;
            const Opened opened = openRegular(in, &reason);
            if (opened == Opened::Failed)
                return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(in.fileName(), reason));
            if (opened != Opened::File) {
                copied = false;
                break;
            }
            if (!byteCopy(in, to + log, problem, Sync::Later))
                return false;
        }
        if (!copied)
            continue;
        QStringList still;
        if (!sqliteLogs(from, still, problem))
            return false;
        bool unchanged = still == logs && sameBytes(from, to);
        for (const QString& log : qAsConst(logs))
            unchanged = unchanged && sameBytes(from + log, to + log);
        if (unchanged)
            return settleLogs(to, problem);
    }
    return fail(problem, QStringLiteral("%1 kept changing while it was copied").arg(from), Failure::InUse);
}

// Writes the SQLite file from into the store through SQLite's backup
// interface: one transaction in the store's own journal, which SQLite rolls
// back after a crash, so the store holds either what it held or all of from.
// The store's first read rolls back a journal that a writer left when it
// died, as SQLite always does; a program still writing makes each lock wait
// as long as any statement of the program, then give up. With keep, the
// store's committed records are first kept as its ".bak", read through
// SQLite while the restore's lock keeps every other writer out, so no record
// committed before the write is missing from it. unreadable tells that
// nothing was written because SQLite cannot read the store at all.
bool writeIntoStore(const QString& store, const QString& from, bool keep, bool& unreadable, Problem* problem)
{
    unreadable = false;
    Connection target;
    if (!target.open(store, false, problem))
        return false;
    QStringList mode;
    QString reason;
    if (!target.column("SELECT count(*) FROM sqlite_master", mode, &reason)
        || !target.column("PRAGMA journal_mode", mode, &reason)) {
        unreadable = target.cause() == Failure::NotAStore;
        return fail(problem, QStringLiteral("%1 cannot be read: %2").arg(store, reason), target.cause());
    }
    const bool logMode = mode.value(1) == QLatin1String("wal");
    Problem notKept;
    if (!logMode) {
        // With a rollback journal the write takes the store's exclusive
        // lock, which keeps out readers too, the ".bak"'s as well: the lock
        // is taken first and held (the connection's locking mode) until the
        // connection closes, and the ".bak" read through it.
        QVector<QStringList> none;
        if (!target.rows("PRAGMA locking_mode = EXCLUSIVE", none, &reason)
            || !target.rows("BEGIN EXCLUSIVE", none, &reason) || !target.rows("COMMIT", none, &reason))
            return fail(problem, QStringLiteral("%1 cannot be locked: %2").arg(store, reason), target.cause());
        if (keep && !databaseCopy(target.handle(), store, bakOf(store), &notKept)) {
            unreadable = notKept.cause == Failure::NotAStore;
            return fail(problem, QStringLiteral("%1 cannot be kept: %2").arg(store, notKept.text), notKept.cause);
        }
    }
    Connection source;
    if (!source.open(from, false, problem))
        return false;
    sqlite3_backup* copy = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!copy)
        return fail(problem, QStringLiteral("%1 cannot be written: %2").arg(store, target.message()));
    // Its first step takes the store's write lock. In write-ahead-log mode
    // that leaves readers in, the ".bak"'s among them.
    int rc = sqlite3_backup_step(copy, 0);
    bool kept = true;
    if (rc == SQLITE_OK && keep && logMode) {
        Connection reader;
        kept = reader.open(store, false, &notKept) && databaseCopy(reader.handle(), store, bakOf(store), &notKept);
    }
    if (rc == SQLITE_OK && kept)
        rc = sqlite3_backup_step(copy, -1);
    // Undoes what was written unless every page was.
    const int finished = sqlite3_backup_finish(copy);
    if (!kept) {
        unreadable = notKept.cause == Failure::NotAStore;
        return fail(problem, QStringLiteral("%1 cannot be kept: %2").arg(store, notKept.text), notKept.cause);
    }
    if (rc == SQLITE_DONE && finished == SQLITE_OK)
        return true;
    const int code = rc != SQLITE_DONE ? rc : finished;
    const Failure cause = causeOf(code, target.handle());
    unreadable = cause == Failure::NotAStore;
    return fail(
        problem, QStringLiteral("%1 cannot be written: %2").arg(store, QString::fromUtf8(sqlite3_errstr(code))), cause);
}

// Puts from in the place of a store SQLite cannot read at all (or of none),
// by a rename. Such a store is kept as ".bak" by its bytes, with whatever
// logs lie beside it, each under the name SQLite looks for beside the
// ".bak"; and the ".bak"'s own logs go first. Logs of a missing store go, as
// SQLite itself removes those of a file that holds nothing.
bool renameIntoStore(const QString& store, const QString& from, Problem* problem)
{
    const QString bak = bakOf(store);
    if (QFileInfo::exists(store)) {
        if (!removeLogsOf(bak, problem) || !byteCopy(store, bak, problem))
            return false;
        for (const char* log : kAllLogs) {
            const QByteArray kept = QFile::encodeName(store + QLatin1String(log));
            if (std::rename(kept.constData(), QFile::encodeName(bak + QLatin1String(log)).constData()) != 0
                && errno != ENOENT)
                return fail(problem,
                    QStringLiteral("%1 cannot be kept: %2").arg(store + QLatin1String(log), qt_error_string(errno)));
        }
    } else if (!removeLogsOf(store, problem)) {
        return false;
    }
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(store).constData()) != 0)
        return fail(problem, QStringLiteral("%1 cannot be replaced: %2").arg(store, qt_error_string(errno)));
    return true;
}

// How a restore kept the store it replaced.
enum class Kept { Nothing, ThroughSqlite, AsBytes };

// The store made the SQLite file from, the store it held kept as ".bak".
bool replaceStore(const QString& store, const QString& from, Kept& kept, Problem* problem)
{
    kept = Kept::Nothing;
    const bool there = QFileInfo::exists(store);
    if (there) {
        bool unreadable = false;
        if (writeIntoStore(store, from, true, unreadable, problem)) {
            kept = Kept::ThroughSqlite;
            return true;
        }
        if (!unreadable)
            return false;
        qWarning().noquote() << store << "cannot be read by SQLite; it is kept by its bytes and replaced";
    }
    if (!renameIntoStore(store, from, problem))
        return false;
    kept = there ? Kept::AsBytes : Kept::Nothing;
    return true;
}

// The store as the restore kept it, back in its place.
bool putOldStoreBack(const QString& store, Kept kept, Problem* problem)
{
    const QString bak = bakOf(store);
    if (kept == Kept::ThroughSqlite) {
        bool unreadable = false;
        return writeIntoStore(store, bak, false, unreadable, problem);
    }
    if (kept == Kept::Nothing)
        return fail(problem, QStringLiteral("there was no store before"));
    if (!removeLogsOf(store, problem) || !byteCopy(bak, store, problem))
        return false;
    for (const char* log : kAllLogs)
        if (QFileInfo::exists(bak + QLatin1String(log))
            && !byteCopy(bak + QLatin1String(log), store + QLatin1String(log), problem))
            return false;
    return true;
}

void closeDefaultConnection()
{
    DataBase::Instance()->closeDatabase();
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (db.isValid())
        db.close();
}

} // namespace

QString StoreBackup::storePath()
{
    return QDir::current().absoluteFilePath(DataBase::storeFileName(DataBase::storeMode()));
}

void StoreBackup::removeRestoreLeftovers(const QString& folder)
{
    // The names the restore's staging gives its files: "<store>.restore" for
    // the chosen file's copy and "<store>.bak" for the store's, each with
    // ".part-" and a random tail (a byte copy nests one more staging name,
    // and SQLite adds "-wal", "-shm" or "-journal" to a file it has open).
    QDir dir(folder);
    for (const char* mode : {"2", "3"}) {
        const QString store = DataBase::storeFileName(QLatin1String(mode));
        const QStringList patterns = {store + QStringLiteral(".restore.part-*"), store + QStringLiteral(".bak.part-*")};
        const QStringList names = dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (dir.remove(name))
                qInfo().noquote() << "removed what an interrupted restore left:" << dir.filePath(name);
            else
                qWarning().noquote() << "cannot remove what an interrupted restore left:" << dir.filePath(name);
        }
    }
}

QString StoreBackup::storeSuffix()
{
    return QFileInfo(DataBase::storeFileName(DataBase::storeMode())).suffix();
}

QString StoreBackup::withStoreSuffix(const QString& path)
{
    return FileEnding::withEnding(path, storeSuffix());
}

bool StoreBackup::checkStore(const QString& path, const QString& storeFile, QString* error)
{
    Connection db;
    Problem unopened;
    if (!db.open(path, false, &unopened)) {
        if (error)
            *error = unopened.text;
        return false;
    }
    QStringList verdict;
    QString reason;
    if (!db.column("PRAGMA quick_check", verdict, &reason))
        return fail(error, QStringLiteral("%1 is not an intact SQLite file: %2").arg(path, reason));
    if (verdict != QStringList {QStringLiteral("ok")})
        return fail(error, QStringLiteral("%1 is damaged: %2").arg(path, verdict.join(QLatin1String("; "))));

    // A file lacking the dictionaries, accounts or clinical texts would be
    // taken as a store and fail in every window that reads them. The tables
    // the upgrade adds may be missing: it runs on the copy before it goes in.
    QMap<QString, TableShape> required;
    if (!seedShapes(storeFile, required, error))
        return false;
    QStringList tables;
    if (!db.column(kTablesSql, tables, &reason))
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(path, reason));
    QSet<QString> present;
    for (const QString& t : qAsConst(tables))
        present.insert(asciiFolded(t)); // SQLite's names ignore ASCII case, and only that
    const QStringList added = DataBase::upgradeTables();
    QStringList missingTables;
    for (const TableShape& t : qAsConst(required))
        if (!present.contains(asciiFolded(t.name)) && !added.contains(t.name))
            missingTables << t.name;
    if (!missingTables.isEmpty())
        return fail(error,
            QStringLiteral("%1 is no %2 (missing tables %3)")
                .arg(path, storeFile, missingTables.join(QLatin1String(", "))));

    // A trigger the file brings runs on the program's own writes (one that
    // deletes the other records at each insert empties the store at the
    // next download without a word); so do constraints and indexes the
    // program never made. The stores it writes hold none of them.
    QStringList foreign;
    if (!foreignObjects(db, foreign, &reason))
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(path, reason));
    if (!foreign.isEmpty())
        return fail(error,
            QStringLiteral("%1 holds what no store of the program holds: %2")
                .arg(path, foreign.join(QLatin1String("; "))));
    return true;
}

namespace {

// Hands a step's outcome to the caller.
bool outcome(bool ok, const Problem& problem, QString* error, Failure* cause)
{
    if (!ok && error)
        *error = problem.text;
    if (!ok && cause)
        *cause = problem.cause;
    return ok;
}

} // namespace

bool StoreBackup::backup(const QString& target, QString* error, Failure* cause)
{
    const QString store = storePath();
    const QString to = QFileInfo(target).absoluteFilePath();
    Problem problem;
    bool ok = false;
    Connection source;
    if (!QFileInfo(store).isFile())
        fail(&problem, QStringLiteral("%1 does not exist").arg(store));
    else if (to == store || sameFile(to, store))
        fail(&problem, QStringLiteral("backup refused: %1 is the store itself").arg(target));
    else if (source.open(store, false, &problem))
        ok = databaseCopy(source.handle(), store, to, &problem);
    // A store that cannot be read is no chosen file the user could change.
    if (problem.cause == Failure::NotAStore)
        problem.cause = Failure::Other;
    return outcome(ok, problem, error, cause);
}

bool StoreBackup::reopenStore()
{
    if (!DataBase::Instance()->openDatabase())
        return false;
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM PanelChkResult")) && query.next();
}

void StoreBackup::setBetweenCopies(std::function<void(CopyStep)> step)
{
    betweenCopies = std::move(step);
}

bool StoreBackup::restore(const QString& source, QString* error, Failure* cause)
{
    return restore(source, &StoreBackup::reopenStore, error, cause);
}

bool StoreBackup::restore(const QString& source, const std::function<bool()>& reopen, QString* error, Failure* cause)
{
    // Whatever comes of it, records read before are not to be taken for the
    // store's afterwards: a file of the same name may hold others under the
    // same ids.
    DataBase::noteStoreReplaced();
    // The restore's own connections are the program's only ones on the store
    // until it is done.
    closeDefaultConnection();
    const QString store = storePath();
    const QString from = QFileInfo(source).absoluteFilePath();
    const QString storeFile = QFileInfo(store).fileName();
    Problem problem;
    bool ok = false;
    bool written = false;
    Kept kept = Kept::Nothing;
    do {
        if (!QFileInfo(from).isFile()) {
            fail(&problem, QStringLiteral("restore refused: %1 is no file").arg(source), Failure::NotAStore);
            break;
        }
        if (from == store || sameFile(from, store)) {
            fail(&problem, QStringLiteral("restore refused: %1 is the store itself").arg(source));
            break;
        }
        // The chosen file is copied first and only the copy is checked,
        // upgraded and written into the store, so a file changing under us
        // cannot slip past the check, and the store is never seen in an
        // older layout.
        Staging staging(store + QStringLiteral(".restore"));
        if (!staging.create(&problem) || !chosenFileCopy(from, staging.path(), &problem))
            break;
        QString reason;
        if (!checkStore(staging.path(), storeFile, &reason)) {
            fail(&problem, reason, Failure::NotAStore);
            break;
        }
        // Leaves the program's handle on its own closed connection; the
        // default connection is opened again below.
        if (!DataBase::Instance()->upgradeStore(staging.path())) {
            // The upgrade journals up to the file's size; with less room than
            // that it is the disk, else a file the upgrade cannot take.
            const bool roomy
                = QStorageInfo(QFileInfo(store).absolutePath()).bytesAvailable() > QFileInfo(staging.path()).size();
            fail(&problem, QStringLiteral("%1 cannot be upgraded").arg(source),
                roomy ? Failure::NotAStore : Failure::DiskFull);
            break;
        }
        if (!replaceStore(store, staging.path(), kept, &problem))
            break;
        written = true;
        if (!reopen()) {
            fail(&problem, QStringLiteral("the restored store cannot be opened; the previous store is put back"));
            break;
        }
        ok = true;
    } while (false);

    if (!ok && written) {
        closeDefaultConnection();
        Problem notBack;
        if (!putOldStoreBack(store, kept, &notBack))
            qWarning().noquote() << "the previous store could not be put back:" << notBack.text << "- it is kept as"
                                 << bakOf(store);
    }
    // Nothing of the restore's own stays behind, whatever happened: the
    // copies are as large as the store.
    removeRestoreLeftovers(QFileInfo(store).absolutePath());
    // Whatever happened, the program goes on with an open store (read by
    // the list, which says so when another program holds it).
    if (!ok && !QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        DataBase::Instance()->openDatabase();
    return outcome(ok, problem, error, cause);
}
