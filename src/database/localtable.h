#pragma once

#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

// Small helpers shared by the data-access classes of the local store.
namespace LocalTable {

// The application's default connection, never opened here.
QSqlDatabase connection();

// Prepares sql on query (made on connection()); false (and the
// driver error logged with context) when it cannot be prepared.
bool prepare(QSqlQuery& query, const QString& sql, const char* context);

// Executes a prepared query; false (and the driver error logged with
// context) when it fails.
bool exec(QSqlQuery& query, const char* context);

// Prepares and executes sql with the given bound values in order.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, const char* context);

// The stored interface language.
QString language();

// ---- Dictionary lists: an integer id column and one text column ----------
// owner is the class name; the log lines read "<owner>::find" and so on.

// Appends every (id, text) row of table in store order; false (nothing
// appended) when the query fails.
bool readTexts(const QString& table, const char* idColumn, const char* textColumn, const char* owner,
    QVector<QPair<int, QString>>& rows);
// Adds one row holding text; the store assigns the id.
bool insertText(const QString& table, const char* textColumn, const QString& text, const char* owner);
// Deletes every row of table.
bool deleteAll(const QString& table, const char* owner);

// readTexts into the list's own value records.
template <typename Vo>
bool findTexts(const QString& table, const char* idColumn, const char* textColumn, int Vo::*id, QString Vo::*text,
    const char* owner, QVector<Vo>& resultVec)
{
    QVector<QPair<int, QString>> rows;
    if (!readTexts(table, idColumn, textColumn, owner, rows))
        return false;
    resultVec.reserve(resultVec.size() + rows.size());
    for (const auto& row : qAsConst(rows)) {
        Vo vo;
        vo.*id = row.first;
        vo.*text = row.second;
        resultVec.append(vo);
    }
    return true;
}

} // namespace LocalTable
