// Benchmark: the fetch button's pass over one device account whose 10,000
// cloud reports are all new (account check, count, fetch, ordering of the
// results texts, insert in one transaction), beside the MariaDB command-line
// client running the same SELECT, in one run.
// Needs the MariaDB peer (source $VCD_PEER_ENV after scripts/peers/mariadb.sh start).
#include "cloudfetch.h"
#include "cloudini.h"
#include "database.h"
#include "mysqldata.h"
#include "mysqldatadb.h"
#include "resultsorder.h"
#include "testdir.h"
#include "userdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtConcurrent>

#include <cstdio>

namespace {
const char *const kDevice = "BENCH-FETCH";
const int kReports = 10000;
const int kRounds = 5;

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// A results text of 20 items in the order an analyzer sends them.
QString resultsText(int seed)
{
    static const char *const names[] = {"GLU", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK", "CREA",
                                        "GGT", "ALB", "LDH", "Mg", "PHOS", "TBIL", "TP", "TG", "UA", "GLOB"};
    QJsonArray items;
    for (int i = 0; i < 20; ++i)
        items.append(QJsonObject{{"N", names[i]},
                                 {"I", QJsonArray{seed % 97 + i * 1.5, 10, 90, 1, 1000, "U/L"}}});
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

bool seedReports(QSqlDatabase &admin)
{
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice))
        || !q.exec(QStringLiteral("DELETE FROM device_register WHERE devicename = '%1'").arg(kDevice))
        || !q.exec(QStringLiteral("INSERT INTO device_register (devicename, devicepassword, state) "
                                  "VALUES ('%1', 'bench', 1)")
                       .arg(kDevice)))
        return false;
    const QString patient = QStringLiteral(R"({"age":"400","division":"犬","sex":"公","name":"Rex","id":"1","number":"2"})");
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
        for (const QVariant &v : values)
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString missing;
    if (!CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                              "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
                             &missing)) {
        std::fprintf(stderr, "MariaDB peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    CloudIni::write(dir.filePath("cloud.ini"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    {
        QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        mode.setValue("systemCfg/get", 3);
    }
    if (!DataBase::Instance()->openDatabase() || !Userdb().insert(DeviceVo{0, kDevice, "bench"})) {
        std::fprintf(stderr, "cannot open the network-mode store\n");
        return 1;
    }

    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin"));
    admin.setHostName(CloudIni::peer("VCD_MYSQL_HOST"));
    admin.setPort(CloudIni::peer("VCD_MYSQL_PORT").toInt());
    admin.setUserName(CloudIni::peer("VCD_MYSQL_ADMIN_USER"));
    admin.setPassword(CloudIni::peer("VCD_MYSQL_ADMIN_PASSWORD"));
    admin.setDatabaseName(CloudIni::peer("VCD_MYSQL_DATABASE"));
    if (!admin.open() || !seedReports(admin)) {
        std::fprintf(stderr, "cannot seed the reports: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }

    double bestPass = 1e12, bestCli = 1e12;
    for (int round = 0; round < kRounds; ++round) {
        QSqlQuery clear(QSqlDatabase::database());
        clear.prepare(QStringLiteral("DELETE FROM PanelChkResult WHERE machineid = ?"));
        clear.addBindValue(QString::fromLatin1(kDevice));
        clear.exec();

        CloudFetch fetch;
        QElapsedTimer t;
        t.start();
        const CloudFetch::Result r = fetch.fetch();
        const double pass = msSince(t);
        if (r.outcome != CloudFetch::Completed || r.received != kReports) {
            std::fprintf(stderr, "the pass stored %d reports (outcome %d)\n", r.received, int(r.outcome));
            return 1;
        }
        const double cli = cliMs();
        std::printf("round %d: fetch pass %8.1f ms   mariadb client %8.1f ms\n", round + 1, pass, cli);
        bestPass = qMin(bestPass, pass);
        bestCli = qMin(bestCli, cli);
    }

    // Where the pass spends its time, each part on its own (best of the rounds).
    double bestCheck = 1e12, bestFind = 1e12, bestOrder = 1e12, bestInsert = 1e12;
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
        users.checkPassword(accounts.value(0), registrations.value(0).devicepassword);
        bestCheck = qMin(bestCheck, msSince(t));
        t.restart();
        QVector<PanelChkResult> reports;
        MysqlDatadb().findReport(QString::fromLatin1(kDevice), 0, reports);
        bestFind = qMin(bestFind, msSince(t));
        t.restart();
        QtConcurrent::blockingMap(reports, [](PanelChkResult &r) { r.testresults = orderTestResults(r.testresults); });
        bestOrder = qMin(bestOrder, msSince(t));
        t.restart();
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
    std::printf("  fetch pass (check, fetch, order, store) %8.1f ms\n", bestPass);
    std::printf("  mariadb client, same SELECT             %8.1f ms\n", bestCli);
    std::printf("  ratio pass / client                     %8.2f   (target within 2)\n", bestPass / bestCli);

    QSqlQuery q(admin);
    q.exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice));
    q.exec(QStringLiteral("DELETE FROM device_register WHERE devicename = '%1'").arg(kDevice));
    return 0;
}
