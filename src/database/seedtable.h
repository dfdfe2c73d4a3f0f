#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One table's rows in the text form the stores are seeded and upgraded from
// (resources/db/README.md): UTF-8, a header line of column names, one row per
// line, fields separated by tabs, the escapes \n \t \\ and \N (alone: NULL).
class SeedTable
{
public:
    QString table; // the file's base name
    QStringList columns;
    QVector<QVector<QVariant>> rows; // text values; NULL as a null QVariant of type String

    // Parses a file (a resource path works too). On failure returns false and
    // sets error to a message naming the file and line.
    bool read(const QString& path, QString* error);
    // Parses text; name is used in messages only.
    bool parse(const QByteArray& text, const QString& name, QString* error);

    // Inserts every row into `table` of db with one prepared statement, every
    // value bound. Stops at the first failure, returning false with the
    // driver's error; the caller owns the transaction.
    bool insertInto(QSqlDatabase db, QString* error) const;
    // The same into another table of the same columns.
    bool insertInto(QSqlDatabase db, const QString& targetTable, QString* error) const;

    // "INSERT INTO <table> (<columns>) VALUES (?, ...)", names quoted, for
    // callers that run the rows one by one.
    QString insertStatement(const QString& targetTable) const;
};
