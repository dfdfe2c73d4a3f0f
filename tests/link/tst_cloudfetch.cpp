// The cloud fetch pass against the real MariaDB peer and a network-mode
// store on disk: offsets, order, status, the account check, clinic data,
// dead servers, a store that refuses a report, and the quiet pass.
#include "cloudfetch.h"
#include "cloudini.h"
#include "database.h"
#include "daylightsaving.h"
#include "indexdb.h"
#include "logcapture.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "resultsorder.h"
#include "testdir.h"
#include "userdb.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

using MysqlAdmin::admin;
using MysqlAdmin::adminExec;

// A serial no other test case or run uses.
QString newSerial(const char* tag)
{
    // The counter and the process ID together keep serials apart: each call in a run adds one, a
    // concurrent run has its own PID, and the CF- prefix is what cleanupTestCase deletes by.
    static int n = 0;
    return QStringLiteral("CF-%1-%2-%3").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid()).arg(++n);
}

// Declared ahead so that the count overload below can hand its texts to the list overload.
bool addCloudDevice(const QString& serial, const QString& password, const QStringList& results);

// Registers the device in the cloud with count reports; every third has no
// results, the others list their items out of display order.
bool addCloudDevice(const QString& serial, const QString& password, int count)
{
    // Every third report has empty results; the others list GLU before ALB. For example, a count
    // of 4 gives results for reports 1, 2 and 4, and an empty text for 3. The fetch tests expect
    // that order to be reversed when the reports are stored.
    QStringList results;
    for (int i = 1; i <= count; ++i)
        results << (i % 3 == 0 ? QString()
                               : QStringLiteral("[{\"N\":\"GLU\",\"I\":[5,3,7,1,30,\"mmol/L\"]},"
                                                "{\"N\":\"ALB\",\"I\":[30,25,40,10,60,\"g/L\"]}]"));
    return addCloudDevice(serial, password, results);
}

// Registers the device in the cloud with one report per results text given.
bool addCloudDevice(const QString& serial, const QString& password, const QStringList& results)
{
    // The registration row has state 1, and the clinic row starts blank. Either insert failing
    // stops the setup before any report is added.
    if (!adminExec(
            "INSERT INTO device_register (devicename, devicepassword, state) VALUES (?, ?, 1)", {serial, password})
        || !adminExec(
            "INSERT INTO deviceinfomation (devicename, hospital, phone, adress) VALUES (?, '', '', '')", {serial}))
        return false;
    // Report i gets rowid, panelid and panelindex i, and a test time i minutes after 2026-03-01
    // 08:00, so report 2 is at 08:02. The first failed insert returns false and leaves the earlier
    // rows for cleanupTestCase to delete.
    for (int i = 1; i <= results.size(); ++i) {
        if (!adminExec("INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, panelindex, "
                       "panellot, patientinfo, softversion, summary, testresults, zipname, resultserr, state) "
                       "VALUES (?, ?, 0, ?, ?, 0, ?, 1, '{}', '1.0', '', ?, '', 0, 1)",
                {i, QDateTime(QDate(2026, 3, 1), QTime(8, 0)).addSecs(i * 60), serial, i, i, results.at(i - 1)}))
            return false;
    }
    return true;
}

// Returns the cloud clinic row as hospital, phone, address, in that order. A missing row or failed
// query gives an empty list.
QStringList clinicRow(const QString& serial)
{
    QSqlQuery q(admin());
    q.prepare("SELECT hospital, phone, adress FROM deviceinfomation WHERE devicename = ?");
    q.addBindValue(serial);
    if (!q.exec() || !q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// One local record of a device as the tests read it back: its panel ID, its status and its raw
// results text.
struct LocalRow
{
    int panelid;
    int status;
    QString testresults;
};

// Reads the local store on the default connection, in insertion order by id. A failed query yields
// an empty vector, just as an absent device does.
QVector<LocalRow> localRows(const QString& serial)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare("SELECT panelid, status, testresults FROM PanelChkResult WHERE machineid = ? ORDER BY id");
    q.addBindValue(serial);
    q.exec();
    QVector<LocalRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    return rows;
}

// Reduces rows to their panel IDs so a whole sequence can be compared in one QCOMPARE.
QVector<int> panelids(const QVector<LocalRow>& rows)
{
    QVector<int> ids;
    for (const LocalRow& r : rows)
        ids << r.panelid;
    return ids;
}

// Inclusive on both ends: range(11, 30) holds 20 values, and from > to gives an empty vector.
QVector<int> range(int from, int to)
{
    QVector<int> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}

// Puts count blank records of the device into the local store with panel ID -1. In
// fetchesWhatIsMissingInOrder, 10 such records make the fetch start at cloud report 11, so their
// count sets the offset and their panel IDs do not.
bool addLocalRecords(const QString& serial, int count)
{
    Indexdb db;
    QVector<PanelChkResult> records(count);
    for (PanelChkResult& r : records) {
        r.machineid = serial;
        r.panelid = -1;
        r.state = 1;
        r.status = 1;
    }
    return db.insertAll(records);
}

} // namespace

// Each case works on a fresh folder with a network-mode store, against cloud rows whose serials no
// other case shares.
class TstCloudFetch : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LogCapture> m_log;

    // Writes the clinic settings the fetch reads. The UTF-8 codec keeps non-Latin text such as the
    // phone in clinicDataOnlyWhenSet. The argument order is name, address, phone, while clinicRow
    // returns hospital, phone, address.
    void writeClinic(const QString& name, const QString& address, const QString& phone)
    {
        QSettings s(QStringLiteral("./saveFile/hospital.ini"), QSettings::IniFormat);
        s.setIniCodec("UTF8");
        s.setValue("systemCfg/hospital", name);
        s.setValue("systemCfg/address", address);
        s.setValue("systemCfg/phone", phone);
    }

    // Adds a local account, which the fetch pairs with the cloud registration of the same serial
    // and password.
    static void addAccount(const QString& serial, const QString& password)
    {
        QVERIFY(Userdb().insert(DeviceVo {0, serial, password}));
    }

private slots:
    // Every peer setting must be in the environment, and the admin connection must open, before
    // any case runs.
    void initTestCase()
    {
        QString missing;
        QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                         "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
                     &missing),
            qPrintable("MariaDB peer not started: " + missing));
        QVERIFY2(admin().isOpen(), qPrintable(admin().lastError().text()));
        // One capture serves the whole run, so quietPass uses marks to look only at the lines
        // logged after a given point.
        m_log = std::make_unique<LogCapture>();
        QVERIFY2(DaylightSaving::zoneInForce(), "the test zone Europe/Rome is not installed");
    }

    // Each case: a fresh working folder with the network-mode store open.
    void init()
    {
        // The previous case's folder is released before the next one is made, so the two never
        // exist at the same time.
        m_dir.reset();
        m_dir = std::make_unique<TestDir>();
        // Points the fetch at the peer from inside the new folder.
        CloudIni::write(m_dir->filePath("cloud.ini"));
        MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
        QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        // Mode 3 selects the network store. The sync writes it to disk before openDatabase reads
        // it, and the next check confirms the choice took effect through the file name
        // database.db3.
        mode.setValue("systemCfg/get", 3);
        mode.sync();
        QVERIFY(DataBase::Instance()->openDatabase());
        QCOMPARE(QSqlDatabase::database().databaseName(), QStringLiteral("database.db3"));
    }

    // Device a has 30 cloud reports and 10 local records, so 20 are received; device b has none
    // and still completes and is registered.
    void fetchesWhatIsMissingInOrder()
    {
        const QString a = newSerial("a"), b = newSerial("b");
        QVERIFY(addCloudDevice(a, "pa", 30));
        QVERIFY(addCloudDevice(b, "pb", 0));
        addAccount(a, "pa");
        addAccount(b, "pb");
        QVERIFY(addLocalRecords(a, 10));

        CloudFetch fetch;
        QStringList registered;
        fetch.registerDevice = [&](const QString& s) { registered << s; };
        CloudFetch::Result r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::Completed));
        QCOMPARE(r.accounts, 2);
        QCOMPARE(r.completed, 2);
        QCOMPARE(r.received, 20);
        // Devices are registered in the order their accounts were added.
        QCOMPARE(registered, (QStringList {a, b}));

        // The first 10 rows are the blank local records; the fetched ones follow from panel 11.
        const QVector<LocalRow> rows = localRows(a).mid(10);
        QCOMPARE(panelids(rows), range(11, 30));
        for (const LocalRow& row : rows) {
            // Reports at multiples of three had empty results, so panel 12, for example, must have
            // status 0 and an empty text.
            QCOMPARE(row.status, row.panelid % 3 == 0 ? 0 : 1);
            if (row.status == 1) // display order: ALB before GLU
                QVERIFY2(row.testresults.indexOf("ALB") < row.testresults.indexOf("GLU"), qPrintable(row.testresults));
            else
                QVERIFY(row.testresults.isEmpty());
        }
        QVERIFY(localRows(b).isEmpty());

        // Nothing new: every account completes with nothing received.
        r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::Completed));
        QCOMPARE(r.completed, 2);
        QCOMPARE(r.received, 0);
        QCOMPARE(localRows(a).size(), 30);
    }

    // Reports tested in the hours of a clock change keep the cloud's time.
    void timesAcrossClockChangesKeptAsTheCloudHasThem()
    {
        // In the test zone, 02:30 on the spring date does not exist and 02:30 on the autumn date
        // occurs twice. Each report's time must come back as the cloud text, in ISO form with
        // milliseconds.
        const QString serial = newSerial("dst");
        QVERIFY(addCloudDevice(serial, "pd", 0));
        const QStringList cloud
            = {"2029-03-25 01:59:59", "2029-03-25 02:30:00", "2029-03-25 03:00:00", "2029-10-28 02:30:00"};
        for (int i = 0; i < cloud.size(); ++i)
            QVERIFY(adminExec("INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, "
                              "panelindex, panellot, patientinfo, softversion, summary, testresults, zipname, "
                              "resultserr, state) VALUES (?, ?, 0, ?, ?, 0, ?, 1, '{}', '1.0', '', "
                              "'[{\"N\":\"GLU\",\"I\":[5,3,7,1,30,\"mmol/L\"]}]', '', 0, 1)",
                {i + 1, cloud.at(i), serial, i + 1, i + 1}));
        addAccount(serial, "pd");

        CloudFetch fetch;
        fetch.registerDevice = [](const QString&) {};
        QCOMPARE(int(fetch.fetch().outcome), int(CloudFetch::Completed));
        QSqlQuery q(QSqlDatabase::database());
        q.prepare("SELECT chkdatetime FROM PanelChkResult WHERE machineid = ? ORDER BY id");
        q.addBindValue(serial);
        QVERIFY(q.exec());
        QStringList stored;
        while (q.next())
            stored << q.value(0).toString();
        QCOMPARE(stored,
            (QStringList {"2029-03-25T01:59:59.000", "2029-03-25T02:30:00.000", "2029-03-25T03:00:00.000",
                "2029-10-28T02:30:00.000"}));
    }

    // A results text cut short in transit is kept as the cloud sent it, with
    // status 1, where the record shows it as unreadable; an empty array is
    // the empty text, as ordering makes it. A later pass leaves them as they are.
    void resultsThatCannotBeOrderedStoredAsReceived()
    {
        // The sent texts are: one cut short, a bare object instead of an array, an empty array, a
        // well-formed list out of display order, and plain text.
        const QString a = newSerial("a");
        const QString ordered = QStringLiteral("[{\"N\":\"GLU\",\"I\":[5,3,7,1,30,\"mmol/L\"]},{\"N\":\"ALB\"}]");
        const QStringList sent = {QStringLiteral("[{\"N\":\"GLU\",\"I\":[5,3,7,1,30,\"mmo"),
            QStringLiteral("{\"N\":\"ALB\",\"I\":[30]}"), QStringLiteral("[]"), ordered, QStringLiteral("ALB,GLU")};
        QVERIFY(addCloudDevice(a, "pa", sent));
        addAccount(a, "pa");
        CloudFetch fetch;
        CloudFetch::Result r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::Completed));
        QCOMPARE(r.received, 5);

        // Only the empty array, stored as the empty text, and the well-formed list, reordered,
        // differ from what was sent.
        const QStringList stored = {sent.at(0), sent.at(1), QString(), orderTestResults(ordered), sent.at(4)};
        auto check = [&] {
            const QVector<LocalRow> rows = localRows(a);
            QCOMPARE(rows.size(), stored.size());
            for (int i = 0; i < rows.size(); ++i) {
                QCOMPARE(rows.at(i).status, 1);
                QCOMPARE(rows.at(i).testresults, stored.at(i));
                bool readable = false;
                readTestResults(rows.at(i).testresults, &readable);
                // Only those two entries can be read as results; the other three are stored as
                // received.
                QCOMPARE(readable, i == 2 || i == 3);
            }
        };
        check();
        QVERIFY(stored.at(3).indexOf("ALB") < stored.at(3).indexOf("GLU"));

        // The second pass receives nothing and must leave all five texts untouched.
        r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::Completed));
        QCOMPARE(r.received, 0);
        check();
    }

    void noAccounts()
    {
        // A fresh folder has no local accounts at all.
        const CloudFetch::Result r = CloudFetch().fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::NoAccounts));
    }

    // The second of three accounts no longer matches its registration: the
    // first keeps its reports, the third is not touched, and the clinic's
    // data reach only the device that passed the check.
    void changedAccountStopsThePass_data()
    {
        // Either device b's cloud password differs from the local "pb", or its registration is
        // switched off by setting state 0.
        QTest::addColumn<QString>("cloudPassword");
        QTest::addColumn<bool>("registered");
        QTest::newRow("password changed") << "new" << true;
        QTest::newRow("registration gone") << "pb" << false;
    }
    void changedAccountStopsThePass()
    {
        QFETCH(QString, cloudPassword);
        QFETCH(bool, registered);
        const QString a = newSerial("a"), b = newSerial("b"), c = newSerial("c");
        QVERIFY(addCloudDevice(a, "pa", 2));
        QVERIFY(addCloudDevice(b, cloudPassword, 2));
        QVERIFY(addCloudDevice(c, "pc", 2));
        if (!registered)
            QVERIFY(adminExec("UPDATE device_register SET state = 0 WHERE devicename = ?", {b}));
        addAccount(a, "pa");
        addAccount(b, "pb");
        addAccount(c, "pc");
        // With an empty phone, device a's clinic row becomes hospital "Clinic", phone "" and
        // address "Street 1".
        writeClinic("Clinic", "Street 1", "");

        CloudFetch fetch;
        QStringList sent;
        fetch.registerDevice = [&](const QString& s) { sent << s; };
        const CloudFetch::Result r = fetch.fetch();
        // The pass stops at b, so c gets no reports and no clinic data.
        QCOMPARE(int(r.outcome), int(CloudFetch::AccountChanged));
        QCOMPARE(r.device, b);
        QCOMPARE(sent, QStringList {a});
        QCOMPARE(localRows(a).size(), 2);
        QVERIFY(localRows(b).isEmpty());
        QVERIFY(localRows(c).isEmpty());
        QCOMPARE(clinicRow(a), (QStringList {"Clinic", "", "Street 1"}));
        QCOMPARE(clinicRow(b), (QStringList {"", "", ""}));
        QCOMPARE(clinicRow(c), (QStringList {"", "", ""}));
    }

    void clinicDataOnlyWhenSet()
    {
        // A clinic with every field empty leaves the cloud's hospital "kept" alone.
        const QString a = newSerial("a");
        QVERIFY(addCloudDevice(a, "pa", 0));
        QVERIFY(adminExec("UPDATE deviceinfomation SET hospital = 'kept' WHERE devicename = ?", {a}));
        addAccount(a, "pa");
        writeClinic("", "", "");
        QCOMPARE(int(CloudFetch().fetch().outcome), int(CloudFetch::Completed));
        QCOMPARE(clinicRow(a).value(0), QStringLiteral("kept"));

        // Once any field is set, all three are written, so the cloud's hospital "kept" becomes
        // empty while the phone is set.
        writeClinic("", "", "0123 汉字");
        QCOMPARE(int(CloudFetch().fetch().outcome), int(CloudFetch::Completed));
        QCOMPARE(clinicRow(a), (QStringList {"", "0123 汉字", ""}));
    }

    // A server that is down, or that accepts and never answers, ends the pass
    // with the failure within the connect time-out.
    void deadServer_data()
    {
        // With the port closed, the connection is refused. Left listening, the operating system
        // accepts the connection but nothing ever answers it.
        QTest::addColumn<bool>("silent");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("never answers") << true;
    }
    void deadServer()
    {
        QFETCH(bool, silent);
        addAccount(newSerial("a"), "pa");
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        if (!silent)
            server.close();
        // Only the port changes; the other cloud settings stay as init wrote them.
        CloudIni::write(m_dir->filePath("cloud.ini"), {{"cn/mysql_port", port}});

        QElapsedTimer t;
        t.start();
        const CloudFetch::Result r = CloudFetch().fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::NetworkFailure));
        QCOMPARE(r.completed, 0);
        // The pass must give up within 8 seconds instead of waiting on the silent peer.
        QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
    }

    // The store refuses one report in the middle of a device, batches after
    // the first stored ones: none of that device's reports stay, and the
    // next pass stores them all.
    void refusedInsertRollsTheDeviceBack()
    {
        const QString a = newSerial("a"), b = newSerial("b");
        // With 1200 reports and the refusal at panel 1100, the failure falls after reports that
        // have already been stored, so this checks that those are undone too.
        const int many = 1200;
        QVERIFY(addCloudDevice(a, "pa", 3));
        QVERIFY(addCloudDevice(b, "pb", many));
        addAccount(a, "pa");
        addAccount(b, "pb");
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult "
                                      "WHEN NEW.machineid = '%1' AND NEW.panelid = 1100 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                           .arg(b)));

        CloudFetch fetch;
        CloudFetch::Result r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::StoreFailure));
        // Device a completed before the failure and keeps its 3 reports.
        QCOMPARE(r.completed, 1);
        QCOMPARE(localRows(a).size(), 3);
        QVERIFY(localRows(b).isEmpty());
        // Starting a transaction succeeds only when none is open on this connection; the rollback
        // then ends this test's own transaction.
        QVERIFY(QSqlDatabase::database().transaction()); // none was left open
        QVERIFY(QSqlDatabase::database().rollback());

        QVERIFY(q.exec("DROP TRIGGER refuse"));
        r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::Completed));
        // Once the trigger is gone, the next pass takes all 1200 reports in panel order.
        QCOMPARE(r.received, many);
        QCOMPARE(panelids(localRows(b)), range(1, many));
    }

    // A local store that refuses the reports, their count or the accounts'
    // read is a store failure, never a network one; the quiet pass stores
    // nothing and goes on.
    void localStoreFailures_data()
    {
        // The three damages refuse every insert, hide the table the count reads, and drop the
        // local account table.
        QTest::addColumn<QString>("damage");
        QTest::newRow("insert refused") << "CREATE TRIGGER refuse BEFORE INSERT ON PanelChkResult "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("count refused") << "ALTER TABLE PanelChkResult RENAME TO PanelChkResult_gone";
        QTest::newRow("accounts unreadable") << "DROP TABLE user";
    }
    void localStoreFailures()
    {
        QFETCH(QString, damage);
        const QString a = newSerial("a");
        QVERIFY(addCloudDevice(a, "pa", 2));
        addAccount(a, "pa");
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY2(q.exec(damage), qPrintable(q.lastError().text()));

        CloudFetch fetch;
        int registered = 0;
        fetch.registerDevice = [&](const QString&) { ++registered; };
        const CloudFetch::Result r = fetch.fetch();
        QCOMPARE(int(r.outcome), int(CloudFetch::StoreFailure));
        // No device completes and none is registered under any of the three damages.
        QCOMPARE(r.completed, 0);
        QCOMPARE(registered, 0);

        int stored = 0;
        // The quiet pass must run through the same damage without storing anything or calling
        // back.
        fetch.stored = [&] { ++stored; };
        fetch.fetchQuietly();
        QCOMPARE(stored, 0);
        QVERIFY(localRows(a).isEmpty());
    }

    void closedStoreDoesNothing()
    {
        // The account exists, but with the store closed the pass must stop before reading it.
        addAccount(newSerial("a"), "pa");
        DataBase::Instance()->closeDatabase();
        QCOMPARE(int(CloudFetch().fetch().outcome), int(CloudFetch::StoreClosed));
        int calls = 0;
        CloudFetch quiet;
        quiet.stored = [&] { ++calls; };
        quiet.fetchQuietly();
        QCOMPARE(calls, 0);
    }

    // The quiet pass: network mode only, every account whatever its
    // password, one reload per account that stored reports, nothing written
    // remotely.
    void quietPass()
    {
        // Device b's cloud password "changed" differs from the local "pb"; the quiet pass fetches
        // it all the same.
        const QString a = newSerial("a"), b = newSerial("b");
        QVERIFY(addCloudDevice(a, "pa", 4));
        QVERIFY(addCloudDevice(b, "changed", 2));
        addAccount(a, "pa");
        addAccount(b, "pb");
        writeClinic("Clinic", "", "");
        QVERIFY(addLocalRecords(a, 1));

        int calls = 0;
        CloudFetch quiet;
        quiet.stored = [&] { ++calls; };
        {
            // The inner scope destroys the QSettings object, which writes the mode to disk before
            // the pass reads it.
            QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
            mode.setValue("systemCfg/get", 2);
        }
        const int mark = m_log->mark();
        quiet.fetchQuietly();
        // In mode 2 the quiet pass logs its header and then stores nothing.
        QVERIFY(m_log->contains("--------自动获取网络数据--------", mark));
        QCOMPARE(calls, 0);
        QCOMPARE(localRows(a).size(), 1);

        {
            QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
            mode.setValue("systemCfg/get", 3);
        }
        quiet.fetchQuietly();
        // One call each for a and b. Device a's one local record shifts its start to report 2, and
        // no clinic data are written despite the "Clinic" setting.
        QCOMPARE(calls, 2);
        QCOMPARE(panelids(localRows(a)).mid(1), range(2, 4));
        QCOMPARE(panelids(localRows(b)), range(1, 2));
        QCOMPARE(clinicRow(a), (QStringList {"", "", ""}));
        QVERIFY(m_log->contains("---设备：" + b + "已完成数据同步"));

        // Only the second device has a new report: one reload; then none
        // for a pass that finds nothing new.
        QVERIFY(adminExec("INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, "
                          "panelindex, panellot, patientinfo, softversion, summary, testresults, zipname, "
                          "resultserr, state) VALUES (3, '2026-03-02 08:00:00', 0, ?, 3, 0, 3, 1, '{}', '1.0', '', "
                          "'[{\"N\":\"GLU\",\"I\":[5,3,7,1,30,\"mmol/L\"]}]', '', 0, 1)",
            {b}));
        // Only device b's new third report arrives, so there is exactly one more call.
        quiet.fetchQuietly();
        QCOMPARE(calls, 3);
        QCOMPARE(panelids(localRows(b)), range(1, 3));
        // A pass that finds nothing new makes no call.
        quiet.fetchQuietly();
        QCOMPARE(calls, 3);
        QCOMPARE(localRows(a).size(), 4);
        QCOMPARE(localRows(b).size(), 3);
    }

    // Removes from the peer every cloud row this run or an earlier one added, by the CF- prefix.
    void cleanupTestCase()
    {
        adminExec("DELETE FROM report_card WHERE machineid LIKE 'CF-%'");
        adminExec("DELETE FROM device_register WHERE devicename LIKE 'CF-%'");
        adminExec("DELETE FROM deviceinfomation WHERE devicename LIKE 'CF-%'");
    }
};

// The test's main runs every private slot of the class as a case, with init before each one.
QTEST_MAIN(TstCloudFetch)
#include "tst_cloudfetch.moc"
