#include "rowattempt.h"

#include <algorithm>

void RowAttempt::ask(int row)
{
    if (row != m_row) {
        RowAttempt fresh;
        fresh.m_row = row;
        fresh.m_hasPrevious = m_hasPrevious;
        fresh.m_previous = m_previous;
        *this = fresh;
    }
    m_awaited = row;
    m_request = Request();
}

void RowAttempt::pause()
{
    m_awaited = 0;
    m_request = Request();
}

void RowAttempt::taken(const Frame& frame)
{
    *this = RowAttempt();
    m_hasPrevious = true;
    m_previous = frame;
}

bool RowAttempt::lineFault()
{
    return ++m_lineFaults >= MaxLineFaults;
}

bool RowAttempt::wholeTry(int count)
{
    // The line carries whole frames: its faults in a row end here.
    m_lineFaults = 0;
    return (m_onlyWhole && count >= MaxRecordTries) || count >= MaxWholeTries;
}

RowAttempt::Step RowAttempt::damaged()
{
    if (m_awaited <= 0)
        return Step::Ignore;
    m_request.damaged = true;
    if (m_request.waitingShort)
        return Step::Ignore;
    m_request.waitingShort = true;
    return Step::WaitShort;
}

RowAttempt::Step RowAttempt::unusable(const Frame& frame, bool anotherAnalyzer)
{
    if (repeats(frame)) {
        // With nothing asked for, the acknowledgement only lets the analyzer
        // rest; while a row is awaited, the lost acknowledgement was a fault
        // of the line like any other, so repeats cannot go on without end.
        if (m_awaited <= 0)
            return Step::Acknowledge;
        m_onlyWhole = false;
        return lineFault() ? Step::GiveUp : Step::Acknowledge;
    }
    if (m_awaited <= 0)
        return Step::Ignore;
    m_request.unusable = true;
    m_request.anotherAnalyzer = anotherAnalyzer;
    m_request.frame = frame;
    if (m_request.waitingShort)
        return Step::Ignore;
    m_request.waitingShort = true;
    return Step::WaitShort;
}

std::optional<RowAttempt::Step> RowAttempt::record(const Frame& frame, bool next)
{
    if (!next || m_copies.contains(frame.values))
        return std::nullopt;
    // Something else came for this request before the copy.
    if (m_request.damaged || m_request.unusable)
        m_onlyWhole = false;
    // A readable copy that agrees with none before: damage past the check
    // byte, or an analyzer that sends another value each time. Never
    // stored; when no two copies ever agree, the row is passed over.
    m_copies.append(frame.values);
    return wholeTry(int(m_copies.size())) ? Step::PassOver : Step::AskAgain;
}

RowAttempt::Timeout RowAttempt::timedOut()
{
    const Request request = m_request;
    const bool awaited = m_awaited > 0;
    pause();
    if (!awaited)
        return Timeout::Reopen;
    if (request.damaged)
        m_onlyWhole = false;
    if (request.unusable) {
        // A whole frame came: it tells more than any damaged one beside it.
        auto seen = std::find_if(m_unusable.begin(), m_unusable.end(),
            [&request](const QPair<Frame, int>& before) { return before.first.agrees(request.frame); });
        if (seen == m_unusable.end())
            seen = m_unusable.insert(m_unusable.end(), qMakePair(request.frame, 0));
        const int times = ++seen->second;
        if (times >= MaxRecordTries)
            return Timeout::PassOver;
        if (m_copies.isEmpty()) {
            // As far as can be told the analyzer's own bad record, whether
            // its texts repeat or not, and whether it cannot be read at all
            // or reads as another row or no row of this analyzer: the row
            // asked for never came readable. A damaged try between is no
            // evidence about it either way.
            if (wholeTry(++m_unreadable))
                return Timeout::PassOver;
            return request.anotherAnalyzer ? Timeout::AskWho : Timeout::AskAgain;
        }
        m_onlyWhole = false;
        // Another frame than before for the same record: the line changed
        // one of them.
        if (times == 1 && m_unusable.size() > 1 && lineFault())
            return Timeout::GiveUp;
        return request.anotherAnalyzer ? Timeout::AskWho : Timeout::AskAgain;
    }
    if (request.damaged)
        return lineFault() ? Timeout::GiveUp : Timeout::AskAgain;
    // Nothing came.
    m_onlyWhole = false;
    return lineFault() ? Timeout::GiveUp : Timeout::Reopen;
}

AgreedValue::Reply AgreedValue::reply(const QString& value)
{
    if (m_copies.contains(value)) {
        m_copies = QStringList {value};
        m_faults = 0;
        return Take;
    }
    if (!m_copies.isEmpty() && ++m_faults >= RowAttempt::MaxLineFaults)
        return GiveUp;
    m_copies.append(value);
    return AskAgain;
}

AgreedValue::Damage AgreedValue::damaged()
{
    if (m_waitingShort)
        return Ignore;
    m_waitingShort = true;
    return ++m_faults >= RowAttempt::MaxLineFaults ? TooOften : WaitShort;
}
