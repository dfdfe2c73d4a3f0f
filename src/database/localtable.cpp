/*
 * Shared SQL steps of the dictionary lists: each helper builds a query on the default connection,
 * prepares and binds through run, and logs failures under an "owner::operation" context made by
 * operation. Table and column names are spliced into the SQL text, while the user's text is only
 * ever bound.
 */
#include "localtable.h"

#include "currentlanguage.h"

#include <QDebug>
#include <QSqlError>
#include <QVariant>

namespace LocalTable {

QSqlDatabase connection()
{
    // Passing false returns the registered connection without opening it, so whoever opens the
    // store decides when that happens.
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

bool prepare(QSqlQuery& query, const QString& sql, const char* context)
{
    if (query.prepare(sql))
        return true;
    qWarning().noquote() << context << "prepare failed:" << query.lastError().text();
    return false;
}

bool exec(QSqlQuery& query, const char* context)
{
    if (query.exec())
        return true;
    qWarning().noquote() << context << "failed:" << query.lastError().text();
    return false;
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, const char* context)
{
    if (!prepare(query, sql, context))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return exec(query, context);
}

QString language()
{
    return CurrentLanguage::getLanguage();
}

namespace {
QByteArray operation(const char* owner, const char* name)
{
    return QByteArray(owner) + "::" + name;
}
} // namespace

bool readTexts(const QString& table, const char* idColumn, const char* textColumn, const char* owner,
    QVector<QPair<int, QString>>& rows)
{
    // For owner Inspectdb this is "Inspectdb::find"; the byte array has to outlive every call that
    // logs with its constData().
    const QByteArray context = operation(owner, "find");
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!run(query,
            QStringLiteral("SELECT %1, %2 FROM %3").arg(QLatin1String(idColumn), QLatin1String(textColumn), table), {},
            context.constData()))
        return false;
    // Rows go into a local vector first, so a fetch that fails part-way leaves the caller's rows
    // untouched.
    QVector<QPair<int, QString>> read;
    while (query.next())
        read.append({query.value(0).toInt(), query.value(1).toString()});
    // next() also returns false on a fetch error, so the error is checked after the loop to tell a
    // failure apart from the end of the rows.
    if (query.lastError().isValid()) {
        qWarning().noquote() << context << "failed:" << query.lastError().text();
        return false;
    }
    rows += read;
    return true;
}

bool insertText(const QString& table, const char* textColumn, const QString& text, const char* owner)
{
    QSqlQuery query(connection());
    return run(query, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, QLatin1String(textColumn)), {text},
        operation(owner, "insert").constData());
}

bool deleteAll(const QString& table, const char* owner)
{
    QSqlQuery query(connection());
    return run(query, QStringLiteral("DELETE FROM %1").arg(table), {}, operation(owner, "deleteall").constData());
}

} // namespace LocalTable
