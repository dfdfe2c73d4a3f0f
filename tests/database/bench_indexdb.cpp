// Figures of the record store on 100,000 records of realistic size, each
// beside the time the sqlite3 command-line tool takes for the same SELECT on
// the same file. Run by hand: bench_indexdb [records [folder to keep the store in]]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "benchtools.h"
#include "indexdb.h"
#include "localstorefixture.h"

namespace Fx = LocalStoreFixture;

namespace {

// 23 names; each record's results hold one JSON object per name.
const char* const kItems[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "AST/ALT", "TBIL",
    "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "GLU", "TC", "TG", "Ca", "PHOS"};

// Only the first value comes from the generator; the rest is fixed, so the results text barely
// varies in size.
QString resultsText(QRandomGenerator& rng)
{
    QJsonArray items;
    for (const char* name : kItems) {
        QJsonObject item;
        item.insert(QStringLiteral("N"), QString::fromLatin1(name));
        item.insert(
            QStringLiteral("I"), QJsonArray {rng.bounded(1000) / 10.0, 10.5, 120.25, 0.5, 1500, QStringLiteral("U/L")});
        items.append(item);
    }
    return QString::fromUtf8(QJsonDocument(items).toJson());
}

// The name repeats every 977 records, so searches by name hit many records.
QString patientText(QRandomGenerator& rng, int n)
{
    QJsonObject o;
    o.insert(QStringLiteral("age"), QString::number(rng.bounded(5000)));
    o.insert(QStringLiteral("id"), QStringLiteral("PET-%1").arg(n));
    o.insert(QStringLiteral("division"), QStringLiteral("犬"));
    o.insert(QStringLiteral("sex"), QStringLiteral("公"));
    o.insert(QStringLiteral("name"), QStringLiteral("Pet %1").arg(n % 977));
    o.insert(QStringLiteral("number"), QString::number(n));
    return QString::fromUtf8(QJsonDocument(o).toJson());
}

double msSince(const QElapsedTimer& t)
{
    // Dividing nanoseconds by 1e6 keeps fractions of a millisecond.
    return t.nsecsElapsed() / 1e6;
}

void row(const char* what, double ours, double tool)
{
    // A ratio above 1 means the store took longer than the sqlite3 tool.
    std::printf("%-52s %9.2f ms   sqlite3 %9.2f ms   ratio %6.2f\n", what, ours, tool, ours / tool);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-debug}%{endif}")); // keep the figures readable
    // Debug messages are dropped. Others go to stderr bare, one per line, so they don't mix with
    // the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    // "bench_indexdb reread FOLDER" only lists a kept store again (for a profiler).
    if (argc > 2 && qstrcmp(argv[1], "reread") == 0) {
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        if (!Fx::open(QStringLiteral("database.db2"), false))
            return 1;
        Indexdb db;
        QVector<PanelChkResult> out;
        QElapsedTimer t;
        t.start();
        db.queryAll(out);
        std::printf("queryAll %d records %.2f ms\n", out.size(), msSince(t));
        return 0;
    }
    // The first argument gives the record count, 100000 without one.
    const int total = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    // A second argument names a folder that keeps the store for a look afterwards.
    QTemporaryDir dir;
    // Without a folder argument the store lives in dir, which is removed when main returns.
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.path();
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("database.db2"));
    // Removing any earlier store makes each run start empty.
    QFile::remove(file);
    if (!Fx::open(file)) {
        std::fprintf(stderr, "cannot create the store\n");
        return 1;
    }

    // A fixed seed gives the same records on every run, so figures can be compared across runs.
    QRandomGenerator rng(20240305);
    const QStringList devices = {"SN0001", "SN0002", "SN0003", "SN0004", "SN0005"};
    const QDateTime start(QDate(2023, 1, 1), QTime(8, 0, 0));
    QVector<PanelChkResult> records;
    records.reserve(total);
    int bytes = 0;
    for (int n = 0; n < total; ++n) {
        PanelChkResult r;
        // Records lie 600 s apart plus up to 299 s. Record 0 falls at 0–299 s and record 1 at
        // 600–899 s, so times strictly increase.
        r.chkdatetime = start.addSecs(qint64(n) * 600 + rng.bounded(300));
        // Five devices in turn: SN0003 gets n % 5 == 2, which is 20000 of 100000 records.
        r.machineid = devices.at(n % devices.size());
        r.panelid = n % 9;
        r.panelindex = n;
        r.panellot = 2024;
        r.patientinfo = patientText(rng, n);
        r.testresults = resultsText(rng);
        // "Owner 42" is every record with n % 500 == 42, 200 of 100000, before the date range
        // narrows them.
        r.mastername = QStringLiteral("Owner %1").arg(n % 500);
        r.speciesname = QStringLiteral("犬");
        r.animalsexname = QStringLiteral("公");
        r.sampletypename = QStringLiteral("血清");
        // Every tenth record has state 0, which the state = 1 SELECTs leave out.
        r.state = n % 10 == 0 ? 0 : 1;
        r.Errcode = QStringLiteral("000000101");
        r.status = 1;
        // Counts characters for the average printed below.
        bytes += r.testresults.size() + r.patientinfo.size();
        records.append(r);
    }
    std::printf("records: %d, average results+patient text %.0f characters\n", total, double(bytes) / total);

    Indexdb db;
    QElapsedTimer t;
    t.start();
    // A failed insert or commit ends the run with code 1.
    QSqlDatabase::database().transaction();
    if (!db.insertAll(records) || !QSqlDatabase::database().commit())
        return 1;
    std::printf("%-52s %9.2f ms\n", "insert of all records in one transaction", msSince(t));
    // The source records are freed before the queries are timed.
    records.clear();

    std::printf("\n");

    const QString columns = QStringLiteral(
        "id, chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, testresults, mastername, "
        "speciesname, animalsexname, sampletypename, sendinspectorname, sendinspectordate, inspectorname, "
        "reviewername, clinicalinformation, remark, state, Errcode");

    int listed = 0;
    // Each lambda times one run itself, returns its milliseconds and reports its row count through
    // a captured variable for the row label.
    const double all = best(3, [&] {
        QVector<PanelChkResult> out;
        QElapsedTimer q;
        q.start();
        db.queryAll(out);
        listed = out.size();
        return msSince(q);
    });
    row(qPrintable(QStringLiteral("queryAll (%1 records)").arg(listed)), all,
        sqliteTool(file,
            QStringLiteral("SELECT %1 FROM PanelChkResult WHERE state = 1 AND status = 1 "
                           "ORDER BY chkdatetime DESC")
                .arg(columns)));

    QueryFilter filter;
    filter.startchkdate = QDateTime(QDate(2023, 6, 1), QTime(0, 0));
    filter.endchkdate = QDateTime(QDate(2023, 12, 31), QTime(0, 0));
    filter.mastername = QStringLiteral("Owner 42");
    int found = 0;
    const double cond = best(3, [&] {
        QVector<PanelChkResult> out;
        QElapsedTimer q;
        q.start();
        db.conditionsfind(filter, out);
        found = out.size();
        return msSince(q);
    });
    row(qPrintable(QStringLiteral("conditionsfind date range + owner (%1)").arg(found)), cond,
        sqliteTool(file,
            QStringLiteral("SELECT %1 FROM PanelChkResult WHERE status = 1 AND state = 1 AND "
                           "mastername = 'Owner 42' AND chkdatetime >= '2023-06-01T00:00:00.000' AND "
                           "chkdatetime <= '2023-12-31T24:59:59.000' ORDER BY chkdatetime DESC")
                .arg(columns)));

    // The list's search by pet name and species; the sqlite3 tool reads the
    // name with SQLite's JSON functions instead.
    QueryFilter patient;
    patient.patientinfoname = QStringLiteral("pet 42");
    patient.speciesname = QStringLiteral("犬");
    const double byPatient = best(3, [&] {
        QVector<RecordListRow> out;
        QElapsedTimer q;
        q.start();
        db.conditionsfindRows(patient, out);
        found = out.size();
        return msSince(q);
    });
    row(qPrintable(QStringLiteral("conditionsfindRows pet name + species (%1)").arg(found)), byPatient,
        sqliteTool(file,
            QStringLiteral("SELECT id, chkdatetime, machineid, panelid, mastername, patientinfo FROM PanelChkResult "
                           "WHERE status = 1 AND state = 1 AND json_extract(patientinfo, '$.name') LIKE '%pet 42%' "
                           "AND speciesname = '犬' ORDER BY chkdatetime DESC")));

    QueryFilter device;
    device.machineid = QStringLiteral("SN0003");
    int n = 0;
    // Timed once, apart from the repeated runs, so that cost stays out of the compared figure.
    t.restart();
    db.countByMachineidAll(device, n);
    std::printf("\n%-52s %9.2f ms\n", "first count (creates the device index once)", msSince(t));
    const double withResults = best(3, [&] {
        QElapsedTimer q;
        q.start();
        db.countByMachineidAll(device, n);
        return msSince(q);
    });
    row(qPrintable(QStringLiteral("countByMachineidAll, one device (%1)").arg(n)), withResults,
        sqliteTool(
            file, QStringLiteral("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SN0003' AND status = 1")));
    // countForWeb is compared with a count without the status condition, and countByMachineidAll
    // with one that has it.
    const double everything = best(3, [&] {
        QElapsedTimer q;
        q.start();
        db.countForWeb(device, n);
        return msSince(q);
    });
    row(qPrintable(QStringLiteral("countForWeb, one device (%1)").arg(n)), everything,
        sqliteTool(file, QStringLiteral("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SN0003'")));
    const double wholeRecords = best(3, [&] {
        QVector<PanelChkResult> out;
        QElapsedTimer q;
        q.start();
        db.queryByMachineidAll(device, out);
        return msSince(q);
    });
    std::printf("%-52s %9.2f ms\n", "for comparison: queryByMachineidAll (whole records)", wholeRecords);

    // Closes the store before the temporary folder is removed.
    QSqlDatabase::database().close();
    return 0;
}
