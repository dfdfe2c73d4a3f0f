// The rules of one row's attempts, driven directly: what each reply, each
// end of the reply timer and each step of the exchange lead to.
#include "rowattempt.h"

#include <QtTest>

namespace {

const char* stepName(RowAttempt::Step step)
{
    switch (step) {
    case RowAttempt::Step::Ignore:
        return "ignore";
    case RowAttempt::Step::WaitShort:
        return "short";
    case RowAttempt::Step::Acknowledge:
        return "ack";
    case RowAttempt::Step::AskAgain:
        return "again";
    case RowAttempt::Step::PassOver:
        return "pass";
    case RowAttempt::Step::GiveUp:
        return "giveup";
    }
    return "?";
}

const char* stepName(RowAttempt::Timeout step)
{
    switch (step) {
    case RowAttempt::Timeout::AskAgain:
        return "again";
    case RowAttempt::Timeout::AskWho:
        return "who";
    case RowAttempt::Timeout::PassOver:
        return "pass";
    case RowAttempt::Timeout::Reopen:
        return "reopen";
    case RowAttempt::Timeout::GiveUp:
        return "giveup";
    }
    return "?";
}

// A frame of the script: "V" a readable record whose values are V, sent as
// the text V; "V/T" the same sent as the text T; "~T" a frame that cannot be
// read, of the text T.
RowAttempt::Frame frameOf(const QString& arg)
{
    if (arg.startsWith('~'))
        return {arg.mid(1), QString()};
    const int slash = arg.indexOf('/');
    return {slash < 0 ? arg : arg.mid(slash + 1), arg.left(slash)};
}

QString recordStep(RowAttempt& attempt, const QString& arg, bool next)
{
    const auto step = attempt.record(frameOf(arg), next);
    return step ? stepName(*step) : "take";
}

// Plays a script of events separated by ";" and returns the steps they give,
// separated by spaces. Events:
//   ask N          the row N is asked for        pause    nothing is asked for
//   taken F        the frame F was taken         damaged  a damaged frame
//   unusable F     a whole frame F, no usable record of the row
//   other F        the same, a record of another machine ID
//   record F       a usable record F the store lacks
//   stored F       a usable record F the store holds
//   timeout        the reply timer ran out
//   kept           the text a pass-over would keep now
// (frames as frameOf reads them).
// "xN" after an event repeats it N times.
QString play(RowAttempt& attempt, const QString& script)
{
    QStringList steps;
    for (QString event : script.split(';', Qt::SkipEmptyParts)) {
        event = event.trimmed();
        int times = 1;
        const QRegularExpression repeat(" x(\\d+)$");
        const QRegularExpressionMatch m = repeat.match(event);
        if (m.hasMatch()) {
            times = m.captured(1).toInt();
            event = event.left(m.capturedStart());
        }
        const QString word = event.section(' ', 0, 0);
        const QString arg = event.section(' ', 1);
        for (int i = 0; i < times; ++i) {
            if (word == "ask")
                attempt.ask(arg.toInt());
            else if (word == "pause")
                attempt.pause();
            else if (word == "taken")
                attempt.taken(frameOf(arg));
            else if (word == "damaged")
                steps << stepName(attempt.damaged());
            else if (word == "unusable")
                steps << stepName(attempt.unusable(frameOf(arg)));
            else if (word == "other")
                steps << stepName(attempt.unusable(frameOf(arg), true));
            else if (word == "record")
                steps << recordStep(attempt, arg, true);
            else if (word == "stored")
                steps << recordStep(attempt, arg, false);
            else if (word == "timeout")
                steps << stepName(attempt.timedOut());
            else if (word == "kept")
                steps << "kept:" + attempt.unusableFrame().text;
            else
                steps << "bad event " + event;
        }
    }
    return steps.join(' ');
}

// A request that brings a damaged frame and ends.
QString damagedRequest()
{
    return "ask 3; damaged; timeout";
}

// A script part n times; "@" in it becomes the number of the time.
QString seq(const QString& part, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString(part).replace('@', QString::number(i + 1));
    return out.join("; ");
}

QString times(const QString& text, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out.join(' ');
}

// Plays a script for a value the analyzer states: "reply V", "damaged",
// "asked", "forget"; returns the steps of the replies and damaged frames.
QString playValue(AgreedValue& value, const QString& script)
{
    QStringList steps;
    for (QString event : script.split(';', Qt::SkipEmptyParts)) {
        event = event.trimmed();
        if (event.startsWith("reply "))
            steps << QStringList {"take", "again", "giveup"}.at(value.reply(event.mid(6)));
        else if (event == "damaged")
            steps << QStringList {"short", "ignore", "giveup"}.at(value.damaged());
        else if (event == "asked")
            value.asked();
        else if (event == "forget")
            value.forget();
        else
            steps << "bad event " + event;
    }
    return steps.join(' ');
}

} // namespace

class TestRowAttempt : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void agreedValue_data();
    void agreedValue();
};

void TestRowAttempt::rules_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("steps");

    // Two whole frames that agree, from the first record on.
    QTest::newRow("a record is taken on its second agreeing copy") << "ask 3; record A; ask 3; record A"
                                                                   << "again take";
    QTest::newRow("copies that disagree are asked for until two agree")
        << "ask 3; record A; ask 3; damaged; timeout; ask 3; record B; ask 3; record C; ask 3; record B"
        << "again short again again again take";
    QTest::newRow("a row the store holds is taken on one frame") << "ask 3; stored A"
                                                                 << "take";
    QTest::newRow("copies agreeing in their values, sent in other forms, are taken")
        << "ask 3; record A/a1; ask 3; record A/a2"
        << "again take";
    // An analyzer that sends a used value differently every time: never
    // stored, never blocking the rows after it.
    QTest::newRow("copies that never agree, one on every try: passed over after three")
        << "ask 3; record A; ask 3; record B; ask 3; record C/c3"
        << "again again pass";
    QTest::newRow("copies that never agree, damage and silence between: passed over after five")
        << "ask 3; record A; ask 3; damaged; timeout; ask 3; record B; ask 3; record C; ask 3; timeout; ask 3; "
           "damaged; timeout; ask 3; record D; ask 3; record E"
        << "again short again again again reopen short again again pass";
    QTest::newRow("each copy ends the faults in a row")
        << "ask 3; record A; " + seq(damagedRequest(), 9) + "; ask 3; record B; " + seq(damagedRequest(), 9)
            + "; ask 3; record C; " + seq(damagedRequest(), 9) + "; ask 3; record A"
        << "again " + times("short again", 9) + " again " + times("short again", 9) + " again "
            + times("short again", 9) + " take";

    // Damage and silence: the line's, never a pass-over.
    QTest::newRow("one short wait per request, however many frames come")
        << "ask 3; damaged; damaged; unusable X; damaged; timeout"
        << "short ignore ignore ignore again";
    QTest::newRow("a new request waits short again") << "ask 3; damaged; timeout; ask 3; damaged"
                                                     << "short again short";
    QTest::newRow("damage ten times in a row stops the download")
        << "ask 3; damaged; timeout; ask 3; damaged; timeout; ask 3; damaged; timeout; ask 3; damaged; timeout; "
           "ask 3; damaged; timeout; ask 3; damaged; timeout; ask 3; damaged; timeout; ask 3; damaged; timeout; "
           "ask 3; damaged; timeout; ask 3; damaged; timeout"
        << times("short again", 9) + " short giveup";
    QTest::newRow("silence reopens, ten times in a row stop")
        << "ask 3; timeout; pause; ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; "
           "timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout"
        << times("reopen", 9) + " giveup";
    QTest::newRow("a whole copy ends the faults in a row")
        << seq(damagedRequest(), 9) + "; ask 3; record A; " + seq(damagedRequest(), 9) + "; ask 3; record A"
        << times("short again", 9) + " again " + times("short again", 9) + " take";
    QTest::newRow("another row starts afresh")
        << "ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 3; timeout; "
           "ask 3; timeout; ask 3; timeout; ask 3; timeout; ask 4; timeout"
        << times("reopen", 10);

    // Unusable texts: the analyzer's own bad record repeats, the line's
    // damage does not.
    QTest::newRow("the same unusable text three times: passed over")
        << "ask 3; unusable X; timeout; ask 3; unusable X; timeout; ask 3; unusable X; timeout"
        << "short again short again short pass";
    QTest::newRow("a readable record of another row in other forms: passed over, the last text kept")
        << "ask 3; unusable R/r1; timeout; ask 3; unusable R/r2; timeout; ask 3; unusable R/r3; kept; timeout"
        << "short again short again short kept:r3 pass";
    QTest::newRow("a frame that cannot be read is the same only byte for byte")
        << "ask 3; unusable ~X; timeout; ask 3; damaged; timeout; ask 3; unusable ~X; timeout; ask 3; unusable ~x; "
           "timeout; ask 3; damaged; timeout; ask 3; unusable ~X; timeout"
        << "short again short again short again short again short again short pass";
    // The analyzer's own bad record, its unused members different on every
    // send: no text repeats, yet every try brings it whole.
    QTest::newRow("frames that cannot be read on three tries in a row: passed over, the last text kept")
        << "ask 3; unusable ~X1; timeout; ask 3; unusable ~X2; timeout; ask 3; unusable ~X3; kept; timeout"
        << "short again short again short kept:X3 pass";
    // A damaged or silent try is no evidence about the record: it neither
    // starts the count again nor lets the differing frames count as the
    // line's; five whole tries then pass the row over.
    QTest::newRow("frames that cannot be read, every third try damaged: passed over after five")
        << "ask 3; unusable ~X1; timeout; ask 3; unusable ~X2; timeout; ask 3; damaged; timeout; ask 3; unusable ~X3; "
           "timeout; ask 3; unusable ~X4; timeout; ask 3; damaged; timeout; ask 3; unusable ~X5; timeout"
        << times("short again", 6) + " short pass";
    QTest::newRow("frames that cannot be read, silence between: passed over after five")
        << "ask 3; unusable ~X1; timeout; ask 3; unusable ~X2; timeout; ask 3; timeout; ask 3; unusable ~X3; "
           "timeout; ask 3; unusable ~X4; timeout; ask 3; unusable ~X5; timeout"
        << "short again short again reopen short again short again short pass";
    QTest::newRow("a whole frame counts though a damaged one came beside it")
        << seq("ask 3; damaged; unusable ~X@; timeout", 5) << times("short ignore again", 4) + " short ignore pass";
    QTest::newRow("frames that cannot be read between damage never stop the download")
        << seq("ask 3; damaged; timeout", 9) + "; ask 3; unusable ~X1; timeout; " + seq("ask 3; damaged; timeout", 9)
            + "; ask 3; unusable ~X2; timeout"
        << times("short again", 9) + " short again " + times("short again", 9) + " short again";
    QTest::newRow("after a readable copy of the row, frames that cannot be read are the line's")
        << "ask 3; record A; ask 3; unusable ~X1; timeout; ask 3; unusable ~X2; timeout; ask 3; unusable ~X3; "
           "timeout; ask 3; record A"
        << "again short again short again short again take";
    QTest::newRow("after a readable copy, changing frames that cannot be read stop after ten") << "ask 3; record A; "
            + seq("ask 3; unusable ~X@; timeout", 11) << "again " + times("short again", 10) + " short giveup";
    // A readable record of another row is no more the row asked for than a
    // frame that cannot be read.
    QTest::newRow("a readable frame of another row counts with those that cannot be read")
        << "ask 3; unusable ~X1; timeout; ask 3; unusable ~X2; timeout; ask 3; unusable R; kept; timeout"
        << "short again short again short kept:R pass";
    QTest::newRow("a readable record of another row that changes every time: passed over after three")
        << "ask 3; unusable X1; timeout; ask 3; unusable X2; timeout; ask 3; unusable X3; kept; timeout"
        << "short again short again short kept:X3 pass";
    QTest::newRow("after a readable copy, a changing record of another row stops after ten") << "ask 3; record A; "
            + seq("ask 3; unusable X@; timeout", 11) << "again " + times("short again", 10) + " short giveup";
    QTest::newRow("another analyzer's record: asked who is on the line")
        << "ask 3; other V; timeout; ask 3; other V; timeout; ask 3; other V; timeout"
        << "short who short who short pass";
    QTest::newRow("a record while nothing is asked for is no reply") << "ask 3; pause; unusable X; damaged; timeout"
                                                                     << "ignore ignore reopen";

    // The record taken (or passed over) just before, once more.
    QTest::newRow("the record before again: acknowledged, never counted toward a pass-over")
        << "taken A; ask 3; unusable A; ask 3; unusable A; ask 3; unusable A; ask 3; unusable A; timeout"
        << "ack ack ack ack reopen";
    QTest::newRow("the record before again, at rest: acknowledged") << "taken A; unusable A; ask 4; pause; unusable A"
                                                                    << "ack ack";
    QTest::newRow("the record before in another form is the record before")
        << "taken A/a1; ask 3; unusable A/a2; pause; unusable A/a3"
        << "ack ack";
    QTest::newRow("an unreadable text is no repeat of a readable record of that text") << "taken A; ask 3; unusable ~A"
                                                                                       << "short";
    QTest::newRow("repeats of the record before are the line's: stop after ten")
        << "taken A; ask 3; unusable A x10" << times("ack", 9) + " giveup";
    QTest::newRow("the record before as the row asked for (a batch's first row)") << "taken A; ask 2; stored A"
                                                                                  << "take";
    QTest::newRow("a text passed over coming again stands for nothing")
        << "ask 3; unusable X; timeout; ask 3; unusable X; timeout; ask 3; unusable X; timeout; taken X; ask 4; "
           "unusable X"
        << "short again short again short pass ack";
    QTest::newRow("a record taken is remembered, the one before forgotten")
        << "taken A; ask 3; record B; ask 3; record B; taken B; ask 4; unusable A; timeout"
        << "again take short again";
}

void TestRowAttempt::rules()
{
    QFETCH(QString, script);
    QFETCH(QString, steps);
    RowAttempt attempt;
    QCOMPARE(play(attempt, script), steps);
}

// The machine ID and the record count: taken on two agreeing replies, the
// one taken before counting as one; damage and disagreement are the line's.
void TestRowAttempt::agreedValue_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("steps");
    QTest::newRow("taken on the second agreeing reply") << "reply 35; reply 35"
                                                        << "again take";
    QTest::newRow("a reply damaged past its check asked again until two agree") << "reply 24; reply 35; reply 35"
                                                                                << "again again take";
    QTest::newRow("the value taken before stands for one reply") << "reply 35; reply 35; reply 35"
                                                                 << "again take take";
    QTest::newRow("a changed value is confirmed again") << "reply 35; reply 35; reply 36; reply 36"
                                                        << "again take again take";
    QTest::newRow("forgotten at a new connection") << "reply 35; reply 35; forget; reply 35"
                                                   << "again take again";
    QTest::newRow("replies that never agree stop after ten")
        << "reply 0; reply 1; reply 2; reply 3; reply 4; reply 5; reply 6; reply 7; reply 8; reply 9; reply 10"
        << times("again", 10) + " giveup";
    QTest::newRow("one short wait per request, ten damaged requests stop")
        << "damaged; damaged; " + seq("asked; damaged", 9) << "short ignore " + times("short", 8) + " giveup";
}

void TestRowAttempt::agreedValue()
{
    QFETCH(QString, script);
    QFETCH(QString, steps);
    AgreedValue value;
    QCOMPARE(playValue(value, script), steps);
}

QTEST_MAIN(TestRowAttempt)
#include "tst_rowattempt.moc"
