// What the program costs while it waits: the main window on an empty store,
// the serial port closed, the port scan running, nobody touching anything;
// once with no message broker reachable (the AMQP client retrying a closed
// port) and once connected to a reachable broker and consuming a device's
// queue, as after a cloud fetch. Prints for each the process's CPU time over
// the measured span as a share of one core, and its voluntary context
// switches (wake-ups) per second. Beside it, for scale, one call of the
// system's serial-port listing and one trial open per listed port, which a
// scan pass makes when a device changed.
// Run by hand, with the RabbitMQ peer (source $VCD_PEER_ENV):
//     QT_QPA_PLATFORM=offscreen bench_idle [seconds per measurement, default 60]
// VETCHEMDESK_EXTRA_PORTS may name pty ends for the scan to watch as well.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>

#include "../database/benchtools.h"
#include "cloudini.h"
#include "currentlanguage.h"
#include "index.h"
#include "rabbitmq.h"
#include "uuidgene.h"

namespace {

struct Usage
{
    double cpu = 0;   // seconds, user and system
    long wakeups = 0; // voluntary context switches
};

Usage usageNow()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    Usage u;
    u.cpu = r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    u.wakeups = r.ru_nvcsw;
    return u;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    if (!freshSeedStores(QDir(dir.path())))
        return 1;

    // The peer: what one full look at the ports costs.
    QElapsedTimer listing;
    listing.start();
    const auto ports = QSerialPortInfo::availablePorts();
    const double listMs = listing.nsecsElapsed() / 1e6;
    QElapsedTimer opening;
    opening.start();
    int openable = 0;
    for (const QSerialPortInfo& info : ports) {
        QSerialPort port(info);
        if (port.open(QIODevice::ReadWrite)) {
            ++openable;
            port.close();
        }
    }
    const double openMs = opening.nsecsElapsed() / 1e6;

    Index w;
    w.show();

    // One measurement: the start settles first (first paint, the scan's first
    // full pass, the broker connection), then nothing happens for the span.
    const auto idle = [seconds](const char* what) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        const Usage before = usageNow();
        QElapsedTimer span;
        span.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const Usage after = usageNow();
        const double wall = span.nsecsElapsed() / 1e9;
        const double cpu = after.cpu - before.cpu;
        std::printf("idle window, port closed, %s, %.1f s\n", what, wall);
        std::printf(
            "%-44s %8.3f s   %6.3f %% of a core (target below 0.5 %%)\n", "  process CPU", cpu, 100.0 * cpu / wall);
        std::printf("%-44s %8.1f /s\n", "  voluntary wake-ups", (after.wakeups - before.wakeups) / wall);
    };

    // No broker: the client started on a port nobody listens on, retrying.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const int closedPort = closed.serverPort();
    closed.close();
    const QString ini = dir.filePath(QStringLiteral("cloud.ini"));
    CloudIni::write(ini, {{"cn/amqp_port", closedPort}});
    CurrentLanguage::setDbsource(QStringLiteral("cn"));
    Rabbitmq::Instance()->start();
    idle("no message broker reachable");

    QString missing;
    if (!CloudIni::havePeers({"VCD_AMQP_HOST", "VCD_AMQP_PORT", "VCD_AMQP_USER", "VCD_AMQP_PASSWORD"}, &missing)) {
        std::fprintf(stderr, "RabbitMQ peer not started (%s): source $VCD_PEER_ENV\n", qPrintable(missing));
        return 1;
    }
    CloudIni::write(ini);
    Rabbitmq::Instance()->start();
    QElapsedTimer connecting;
    connecting.start();
    while (!Rabbitmq::Instance()->isConnected() && connecting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const QString device = QStringLiteral("bench-idle-");
    Rabbitmq::Instance()->createQueue(device);
    while (
        !Rabbitmq::Instance()->isConsuming(device + uuidgene::getInstance()->getuuid()) && connecting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (!Rabbitmq::Instance()->isConsuming(device + uuidgene::getInstance()->getuuid())) {
        std::fprintf(stderr, "the broker was not reached or the queue not consumed\n");
        return 1;
    }
    idle("message broker reachable, a queue consumed");
    if (!Rabbitmq::Instance()->isConnected()) {
        std::fprintf(stderr, "the broker connection was lost while idle\n");
        return 1;
    }

    std::printf("%-44s %8.2f ms (%d ports)\n", "peer: one system port listing", listMs, int(ports.size()));
    std::printf("%-44s %8.2f ms (%d opened)\n", "peer: one trial open of each listed port", openMs, openable);
    return 0;
}
