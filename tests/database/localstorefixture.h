#pragma once

// A record store on disk for the data-access tests: the application's default
// SQLite connection opened on a file of the current folder, with the tables of
// the local store created as the shipped stores declare them.

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace LocalStoreFixture {

inline QStringList schema()
{
    QStringList ddl;
    ddl << QStringLiteral(
        "CREATE TABLE \"PanelChkResult\" (\"id\" integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "\"chkdatetime\" datatime, \"machineid\" varchar(255), \"panelid\" int(11), \"panelindex\" int(11), "
        "\"panellot\" int(11), \"patientinfo\" varchar(255), \"testresults\" varchar(255), "
        "\"mastername\" varchar(255), \"speciesname\" varchar(255), \"animalsexname\" varchar(255), "
        "\"sampletypename\" varchar(255), \"sendinspectorname\" varchar(255), \"sendinspectordate\" datatime, "
        "\"inspectorname\" varchar(255), \"reviewername\" varchar(255), \"clinicalinformation\" varchar(255), "
        "\"remark\" varchar(255), \"state\" int (11), \"Errcode\" varchar(255), \"status\" int(11))");
    const QList<QPair<QString, QString>> dictionaries = {
        {"species", "\"speciesid\" INTEGER NOT NULL, \"speciesname\" varchar, PRIMARY KEY (\"speciesid\")"},
        {"animalsex", "\"amimalsexid\" INTEGER NOT NULL, \"animalsexname\" varchar, PRIMARY KEY (\"amimalsexid\")"},
        {"sampletype", "\"sampletypeid\" INTEGER NOT NULL, \"sampletypename\" varchar, PRIMARY KEY (\"sampletypeid\")"},
        {"sampletype_en", "\"sampletypeid\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, \"sampletypename\" varchar"},
        {"sendinspector",
            "\"sendinspectorid\" INTEGER NOT NULL, \"sendinspectorname\" varchar, PRIMARY KEY (\"sendinspectorid\")"},
        {"inspector", "\"inspectorid\" INTEGER NOT NULL, \"inspectorname\" varchar, PRIMARY KEY (\"inspectorid\")"},
        {"reviewer", "\"reviewerid\" INTEGER NOT NULL, \"reviewername\" varchar, PRIMARY KEY (\"reviewerid\")"},
        {"inspectremark", "\"inspectid\" INTEGER NOT NULL, \"remark\" varchar, PRIMARY KEY (\"inspectid\")"},
        {"clinicaldiagnosis",
            "\"clinicalid\" INTEGER NOT NULL, \"clinicalinformation\" varchar, PRIMARY KEY (\"clinicalid\")"},
        {"referencevalue",
            "\"projectid\" INTEGER NOT NULL, \"projectname\" varchar, \"projectchnname\" varchar, PRIMARY KEY "
            "(\"projectid\")"},
        {"user",
            "\"id\" integer NOT NULL PRIMARY KEY AUTOINCREMENT, \"devicename\" varchar(255), \"devicepassword\" "
            "varchar(255)"},
    };
    for (const auto& table : dictionaries)
        ddl << QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.first, table.second);
    for (const char* suffix : {"", "_en", "_fr", "_it", "_po", "_ru", "_sp", "_uk", "_vi"})
        ddl << QStringLiteral("CREATE TABLE \"clinical%1\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                              "\"projectname\" varchar, \"projectvalue\" varchar, \"remark\" varchar)")
                   .arg(QLatin1String(suffix));
    return ddl;
}

// Runs sql on the default connection; false when it fails.
inline bool exec(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(sql))
        return false;
    for (const QVariant& v : values)
        query.addBindValue(v);
    return query.exec();
}

// Makes the default connection on file (relative to the current folder),
// opens it and, when withSchema, creates every table.
inline bool open(const QString& file = QStringLiteral("database.db2"), bool withSchema = true)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    if (withSchema)
        for (const QString& sql : schema())
            if (!exec(sql))
                return false;
    return true;
}

// Closes and forgets the default connection.
inline void close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// Stores the interface language as the settings dialog does.
inline void setLanguage(const QString& language)
{
    QSettings settings(QStringLiteral("./saveFile/systemsetting.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ChangeLanguage/Language"), language);
}

// The first column of every row of sql.
inline QVariantList column(const QString& sql, const QVariantList& values = {})
{
    QVariantList out;
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (query.exec())
        while (query.next())
            out << query.value(0);
    return out;
}

} // namespace LocalStoreFixture
