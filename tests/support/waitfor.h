#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Waits, turning the event loop, until done() holds or ms have passed.
// Unlike QTRY_*, which waits twice as long again after a failure, a failing
// wait ends at its time-out.
inline bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(50);
    return done();
}
