/*
 * Turns a tab-separated seed text into column names and rows of QVariant values, then writes those
 * rows into a database table. read opens a file and names the table after it. parse decodes and
 * checks the text line by line, using unescapeField for each field. insertInto binds each parsed
 * row to one prepared statement built by insertStatement. parse must succeed before an insert,
 * since inserts use the columns and rows it fills.
 */
#include "seedtable.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

namespace {

// Undoes the escapes of one field; false on a backslash that starts no escape.
bool unescapeField(const QString& raw, QVariant* value)
{
    // Only a field that is exactly \N is NULL; "x\N" fails at the N, which starts no known escape.
    if (raw == QLatin1String("\\N")) {
        *value = QVariant(QVariant::String);
        return true;
    }
    QString out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\')) {
            out.append(c);
            continue;
        }
        // A backslash as the last character has nothing to escape, so the field is rejected.
        if (++i == raw.size())
            return false;
        switch (raw.at(i).unicode()) {
        case 'n':
            out.append(QLatin1Char('\n'));
            break;
        case 't':
            out.append(QLatin1Char('\t'));
            break;
        case '\\':
            out.append(QLatin1Char('\\'));
            break;
        default:
            return false;
        }
    }
    *value = out;
    return true;
}

// Embedded quotes are doubled inside the identifier quotes, so my"col becomes "my""col".
QString quotedName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

bool SeedTable::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    // completeBaseName drops only the last suffix: "species.tsv" gives species, and "a.b.tsv"
    // gives a.b.
    table = QFileInfo(path).completeBaseName();
    return parse(file.readAll(), path, error);
}

bool SeedTable::parse(const QByteArray& text, const QString& name, QString* error)
{
    // Both lists are cleared first so a reused object does not mix in the columns or rows of an
    // earlier text.
    columns.clear();
    rows.clear();

    QTextCodec::ConverterState state;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QString decoded = utf8->toUnicode(text.constData(), text.size(), &state);
    // Any undecodable byte rejects the whole text rather than leaving replacement characters in
    // the seed.
    if (state.invalidChars > 0) {
        *error = QStringLiteral("%1: not valid UTF-8").arg(name);
        return false;
    }
    // Without this, a leading byte order mark would become part of the first column name.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    // The final line end is optional.
    if (decoded.endsWith(QLatin1Char('\n')))
        decoded.chop(1);
    if (decoded.endsWith(QLatin1Char('\r')))
        decoded.chop(1);
    if (decoded.isEmpty()) {
        *error = QStringLiteral("%1: no header line").arg(name);
        return false;
    }

    const QStringList lines = decoded.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        // Each line also drops its own carriage return, so files with CRLF line ends parse the
        // same way.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        const int lineNo = n + 1;
        if (n == 0) {
            for (const QString& column : fields) {
                if (column.isEmpty() || columns.contains(column)) {
                    *error = QStringLiteral("%1:1: empty or repeated column name \"%2\"").arg(name, column);
                    return false;
                }
                columns.append(column);
            }
            continue;
        }
        // Every row must match the header; a two-field line under a three-column header fails with
        // "2 fields, the header has 3".
        if (fields.size() != columns.size()) {
            *error = QStringLiteral("%1:%2: %3 fields, the header has %4")
                         .arg(name)
                         .arg(lineNo)
                         .arg(fields.size())
                         .arg(columns.size());
            return false;
        }
        QVector<QVariant> row;
        row.reserve(fields.size());
        for (const QString& field : fields) {
            QVariant value;
            if (!unescapeField(field, &value)) {
                *error = QStringLiteral("%1:%2: unknown escape in \"%3\"").arg(name).arg(lineNo).arg(field);
                return false;
            }
            row.append(value);
        }
        rows.append(row);
    }
    return true;
}

bool SeedTable::insertInto(QSqlDatabase db, QString* error) const
{
    return insertInto(db, table, error);
}

QString SeedTable::insertStatement(const QString& targetTable) const
{
    QStringList names;
    QStringList marks;
    for (const QString& column : columns) {
        names.append(quotedName(column));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedName(targetTable), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

bool SeedTable::insertInto(QSqlDatabase db, const QString& targetTable, QString* error) const
{
    QSqlQuery query(db);
    // The statement is prepared once and rebound for each row, with values bound by position in
    // column order.
    if (!query.prepare(insertStatement(targetTable))) {
        *error = QStringLiteral("%1: %2").arg(targetTable, query.lastError().text());
        return false;
    }
    for (int r = 0; r < rows.size(); ++r) {
        const QVector<QVariant>& row = rows.at(r);
        for (int c = 0; c < row.size(); ++c)
            query.bindValue(c, row.at(c));
        // The reported row number counts data rows from 1, not file lines.
        if (!query.exec()) {
            *error = QStringLiteral("%1 row %2: %3").arg(targetTable).arg(r + 1).arg(query.lastError().text());
            return false;
        }
    }
    return true;
}
