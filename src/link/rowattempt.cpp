#include "rowattempt.h"

void RowAttempt::ask(int row)
{
    if (row != m_row) {
        RowAttempt fresh;
        fresh.m_row = row;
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

void RowAttempt::taken(const QString& text)
{
    *this = RowAttempt();
    m_previous = text;
}

bool RowAttempt::lineFault()
{
    return ++m_lineFaults >= MaxLineFaults;
}

RowAttempt::Step RowAttempt::damaged()
{
    if (m_awaited <= 0)
        return Ignore;
    m_request.damaged = true;
    if (m_request.waitingShort)
        return Ignore;
    m_request.waitingShort = true;
    return WaitShort;
}

RowAttempt::Step RowAttempt::unusable(const QString& text, bool anotherAnalyzer)
{
    if (repeats(text)) {
        // With nothing asked for, the acknowledgement only lets the analyzer
        // rest; while a row is awaited, the lost acknowledgement was a fault
        // of the line like any other, so repeats cannot go on without end.
        if (m_awaited <= 0)
            return Acknowledge;
        return lineFault() ? GiveUp : Acknowledge;
    }
    if (m_awaited <= 0)
        return Ignore;
    m_request.unusable = true;
    m_request.anotherAnalyzer = anotherAnalyzer;
    m_request.text = text;
    if (m_request.waitingShort)
        return Ignore;
    m_request.waitingShort = true;
    return WaitShort;
}

RowAttempt::Step RowAttempt::record(const QString& text, bool next)
{
    if (!next || m_copies.contains(text))
        return Take;
    if (m_copies.isEmpty()) {
        // A whole copy came: the line carries frames again.
        m_lineFaults = 0;
    } else if (lineFault()) {
        return GiveUp;
    }
    m_copies.append(text);
    return AskAgain;
}

RowAttempt::Step RowAttempt::timedOut()
{
    const Request request = m_request;
    const bool awaited = m_awaited > 0;
    pause();
    if (!awaited)
        return Reopen;
    if (request.damaged)
        return lineFault() ? GiveUp : AskAgain;
    if (request.unusable) {
        const int times = ++m_unusableTexts[request.text];
        if (times >= MaxRecordTries)
            return PassOver;
        // Another text than before for the same record: the line changed
        // one of them.
        if (times == 1 && m_unusableTexts.size() > 1 && lineFault())
            return GiveUp;
        return request.anotherAnalyzer ? AskWho : AskAgain;
    }
    return lineFault() ? GiveUp : Reopen;
}
