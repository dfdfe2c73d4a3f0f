/*
 * Wraps the animalsex table in three calls, each handed to LocalTable's shared helpers with the
 * column names, the Animalsexvo members to fill and a log tag.
 */
#include "animalsexdb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("animalsex");
} // namespace

Animalsexdb::Animalsexdb(QObject* parent) : QObject(parent) { }

Animalsexdb::~Animalsexdb() = default;

bool Animalsexdb::find(QVector<Animalsexvo>& resultVec)
{
    return LocalTable::findTexts(kTable, "amimalsexid", "animalsexname", &Animalsexvo::animalsexid,
        &Animalsexvo::animalsexname, "Animalsexdb", resultVec);
}

bool Animalsexdb::insert(Animalsexvo vo)
{
    return LocalTable::insertText(kTable, "animalsexname", vo.animalsexname, "Animalsexdb");
}

bool Animalsexdb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Animalsexdb");
}
