/*
 * Maps the reviewer table's reviewerid and reviewername columns onto Reviewervo through the shared
 * LocalTable helpers; each method is one helper call tagged "Reviewerdb".
 */
#include "reviewerdb.h"

#include "localtable.h"

namespace {
const QString kTable = QStringLiteral("reviewer");
} // namespace

Reviewerdb::Reviewerdb(QObject* parent) : QObject(parent) { }

Reviewerdb::~Reviewerdb() = default;

bool Reviewerdb::find(QVector<Reviewervo>& resultVec)
{
    return LocalTable::findTexts(kTable, "reviewerid", "reviewername", &Reviewervo::reviewerid,
        &Reviewervo::reviewername, "Reviewerdb", resultVec);
}

bool Reviewerdb::insert(Reviewervo vo)
{
    return LocalTable::insertText(kTable, "reviewername", vo.reviewername, "Reviewerdb");
}

bool Reviewerdb::deleteall()
{
    return LocalTable::deleteAll(kTable, "Reviewerdb");
}
