#ifndef LOCALTABLE_H
#define LOCALTABLE_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Small helpers shared by the data-access classes of the local store.
namespace LocalTable {

// The application's default connection, never opened here.
QSqlDatabase connection();

// Prepares sql on query (made on connection()); false (and the
// driver error logged with context) when it cannot be prepared.
bool prepare(QSqlQuery &query, const QString &sql, const char *context);

// Executes a prepared query; false (and the driver error logged with
// context) when it fails.
bool exec(QSqlQuery &query, const char *context);

// Prepares and executes sql with the given bound values in order.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *context);

// The stored interface language.
QString language();

} // namespace LocalTable

#endif // LOCALTABLE_H
