// Benchmark: how long a click waits while the main window serves a burst of
// cloud notifications. The window lists a network store of 30,013 records and
// consumes a device's queue on the RabbitMQ peer.
//  - burst: the cloud gets 200 new reports of the device and the broker 200
//    notifications back to back, as when an analyzer uploads its backlog;
//  - large: one notification of 100,000,000 bytes (published by amqp-publish
//    from a file, so this process holds none of it); its body is only
//    logged, bounded;
//  - stalled: the cloud's MySQL server takes the connection and never
//    greets (a listener that does not answer), and 10 notifications come.
// A click on a button of the program is made as the first quiet pass begins.
// Printed per round: the time until the click was handled, the quiet passes
// run, the longest gap between two turns of the event loop, and the records
// stored; for the large notification the time until it was taken, the
// longest gap and the peak growth of resident memory.
// Run by hand with the MariaDB and RabbitMQ peers (source /work/peers/env.sh):
//     QT_QPA_PLATFORM=offscreen bench_notifications [rounds, default 3]
// Offscreen the click is posted to the button, behind what the window's
// thread has queued by then. Under X with a window manager (QT_QPA_PLATFORM=xcb,
// DISPLAY set) it is made with xdotool, as a user makes it.

#include "../database/benchtools.h"
#include "../link/amqpburst.h"
#include "cloudini.h"
#include "currentlanguage.h"
#include "index.h"
#include "indexdb.h"
#include "loopgaps.h"
#include "mysqladmin.h"
#include "mysqldata.h"
#include "rabbitmq.h"
#include "residentmemory.h"
#include "testdir.h"
#include "userdb.h"
#include "uuidgene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTcpServer>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

const char* const kDevice = "BENCH-BURST";
const int kStored = 30000; // records of other devices
const int kOwn = 13;       // the device's records, stored and in the cloud

std::atomic<int> g_passes {0};
std::atomic<int> g_notifications {0};

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool addLocalRecords()
{
    QVector<PanelChkResult> records;
    records.reserve(kStored + kOwn);
    for (int i = 0; i < kStored + kOwn; ++i) {
        PanelChkResult r;
        r.chkdatetime = QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(i * 60);
        r.machineid = i < kStored ? QStringLiteral("BENCH-OTHER") : QString::fromLatin1(kDevice);
        r.panelid = 1;
        r.panellot = i < kStored ? 1 : i - kStored + 1;
        r.patientinfo = QStringLiteral(R"({"age":"400","id":"PET-%1","division":"犬","sex":"公","name":"Rex"})").arg(i);
        r.testresults = QStringLiteral(R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]}])");
        r.state = 1;
        r.status = 1;
        records << r;
    }
    QSqlDatabase db = QSqlDatabase::database();
    return db.transaction() && Indexdb().insertAll(records) && db.commit();
}

int storedOwn()
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = ?"));
    q.addBindValue(QString::fromLatin1(kDevice));
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// Clicks the button as a user does under X, else as the window system
// would deliver the click.
void click(QPushButton& button)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint at = button.mapToGlobal(button.rect().center());
        QProcess::startDetached(
            QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        return;
    }
    const QPointF local = button.rect().center();
    const QPointF global = button.mapToGlobal(local.toPoint());
    QCoreApplication::postEvent(
        &button, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        &button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {}));
}

struct Round
{
    double clickMs = -1;
    int passes = 0;
    double longestGapMs = 0;
    int stored = 0;
    bool complete = false; // every notification taken, every record stored
};

// Runs once, when the next quiet pass starts.
std::function<void()> g_passStarts;

// Publishes the notifications and clicks as the first pass they start
// begins, then waits until every notification has been taken and every pass
// they asked for has run.
Round measure(const QString& queue, QPushButton& probe, int notifications, int expectStored)
{
    Round r;
    const int passesBefore = g_passes;
    const int takenBefore = g_notifications;
    bool clicked = false;
    QElapsedTimer t;
    g_passStarts = [&] {
        t.start();
        click(probe);
    };
    const QMetaObject::Connection c = QObject::connect(&probe, &QPushButton::clicked, [&] {
        r.clickMs = t.nsecsElapsed() / 1e6;
        clicked = true;
    });
    const auto end = qScopeGuard([&c] {
        QObject::disconnect(c);
        g_passStarts = nullptr;
    });
    LoopGaps gaps;
    waitUntil([] { return false; }, 50); // the loop's turns are timed from here
    if (!AmqpBurst::publish(queue, AmqpBurst::reports(notifications))) {
        std::fprintf(stderr, "cannot publish\n");
        return r;
    }
    r.complete = waitUntil(
        [&] {
            return clicked && g_notifications - takenBefore >= notifications
                && (expectStored < 0 || storedOwn() >= expectStored);
        },
        300000);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    waitUntil([] { return false; }, 50);
    r.passes = g_passes - passesBefore;
    r.longestGapMs = gaps.longestMs();
    r.stored = storedOwn();
    return r;
}

const qint64 kLargeBody = 100000000;

struct LargeRound
{
    double takenMs = -1;
    double longestGapMs = 0;
    double peakGrowthMb = -1;
    bool complete = false; // taken, and the pass it asked for started
};

// Publishes one notification of kLargeBody bytes from the file and waits
// until it is taken and the pass it asks for has had a second to run.
LargeRound measureLarge(const QString& queue, const QString& bodyFile)
{
    LargeRound r;
    const int passesBefore = g_passes;
    const int takenBefore = g_notifications;
    LoopGaps gaps;
    waitUntil([] { return false; }, 50);
    const PeakGrowth growth;
    QElapsedTimer t;
    t.start();
    QProcess publisher;
    publisher.setStandardInputFile(bodyFile);
    publisher.start(QStringLiteral("amqp-publish"), AmqpBurst::publishArguments(queue));
    r.complete = waitUntil([&] { return g_notifications > takenBefore; }, 120000);
    r.takenMs = t.nsecsElapsed() / 1e6;
    r.complete = waitUntil([&] { return g_passes > passesBefore; }, 10000) && r.complete;
    waitUntil([] { return false; }, 1000);
    // waitForFinished() is false for a process that has already ended.
    const bool published = (publisher.state() == QProcess::NotRunning || publisher.waitForFinished(10000))
        && publisher.exitStatus() == QProcess::NormalExit && publisher.exitCode() == 0;
    r.complete = published && r.complete;
    r.longestGapMs = gaps.longestMs();
    r.peakGrowthMb = growth.valid() ? growth.bytes() / 1e6 : -1;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QString missing;
    if (!CloudIni::havePeers(
            {"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD", "VCD_MYSQL_ADMIN_USER",
                "VCD_MYSQL_ADMIN_PASSWORD", "VCD_AMQP_HOST", "VCD_AMQP_PORT", "VCD_AMQP_USER", "VCD_AMQP_PASSWORD"},
            &missing)) {
        std::fprintf(stderr, "peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (msg.contains(QStringLiteral("--------自动获取网络数据--------"))) {
            ++g_passes;
            if (g_passStarts) {
                const std::function<void()> once = std::move(g_passStarts);
                g_passStarts = nullptr;
                once();
            }
        } else if (msg.contains(QStringLiteral("-- 收到消息[x]")))
            ++g_notifications;
        else if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    const QString ini = dir.filePath(QStringLiteral("cloud.ini"));
    CloudIni::write(ini);
    CurrentLanguage::setDbsource(QStringLiteral("cn"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    QSettings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat).setValue("systemCfg/get", 3);
    if (!freshSeedStores(QDir(dir.path())) || !Userdb().insert(DeviceVo {0, kDevice, "bench"}) || !addLocalRecords()) {
        std::fprintf(stderr, "cannot fill the network-mode store\n");
        return 1;
    }
    if (!MysqlAdmin::admin().isOpen()
        || !MysqlAdmin::adminExec(QStringLiteral("DELETE FROM report_card WHERE machineid = ?"), {kDevice})
        || !MysqlAdmin::addCloudReports(QString::fromLatin1(kDevice), 1, kOwn)) {
        std::fprintf(stderr, "cannot seed the cloud\n");
        return 1;
    }

    Rabbitmq::Instance()->start();
    const QString prefix = QStringLiteral("bench-burst-%1-").arg(QCoreApplication::applicationPid());
    const QString queue = prefix + uuidgene::getInstance()->getuuid();
    if (!waitUntil([] { return Rabbitmq::Instance()->isConnected(); }, 20000)) {
        std::fprintf(stderr, "no broker\n");
        return 1;
    }
    Rabbitmq::Instance()->createQueue(prefix);
    if (!waitUntil([&] { return Rabbitmq::Instance()->isConsuming(queue); }, 20000)) {
        std::fprintf(stderr, "queue not consumed\n");
        return 1;
    }

    Index w;
    w.show();
    QPushButton probe(QStringLiteral("click"));
    probe.show();
    probe.move(w.geometry().right() - 120, w.geometry().bottom() - 80);
    probe.raise();
    waitUntil([] { return false; }, 1000); // the window manager places the windows

    std::printf("window lists %d records; clicks %s\n\n", kStored + kOwn,
        QGuiApplication::platformName() == QLatin1String("xcb") ? "with xdotool" : "posted");
    int inCloud = kOwn;
    for (int i = 0; i < rounds; ++i) {
        if (!MysqlAdmin::addCloudReports(QString::fromLatin1(kDevice), inCloud + 1, 200)) {
            std::fprintf(stderr, "cannot add the reports\n");
            return 1;
        }
        inCloud += 200;
        const Round r = measure(queue, probe, 200, inCloud);
        std::printf("burst   round %d: 200 notifications  click handled after %8.1f ms  passes %3d  "
                    "longest loop gap %8.1f ms  stored %d of %d%s\n",
            i + 1, r.clickMs, r.passes, r.longestGapMs, r.stored, inCloud, r.complete ? "" : "  INCOMPLETE");
    }

    const QString largeBody = dir.filePath(QStringLiteral("large.body"));
    if (!AmqpBurst::writeBody(largeBody, "new report\n", kLargeBody)) {
        std::fprintf(stderr, "cannot write the large body\n");
        return 1;
    }
    for (int i = 0; i < rounds; ++i) {
        const LargeRound r = measureLarge(queue, largeBody);
        std::printf("large   round %d: 1 notification of %lld bytes  taken after %8.1f ms  "
                    "longest loop gap %8.1f ms  peak growth %6.1f MB%s\n",
            i + 1, static_cast<long long>(kLargeBody), r.takenMs, r.longestGapMs, r.peakGrowthMb,
            r.complete ? "" : "  INCOMPLETE");
    }
    QFile::remove(largeBody);

    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    CloudIni::write(ini, {{"cn/mysql_port", silent.serverPort()}});
    for (int i = 0; i < rounds; ++i) {
        const Round r = measure(queue, probe, 10, -1);
        std::printf("stalled round %d:  10 notifications  click handled after %8.1f ms  passes %3d  "
                    "longest loop gap %8.1f ms%s\n",
            i + 1, r.clickMs, r.passes, r.longestGapMs, r.complete ? "" : "  INCOMPLETE");
    }

    Rabbitmq::Instance()->stop();
    MysqlAdmin::adminExec(QStringLiteral("DELETE FROM report_card WHERE machineid = ?"), {kDevice});
    return 0;
}
