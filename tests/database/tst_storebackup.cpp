// Backup and restore of the record store on real store files: consistent
// copies while the store is open, restore only of checked files, the old
// store kept and put back, and the store left open and unchanged on failure.

#include "database.h"
#include "storebackup.h"
#include "storefiles.h"
#include "testdir.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

namespace {

const QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

void setMode(const QString& value)
{
    QSettings settings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("systemCfg/get"), value);
}

bool exec(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

bool addRecord(const QString& owner)
{
    return exec(QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, testresults, "
                               "mastername, state, Errcode, status) VALUES ('2026-03-01 10:00:00', 'M1', 1, "
                               "'{\"name\": \"Rex\"}', '[]', '%1', 1, '000', 1)")
                    .arg(owner));
}

QStringList owners()
{
    QStringList out;
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (!query.exec(QStringLiteral("SELECT mastername FROM PanelChkResult ORDER BY id")))
        return {QStringLiteral("<unreadable>")};
    while (query.next())
        out << query.value(0).toString();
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

// Files that a failed operation must not leave behind.
QStringList strayFiles(const QString& dir)
{
    QStringList out;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (name.contains(QLatin1String(".part-")) || name.contains(QLatin1String(".restore")))
            out << name;
    return out;
}

} // namespace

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
    void failedReopenPutsTheOldStoreBack();
    void unreadableStoreIsReplacedAndKept();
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
    QTest::newRow("serial") << "2" << "database.db2";
    QTest::newRow("network") << "3" << "database.db3";
}

void TestStoreBackup::roundTrip()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    TestDir dir;
    setMode(mode);
    QVERIFY(DataBase::Instance()->openDatabase());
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
    setMode("2");
    QVERIFY(DataBase::Instance()->openDatabase());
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
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("text") << "text";
    QTest::newRow("other SQLite file") << "other";
    QTest::newRow("record table lacking columns") << "narrow";
    QTest::newRow("the store itself") << "store";
    QTest::newRow("the store through a link") << "link";
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
}

void TestStoreBackup::restoreRefusesBadFiles()
{
    QFETCH(QString, kind);
    TestDir dir;
    setMode("2");
    QVERIFY(DataBase::Instance()->openDatabase());
    QVERIFY(addRecord("Anna"));

    QString source = dir.filePath("chosen.db2");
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
        QVERIFY(query.exec(kind == "other" ? "CREATE TABLE species (speciesid INTEGER, speciesname varchar)"
                                          : "CREATE TABLE PanelChkResult (id integer, chkdatetime datatime, state int)"));
        StoreFiles::close(other);
    } else if (kind == "store") {
        source = "database.db2";
    } else if (kind == "link") {
        QVERIFY(QFile::link(dir.filePath("database.db2"), source));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(source));
    }

    // The window closes the store before it asks for the file.
    DataBase::Instance()->closeDatabase();
    const QStringList before = StoreFiles::dump(dir.filePath("database.db2"));
    const QByteArray beforeBytes = bytes(dir.filePath("database.db2"));

    QString error;
    QVERIFY(!StoreBackup::restore(source, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna"}));
    DataBase::Instance()->closeDatabase();
    QCOMPARE(bytes(dir.filePath("database.db2")), beforeBytes);
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db2")), before);
    QVERIFY(strayFiles(dir.path()).isEmpty());
}

void TestStoreBackup::failedReopenPutsTheOldStoreBack()
{
    TestDir dir;
    setMode("2");
    QVERIFY(DataBase::Instance()->openDatabase());
    QVERIFY(addRecord("Anna"));
    QVERIFY(StoreBackup::backup(dir.filePath("old.db2")));
    QVERIFY(addRecord("Boris"));
    const QStringList current = StoreFiles::dump(dir.filePath("database.db2"));

    int calls = 0;
    QString error;
    QVERIFY(!StoreBackup::restore(dir.filePath("old.db2"), [&] { ++calls; return false; }, &error));
    QCOMPARE(calls, 1);
    QVERIFY(defaultConnectionOpen());
    QCOMPARE(owners(), QStringList({"Anna", "Boris"}));
    QCOMPARE(StoreFiles::dump(dir.filePath("database.db2")), current);
}

// A store SQLite cannot read any more is what a restore is most wanted for:
// it is replaced all the same, and its bytes are kept.
void TestStoreBackup::unreadableStoreIsReplacedAndKept()
{
    TestDir dir;
    setMode("2");
    QVERIFY(DataBase::Instance()->openDatabase());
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

QTEST_GUILESS_MAIN(TestStoreBackup)
#include "tst_storebackup.moc"
