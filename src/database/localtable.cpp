#include "localtable.h"

#include "currentlanguage.h"

#include <QDebug>
#include <QSqlError>
#include <QVariant>

namespace LocalTable {

QSqlDatabase connection()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

bool prepare(QSqlQuery &query, const QString &sql, const char *context)
{
    if (query.prepare(sql))
        return true;
    qWarning().noquote() << context << "prepare failed:" << query.lastError().text();
    return false;
}

bool exec(QSqlQuery &query, const char *context)
{
    if (query.exec())
        return true;
    qWarning().noquote() << context << "failed:" << query.lastError().text();
    return false;
}

bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *context)
{
    if (!prepare(query, sql, context))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return exec(query, context);
}

QString language()
{
    return CurrentLanguage::getLanguage();
}

} // namespace LocalTable
