#pragma once

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

// Runs a task on the global thread pool and returns its result, while the
// calling thread keeps processing its events.
class concurrentTool
{
public:
    template <typename T, typename Func>
    static T run(Func func)
    {
        QFutureWatcher<T> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run(func));
        // A task that ended before the hand-over has already reported finished.
        if (!watcher.isFinished())
            loop.exec(QEventLoop::AllEvents);
        return watcher.result();
    }
};
