#include "mysqladmin.h"

#include "cloudini.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace MysqlAdmin {

QSqlDatabase admin()
{
    const QString name = QStringLiteral("admin");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(CloudIni::peer("VCD_MYSQL_HOST"));
    db.setPort(CloudIni::peer("VCD_MYSQL_PORT").toInt());
    db.setUserName(CloudIni::peer("VCD_MYSQL_ADMIN_USER"));
    db.setPassword(CloudIni::peer("VCD_MYSQL_ADMIN_PASSWORD"));
    db.setDatabaseName(CloudIni::peer("VCD_MYSQL_DATABASE"));
    db.open();
    return db;
}

bool adminExec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(admin());
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

} // namespace MysqlAdmin
