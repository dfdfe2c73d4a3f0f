#include "userdb.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"
#include "passwordhash.h"

namespace {

// The store holds device accounts: keep its file readable by its owner only.
void restrictStoreFile()
{
    const QString path = LocalTable::connection().databaseName();
    if (path.isEmpty() || path == QLatin1String(":memory:") || !QFileInfo::exists(path))
        return;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (QFile::permissions(path) != ownerOnly && !QFile::setPermissions(path, ownerOnly))
        qWarning() << "Userdb: cannot restrict the permissions of" << path;
}

QString storedForm(const QString &password)
{
    return PasswordHash::isHashed(password) ? password : PasswordHash::hash(password);
}

} // namespace

Userdb::Userdb(QObject *parent) : QObject(parent) {}

Userdb::~Userdb() = default;

bool Userdb::find(QVector<DeviceVo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT id, devicename, devicepassword FROM user"), {},
                         "Userdb::find"))
        return false;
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
    for (const DeviceVo &vo : qAsConst(rows))
        qDebug() << "data.devicename:" << vo.devicename;
    resultVec += rows;
    return true;
}

bool Userdb::insert(DeviceVo deviceVo)
{
    QSqlQuery query(LocalTable::connection());
    const bool ok = LocalTable::run(query,
                                    QStringLiteral("INSERT INTO user (devicename, devicepassword) VALUES (?, ?)"),
                                    {deviceVo.devicename, storedForm(deviceVo.devicepassword)}, "Userdb::insert");
    if (ok)
        restrictStoreFile();
    return ok;
}

bool Userdb::deleteD(QString devicename)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM user WHERE devicename = ?"), {devicename},
                           "Userdb::deleteD");
}

bool Userdb::findByname(QString devicename)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("SELECT 1 FROM user WHERE devicename = ? LIMIT 1"),
                           {devicename}, "Userdb::findByname")
        && query.next();
}

QString Userdb::findpwd(QString devicename)
{
    QSqlQuery query(LocalTable::connection());
    if (LocalTable::run(query,
                        QStringLiteral("SELECT devicepassword FROM user WHERE devicename = ? ORDER BY id LIMIT 1"),
                        {devicename}, "Userdb::findpwd")
        && query.next())
        return query.value(0).toString();
    return QString();
}

bool Userdb::clear()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM user"), {}, "Userdb::clear");
}

bool Userdb::deleteAllReport()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM PanelChkResult"), {}, "Userdb::deleteAllReport");
}

bool Userdb::checkPassword(const DeviceVo &account, const QString &password)
{
    const bool match = PasswordHash::verify(password, account.devicepassword);
    if (!PasswordHash::isHashed(account.devicepassword)) {
        // A clear value left by an older version: compared this once and
        // replaced by its hash (same meaning), only if the row still holds it.
        // secure_delete zeroes the space the clear value leaves in the file.
        QSqlQuery query(LocalTable::connection());
        const bool secureBefore = query.exec(QStringLiteral("PRAGMA secure_delete")) && query.next()
            && query.value(0).toInt() == 1;
        query.exec(QStringLiteral("PRAGMA secure_delete = 1"));
        if (LocalTable::run(query,
                            QStringLiteral("UPDATE user SET devicepassword = ? WHERE id = ? AND devicepassword = ?"),
                            {PasswordHash::hash(account.devicepassword), account.id, account.devicepassword},
                            "Userdb::checkPassword"))
            restrictStoreFile();
        if (!secureBefore)
            query.exec(QStringLiteral("PRAGMA secure_delete = 0"));
    }
    return match;
}
