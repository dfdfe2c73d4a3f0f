#pragma once

// Shared pieces of the download tests: the simulated analyzer on a pty's far
// end (its received requests collected), and the records of a store on disk.

#include "downloadexchange.h"
#include "indexdb.h"
#include "tiedprocess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include <sys/resource.h>

namespace DownloadRig {

// A stored record as the simulated analyzer sends it for the benchmarks: 23
// items in reverse order, tested on a day spread over `months` months of
// `year`.
inline QJsonObject storedReply(int row, int year, int months)
{
    static const char* const items[] = {"ALB", "TP", "GLOB", "A/G", "CHE", "TBA", "ALP", "GGT", "ALT", "AST", "TBIL",
        "DBIL", "IBIL", "PHOS", "UA", "BUN", "CRE", "BUN/CRE", "AMY", "CK", "LDH", "CK-MB", "Ca"};
    QJsonArray results;
    for (int i = 22; i >= 0; --i)
        results.append(QJsonObject {{"N", items[i]}, {"I", QJsonArray {10.0 + i + row % 7, 5, 20, 0, 100, "U/L"}}});
    return QJsonObject {{"rowid", row}, {"machineid", "SIM-0001"},
        {"chkdatetime",
            QStringLiteral("%1%2%3-103000")
                .arg(year)
                .arg(row % months + 1, 2, 10, QChar('0'))
                .arg(row % 28 + 1, 2, 10, QChar('0'))},
        {"errcode", 5}, {"panelid", 7}, {"panelindex", row}, {"panellot", "12"},
        {"patientinfo",
            QJsonObject {{"age", "400"}, {"id", QString::number(row)}, {"division", "犬"}, {"sex", "雄"},
                {"name", QStringLiteral("Pet %1").arg(row)}}},
        {"softversion", "0.0.5.2b8"}, {"testresults", results}};
}

// The simulated analyzer (tests/support/simanalyzer) on the far end of a line.
class Simulator
{
public:
    ~Simulator() { stop(); }

    bool start(const QString& far, const QStringList& args)
    {
        const QString bin = qEnvironmentVariable("VCD_BIN_DIR") + "/simanalyzer";
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(bin, QStringList {"--port", far} + args);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            while (m_proc.canReadLine()) {
                if (m_proc.readLine().startsWith("READY"))
                    return true;
            }
            if (!m_proc.waitForReadyRead(100) && m_proc.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    void stop()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }
    // Every request received so far, in order.
    QStringList requests()
    {
        while (m_proc.canReadLine()) {
            const QByteArray line = m_proc.readLine().trimmed();
            m_lines << QString::fromUtf8(line);
            if (line.startsWith("REQ "))
                m_requests << QString::fromUtf8(line.mid(4));
        }
        return m_requests;
    }
    // How many lines of the simulator's output so far are `line`
    // ("BADCHECK", "RESENT 5", ...).
    int said(const QString& line)
    {
        requests();
        return m_lines.count(line);
    }
    // Requests other than the acknowledgement.
    QStringList commands()
    {
        QStringList out;
        for (const QString& r : requests())
            if (r != "**AA##")
                out << r;
        return out;
    }
    int count(const QString& request) { return requests().count(request); }
    QProcess& process() { return m_proc; }

private:
    // Ends with the test, should the test be killed.
    TiedProcess m_proc;
    QStringList m_requests;
    QStringList m_lines;
};

inline QString machineIdRequest()
{
    return R"({"CMD":"MachineID"})";
}
inline QString firstCount(const QString& id)
{
    return QString(R"({"receivemachineidCMD":"ResultSize","MachineID":"%1"})").arg(id);
}
inline QString count(const QString& id)
{
    return QString(R"({"CMD":"ResultSize","MachineID":"%1"})").arg(id);
}
inline QString batch(const QString& id, int a, int b)
{
    return QString(R"({"CMD":"ResultQuery","MachineID":"%1","IDStart":%2,"IDEnd":%3})").arg(id).arg(a).arg(b);
}

// The requests other than the acknowledgement in short: "id" for the machine
// ID, "first" and "count" for the two count requests, "a-b" for a batch of
// rows a to b, the request itself for anything else.
inline QString shortRequests(const QStringList& commands)
{
    QStringList out;
    for (const QString& c : commands) {
        const QJsonObject o = QJsonDocument::fromJson(c.toUtf8()).object();
        if (o.value("CMD") == "MachineID")
            out << "id";
        else if (o.value("receivemachineidCMD") == "ResultSize")
            out << "first";
        else if (o.value("CMD") == "ResultSize")
            out << "count";
        else if (o.value("CMD") == "ResultQuery")
            out << QString("%1-%2").arg(o.value("IDStart").toInt()).arg(o.value("IDEnd").toInt());
        else if (o.value("CMD") != "SimControl")
            out << c;
    }
    return out.join(' ');
}

// The batch requests of a clean download of rows from..to into a store that
// holds the rows before `from`, in short (shortRequests): each batch, and
// every row new to the store asked for once more within its batch, the
// second copy of it that the store takes it on.
inline QString cleanBatches(int from, int to)
{
    QStringList out;
    int first = from;
    bool overlap = false; // a later batch starts with the row that ended the one before
    while (first <= to) {
        const int end = qMin(first + DownloadExchange::BatchRows - 1, to);
        out << QString("%1-%2").arg(first).arg(end);
        for (int row = overlap ? first + 1 : first; row <= end; ++row)
            out << QString("%1-%2").arg(row).arg(end);
        if (end == to) {
            out << QString("%1-%1").arg(to);
            break;
        }
        first = end;
        overlap = true;
    }
    return out.join(' ');
}

// Rows of the store of one device (whatever their state): panelindex, which
// the simulated analyzer sets to the row number.
inline QVector<int> storedRows(const QString& machineid)
{
    QVector<int> rows;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare("SELECT panelindex FROM PanelChkResult WHERE machineid = ? ORDER BY id");
    q.addBindValue(machineid);
    if (q.exec())
        while (q.next())
            rows << q.value(0).toInt();
    return rows;
}

inline QVector<int> oneTo(int n)
{
    QVector<int> v;
    for (int i = 1; i <= n; ++i)
        v << i;
    return v;
}

// CPU seconds this process has used (user and system).
inline double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// While it lives, the port scan also tries these devices, after those the
// test's environment already names.
class ScannedPorts
{
public:
    explicit ScannedPorts(const QStringList& ports) : m_saved(qgetenv("VETCHEMDESK_EXTRA_PORTS"))
    {
        qputenv("VETCHEMDESK_EXTRA_PORTS", m_saved + ":" + ports.join(':').toLocal8Bit());
    }
    ~ScannedPorts() { qputenv("VETCHEMDESK_EXTRA_PORTS", m_saved); }
    ScannedPorts(const ScannedPorts&) = delete;
    ScannedPorts& operator=(const ScannedPorts&) = delete;

private:
    QByteArray m_saved;
};

// A serial line of its own (socat pty pair) that a test may take away.
class OwnLine
{
public:
    explicit OwnLine(const QString& folder) : near(folder + "/near"), far(folder + "/far") { }
    ~OwnLine() { remove(); }
    bool start()
    {
        m_socat.start("socat", {"pty,raw,echo=0,link=" + near, "pty,raw,echo=0,link=" + far});
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            if (QFile::exists(near) && QFile::exists(far))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    // The line disappears as a pulled USB adapter does.
    void remove()
    {
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.kill();
            m_socat.waitForFinished(3000);
        }
        QFile::remove(near);
        QFile::remove(far);
    }
    const QString near;
    const QString far;

private:
    TiedProcess m_socat;
};

} // namespace DownloadRig
