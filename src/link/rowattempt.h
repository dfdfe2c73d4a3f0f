#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The download's attempts at one record of the analyzer: what came for it
// since it was first asked for, and what the exchange does about each reply.
// No timers and no port: the exchange reports what arrived and acts on the
// step it gets back, so the rules of the download read here, in one place.
//
// - A record is taken only when two whole frames of it agree on what the
//   program reads from them: the check byte is a plain XOR, so two bit errors
//   in one bit position pass it, and damage cannot be known before it shows.
//   Member order, spacing, the spelling of a number and members nothing
//   reads may differ from send to send. A row the store already holds (a
//   batch's first row) is stored no more, so one frame does.
// - The record taken (or passed over) just before stands for nothing else:
//   when it comes again the analyzer's acknowledgement was lost (or the line
//   doubled the frame). It is acknowledged once more, so an analyzer that
//   waits for that moves on; it never counts toward passing a row over.
// - A whole frame that is no usable record of the row (no record, another
//   row, another machine ID or none, members missing) counts toward passing
//   the row over when the same frame comes MaxRecordTries times: the
//   analyzer's own bad record repeats, line damage does not. A frame that
//   cannot be read is the same only byte for byte. A record of another
//   analyzer may mean that another one is on the line now: the analyzer is
//   asked who it is before the row is asked for again.
// - No record of the analyzer may block the ones after it, while nothing is
//   stored that two copies did not agree on. An analyzer that varies the
//   members nothing reads sends its own bad record differently every time;
//   one that varies a used value ("errcode", a member of the patient) sends
//   readable copies that never agree. Such a row is passed over, its last
//   text kept, when its whole tries, each with its check byte right, were
//   all of one kind: frames that are no usable record of it (they cannot
//   be read, or read as another row or another analyzer's), before any
//   readable copy of the row came; or readable copies of it, no two
//   agreeing. Three such
//   tries (MaxRecordTries) do when every try of the row brought one; five
//   (MaxWholeTries) when damage or silence came between them, since a
//   damaged try is no evidence about the record. Line damage that passes
//   the check byte on every try of a row does not happen at any usable
//   error rate: with 1 bit error in 10,000 and records of 1.3 kB, about 1
//   whole frame in 20 cannot be read and 1 in 100 reads as other values,
//   so a readable record would be passed over about once in 35,000 rows,
//   by the second rule alone about once in a million. Once a readable
//   copy of the row came, frames that are no usable record of it are the
//   line's, never a reason to pass it over.
// - Damaged frames, silence, an unusable text that changes once a readable
//   copy of the row came, and repeats of the record before are faults of the line: the row is asked
//   for again, and after MaxLineFaults in a row the download stops. A whole
//   frame that counts toward passing the row over ends such a run: the line
//   carries frames.
// - The first damaged or unusable frame of a request starts a short wait
//   before the row is asked for again; frames that keep coming do not put
//   the question off.
class RowAttempt
{
public:
    static constexpr int MaxRecordTries = 3;
    static constexpr int MaxWholeTries = 5;
    static constexpr int MaxLineFaults = 10;

    // One whole frame as the attempts compare it with another.
    struct Frame
    {
        // The payload as received: what a pass-over keeps.
        QString text;
        // A readable record: the values the program reads from it, in one
        // form (DownloadExchange::readValues). Empty for a frame that cannot
        // be read.
        QString values;

        // Readable records agree on their values; frames that cannot be read
        // only byte for byte.
        bool agrees(const Frame& other) const
        {
            return values.isEmpty() ? other.values.isEmpty() && text == other.text : values == other.values;
        }
    };

    // What the exchange does next after a reply.
    enum class Step {
        Ignore,      // nothing: no record is asked for, or the short wait runs already
        WaitShort,   // start the short wait, then the reply timer's end decides
        Acknowledge, // send the acknowledgement again for the record before
        AskAgain,    // ask for the row again now
        PassOver,    // keep the frame just received as the row's record and go on
        GiveUp       // the line failed the row MaxLineFaults times in a row
    };
    // What the exchange does when the reply timer ran out.
    enum class Timeout {
        AskAgain, // ask for the row again now
        AskWho,   // ask the analyzer's machine ID, then the row again
        PassOver, // keep the unusable frame's text as the row's record and go on
        Reopen,   // nothing came: reopen the port and ask who is on the line
        GiveUp    // the line failed the row MaxLineFaults times in a row
    };

    // The row asked for now (0: none), and the row whose attempts are
    // counted (kept while the machine ID or the count is asked in between).
    int awaited() const { return m_awaited; }
    int row() const { return m_row; }
    int lineFaults() const { return m_lineFaults; }
    // The whole frame that came last for the row asked for now and is no
    // usable record of it (its text is what a pass-over keeps).
    const Frame& unusableFrame() const { return m_request.frame; }

    // The exchange asks for `row`: by a batch request, by asking again, or
    // by an acknowledgement. Another row than the one attempted starts
    // afresh; the same row keeps what failed before.
    void ask(int row);
    // No record is asked for now; the row's attempts are kept.
    void pause();

    // Replies.
    Step damaged();
    // A whole frame that is not a usable record of the row asked for;
    // `anotherAnalyzer`: a record that names another machine ID.
    Step unusable(const Frame& frame, bool anotherAnalyzer = false);
    // A whole, readable record of the row asked for; `next`: the store does
    // not hold it yet. Nothing when it may be taken.
    std::optional<Step> record(const Frame& frame, bool next);
    // The reply timer ran out, after its full wait or the short one.
    Timeout timedOut();

    // Whether a frame is the record taken or passed over just before.
    bool repeats(const Frame& frame) const { return m_hasPrevious && frame.agrees(m_previous); }
    // The row was taken, or passed over, with `frame`: the next row starts
    // afresh, and that frame stands for nothing more.
    void taken(const Frame& frame);

private:
    // One more fault of the line for the row; true when it was the last
    // allowed.
    bool lineFault();
    // One more whole try that counts toward passing the row over, `count`
    // now in all; whether the row is now passed over.
    bool wholeTry(int count);

    // What came since the row was last asked for.
    struct Request
    {
        bool damaged = false;
        bool unusable = false;
        bool anotherAnalyzer = false;
        Frame frame;
        bool waitingShort = false;
    };

    int m_row = 0;
    int m_awaited = 0;
    Request m_request;
    // The row's faults of the line in a row, the unusable frames that came for
    // it (and how often each), and the values of its readable copies not yet
    // agreed on.
    int m_lineFaults = 0;
    QVector<QPair<Frame, int>> m_unusable;
    // Whole tries that brought a frame that is no usable record of the row
    // (one that cannot be read, another row's, another analyzer's), before
    // any readable copy of the row; the values of the readable copies, no
    // two agreeing; and whether every try of the row so far brought one of
    // these.
    int m_unreadable = 0;
    QStringList m_copies;
    bool m_onlyWhole = true;
    // The record taken or passed over just before this row.
    bool m_hasPrevious = false;
    Frame m_previous;
};

// A value the analyzer states, its machine ID or its record count, taken
// only when two replies agree on it (the check byte cannot vouch for one).
// The value taken last in the connection counts as a reply before, so a
// value that has not changed is taken on one reply. A reply that agrees
// with none before, or a damaged frame for the request, is a fault of the
// line; after MaxLineFaults in a row the download stops.
class AgreedValue
{
public:
    // What the exchange does after a reply.
    enum Reply {
        Take,     // the value agrees with one before
        AskAgain, // ask for it again now
        GiveUp    // the line failed the value MaxLineFaults times in a row
    };
    // What the exchange does after a damaged frame.
    enum Damage {
        WaitShort, // ask for it again when the short wait ends
        Ignore,    // nothing: the short wait for this request runs already
        TooOften   // the line failed the value MaxLineFaults times in a row
    };

    // The value was asked for (again).
    void asked() { m_waitingShort = false; }
    // A reply stating `value`.
    Reply reply(const QString& value);
    // A damaged frame came while the value was awaited.
    Damage damaged();
    // Whether a damaged frame came for the request asked last.
    bool waitingShort() const { return m_waitingShort; }
    // Another connection or another analyzer: nothing heard vouches for
    // anything any more.
    void forget() { *this = AgreedValue(); }
    const QStringList& copies() const { return m_copies; }

private:
    QStringList m_copies;
    int m_faults = 0;
    bool m_waitingShort = false;
};
