/*
 * Builds the thirteen base tables in each store file that lacks them, one transaction per table,
 * and then opens the store of the current mode. The constructor drives it: for each file it makes
 * sure the file exists, opens it on the shared "init" connection and runs initTable. initTable
 * checks sqlite_master for each name from tableNames and calls createTable for the missing ones.
 * createTable looks up the statement in createStatements, adds PanelChkResult's extra column and
 * loads starting rows from a resource through SeedTable when one exists. Every step works on the
 * single connection in m_DataBase, reopening it when needed.
 */
#include "dbgenerator.h"

#include "database.h"
#include "seedtable.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The same connection name DataBase's upgrade uses, so both work on one Qt connection rather than
// two under one name.
const char* const kInitConnection = "init";

// CREATE TABLE statement of each base table (PanelChkResult gains its last
// column by ALTER TABLE, as older stores did).
const QHash<QString, QString>& createStatements()
{
    // Keyed by the names tableNames lists; a name missing here makes createTable fail before
    // touching the store. Built once, on first call, as a function-local static.
    static const QHash<QString, QString> statements = {
        {QStringLiteral("PanelChkResult"),
            QStringLiteral("CREATE TABLE \"PanelChkResult\" (\"id\" integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "\"chkdatetime\" datatime, \"machineid\" varchar(255), \"panelid\" int(11), "
                           "\"panelindex\" int(11), \"panellot\" int(11), \"patientinfo\" varchar(255), "
                           "\"testresults\" varchar(255), \"mastername\" varchar(255), \"speciesname\" varchar(255), "
                           "\"animalsexname\" varchar(255), \"sampletypename\" varchar(255), "
                           "\"sendinspectorname\" varchar(255), \"sendinspectordate\" datatime, "
                           "\"inspectorname\" varchar(255), \"reviewername\" varchar(255), "
                           "\"clinicalinformation\" varchar(255), \"remark\" varchar(255), \"state\" int (11), "
                           "\"Errcode\" varchar(255))")},
        {QStringLiteral("species"),
            QStringLiteral("CREATE TABLE \"species\" (\"speciesid\" INTEGER NOT NULL, \"speciesname\" varchar, "
                           "PRIMARY KEY (\"speciesid\"))")},
        {QStringLiteral("animalsex"),
            QStringLiteral("CREATE TABLE \"animalsex\" (\"amimalsexid\" INTEGER NOT NULL, \"animalsexname\" varchar, "
                           "PRIMARY KEY (\"amimalsexid\"))")},
        {QStringLiteral("sampletype"),
            QStringLiteral(
                "CREATE TABLE \"sampletype\" (\"sampletypeid\" INTEGER NOT NULL, \"sampletypename\" varchar, "
                "PRIMARY KEY (\"sampletypeid\"))")},
        {QStringLiteral("sendinspector"),
            QStringLiteral("CREATE TABLE \"sendinspector\" (\"sendinspectorid\" INTEGER NOT NULL, "
                           "\"sendinspectorname\" varchar, PRIMARY KEY (\"sendinspectorid\"))")},
        {QStringLiteral("inspector"),
            QStringLiteral("CREATE TABLE \"inspector\" (\"inspectorid\" INTEGER NOT NULL, \"inspectorname\" varchar, "
                           "PRIMARY KEY (\"inspectorid\"))")},
        {QStringLiteral("reviewer"),
            QStringLiteral("CREATE TABLE \"reviewer\" (\"reviewerid\" INTEGER NOT NULL, \"reviewername\" varchar, "
                           "PRIMARY KEY (\"reviewerid\"))")},
        {QStringLiteral("inspectremark"),
            QStringLiteral("CREATE TABLE \"inspectremark\" (\"inspectid\" INTEGER NOT NULL, \"remark\" varchar, "
                           "PRIMARY KEY (\"inspectid\"))")},
        {QStringLiteral("clinicaldiagnosis"),
            QStringLiteral("CREATE TABLE \"clinicaldiagnosis\" (\"clinicalid\" INTEGER NOT NULL, "
                           "\"clinicalinformation\" varchar, PRIMARY KEY (\"clinicalid\"))")},
        {QStringLiteral("referencevalue"),
            QStringLiteral("CREATE TABLE \"referencevalue\" (\"projectid\" INTEGER NOT NULL, \"projectname\" varchar, "
                           "\"projectchnname\" varchar, PRIMARY KEY (\"projectid\"))")},
        {QStringLiteral("clinical"),
            QStringLiteral("CREATE TABLE \"clinical\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "\"projectname\" varchar, \"projectvalue\" varchar, \"remark\" varchar)")},
        {QStringLiteral("projectnameid"),
            QStringLiteral("CREATE TABLE \"projectnameid\" (\"id\" integer(11) NOT NULL, \"ProjectName\" text(25), "
                           "PRIMARY KEY (\"id\"))")},
        {QStringLiteral("user"),
            QStringLiteral("CREATE TABLE \"user\" (\"id\" integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "\"devicename\" varchar(255), \"devicepassword\" varchar(255))")},
    };
    return statements;
}

} // namespace

const QStringList& DBgenerator::tableNames()
{
    // initTable walks this list in order, so PanelChkResult is always the first table tried and
    // user the last.
    static const QStringList names = {
        QStringLiteral("PanelChkResult"),
        QStringLiteral("species"),
        QStringLiteral("animalsex"),
        QStringLiteral("sampletype"),
        QStringLiteral("sendinspector"),
        QStringLiteral("inspector"),
        QStringLiteral("reviewer"),
        QStringLiteral("inspectremark"),
        QStringLiteral("clinicaldiagnosis"),
        QStringLiteral("referencevalue"),
        QStringLiteral("clinical"),
        QStringLiteral("projectnameid"),
        QStringLiteral("user"),
    };
    return names;
}

DBgenerator::DBgenerator()
{
    // Reuses an existing "init" connection without opening it (the false argument), since adding
    // another under the same name would replace the one already registered.
    m_DataBase = QSqlDatabase::contains(kInitConnection)
        ? QSqlDatabase::database(kInitConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kInitConnection);
    // The network store first, then the serial one. The connection is closed before each rename
    // because setDatabaseName only takes effect on the next open.
    for (const QString& file : {QStringLiteral("database.db3"), QStringLiteral("database.db2")}) {
        m_DataBase.close();
        prepareStoreFile(file);
        m_DataBase.setDatabaseName(file);
        // A store that does not open is skipped, and initTable's result is ignored: the
        // constructor reports no failure.
        if (m_DataBase.open())
            initTable();
        m_DataBase.close();
    }
    // Leaves m_DataBase open on the store the mode setting names, for example database.db3 when
    // the setting is "3".
    openDatabase();
}

// A store made from nothing is created owner-only before SQLite opens it:
// it will hold device accounts.
void DBgenerator::prepareStoreFile(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    // O_EXCL makes the call fail on an existing file, so only a missing store is created, empty
    // and with mode 0600; an existing store keeps its permissions and contents. SQLite then opens
    // the empty file as a new database.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

bool DBgenerator::openDatabase()
{
    m_DataBase.close();
    // The file is chosen afresh from the mode setting on every call, so a changed setting takes
    // effect at the next open.
    m_DataBase.setDatabaseName(DataBase::storeFileName(DataBase::storeMode()));
    if (!m_DataBase.open()) {
        qDebug().noquote() << "m_sqlDatabase open ERR:" << m_DataBase.lastError().text();
        return false;
    }
    return true;
}

void DBgenerator::closeDatabase()
{
    m_DataBase.close();
}

bool DBgenerator::ensureOpen()
{
    // Opens only when closed, so the many calls made while creating tables reuse the open
    // connection.
    return m_DataBase.isOpen() || m_DataBase.open();
}

bool DBgenerator::initTable()
{
    bool ok = true;
    // Every table is tried even after one fails: createTable runs first, and the && keeps ok false
    // once any creation has returned false.
    for (const QString& table : tableNames()) {
        if (!isExistTable(table))
            ok = createTable(table) && ok;
    }
    return ok;
}

bool DBgenerator::isExistTable(QString table)
{
    if (!ensureOpen())
        return false;
    QSqlQuery query(m_DataBase);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    // A failed open or query reads as "absent", which sends initTable on to createTable for that
    // name.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

bool DBgenerator::exec(const QString& sql)
{
    QSqlQuery query(m_DataBase);
    if (query.exec(sql))
        return true;
    // The driver's message is logged here; the caller decides what to undo, as createTable does
    // with its rollback.
    qDebug().noquote() << "generator statement failed:" << query.lastError().text();
    return false;
}

// The starting rows of a table, when it has any.
bool DBgenerator::insertRows(const QString& table)
{
    // Seed rows live in a Qt resource named after the table, for example
    // ":/DB/generator/species.tsv"; a table without one is created empty and counts as success.
    const QString resource = QStringLiteral(":/DB/generator/%1.tsv").arg(table);
    if (!QFile::exists(resource))
        return true;
    SeedTable rows;
    QString error;
    // Rows are inserted on m_DataBase, so they fall inside the transaction createTable opened and
    // roll back with the table.
    if (!rows.read(resource, &error) || !rows.insertInto(m_DataBase, &error)) {
        qDebug().noquote() << "generator rows not inserted:" << error;
        return false;
    }
    return true;
}

bool DBgenerator::createTable(QString table)
{
    const auto& statements = createStatements();
    const auto it = statements.find(table);
    // An unknown name fails before any transaction is opened.
    if (it == statements.end())
        return false;
    if (!ensureOpen())
        return false;
    // Table and rows together, so a cut-short run is completed by the next.
    if (!m_DataBase.transaction())
        return false;
    bool ok = exec(it.value());
    // PanelChkResult gets its "status" column inside the same transaction, so the table never
    // exists without it.
    if (ok && table == QLatin1String("PanelChkResult"))
        ok = exec(QStringLiteral("ALTER TABLE \"PanelChkResult\" ADD COLUMN \"status\" int(11)"));
    if (ok)
        ok = insertRows(table);
    // A failed commit is rolled back as well, leaving the table absent so the next initTable tries
    // it again.
    if (!ok || !m_DataBase.commit()) {
        m_DataBase.rollback();
        return false;
    }
    if (table == QLatin1String("PanelChkResult"))
        return false;
    qDebug().noquote() << table + QStringLiteral("新建数据库成功");
    return true;
}
