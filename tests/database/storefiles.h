#pragma once

// Helpers of the store tests: copies of the embedded seeds, a separate
// connection per file, and a full dump to compare two states of a store.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace StoreFiles {

// Copies an embedded seed (":/DB/Chinese/<name>") to path, owner read-write.
inline bool copySeed(const QString& name, const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(":/DB/Chinese/") + name, path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A connection of its own on one file; close it with StoreFiles::close.
inline QSqlDatabase open(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
    db.setDatabaseName(path);
    db.open();
    return db;
}

inline void close(QSqlDatabase& db)
{
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

inline QVariant scalar(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

inline int rowCount(const QSqlDatabase& db, const QString& table)
{
    const QVariant v = scalar(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    return v.isValid() ? v.toInt() : -1;
}

inline QStringList tables(const QSqlDatabase& db)
{
    QStringList names;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
                              "ORDER BY name"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Drops every table of the file at path but keep; false when a drop fails.
inline bool keepOnly(const QString& path, const QString& keep)
{
    QSqlDatabase db = open(path);
    bool ok = db.isOpen();
    for (const QString& table : tables(db)) {
        if (table != keep)
            ok = QSqlQuery(db).exec(QStringLiteral("DROP TABLE \"%1\"").arg(table)) && ok;
    }
    close(db);
    return ok;
}

// Every row of a query as "v1|v2|...", NULL shown as <NULL>.
inline QStringList rows(const QSqlDatabase& db, const QString& sql)
{
    QStringList out;
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {QStringLiteral("<query failed>")};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? QStringLiteral("<NULL>") : query.value(i).toString());
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// The whole store: schema, counters and every row of every table, one line
// each, prefixed by the table's name.
inline QStringList dump(const QString& path)
{
    QSqlDatabase db = open(path);
    QStringList out = rows(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    const QStringList names = tables(db) << QStringLiteral("sqlite_sequence");
    for (const QString& table : names) {
        for (const QString& row : rows(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            out << table + QLatin1Char(':') + row;
    }
    close(db);
    return out;
}

} // namespace StoreFiles
