// What the program costs while it waits: the main window on an empty store,
// the serial port closed, the port scan running, nobody touching anything.
// Prints the process's CPU time over the measured span as a share of one
// core, and its voluntary context switches (wake-ups) per second. Beside it,
// for scale, one call of the system's serial-port listing and one trial open
// per listed port, which a scan pass makes when a device changed.
// Run by hand:
//     QT_QPA_PLATFORM=offscreen bench_idle [seconds, default 60]
// VETCHEMDESK_EXTRA_PORTS may name pty ends for the scan to watch as well.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>

#include "../database/benchtools.h"
#include "index.h"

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
    // Let the start settle (first paint, the scan's first full pass).
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);

    const Usage before = usageNow();
    QElapsedTimer span;
    span.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const Usage after = usageNow();
    const double wall = span.nsecsElapsed() / 1e9;

    const double cpu = after.cpu - before.cpu;
    std::printf("idle window, port closed, %.1f s\n", wall);
    std::printf("%-44s %8.3f s   %6.3f %% of a core (target below 0.5 %%)\n", "process CPU", cpu, 100.0 * cpu / wall);
    std::printf("%-44s %8.1f /s\n", "voluntary wake-ups", (after.wakeups - before.wakeups) / wall);
    std::printf("%-44s %8.2f ms (%d ports)\n", "peer: one system port listing", listMs, int(ports.size()));
    std::printf("%-44s %8.2f ms (%d opened)\n", "peer: one trial open of each listed port", openMs, openable);
    return 0;
}
