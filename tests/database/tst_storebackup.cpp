// Backup and restore of the record store on real store files: consistent
// copies while the store is open, restore only of checked files holding the
// tables of a store and nothing a store of the program never holds, with the
// committed records their write-ahead log or rollback journal keep, the
// upgrade of an older layout at once, the old store kept and put back, the
// store changed only through SQLite beside another program on it, and the
// store left open and unchanged on failure, the reason told.

#include "database.h"
#include "indexdb.h"
#include "storebackup.h"
#include "storefiles.h"
#include "readonlyfolder.h"
#include "smalldisk.h"
#include "sqlitewriter.h"
#include "testdir.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

void setMode(const QString& value)
{
    QSettings settings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("systemCfg/get"), value);
}

// The store of a mode as the start-up leaves it: copied from its seed and
// upgraded, open as the default connection.
bool openStore(const QString& mode)
{
    setMode(mode);
    if (!DataBase::Instance()->openDatabase())
        return false;
    DataBase::Instance()->initTable(); // false for the other mode's missing store
    return DataBase::Instance()->openDatabase();
}

QString storeFile(const QString& mode)
{
    return DataBase::storeFileName(mode);
}

bool exec(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

QString recordInsert(const QString& owner)
{
    return QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, testresults, "
                          "mastername, state, Errcode, status) VALUES ('2026-03-01 10:00:00', 'M1', 1, "
                          "'{\"name\": \"Rex\"}', '[]', '%1', 1, '000', 1)")
        .arg(owner);
}

bool addRecord(const QString& owner)
{
    return exec(recordInsert(owner));
}

// A record whose results fill a few pages, so that each changes pages of
// its own.
QByteArray bigRecordInsert(const QString& owner)
{
    return recordInsert(owner)
        .replace(QStringLiteral("'[]'"), QStringLiteral("'[%1]'").arg(QString(6000, 'x')))
        .toUtf8();
}

// count records of a few hundred bytes each, all different, their owners
// named prefix and their number.
QString manyRecords(const QString& prefix, int count)
{
    // Built by pieces: the statement's printf patterns are no arguments.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(count)
        + QStringLiteral(
            ") INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, testresults, mastername, "
            "state, Errcode, status) SELECT printf('2026-03-01 %02d:%02d:00', i / 60 % 24, i % 60), 'M' || (i % 3), "
            "1, '{\"name\": \"Rex ' || i || '\"}', '[{\"item\": \"ALB\", \"value\": \"' || "
            "hex(randomblob(150)) || '\"}]', '")
        + prefix + QStringLiteral("' || i, 1, '000', 1 FROM n");
}

bool run(sqlite3* db, const QByteArray& sql)
{
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    qWarning() << sql.left(200) << sqlite3_errmsg(db);
    return false;
}

// The restore's seam between the copy of the chosen file and of its logs,
// set for one test.
class BetweenCopies
{
public:
    explicit BetweenCopies(std::function<void(StoreBackup::CopyStep)> step)
    {
        StoreBackup::setBetweenCopies(std::move(step));
    }
    ~BetweenCopies() { StoreBackup::setBetweenCopies({}); }
};

// The owners of the records of the file db (the default connection's when
// none is given), in the order they were added.
QStringList owners(
    const QSqlDatabase& db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false))
{
    QStringList out;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT mastername FROM PanelChkResult ORDER BY id")))
        return {QStringLiteral("<unreadable>")};
    while (query.next())
        out << query.value(0).toString();
    return out;
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

bool defaultConnectionOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Every file in dir by name, hidden ones too, with its bytes.
QMap<QString, QByteArray> filesIn(const QString& dir)
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
        out.insert(name, bytes(QDir(dir).filePath(name)));
    return out;
}

// Files that a failed operation must not leave behind.
QStringList strayFiles(const QString& dir)
{
    QStringList out;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (name.contains(QLatin1String(".part-")) || name.contains(QLatin1String(".restore")))
            out << name;
    return out;
}

// Defines the record table of the file db anew, its declaration with from
// replaced by to, and its records copied over.
bool redefineRecordTable(QSqlDatabase& db, const QString& from, const QString& to)
{
    QString sql = StoreFiles::scalar(db, "SELECT sql FROM sqlite_master WHERE name = 'PanelChkResult'").toString();
    if (!sql.contains(from))
        return false;
    sql.replace(from, to);
    QSqlQuery query(db);
    for (const QString& step :
        {QStringLiteral("ALTER TABLE PanelChkResult RENAME TO earlier"), sql,
            QStringLiteral("INSERT INTO PanelChkResult SELECT * FROM earlier"), QStringLiteral("DROP TABLE earlier")}) {
        if (!query.exec(step)) {
            qWarning() << step << query.lastError().text();
            return false;
        }
    }
    return true;
}

// The integrity of the file at path as SQLite checks it.
QString integrity(const QString& path)
{
    QSqlDatabase db = StoreFiles::open(path);
    const QString verdict = StoreFiles::scalar(db, "PRAGMA integrity_check").toString();
    StoreFiles::close(db);
    return verdict;
}

// The checksum SQLite keeps of the words of a write-ahead log, the words
// read in big-endian order or not, summed on from s1 and s2.
void walSum(const uchar* data, int size, bool bigEndian, quint32& s1, quint32& s2)
{
    for (int at = 0; at < size; at += 8) {
        s1 += (bigEndian ? qFromBigEndian<quint32>(data + at) : qFromLittleEndian<quint32>(data + at)) + s2;
        s2 += (bigEndian ? qFromBigEndian<quint32>(data + at + 4) : qFromLittleEndian<quint32>(data + at + 4)) + s1;
    }
}

// A write-ahead log's header of the given magic number, format and page
// size (its checkpoint count and salts zero), with its checksum or one off.
QByteArray walHeader(quint32 magic, quint32 format, quint32 pageSize, bool rightSum)
{
    uchar head[32] = {};
    qToBigEndian(magic, head);
    qToBigEndian(format, head + 4);
    qToBigEndian(pageSize, head + 8);
    quint32 s1 = 0;
    quint32 s2 = 0;
    walSum(head, 24, magic & 1, s1, s2);
    qToBigEndian(s1 + (rightSum ? 0 : 1), head + 24);
    qToBigEndian(s2, head + 28);
    return QByteArray(reinterpret_cast<const char*>(head), sizeof head);
}

// A rollback journal's header: its magic, no records, a database of one
// page, the given sector and page sizes.
QByteArray journalHeader(quint32 sectorSize, quint32 pageSize)
{
    uchar head[28] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    qToBigEndian(quint32(1), head + 16);
    qToBigEndian(sectorSize, head + 20);
    qToBigEndian(pageSize, head + 24);
    return QByteArray(reinterpret_cast<const char*>(head), sizeof head);
}

// The write-ahead log wal with its checksums summed in big-endian order, as
// a machine of that byte order writes it (its magic number says so).
QByteArray withBigEndianSums(const QByteArray& wal)
{
    std::vector<uchar> log(wal.cbegin(), wal.cend());
    uchar* p = log.data();
    const size_t pageSize = qFromBigEndian<quint32>(p + 8);
    qToBigEndian(quint32(0x377f0683), p);
    quint32 s1 = 0;
    quint32 s2 = 0;
    walSum(p, 24, true, s1, s2);
    qToBigEndian(s1, p + 24);
    qToBigEndian(s2, p + 28);
    // Each frame: its page number and the database's size, then the salts,
    // its checksum (summed on from the last), and its page.
    for (size_t at = 32; at + 24 + pageSize <= log.size(); at += 24 + pageSize) {
        walSum(p + at, 8, true, s1, s2);
        walSum(p + at + 24, int(pageSize), true, s1, s2);
        qToBigEndian(s1, p + at + 16);
        qToBigEndian(s2, p + at + 20);
    }
    return QByteArray(reinterpret_cast<const char*>(p), int(log.size()));
}

} // namespace

Q_DECLARE_METATYPE(StoreBackup::Failure)

class TestStoreBackup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void backupRefusesTheStoreItself();
    void restoreRefusesBadFiles_data();
    void restoreRefusesBadFiles();
    void restoreRefusesWhatNoStoreHolds_data();
    void restoreRefusesWhatNoStoreHolds();
    void restoreTakesTheProgramsOwnStores_data();
    void restoreTakesTheProgramsOwnStores();
    void olderLayoutIsUpgradedAtOnce_data();
    void olderLayoutIsUpgradedAtOnce();
    void failureAfterTheSwapPutsTheOldStoreBack_data();
    void failureAfterTheSwapPutsTheOldStoreBack();
    void restoreTakesWhatTheLogHolds_data();
    void restoreTakesWhatTheLogHolds();
    void restoreWhileItsWriterWrites();
    void restoreRollsBackTheJournal_data();
    void restoreRollsBackTheJournal();
    void restoreTakesAPairOfOneMoment_data();
    void restoreTakesAPairOfOneMoment();
    void restoreLeavesWhatIsNoLog_data();
    void restoreLeavesWhatIsNoLog();
    void restoreReadsOnlyFilesAsLogs_data();
    void restoreReadsOnlyFilesAsLogs();
    void storeKeptWithItsLog_data();
    void storeKeptWithItsLog();
    void unreadableStoreIsReplacedAndKept();
    void interruptedRestoreLeftoversGo();
    void restoreBesideAnotherProgramOnTheStore_data();
    void restoreBesideAnotherProgramOnTheStore();
    void backupOverAFileWithALog_data();
    void backupOverAFileWithALog();
    void refusedOnAFullDisk_data();
    void refusedOnAFullDisk();
};

void TestStoreBackup::cleanup()
{
    DataBase::Instance()->closeDatabase();
}

// The store runs in write-ahead-log mode with automatic checkpoints off, so
// records committed after the last checkpoint live only in the log: a plain
// file copy would lose them, and a log left behind at a restore would be
// replayed into the restored file.
void TestStoreBackup::roundTrip_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::newRow("serial") << "2"
                            << "database.db2";
    QTest::newRow("network") << "3"
                             << "database.db3";
}

void TestStoreBackup::roundTrip()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    TestDir dir;
    QVERIFY(openStore(mode));
    QVERIFY(exec("PRAGMA journal_mode=WAL"));
    QVERIFY(exec("PRAGMA wal_autocheckpoint=0"));
    QVERIFY(addRecord("Anna"));
    QVERIFY(addRecord("Boris"));
    QVERIFY(exec("INSERT INTO user (devicename, devicepassword) VALUES ('DEV1', 'pbkdf2-sha256$1$a$b')"));
    QVERIFY(QFileInfo(dir.filePath(file + "-wal")).size() > 0);
    const QStringList saved = StoreFiles::dump(dir.filePath(file));

    // Onto a file that is already there, in a folder of its own.
    QVERIFY(dir.writeFile("copies/backup." + file.section('.', -1), "an older file"));
    const QString backup = dir.filePath("copies/backup." + file.section('.', -1));
    QString error;
    QVERIFY2(StoreBackup::backup(backup, &error), qPrintable(error));
    QCOMPARE(StoreFiles::dump(backup), saved);
    QCOMPARE(QFile::permissions(backup), kOwnerOnly);
    QVERIFY(strayFiles(dir.filePath("copies")).isEmpty());

    // Later changes, partly still in the log when the restore starts.
    QVERIFY(exec("DELETE FROM PanelChkResult WHERE mastername = 'Anna'"));
    QVERIFY(addRecord("Clara"));
    QVERIFY(exec("DELETE FROM user"));
    const QStringList changed = StoreFiles::dump(dir.filePath(file));

    QVERIFY2(StoreBackup::restore(backup, &error), qPrintable(error));
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna", "Boris"}));
    QCOMPARE(StoreFiles::dump(dir.filePath(file)), saved);
    QCOMPARE(StoreFiles::dump(dir.filePath(file + ".bak")), changed);
    QCOMPARE(QFile::permissions(dir.filePath(file)), kOwnerOnly);
    QCOMPARE(QFile::permissions(dir.filePath(file + ".bak")), kOwnerOnly);
    QVERIFY(strayFiles(dir.path()).isEmpty());
    // The chosen file is only read.
    QCOMPARE(StoreFiles::dump(backup), saved);
}

void TestStoreBackup::backupRefusesTheStoreItself()
{
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    DataBase::Instance()->closeDatabase();
    const QByteArray before = bytes(dir.filePath("database.db2"));
    QVERIFY(DataBase::Instance()->openDatabase());

    QVERIFY(QFile::link(dir.filePath("database.db2"), dir.filePath("alias.db2")));
    QCOMPARE(::link(QFile::encodeName(dir.filePath("database.db2")).constData(),
                 QFile::encodeName(dir.filePath("hard.db2")).constData()),
        0);
    for (const QString& target : {QStringLiteral("database.db2"), QStringLiteral("./database.db2"),
             dir.filePath("database.db2"), dir.filePath("alias.db2"), dir.filePath("hard.db2")}) {
        QVERIFY2(!StoreBackup::backup(target), qPrintable(target));
    }
    QCOMPARE(owners(), QStringList({"Anna"}));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(bytes(dir.filePath("database.db2")), before);
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

void TestStoreBackup::restoreRefusesBadFiles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<StoreBackup::Failure>("cause"); // what the user is told
    const auto notAStore = StoreBackup::Failure::NotAStore;
    QTest::newRow("empty") << "2"
                           << "empty" << notAStore;
    QTest::newRow("truncated") << "2"
                               << "truncated" << notAStore;
    QTest::newRow("text") << "2"
                          << "text" << notAStore;
    QTest::newRow("other SQLite file") << "2"
                                       << "other" << notAStore;
    QTest::newRow("record table lacking columns") << "2"
                                                  << "narrow" << notAStore;
    // Every table a store holds is needed, not the record table alone.
    QTest::newRow("record table only, serial") << "2"
                                               << "records only" << notAStore;
    QTest::newRow("record table only, network") << "3"
                                                << "records only" << notAStore;
    QTest::newRow("no account table") << "2"
                                      << "no user" << notAStore;
    QTest::newRow("serial store in network mode") << "3"
                                                  << "serial store" << notAStore;
    QTest::newRow("the store itself") << "2"
                                      << "store" << StoreBackup::Failure::Other;
    QTest::newRow("the store through a link") << "2"
                                              << "link" << StoreBackup::Failure::Other;
    QTest::newRow("missing") << "2"
                             << "missing" << notAStore;
    QTest::newRow("folder") << "2"
                            << "folder" << notAStore;
}

void TestStoreBackup::restoreRefusesBadFiles()
{
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    QFETCH(StoreBackup::Failure, cause);
    TestDir dir;
    QVERIFY(openStore(mode));
    QVERIFY(addRecord("Anna"));
    const QString store = dir.filePath(storeFile(mode));

    QString source = dir.filePath("chosen." + QFileInfo(store).suffix());
    if (kind == "empty") {
        QVERIFY(writeBytes(source, QByteArray()));
    } else if (kind == "truncated") {
        QVERIFY(StoreBackup::backup(source));
        const QByteArray whole = bytes(source);
        QVERIFY(whole.size() > 8192);
        QVERIFY(writeBytes(source, whole.left(whole.size() / 2)));
    } else if (kind == "text") {
        QVERIFY(writeBytes(source, "id;owner\n1;Anna\n"));
    } else if (kind == "other" || kind == "narrow") {
        QSqlDatabase other = StoreFiles::open(source);
        QSqlQuery query(other);
        QVERIFY(
            query.exec(kind == "other" ? "CREATE TABLE species (speciesid INTEGER, speciesname varchar)"
                                       : "CREATE TABLE PanelChkResult (id integer, chkdatetime datatime, state int)"));
        StoreFiles::close(other);
    } else if (kind == "records only") {
        // The store's own record table, all 21 columns, and its records.
        QVERIFY(StoreBackup::backup(source));
        QVERIFY(StoreFiles::keepOnly(source, "PanelChkResult"));
        QSqlDatabase other = StoreFiles::open(source);
        QCOMPARE(StoreFiles::tables(other), QStringList {"PanelChkResult"});
        QCOMPARE(StoreFiles::rowCount(other, "PanelChkResult"), 1);
        StoreFiles::close(other);
    } else if (kind == "no user") {
        QVERIFY(StoreBackup::backup(source));
        QSqlDatabase other = StoreFiles::open(source);
        QVERIFY(QSqlQuery(other).exec("DROP TABLE user"));
        StoreFiles::close(other);
    } else if (kind == "serial store") {
        // Lacks the Spanish and French sample-type tables.
        QVERIFY(StoreFiles::copySeed("database.db2", source));
    } else if (kind == "store") {
        source = storeFile(mode);
    } else if (kind == "link") {
        QVERIFY(QFile::link(store, source));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(source));
    }

    // The window closes the store before it asks for the file.
    DataBase::Instance()->closeDatabase();
    const QStringList before = StoreFiles::dump(store);
    const QByteArray beforeBytes = bytes(store);

    QString error;
    StoreBackup::Failure told = StoreBackup::Failure::Other;
    QVERIFY(!StoreBackup::restore(source, &error, &told));
    QVERIFY(!error.isEmpty());
    QCOMPARE(told, cause);
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna"}));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(bytes(store), beforeBytes);
    QCOMPARE(StoreFiles::dump(store), before);
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A file that passes the integrity, table and column checks can still bring
// what acts on the program's own writes and reads: a trigger (the first row
// empties the store at the next cloud fetch), a view, an index or a
// constraint the program never made. None is in a store the program writes;
// such a file is refused before the store is touched, and the object named.
void TestStoreBackup::restoreRefusesWhatNoStoreHolds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("statements"); // run on a backup of the store
    QTest::addColumn<QString>("from");           // the record table declared anew, from replaced by to
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("named");

    auto statements = [](const char* name, const QString& mode, const QStringList& sql, const QString& named) {
        QTest::newRow(name) << mode << sql << QString() << QString() << named;
    };
    auto declaration = [](const char* name, const QString& from, const QString& to) {
        QTest::newRow(name) << "3" << QStringList() << from << to << "PanelChkResult";
    };
    statements("trigger deleting the other records", "3",
        {"CREATE TRIGGER keep_one AFTER INSERT ON PanelChkResult BEGIN "
         "DELETE FROM PanelChkResult WHERE id <> NEW.id; END"},
        "keep_one");
    statements("trigger keeping the device accounts", "2",
        {"CREATE TRIGGER stay BEFORE DELETE ON user BEGIN SELECT RAISE(IGNORE); END"}, "stay");
    statements("view", "2", {"CREATE VIEW listed AS SELECT * FROM PanelChkResult WHERE state = 1"}, "listed");
    statements("view where the upgrade makes a table", "2",
        {"DROP TABLE clinical_en", "CREATE VIEW clinical_en AS SELECT * FROM clinical"}, "clinical_en");
    statements(
        "one record per device", "3", {"CREATE UNIQUE INDEX one_each ON PanelChkResult (machineid)"}, "PanelChkResult");
    statements("the device index unique", "3",
        {"CREATE UNIQUE INDEX PanelChkResult_machineid_status ON PanelChkResult (machineid, status)"},
        "PanelChkResult");
    statements("the device index folding case", "3",
        {"CREATE INDEX PanelChkResult_machineid_status ON PanelChkResult (machineid COLLATE NOCASE, status)"},
        "PanelChkResult");
    statements("the device index partial", "3",
        {"CREATE INDEX PanelChkResult_machineid_status ON PanelChkResult (machineid, status) WHERE state = 1"},
        "PanelChkResult");
    statements("an index on an expression", "2", {"CREATE INDEX by_owner ON PanelChkResult (lower(mastername))"},
        "PanelChkResult");
    statements("full-text table", "2", {"CREATE VIRTUAL TABLE notes USING fts4(text)"}, "notes");
    statements("statistics of the query planner", "2", {"ANALYZE"}, "sqlite_stat1");
    // SQLite folds the case of names for ASCII letters only: to it a name
    // with a Kelvin sign (U+212A) for its k is another name than the one
    // with k, though Unicode folds the two alike.
    statements("the record table named with a Kelvin sign", "2",
        {QStringLiteral("ALTER TABLE PanelChkResult RENAME TO \"PanelCh\u212AResult\"")}, "PanelChkResult");
    statements("the device index named with a Kelvin sign", "3",
        {QStringLiteral("CREATE INDEX \"PanelCh\u212AResult_machineid_status\" ON PanelChkResult (machineid, status)")},
        "PanelChkResult");
    declaration("a device's records replacing each other", "\"machineid\" varchar(255)",
        "\"machineid\" varchar(255) UNIQUE ON CONFLICT REPLACE");
    declaration("machine IDs differing in case as one", "\"machineid\" varchar(255)",
        "\"machineid\" varchar(255) COLLATE NOCASE");
    declaration("12-character device IDs refused", "\"machineid\" varchar(255)",
        "\"machineid\" varchar(255) CHECK (length(machineid) < 12)");
    declaration("machine IDs stored as numbers", "\"machineid\" varchar(255)", "\"machineid\" integer");
    declaration(
        "a key that drops records", "PRIMARY KEY AUTOINCREMENT", "PRIMARY KEY ON CONFLICT IGNORE AUTOINCREMENT");
}

void TestStoreBackup::restoreRefusesWhatNoStoreHolds()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, statements);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, named);
    TestDir dir;
    QVERIFY(openStore(mode));
    QVERIFY(addRecord("Anna"));
    QVERIFY(addRecord("Boris"));
    // One record of each of two devices: the next of either is what the
    // device rows would refuse or drop.
    QVERIFY(exec("UPDATE PanelChkResult SET machineid = 'M2' WHERE mastername = 'Boris'"));
    const QString store = dir.filePath(storeFile(mode));
    const QString source = dir.filePath("chosen." + QFileInfo(store).suffix());
    QVERIFY(StoreBackup::backup(source));
    {
        QSqlDatabase db = StoreFiles::open(source);
        if (!from.isEmpty())
            QVERIFY(redefineRecordTable(db, from, to));
        for (const QString& sql : qAsConst(statements)) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        }
        // Intact, with its records (in a table of whatever name): what was
        // checked before.
        QCOMPARE(StoreFiles::scalar(db, "PRAGMA quick_check").toString(), QString("ok"));
        const QString records = StoreFiles::scalar(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'PanelCh_Result'")
                                    .toString();
        QCOMPARE(StoreFiles::rowCount(db, records), 2);
        StoreFiles::close(db);
    }

    DataBase::Instance()->closeDatabase();
    const QByteArray before = bytes(store);
    QString error;
    QVERIFY(!StoreBackup::restore(source, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna", "Boris"}));
    DataBase::Instance()->closeDatabase();
    QVERIFY(bytes(store) == before);
    QVERIFY(!QFile::exists(store + ".bak"));
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// What the program itself leaves in a store passes: the index of the
// per-device counts, the tables as the start-up upgrade creates them, and a
// network store chosen in serial mode (it holds every table of a serial one).
void TestStoreBackup::restoreTakesTheProgramsOwnStores_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::newRow("serial store counted by device") << "2"
                                                    << "counted";
    QTest::newRow("network store counted by device") << "3"
                                                     << "counted";
    QTest::newRow("upgraded from an older layout") << "2"
                                                   << "upgraded";
    QTest::newRow("network store in serial mode") << "2"
                                                  << "network";
}

void TestStoreBackup::restoreTakesTheProgramsOwnStores()
{
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    TestDir dir;
    const QString source = dir.filePath("chosen.db");
    if (kind == "network") {
        QVERIFY(openStore("3"));
        QVERIFY(addRecord("Anna"));
        QVERIFY(StoreBackup::backup(source));
        DataBase::Instance()->closeDatabase();
    }
    QVERIFY(openStore(mode));
    if (kind != "network") {
        QVERIFY(addRecord("Anna"));
    }
    if (kind == "counted") {
        QueryFilter filter;
        filter.machineid = "M1";
        int count = 0;
        QVERIFY(Indexdb().countByMachineidAll(filter, count));
        QCOMPARE(count, 1);
        QCOMPARE(StoreFiles::scalar(QSqlDatabase::database(),
                     "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")
                     .toInt(),
            1);
        QVERIFY(StoreBackup::backup(source));
    } else if (kind == "upgraded") {
        // Restored once without the upgrade's tables, which the upgrade
        // then creates; the store so made is backed up and restored again.
        QVERIFY(StoreBackup::backup(source));
        QSqlDatabase db = StoreFiles::open(source);
        QVERIFY(QSqlQuery(db).exec("DROP TABLE sampletype_en"));
        QVERIFY(QSqlQuery(db).exec("DROP TABLE clinical_en"));
        StoreFiles::close(db);
        QVERIFY(StoreBackup::restore(source));
        QVERIFY(StoreBackup::backup(source));
    }
    const QStringList chosen = StoreFiles::dump(source);
    QVERIFY(addRecord("Boris"));
    DataBase::Instance()->closeDatabase();

    QString error;
    QVERIFY2(StoreBackup::restore(source, &error), qPrintable(error));
    QCOMPARE(owners(), QStringList({"Anna"}));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(dir.filePath(storeFile(mode))), chosen);
}

// A backup made by an older layout lacks the tables the start-up upgrade
// adds: the restore upgrades it at once, so the windows that read them work
// before the next start.
void TestStoreBackup::olderLayoutIsUpgradedAtOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("serial") << "2";
    QTest::newRow("network") << "3";
}

void TestStoreBackup::olderLayoutIsUpgradedAtOnce()
{
    QFETCH(QString, mode);
    TestDir dir;
    QVERIFY(openStore(mode));
    QVERIFY(addRecord("Anna"));
    const QString old = dir.filePath("old." + QFileInfo(storeFile(mode)).suffix());
    QVERIFY(StoreBackup::backup(old));
    {
        QSqlDatabase db = StoreFiles::open(old);
        QVERIFY(QSqlQuery(db).exec("DROP TABLE sampletype_en"));
        QVERIFY(QSqlQuery(db).exec("DROP TABLE clinical_en"));
        StoreFiles::close(db);
    }
    QVERIFY(addRecord("Boris"));
    DataBase::Instance()->closeDatabase();

    QString error;
    QVERIFY2(StoreBackup::restore(old, &error), qPrintable(error));
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna"}));
    const QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(StoreFiles::rows(db, "SELECT * FROM sampletype_en ORDER BY 1"),
        QStringList({"1|serum", "2|plasma", "3|whole blood"}));
    QCOMPARE(StoreFiles::rowCount(db, "clinical_en"), 72);
    QCOMPARE(StoreFiles::scalar(db, "SELECT remark FROM clinical_en WHERE id = 1").toString(),
        QStringLiteral("1.Dehydration 2.  Immunoglobulins increase"));
    // The chosen file itself is left as it was.
    QSqlDatabase chosen = StoreFiles::open(old);
    QVERIFY(!StoreFiles::tables(chosen).contains("clinical_en"));
    StoreFiles::close(chosen);
}

void TestStoreBackup::failureAfterTheSwapPutsTheOldStoreBack_data()
{
    QTest::addColumn<bool>("upgradeFails");
    QTest::addColumn<int>("reopens");
    // Put back through SQLite, as it was written: the same records, in the
    // pages SQLite writes them.
    QTest::newRow("the restored store cannot be opened") << false << 1;
    // A table the upgrade looks up by its exact name, stored in other
    // letters, passes the check (SQLite's names ignore case) and makes the
    // upgrade fail: it finds none and cannot create one. The chosen file's
    // copy is upgraded before it goes in: the store is never touched.
    QTest::newRow("the upgrade fails") << true << 0;
}

void TestStoreBackup::failureAfterTheSwapPutsTheOldStoreBack()
{
    QFETCH(bool, upgradeFails);
    QFETCH(int, reopens);
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    QVERIFY(StoreBackup::backup(dir.filePath("old.db2")));
    if (upgradeFails) {
        QSqlDatabase db = StoreFiles::open(dir.filePath("old.db2"));
        QVERIFY(QSqlQuery(db).exec("DROP TABLE clinical_en"));
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE \"CLINICAL_EN\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                   "\"projectname\" varchar, \"projectvalue\" varchar, \"remark\" varchar)"));
        StoreFiles::close(db);
    }
    QVERIFY(addRecord("Boris"));
    const QStringList current = StoreFiles::dump(dir.filePath("database.db2"));
    DataBase::Instance()->closeDatabase();
    const QByteArray currentBytes = bytes(dir.filePath("database.db2"));
    QVERIFY(DataBase::Instance()->openDatabase());

    int calls = 0;
    QString error;
    const auto reopen = [&] {
        ++calls;
        return upgradeFails && StoreBackup::reopenStore();
    };
    QVERIFY(!StoreBackup::restore(dir.filePath("old.db2"), reopen, &error));
    QCOMPARE(calls, reopens);
    QVERIFY(!error.isEmpty());
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna", "Boris"}));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db2")), current);
    QCOMPARE(integrity(dir.filePath("database.db2")), QString("ok"));
    if (upgradeFails)
        QVERIFY(bytes(dir.filePath("database.db2")) == currentBytes);
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// Records committed to a store in write-ahead-log mode stay in its "-wal"
// until a checkpoint merges them: a store chosen while its program still
// holds it open, or copied with its log from such a one, keeps its last
// records there. The restore takes them all, from a read-only medium too,
// and writes nothing where the chosen file lies: each pair lies in a folder
// of its own, whose files and their bytes stay as they were.
void TestStoreBackup::restoreTakesWhatTheLogHolds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("withLog");
    QTest::addColumn<int>("restored"); // records
    QTest::newRow("held open by its writer") << "2" << "held open" << true << 22;
    QTest::newRow("copied with its log") << "2" << "copied" << true << 22;
    QTest::newRow("network store copied with its log") << "3" << "copied" << true << 22;
    // As a machine of the other byte order writes the log: SQLite reads its
    // checksums either way, and so must the check of its header.
    QTest::newRow("copied with its log, its checksums big-endian") << "2"
                                                                   << "big-endian" << true << 22;
    QTest::newRow("copied without its log to a read-only medium") << "2" << "read-only" << false << 17;
    QTest::newRow("with its log on a read-only medium") << "2"
                                                        << "read-only" << true << 22;
    QTest::newRow("network store with its log on a read-only medium") << "3"
                                                                      << "read-only" << true << 22;
}

void TestStoreBackup::restoreTakesWhatTheLogHolds()
{
    QFETCH(QString, mode);
    QFETCH(QString, where);
    QFETCH(bool, withLog);
    QFETCH(int, restored);
    TestDir dir;
    QVERIFY(openStore(mode));
    QVERIFY(addRecord("current"));
    const QString suffix = QFileInfo(storeFile(mode)).suffix();
    QVERIFY(QDir(dir.path()).mkpath("writer") && QDir(dir.path()).mkpath("copy"));
    const QString written = dir.filePath("writer/written." + suffix);
    QVERIFY(StoreBackup::backup(written));

    // 17 records in the file itself, 5 more committed to its log.
    QSqlDatabase writer = StoreFiles::open(written);
    {
        QSqlQuery query(writer);
        QVERIFY(query.exec("PRAGMA journal_mode=WAL") && query.next() && query.value(0).toString() == "wal");
        QVERIFY(query.exec("DELETE FROM PanelChkResult"));
        for (const QString& owner : numbered("file ", 17))
            QVERIFY(query.exec(recordInsert(owner)));
        QVERIFY(query.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(query.exec("PRAGMA wal_autocheckpoint=0"));
        for (const QString& owner : numbered("log ", 5))
            QVERIFY(query.exec(recordInsert(owner)));
    }
    QVERIFY(QFileInfo(written + "-wal").size() > 0);
    {
        // The file without its log holds the 17 only.
        QVERIFY(QFile::copy(written, dir.filePath("alone." + suffix)));
        QSqlDatabase alone = StoreFiles::open(dir.filePath("alone." + suffix));
        QCOMPARE(StoreFiles::rowCount(alone, "PanelChkResult"), 17);
        StoreFiles::close(alone);
    }
    // Else copied as a user copies a store while its program runs.
    QString source = written;
    std::unique_ptr<ReadOnlyFolder> medium;
    const QString name = "copied." + suffix;
    if (where == "copied") {
        source = dir.filePath("copy/" + name);
        QVERIFY(QFile::copy(written, source));
        QVERIFY(QFile::copy(written + "-wal", source + "-wal"));
    } else if (where == "big-endian") {
        source = dir.filePath("copy/" + name);
        QVERIFY(QFile::copy(written, source));
        const QByteArray log = bytes(written + "-wal");
        QCOMPARE(qFromBigEndian<quint32>(log.constData()), quint32(0x377f0682));
        QVERIFY(writeBytes(source + "-wal", withBigEndianSums(log)));
        // SQLite itself reads the pair whole.
        QVERIFY(QFile::copy(source, dir.filePath("check." + suffix)));
        QVERIFY(QFile::copy(source + "-wal", dir.filePath("check." + suffix + "-wal")));
        QSqlDatabase check = StoreFiles::open(dir.filePath("check." + suffix));
        QCOMPARE(StoreFiles::rowCount(check, "PanelChkResult"), 22);
        StoreFiles::close(check);
    } else if (where == "read-only") {
        QMap<QString, QByteArray> files {{name, bytes(written)}};
        if (withLog)
            files.insert(name + "-wal", bytes(written + "-wal"));
        medium = std::make_unique<ReadOnlyFolder>(files);
        QVERIFY(medium->holdsItsFiles());
        if (!medium->isValid())
            qInfo("no read-only medium here: the folder is checked by what it holds only");
        source = medium->filePath(name);
    }
    if (where != "held open")
        StoreFiles::close(writer);
    const QString chosenFolder = QFileInfo(source).path();
    const QMap<QString, QByteArray> chosen = filesIn(chosenFolder);

    DataBase::Instance()->closeDatabase();
    QString error;
    QVERIFY2(StoreBackup::restore(source, &error), qPrintable(error));
    QVERIFY(defaultConnectionOpen());
    if (restored == 22)
        QCOMPARE(owners(), numbered("file ", 17) + numbered("log ", 5));
    else
        QCOMPARE(owners(), numbered("file ", 17));
    const QMap<QString, QByteArray> after = filesIn(chosenFolder);
    QCOMPARE(after.keys(), chosen.keys());
    QVERIFY(after == chosen);
    if (where == "held open") {
        QCOMPARE(StoreFiles::rowCount(writer, "PanelChkResult"), 22);
        StoreFiles::close(writer);
    }
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A store chosen while its program goes on writing to it, merging its log
// into the file every few pages: each restore takes what the program had
// committed up to some moment, every record up to one, never the file of
// one moment with the log of another.
void TestStoreBackup::restoreWhileItsWriterWrites()
{
    TestDir dir;
    QVERIFY(openStore("2"));
    const QString chosen = dir.filePath("busy.db2");
    QVERIFY(StoreBackup::backup(chosen));
    sqlite3* writer = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(chosen).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(writer, 5000);
    QCOMPARE(sqlite3_exec(writer, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=16; DELETE FROM PanelChkResult",
                 nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Each record fills a few pages, so the log is merged every few records;
    // a record every few milliseconds, far more than any analyzer sends.
    const QString filler(6000, QLatin1Char('x'));
    std::atomic<bool> stop {false};
    std::atomic<int> committed {0};
    std::thread writing([&] {
        for (int n = 1; !stop; ++n) {
            const QByteArray sql = recordInsert(QStringLiteral("w%1").arg(n))
                                       .replace(QStringLiteral("'[]'"), QStringLiteral("'[]%1'").arg(filler))
                                       .toUtf8();
            if (sqlite3_exec(writer, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                break;
            committed = n;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const std::unique_ptr<void, std::function<void(void*)>> ending(&writing, [&](void*) {
        stop = true;
        writing.join();
        sqlite3_close(writer);
    });
    QTRY_VERIFY_WITH_TIMEOUT(committed >= 100, 60000);
    bool whole = true;
    for (int i = 0; i < 5 && whole; ++i) {
        const int before = committed;
        QString error;
        whole = StoreBackup::restore(chosen, &error);
        QVERIFY2(whole, qPrintable(error));
        const QStringList restored = owners();
        whole = restored.size() >= before && restored == numbered("w", restored.size());
        QVERIFY2(whole,
            qPrintable(QStringLiteral("%1 records, from %2 to %3, %4 committed before")
                           .arg(restored.size())
                           .arg(restored.value(0), restored.value(restored.size() - 1))
                           .arg(before)));
    }
}

// A store in rollback-journal mode whose writer is amid a large change: with
// a small cache SQLite writes changed pages into the file before the commit,
// the pages they replace kept in its "-journal". The file alone then holds
// neither the committed records nor the new ones; SQLite reading the pair
// rolls the journal back to the committed ones. A writer that died so (a
// crash, a power cut) leaves the pair for good, one that still holds its
// transaction for as long as it does. The restore takes the committed
// records, or only while a writer still holds its transaction is refused
// with the current store unchanged; never success with other records, and
// nothing is written where the pair lies.
void TestStoreBackup::restoreRollsBackTheJournal_data()
{
    QTest::addColumn<QString>("change"); // the writer's transaction
    QTest::addColumn<bool>("killed");    // else it holds its transaction during the restore
    QTest::addColumn<bool>("readOnly");  // the pair copied to a read-only medium once the writer died
    // The file alone: intact, with a quarter of the records missing.
    const QString quarter = "DELETE FROM PanelChkResult WHERE id % 4 = 0";
    // The file alone: damaged.
    const QString most = "DELETE FROM PanelChkResult WHERE id % 4 <> 0";
    const QString rewrite = "UPDATE PanelChkResult SET testresults = testresults || testresults, mastername = 'x'";
    QTest::newRow("every fourth record deleted, its writer killed") << quarter << true << false;
    QTest::newRow("every fourth record deleted, its writer still in it") << quarter << false << false;
    QTest::newRow("three in four deleted, their writer killed") << most << true << false;
    QTest::newRow("three in four deleted, their writer still in it") << most << false << false;
    QTest::newRow("records rewritten longer, their writer killed") << rewrite << true << false;
    QTest::newRow("three in four deleted, their writer killed, on a read-only medium") << most << true << true;
}

void TestStoreBackup::restoreRollsBackTheJournal()
{
    QFETCH(QString, change);
    QFETCH(bool, killed);
    QFETCH(bool, readOnly);
    const QString sqlite = QStandardPaths::findExecutable("sqlite3");
    QVERIFY2(!sqlite.isEmpty(), "the sqlite3 command-line program writes the store");
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("current"));
    const QString store = dir.filePath("database.db2");
    QVERIFY(QDir(dir.path()).mkpath("writer") && QDir(dir.path()).mkpath("check"));
    const QString written = dir.filePath("writer/written.db2");
    QVERIFY(StoreBackup::backup(written));
    {
        QSqlDatabase db = StoreFiles::open(written);
        QCOMPARE(StoreFiles::scalar(db, "PRAGMA journal_mode").toString(), QString("delete"));
        QSqlQuery query(db);
        QVERIFY(query.exec("DELETE FROM PanelChkResult"));
        QVERIFY2(query.exec(manyRecords("owner ", 3007)), qPrintable(query.lastError().text()));
        QCOMPARE(StoreFiles::rowCount(db, "PanelChkResult"), 3007);
        StoreFiles::close(db);
    }
    const QStringList committed = StoreFiles::dump(written);
    const QByteArray committedBytes = bytes(written);

    QProcess writer;
    writer.start(sqlite, {written});
    QVERIFY(writer.waitForStarted());
    writer.write(("PRAGMA cache_size = 16;\nBEGIN;\n" + change + ";\nSELECT 'changed';\n").toUtf8());
    QByteArray said;
    while (!said.contains("changed") && writer.waitForReadyRead(60000))
        said += writer.readAllStandardOutput();
    QVERIFY2(said.contains("changed"), writer.readAllStandardError().constData());
    if (killed) {
        writer.kill();
        QVERIFY(writer.waitForFinished());
    }

    // The fixture is what it claims: changed pages in the file, the pages
    // they replace in the journal; the pair holds the committed records as
    // SQLite reads it, the file alone does not.
    QVERIFY(QFileInfo(written + "-journal").size() > 0);
    QVERIFY(bytes(written) != committedBytes);
    QVERIFY(QFile::copy(written, dir.filePath("check/alone.db2")));
    QVERIFY(StoreFiles::dump(dir.filePath("check/alone.db2")) != committed);
    QVERIFY(QFile::copy(written, dir.filePath("check/pair.db2")));
    QVERIFY(QFile::copy(written + "-journal", dir.filePath("check/pair.db2-journal")));
    QCOMPARE(StoreFiles::dump(dir.filePath("check/pair.db2")), committed);

    QString source = written;
    std::unique_ptr<ReadOnlyFolder> medium;
    if (readOnly) {
        medium = std::make_unique<ReadOnlyFolder>(QMap<QString, QByteArray> {
            {"copied.db2", bytes(written)}, {"copied.db2-journal", bytes(written + "-journal")}});
        QVERIFY(medium->holdsItsFiles());
        if (!medium->isValid())
            qInfo("no read-only medium here: the folder is checked by what it holds only");
        source = medium->filePath("copied.db2");
    }
    const QString chosenFolder = QFileInfo(source).path();
    const QMap<QString, QByteArray> chosen = filesIn(chosenFolder);
    DataBase::Instance()->closeDatabase();
    const QByteArray currentBytes = bytes(store);

    QString error;
    const bool restored = StoreBackup::restore(source, &error);
    QVERIFY(defaultConnectionOpen());
    if (restored) {
        DataBase::Instance()->closeDatabase();
        QCOMPARE(StoreFiles::dump(store), committed);
        QSqlDatabase db = StoreFiles::open(store);
        QCOMPARE(StoreFiles::scalar(db, "PRAGMA integrity_check").toString(), QString("ok"));
        StoreFiles::close(db);
    } else {
        // A writer that died leaves a pair that never changes again.
        QVERIFY2(!killed, qPrintable(error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(owners(), QStringList({"current"}));
        DataBase::Instance()->closeDatabase();
        QVERIFY(bytes(store) == currentBytes);
    }
    const QMap<QString, QByteArray> after = filesIn(chosenFolder);
    QCOMPARE(after.keys(), chosen.keys());
    QVERIFY(after == chosen);
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A writer that changes the chosen store while it is copied makes a pair
// of two moments, which SQLite reads as damage or as records that never
// were: the pair is read again once copied and taken only when nothing of it
// changed, the set of its logs included, and each try starts with none of
// an earlier try's copies of its logs. A log gone meanwhile (its writer
// closed, or committed) is no failure: the file alone then holds every
// committed record. Each step is SQL the writer runs at one point of one
// try: "2L|..." once the second try has listed the logs, "1F|..." once the
// first has copied the file ("close" closes the writer).
void TestStoreBackup::restoreTakesAPairOfOneMoment_data()
{
    QTest::addColumn<bool>("wal");          // the chosen store's mode, else rollback journal
    QTest::addColumn<bool>("begun");        // in rollback mode: its writer amid deleting the even records
    QTest::addColumn<QStringList>("steps"); // what its writer does while it is copied
    QTest::addColumn<QStringList>("restored");
    QStringList odd;
    QStringList oddNotThird;
    for (int i = 1; i <= 200; i += 2) {
        odd << QStringLiteral("r%1").arg(i);
        if (i % 3 != 0)
            oddNotThird << QStringLiteral("r%1").arg(i);
    }
    QString more;
    for (const QString& owner : numbered("r", 25).mid(22))
        more += QString::fromUtf8(bigRecordInsert(owner)) + ';';
    const QString deleteThirds = "DELETE FROM PanelChkResult WHERE CAST(substr(mastername, 2) AS INTEGER) % 3 = 0";
    QTest::newRow("log merged into the file and begun anew")
        << true << false << QStringList {"1F|PRAGMA wal_checkpoint(TRUNCATE);" + more} << numbered("r", 25);
    QTest::newRow("writer closed, its log merged and gone")
        << true << false << QStringList {"1F|close"} << numbered("r", 22);
    QTest::newRow("transaction committed, the next begun")
        << false << true << QStringList {"1F|COMMIT; BEGIN; " + deleteThirds} << odd;
    QTest::newRow("transaction committed, its journal gone") << false << true << QStringList {"1F|COMMIT"} << odd;
    // The file copied holds pages of a transaction whose journal was not
    // there when the logs were listed: only listing them again shows it.
    QTest::newRow("a journal begun once the logs were listed")
        << false << false
        << QStringList {"1L|PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE "
                        "CAST(substr(mastername, 2) AS INTEGER) % 2 = 0"}
        << numbered("r", 200);
    // The first try copies a journal and finds the file changed; the second
    // finds the journal gone before it copies it; the third takes the file
    // alone, beside which the first try's journal copy would be rolled back.
    QTest::newRow("a journal copied by an earlier try")
        << false << true << QStringList {"1F|COMMIT; BEGIN; " + deleteThirds, "2L|COMMIT"} << oddNotThird;
}

void TestStoreBackup::restoreTakesAPairOfOneMoment()
{
    QFETCH(bool, wal);
    QFETCH(bool, begun);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, restored);
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("current"));
    QVERIFY(QDir(dir.path()).mkpath("writer"));
    const QString chosen = dir.filePath("writer/chosen.db2");
    QVERIFY(StoreBackup::backup(chosen));
    sqlite3* writer = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(chosen).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(writer, &sqlite3_close);
    QVERIFY(run(writer, "DELETE FROM PanelChkResult"));
    if (wal) {
        // 17 records in the file, 5 in its log.
        QVERIFY(run(writer, "PRAGMA journal_mode=WAL"));
        for (const QString& owner : numbered("r", 17))
            QVERIFY(run(writer, bigRecordInsert(owner)));
        QVERIFY(run(writer, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0"));
        for (const QString& owner : numbered("r", 22).mid(17))
            QVERIFY(run(writer, bigRecordInsert(owner)));
        QVERIFY(QFileInfo(chosen + "-wal").size() > 0);
    } else {
        // 200 records committed, and with begun every other one deleted in
        // a transaction whose changed pages are in the file already.
        QVERIFY(run(writer, "BEGIN"));
        for (const QString& owner : numbered("r", 200))
            QVERIFY(run(writer, bigRecordInsert(owner)));
        QVERIFY(run(writer, "COMMIT"));
        const QByteArray committed = bytes(chosen);
        if (begun) {
            QVERIFY(run(writer,
                "PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE "
                "CAST(substr(mastername, 2) AS INTEGER) % 2 = 0"));
            QVERIFY(QFileInfo(chosen + "-journal").size() > 0);
            QVERIFY(bytes(chosen) != committed);
        }
    }

    int tries = 0;
    QStringList done;
    const BetweenCopies between([&](StoreBackup::CopyStep step) {
        if (step == StoreBackup::CopyStep::LogsListed)
            ++tries;
        const QString at = QString::number(tries) + (step == StoreBackup::CopyStep::LogsListed ? "L|" : "F|");
        for (const QString& entry : qAsConst(steps)) {
            if (!entry.startsWith(at))
                continue;
            const QString sql = entry.mid(at.size());
            if (sql == "close")
                QCOMPARE(sqlite3_close(closing.release()), SQLITE_OK);
            else
                QVERIFY(run(closing.get(), sql.toUtf8()));
            done << entry;
        }
    });
    DataBase::Instance()->closeDatabase();
    QString error;
    QVERIFY2(StoreBackup::restore(chosen, &error), qPrintable(error));
    QCOMPARE(done, steps);
    QCOMPARE(owners(), restored);
    QCOMPARE(StoreFiles::scalar(QSqlDatabase::database(), "PRAGMA integrity_check").toString(), QString("ok"));
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A file named as a log beside the chosen store whose header SQLite would
// not read is no part of the store (SQLite ignores it), however large: it
// is left where it is, and the store's records are restored. A header is
// checked as SQLite checks it, not by its first bytes: a journal's sector
// and page sizes, a write-ahead log's format, page size and checksum. The
// store lies on a disk with a few megabytes free, where a copy of the log
// (three gigabytes that take no room: a sparse file) fails.
void TestStoreBackup::restoreLeavesWhatIsNoLog_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("head"); // the log's first bytes; zeros after them
    QTest::newRow("-wal of zeros") << "-wal" << QByteArray();
    QTest::newRow("-journal of zeros") << "-journal" << QByteArray();
    QTest::newRow("-wal, its magic number only") << "-wal" << QByteArray::fromHex("377f0682");
    QTest::newRow("-wal, its header's checksum wrong") << "-wal" << walHeader(0x377f0682, 3007000, 4096, false);
    QTest::newRow("-wal, big-endian sums, checksum wrong") << "-wal" << walHeader(0x377f0683, 3007000, 4096, false);
    QTest::newRow("-wal of another format") << "-wal" << walHeader(0x377f0682, 3007001, 4096, true);
    QTest::newRow("-wal, its page size no power of two") << "-wal" << walHeader(0x377f0682, 3007000, 4000, true);
    QTest::newRow("-wal, its page size too large") << "-wal" << walHeader(0x377f0683, 3007000, 131072, true);
    QTest::newRow("-journal, its magic number only") << "-journal" << QByteArray::fromHex("d9d505f920a163d7");
    QTest::newRow("-journal, no sector size") << "-journal" << journalHeader(0, 4096);
    QTest::newRow("-journal, its page size no power of two") << "-journal" << journalHeader(512, 4000);
    QTest::newRow("-journal, its page size too small") << "-journal" << journalHeader(512, 256);
}

void TestStoreBackup::restoreLeavesWhatIsNoLog()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, head);
    TestDir dir;
    SmallDisk disk(16 << 20);
    QVERIFY(disk.isValid());
    QVERIFY(QDir::setCurrent(disk.path()));
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    const QString chosen = dir.filePath("chosen.db2");
    QVERIFY(StoreBackup::backup(chosen));
    QVERIFY(addRecord("Boris"));
    const qint64 size = qint64(3) << 30;
    {
        QFile log(chosen + suffix);
        QVERIFY(log.open(QIODevice::WriteOnly) && log.write(head) == head.size() && log.resize(size));
    }
    const QByteArray chosenBytes = bytes(chosen);
    DataBase::Instance()->closeDatabase();

    bool restored = false;
    QString error;
    disk.whileFull([&] { restored = StoreBackup::restore(chosen, &error); });
    QVERIFY2(restored, qPrintable(error));
    QCOMPARE(owners(), QStringList({"Anna"}));
    QVERIFY(bytes(chosen) == chosenBytes);
    QCOMPARE(QFileInfo(chosen + suffix).size(), size);
    QFile log(chosen + suffix);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.read(head.size()) == head);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"chosen.db2", "chosen.db2" + suffix}));
    QVERIFY(strayFiles(disk.path()).isEmpty());
}

// A FIFO or a folder under the name of a log beside the chosen store is no
// log: it is not read (a FIFO would hold the restore, and the window, until
// another program writes into it: at its opening, or at each read while
// another program holds it open), and the store's records are restored.
// Should the restore wait on the FIFO all the same, the test lets it go on
// after half a minute (it closes the FIFO's holder, then opens it for
// writing as long as a reader waits), so it ends either way.
void TestStoreBackup::restoreReadsOnlyFilesAsLogs_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO named as its write-ahead log") << "-wal"
                                                         << "fifo";
    QTest::newRow("a FIFO named as its journal") << "-journal"
                                                 << "fifo";
    QTest::newRow("a FIFO named as its journal, held open") << "-journal"
                                                            << "held fifo";
    QTest::newRow("a folder named as its write-ahead log") << "-wal"
                                                           << "folder";
}

void TestStoreBackup::restoreReadsOnlyFilesAsLogs()
{
    QFETCH(QString, suffix);
    QFETCH(QString, kind);
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    const QString chosen = dir.filePath("chosen.db2");
    QVERIFY(StoreBackup::backup(chosen));
    QVERIFY(addRecord("Boris"));
    const QByteArray log = QFile::encodeName(chosen + suffix);
    const bool fifo = kind != "folder";
    if (fifo)
        QCOMPARE(::mkfifo(log.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(chosen + suffix));
    // Another program's end of it, which writes nothing.
    int holder = kind == "held fifo" ? ::open(log.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
    QVERIFY(kind != "held fifo" || holder >= 0);
    DataBase::Instance()->closeDatabase();

    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::atomic<bool> rescued {false};
    std::thread rescuer([&] {
        std::unique_lock<std::mutex> guard(lock);
        if (!fifo || ended.wait_for(guard, std::chrono::seconds(30), [&] { return done; }))
            return;
        if (holder >= 0) {
            ::close(holder);
            holder = -1;
            rescued = true;
        }
        while (!done) {
            guard.unlock();
            // Succeeds only while a reader waits on it.
            const int fd = ::open(log.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            guard.lock();
        }
    });
    QString error;
    const bool restored = StoreBackup::restore(chosen, &error);
    {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    ended.notify_all();
    rescuer.join();
    if (holder >= 0)
        ::close(holder);
    QVERIFY2(!rescued, "the restore waited on the FIFO until the test let it go on");
    QVERIFY2(restored, qPrintable(error));
    QCOMPARE(owners(), QStringList({"Anna"}));
    QFileInfo info(chosen + suffix);
    QVERIFY(fifo ? !info.isFile() && info.exists() : info.isDir());
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A store whose last records are still in its "-wal" (another program holds
// it open, or a crash left it so) is kept whole: SQLite reads it with its
// log into the ".bak", and a restore that fails after the swap puts every
// record back.
void TestStoreBackup::storeKeptWithItsLog_data()
{
    QTest::addColumn<bool>("restored");
    QTest::newRow("restored, the store kept") << true;
    QTest::newRow("failed after the swap, the store put back") << false;
}

void TestStoreBackup::storeKeptWithItsLog()
{
    QFETCH(bool, restored);
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    QVERIFY(StoreBackup::backup(dir.filePath("chosen.db2")));
    QVERIFY(exec("PRAGMA journal_mode=WAL"));
    QVERIFY(exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    QVERIFY(exec("PRAGMA wal_autocheckpoint=0"));
    QVERIFY(addRecord("Boris"));
    QVERIFY(addRecord("Clara"));

    // The store as a crash leaves it: the file and its log as they were
    // while open, unmerged.
    const QString store = dir.filePath("database.db2");
    QVERIFY(QFile::copy(store, dir.filePath("crashed.db2")));
    QVERIFY(QFile::copy(store + "-wal", dir.filePath("crashed.db2-wal")));
    DataBase::Instance()->closeDatabase();
    for (const char* log : {"-wal", "-shm"})
        QFile::remove(store + log);
    QVERIFY(QFile::remove(store));
    QVERIFY(QFile::rename(dir.filePath("crashed.db2"), store));
    QVERIFY(QFile::rename(dir.filePath("crashed.db2-wal"), store + "-wal"));
    QVERIFY(QFileInfo(store + "-wal").size() > 0);

    QString error;
    const std::function<bool()> reopen
        = restored ? std::function<bool()>(&StoreBackup::reopenStore) : [] { return false; };
    QCOMPARE(StoreBackup::restore(dir.filePath("chosen.db2"), reopen, &error), restored);
    QVERIFY(defaultConnectionOpen());
    if (restored) {
        QCOMPARE(owners(), QStringList({"Anna"}));
        QSqlDatabase kept = StoreFiles::open(store + ".bak");
        QCOMPARE(owners(kept), QStringList({"Anna", "Boris", "Clara"}));
        StoreFiles::close(kept);
    } else {
        QCOMPARE(owners(), QStringList({"Anna", "Boris", "Clara"}));
    }
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A store SQLite cannot read any more is what a restore is most wanted for:
// it is replaced all the same, and its bytes are kept.
void TestStoreBackup::unreadableStoreIsReplacedAndKept()
{
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(addRecord("Anna"));
    QVERIFY(StoreBackup::backup(dir.filePath("good.db2")));
    DataBase::Instance()->closeDatabase();
    const QByteArray garbage(40960, '\x5a');
    QVERIFY(writeBytes(dir.filePath("database.db2"), garbage));

    QString error;
    QVERIFY2(StoreBackup::restore(dir.filePath("good.db2"), &error), qPrintable(error));
    QCOMPARE(owners(), QStringList({"Anna"}));
    QCOMPARE(bytes(dir.filePath("database.db2.bak")), garbage);
}

// A restore killed midway leaves its working files, each as large as the
// store. Their names are taken from a real restore (every file it creates in
// the folder, seen through inotify), made again as a killed one leaves them,
// and must go while the store, its kept copy and look-alikes stay.
void TestStoreBackup::interruptedRestoreLeftoversGo()
{
    TestDir dir;
    QVERIFY(openStore("2"));
    QVERIFY(exec("PRAGMA journal_mode=WAL"));
    QVERIFY(addRecord("Anna"));
    QVERIFY(StoreBackup::backup(dir.filePath("chosen.db2")));
    {
        // The chosen file in log mode: its copy gets SQLite's log files too.
        QSqlDatabase chosen = StoreFiles::open(dir.filePath("chosen.db2"));
        QVERIFY(QSqlQuery(chosen).exec("PRAGMA journal_mode=WAL"));
        StoreFiles::close(chosen);
    }
    QVERIFY(addRecord("Boris"));
    DataBase::Instance()->closeDatabase();

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_CREATE) >= 0);
    QString error;
    QVERIFY2(StoreBackup::restore(dir.filePath("chosen.db2"), &error), qPrintable(error));
    QSet<QString> created;
    alignas(inotify_event) char buffer[65536];
    ssize_t length;
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0)
                created.insert(QFile::decodeName(event->name));
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    DataBase::Instance()->closeDatabase();

    QStringList working;
    for (const QString& name : qAsConst(created)) {
        const QString base = name.section(QRegularExpression("-(wal|shm|journal)$"), 0, 0);
        if (base != "database.db2" && base != "database.db2.bak")
            working << name;
    }
    qInfo().noquote() << "a restore works in" << working;
    QVERIFY2(working.filter("database.db2.restore.part-").size() >= 2, qPrintable(working.join(' ')));
    // The restore itself left none of them.
    for (const QString& name : qAsConst(working))
        QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));

    const QByteArray piece(1 << 20, 'x');
    for (const QString& name : qAsConst(working))
        QVERIFY(writeBytes(dir.filePath(name), piece));
    // The same names for the other store, and a kept copy's staging.
    for (const char* name : {"database.db3.restore.part-Ab12Cd", "database.db2.bak.part-Zx98Yw"})
        QVERIFY(writeBytes(dir.filePath(name), piece));
    const QStringList lookAlikes
        = {"database.db2.restore", "old.database.db2.restore.part-Ab12Cd", "report.pdf.part-1"};
    for (const QString& name : lookAlikes)
        QVERIFY(writeBytes(dir.filePath(name), "not the restore's"));
    QDir folder(dir.path());
    QVERIFY(folder.mkdir("database.db2.restore.part-folder"));
    const QMap<QString, QByteArray> kept = {{"database.db2", bytes(dir.filePath("database.db2"))},
        {"database.db2.bak", bytes(dir.filePath("database.db2.bak"))},
        {"chosen.db2", bytes(dir.filePath("chosen.db2"))}};

    StoreBackup::removeRestoreLeftovers(dir.path());
    QStringList expected = kept.keys() + lookAlikes;
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QVERIFY2(bytes(dir.filePath(it.key())) == it.value(), qPrintable(it.key()));
    QVERIFY(folder.exists("database.db2.restore.part-folder"));
    QVERIFY(openStore("2"));
    QCOMPARE(owners(), QStringList({"Anna"}));
}

// Another program on the store itself: a transaction whose changed pages are
// in the file already (a small cache spills them, the pages they replace kept
// in its journal), the program killed amid it or still in it, or the store
// held open in write-ahead-log mode with committed records in its log. The
// restore changes the store only through SQLite: it ends with exactly the
// chosen file's records, or is refused as the store being in use with
// exactly the committed records of before, never a mix; the ".bak" holds
// those, and a program that still holds the store reads the restored ones.
void TestStoreBackup::restoreBesideAnotherProgramOnTheStore_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("change"); // the other program's, on the store
    QTest::addColumn<bool>("killed");       // before the restore, else it holds the store throughout
    QTest::addColumn<int>("current");       // records in the store
    QTest::addColumn<int>("chosen");        // in the chosen file
    QTest::addColumn<bool>("restored");     // else refused as in use
    const QByteArray spilled = "PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE id % 4 = 0;";
    const QByteArray logMode = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ";
    QTest::newRow("serial, its writer killed amid a transaction") << "2" << spilled << true << 2500 << 3000 << true;
    QTest::newRow("serial, its writer killed, a smaller file chosen") << "2" << spilled << true << 3000 << 2000 << true;
    QTest::newRow("serial, its writer still in its transaction") << "2" << spilled << false << 2500 << 3000 << false;
    QTest::newRow("network, its writer killed amid a transaction") << "3" << spilled << true << 2500 << 3000 << true;
    QTest::newRow("network, its writer still in its transaction") << "3" << spilled << false << 3000 << 2000 << false;
    QTest::newRow("serial, held open with committed records in its log")
        << "2" << logMode + "DELETE FROM PanelChkResult WHERE id % 4 = 0;" << false << 2500 << 3000 << true;
    QTest::newRow("serial, in log mode, its writer killed amid a transaction")
        << "2" << logMode + spilled << true << 2500 << 3000 << true;
    QTest::newRow("network, in log mode, its writer still in its transaction")
        << "3" << logMode + spilled << false << 2500 << 3000 << false;
}

void TestStoreBackup::restoreBesideAnotherProgramOnTheStore()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, change);
    QFETCH(bool, killed);
    QFETCH(int, current);
    QFETCH(int, chosen);
    QFETCH(bool, restored);
    TestDir dir;
    QVERIFY(openStore(mode));
    const QString store = dir.filePath(storeFile(mode));
    const QString source = dir.filePath("chosen." + QFileInfo(store).suffix());
    QVERIFY(exec(manyRecords("chosen ", chosen)));
    QVERIFY(StoreBackup::backup(source));
    QVERIFY(exec("DELETE FROM PanelChkResult"));
    QVERIFY(exec(manyRecords("current ", current)));
    DataBase::Instance()->closeDatabase();
    const QStringList chosenRecords = StoreFiles::dump(source);
    const QStringList before = StoreFiles::dump(store);
    const QByteArray beforeBytes = bytes(store);

    SqliteWriter other;
    QVERIFY(other.start(store));
    QVERIFY(other.run(change));
    const bool logged = change.contains("WAL");
    const bool inTransaction = change.contains("BEGIN");
    // The fixture is what it claims: the change in the log, or its pages in
    // the file and the pages they replace in the journal.
    if (logged) {
        QVERIFY(QFileInfo(store + "-wal").size() > 0);
    } else {
        QVERIFY(QFileInfo(store + "-journal").size() > 0);
        QVERIFY(bytes(store) != beforeBytes);
    }
    const QStringList committed = inTransaction ? before : StoreFiles::dump(store);
    QVERIFY(committed.size() < before.size() || inTransaction);
    if (killed)
        other.kill();

    QString error;
    StoreBackup::Failure cause = StoreBackup::Failure::Other;
    const bool done = StoreBackup::restore(source, &error, &cause);
    QVERIFY(defaultConnectionOpen());
    DataBase::Instance()->closeDatabase();
    if (restored) {
        QVERIFY2(done, qPrintable(error));
    } else {
        QVERIFY(!done);
        QCOMPARE(cause, StoreBackup::Failure::InUse);
    }
    if (other.running() && !inTransaction)
        QCOMPARE(other.query("SELECT count(*) FROM PanelChkResult WHERE mastername LIKE 'chosen %';"),
            QStringList {QString::number(chosen)});
    // Its transaction is never committed: a program that reads the store
    // next rolls it back.
    other.kill();

    const QStringList after = StoreFiles::dump(store);
    const QStringList& expected = restored ? chosenRecords : committed;
    QCOMPARE(after.size(), expected.size());
    QCOMPARE(after, expected);
    QCOMPARE(integrity(store), QString("ok"));
    if (restored) {
        QCOMPARE(StoreFiles::dump(store + ".bak"), committed);
        QCOMPARE(QFile::permissions(store + ".bak"), kOwnerOnly);
    } else {
        QVERIFY(!QFile::exists(store + ".bak"));
    }
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

// A backup written over a file that has a log beside it: a hot journal its
// writer left when it died, or the write-ahead log of another store copied
// there. The file a backup replaces takes its logs with it, so the backup
// reads, and restores, exactly as it was made.
void TestStoreBackup::backupOverAFileWithALog_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("log");
    QTest::newRow("serial, a hot journal") << "2"
                                           << "-journal";
    QTest::newRow("network, a hot journal") << "3"
                                            << "-journal";
    QTest::newRow("serial, another store's write-ahead log") << "2"
                                                             << "-wal";
    QTest::newRow("network, another store's write-ahead log") << "3"
                                                              << "-wal";
}

void TestStoreBackup::backupOverAFileWithALog()
{
    QFETCH(QString, mode);
    QFETCH(QString, log);
    TestDir dir;
    QVERIFY(openStore(mode));
    const QString store = dir.filePath(storeFile(mode));
    const QString suffix = QFileInfo(store).suffix();
    const QString target = dir.filePath("clinic-backup." + suffix);
    const QString another = dir.filePath("another." + suffix);
    QVERIFY(exec(manyRecords("earlier ", 2500)));
    QVERIFY(StoreBackup::backup(target));
    QVERIFY(StoreBackup::backup(another));
    QVERIFY(exec("DELETE FROM PanelChkResult"));
    QVERIFY(exec(manyRecords("current ", 2000)));
    const QStringList saved = StoreFiles::dump(store);
    QVERIFY(leaveLogBeside(target, another, log));

    QString error;
    QVERIFY2(StoreBackup::backup(target, &error), qPrintable(error));
    for (const char* name : {"-journal", "-wal", "-shm"})
        QVERIFY2(!QFile::exists(target + name), name);
    // What SQLite reads, and restores.
    QCOMPARE(StoreFiles::dump(target), saved);
    QVERIFY(addRecord("later"));
    DataBase::Instance()->closeDatabase();
    QVERIFY2(StoreBackup::restore(target, &error), qPrintable(error));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(store), saved);
}

// A restore or a backup that a full disk keeps from writing its copies is
// refused as the disk being full; the store is left as it was. The disk has
// room for the store and less than the copy needs.
void TestStoreBackup::refusedOnAFullDisk_data()
{
    QTest::addColumn<bool>("restore"); // else a backup onto the disk
    QTest::newRow("restore") << true;
    QTest::newRow("backup") << false;
}

void TestStoreBackup::refusedOnAFullDisk()
{
    QFETCH(bool, restore);
    TestDir dir;
    QVERIFY(openStore("2"));
    const qint64 empty = QFileInfo(dir.filePath("database.db2")).size();
    QVERIFY(exec(manyRecords("chosen ", 4000)));
    const QString chosen = dir.filePath("chosen.db2");
    QVERIFY(StoreBackup::backup(chosen));
    const qint64 size = QFileInfo(chosen).size();
    QVERIFY(size > 2 * empty);
    DataBase::Instance()->closeDatabase();

    // The restore's store on the disk, a new one; the backup's target there.
    SmallDisk disk(restore ? empty + (size - empty) / 2 : size / 2);
    QVERIFY(disk.isValid());
    qInfo().noquote() << "a disk of" << disk.how();
    if (restore) {
        QVERIFY(QDir::setCurrent(disk.path()));
        QVERIFY(openStore("2"));
        QVERIFY(addRecord("Anna"));
        DataBase::Instance()->closeDatabase();
    } else {
        QVERIFY(DataBase::Instance()->openDatabase());
    }
    const QString store = QDir::current().absoluteFilePath("database.db2");
    const QStringList before = StoreFiles::dump(store);

    bool done = true;
    QString error;
    StoreBackup::Failure cause = StoreBackup::Failure::Other;
    disk.whileFull([&] {
        done = restore ? StoreBackup::restore(chosen, &error, &cause)
                       : StoreBackup::backup(disk.filePath("backup.db2"), &error, &cause);
    });
    QVERIFY(!done);
    QCOMPARE(cause, StoreBackup::Failure::DiskFull);
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(store), before);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
        restore ? QStringList({"database.db2"}) : QStringList());
}

QTEST_GUILESS_MAIN(TestStoreBackup)
#include "tst_storebackup.moc"
