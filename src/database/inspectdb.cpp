/*
 * Each call forwards to a LocalTable helper with the table inspectremark and the owner name used
 * in log lines, so the SQL text and the error logging are shared with the other lists.
 */
#include "inspectdb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("inspectremark");
} // namespace

Inspectdb::Inspectdb(QObject* parent) : QObject(parent) { }

Inspectdb::~Inspectdb() = default;

bool Inspectdb::find(QVector<Inspectvo>& resultVec)
{
    return LocalTable::findTexts(
        kTable, "inspectid", "remark", &Inspectvo::inspectid, &Inspectvo::remark, "Inspectdb", resultVec);
}

bool Inspectdb::insert(Inspectvo vo)
{
    return LocalTable::insertText(kTable, "remark", vo.remark, "Inspectdb");
}

bool Inspectdb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Inspectdb");
}
