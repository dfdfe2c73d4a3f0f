#include "sampletypedb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "localtable.h"

namespace {
// Chinese (or no language at all) keeps its own list; every other known
// language shares the English one, Spanish and French included, so a save
// under those languages reads back what it wrote.
QString table()
{
    static const QStringList english = {
        QStringLiteral("English"), QStringLiteral("Spanish"), QStringLiteral("French"),
        QStringLiteral("Italian"), QStringLiteral("Russian"), QStringLiteral("Vietnamese"),
        QStringLiteral("Portuguese"), QStringLiteral("Ukrainian")};
    return english.contains(LocalTable::language()) ? QStringLiteral("sampletype_en")
                                                    : QStringLiteral("sampletype");
}
} // namespace

Sampletypedb::Sampletypedb(QObject *parent) : QObject(parent) {}

Sampletypedb::~Sampletypedb() = default;

bool Sampletypedb::find(QVector<Sampletypevo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT sampletypeid, sampletypename FROM %1").arg(table()), {},
                         "Sampletypedb::find"))
        return false;
    QVector<Sampletypevo> rows;
    while (query.next()) {
        Sampletypevo vo;
        vo.sampletypeid = query.value(0).toInt();
        vo.sampletypename = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Sampletypedb::insert(Sampletypevo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (sampletypename) VALUES (?)").arg(table()),
                           {vo.sampletypename}, "Sampletypedb::insert");
}

bool Sampletypedb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Sampletypedb::deleteall");
}
