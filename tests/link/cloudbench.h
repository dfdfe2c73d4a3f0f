/*
 * Seeds the MariaDB peer with one registered device and kReports reports, times the mariadb
 * command-line client running the SELECT that the fetch runs, and deletes those rows again.
 * seedReports must run on an admin connection before cliMs or a fetch is timed, and dropReports
 * removes the same device's rows from both tables. kDevice ties the seeding, the client's SELECT
 * and the cleanup together, and kRounds is how many rounds the benchmarks take the best of.
 */
#pragma once

// The cloud side of the fetch benchmarks: one device registered with 10,000
// reports in the MariaDB peer, and the mariadb client's time for the SELECT
// the fetch runs.
#include "cloudini.h"
#include "mysqladmin.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace CloudBench {
using MysqlAdmin::admin;
// Every DELETE and the client's SELECT key on this name, used as devicename in device_register and
// as machineid in report_card.
inline const char* const kDevice = "BENCH-FETCH";
inline const int kReports = 10000;
inline const int kRounds = 5;

inline double msSince(const QElapsedTimer& t)
{
    // Nanoseconds divided by 1e6 keeps the fraction, e.g. 1,234,567 ns gives 1.234567 ms.
    return t.nsecsElapsed() / 1e6;
}

// A results text of 20 items in the order an analyzer sends them.
inline QString resultsText(int seed)
{
    static const char* const names[] = {"GLU", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK", "CREA", "GGT",
        "ALB", "LDH", "Mg", "PHOS", "TBIL", "TP", "TG", "UA", "GLOB"};
    QJsonArray items;
    for (int i = 0; i < 20; ++i)
        items.append(QJsonObject {{"N", names[i]}, {"I", QJsonArray {seed % 97 + i * 1.5, 10, 90, 1, 1000, "U/L"}}});
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

inline bool seedReports(QSqlDatabase& admin)
{
    QSqlQuery q(admin);
    // Deleting first lets a run seed again after an earlier one stopped before dropReports; the
    // first failing statement returns false.
    if (!q.exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice))
        || !q.exec(QStringLiteral("DELETE FROM device_register WHERE devicename = '%1'").arg(kDevice))
        || !q.exec(QStringLiteral("INSERT INTO device_register (devicename, devicepassword, state) "
                                  "VALUES ('%1', 'bench', 1)")
                       .arg(kDevice)))
        return false;
    const QString patient
        = QStringLiteral(R"({"age":"400","division":"犬","sex":"公","name":"Rex","id":"1","number":"2"})");
    // 500 rows per statement with 9 bound values each makes 4,500 placeholders per INSERT and 20
    // INSERTs for 10,000 reports.
    for (int start = 0; start < kReports; start += 500) {
        QString sql = QStringLiteral(
            "INSERT INTO report_card (rowid, chkdatetime, errcode, machineid, panelid, kbway, panelindex, panellot, "
            "patientinfo, softversion, summary, testresults, zipname, resultserr, state) VALUES ");
        QVariantList values;
        for (int i = start; i < start + 500; ++i) {
            sql += QStringLiteral("(?, ?, ?, ?, ?, 0, ?, ?, ?, '1.0.0', '', ?, '', 0, 1),");
            // Row i gets rowid i + 1 and a check time i minutes after the first row's.
            values << i + 1 << QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i * 60) << (i % 7) << kDevice
                   << (i % 12) << i << 2026 << patient << resultsText(i);
        }
        // Removes the comma after the last row's tuple.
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
inline double cliMs()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password goes to the client through MYSQL_PWD, so it is not on the command line.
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
    // A run longer than 120 s or with a nonzero exit code gives -1 instead of a time.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "mariadb client failed\n");
        return -1;
    }
    return msSince(t);
}

inline void dropReports(QSqlDatabase& admin)
{
    QSqlQuery q(admin);
    // The results of both DELETEs are not checked.
    q.exec(QStringLiteral("DELETE FROM report_card WHERE machineid = '%1'").arg(kDevice));
    q.exec(QStringLiteral("DELETE FROM device_register WHERE devicename = '%1'").arg(kDevice));
}

} // namespace CloudBench
