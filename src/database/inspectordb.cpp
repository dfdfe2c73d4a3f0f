#include "inspectordb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("inspector"); }
} // namespace

Inspectordb::Inspectordb(QObject *parent) : QObject(parent) {}

Inspectordb::~Inspectordb() = default;

bool Inspectordb::find(QVector<Inspectorvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT inspectorid, inspectorname FROM %1").arg(table()), {},
                         "Inspectordb::find"))
        return false;
    QVector<Inspectorvo> rows;
    while (query.next()) {
        Inspectorvo vo;
        vo.inspectorid = query.value(0).toInt();
        vo.inspectorname = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Inspectordb::insert(Inspectorvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (inspectorname) VALUES (?)").arg(table()),
                           {vo.inspectorname}, "Inspectordb::insert");
}

bool Inspectordb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Inspectordb::deleteall");
}
