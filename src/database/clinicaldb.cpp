/*
 * Reads and writes the clinical-significance texts in the table of the current interface language.
 * currentTable looks that table up through tableForLanguage at every call, so a language change
 * takes effect at the next query. All statements run on LocalTable's connection with bound values;
 * only the table name goes into the SQL text, and it comes from the fixed map or its fallback.
 * Rows come back through readRows, which hands over every row or none.
 */
#include "clinicaldb.h"

#include <QDebug>
#include <QHash>
#include <QStringList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "localtable.h"

namespace {

QString currentTable()
{
    return Clinicaldb::tableForLanguage(LocalTable::language());
}

// Rows are gathered locally and appended only when the loop ended without an error, so a query
// that fails part way leaves resultVec as it was; rows it already held are kept.
bool readRows(QSqlQuery& query, QVector<Clinicalvo>& resultVec)
{
    QVector<Clinicalvo> rows;
    while (query.next()) {
        Clinicalvo vo;
        vo.id = query.value(0).toInt();
        vo.projectname = query.value(1).toString();
        vo.projectvalue = query.value(2).toString();
        vo.remark = query.value(3).toString();
        rows.append(vo);
    }
    if (query.lastError().isValid())
        return false;
    resultVec += rows;
    return true;
}

} // namespace

Clinicaldb::Clinicaldb(QObject* parent) : QObject(parent) { }

Clinicaldb::~Clinicaldb() = default;

QString Clinicaldb::tableForLanguage(const QString& language)
{
    static const QHash<QString, QString> tables = {
        {QStringLiteral("English"), QStringLiteral("clinical_en")},
        {QStringLiteral("Spanish"), QStringLiteral("clinical_sp")},
        {QStringLiteral("French"), QStringLiteral("clinical_fr")},
        {QStringLiteral("Italian"), QStringLiteral("clinical_it")},
        {QStringLiteral("Russian"), QStringLiteral("clinical_ru")},
        {QStringLiteral("Vietnamese"), QStringLiteral("clinical_vi")},
        {QStringLiteral("Portuguese"), QStringLiteral("clinical_po")},
        {QStringLiteral("Ukrainian"), QStringLiteral("clinical_uk")},
    };
    // A name not in the map, an empty one included, falls back to clinical: "Chinese" reads the
    // table clinical.
    return tables.value(language, QStringLiteral("clinical"));
}

bool Clinicaldb::findByName(Clinicalvo clinicalvo, QVector<Clinicalvo>& resultVec)
{
    const QString language = LocalTable::language();
    static const QStringList logged = {QStringLiteral("French"), QStringLiteral("Italian"), QStringLiteral("Ukrainian"),
        QStringLiteral("Vietnamese"), QStringLiteral("Portuguese"), QStringLiteral("Russian")};
    // Only these languages log the key being looked up; English and the others look it up
    // silently.
    if (logged.contains(language))
        qDebug() << clinicalvo.projectname << clinicalvo.projectvalue;

    QSqlQuery query(LocalTable::connection());
    const QString sql = QStringLiteral("SELECT id, projectname, projectvalue, remark FROM %1 "
                                       "WHERE projectname = ? AND projectvalue = ?")
                            .arg(tableForLanguage(language));
    // A failed statement and a failed read both return false, and resultVec then holds only what
    // it held before.
    if (!LocalTable::run(query, sql, {clinicalvo.projectname, clinicalvo.projectvalue}, "Clinicaldb::findByName")
        || !readRows(query, resultVec)) {
        qDebug() << "11";
        return false;
    }
    return true;
}

bool Clinicaldb::find(QVector<Clinicalvo>& resultVec)
{
    QSqlQuery query(LocalTable::connection());
    const QString sql = QStringLiteral("SELECT id, projectname, projectvalue, remark FROM %1").arg(currentTable());
    if (!LocalTable::prepare(query, sql, "Clinicaldb::find") || !query.exec() || !readRows(query, resultVec)) {
        qWarning() << "Clinicaldb::find query error:" << query.lastError().text();
        return false;
    }
    return true;
}

bool Clinicaldb::insert(Clinicalvo clinicalvo)
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query,
        QStringLiteral("INSERT INTO %1 (projectname, projectvalue, remark) VALUES (?, ?, ?)").arg(currentTable()),
        {clinicalvo.projectname, clinicalvo.projectvalue, clinicalvo.remark}, "Clinicaldb::insert");
}

bool Clinicaldb::deleteone(QString remark)
{
    QSqlQuery query(LocalTable::connection());
    // Every row whose remark equals the given text is deleted, whichever item it belongs to; the
    // result is the statement's own.
    const bool ok = LocalTable::run(query, QStringLiteral("DELETE FROM %1 WHERE remark = ?").arg(currentTable()),
        {remark}, "Clinicaldb::deleteone");
    qDebug() << "数据库执行";
    return ok;
}

bool Clinicaldb::deleteall()
{
    QSqlQuery query(LocalTable::connection());
    return LocalTable::run(query, QStringLiteral("DELETE FROM %1").arg(currentTable()), {}, "Clinicaldb::deleteall");
}
