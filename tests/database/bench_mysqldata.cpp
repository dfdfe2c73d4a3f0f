// Benchmark: one device's 10,000 cloud reports fetched through findReport
// into test records and inserted into a local store in one transaction,
// beside the MariaDB command-line client running the same SELECT.
// Needs the MariaDB peer (source $VCD_PEER_ENV after scripts/peers/mariadb.sh start).
#include "../link/cloudbench.h"
#include "cloudini.h"
#include "indexdb.h"
#include "localstorefixture.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "testdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

using namespace CloudBench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString missing;
    // All six connection variables must be set; the names of any that are not come back in missing
    // for the message, and the run exits with 1 instead of printing figures.
    if (!CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                 "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
            &missing)) {
        std::fprintf(stderr, "MariaDB peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    // The fetch logs one line per report; only the figures matter here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        // Debug and info lines from the fetch are dropped, but warnings and worse still reach
        // stderr, so the reason for a failure stays visible.
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    // The cloud settings go into the temporary folder, and the data layer is switched to the "cn"
    // database before the first remote query of the loop.
    CloudIni::write(dir.filePath("cloud.ini"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));

    // The admin connection seeds the reports once, outside the timed rounds, and dropReports
    // removes them at the end.
    QSqlDatabase admin = MysqlAdmin::admin();
    if (!admin.isOpen() || !seedReports(admin)) {
        std::fprintf(stderr, "cannot seed the reports: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }

    // Each best starts far above any real time, so the first round's figure always replaces it in
    // qMin.
    double bestFetch = 1e12, bestInsert = 1e12, bestCli = 1e12;
    for (int round = 0; round < kRounds; ++round) {
        // Each round creates a new store file (bench0.db3, bench1.db3, …), so every insert round
        // starts on an empty PanelChkResult table.
        const QString store = QStringLiteral("bench%1.db3").arg(round);
        if (!LocalStoreFixture::open(store)) {
            std::fprintf(stderr, "cannot create the local store\n");
            return 1;
        }
        MysqlDatadb remote;
        Indexdb local;
        QVector<PanelChkResult> reports;
        QElapsedTimer t;
        t.start();
        // A false return and a report count other than kReports both end the run.
        if (!remote.findReport(QString::fromLatin1(kDevice), 0, reports) || reports.size() != kReports) {
            std::fprintf(stderr, "findReport returned %d reports\n", reports.size());
            return 1;
        }
        // The fetch figure covers only findReport, including building the PanelChkResult records.
        const double fetch = msSince(t);

        t.restart();
        // One explicit transaction on the default connection, the one LocalStoreFixture::open
        // made, so SQLite commits once rather than once per row.
        QSqlDatabase::database().transaction();
        for (PanelChkResult& r : reports)
            r.status = r.testresults.isEmpty() ? 0 : 1;
        if (!local.insertAll(reports) || !QSqlDatabase::database().commit()) {
            std::fprintf(stderr, "commit failed\n");
            return 1;
        }
        const double insert = msSince(t);
        // The client time is measured on its own and is counted in neither the fetch nor the
        // insert figure.
        const double cli = cliMs();
        std::printf("round %d: findReport %8.1f ms   insert %8.1f ms   mariadb client %8.1f ms\n", round + 1, fetch,
            insert, cli);
        // Each best is the minimum of its own measure, so the three bests may come from different
        // rounds.
        bestFetch = qMin(bestFetch, fetch);
        bestInsert = qMin(bestInsert, insert);
        bestCli = qMin(bestCli, cli);
        reports.clear();
        // The default connection is closed and removed, so the next round's open can add it again
        // on a new file.
        LocalStoreFixture::close();
    }

    std::printf("\n%d reports of one device, best of %d rounds:\n", kReports, kRounds);
    std::printf("  findReport into PanelChkResult       %8.1f ms\n", bestFetch);
    std::printf("  insert in one local transaction       %8.1f ms\n", bestInsert);
    std::printf("  fetch + insert                        %8.1f ms\n", bestFetch + bestInsert);
    std::printf("  mariadb client, same SELECT          %8.1f ms\n", bestCli);
    // Example: fetch 120 ms, insert 30 ms and client 60 ms print ratios of 2.00 and 2.50, the
    // second within the target of 3.
    std::printf("  ratio findReport / client             %8.2f\n", bestFetch / bestCli);
    std::printf(
        "  ratio fetch + insert / client         %8.2f   (target within 3)\n", (bestFetch + bestInsert) / bestCli);

    dropReports(admin);
    return 0;
}
