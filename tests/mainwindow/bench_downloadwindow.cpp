// The analyzer download through the real window: the Index built on a store
// that already holds the device's first 100,000 records, the port chosen and
// "串口连接" clicked, the simulated analyzer on a pty sending 250 more.
// Prints the rate beside the exchange's ceiling of 5 records/s (each record
// asked for twice, one reply per 100 ms read pass) and the longest gap between two turns of the event
// loop, overall and around each batch end (the list takes the new records).
//
// Needs the pty peer (scripts/peers/pty.sh start; source $VCD_PEER_ENV).
// Usage: QT_QPA_PLATFORM=offscreen bench_downloadwindow [records, 250] [stored, 100000]
#include "../database/storefiles.h"
#include "../link/downloadrig.h"
#include "loopgaps.h"
#include "database.h"
#include "downloadexchange.h"
#include "index.h"
#include "testdir.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

using namespace DownloadRig;

namespace {

// Counts SIM-0001's rows on the default connection. It returns -1 when the query yields no row,
// for example when it fails.
int storedCount()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SIM-0001'");
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // A platform the caller chose is kept. Offscreen is used only when QT_QPA_PLATFORM is empty or
    // unset.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The optional arguments are the records the analyzer sends and the records already stored. A
    // non-numeric argument gives 0 through toInt.
    const int records = argc > 1 ? QString(argv[1]).toInt() : 250;
    const int stored = argc > 2 ? QString(argv[2]).toInt() : 100000;
    const QString near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    const QString far = qEnvironmentVariable("VCD_PTY_FAR_1");
    // The window opens near while the simulator uses far. Exit code 2 marks the missing peer,
    // apart from the 1 that other failures return.
    if (near.isEmpty() || far.isEmpty()) {
        std::fprintf(stderr, "start the pty peer first (scripts/peers/pty.sh start; source $VCD_PEER_ENV)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("VCD_BIN_DIR"))
        qputenv("VCD_BIN_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg && !msg.startsWith(QLatin1String("QObject::connect")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    if (!StoreFiles::copySeed(QStringLiteral("database.db2"), dir.filePath("database.db2"))
        || !StoreFiles::copySeed(QStringLiteral("database.db3"), dir.filePath("database.db3")))
        return 1;
    {
        QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        mode.setValue("systemCfg/get", 2);
    }
    DataBase::Instance()->initTable();
    if (!DataBase::Instance()->openDatabase())
        return 1;
    {
        QVector<PanelChkResult> batch;
        // Stored rows are built through the same recordFromReply path as downloaded ones and
        // committed in transactions of 10,000. row == stored flushes the last partial batch:
        // 25,000 stored gives commits of 10,000, 10,000 and 5,000.
        for (int row = 1; row <= stored; ++row) {
            batch.append(DownloadExchange::recordFromReply(storedReply(row, 2023, 12)));
            if (batch.size() == 10000 || row == stored) {
                QSqlDatabase db = QSqlDatabase::database();
                if (!db.transaction() || !Indexdb().insertAll(batch) || !db.commit())
                    return 1;
                batch.clear();
            }
        }
    }
    std::printf("store: %d records of the device, %d more on the analyzer\n", stored, records);
    std::fflush(stdout);

    Simulator sim;
    // The simulator gets stored as its offset. The end test below expects the store to grow by
    // exactly records.
    if (!sim.start(far, {"--count", QString::number(records), "--offset", QString::number(stored), "--items", "23"}))
        return 1;

    // This time covers building the window, showing it and one event pass, including the list load
    // over the stored rows.
    QElapsedTimer built;
    built.start();
    Index w;
    w.show();
    QCoreApplication::processEvents();
    std::printf("window shown with %d rows after %.0f ms\n",
        w.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount(), built.elapsed() * 1.0);
    auto* ports = w.findChild<QComboBox*>(QStringLiteral("cmbPortName"));
    QElapsedTimer wait;
    wait.start();
    // The port list fills while events run, so the loop polls in 50 ms slices for up to 10 s
    // before giving up.
    while (ports->findText(near) < 0 && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (ports->findText(near) < 0) {
        std::fprintf(stderr, "the port scan does not list %s\n", qPrintable(near));
        return 1;
    }
    ports->setCurrentIndex(ports->findText(near));

    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    LoopGaps gaps;
    QElapsedTimer t;
    t.start();
    w.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // The run is done when both the store and the list reach stored + records.
    const int target = stored + records;
    int rows = list->rowCount();
    double longest = 0, longestAtBatchEnd = 0;
    int batchEnds = 0;
    qint64 lastAt = 0, firstStoredAt = -1;
    int lastCount = stored;
    QEventLoop loop;
    QTimer tick;
    // Looks every 100 ms; a look that finds the list grown follows a batch end.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The gap is taken before any check, so every look feeds the overall longest.
        const double gap = gaps.takeLongestMs();
        longest = qMax(longest, gap);
        const int now = storedCount();
        // firstStoredAt marks the first new record in the store. The flowing rate below counts
        // from there, leaving out the connect and first exchange.
        if (firstStoredAt < 0 && now > stored)
            firstStoredAt = t.elapsed();
        if (list->rowCount() != rows) {
            rows = list->rowCount();
            ++batchEnds;
            longestAtBatchEnd = qMax(longestAtBatchEnd, gap);
            const qint64 at = t.elapsed();
            std::printf(
                "    batch end %d: list %d rows, %5.2f records/s since the last, longest gap between turns %.0f ms\n",
                batchEnds, rows, (now - lastCount) * 1000.0 / double(at - lastAt), gap);
            std::fflush(stdout);
            lastAt = at;
            lastCount = now;
        }
        // The fallback limit allows 800 ms per record plus 30 s. For 250 records the loop quits
        // after 230,000 ms even if the targets are not reached.
        if ((now >= target && rows >= target) || t.elapsed() > qint64(records) * 800 + 30000)
            loop.quit();
    });
    tick.start(100);
    loop.exec();
    const qint64 ms = t.elapsed();
    const int got = storedCount() - stored;
    const double rate = got * 1000.0 / double(ms);
    // got - 1 counts the intervals after the first stored record. With 250 got, 60,000 ms in total
    // and the first record at 10,000 ms, the rate is 249 * 1000 / 50,000 = 4.98 records/s.
    const double flowing = firstStoredAt >= 0 ? (got - 1) * 1000.0 / double(ms - firstStoredAt) : 0;
    // Multiplying by 20 turns a rate into a percentage of the 5 records/s ceiling, so 4.9
    // records/s prints 98.0%.
    std::printf("%d of %d records in %.1f s from the click = %.2f records/s, %.1f%% of the 5 records/s ceiling\n", got,
        records, ms / 1000.0, rate, rate * 20.0);
    std::printf("from the first record stored to the last shown: %.2f records/s, %.1f%% (target >= 95%%)\n", flowing,
        flowing * 20.0);
    std::printf("longest gap between event-loop turns: %.0f ms at a batch end, %.0f ms overall (the connect's "
                "full reload included; target <= 200 ms at a batch end)\n",
        longestAtBatchEnd, longest);
    w.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCoreApplication::processEvents();
    // Exit 0 only when the store grew by exactly the number of records the simulator was told to
    // send.
    return got == records ? 0 : 1;
}
