#include "animalsexdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("animalsex"); }
} // namespace

Animalsexdb::Animalsexdb(QObject *parent) : QObject(parent) {}

Animalsexdb::~Animalsexdb() = default;

bool Animalsexdb::find(QVector<Animalsexvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT amimalsexid, animalsexname FROM %1").arg(table()), {},
                         "Animalsexdb::find"))
        return false;
    QVector<Animalsexvo> rows;
    while (query.next()) {
        Animalsexvo vo;
        vo.animalsexid = query.value(0).toInt();
        vo.animalsexname = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Animalsexdb::insert(Animalsexvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (animalsexname) VALUES (?)").arg(table()),
                           {vo.animalsexname}, "Animalsexdb::insert");
}

bool Animalsexdb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Animalsexdb::deleteall");
}
