#pragma once

// Copies of the real program started by a test: each run has a fresh
// working folder and a private runtime folder (where the single-instance
// lock and the hand-over socket live), and every copy started is killed when
// the run ends.
//
//     ProgramRuns runs;
//     QProcess* first = runs.start(QProcessEnvironment::systemEnvironment());
//     QProcess* second = runs.start(env);

#include "testdir.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class ProgramRuns
{
public:
    ProgramRuns()
    {
        QFile::setPermissions(
            m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~ProgramRuns()
    {
        for (QProcess* p : qAsConst(m_procs)) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    ProgramRuns(const ProgramRuns&) = delete;
    ProgramRuns& operator=(const ProgramRuns&) = delete;

    TestDir& work() { return m_work; }
    QString runtimePath() const { return m_runtime.path(); }

    // Starts the program in the working folder with env and this run's
    // runtime folder.
    QProcess* start(QProcessEnvironment env)
    {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        QProcess* p = adopt(new QProcess);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(m_work.path());
        p->start(qEnvironmentVariable("VCD_BIN_DIR") + QStringLiteral("/vetchemdesk"), {});
        return p;
    }

    // Another process to be killed with the run's copies.
    QProcess* adopt(QProcess* p)
    {
        m_procs << p;
        return p;
    }

private:
    TestDir m_work;
    QTemporaryDir m_runtime;
    QList<QProcess*> m_procs;
};
