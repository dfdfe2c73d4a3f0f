#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The jobs of the CUPS peer's "PDF" queue (scripts/peers/cups.sh), as lpstat
// tells them, for tests that print.
namespace CupsJobs {

struct Job
{
    QString id;      // "PDF-12"
    QString reasons; // its state reasons ("job-completed-with-errors", ...)
    QString message; // the printer's message at its end ("Filter failed", ...)

    // CUPS says the job went wrong (whether or not it has ended yet).
    bool failed() const;
};

// The queue's jobs in one state: "all", or "completed" (ended, well or not);
// ok is false when lpstat fails.
QList<Job> list(const QString& which, bool* ok);

// The ids of all the queue's jobs; ok as above.
QSet<QString> ids(bool* ok);

// Waits up to ms for the newest job not among before to end. A job seen
// failing ends the wait at once (after CUPS has logged why, a few seconds at
// most). job is the last seen state; false when it has not ended in time.
bool waitForEnd(const QSet<QString>& before, Job* job, int ms);

// "print job PDF-3 failed: Filter failed (job-completed-with-errors)" and
// what the peer's error log ($VCD_CUPS_LOG) says about it.
QString describe(const Job& job);

} // namespace CupsJobs
