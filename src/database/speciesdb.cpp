/*
 * Maps the species table's speciesid and speciesname columns onto Speciesvo through the shared
 * LocalTable helpers, one helper call per method, each tagged "Speciesdb".
 */
#include "speciesdb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("species");
} // namespace

Speciesdb::Speciesdb(QObject* parent) : QObject(parent) { }

Speciesdb::~Speciesdb() = default;

bool Speciesdb::find(QVector<Speciesvo>& resultVec)
{
    return LocalTable::findTexts(
        kTable, "speciesid", "speciesname", &Speciesvo::speciesid, &Speciesvo::speciesname, "Speciesdb", resultVec);
}

bool Speciesdb::insert(Speciesvo vo)
{
    return LocalTable::insertText(kTable, "speciesname", vo.speciesname, "Speciesdb");
}

bool Speciesdb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Speciesdb");
}
