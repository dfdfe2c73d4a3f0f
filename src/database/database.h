#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The two local record stores ("database.db2" for serial mode, "database.db3"
// for network mode, both in the working directory): the start-up upgrade of
// both, and the application's default connection to the store of the current
// mode. A process-wide singleton, used from the GUI thread only.
class DataBase
{
public:
    static DataBase* Instance();

    // Opens the store that "./saveFile/database.ini" (systemCfg/get) names as
    // the default connection; a missing store is first copied from its seed.
    bool openDatabase();
    void closeDatabase();
    // True when a statement on the store found it locked by another program
    // and gave up waiting, from then until the event loop turns again. Within
    // one turn (one user action) only the first such statement waits; the
    // others fail at once.
    static bool storeBusy();

    // Which store the default connection is on: its file and which copy of
    // that file (a restore puts another file under the same name). Two reads
    // of the same identity read the same records.
    static QString storeIdentity();
    // A restore has replaced (or may have replaced) the store file: records
    // read before are not this store's.
    static void noteStoreReplaced();

    // Upgrades both stores in place on the "init" connection. A missing store
    // is skipped, never created empty.
    bool initTable();
    // The same upgrade of one store file (a restored one, for instance); the
    // handle is left on the closed "init" connection, so the default
    // connection has to be opened again afterwards. False when the file is
    // missing or any step fails.
    bool upgradeStore(const QString& file);
    // The tables the upgrade creates in a store of an older layout.
    static QStringList upgradeTables();
    bool isExistTable(QString table);
    // Creates and fills "sampletype_en" or "clinical_en" in one transaction.
    bool createTable(QString table);
    // The content upgrade of the store the handle is on.
    bool updateDB();

    // The store file of a mode setting: "database.db3" for "3", else "database.db2".
    static QString storeFileName(const QString& mode);
    // The value of systemCfg/get in "./saveFile/database.ini", as text.
    static QString storeMode();
    // Writes the mode (2 serial, 3 network) as an integer under systemCfg/get
    // and reopens the default connection on that mode's store; false when
    // the store does not open.
    bool selectMode(int mode);

private:
    DataBase() = default;
    void useInitConnection();
    bool ensureOpen();
    bool exec(const QString& sql);
    bool insertAll(const QString& resource);
    bool insertEach(const QString& resource);
    bool correctClinical();
    bool addCaRows(const QString& table, const QString& logLine);

    QSqlDatabase m_DataBase;
    static DataBase* _instance;
};
