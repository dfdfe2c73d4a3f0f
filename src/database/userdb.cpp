/*
 * Keeps device accounts in a SQLite file of their own, reached through a named connection that the
 * AccountStore guard opens for the outermost scope and closes when the last scope ends. Because of
 * this, calls made inside together() share one open connection and its transaction. Most Userdb
 * methods take a guard, check ok(), and then run a bound statement through LocalTable::run,
 * passing their own name as context. Passwords pass through storedForm on the way in, and
 * checkPassword rewrites a clear stored value as its hash. adoptSerialStoreAccounts attaches a
 * second store file, copies its accounts across and empties them in one transaction.
 */
#include "userdb.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "database.h"
#include "localtable.h"
#include "passwordhash.h"
#include "storetransaction.h"
#include "tools.h"

namespace {

// Name of the account store's own connection, kept apart from the default connection, so opening
// or closing it leaves the report store alone.
const char* const kConnection = "accounts";

QString accountStoreFile()
{
    return DataBase::storeFileName(QStringLiteral("3"));
}

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The store holds device accounts: keep its file readable by its owner only.
void restrictStoreFile()
{
    const QString path = accountStoreFile();
    if (!QFileInfo::exists(path))
        return;
    // The user bits are masked out because Qt reports the current user's rights there as well as
    // the owner's. For example, a file at 0644 still shows ReadOther, differs from kOwnerOnly and
    // is reset. A failed reset is only logged.
    if ((QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != kOwnerOnly
        && !QFile::setPermissions(path, kOwnerOnly))
        qWarning() << "Userdb: cannot restrict the permissions of" << path;
}

// The account store's connection, open while at least one scope lives
// (nested scopes share it, so a transaction spans the calls inside it).
// Everything runs in the GUI thread.
class AccountStore
{
public:
    // The first scope (s_scopes going from 0 to 1) opens the connection, and later ones only check
    // that it is open. A failed first open therefore leaves nested scopes not ok as well. The
    // counter rises even when the open fails, and the destructor's decrement balances it.
    AccountStore() { m_ok = s_scopes++ == 0 ? open() : db().isOpen(); }
    ~AccountStore()
    {
        // Only the last scope to end closes the connection, so a transaction begun under an
        // enclosing together() is not cut off by an inner call.
        if (--s_scopes == 0)
            db().close();
    }
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool ok() const { return m_ok; }
    // Fetches the connection without opening it (second argument false); opening is left to
    // open(), which first makes sure the file exists.
    static QSqlDatabase db() { return QSqlDatabase::database(QLatin1String(kConnection), false); }

private:
    static bool open()
    {
        const QString file = accountStoreFile();
        // SQLite would create a missing file empty, without tables: the
        // network store's seed goes in its place first, as when that store is
        // opened for its mode.
        if (!QFileInfo::exists(file)) {
            const QString target = QDir::current().absoluteFilePath(file);
            Tools::copyFiletoPath(QStringLiteral(":/DB/Chinese/") + file, target);
            // The copy's own result is not used: the target's presence afterwards decides success.
            if (!QFileInfo::exists(target)) {
                qWarning().noquote() << "Userdb: the account store" << file
                                     << "is missing and its seed could not be copied";
                return false;
            }
            // A freshly copied seed is narrowed at once; the result of setPermissions is not
            // checked.
            QFile::setPermissions(target, kOwnerOnly);
        }
        // The connection is registered once and reused by later opens. setDatabaseName is applied
        // on every open, so the connection follows whichever file currently has that name.
        QSqlDatabase store = QSqlDatabase::contains(QLatin1String(kConnection))
            ? db()
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        store.setDatabaseName(file);
        if (!store.open()) {
            qWarning().noquote() << "Userdb: the account store cannot be opened:" << store.lastError().text();
            return false;
        }
        return true;
    }

    bool m_ok = false;
    // Number of live scopes; the connection is open only while it is above zero.
    static int s_scopes;
};

int AccountStore::s_scopes = 0;

QString storedForm(const QString& password)
{
    // A value already in hashed form is stored unchanged, so re-inserting a row read by find does
    // not hash its hash; anything else is hashed.
    return PasswordHash::isHashed(password) ? password : PasswordHash::hash(password);
}

bool insertAccount(QSqlQuery& query, const QString& devicename, const QString& password, const char* context)
{
    // The main. prefix keeps the insert in the account store while another database is attached as
    // serial.
    return LocalTable::run(query, QStringLiteral("INSERT INTO main.user (devicename, devicepassword) VALUES (?, ?)"),
        {devicename, storedForm(password)}, context);
}

} // namespace

Userdb::Userdb(QObject* parent) : QObject(parent) { }

Userdb::~Userdb() = default;

bool Userdb::find(QVector<DeviceVo>& resultVec)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::find: no account store");
        return false;
    }
    QSqlQuery query(AccountStore::db());
    if (!LocalTable::run(
            query, QStringLiteral("SELECT id, devicename, devicepassword FROM user ORDER BY id"), {}, "Userdb::find"))
        return false;
    // Rows are gathered apart and appended only after the loop ends without error, so a query that
    // fails midway leaves the caller's vector as it was.
    QVector<DeviceVo> rows;
    while (query.next()) {
        DeviceVo vo;
        vo.id = query.value(0).toInt();
        vo.devicename = query.value(1).toString();
        vo.devicepassword = query.value(2).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    for (const DeviceVo& vo : qAsConst(rows))
        qDebug() << "data.devicename:" << vo.devicename;
    resultVec += rows;
    return true;
}

bool Userdb::insert(DeviceVo deviceVo)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::insert: no account store");
        return false;
    }
    QSqlQuery query(AccountStore::db());
    const bool ok = insertAccount(query, deviceVo.devicename, deviceVo.devicepassword, "Userdb::insert");
    if (ok)
        restrictStoreFile();
    return ok;
}

bool Userdb::deleteD(QString devicename)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::deleteD: no account store");
        return false;
    }
    QSqlQuery query(AccountStore::db());
    return LocalTable::run(
        query, QStringLiteral("DELETE FROM user WHERE devicename = ?"), {devicename}, "Userdb::deleteD");
}

bool Userdb::findByname(QString devicename)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::findByname: no account store");
        return false;
    }
    QSqlQuery query(AccountStore::db());
    // Existence comes from next(): a found row gives true, while no row and a failed run both give
    // false, so a failure reads as not found.
    return LocalTable::run(query, QStringLiteral("SELECT 1 FROM user WHERE devicename = ? LIMIT 1"), {devicename},
               "Userdb::findByname")
        && query.next();
}

QString Userdb::findpwd(QString devicename)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::findpwd: no account store");
        return QString();
    }
    QSqlQuery query(AccountStore::db());
    // ORDER BY id picks the earliest-inserted account when a name occurs more than once. A failed
    // query and a missing name both give a null string.
    if (LocalTable::run(query,
            QStringLiteral("SELECT devicepassword FROM user WHERE devicename = ? ORDER BY id LIMIT 1"), {devicename},
            "Userdb::findpwd")
        && query.next())
        return query.value(0).toString();
    return QString();
}

bool Userdb::clear()
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::clear: no account store");
        return false;
    }
    QSqlQuery query(AccountStore::db());
    return LocalTable::run(query, QStringLiteral("DELETE FROM user"), {}, "Userdb::clear");
}

bool Userdb::deleteAllReport()
{
    // Takes no AccountStore scope, so the account connection is neither opened nor closed here.
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM PanelChkResult"), {}, "Userdb::deleteAllReport");
}

bool Userdb::together(const std::function<bool()>& body)
{
    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::together: no account store");
        return false;
    }
    // The guard lives around runOn, so every Userdb call inside body reuses this open connection
    // and falls within the transaction.
    return StoreTransaction::runOn(AccountStore::db(), "Userdb::together", body);
}

bool Userdb::checkPassword(const DeviceVo& account, const QString& password)
{
    // The result is decided here from the caller's copy of the stored value, before any rewrite.
    const bool match = PasswordHash::verify(password, account.devicepassword);
    if (!PasswordHash::isHashed(account.devicepassword)) {
        // A clear value left by an older version: compared this once and
        // replaced by its hash (same meaning), only if the row still holds it.
        // secure_delete zeroes the space the clear value leaves in the file.
        AccountStore store;
        if (!store.ok())
            return match;
        QSqlQuery query(AccountStore::db());
        // Records whether secure_delete was already on, so that it is reset to 0 later only when
        // this method turned it on.
        const bool secureBefore
            = query.exec(QStringLiteral("PRAGMA secure_delete")) && query.next() && query.value(0).toInt() == 1;
        query.exec(QStringLiteral("PRAGMA secure_delete = 1"));
        // The hash is of the stored value, not of password, so the row keeps its meaning even when
        // the check failed.
        if (LocalTable::run(query,
                QStringLiteral("UPDATE user SET devicepassword = ? WHERE id = ? AND devicepassword = ?"),
                {PasswordHash::hash(account.devicepassword), account.id, account.devicepassword},
                "Userdb::checkPassword"))
            restrictStoreFile();
        if (!secureBefore)
            query.exec(QStringLiteral("PRAGMA secure_delete = 0"));
    }
    // If the rewrite failed, match is still returned, and the clear value stays for the next
    // check.
    return match;
}

bool Userdb::adoptSerialStoreAccounts()
{
    // ATTACH would create a missing file empty.
    const QString serialFile = DataBase::storeFileName(QStringLiteral("2"));
    // A missing store, or a directory of that name, means nothing to move and counts as success.
    if (!QFileInfo(serialFile).isFile())
        return true;

    AccountStore store;
    if (!store.ok()) {
        qWarning("Userdb::adoptSerialStoreAccounts: no account store");
        return false;
    }
    QSqlDatabase db = AccountStore::db();
    const char* context = "Userdb::adoptSerialStoreAccounts";
    {
        QSqlQuery attach(db);
        // The path is bound as an absolute one against the current directory, the same file that
        // was checked just above.
        if (!LocalTable::run(attach, QStringLiteral("ATTACH DATABASE ? AS serial"),
                {QDir::current().absoluteFilePath(serialFile)}, context))
            return false;
    }

    int moved = 0;
    int dropped = 0;
    bool ok = true;
    {
        QSqlQuery query(db);
        ok = LocalTable::run(query,
                 QStringLiteral("SELECT COUNT(*) FROM serial.sqlite_master "
                                "WHERE type = 'table' AND name = 'user'"),
                 {}, context)
            && query.next();
        // An attached store without a user table is left untouched and counts as success.
        const bool haveTable = ok && query.value(0).toInt() > 0;
        query.finish();

        if (haveTable) {
            // All rows are read and the read finished before any write, so no SELECT over
            // serial.user is still open while rows are inserted and serial.user is emptied.
            QVector<QPair<QString, QString>> rows;
            ok = LocalTable::run(
                query, QStringLiteral("SELECT devicename, devicepassword FROM serial.user ORDER BY id"), {}, context);
            while (ok && query.next())
                rows.append({query.value(0).toString(), query.value(1).toString()});
            query.finish();
            if (ok && !rows.isEmpty()) {
                // A transaction begins only when there are rows, and it covers both the inserts
                // and the delete.
                ok = db.transaction();
                if (!ok)
                    qWarning().noquote() << context << "cannot begin:" << db.lastError().text();
            }
            if (ok && !rows.isEmpty()) {
                QSqlQuery exists(db);
                for (const auto& row : qAsConst(rows)) {
                    // An account the account store already holds keeps its row there.
                    ok = LocalTable::run(exists, QStringLiteral("SELECT 1 FROM main.user WHERE devicename = ? LIMIT 1"),
                        {row.first}, context);
                    if (!ok)
                        break;
                    const bool known = exists.next();
                    exists.finish();
                    // Names already present are counted as dropped. For example, serial rows A and
                    // B, with A already in main, give moved 1 and dropped 1, and both rows leave
                    // serial.user.
                    if (known) {
                        ++dropped;
                        continue;
                    }
                    if (!(ok = insertAccount(query, row.first, row.second, context)))
                        break;
                    ++moved;
                }
                // The serial copies go, their space zeroed: some may be clear values.
                ok = ok && LocalTable::run(query, QStringLiteral("PRAGMA serial.secure_delete = 1"), {}, context)
                    && LocalTable::run(query, QStringLiteral("DELETE FROM serial.user"), {}, context);
                query.finish();
                if (ok && !db.commit()) {
                    qWarning().noquote() << context << "commit failed:" << db.lastError().text();
                    ok = false;
                }
                // Any failure, including a failed commit, rolls back the inserts and the delete
                // together.
                if (!ok)
                    db.rollback();
            }
        }
    }
    {
        QSqlQuery detach(db);
        // Reached on every path after a successful attach; its result is not checked.
        LocalTable::run(detach, QStringLiteral("DETACH DATABASE serial"), {}, context);
    }
    if (!ok) {
        qWarning("device accounts of the serial store not moved; they stay there");
        return false;
    }
    // The file is narrowed and a summary logged only when the serial store held rows.
    if (moved > 0 || dropped > 0) {
        restrictStoreFile();
        qDebug().noquote() << "device accounts moved from the serial store:" << moved << "already present:" << dropped;
    }
    return true;
}
