#include "clinicaldiagnosisdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {
QString table() { return QStringLiteral("clinicaldiagnosis"); }
} // namespace

Clinicaldiagnosisdb::Clinicaldiagnosisdb(QObject *parent) : QObject(parent) {}

Clinicaldiagnosisdb::~Clinicaldiagnosisdb() = default;

bool Clinicaldiagnosisdb::find(QVector<Clinicaldiagnosisvo> &resultVec)
{
    QSqlQuery query(LocalTable::connection());
    if (!LocalTable::run(query, QStringLiteral("SELECT clinicalid, clinicalinformation FROM %1").arg(table()), {},
                         "Clinicaldiagnosisdb::find"))
        return false;
    QVector<Clinicaldiagnosisvo> rows;
    while (query.next()) {
        Clinicaldiagnosisvo vo;
        vo.clinicalid = query.value(0).toInt();
        vo.clinicalinformation = query.value(1).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

bool Clinicaldiagnosisdb::insert(Clinicaldiagnosisvo vo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("INSERT INTO %1 (clinicalinformation) VALUES (?)").arg(table()),
                           {vo.clinicalinformation}, "Clinicaldiagnosisdb::insert");
}

bool Clinicaldiagnosisdb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(table()), {},
                           "Clinicaldiagnosisdb::deleteall");
}
