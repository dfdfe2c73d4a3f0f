// Figures of the main window's record list on stores of 10,000 to 300,000
// records of 23 items, each beside the sqlite3 command-line tool reading the
// same rows newest first from the same file in the same run:
//  - start: a fresh process opens the store, builds the window and shows it
//    with its list filled; its resident memory then;
//  - reload: the Refresh button ("刷新") clicked in that window, best of five;
//    resident memory after the five (a window that has been used);
//  - connect: the connect button ("串口连接") pressed with the simulated
//    analyzer on a pty of the benchmark's own (holding no record, so the
//    press costs its reload, the port open and the exchange's first
//    requests): the time the click holds the window (best of three, each
//    followed by the disconnect press), and the longest gap between two
//    turns of the event loop after it until the analyzer's record count has
//    been answered (the replies handled in the window's thread); skipped
//    when socat or the simulator is missing.
// The tool's figure is the statement time it reports itself (".timer on"),
// rows written to /dev/null. Peer "list columns" runs the statement the list
// runs (its columns, the patient fields taken out in SQL) with ORDER BY;
// peer "whole rows" the whole-record SELECT ordered the same way.
// Run by hand offscreen:
//     QT_QPA_PLATFORM=offscreen bench_index [sizes, default 10000,30000,100000,300000] [folder to keep]
// "bench_index child" in a kept folder runs the window alone (for a profiler).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "../database/benchtools.h"
#include "../database/storefiles.h"
#include "../link/downloadrig.h"
#include "loopgaps.h"
#include "ptylines.h"
#include "database.h"
#include "freedmemory.h"
#include "index.h"
#include "indexdb.h"
#include "translate.h"

namespace {

const char* const kItems[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "AST/ALT", "TBIL",
    "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "GLU", "TC", "TG", "Ca", "PHOS"};

// A results text of 23 items as the program stores it (indented JSON).
QString resultsText(QRandomGenerator& rng)
{
    QString text = QStringLiteral("[\n");
    for (const char* name : kItems) {
        text += QStringLiteral("    {\n        \"I\": [\n            %1,\n            10.5,\n            120.25,\n"
                               "            0.5,\n            1500,\n            \"U/L\"\n        ],\n"
                               "        \"N\": \"%2\"\n    },\n")
                    .arg(rng.bounded(1000) / 10.0)
                    .arg(QLatin1String(name));
    }
    text.chop(2);
    return text + QStringLiteral("\n]\n");
}

QString patientText(QRandomGenerator& rng, int n)
{
    return QStringLiteral("{\n    \"age\": \"%1\",\n    \"division\": \"%2\",\n    \"id\": \"PET-%3\",\n"
                          "    \"name\": \"Pet %4\",\n    \"number\": \"%3\",\n    \"sex\": \"雄性\"\n}\n")
        .arg(rng.bounded(5000))
        .arg(n % 3 ? QStringLiteral("狗") : QStringLiteral("猫"))
        .arg(n)
        .arg(n % 977);
}

double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Presses the connect button with the simulated analyzer on the line the
// parent made and started it on (VCD_PTY_NEAR_1; the analyzer holds no
// record): the click's own time (best of three), and the longest loop gap
// after it until the record count is answered; -1 each when it cannot run.
// The port is closed again after each press. The analyzer is started by
// the parent: a process started from here would fork the window's process,
// and every page of its heap written after that takes a copy-on-write fault.
void connectPress(Index& w, double& press, double& longest)
{
    press = longest = -1;
    const QString near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    if (near.isEmpty() || !qEnvironmentVariableIsSet("VCD_BENCH_ANALYZER"))
        return;
    auto* ports = w.findChild<QComboBox*>(QStringLiteral("cmbPortName"));
    auto* button = w.findChild<QPushButton*>(QStringLiteral("okButton"));
    // Best of three presses, each followed by the disconnect press.
    for (int round = 0; round < 3; ++round) {
        // The port scan lists the ports again after each disconnect.
        QElapsedTimer wait;
        wait.start();
        while (ports->findText(near) < 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (ports->findText(near) < 0) {
            std::fprintf(stderr, "the port scan does not list %s\n", qPrintable(near));
            return;
        }
        ports->setCurrentIndex(ports->findText(near));
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        button->click();
        const double ms = msSince(t);
        press = press < 0 ? ms : std::min(press, ms);
        LoopGaps gaps;
        // The count is asked once the machine ID is answered, and its answer
        // handled a read pass later: both are over within a second.
        const qint64 settle = t.elapsed() + 1500;
        while (t.elapsed() < settle)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        longest = std::max(longest, gaps.longestMs());
        button->click();
        QCoreApplication::processEvents();
    }
}

// The window in a process of its own, on the store of the current folder:
// prints "shown <ms from main> rss <kB> peak <kB> rows <n> reload <ms>
// used <kB> connect <ms> gap <ms>".
int child(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    // As the program starts: the allocator set, its translator and the
    // language's style sheet.
    giveFreedMemoryBack();
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg && !msg.startsWith(QLatin1String("QObject::connect")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    translate::getTranslate();
    if (!DataBase::Instance()->openDatabase())
        return 1;
    Index w;
    w.show();
    QCoreApplication::processEvents();
    const double shown = msSince(sinceMain);
    const long rss = statusKb("VmRSS:");
    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    auto* refresh = w.findChild<QPushButton*>(QStringLiteral("pushButton"));
    const bool startOnly = qEnvironmentVariableIsSet("VCD_BENCH_START_ONLY");
    const double reload = best(startOnly ? 0 : 5, [&] {
        QElapsedTimer t;
        t.start();
        refresh->click();
        QCoreApplication::processEvents();
        return msSince(t);
    });
    const long used = statusKb("VmRSS:");
    double press = -1, gap = -1;
    if (!startOnly)
        connectPress(w, press, gap);
    const long peak = statusKb("VmHWM:");
    std::printf("shown %.1f rss %ld peak %ld rows %d reload %.1f used %ld connect %.1f gap %.1f\n", shown, rss, peak,
        list->rowCount(), reload, used, press, gap);
    return 0;
}

struct ChildFigures
{
    double wall = -1, shown = -1, reload = -1, connect = -1, gap = -1;
    long rss = -1, peak = -1, used = -1;
    int rows = -1;
};

// The window process, with the simulated analyzer on the benchmark's line
// when there is one.
ChildFigures runChild(const QString& self, const QString& folder, bool withLine)
{
    ChildFigures f;
    DownloadRig::Simulator sim;
    QProcess p;
    if (withLine) {
        if (sim.start(qEnvironmentVariable("VCD_PTY_FAR_1"), {QStringLiteral("--count"), QStringLiteral("0")})) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VCD_BENCH_ANALYZER"), QStringLiteral("1"));
            p.setProcessEnvironment(env);
        } else {
            std::fprintf(stderr, "the simulated analyzer does not start: the connect press is skipped\n");
        }
    }
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(self, {QStringLiteral("child")});
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression re(
        QStringLiteral("shown ([0-9.]+) rss ([0-9]+) peak ([0-9]+) rows ([0-9]+) reload ([0-9.]+) used ([0-9]+) "
                       "connect ([-0-9.]+) gap ([-0-9.]+)"));
    const auto m = re.match(out);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "window process failed: %s\n", qPrintable(out));
        return f;
    }
    f.shown = m.captured(1).toDouble();
    f.rss = m.captured(2).toLong();
    f.peak = m.captured(3).toLong();
    f.rows = m.captured(4).toInt();
    f.reload = m.captured(5).toDouble();
    f.used = m.captured(6).toLong();
    f.connect = m.captured(7).toDouble();
    f.gap = m.captured(8).toDouble();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QList<int> sizes {10000, 30000, 100000, 300000};
    if (argc > 1) {
        sizes.clear();
        for (const QString& n : QString::fromLocal8Bit(argv[1]).split(QLatin1Char(',')))
            sizes << n.toInt();
    }
    const QString self = QCoreApplication::applicationFilePath();
    if (qEnvironmentVariableIsEmpty("VCD_BIN_DIR"))
        qputenv("VCD_BIN_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
    // A line of the benchmark's own for the connect press; the window
    // processes find it in the environment.
    PtyLines line(1);
    QString lineError;
    const bool withLine = line.start(&lineError);
    if (!withLine)
        std::fprintf(stderr, "no serial line, the connect press is skipped: %s\n", qPrintable(lineError));

    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    QDir().mkpath(folder);
    const QDir dir(folder);
    QDir::setCurrent(dir.path());
    if (!freshSeedStores(dir))
        return 1;
    const QString file = QSqlDatabase::database().databaseName();

    const ChildFigures empty = runChild(self, dir.path(), withLine);
    std::printf("empty store: window shown after %.0f ms, resident %ld MB\n\n", empty.shown, empty.rss / 1024);
    std::printf("%8s | %9s %9s %9s %6s | %9s %6s | %9s %6s %7s | %8s %8s %8s | %9s\n", "records", "start ms",
        "sqlite3", "(whole)", "ratio", "reload ms", "ratio", "connect", "ratio", "gap", "RSS MB", "used MB", "peak MB",
        "reload/1k");

    const QString listSql
        = QStringLiteral("SELECT id, chkdatetime, machineid, panelid, mastername, %1, %2, %3, %4 FROM PanelChkResult "
                         "WHERE state = 1 AND status = 1 ORDER BY chkdatetime DESC, id")
              .arg(QStringLiteral("(CASE WHEN json_valid(patientinfo) AND json_type(patientinfo, '$.name') = 'text' "
                                  "THEN json_extract(patientinfo, '$.name') END)"),
                  QStringLiteral("(CASE WHEN json_valid(patientinfo) AND json_type(patientinfo, '$.division') = 'text' "
                                 "THEN json_extract(patientinfo, '$.division') END)"),
                  QStringLiteral("(CASE WHEN json_valid(patientinfo) AND json_type(patientinfo, '$.id') = 'text' "
                                 "THEN json_extract(patientinfo, '$.id') END)"),
                  QStringLiteral("(CASE WHEN json_valid(patientinfo) AND json_type(patientinfo, '$.number') = 'text' "
                                 "THEN json_extract(patientinfo, '$.number') END)"));
    const QString wholeSql = QStringLiteral(
        "SELECT id, chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, testresults, mastername, "
        "speciesname, animalsexname, sampletypename, sendinspectorname, sendinspectordate, inspectorname, "
        "reviewername, clinicalinformation, remark, state, Errcode FROM PanelChkResult "
        "WHERE state = 1 AND status = 1 ORDER BY chkdatetime DESC");

    QRandomGenerator rng(20240305);
    const QStringList devices = {"SN0001", "SN0002", "SN0003", "SN0004", "SN0005"};
    const QDateTime start(QDate(2020, 1, 1), QTime(8, 0, 0));
    Indexdb db;
    int stored = 0;
    for (const int total : sizes) {
        QVector<PanelChkResult> records;
        for (int n = stored; n < total; ++n) {
            PanelChkResult r;
            // Records arrive in no time order: later ids may be older tests.
            r.chkdatetime = start.addSecs(qint64(rng.bounded(total)) * 600 + rng.bounded(300));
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
            r.state = n % 50 == 0 ? 0 : 1;
            r.Errcode = QStringLiteral("000000101");
            r.status = 1;
            records.append(r);
            if (records.size() == 10000 || n + 1 == total) {
                QSqlDatabase::database().transaction();
                if (!db.insertAll(records) || !QSqlDatabase::database().commit())
                    return 1;
                records.clear();
            }
        }
        stored = total;
        // A store filled by downloads or cloud fetches has the device index
        // their per-device counts create; made here the same way.
        int counted = 0;
        db.countByMachineidAll(QueryFilter(), counted);

        const double list = sqliteTool(file, listSql);
        const double whole = sqliteTool(file, wholeSql);
        const ChildFigures f = runChild(self, dir.path(), withLine);
        std::printf("%8d | %9.0f %9.0f %9.0f %6.2f | %9.0f %6.2f | %9.0f %6.2f %7.0f | %8ld %8ld %8ld | %9.2f\n", total,
            f.shown, list, whole, f.shown / list, f.reload, f.reload / list, f.connect, f.connect / f.reload, f.gap,
            f.rss / 1024, f.used / 1024, f.peak / 1024, f.reload / (total / 1000.0));
        std::fflush(stdout);
    }
    std::printf("\nratio: the window's figure over the sqlite3 tool running the list's own statement, ordered;\n"
                "connect: the connect press's hold on the window, its ratio over a Refresh (its one specified\n"
                "reload); gap: the longest event-loop gap after it until the analyzer's count is handled;\n"
                "RSS: resident after start; used: after five Refreshes; peak: the process's high-water mark;\n"
                "targets: start <= 1.0, reload <= 0.75, connect ~ 1 reload, resident memory at 100,000 <= 300 MB\n"
                "after start and after use;\n"
                "'(whole)': the tool reading the whole records ordered, for comparison.\n");
    return 0;
}
