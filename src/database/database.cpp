#include "database.h"

#include "seedtable.h"
#include "tools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

DataBase* DataBase::_instance = nullptr;

namespace {

const char* const kInitConnection = "init";

// SQLite's primary result code for a rejected key; the extended codes keep it
// in their low byte.
bool isConstraintError(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == 19;
}

bool readRows(const QString& resource, SeedTable* rows)
{
    QString error;
    if (rows->read(resource, &error))
        return true;
    qWarning().noquote() << "upgrade rows unreadable:" << error;
    return false;
}

} // namespace

namespace {

// How long a statement waits for another program's lock on the store.
constexpr qint64 kLockWaitMs = 5000;

// Set when a wait for another program's lock has run out, until the event
// loop turns again: one user action reads the store in many statements, and
// each would wait as long again.
bool g_storeBusy = false;

int waitOncePerTurn(void*, int tries)
{
    static QElapsedTimer waited;
    if (g_storeBusy)
        return 0;
    if (tries == 0)
        waited.start();
    if (waited.elapsed() >= kLockWaitMs) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            g_storeBusy = true;
            QMetaObject::invokeMethod(
                app, [] { g_storeBusy = false; }, Qt::QueuedConnection);
        }
        return 0;
    }
    sqlite3_sleep(tries < 4 ? 1 << tries : 10);
    return 1;
}

} // namespace

DataBase* DataBase::Instance()
{
    if (!_instance)
        _instance = new DataBase;
    return _instance;
}

namespace {
const QString kModeFile = QStringLiteral("./saveFile/database.ini");
} // namespace

QString DataBase::storeMode()
{
    QSettings settings(kModeFile, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("systemCfg"));
    return settings.value(QStringLiteral("get"), QString()).toString();
}

bool DataBase::selectMode(int mode)
{
    {
        // Every connect press selects serial mode, nearly always the one
        // stored: rewriting the file then changes nothing but waits for the
        // disk (a settings file is synced) in the window's thread.
        QSettings settings(kModeFile, QSettings::IniFormat);
        const QString key = QStringLiteral("systemCfg/get");
        if (settings.value(key).toString() != QString::number(mode)) {
            settings.setValue(key, mode);
            settings.sync();
        }
    }
    closeDatabase();
    return openDatabase();
}

QString DataBase::storeFileName(const QString& mode)
{
    return mode == QLatin1String("3") ? QStringLiteral("database.db3") : QStringLiteral("database.db2");
}

bool DataBase::openDatabase()
{
    const QString file = storeFileName(storeMode());

    // A store that has gone is replaced by its seed; SQLite would otherwise
    // create an empty file with no tables in its place.
    if (!QFileInfo::exists(file)) {
        const QString target = QDir::current().absoluteFilePath(file);
        Tools::copyFiletoPath(QStringLiteral(":/DB/Chinese/") + file, target);
        // The store will hold device accounts: owner only.
        QFile::setPermissions(
            target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // Each call registers the default connection anew, on the file the
    // setting names now; the previous registration goes with it.
    if (m_DataBase.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        m_DataBase.close();
    m_DataBase = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    m_DataBase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));

    if (!QFileInfo::exists(file)) {
        qDebug().noquote() << "m_sqlDatabase open ERR:" << file << "is missing and its seed could not be copied";
        return false;
    }
    m_DataBase.setDatabaseName(file);
    if (!m_DataBase.open()) {
        qDebug().noquote() << "m_sqlDatabase open ERR:" << m_DataBase.lastError().text();
        return false;
    }
    const QVariant handle = m_DataBase.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        sqlite3_busy_handler(*static_cast<sqlite3* const*>(handle.constData()), waitOncePerTurn, nullptr);
    return true;
}

bool DataBase::storeBusy()
{
    return g_storeBusy;
}

namespace {
quint64 g_storeReplacements = 0;
} // namespace

QString DataBase::storeIdentity()
{
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isValid())
        return QString();
    return QDir::current().absoluteFilePath(db.databaseName()) + QLatin1Char('#')
        + QString::number(g_storeReplacements);
}

void DataBase::noteStoreReplaced()
{
    ++g_storeReplacements;
}

void DataBase::closeDatabase()
{
    m_DataBase.close();
}

QStringList DataBase::upgradeTables()
{
    return {QStringLiteral("sampletype_en"), QStringLiteral("clinical_en")};
}

void DataBase::useInitConnection()
{
    m_DataBase = QSqlDatabase::contains(kInitConnection)
        ? QSqlDatabase::database(kInitConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kInitConnection);
}

bool DataBase::initTable()
{
    bool ok = true;
    for (const QString& file : {QStringLiteral("database.db3"), QStringLiteral("database.db2")})
        ok = upgradeStore(file) && ok;
    return ok;
}

bool DataBase::upgradeStore(const QString& file)
{
    useInitConnection();
    m_DataBase.close();
    // Opening a missing file would create it empty; the mode's store is
    // copied from its seed when it is opened instead.
    if (!QFileInfo(file).isFile()) {
        qDebug().noquote() << file << "does not exist; not upgraded";
        return false;
    }
    m_DataBase.setDatabaseName(file);
    if (!m_DataBase.open()) {
        qDebug().noquote() << file << "cannot be opened for the upgrade:" << m_DataBase.lastError().text();
        return false;
    }
    bool ok = true;
    for (const QString& table : upgradeTables()) {
        if (!isExistTable(table))
            ok = createTable(table) && ok;
    }
    ok = updateDB() && ok;
    m_DataBase.close();
    return ok;
}

bool DataBase::ensureOpen()
{
    return m_DataBase.isOpen() || m_DataBase.open();
}

bool DataBase::exec(const QString& sql)
{
    QSqlQuery query(m_DataBase);
    if (query.exec(sql))
        return true;
    qDebug().noquote() << "upgrade statement failed:" << query.lastError().text();
    return false;
}

bool DataBase::isExistTable(QString table)
{
    if (!ensureOpen())
        return false;
    QSqlQuery query(m_DataBase);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    if (!query.exec() || !query.next()) {
        qDebug().noquote() << "table lookup failed:" << query.lastError().text();
        return false;
    }
    return query.value(0).toInt() > 0;
}

// All rows or none: used inside createTable's transaction.
bool DataBase::insertAll(const QString& resource)
{
    SeedTable rows;
    if (!readRows(resource, &rows))
        return false;
    QString error;
    if (rows.insertInto(m_DataBase, &error))
        return true;
    qDebug().noquote() << "upgrade insert failed:" << error;
    return false;
}

// Row by row: a row whose key is taken is rejected and skipped; any other
// failure makes the result false.
bool DataBase::insertEach(const QString& resource)
{
    SeedTable rows;
    if (!readRows(resource, &rows))
        return false;
    QSqlQuery query(m_DataBase);
    if (!query.prepare(rows.insertStatement(rows.table))) {
        qDebug().noquote() << "upgrade insert failed:" << query.lastError().text();
        return false;
    }
    bool ok = true;
    for (const QVector<QVariant>& row : rows.rows) {
        for (int c = 0; c < row.size(); ++c)
            query.bindValue(c, row.at(c));
        if (query.exec())
            continue;
        qDebug().noquote() << rows.table << "row" << row.value(0).toString()
                           << "not inserted:" << query.lastError().text();
        if (!isConstraintError(query.lastError()))
            ok = false;
    }
    return ok;
}

bool DataBase::correctClinical()
{
    SeedTable rows;
    if (!readRows(QStringLiteral(":/DB/upgrade/corrections/clinical.tsv"), &rows))
        return false;
    const int remark = rows.columns.indexOf(QStringLiteral("remark"));
    const int name = rows.columns.indexOf(QStringLiteral("projectname"));
    const int value = rows.columns.indexOf(QStringLiteral("projectvalue"));
    if (remark < 0 || name < 0 || value < 0) {
        qWarning() << "upgrade corrections lack their columns";
        return false;
    }
    QSqlQuery query(m_DataBase);
    query.prepare(QStringLiteral("UPDATE clinical SET remark = ? WHERE projectname = ? AND projectvalue = ?"));
    for (const QVector<QVariant>& row : rows.rows) {
        query.bindValue(0, row.at(remark));
        query.bindValue(1, row.at(name));
        query.bindValue(2, row.at(value));
        if (!query.exec()) {
            qDebug().noquote() << "clinical correction failed:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

bool DataBase::createTable(QString table)
{
    const bool sampletype = table == QLatin1String("sampletype_en");
    if (!sampletype && table != QLatin1String("clinical_en"))
        return false;
    if (!ensureOpen())
        return false;

    // Table, rows and corrections land together or not at all, so an upgrade
    // cut short leaves the table missing and the next start creates it again.
    if (!m_DataBase.transaction()) {
        qDebug().noquote() << table << "upgrade cannot begin:" << m_DataBase.lastError().text();
        return false;
    }
    bool ok;
    if (sampletype) {
        ok = exec(QStringLiteral("CREATE TABLE \"sampletype_en\" (\"sampletypeid\" INTEGER NOT NULL, "
                                 "\"sampletypename\" varchar, PRIMARY KEY (\"sampletypeid\"))"))
            && insertAll(QStringLiteral(":/DB/upgrade/create/sampletype_en.tsv"));
    } else {
        ok = exec(QStringLiteral("CREATE TABLE \"clinical_en\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                 "\"projectname\" varchar, \"projectvalue\" varchar, \"remark\" varchar)"))
            && insertAll(QStringLiteral(":/DB/upgrade/create/clinical_en.tsv"))
            // A store without Chinese texts has nothing to correct.
            && (!isExistTable(QStringLiteral("clinical")) || correctClinical());
    }
    if (ok)
        ok = m_DataBase.commit();
    if (!ok) {
        qDebug().noquote() << table << "upgrade rolled back:" << m_DataBase.lastError().text();
        m_DataBase.rollback();
        return false;
    }
    qDebug().noquote() << table + QStringLiteral("新建数据库成功");
    return true;
}

// Adds the Ca rows of one table when it has none. A failed count (a missing
// table) does nothing.
bool DataBase::addCaRows(const QString& table, const QString& logLine)
{
    QSqlQuery query(m_DataBase);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE projectname = 'Ca'").arg(table)) || !query.next())
        return true;
    if (query.value(0).toInt() != 0)
        return true;
    qDebug().noquote() << logLine;
    return insertEach(QStringLiteral(":/DB/upgrade/ca/%1.tsv").arg(table));
}

bool DataBase::updateDB()
{
    if (!ensureOpen())
        return false;
    // One transaction: a start cut short leaves nothing half-added.
    if (!m_DataBase.transaction()) {
        qDebug().noquote() << "upgrade cannot begin:" << m_DataBase.lastError().text();
        return false;
    }
    bool ok = addCaRows(QStringLiteral("clinical_en"), QStringLiteral("新增ca临床意义en"));
    ok = addCaRows(QStringLiteral("clinical"), QStringLiteral("新增ca临床意义")) && ok;
    ok = addCaRows(QStringLiteral("referencevalue"), QStringLiteral("新增ca中文名称")) && ok;
    ok = insertEach(QStringLiteral(":/DB/upgrade/projectnameid.tsv")) && ok;
    if (!m_DataBase.commit()) {
        qDebug().noquote() << "upgrade not stored:" << m_DataBase.lastError().text();
        m_DataBase.rollback();
        return false;
    }
    return ok;
}
