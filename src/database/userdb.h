#ifndef USERDB_H
#define USERDB_H

#include <QObject>
#include <QString>
#include <QVector>

#include "devicevo.h"
#include "uservo.h"

// Device accounts (table user) on the default SQLite connection.
// Passwords are kept as salted PBKDF2-SHA256 hashes (passwordhash.h), never
// in clear; nothing here logs a password. Names and passwords are bound
// parameters compared as exact text.
class Userdb : public QObject
{
    Q_OBJECT
public:
    explicit Userdb(QObject *parent = nullptr);
    ~Userdb() override;

    // Appends every account in insertion order; devicepassword holds the
    // stored (hashed) form. False when the query fails.
    bool find(QVector<DeviceVo> &resultVec);
    // Adds one account. A clear devicepassword is hashed with a fresh salt;
    // one already in the hashed form (the legacy account file carries it) is
    // stored as it is. Returns the statement's result.
    bool insert(DeviceVo deviceVo);
    // Deletes every account of that device name.
    bool deleteD(QString devicename);
    // True when an account of exactly that device name exists.
    bool findByname(QString devicename);
    // The stored (hashed) password of the first account of that name; empty
    // when there is none or the query fails. Never show it to the user.
    QString findpwd(QString devicename);
    // Deletes every account.
    bool clear();
    // Deletes every test record of the current store.
    bool deleteAllReport();

    // The cloud account check: true when password (the registration's
    // password read from the cloud) matches the account's stored password.
    // account is one record as find returned it (id and devicepassword are
    // used). A legacy clear stored value is compared in constant time too,
    // and is replaced by its hash in that row.
    bool checkPassword(const DeviceVo &account, const QString &password);
};

#endif // USERDB_H
