/*
 * Reads and writes the referencevalue table of test items through LocalTable, turning each row's
 * three columns into a Referencevaluevo. find reads every row. When that read adds nothing, find
 * seeds the table with initData and reads once more. The other methods each run one statement.
 */
#include "referencevaluedb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {

// Rows collect in a local vector and are appended only when the cursor ended without a driver
// error, so a failed read leaves resultVec as it was.
bool readRows(QSqlQuery& query, QVector<Referencevaluevo>& resultVec)
{
    QVector<Referencevaluevo> rows;
    while (query.next()) {
        Referencevaluevo vo;
        // Indexes 0, 1 and 2 follow the column order of both SELECT statements.
        vo.projectid = query.value(0).toInt();
        vo.projectname = query.value(1).toString();
        vo.projectchnname = query.value(2).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool readAll(QVector<Referencevaluevo>& resultVec)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("SELECT projectid, projectname, projectchnname FROM referencevalue"),
               {}, "Referencevaluedb::find")
        && readRows(query, resultVec);
}

} // namespace

Referencevaluedb::Referencevaluedb(QObject* parent) : QObject(parent) { }

Referencevaluedb::~Referencevaluedb() = default;

bool Referencevaluedb::find(QVector<Referencevaluevo>& resultVec)
{
    // The comparison uses the starting size because resultVec may already hold the caller's
    // entries.
    const int before = resultVec.size();
    if (!readAll(resultVec))
        return false;
    // An emptied list gets the seed items back.
    if (resultVec.size() == before && initData())
        return readAll(resultVec);
    return true;
}

bool Referencevaluedb::findByprojectchnname(QString projectname, QVector<Referencevaluevo>& resultVec)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query,
               QStringLiteral("SELECT projectid, projectname, projectchnname FROM referencevalue "
                              "WHERE projectname = ?"),
               {projectname}, "Referencevaluedb::findByprojectchnname")
        && readRows(query, resultVec);
}

bool Referencevaluedb::insert(Referencevaluevo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query,
        QStringLiteral("INSERT INTO referencevalue (projectname, projectchnname) VALUES (?, ?)"),
        {vo.projectname, vo.projectchnname}, "Referencevaluedb::insert");
}

bool Referencevaluedb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM referencevalue"), {}, "Referencevaluedb::deleteall");
}

bool Referencevaluedb::initData()
{
    static const char* const items[][2] = {
        {"Ca*P", "钙磷乘积"},
        {"APTT", "部分凝血活酶时间"},
        {"PT", "凝血酶原时间"},
        {"TT", "凝血酶时间"},
        {"FIB", "纤维蛋白原"},
        {"LAC", "乳酸"},
    };
    bool any = false;
    for (const auto& item : items) {
        Referencevaluevo vo;
        vo.projectname = QString::fromUtf8(item[0]);
        vo.projectchnname = QString::fromUtf8(item[1]);
        // insert comes first so every item is tried even after one has succeeded; written the
        // other way round, the || would skip the remaining inserts.
        any = insert(vo) || any;
    }
    return any;
}
