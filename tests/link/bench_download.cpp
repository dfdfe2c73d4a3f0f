// Download speed from the simulated analyzer over a pty: records of 23 items
// into a store that is empty, then into one already holding the device's
// first 100,000 records. The exchange polls every 100 ms and takes a record
// on two agreeing copies, asking for each twice, so 5 records/s is its
// ceiling.
//
// Needs the pty peer (scripts/peers/pty.sh start; source $VCD_PEER_ENV).
// Usage: bench_download [records, default 1000] [stored, default 100000]
//        [simulator options, e.g. --corrupt 3 for a line damaging every third reply]
// Without simulator options it measures a clean line twice: an analyzer that
// sends every record alike, and one whose sends of a record differ in what
// the program does not read (unused members, member order, spacing, number
// spelling).
// A download that stops with the disconnect warning (a record failed on the
// line ten times in a row) is connected again at once, as the warning asks
// the user to; the time counts.
#include "database.h"
#include "downloadexchange.h"
#include "downloadrig.h"
#include "indexdb.h"
#include "pccomdata.h"
#include "testdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

using namespace DownloadRig;

namespace {

bool prefill(int stored)
{
    if (stored <= 0)
        return true;
    QVector<PanelChkResult> records;
    records.reserve(stored);
    for (int row = 1; row <= stored; ++row)
        records.append(DownloadExchange::recordFromReply(storedReply(row, 2024, 1)));
    QSqlDatabase db = QSqlDatabase::database();
    Indexdb indexdb;
    return db.transaction() && indexdb.insertAll(records) && db.commit();
}

int storedCount()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SIM-0001'");
    return q.next() ? q.value(0).toInt() : -1;
}

// One download of `records` rows after `stored` rows already in the store.
bool run(const QString& near, const QString& far, int records, int stored, const QStringList& damage)
{
    TestDir dir;
    if (!DownloadExchange::selectSerialMode() || !prefill(stored))
        return false;

    Simulator sim;
    if (!sim.start(far, QStringList {"--count", QString::number(records), "--offset", QString::number(stored), "--items", "23"} + damage))
        return false;
    PcComData link;
    DownloadExchange exchange(&link);
    exchange.setPortSource([&] { return near; });
    QObject::connect(&link, &PcComData::sendmachineid, &exchange, &DownloadExchange::receivemachineid);
    QObject::connect(&link, &PcComData::sendresultSize, &exchange, &DownloadExchange::receiveresultSize);
    QObject::connect(&link, &PcComData::sendresultQuery, &exchange, &DownloadExchange::receiveresultQuery);
    QObject::connect(&link, &PcComData::sendunreadable, &exchange, &DownloadExchange::receiveunreadable);
    QObject::connect(&link, &PcComData::senddamaged, &exchange, &DownloadExchange::receivedamaged);

    int warnings = 0;
    QObject::connect(&exchange, &DownloadExchange::warning, [&warnings] { ++warnings; });
    const int target = stored + records;
    QElapsedTimer t;
    t.start();
    exchange.toggleConnection();
    int reconnects = 0;
    QElapsedTimer firstRow;
    int lastPrinted = stored;
    qint64 lastAt = 0;
    while (storedCount() < target && t.elapsed() < qint64(records) * 5000 + 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (warnings > reconnects && !exchange.isComOpen()) {
            ++reconnects;
            exchange.toggleConnection();
        }
        const int now = storedCount();
        if (now >= lastPrinted + records / 4 && now > stored) {
            const qint64 at = t.elapsed();
            std::printf("    rows %6d-%6d: %5.2f records/s\n", lastPrinted + 1, now,
                (now - lastPrinted) * 1000.0 / double(at - lastAt));
            std::fflush(stdout);
            lastPrinted = now;
            lastAt = at;
        }
    }
    const qint64 ms = t.elapsed();
    const int got = storedCount() - stored;
    exchange.toggleConnection();
    link.wait(2000);
    DataBase::Instance()->closeDatabase();

    const double rate = got * 1000.0 / double(ms);
    std::printf("store holding %d records: %d of %d records in %.1f s = %.2f records/s, %.1f%% of the 5 records/s "
                "ceiling (target >= 95%%), %d reconnects\n",
        stored, got, records, ms / 1000.0, rate, rate * 20.0, reconnects);
    std::fflush(stdout);
    return got == records;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString(argv[1]).toInt() : 1000;
    const int stored = argc > 2 ? QString(argv[2]).toInt() : 100000;
    const QString near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    const QString far = qEnvironmentVariable("VCD_PTY_FAR_1");
    if (near.isEmpty() || far.isEmpty()) {
        std::fprintf(stderr, "start the pty peer first (scripts/peers/pty.sh start; source $VCD_PEER_ENV)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("VCD_BIN_DIR"))
        qputenv("VCD_BIN_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
    // The exchange logs every row; keep the console to the figures (unless
    // VCD_BENCH_LOG asks for the log, to see where a run stalls).
    if (qEnvironmentVariableIsEmpty("VCD_BENCH_LOG"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QStringList damage;
    for (int i = 3; i < argc; ++i)
        damage << QString::fromLocal8Bit(argv[i]);
    const QVector<QStringList> analyzers = damage.isEmpty()
        ? QVector<QStringList> {QStringList {}, QStringList {"--unusedvaries", "--reorder"}}
        : QVector<QStringList> {damage};
    bool ok = true;
    for (const QStringList& analyzer : analyzers) {
        std::printf(
            "analyzer %s:\n", analyzer.isEmpty() ? "sending every record alike" : qPrintable(analyzer.join(' ')));
        ok = run(near, far, records, 0, analyzer) && run(near, far, records, stored, analyzer) && ok;
    }
    return ok ? 0 : 1;
}
