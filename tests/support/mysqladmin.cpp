/*
 * Gives tests a MySQL connection named admin, built once from the peer settings read through
 * CloudIni and then reused by name. It runs prepared statements on that connection, including a
 * multi-row insert of report fixtures.
 */
#include "mysqladmin.h"

#include "cloudini.h"

#include <QDateTime>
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
    // The statement is prepared and its values are bound positionally, so the ? placeholders take
    // the values in order.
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

bool addCloudReports(const QString& device, int first, int count)
{
    QString sql = QStringLiteral(
        "INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, panelindex, panellot, "
        "patientinfo, softversion, summary, testresults, zipname, resultserr, state) VALUES ");
    QVariantList values;
    // For example, first 5 with count 2 adds rows 5 and 6 tested at 08:05 and 08:06, with four
    // bound values per row.
    for (int i = first; i < first + count; ++i) {
        sql += QStringLiteral("(?, ?, 0, ?, 1, 0, 1, ?, '{\"name\":\"Rex\"}', '1.0', '', "
                              "'[{\"N\":\"ALB\",\"I\":[30,25,40,10,60,\"g/L\"]}]', '', 0, 1),");
        values << i << QDateTime(QDate(2026, 5, 1), QTime(8, 0)).addSecs(i * 60) << device << i;
    }
    // Drops the comma after the last row group.
    sql.chop(1);
    return adminExec(sql, values);
}

} // namespace MysqlAdmin
