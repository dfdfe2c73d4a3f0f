#pragma once

#include <QSqlDatabase>
#include <QString>

// Process-wide holder of the remote connection "quib" (driver QMYSQL) to the
// cloud database of the current region. The connection is opened afresh by
// every remote operation and closed after it, so a region change takes
// effect at the next operation and a connection the server dropped never
// lingers. Server, account and database come from CloudSettings at each
// open; connect time-out 5 s, read and write time-outs 30 s.
class MysqlData
{
public:
    static MysqlData* Instance();

    // "cn" (exactly) selects the China region, any other text the overseas
    // one. Restarting the AMQP client belongs to the caller (the program's
    // entry wires both to CurrentLanguage::setDbsource).
    void changeDatabase(QString dbname);
    QString region() const;

    // Closes the connection if open, then opens it on the current region's
    // server. Logs "qsqldatabase open了", and on failure "m_sqlDatabase open
    // ERR:" with the driver's error (hosts and accounts masked).
    bool openDatabase();
    void closeDatabase();

    static const char* connectionName();

private:
    MysqlData();

    QSqlDatabase s_DataBase; // never opened or read
    QSqlDatabase n_DataBase; // the connection "quib"
    QString m_region;
    static MysqlData* _instance;
};
