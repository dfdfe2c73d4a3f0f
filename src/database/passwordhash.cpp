/*
 * Makes and checks password hashes. hash draws a 16-byte system-random salt and derives a 32-byte
 * PBKDF2-SHA256 key with 100000 iterations, writing both into the four-part text separated by $.
 * verify and isHashed share parse, which accepts only that text with an iteration count in bounds
 * and a 32-byte key.
 */
#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Bounds on a stored iteration count, so a damaged row cannot stall a check.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 1000000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyBytes);
}

// Equal-length comparison whose time does not depend on where the texts differ.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are OR-ed into one byte over the whole length, with no early exit.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool parse(const QString& stored, Parsed& out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Example: "pbkdf2-sha256$100000$<salt>$<key>" splits into four parts; base64 never contains
    // '$', so a fifth part means the text is not in this form.
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < kMinIterations || out.iterations > kMaxIterations)
        return false;
    const auto opts = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), opts);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), opts);
    // An empty salt or a key of any length other than 32 bytes marks the text as a legacy value
    // rather than a hash.
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != kKeyBytes)
        return false;
    out.salt = salt.decoded;
    out.key = key.decoded;
    return true;
}

} // namespace

namespace PasswordHash {

QString hash(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The 16 salt bytes are filled as 4 quint32 values, since fillRange works in 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / int(sizeof(quint32)));
    const QByteArray key = derive(password, salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool isHashed(const QString& stored)
{
    Parsed parsed;
    return parse(stored, parsed);
}

bool verify(const QString& password, const QString& stored)
{
    Parsed parsed;
    // A stored text that fails parse for any reason, a damaged hash included, is then compared as
    // a clear password.
    if (parse(stored, parsed))
        return sameBytes(derive(password, parsed.salt, parsed.iterations), parsed.key);
    // Legacy clear value: compare digests, so neither the length nor the
    // position of the first difference shows in the time taken.
    return sameBytes(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256),
        QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256));
}

} // namespace PasswordHash
