#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// A child process that ends with the test process, even when that one is
// killed or crashes: a simulated analyzer or a socat pair left behind would
// keep its line open, and a child still holding the test's output makes
// ctest wait out its time-out. The kernel sends the child SIGTERM when the
// thread that started it ends, so start it from the test's main thread.
class TiedProcess : public QProcess
{
public:
    explicit TiedProcess(QObject* parent = nullptr) : QProcess(parent), m_parent(::getpid()) { }

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The test ended between the fork and the line above.
        if (::getppid() != m_parent)
            ::_exit(1);
    }

private:
    const pid_t m_parent;
};
