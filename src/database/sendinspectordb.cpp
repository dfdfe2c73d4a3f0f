/*
 * Maps the sendinspector table's sendinspectorid and sendinspectorname columns onto
 * Sendinspectorvo through the shared LocalTable helpers; each method is a single helper call
 * tagged "Sendinspectordb".
 */
#include "sendinspectordb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("sendinspector");
} // namespace

Sendinspectordb::Sendinspectordb(QObject* parent) : QObject(parent) { }

Sendinspectordb::~Sendinspectordb() = default;

bool Sendinspectordb::find(QVector<Sendinspectorvo>& resultVec)
{
    return LocalTable::findTexts(kTable, "sendinspectorid", "sendinspectorname", &Sendinspectorvo::sendinspectorid,
        &Sendinspectorvo::sendinspectorname, "Sendinspectordb", resultVec);
}

bool Sendinspectordb::insert(Sendinspectorvo vo)
{
    // Only the name is written; the id comes from the store.
    return LocalTable::insertText(kTable, "sendinspectorname", vo.sendinspectorname, "Sendinspectordb");
}

bool Sendinspectordb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Sendinspectordb");
}
