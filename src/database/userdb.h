#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

#include "devicevo.h"
#include "uservo.h"

// Device accounts. They have one home, the table user of the network-mode
// store (database.db3 in the working directory), whatever the current mode:
// the account dialog, the button fetch and the quiet pass all read the same
// rows. The account store has a connection of its own, opened for each
// operation and closed after it, so it always follows the file the working
// directory holds (a restore may have swapped it). A missing store is copied
// from its seed first, never created empty, and the file is kept owner-only.
//
// Passwords are kept as salted PBKDF2-SHA256 hashes (passwordhash.h), never
// in clear; nothing here logs a password. Names and passwords are bound
// parameters compared as exact text.
class Userdb : public QObject
{
    Q_OBJECT
public:
    explicit Userdb(QObject* parent = nullptr);
    ~Userdb() override;

    // Appends every account in insertion order; devicepassword holds the
    // stored (hashed) form. False when the query fails.
    bool find(QVector<DeviceVo>& resultVec);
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
    // Deletes every test record of the current store (the default
    // connection, not the account store).
    bool deleteAllReport();

    // Runs body, made of calls of this class, as one transaction of the
    // account store: every change lands or none does. True only after a
    // successful commit.
    bool together(const std::function<bool()>& body);

    // The cloud account check: true when password (the registration's
    // password read from the cloud) matches the account's stored password.
    // account is one record as find returned it (id and devicepassword are
    // used). A legacy clear stored value is compared in constant time too,
    // and is replaced by its hash in that row.
    bool checkPassword(const DeviceVo& account, const QString& password);

    // Start-up: moves the accounts that only the serial-mode store
    // (database.db2) holds, where older versions kept them in serial mode,
    // into the account store in their stored form (a legacy clear value is
    // hashed on the way). The serial store's account table is emptied in the
    // same transaction, so an account deleted later does not come back at
    // the next start. A missing serial store is left missing. False when the
    // move failed; nothing changed then.
    static bool adoptSerialStoreAccounts();
};
