// Benchmark: the fetch button's pass over one device account whose 10,000
// cloud reports are all new (account check, count, fetch, ordering of the
// results texts, insert in one transaction), and the same pass without the
// account check (its password hash costs the same at any size), beside the
// MariaDB command-line client running the same SELECT, in one run.
// Needs the MariaDB peer (source $VCD_PEER_ENV after scripts/peers/mariadb.sh start).
#include "cloudbench.h"
#include "cloudfetch.h"
#include "database.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "resultsorder.h"
#include "testdir.h"
#include "userdb.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtConcurrent>

using namespace CloudBench;

// Any setup failure or wrong stored count exits with 1 and a message on stderr. Otherwise it
// prints each round's three times, then the best of kRounds for each part and each pass, and
// removes the seeded cloud rows before returning 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString missing;
    // When a peer setting is absent, its names are put into `missing` and printed, and nothing is
    // seeded.
    if (!CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                 "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
            &missing)) {
        std::fprintf(stderr, "MariaDB peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    // Debug messages are dropped so the store's and the fetch's logging does not break up the
    // timing lines; the other message types still go to stderr.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    CloudIni::write(dir.filePath("cloud.ini"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    {
        // The braces end the QSettings before openDatabase runs, so the value set here has been
        // written to the file by then.
        QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        mode.setValue("systemCfg/get", 3);
    }
    // The local account for kDevice is the one the account check reads back through Userdb::find
    // and compares with the cloud's registration seeded below.
    if (!DataBase::Instance()->openDatabase() || !Userdb().insert(DeviceVo {0, kDevice, "bench"})) {
        std::fprintf(stderr, "cannot open the network-mode store\n");
        return 1;
    }

    // The admin connection both seeds the reports and deletes them at the end; when it fails to
    // open, the message shows its last error.
    QSqlDatabase admin = CloudBench::admin();
    if (!admin.isOpen() || !seedReports(admin)) {
        std::fprintf(stderr, "cannot seed the reports: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }

    // Emptying the device's local rows before each pass makes all kReports cloud reports new to
    // the store every time.
    auto clearStore = [] {
        QSqlQuery clear(QSqlDatabase::database());
        clear.prepare(QStringLiteral("DELETE FROM PanelChkResult WHERE machineid = ?"));
        clear.addBindValue(QString::fromLatin1(kDevice));
        clear.exec();
    };
    // A failed query gives -1, which can never equal kReports, so a broken count also stops the
    // benchmark.
    auto storedCount = [] {
        QSqlQuery count(QSqlDatabase::database());
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = ?"));
        count.addBindValue(QString::fromLatin1(kDevice));
        return count.exec() && count.next() ? count.value(0).toInt() : -1;
    };

    // The client runs first in each round: starting a process slows the
    // round measured after it.
    double bestPass = 1e12, bestQuiet = 1e12, bestCli = 1e12;
    // Only the fastest of the rounds is kept for each figure, taking the least disturbed run of
    // each.
    for (int round = 0; round < kRounds; ++round) {
        const double cli = cliMs();
        clearStore();
        CloudFetch fetch;
        QElapsedTimer t;
        t.start();
        const CloudFetch::Result r = fetch.fetch();
        const double pass = msSince(t);
        // Timings count only from passes that completed and stored exactly kReports rows; anything
        // else ends the run.
        if (r.outcome != CloudFetch::Completed || r.received != kReports) {
            std::fprintf(stderr, "the pass stored %d reports (outcome %d)\n", r.received, int(r.outcome));
            return 1;
        }
        // The same pass without the account check (the password hash): count,
        // fetch, ordering, insert.
        clearStore();
        t.restart();
        // The result of this pass is not returned here, so it is judged by the rows it left in the
        // store.
        CloudFetch().fetchQuietly();
        const double quiet = msSince(t);
        if (storedCount() != kReports) {
            std::fprintf(stderr, "the pass without the check stored %d reports\n", storedCount());
            return 1;
        }
        std::printf("round %d: fetch pass %8.1f ms   without the check %8.1f ms   mariadb client %8.1f ms\n", round + 1,
            pass, quiet, cli);
        bestPass = qMin(bestPass, pass);
        bestQuiet = qMin(bestQuiet, quiet);
        bestCli = qMin(bestCli, cli);
    }

    // Where the pass spends its time, each part on its own (best of the rounds).
    double bestCheck = 1e12, bestFind = 1e12, bestOrder = 1e12, bestInsert = 1e12;
    // This loop repeats the pass's four steps by hand, restarting the timer between them so each
    // step gets its own best time.
    for (int round = 0; round < kRounds; ++round) {
        QSqlQuery clear(QSqlDatabase::database());
        clear.prepare(QStringLiteral("DELETE FROM PanelChkResult WHERE machineid = ?"));
        clear.addBindValue(QString::fromLatin1(kDevice));
        clear.exec();
        QElapsedTimer t;
        t.start();
        QVector<DeviceVo> accounts;
        Userdb users;
        users.find(accounts);
        QVector<UserVo> registrations;
        MysqlDatadb().findUser(QString::fromLatin1(kDevice), registrations);
        // The check's result is ignored because only its cost matters; value(0) yields a
        // default-constructed entry if either lookup came back empty.
        users.checkPassword(accounts.value(0), registrations.value(0).devicepassword);
        bestCheck = qMin(bestCheck, msSince(t));
        t.restart();
        QVector<PanelChkResult> reports;
        MysqlDatadb().findReport(QString::fromLatin1(kDevice), 0, reports);
        bestFind = qMin(bestFind, msSince(t));
        t.restart();
        // blockingMap rewrites every report's results text in place on the global thread pool and
        // returns only when all are done.
        QtConcurrent::blockingMap(reports, [](PanelChkResult& r) { r.testresults = orderTestResults(r.testresults); });
        bestOrder = qMin(bestOrder, msSince(t));
        t.restart();
        // One transaction around insertAll, so the 10,000 rows are committed once instead of row
        // by row.
        QSqlDatabase::database().transaction();
        Indexdb().insertAll(reports);
        QSqlDatabase::database().commit();
        bestInsert = qMin(bestInsert, msSince(t));
    }

    std::printf("\n%d reports of one device, best of %d rounds:\n", kReports, kRounds);
    std::printf("  account check (registration read, password hash) %8.1f ms\n", bestCheck);
    std::printf("  findReport                                       %8.1f ms\n", bestFind);
    std::printf("  ordering the results texts                       %8.1f ms\n", bestOrder);
    std::printf("  insert in one transaction                        %8.1f ms\n", bestInsert);
    // Both ratios divide by the client's best time, which includes starting the mariadb process.
    std::printf("  fetch pass (check, fetch, order, store) %8.1f ms   ratio to the client %5.2f\n", bestPass,
        bestPass / bestCli);
    std::printf("  the pass without the check              %8.1f ms   ratio to the client %5.2f   (target within 2)\n",
        bestQuiet, bestQuiet / bestCli);
    std::printf("  mariadb client, same SELECT             %8.1f ms   (process start included; it neither\n"
                "                                                     orders, converts nor stores anything)\n",
        bestCli);

    // Only the cloud rows are removed here; the local store's rows are left as the last round
    // wrote them.
    dropReports(admin);
    return 0;
}
