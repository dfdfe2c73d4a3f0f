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
    // A readable copy of the row: the frames that could not be read were
    // the line's.
    m_unreadableRun = 0;
    if (m_copies.isEmpty()) {
        // A whole copy came: the line carries frames again.
        m_lineFaults = 0;
    } else if (lineFault()) {
        return Step::GiveUp;
    }
    m_copies.append(frame.values);
    return Step::AskAgain;
}

RowAttempt::Timeout RowAttempt::timedOut()
{
    const Request request = m_request;
    const bool awaited = m_awaited > 0;
    pause();
    if (!awaited)
        return Timeout::Reopen;
    if (request.damaged) {
        m_unreadableRun = 0;
        return lineFault() ? Timeout::GiveUp : Timeout::AskAgain;
    }
    if (request.unusable) {
        m_unreadableRun = request.frame.values.isEmpty() ? m_unreadableRun + 1 : 0;
        auto seen = std::find_if(m_unusable.begin(), m_unusable.end(),
            [&request](const QPair<Frame, int>& before) { return before.first.agrees(request.frame); });
        if (seen == m_unusable.end())
            seen = m_unusable.insert(m_unusable.end(), qMakePair(request.frame, 0));
        const int times = ++seen->second;
        // Tries in a row that bring a whole frame that cannot be read pass
        // the row over whether or not their texts repeat, unless a readable
        // copy of the row came: then they were damaged on the way.
        if (times >= MaxRecordTries || (m_unreadableRun >= MaxRecordTries && m_copies.isEmpty()))
            return Timeout::PassOver;
        // Another frame than before for the same record: the line changed
        // one of them.
        if (times == 1 && m_unusable.size() > 1 && lineFault())
            return Timeout::GiveUp;
        return request.anotherAnalyzer ? Timeout::AskWho : Timeout::AskAgain;
    }
    m_unreadableRun = 0;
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
