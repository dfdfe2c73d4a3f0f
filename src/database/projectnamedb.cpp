/*
 * Looks up a panel in projectInfo on the configStatic connection and turns its langId into display
 * text through Translateword; the first column is taken as the panel id.
 */
#include "projectnamedb.h"

#include "dataaccess.h"
#include "translateword.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

Projectnamedb::Projectnamedb(QObject* parent) : QObject(parent) { }

Projectnamedb::~Projectnamedb() = default;

bool Projectnamedb::find(int id, QVector<Projectnamevo>& result)
{
    QSqlQuery query(dataAccess::instance()->getDb(QStringLiteral("configStatic")));
    if (!query.exec(QStringLiteral("SELECT * FROM projectInfo WHERE id = %1").arg(id)))
        return false;

    // Found by name once, outside the loop.
    const int langIdColumn = query.record().indexOf(QStringLiteral("langId"));
    while (query.next()) {
        result.append(
            Projectnamevo(query.value(0).toInt(), Translateword::instance()->trans(query.value(langIdColumn).toInt())));
    }
    return true;
}
