/*
 * Forwards find, insert and deleteall to the LocalTable helpers for the table inspector; the
 * member pointers tell findTexts which Inspectorvo fields receive the id and the name.
 */
#include "inspectordb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("inspector");
} // namespace

Inspectordb::Inspectordb(QObject* parent) : QObject(parent) { }

Inspectordb::~Inspectordb() = default;

bool Inspectordb::find(QVector<Inspectorvo>& resultVec)
{
    return LocalTable::findTexts(kTable, "inspectorid", "inspectorname", &Inspectorvo::inspectorid,
        &Inspectorvo::inspectorname, "Inspectordb", resultVec);
}

bool Inspectordb::insert(Inspectorvo vo)
{
    return LocalTable::insertText(kTable, "inspectorname", vo.inspectorname, "Inspectordb");
}

bool Inspectordb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Inspectordb");
}
