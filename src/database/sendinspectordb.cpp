#include "sendinspectordb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("sendinspector"); }
} // namespace

Sendinspectordb::Sendinspectordb(QObject *parent) : QObject(parent) {}

Sendinspectordb::~Sendinspectordb() = default;

bool Sendinspectordb::find(QVector<Sendinspectorvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT sendinspectorid, sendinspectorname FROM %1").arg(table()), {},
                         "Sendinspectordb::find"))
        return false;
    QVector<Sendinspectorvo> rows;
    while (query.next()) {
        Sendinspectorvo vo;
        vo.sendinspectorid = query.value(0).toInt();
        vo.sendinspectorname = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Sendinspectordb::insert(Sendinspectorvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (sendinspectorname) VALUES (?)").arg(table()),
                           {vo.sendinspectorname}, "Sendinspectordb::insert");
}

bool Sendinspectordb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Sendinspectordb::deleteall");
}
