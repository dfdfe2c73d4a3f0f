// A record's identity read back from the store open now: found only in the
// store it was read from and only while its id still names that device's
// record. An id alone names another patient in the other mode's store, in a
// restored copy of the store and after the id went to another device.

#include "database.h"
#include "indexdb.h"
#include "recordidentity.h"
#include "storebackup.h"
#include "testdir.h"

#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The store of a mode as the start-up leaves it: copied from its seed and
// upgraded, open as the default connection.
bool openStore(const QString& mode)
{
    QSettings settings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("systemCfg/get"), mode);
    settings.sync();
    if (!DataBase::Instance()->openDatabase())
        return false;
    DataBase::Instance()->initTable();
    return DataBase::Instance()->openDatabase();
}

bool exec(const QString& sql)
{
    return QSqlQuery(QSqlDatabase::database()).exec(sql);
}

// Adds a record of machine for owner; its id, 0 on failure.
int addRecord(const QString& machine, const QString& owner)
{
    PanelChkResult r;
    r.chkdatetime = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    r.machineid = machine;
    r.panelid = 1;
    r.patientinfo = QStringLiteral(R"({"age":"400","id":"PET-7","division":"狗","sex":"雄性","name":"旺财"})");
    r.testresults = QStringLiteral(R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]}])");
    r.mastername = owner;
    r.state = 1;
    r.status = 1;
    Indexdb db;
    if (!db.insert(r))
        return 0;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("SELECT max(id) FROM PanelChkResult")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

} // namespace

class TestRecordIdentity : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readFindsOnlyTheRecordItWasReadFrom_data();
    void readFindsOnlyTheRecordItWasReadFrom();
};

void TestRecordIdentity::cleanup()
{
    DataBase::Instance()->closeDatabase();
}

void TestRecordIdentity::readFindsOnlyTheRecordItWasReadFrom_data()
{
    // What happens between the read and the read again; the owner read
    // again, empty when the record must not be found.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("owner");
    QTest::newRow("nothing changed") << QString() << QString("Anna");
    QTest::newRow("owner edited") << QString("edit") << QString("Anna Maria");
    QTest::newRow("other mode's store, same id and device") << QString("switch") << QString();
    QTest::newRow("restored copy of the same store") << QString("restore") << QString();
    QTest::newRow("id now another device's record") << QString("device") << QString();
}

void TestRecordIdentity::readFindsOnlyTheRecordItWasReadFrom()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, owner);
    TestDir dir;
    QVERIFY(openStore("2"));
    const int id = addRecord("VCD-1", "Anna");
    QVERIFY(id > 0);
    QVector<PanelChkResult> found;
    Indexdb store;
    QVERIFY(store.queryById(QString::number(id), found));
    QCOMPARE(found.size(), 1);
    const RecordIdentity identity = RecordIdentity::of(found.first());
    QVERIFY(identity.isInOpenStore());

    if (meanwhile == "edit") {
        QVERIFY(exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'Anna Maria' WHERE id = %1").arg(id)));
    } else if (meanwhile == "switch") {
        // The network store holds another patient's record under the same id
        // and device.
        QVERIFY(openStore("3"));
        const int other = addRecord("VCD-1", "Zed");
        QVERIFY(other > 0);
        QVERIFY(exec(QStringLiteral("UPDATE PanelChkResult SET id = %1 WHERE id = %2").arg(id).arg(other)));
    } else if (meanwhile == "restore") {
        // The backup holds the same record; once restored it is another file.
        const QString backup = dir.filePath("saved.db2");
        QVERIFY(StoreBackup::backup(backup));
        QVERIFY(StoreBackup::restore(backup));
    } else if (meanwhile == "device") {
        QVERIFY(exec(QStringLiteral("UPDATE PanelChkResult SET machineid = 'VCD-2' WHERE id = %1").arg(id)));
    }

    PanelChkResult read;
    read.mastername = QStringLiteral("untouched");
    QCOMPARE(identity.read(store, &read), !owner.isEmpty());
    QCOMPARE(read.mastername, owner.isEmpty() ? QStringLiteral("untouched") : owner);
}

QTEST_GUILESS_MAIN(TestRecordIdentity)
#include "tst_recordidentity.moc"
