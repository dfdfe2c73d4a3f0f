/*
 * Keeps one lazily created MysqlData per process, owning the named QMYSQL connection and the
 * region. openDatabase reads the region's endpoint from CloudSettings each time, sets the account
 * and time-outs, opens the connection, then drops the password from the connection object.
 */
#include "mysqldata.h"

#include "cloudsettings.h"

#include <QDebug>
#include <QSqlError>

MysqlData* MysqlData::_instance = nullptr;

const char* MysqlData::connectionName()
{
    return "quib";
}

MysqlData* MysqlData::Instance()
{
    if (!_instance)
        _instance = new MysqlData;
    return _instance;
}

MysqlData::MysqlData() : m_region(QStringLiteral("cn"))
{
    // Reuses a connection of the same name if one is registered already, since adding it again
    // would replace the registered one.
    n_DataBase = QSqlDatabase::contains(connectionName())
        ? QSqlDatabase::database(connectionName(), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName());
}

void MysqlData::changeDatabase(QString dbname)
{
    // Only the exact text "cn" keeps the China region; "CN" or "de" both give "en".
    m_region = dbname == QLatin1String("cn") ? QStringLiteral("cn") : QStringLiteral("en");
}

QString MysqlData::region() const
{
    return m_region;
}

static QString masked(QString text, const CloudSettings::Endpoint& e)
{
    // Replaces each non-empty endpoint value with *** so that a driver message quoting the host,
    // account or database does not reach the log; empty values are skipped.
    for (const QString& secret : {e.password, e.user, e.host, e.database}) {
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("***"));
    }
    return text;
}

bool MysqlData::openDatabase()
{
    if (n_DataBase.isOpen())
        n_DataBase.close();

    CloudSettings::Endpoint e;
    QString reason;
    if (!CloudSettings::endpoint(CloudSettings::Mysql, m_region, &e, &reason)) {
        qWarning().noquote() << "remote database not configured:" << reason;
        return false;
    }
    n_DataBase.setHostName(e.host);
    n_DataBase.setPort(e.port);
    n_DataBase.setUserName(e.user);
    n_DataBase.setPassword(e.password);
    n_DataBase.setDatabaseName(e.database);
    // Without them an unreachable or hung server holds the GUI thread for
    // as long as the client library likes.
    n_DataBase.setConnectOptions(
        QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30"));

    const bool opened = n_DataBase.open();
    qDebug() << "qsqldatabase open了";
    if (!opened)
        qDebug().noquote() << "m_sqlDatabase open ERR:" << masked(n_DataBase.lastError().text(), e);
    // The account stays in the connection object only while it is needed.
    n_DataBase.setPassword(QString());
    return opened;
}

void MysqlData::closeDatabase()
{
    n_DataBase.close();
}
