#pragma once

// What the data layer's record reads share with the record list's read
// (recordlistread.cpp); nothing outside src/database includes this.
#include "indexdb.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

struct sqlite3;

// The patient text as every reader of a record takes it apart: an array (or
// no document) reads as an empty object; toString() of a missing or
// non-string member is empty. parsed tells whether the text was JSON.
QJsonObject patientObject(const QString& patientinfo, bool& parsed);

// Sort key of SQLite's ORDER BY on one value: NULL sorts before numbers,
// numbers before texts, texts before blobs. Texts compare by UTF-16 code
// unit, which is SQLite's byte order for every text but those mixing
// characters beyond U+FFFF with U+E000..U+FFFF (never the case for times).
struct SortKey
{
    int storageClass = 0;
    double number = 0;
    QString text;
    QByteArray blob;
};

SortKey sortKey(const QVariant& value);
// True when a sorts after b under ORDER BY ... ASC.
bool sortsAfter(const SortKey& a, const SortKey& b);

// The list read's statement for the rows meeting `where`.
QString selectListRows(const QString& where);

// The SQLite handle of the default connection, or null.
sqlite3* storeHandle();

// Makes the search's patient functions known to a connection (once; later
// calls find them): list_patient_field(patientinfo, key) is the field "name",
// "division", "id" or "number" as the list shows it (PatientFields), and
// list_patient_contains(patientinfo, key, text) is 1 when that field holds
// the text literally, ASCII letters in either case (as SQLite's LIKE).
// False when the connection refuses them (logged) or db is null.
bool addSearchFunctions(sqlite3* db);
// The SQL of the record's patient field as the list shows it; of the search
// for a text (one bound value) inside it.
QString listedPatientField(const char* key);
QString listedPatientContains(const char* key);

// Runs a list read of the rows meeting `where` and appends them in list
// order; false (nothing appended) when the statement fails. `split` allows
// several connections.
bool readListRows(
    const QString& where, const QVariantList& values, bool split, const char* context, QVector<RecordListRow>& out);
