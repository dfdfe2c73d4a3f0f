/*
 * Free functions for device accounts. verify checks a password against the cloud's first new
 * registration of a serial, and store and remove change the local Userdb. The legacy functions
 * write and read an INI account file under ./saveFile.
 */
#include "deviceaccounts.h"

#include "devicevo.h"
#include "mysqldatadb.h"
#include "passwordhash.h"
#include "userdb.h"

#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// Exact comparison whose time does not depend on where the texts first differ.
bool sameText(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // A length mismatch starts diff at 1, and the loop still runs over all of x, reading 0 past
    // y's end, so "ab" against "abc" gives 1.
    unsigned char diff = x.size() == y.size() ? 0 : 1;
    for (int i = 0; i < x.size(); ++i)
        diff |= static_cast<unsigned char>(x.at(i) ^ (i < y.size() ? y.at(i) : 0));
    return diff == 0;
}

} // namespace

namespace DeviceAccounts {

bool verify(MysqlDatadb& remote, const QString& serial, const QString& password, QVector<UserVo>& registrations)
{
    // Only the entries this call appends are looked at; the first of them, at index before,
    // decides.
    const int before = registrations.size();
    remote.findUser(serial, registrations);
    // No appended entry, whatever the cause, counts as not verified.
    if (registrations.size() == before)
        return false;
    return sameText(password, registrations.at(before).devicepassword);
}

bool store(Userdb& userdb, const QString& serial, const QString& password, bool replaceOthers)
{
    DeviceVo account;
    account.devicename = serial;
    account.devicepassword = password;
    // With replaceOthers false, the clear is skipped. Otherwise a failed clear short-circuits, so
    // insert never runs; both run inside userdb.together.
    return userdb.together([&] { return (!replaceOthers || userdb.clear()) && userdb.insert(account); });
}

bool remove(Userdb& userdb, const QString& serial)
{
    return userdb.deleteD(serial);
}

bool writeLegacyFile(const QString& serial, const QString& password)
{
    // The folder must exist before QSettings can write the file there.
    if (!QDir().mkpath(QStringLiteral("./saveFile")))
        return false;
    QSettings settings(legacyFilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("systemCfg/devicename"), serial);
    settings.setValue(QStringLiteral("systemCfg/devicepassword"), PasswordHash::hash(password));
    settings.sync();
    // sync flushes now, so status reports a write failure here rather than when settings is
    // destroyed.
    return settings.status() == QSettings::NoError;
}

DeviceVo readLegacyFile()
{
    QSettings settings(legacyFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("systemCfg"));
    DeviceVo account;
    account.devicename = settings.value(QStringLiteral("devicename")).toString();
    // The password is read only beside a serial, so a file holding a password alone gives an empty
    // account.
    if (!account.devicename.isEmpty())
        account.devicepassword = settings.value(QStringLiteral("devicepassword")).toString();
    return account;
}

QString legacyFilePath()
{
    return QStringLiteral("./saveFile/user.ini");
}

} // namespace DeviceAccounts
