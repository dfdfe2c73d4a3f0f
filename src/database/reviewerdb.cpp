#include "reviewerdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("reviewer"); }
} // namespace

Reviewerdb::Reviewerdb(QObject *parent) : QObject(parent) {}

Reviewerdb::~Reviewerdb() = default;

bool Reviewerdb::find(QVector<Reviewervo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT reviewerid, reviewername FROM %1").arg(table()), {},
                         "Reviewerdb::find"))
        return false;
    QVector<Reviewervo> rows;
    while (query.next()) {
        Reviewervo vo;
        vo.reviewerid = query.value(0).toInt();
        vo.reviewername = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Reviewerdb::insert(Reviewervo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (reviewername) VALUES (?)").arg(table()),
                           {vo.reviewername}, "Reviewerdb::insert");
}

bool Reviewerdb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Reviewerdb::deleteall");
}
