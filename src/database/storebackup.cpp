#include "storebackup.h"

#include "database.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stores hold device accounts: every file written here is owner-only.
const QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

bool fail(QString* error, const QString& text)
{
    qWarning().noquote() << text;
    if (error)
        *error = text;
    return false;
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
    bool open(const QString& path, bool create, QString* error)
    {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            return fail(error, QStringLiteral("%1 cannot be opened: %2").arg(path, message()));
        sqlite3_busy_timeout(m_db, 5000);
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

    // The first column of every row of sql; false (the reason in *error,
    // not logged) when the statement fails.
    bool column(const char* sql, QStringList& out, QString* error)
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                out << QString::fromUtf8(text ? text : "");
            }
        }
        const QString reason = message();
        sqlite3_finalize(stmt);
        if (rc == SQLITE_DONE)
            return true;
        if (error)
            *error = reason;
        return false;
    }

private:
    sqlite3* m_db = nullptr;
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
        for (const char* log : {"-journal", "-wal", "-shm"})
            QFile::remove(path() + QLatin1String(log));
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    bool create(QString* error)
    {
        if (!m_file.open())
            return fail(error, QStringLiteral("%1 cannot be written: %2").arg(m_target, m_file.errorString()));
        m_file.close();
        return true;
    }
    QString path() const { return m_file.fileName(); }
    bool commit(QString* error)
    {
        QFile::setPermissions(path(), kOwnerOnly);
        if (std::rename(QFile::encodeName(path()).constData(), QFile::encodeName(m_target).constData()) != 0)
            return fail(error, QStringLiteral("%1 cannot be replaced").arg(m_target));
        m_file.setAutoRemove(false);
        return true;
    }

private:
    QString m_target;
    QTemporaryFile m_file;
};

// A consistent copy of the SQLite file from, as SQLite reads it (write-ahead
// log included), written to to.
bool databaseCopy(const QString& from, const QString& to, QString* error)
{
    Staging staging(to);
    if (!staging.create(error))
        return false;
    {
        Connection source;
        Connection target;
        if (!source.open(from, false, error) || !target.open(staging.path(), false, error))
            return false;
        sqlite3_backup* copy = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
        if (!copy)
            return fail(error, QStringLiteral("%1 cannot be copied: %2").arg(from, target.message()));
        int rc;
        int tries = 0;
        // -1 copies every page under one read transaction: a writer that
        // commits meanwhile only makes the step wait.
        while ((rc = sqlite3_backup_step(copy, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++tries > 100)
                break;
            sqlite3_sleep(50);
        }
        const int finished = sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE || finished != SQLITE_OK)
            return fail(error,
                QStringLiteral("%1 cannot be copied: %2")
                    .arg(from, QString::fromUtf8(sqlite3_errstr(rc != SQLITE_DONE ? rc : finished))));
    }
    return staging.commit(error);
}

// A copy of the bytes of from, synced to disk before it replaces to.
bool byteCopy(const QString& from, const QString& to, QString* error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(from, in.errorString()));
    Staging staging(to);
    if (!staging.create(error))
        return false;
    QFile out(staging.path());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(error, QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString()));
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            return fail(error, QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString()));
    }
    if (in.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(from, in.errorString()));
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return fail(error, QStringLiteral("%1 cannot be written").arg(to));
    out.close();
    return staging.commit(error);
}

const char* const kTablesSql
    = "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name";

// The tables of the seed a store of this name starts from: what a store of
// that mode holds.
bool seedTables(const QString& storeFile, QStringList& out, QString* error)
{
    QFile seed(QStringLiteral(":/DB/Chinese/") + storeFile);
    if (!seed.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("the seed of %1 cannot be read").arg(storeFile));
    QByteArray image = seed.readAll();
    Connection db;
    if (!db.openImage(image, error))
        return false;
    QString reason;
    if (!db.column(kTablesSql, out, &reason) || out.isEmpty())
        return fail(error, QStringLiteral("the seed of %1 lists no tables %2").arg(storeFile, reason));
    return true;
}

QString walOf(const QString& db)
{
    return db + QStringLiteral("-wal");
}
QString shmOf(const QString& db)
{
    return db + QStringLiteral("-shm");
}
QString bakOf(const QString& store)
{
    return store + QStringLiteral(".bak");
}

// Keeps the store as "<store>.bak". A store SQLite can still read is copied
// whole; one it cannot (the case a restore is most wanted for) is kept as its
// bytes, its unmerged log beside it under the name SQLite looks for.
bool keepOldStore(const QString& store, QString* error)
{
    const QString bak = bakOf(store);
    QString reason;
    if (databaseCopy(store, bak, &reason)) {
        QFile::remove(walOf(bak));
        return true;
    }
    if (!byteCopy(store, bak, error))
        return false;
    if (QFileInfo(walOf(store)).size() > 0)
        return byteCopy(walOf(store), walOf(bak), error);
    QFile::remove(walOf(bak));
    return true;
}

// A log left beside the store belongs to the old file and would be replayed
// into the new one.
void removeLogs(const QString& store)
{
    QFile::remove(walOf(store));
    QFile::remove(shmOf(store));
}

bool putOldStoreBack(const QString& store, QString* error)
{
    const QString bak = bakOf(store);
    removeLogs(store);
    if (!byteCopy(bak, store, error))
        return false;
    if (QFileInfo::exists(walOf(bak)))
        return byteCopy(walOf(bak), walOf(store), error);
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
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + storeSuffix();
}

bool StoreBackup::checkStore(const QString& path, const QString& storeFile, QString* error)
{
    Connection db;
    if (!db.open(path, false, error))
        return false;
    QStringList verdict;
    QString reason;
    if (!db.column("PRAGMA quick_check", verdict, &reason))
        return fail(error, QStringLiteral("%1 is not an intact SQLite file: %2").arg(path, reason));
    if (verdict != QStringList {QStringLiteral("ok")})
        return fail(error, QStringLiteral("%1 is damaged: %2").arg(path, verdict.join(QLatin1String("; "))));

    // A file lacking the dictionaries, accounts or clinical texts would be
    // taken as a store and fail in every window that reads them. The tables
    // the upgrade adds may be missing: it runs on the restored store.
    QStringList required;
    if (!seedTables(storeFile, required, error))
        return false;
    QStringList tables;
    if (!db.column(kTablesSql, tables, &reason))
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(path, reason));
    QSet<QString> present;
    for (const QString& t : qAsConst(tables))
        present.insert(t.toLower()); // SQLite's names ignore ASCII case
    const QStringList added = DataBase::upgradeTables();
    QStringList missingTables;
    for (const QString& t : qAsConst(required))
        if (!present.contains(t.toLower()) && !added.contains(t))
            missingTables << t;
    if (!missingTables.isEmpty())
        return fail(error,
            QStringLiteral("%1 is no %2 (missing tables %3)")
                .arg(path, storeFile, missingTables.join(QLatin1String(", "))));

    QStringList columns;
    if (!db.column("SELECT name FROM pragma_table_info('PanelChkResult')", columns, &reason))
        return fail(error, QStringLiteral("%1 cannot be read: %2").arg(path, reason));
    static const QStringList kRecordColumns
        = {"id", "chkdatetime", "machineid", "panelid", "panelindex", "panellot", "patientinfo", "testresults",
            "mastername", "speciesname", "animalsexname", "sampletypename", "sendinspectorname", "sendinspectordate",
            "inspectorname", "reviewername", "clinicalinformation", "remark", "state", "Errcode", "status"};
    const QSet<QString> have(columns.cbegin(), columns.cend());
    QStringList missing;
    for (const QString& c : kRecordColumns)
        if (!have.contains(c))
            missing << c;
    if (!missing.isEmpty())
        return fail(error,
            QStringLiteral("%1 holds no record table (missing %2)").arg(path, missing.join(QLatin1String(", "))));
    return true;
}

bool StoreBackup::backup(const QString& target, QString* error)
{
    const QString store = storePath();
    if (!QFileInfo(store).isFile())
        return fail(error, QStringLiteral("%1 does not exist").arg(store));
    const QString to = QFileInfo(target).absoluteFilePath();
    if (to == store || sameFile(to, store))
        return fail(error, QStringLiteral("backup refused: %1 is the store itself").arg(target));
    return databaseCopy(store, to, error);
}

bool StoreBackup::reopenStore()
{
    if (!DataBase::Instance()->openDatabase())
        return false;
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM PanelChkResult")) && query.next();
}

bool StoreBackup::restore(const QString& source, QString* error)
{
    return restore(source, &StoreBackup::reopenStore, error);
}

bool StoreBackup::restore(const QString& source, const std::function<bool()>& reopen, QString* error)
{
    // Whatever comes of it, records read before are not to be taken for the
    // store's afterwards: a file of the same name may hold others under the
    // same ids.
    DataBase::noteStoreReplaced();
    const QString store = storePath();
    const QString from = QFileInfo(source).absoluteFilePath();
    const QString storeFile = QFileInfo(store).fileName();
    bool ok = false;
    bool swapped = false;
    do {
        if (!QFileInfo(from).isFile()) {
            fail(error, QStringLiteral("restore refused: %1 is no file").arg(source));
            break;
        }
        if (from == store || sameFile(from, store)) {
            fail(error, QStringLiteral("restore refused: %1 is the store itself").arg(source));
            break;
        }
        // The chosen file is copied first and only the copy is checked and
        // moved in, so a file changing under us cannot slip past the check.
        Staging staging(store + QStringLiteral(".restore"));
        if (!staging.create(error) || !byteCopy(from, staging.path(), error))
            break;
        if (!checkStore(staging.path(), storeFile, error))
            break;

        closeDefaultConnection();
        if (QFileInfo::exists(store) && !keepOldStore(store, error))
            break;
        removeLogs(store);
        if (std::rename(QFile::encodeName(staging.path()).constData(), QFile::encodeName(store).constData()) != 0) {
            fail(error, QStringLiteral("%1 cannot be replaced").arg(store));
            break;
        }
        swapped = true;
        // At once, not at the next start: until then the program would read
        // tables that are not there.
        if (!DataBase::Instance()->upgradeStore(store)) {
            fail(error, QStringLiteral("the restored store cannot be upgraded; the previous store is put back"));
            break;
        }
        if (!reopen()) {
            fail(error, QStringLiteral("the restored store cannot be opened; the previous store is put back"));
            break;
        }
        ok = true;
    } while (false);

    if (!ok && swapped) {
        closeDefaultConnection();
        QString reason;
        if (!putOldStoreBack(store, &reason))
            qWarning().noquote() << "the previous store could not be put back:" << reason << "- it is kept as"
                                 << bakOf(store);
    }
    // Nothing of the restore's own stays behind, whatever happened: the
    // copies are as large as the store.
    removeRestoreLeftovers(QFileInfo(store).absolutePath());
    // Whatever happened, the program goes on with an open store.
    if (!ok && !QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        reopenStore();
    return ok;
}
