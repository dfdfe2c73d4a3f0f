// Figures of the main window's record list on a store of 100,000 records of
// 23 items: the reload (querysearchResult) beside the read alone
// (Indexdb::queryAll) in the same run, and the time from constructing the
// window to its first paint. Run by hand offscreen:
//     QT_QPA_PLATFORM=offscreen bench_index [records]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "../database/storefiles.h"
#include "database.h"
#include "index.h"
#include "indexdb.h"
#include "patientfind.h"

namespace {

const char* const kItems[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "AST/ALT",
                              "TBIL", "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "GLU", "TC", "TG", "Ca", "PHOS"};

QString resultsText(QRandomGenerator& rng)
{
    QJsonArray items;
    for (const char* name : kItems) {
        QJsonObject item;
        item.insert(QStringLiteral("N"), QString::fromLatin1(name));
        item.insert(QStringLiteral("I"),
                    QJsonArray{rng.bounded(1000) / 10.0, 10.5, 120.25, 0.5, 1500, QStringLiteral("U/L")});
        items.append(item);
    }
    return QString::fromUtf8(QJsonDocument(items).toJson());
}

QString patientText(QRandomGenerator& rng, int n)
{
    QJsonObject o;
    o.insert(QStringLiteral("age"), QString::number(rng.bounded(5000)));
    o.insert(QStringLiteral("id"), QStringLiteral("PET-%1").arg(n));
    o.insert(QStringLiteral("division"), n % 3 ? QStringLiteral("狗") : QStringLiteral("猫"));
    o.insert(QStringLiteral("sex"), QStringLiteral("雄性"));
    o.insert(QStringLiteral("name"), QStringLiteral("Pet %1").arg(n % 977));
    o.insert(QStringLiteral("number"), QString::number(n));
    return QString::fromUtf8(QJsonDocument(o).toJson());
}

double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

double best(const std::function<double()>& run)
{
    double b = 1e300;
    for (int i = 0; i < 3; ++i)
        b = std::min(b, run());
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && !msg.startsWith(QLatin1String("QObject::connect")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    const int total = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    if (!StoreFiles::copySeed(QStringLiteral("database.db2"), dir.filePath(QStringLiteral("database.db2")))
        || !StoreFiles::copySeed(QStringLiteral("database.db3"), dir.filePath(QStringLiteral("database.db3")))) {
        std::fprintf(stderr, "cannot copy the seed stores\n");
        return 1;
    }
    DataBase::Instance()->initTable();
    if (!DataBase::Instance()->openDatabase())
        return 1;

    QRandomGenerator rng(20240305);
    const QStringList devices = {"SN0001", "SN0002", "SN0003", "SN0004", "SN0005"};
    const QDateTime start(QDate(2023, 1, 1), QTime(8, 0, 0));
    QVector<PanelChkResult> records;
    records.reserve(total);
    for (int n = 0; n < total; ++n) {
        PanelChkResult r;
        r.chkdatetime = start.addSecs(qint64(n) * 600 + rng.bounded(300));
        r.machineid = devices.at(n % devices.size());
        r.panelid = n % 9;
        r.panelindex = n;
        r.panellot = 2024;
        r.patientinfo = patientText(rng, n);
        r.testresults = resultsText(rng);
        r.mastername = QStringLiteral("Owner %1").arg(n % 500);
        r.speciesname = n % 3 ? QStringLiteral("狗") : QStringLiteral("猫");
        r.animalsexname = QStringLiteral("雄性");
        r.sampletypename = QStringLiteral("血清");
        r.state = 1;
        r.Errcode = QStringLiteral("000000101");
        r.status = 1;
        records.append(r);
    }
    Indexdb db;
    QSqlDatabase::database().transaction();
    if (!db.insertAll(records) || !QSqlDatabase::database().commit())
        return 1;
    records.clear();
    std::printf("store: %d records of %d items\n\n", total, int(std::size(kItems)));

    int listed = 0;
    const double read = best([&] {
        QVector<PanelChkResult> out;
        QElapsedTimer t;
        t.start();
        db.queryAll(out);
        listed = out.size();
        return msSince(t);
    });

    QElapsedTimer search;
    search.start();
    { Patientfind p; }
    const double searchDialog = msSince(search);

    QElapsedTimer shown;
    shown.start();
    Index w;
    const double built = msSince(shown);
    w.show();
    QCoreApplication::processEvents();
    const double startUp = msSince(shown);

    const double reload = best([&] {
        QElapsedTimer t;
        t.start();
        w.querysearchResult();
        return msSince(t);
    });
    const int rows = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount();

    std::printf("%-46s %9.1f ms (%d records)\n", "Indexdb::queryAll alone", read, listed);
    std::printf("%-46s %9.1f ms (%d rows)   ratio %.2f (target 2)\n", "Index::querysearchResult", reload, rows,
                reload / read);
    std::printf("%-46s %9.1f ms (target 3000)\n", "window constructed and shown", startUp);
    std::printf("%-46s %9.1f ms\n", "  of which constructed", built);
    std::printf("%-46s %9.1f ms\n", "search dialog alone", searchDialog);
    return 0;
}
