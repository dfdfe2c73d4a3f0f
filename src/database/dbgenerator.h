#pragma once

#include <QSqlDatabase>
#include <QString>

// Builds the thirteen base tables of a record store, with their starting
// rows, in both store files of the working directory. The program itself
// starts from the seed stores; this makes a store from nothing.
class DBgenerator
{
public:
    // Runs initTable() on "database.db3" and then "database.db2", then opens
    // the store of the current mode on its own connection.
    DBgenerator();

    bool openDatabase();
    void closeDatabase();
    // Creates each of the thirteen tables that does not exist yet.
    bool initTable();
    bool isExistTable(QString table);
    bool createTable(QString table);

    // The thirteen tables in the order they are created.
    static const QStringList& tableNames();

private:
    bool ensureOpen();
    bool exec(const QString& sql);
    bool insertRows(const QString& table);
    void prepareStoreFile(const QString& file);

    QSqlDatabase m_DataBase;
};
