#include "inspectdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("inspectremark"); }
} // namespace

Inspectdb::Inspectdb(QObject *parent) : QObject(parent) {}

Inspectdb::~Inspectdb() = default;

bool Inspectdb::find(QVector<Inspectvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT inspectid, remark FROM %1").arg(table()), {},
                         "Inspectdb::find"))
        return false;
    QVector<Inspectvo> rows;
    while (query.next()) {
        Inspectvo vo;
        vo.inspectid = query.value(0).toInt();
        vo.remark = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Inspectdb::insert(Inspectvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (remark) VALUES (?)").arg(table()),
                           {vo.remark}, "Inspectdb::insert");
}

bool Inspectdb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Inspectdb::deleteall");
}
