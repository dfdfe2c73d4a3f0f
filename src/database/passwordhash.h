#pragma once

#include <QString>

// Salted PBKDF2-SHA256 password hashes for the device accounts, kept as the
// text "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
namespace PasswordHash {

// A new hash of password with a fresh random salt.
QString hash(const QString& password);

// True when stored has the hashed form (anything else is a legacy clear value).
bool isHashed(const QString& stored);

// True when password matches stored: hashed with the stored salt and
// iterations when stored is hashed, else compared with the clear value; both
// comparisons take the same time whatever the first differing byte.
bool verify(const QString& password, const QString& stored);

} // namespace PasswordHash
