#include "speciesdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("species"); }
} // namespace

Speciesdb::Speciesdb(QObject *parent) : QObject(parent) {}

Speciesdb::~Speciesdb() = default;

bool Speciesdb::find(QVector<Speciesvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT speciesid, speciesname FROM %1").arg(table()), {},
                         "Speciesdb::find"))
        return false;
    QVector<Speciesvo> rows;
    while (query.next()) {
        Speciesvo vo;
        vo.speciesid = query.value(0).toInt();
        vo.speciesname = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Speciesdb::insert(Speciesvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (speciesname) VALUES (?)").arg(table()),
                           {vo.speciesname}, "Speciesdb::insert");
}

bool Speciesdb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Speciesdb::deleteall");
}
