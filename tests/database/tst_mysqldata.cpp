// The remote cloud database against two real MariaDB servers (one per
// region, scripts/peers/mariadb.sh): bound values, the report mapping, the
// offset in key order, region changes, time-outs and dropped connections.
#include "cloudini.h"
#include "logcapture.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "testdir.h"
#include "wallclock.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
// A device name that mixes separator characters, a quote, a semicolon and non-ASCII text, so a
// lookup finds its row only if the value is bound and its encoding survives the round trip.
const char* const kSpecialName = "A&B=C'; D 汉字";
// The same kind of mix for the password, so the value read back must come out byte for byte as it
// was stored.
const char* const kSpecialPassword = "p&w=1'; x 密码";

// Accepts every connection and drops it at once, on its own thread.
class HangUpServer : public QThread
{
public:
    // Stops the event loop and waits for run() to return before the QThread is destroyed, because
    // destroying a running QThread aborts the program.
    ~HangUpServer() override
    {
        quit();
        wait();
    }
    // Blocks the caller until run() has bound its port; m_port is written before the semaphore is
    // released, so the value returned is never the initial 0.
    int startAndWait()
    {
        start();
        m_ready.acquire();
        return m_port;
    }

protected:
    // The server is created on this thread, so its newConnection signal is handled by this
    // thread's exec() loop while the test thread is blocked inside the client library.
    void run() override
    {
        QTcpServer server;
        // Port 0 by default, so the system picks any free loopback port, which serverPort() then
        // reports.
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [&server] {
            // Drains every pending socket on each signal, since one signal can stand for several
            // queued connections; abort() resets the connection at once instead of closing it
            // gracefully.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                s->abort();
                delete s;
            }
        });
        m_ready.release();
        exec();
    }

private:
    // Released exactly once per run(), after the port is known.
    QSemaphore m_ready;
    int m_port = 0;
};
} // namespace

using MysqlAdmin::admin;

class TstMysqlData : public QObject
{
    Q_OBJECT

private:
    // Passing false looks up the shared connection without opening it, so tests can assert that
    // each operation closed what it opened.
    static bool remoteOpen() { return QSqlDatabase::database(MysqlData::connectionName(), false).isOpen(); }

    // Temporary directory that holds cloud.ini and the missing-file path used by the nofile row.
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LogCapture> m_log;
    QString m_ini;

private slots:
    void initTestCase()
    {
        QString missing;
        // Fails early and names the missing settings when the peer servers were not started.
        QVERIFY2(CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_HOST2", "VCD_MYSQL_PORT", "VCD_MYSQL_USER",
                                         "VCD_MYSQL_PASSWORD", "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
                     &missing),
            qPrintable("MariaDB peer not started: " + missing));
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")));
        m_dir = std::make_unique<TestDir>();
        m_ini = m_dir->filePath(QStringLiteral("cloud.ini"));
        m_log = std::make_unique<LogCapture>();
        // The admin connection reads and changes server state directly, bypassing the code under
        // test.
        QVERIFY2(admin().isOpen(), qPrintable(admin().lastError().text()));
    }

    void init()
    {
        // Before each test, restores the default settings file and the cn region, undoing the
        // overrides and region changes made by earlier rows.
        CloudIni::write(m_ini);
        MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    }

    // Matching is exact: case and a trailing space count, inactive devices are left out, and
    // quote-based injection strings match nothing.
    void findUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("passwords");
        QTest::newRow("active only") << "DEV-A" << QStringList {"pw-cn"};
        QTest::newRow("inactive only") << "DEV-OFF" << QStringList {};
        QTest::newRow("case counts") << "dev-a" << QStringList {"lower"};
        QTest::newRow("trailing space counts") << "DEV-A " << QStringList {};
        QTest::newRow("special characters")
            << QString::fromUtf8(kSpecialName) << QStringList {QString::fromUtf8(kSpecialPassword)};
        QTest::newRow("injection") << "DEV-A' OR '1'='1" << QStringList {};
        QTest::newRow("injection 2") << "x' OR 1=1; -- " << QStringList {};
    }
    void findUser()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, passwords);
        MysqlDatadb db;
        // The pre-seeded entry shows that findUser appends to the vector instead of replacing it.
        QVector<UserVo> users {UserVo {"kept", "kept"}};
        QVERIFY(db.findUser(name, users));
        // Expects the matches plus the kept entry; for example, "active only" gives 1 + 1 = 2.
        QCOMPARE(users.size(), passwords.size() + 1);
        QCOMPARE(users.first().devicename, QStringLiteral("kept"));
        for (int i = 0; i < passwords.size(); ++i) {
            QCOMPARE(users[i + 1].devicename, name);
            QCOMPARE(users[i + 1].devicepassword, passwords[i]);
        }
        // Each call must close the remote connection it opened.
        QVERIFY(!remoteOpen());
    }

    void findReportMapsEveryColumn()
    {
        MysqlDatadb db;
        QVector<PanelChkResult> reports;
        QVERIFY(db.findReport(QStringLiteral("DEV-A"), 0, reports));
        QVERIFY(!remoteOpen());
        // Key order; report 3 has resultserr 1 and is never fetched.
        QVector<int> ids;
        for (const PanelChkResult& r : reports)
            ids << r.id;
        QCOMPARE(ids, (QVector<int> {1, 2, 4, 5, 6, 7}));

        // Indexes map to the ids above: reports[1] is id 2, reports[3] is id 5, reports[4] is id 6
        // and reports[5] is id 7.
        const PanelChkResult& r1 = reports[0];
        QCOMPARE(r1.chkdatetime, WallClock::at(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(r1.machineid, QStringLiteral("DEV-A"));
        QCOMPARE(r1.panelid, 11);
        QCOMPARE(r1.panelindex, 21);
        QCOMPARE(r1.panellot, 31);
        QCOMPARE(r1.patientinfo,
            QStringLiteral(
                "{\"age\":\"395\",\"division\":\"犬\",\"sex\":\"公\",\"name\":\"Rex\",\"id\":\"7\",\"number\":\"1\"}"));
        QCOMPARE(r1.testresults, QStringLiteral("[{\"N\":\"ALT\",\"I\":[10,5,50,1,1000,\"U/L\"]}]"));
        QCOMPARE(r1.state, 1);
        QCOMPARE(r1.speciesname, QStringLiteral("犬"));
        QCOMPARE(r1.animalsexname, QStringLiteral("公"));
        // Only species and sex come out of the patient text.
        QVERIFY(r1.patientinfoage.isEmpty());
        QVERIFY(r1.patientinfoname.isEmpty());
        QVERIFY(r1.mastername.isEmpty());
        QVERIFY(r1.sendinspectordate.isNull());
        QCOMPARE(r1.m_testType, PanelChkResult::ndefault);

        QCOMPARE(reports[1].state, 0);
        QCOMPARE(reports[1].speciesname, QStringLiteral("猫"));
        QCOMPARE(reports[3].testresults, QString()); // no results
        QCOMPARE(reports[3].status, 0);
        QCOMPARE(r1.status, 1);
        QVERIFY(reports[4].speciesname.isEmpty()); // patient text is no JSON
        QCOMPARE(reports[4].patientinfo, QStringLiteral("not json"));
        QVERIFY(reports[5].speciesname.isEmpty()); // species is a number
        QCOMPARE(reports[5].animalsexname, QStringLiteral("公"));

        // Quality flags: 9 digits from software version 0.0.5.2b8 on, else 3;
        // a NULL version or code reads as empty / 0.
        QStringList flags;
        for (const PanelChkResult& r : reports)
            flags << r.Errcode;
        // The flags follow the same id order 1, 2, 4, 5, 6, 7, so the width of each shows the
        // software version stored on that row.
        QCOMPARE(flags, (QStringList {"000000101", "101", "001", "000000000", "100101100", "000000000"}));
    }

    // The offset counts fetched rows only, so offset 2 skips ids 1 and 2 and starts at 4, not at
    // 3.
    void findReportOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QVector<int>>("ids");
        QTest::newRow("skips two, the unfetched row not counted") << 2 << QVector<int> {4, 5, 6, 7};
        // Six fetched rows and an offset of 6 give an empty result, which still counts as success.
        QTest::newRow("equal to the number") << 6 << QVector<int> {};
        QTest::newRow("beyond") << 100 << QVector<int> {};
        QTest::newRow("negative reads as 0") << -3 << QVector<int> {1, 2, 4, 5, 6, 7};
    }
    void findReportOffset()
    {
        QFETCH(int, offset);
        QFETCH(QVector<int>, ids);
        MysqlDatadb db;
        QVector<PanelChkResult> reports;
        QVERIFY(db.findReport(QStringLiteral("DEV-A"), offset, reports));
        QVector<int> got;
        for (const PanelChkResult& r : reports)
            got << r.id;
        QCOMPARE(got, ids);
    }

    // Batches carry the reports of the whole read, in order; a taker that
    // stops is given no more.
    void findReportInBatches()
    {
        MysqlDatadb db;
        QVector<int> ids, sizes;
        // With offset 1 and batch size 2, the five rows 2, 4, 5, 6 and 7 arrive as batches of 2, 2
        // and 1.
        QVERIFY(db.findReport(QStringLiteral("DEV-A"), 1, 2, [&](QVector<PanelChkResult>& batch) {
            sizes << batch.size();
            for (const PanelChkResult& r : batch)
                ids << r.id;
            return true;
        }));
        QCOMPARE(ids, (QVector<int> {2, 4, 5, 6, 7}));
        QCOMPARE(sizes, (QVector<int> {2, 2, 1}));
        QVERIFY(!remoteOpen());

        int calls = 0;
        // The taker returns true on its first call (1 < 2) and false on its second, so the third
        // batch of the six rows is never delivered, and the read still reports success.
        QVERIFY(db.findReport(QStringLiteral("DEV-A"), 0, 2, [&](QVector<PanelChkResult>&) { return ++calls < 2; }));
        QCOMPARE(calls, 2);
        QVERIFY(!remoteOpen());
    }

    void findReportBindsTheSerial()
    {
        MysqlDatadb db;
        QVector<PanelChkResult> reports;
        // The bound serial finds exactly its one report; the injection string below finds none.
        QVERIFY(db.findReport(QString::fromUtf8(kSpecialName), 0, reports));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].machineid, QString::fromUtf8(kSpecialName));
        reports.clear();
        QVERIFY(db.findReport(QStringLiteral("DEV-A' OR '1'='1"), 0, reports));
        QVERIFY(reports.isEmpty());
    }

    void updateInfomationWritesTheValuesAsGiven()
    {
        const QString hospital = QString::fromUtf8("Clinic & Co = 'best'; 宠物医院");
        const QString phone = QStringLiteral("+1 (555) 0100; x=2");
        const QString address = QString::fromUtf8("Rue de l'Église 5, 北京");
        MysqlDatadb db;
        // Arguments are hospital, phone and address, followed by the device name, which selects
        // the row.
        QVERIFY(db.updateInfomation(hospital, phone, address, QString::fromUtf8(kSpecialName)));
        QVERIFY(!remoteOpen());

        QSqlQuery q(admin());
        // Reads the rows back through admin so the stored text is checked independently of the
        // code under test.
        QVERIFY(q.exec("SELECT devicename, hospital, phone, adress FROM deviceinfomation ORDER BY id"));
        QMap<QString, QStringList> rows;
        while (q.next())
            rows[q.value(0).toString()]
                = QStringList {q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        QCOMPARE(rows.value(QString::fromUtf8(kSpecialName)), (QStringList {hospital, phone, address}));
        // Only the named device's row changes; DEV-A and the lower-case dev-a keep their seeded
        // values.
        QCOMPARE(rows.value("DEV-A"), (QStringList {"", "", ""}));
        QCOMPARE(rows.value("dev-a"), (QStringList {"untouched", "untouched", "untouched"}));

        // A device without a row changes nothing and is no failure.
        QVERIFY(db.updateInfomation("h", "p", "a", "NO-SUCH-DEVICE"));
    }

    // Only the exact lower-case "cn" selects the first server; "CN" and an empty string both fall
    // to the overseas one. The two servers store different passwords for DEV-A, which shows which
    // one answered.
    void regionChangeTakesEffectAtOnce_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("password");
        QTest::newRow("cn") << "cn"
                            << "pw-cn";
        QTest::newRow("en") << "en"
                            << "pw-en";
        QTest::newRow("CN is overseas") << "CN"
                                        << "pw-en";
        QTest::newRow("empty is overseas") << ""
                                           << "pw-en";
    }
    void regionChangeTakesEffectAtOnce()
    {
        QFETCH(QString, region);
        QFETCH(QString, password);
        MysqlDatadb db;
        // An update first: it must not keep the old region's connection open.
        QVERIFY(db.updateInfomation("", "", "", "DEV-A"));
        MysqlData::Instance()->changeDatabase(region);
        QVector<UserVo> users;
        QVERIFY(db.findUser("DEV-A", users));
        QCOMPARE(users.size(), 1);
        QCOMPARE(users[0].devicepassword, password);
    }

    void droppedConnectionRecovers()
    {
        // A connection left open (as by an older build, or by openDatabase)
        // and then killed by the server must not fail the next operation.
        QVERIFY(MysqlData::Instance()->openDatabase());
        // Lists every session of the application user through admin and kills each one, so the
        // shared connection is dead on the server while the client still treats it as open.
        QSqlQuery ids(admin());
        QVERIFY(ids.exec(
            "SELECT id FROM information_schema.processlist WHERE user = '" + CloudIni::peer("VCD_MYSQL_USER") + "'"));
        int killed = 0;
        while (ids.next()) {
            QSqlQuery kill(admin());
            if (kill.exec("KILL CONNECTION " + ids.value(0).toString()))
                ++killed;
        }
        // At least one kill proves that the session opened by openDatabase existed.
        QVERIFY(killed >= 1);
        MysqlDatadb db;
        QVector<UserVo> users;
        // findUser must notice the dead session and reconnect instead of failing.
        QVERIFY(db.findUser("DEV-A", users));
        QCOMPARE(users.size(), 1);
    }

    void unreachableServerFailsWithinTheTimeOut_data()
    {
        QTest::addColumn<QString>("kind");
        // Each row breaks the connection in a different way, and every one must fail cleanly
        // within the bound.
        QTest::newRow("port closed") << "closed";
        QTest::newRow("server that never answers") << "silent";
        QTest::newRow("server that hangs up") << "hangup";
        QTest::newRow("wrong password") << "password";
        QTest::newRow("no settings file") << "nofile";
        QTest::newRow("empty host") << "nohost";
    }
    void unreachableServerFailsWithinTheTimeOut()
    {
        QFETCH(QString, kind);
        // The remote calls block this thread inside the client library, so a
        // fake server that has to act runs on a thread of its own.
        HangUpServer hangup;
        QTcpServer silent; // the kernel completes the connect; nothing answers
        int port = 0;
        if (kind == "hangup") {
            port = hangup.startAndWait();
        } else {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            port = silent.serverPort();
            if (kind == "closed")
                silent.close();
        }

        QVariantMap o;
        if (kind == "closed" || kind == "silent" || kind == "hangup")
            o["cn/mysql_port"] = port;
        if (kind == "password")
            o["cn/mysql_password"] = "wrong";
        if (kind == "nohost")
            o["cn/mysql_host"] = "";
        // Writes the default settings with only this row's overrides applied.
        CloudIni::write(m_ini, o);
        if (kind == "nofile")
            qputenv("VETCHEMDESK_CLOUD_INI", m_dir->filePath("missing.ini").toLocal8Bit());

        MysqlDatadb db;
        // The seeded contents must survive failure, which shows that a failed operation leaves its
        // output untouched.
        QVector<UserVo> users {UserVo {"kept", "kept"}};
        QVector<PanelChkResult> reports(1);
        QElapsedTimer t;
        t.start();
        QVERIFY(!db.findUser("DEV-A", users));
        QVERIFY(!db.findReport("DEV-A", 0, reports));
        QVERIFY(!db.updateInfomation("h", "p", "a", "DEV-A"));
        qInfo() << kind << "three failed operations took" << t.elapsed() << "ms";
        // Three operations, each bounded by the 5 s connect time-out.
        QVERIFY2(t.elapsed() < 3 * 7000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(users.size(), 1);
        QCOMPARE(users[0].devicename, QStringLiteral("kept"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(!remoteOpen());
    }

    // Depends on Qt running test slots in their declaration order.
    void noSecretIsLogged()
    {
        // Runs last: everything above has logged through m_log.
        const QStringList secrets {CloudIni::peer("VCD_MYSQL_PASSWORD"), CloudIni::peer("VCD_MYSQL_USER"),
            CloudIni::peer("VCD_MYSQL_HOST"), CloudIni::peer("VCD_MYSQL_HOST2"), QStringLiteral("wrong")};
        QVERIFY(!m_log->lines().isEmpty());
        for (const QString& line : m_log->lines()) {
            for (const QString& secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }

    void cleanupTestCase()
    {
        // Drops the log capture first, then closes the admin connection, looking it up with false
        // so that it is not reopened.
        m_log.reset();
        QSqlDatabase::database(QStringLiteral("admin"), false).close();
    }
};

// Runs with a QCoreApplication and no GUI, which is enough for the sockets and event loops used
// here.
QTEST_GUILESS_MAIN(TstMysqlData)
#include "tst_mysqldata.moc"
