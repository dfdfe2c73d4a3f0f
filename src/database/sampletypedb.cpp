#include "sampletypedb.h"

#include <QStringList>

#include "localtable.h"

namespace {
// Chinese (or no language at all) keeps its own list; every other known
// language shares the English one, Spanish and French included, so a save
// under those languages reads back what it wrote.
QString table()
{
    static const QStringList english = {QStringLiteral("English"), QStringLiteral("Spanish"), QStringLiteral("French"),
        QStringLiteral("Italian"), QStringLiteral("Russian"), QStringLiteral("Vietnamese"),
        QStringLiteral("Portuguese"), QStringLiteral("Ukrainian")};
    return english.contains(LocalTable::language()) ? QStringLiteral("sampletype_en") : QStringLiteral("sampletype");
}
} // namespace

Sampletypedb::Sampletypedb(QObject* parent) : QObject(parent) { }

Sampletypedb::~Sampletypedb() = default;

bool Sampletypedb::find(QVector<Sampletypevo>& resultVec)
{
    return LocalTable::findTexts(table(), "sampletypeid", "sampletypename", &Sampletypevo::sampletypeid,
        &Sampletypevo::sampletypename, "Sampletypedb", resultVec);
}

bool Sampletypedb::insert(Sampletypevo vo)
{
    return LocalTable::insertText(table(), "sampletypename", vo.sampletypename, "Sampletypedb");
}

bool Sampletypedb::deleteall()
{
    return LocalTable::deleteAll(table(), "Sampletypedb");
}
