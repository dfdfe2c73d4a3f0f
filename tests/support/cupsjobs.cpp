/*
 * Watches jobs on the PDF print queue by running lpstat and parsing its long listing into Job
 * records. ids snapshots the job ids present before printing. waitForEnd polls until a job not in
 * that snapshot has completed or looks failed. describe formats the job together with the matching
 * error-log lines from logOf.
 */
#include "cupsjobs.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace CupsJobs {

namespace {

// The peer's error log lines that report what went wrong with a job.
QString logOf(const QString& id)
{
    QFile log(qEnvironmentVariable("VCD_CUPS_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    // The log tags jobs by number alone, so an id like PDF-12 becomes [Job 12].
    const QString tag = QStringLiteral("[Job %1]").arg(id.section('-', -1));
    QStringList found;
    for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
        if (line.contains(tag)
            && (line.startsWith("E ") || line.contains("ERROR") || line.contains("Unable") || line.contains("denied")))
            found << line;
    }
    // Keeps at most the last six matching lines.
    return found.mid(qMax(0, found.size() - 6)).join('\n');
}

} // namespace

bool Job::failed() const
{
    static const QRegularExpression words(QStringLiteral("error|abort|cancel|job-stopped|printer-stopped"));
    // reasons is matched as a pattern against the alerts, and message is searched for "fail" in
    // any case.
    return reasons.contains(words) || message.contains(QStringLiteral("fail"), Qt::CaseInsensitive);
}

QList<Job> list(const QString& which, bool* ok)
{
    // In the C locale, so that lpstat's labels read the same everywhere.
    QProcess lpstat;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    lpstat.setProcessEnvironment(env);
    lpstat.start("lpstat", {"-W", which, "-l", "-o", "PDF"});
    *ok = lpstat.waitForFinished(20000) && lpstat.exitStatus() == QProcess::NormalExit && lpstat.exitCode() == 0;
    QList<Job> jobs;
    for (const QString& line : QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // A line starting in column 0 opens a new job whose id is its first word; indented lines
        // are attributes of the last job.
        if (!line.at(0).isSpace()) {
            jobs.append({line.section(' ', 0, 0, QString::SectionSkipEmpty), QString(), QString()});
            continue;
        }
        if (jobs.isEmpty())
            continue;
        const QString item = line.trimmed();
        // mid(7) drops the seven characters of "Alerts:" or "Status:".
        if (item.startsWith("Alerts:"))
            jobs.last().reasons = item.mid(7).trimmed();
        else if (item.startsWith("Status:"))
            jobs.last().message = item.mid(7).trimmed();
    }
    return jobs;
}

QSet<QString> ids(bool* ok)
{
    QSet<QString> ids;
    for (const Job& job : list(QStringLiteral("all"), ok))
        ids << job.id;
    return ids;
}

bool waitForEnd(const QSet<QString>& before, Job* job, int ms)
{
    const auto ended = [&] {
        bool listedAll = false;
        bool listedEnded = false;
        for (const Job& j : list(QStringLiteral("all"), &listedAll))
            if (!before.contains(j.id))
                *job = j;
        bool done = false;
        for (const Job& j : list(QStringLiteral("completed"), &listedEnded))
            done = done || (!job->id.isEmpty() && j.id == job->id);
        // Both listings must have succeeded before a result counts.
        return listedAll && listedEnded && !job->id.isEmpty() && (done || job->failed());
    };
    if (!waitFor(ended, ms))
        return false;
    if (job->failed()) {
        // Seen failing while still running: CUPS logs why when it gives up.
        waitFor(
            [&] {
                bool ok = false;
                for (const Job& j : list(QStringLiteral("all"), &ok))
                    if (j.id == job->id)
                        *job = j;
                return !logOf(job->id).isEmpty();
            },
            5000);
    }
    return true;
}

QString describe(const Job& job)
{
    if (job.id.isEmpty())
        return QStringLiteral("no print job appeared in the PDF queue");
    return QStringLiteral("print job %1 %2: %3 (%4)\n%5")
        .arg(job.id, job.failed() ? QStringLiteral("failed") : QStringLiteral("has not ended"), job.message,
            job.reasons, logOf(job.id));
}

} // namespace CupsJobs
