// Benchmark: one device's 10,000 cloud reports fetched through findReport
// into test records and inserted into a local store in one transaction,
// beside the MariaDB command-line client running the same SELECT.
// Needs the MariaDB peer (source $VCD_PEER_ENV after scripts/peers/mariadb.sh start).
#include "cloudini.h"
#include "indexdb.h"
#include "localstorefixture.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "testdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
const char* const kDevice = "BENCH-10K";
const int kReports = 10000;
const int kRounds = 5;

double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// A results text of 20 items, as an analyzer panel produces.
QString resultsText(int seed)
{
    static const char* const names[] = {"ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK", "CREA", "GGT",
        "GLU", "LDH", "Mg", "PHOS", "TBIL", "TP", "TG", "UA", "GLOB"};
    QJsonArray items;
    for (int i = 0; i < 20; ++i)
        items.append(QJsonObject {{"N", names[i]}, {"I", QJsonArray {seed % 97 + i * 1.5, 10, 90, 1, 1000, "U/L"}}});
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

bool seedReports(QSqlDatabase& admin)
{
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice)))
        return false;
    const QString patient
        = QStringLiteral(R"({"age":"400","division":"犬","sex":"公","name":"Rex","id":"1","number":"2"})");
    for (int start = 0; start < kReports; start += 500) {
        QString sql = QStringLiteral(
            "INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, panelindex, panellot, "
            "patientinfo, softversion, summary, testresults, zipname, resultserr, state) VALUES ");
        QVariantList values;
        for (int i = start; i < start + 500; ++i) {
            sql += QStringLiteral("(?, ?, ?, ?, ?, 0, ?, ?, ?, '1.0.0', '', ?, '', 0, 1),");
            values << i + 1 << QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i * 60) << (i % 7) << kDevice
                   << (i % 12) << i << 2026 << patient << resultsText(i);
        }
        sql.chop(1);
        QSqlQuery insert(admin);
        insert.prepare(sql);
        for (const QVariant& v : values)
            insert.addBindValue(v);
        if (!insert.exec()) {
            std::fprintf(stderr, "seed: %s\n", qPrintable(insert.lastError().text()));
            return false;
        }
    }
    return true;
}

// The same SELECT through the command-line client, output discarded.
double cliMs()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), CloudIni::peer("VCD_MYSQL_PASSWORD"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("mariadb"),
        {"--no-defaults", "--batch", "--quick", "-h", CloudIni::peer("VCD_MYSQL_HOST"), "-P",
            CloudIni::peer("VCD_MYSQL_PORT"), "-u", CloudIni::peer("VCD_MYSQL_USER"),
            CloudIni::peer("VCD_MYSQL_DATABASE"), "-e",
            QStringLiteral("SELECT * FROM report_card WHERE machineid = '%1' AND resultserr = 0 ORDER BY 1 "
                           "LIMIT 0, 100000")
                .arg(kDevice)});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "mariadb client failed\n");
        return -1;
    }
    return msSince(t);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString missing;
    if (!CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                 "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
            &missing)) {
        std::fprintf(stderr, "MariaDB peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    // The fetch logs one line per report; only the figures matter here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    CloudIni::write(dir.filePath("cloud.ini"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));

    QSqlDatabase admin = MysqlAdmin::admin();
    if (!admin.isOpen() || !seedReports(admin)) {
        std::fprintf(stderr, "cannot seed the reports: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }

    double bestFetch = 1e12, bestInsert = 1e12, bestCli = 1e12;
    for (int round = 0; round < kRounds; ++round) {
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
        if (!remote.findReport(QString::fromLatin1(kDevice), 0, reports) || reports.size() != kReports) {
            std::fprintf(stderr, "findReport returned %d reports\n", reports.size());
            return 1;
        }
        const double fetch = msSince(t);

        t.restart();
        QSqlDatabase::database().transaction();
        for (PanelChkResult& r : reports)
            r.status = r.testresults.isEmpty() ? 0 : 1;
        if (!local.insertAll(reports) || !QSqlDatabase::database().commit()) {
            std::fprintf(stderr, "commit failed\n");
            return 1;
        }
        const double insert = msSince(t);
        const double cli = cliMs();
        std::printf("round %d: findReport %8.1f ms   insert %8.1f ms   mariadb client %8.1f ms\n", round + 1, fetch,
            insert, cli);
        bestFetch = qMin(bestFetch, fetch);
        bestInsert = qMin(bestInsert, insert);
        bestCli = qMin(bestCli, cli);
        reports.clear();
        LocalStoreFixture::close();
    }

    std::printf("\n%d reports of one device, best of %d rounds:\n", kReports, kRounds);
    std::printf("  findReport into PanelChkResult       %8.1f ms\n", bestFetch);
    std::printf("  insert in one local transaction       %8.1f ms\n", bestInsert);
    std::printf("  fetch + insert                        %8.1f ms\n", bestFetch + bestInsert);
    std::printf("  mariadb client, same SELECT          %8.1f ms\n", bestCli);
    std::printf("  ratio findReport / client             %8.2f\n", bestFetch / bestCli);
    std::printf(
        "  ratio fetch + insert / client         %8.2f   (target within 3)\n", (bestFetch + bestInsert) / bestCli);

    QSqlQuery(admin).exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice));
    return 0;
}
