#pragma once

#include "devicevo.h"
#include "uservo.h"

#include <QString>
#include <QVector>

class MysqlDatadb;
class Userdb;

// The steps of adding and removing device accounts, free of widgets so the
// account dialogs only ask and report. Passwords are never logged.
namespace DeviceAccounts {

// Asks the cloud for the active registrations of serial (appended to
// registrations) and tells whether the first one carries exactly password.
// An unreachable cloud or a failed query counts as not verified.
bool verify(MysqlDatadb& remote, const QString& serial, const QString& password, QVector<UserVo>& registrations);

// Stores the account with its password hashed. With replaceOthers every
// other account goes in the same transaction: on any failure nothing
// changes. False when the store refused it.
bool store(Userdb& userdb, const QString& serial, const QString& password, bool replaceOthers);

// Deletes the accounts of serial; false when the store refused it.
bool remove(Userdb& userdb, const QString& serial);

// Writes the legacy account file "./saveFile/user.ini" of the working
// directory, which the main window imports at its next start; the password
// goes in hashed. False when the file cannot be written.
bool writeLegacyFile(const QString& serial, const QString& password);
// The legacy account file's serial and, beside a serial only, its stored
// password, read as UTF-8; absent file or keys give empty texts.
DeviceVo readLegacyFile();
QString legacyFilePath();

} // namespace DeviceAccounts
