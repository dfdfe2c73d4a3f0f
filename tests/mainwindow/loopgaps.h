#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest time between two turns of the event loop, seen by a timer
// that asks for a turn every 5 ms: everything the window does in its thread
// delays the next tick by as long as it runs.
class LoopGaps : public QObject
{
public:
    LoopGaps()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start(5);
    }
    double longestMs() const { return m_longest / 1e6; }
    // The longest gap so far, and a new measure from now.
    double takeLongestMs()
    {
        const double ms = longestMs();
        m_longest = 0;
        return ms;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longest = 0;
};
