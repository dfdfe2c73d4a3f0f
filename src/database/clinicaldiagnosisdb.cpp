/*
 * Wraps the clinicaldiagnosis table in three calls forwarded to LocalTable's shared helpers. Each
 * call passes the id and text columns, the Clinicaldiagnosisvo members they fill and the tag used
 * in log lines.
 */
#include "clinicaldiagnosisdb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("clinicaldiagnosis");
} // namespace

Clinicaldiagnosisdb::Clinicaldiagnosisdb(QObject* parent) : QObject(parent) { }

Clinicaldiagnosisdb::~Clinicaldiagnosisdb() = default;

bool Clinicaldiagnosisdb::find(QVector<Clinicaldiagnosisvo>& resultVec)
{
    return LocalTable::findTexts(kTable, "clinicalid", "clinicalinformation", &Clinicaldiagnosisvo::clinicalid,
        &Clinicaldiagnosisvo::clinicalinformation, "Clinicaldiagnosisdb", resultVec);
}

bool Clinicaldiagnosisdb::insert(Clinicaldiagnosisvo vo)
{
    return LocalTable::insertText(kTable, "clinicalinformation", vo.clinicalinformation, "Clinicaldiagnosisdb");
}

bool Clinicaldiagnosisdb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Clinicaldiagnosisdb");
}
