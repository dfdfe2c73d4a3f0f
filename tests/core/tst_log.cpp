/*
 * Checks the line the log handler writes: a timestamp, the kind in brackets, the message, then
 * function and line in parentheses and a blank before the newline. Table rows call log::formatLine
 * directly for the layout and the escaping of controls and line breaks. Other rows call
 * log::outsideText, which cuts long outside text to a bound and notes its full length. Two cases
 * install the real handler with log::registerLog, send stderr to a temporary file through
 * StderrCapture and read it back line by line. Each removes the handler before the capture scope
 * ends.
 */
#include "log.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Sends stderr to a file for the lifetime of the object.
class StderrCapture
{
public:
    // Flushing first sends text already buffered to the real stderr. A duplicate of descriptor 2
    // is kept for the destructor, then the stderr stream is reopened on the file, truncating it.
    explicit StderrCapture(const QString& path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        FILE* f = std::freopen(QFile::encodeName(path).constData(), "w", stderr);
        Q_UNUSED(f);
    }
    // Flushes what went to the file, puts the saved descriptor back on descriptor 2 and closes the
    // spare copy, so later output reaches the original stderr.
    ~StderrCapture()
    {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void noContext();
    void controlsEscaped_data();
    void controlsEscaped();
    void outsideTextKeepsToItsLine();
    void outsideTextBounded_data();
    void outsideTextBounded();
    void wholeLinesFromTwoThreads();
};

// The kind travels as an int so the table can hold 7, a value beside the five named ones. The
// formatter writes it as Debug.
void TestLog::format_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    // A kind a later Qt may add: one the type holds beside its five named
    // ones (its values run to 7), so no undefined value is made up for it.
    QTest::newRow("unnamed") << 7 << "Debug";
}

// The pattern is anchored at both ends, so the context's file name and category must not appear.
// Only the function signature and line do.
void TestLog::format()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QMessageLogContext context("file.cpp", 42, "void Index::slot_reopenApp()", "default");
    const QString line = log::formatLine(QtMsgType(type), context, QStringLiteral("启动"));
    const QRegularExpression expected(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[%1\\] 启动\\(void Index::slot_reopenApp\\(\\):42\\) \\n$")
                                          .arg(name));
    QVERIFY2(expected.match(line).hasMatch(), qPrintable(line));
}

void TestLog::noContext()
{
    const QMessageLogContext none;
    const QString line = log::formatLine(QtWarningMsg, none, QStringLiteral("from a library"));
    QVERIFY2(line.endsWith(QStringLiteral("] from a library(:0) \n")), qPrintable(line));
}

void TestLog::controlsEscaped_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");
    QTest::newRow("a forged line") << QStringLiteral("q -- 收到消息[x] x\n2026-01-01 08:00:00 [Warning] 已删除全部记录")
                                   << QStringLiteral("q -- 收到消息[x] x\\n2026-01-01 08:00:00 [Warning] 已删除全部记录");
    QTest::newRow("carriage return") << QStringLiteral("ok\rforged") << QStringLiteral("ok\\rforged");
    QTest::newRow("terminal sequences") << QStringLiteral("\x1b[2J\x1b]0;title\x07red\x1b[31m")
                                        << QStringLiteral("\\x1B[2J\\x1B]0;title\\x07red\\x1B[31m");
    // The explicit length 6 keeps the embedded NUL.
    QTest::newRow("NUL, tab and DEL") << QString::fromLatin1("a\0b\tc\x7f", 6) << QStringLiteral("a\\x00b\\tc\\x7F");
    QTest::newRow("C1 and Unicode line breaks")
        << QStringLiteral("a\u0085b\u009bc\u2028d\u2029e") << QStringLiteral("a\\x85b\\x9Bc\\u2028d\\u2029e");
    QTest::newRow("text as it is") << QStringLiteral("猫 Đĩa c 22 thông số Ünits «quoted» \"x\" C:\\path 😺")
                                   << QStringLiteral("猫 Đĩa c 22 thông số Ünits «quoted» \"x\" C:\\path 😺");
    // The program's own message that ends its line itself.
    QTest::newRow("own line end") << QStringLiteral("指令超时:Enter timeout processing function\n")
                                  << QStringLiteral("指令超时:Enter timeout processing function");
    QTest::newRow("breaks inside and at the end") << QStringLiteral("a\r\nb\r\n\n") << QStringLiteral("a\\r\\nb");
    QTest::newRow("only a break") << QStringLiteral("\n") << QString();
}

// Outside text in a message (a notification body, an analyzer frame, a
// reply) never starts a line of its own nor reaches a terminal as control.
void TestLog::controlsEscaped()
{
    QFETCH(QString, message);
    QFETCH(QString, written);
    const QMessageLogContext context("file.cpp", 7, "void f()", "default");
    const QString line = log::formatLine(QtDebugMsg, context, message);
    // The first "] " closes the kind, since only the timestamp comes before it. Skipping past it
    // starts the compare at the message even when the message holds brackets.
    const int body = line.indexOf(QLatin1String("] ")) + 2;
    QCOMPARE(line.mid(body), written + QStringLiteral("(void f():7) \n"));
}

// Through Qt's stream and the installed handler, as the program logs a
// notification: one line each, no escape byte written.
void TestLog::outsideTextKeepsToItsLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr.txt"));
    {
        StderrCapture capture(path);
        log::registerLog();
        // With noquote the byte array reaches the handler raw: a newline, an escape byte and a
        // trailing CRLF, which must come out as escapes inside one line.
        qDebug().noquote() << "q-1" << "-- 收到消息[x]"
                           << QByteArray("dev\n2026-01-01 08:00:00 [Warning] forged\x1b[31m\r\n");
        qDebug() << "指令超时:Enter timeout processing function\n";
        qInstallMessageHandler(nullptr);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(!written.contains('\x1b'));
    QVERIFY(!written.contains('\r'));
    // Empty parts are skipped, so a count of two holds only if no forged break started a line of
    // its own.
    const QStringList lines = QString::fromUtf8(written).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(QStringLiteral("] q-1 -- 收到消息[x] dev\\n2026-01-01 08:00:00 [Warning] forged\\x1B[31m(")),
        qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(QStringLiteral("] 指令超时:Enter timeout processing function(")), qPrintable(lines[1]));
}

void TestLog::outsideTextBounded_data()
{
    // n is the bound in characters. Longer text keeps its first n units, then an ellipsis and the
    // full length, in bytes for byte input and in characters for text input.
    const int n = log::kOutsideTextChars;
    const QString cat = QStringLiteral("😺");
    // utf8: the text, or only its first bytes when size is larger; asText:
    // logged from its decoded text instead of its bytes.
    QTest::addColumn<QByteArray>("utf8");
    // -1 means the bytes are the whole text. Any other value is the size of a text of which only
    // the first bytes are held.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<QString>("written");
    QTest::newRow("short, as it is") << QByteArray("new report 汉字") << qint64(-1) << false
                                     << QStringLiteral("new report 汉字");
    QTest::newRow("empty") << QByteArray() << qint64(-1) << false << QString();
    QTest::newRow("at the bound") << QByteArray(n, 'a') << qint64(-1) << false << QString(n, QLatin1Char('a'));
    QTest::newRow("one over") << QByteArray(n + 1, 'a') << qint64(-1) << false
                              << QString(n, QLatin1Char('a')) + QStringLiteral("… (%1 bytes)").arg(n + 1);
    QTest::newRow("one over, as text") << QByteArray(n + 1, 'a') << qint64(-1) << true
                                       << QString(n, QLatin1Char('a')) + QStringLiteral("… (%1 characters)").arg(n + 1);
    // Only kOutsideTextBytes are held, yet the note gives the passed size, so a huge payload adds
    // at most n characters.
    QTest::newRow("only the start held") << QByteArray(log::kOutsideTextBytes, 'x') << qint64(100000000) << false
                                         << QString(n, QLatin1Char('x')) + QStringLiteral("… (100000000 bytes)");
    // Three bytes each: the held start ends two bytes into character n.
    const QByteArray han = QString(n + 10, QChar(0x6C49)).toUtf8();
    // 3n-1 bytes hold n-1 whole characters and two bytes of the next. That partial character is
    // dropped, not decoded to U+FFFD, and the note gives the whole 3(n+10) bytes.
    QTest::newRow("start cut inside a character")
        << han.left(3 * n - 1) << qint64(han.size()) << false
        << QString(n - 1, QChar(0x6C49)) + QStringLiteral("… (%1 bytes)").arg(han.size());
    QTest::newRow("characters of three bytes, whole")
        << han << qint64(-1) << false << QString(n, QChar(0x6C49)) + QStringLiteral("… (%1 bytes)").arg(han.size());
    // "a" then pairs: unit n - 1 is the first half of a pair.
    const QByteArray cats = (QStringLiteral("a") + cat.repeated(n)).toUtf8();
    // "a" plus n/2-1 pairs is 1+(n-2) = n-1 units. The first half of a pair at unit n-1 is
    // dropped, so no half pair is left.
    const QString keptCats = QStringLiteral("a") + cat.repeated(n / 2 - 1);
    QTest::newRow("surrogate pair at the bound")
        << cats << qint64(-1) << false << keptCats + QStringLiteral("… (%1 bytes)").arg(cats.size());
    // The count 2n+1 is one unit for "a" and two per pair, so characters here are UTF-16 units.
    QTest::newRow("surrogate pair at the bound, as text")
        << cats << qint64(-1) << true << keptCats + QStringLiteral("… (%1 characters)").arg(2 * n + 1);
    // Cut before the escapes: a line of controls stays bounded too.
    QTest::newRow("controls escaped after the cut")
        << QByteArray(n + 5, '\x1b') << qint64(-1) << false
        << QStringLiteral("\\x1B").repeated(n) + QStringLiteral("… (%1 bytes)").arg(n + 5);
    QTest::newRow("line breaks escaped") << QByteArray("one\ntwo\r\n2026-01-01 [Warning] x") << qint64(-1) << false
                                         << QStringLiteral("one\\ntwo\\r\\n2026-01-01 [Warning] x");
}

// An outside text of any size adds at most its bounded start and its length
// to a line; within the bound it is logged whole.
void TestLog::outsideTextBounded()
{
    QFETCH(QByteArray, utf8);
    QFETCH(qint64, size);
    QFETCH(bool, asText);
    QFETCH(QString, written);
    const QString kept = asText ? log::outsideText(QString::fromUtf8(utf8)) : log::outsideText(utf8, size);
    const QMessageLogContext context("file.cpp", 7, "void f()", "default");
    const QString line = log::formatLine(QtDebugMsg, context, QStringLiteral("q -- 收到消息[x] ") + kept);
    // The body starts right after the fixed "[x] " prefix given above, at the kept text.
    const int body = line.indexOf(QLatin1String("[x] ")) + 4;
    QCOMPARE(line.mid(body), written + QStringLiteral("(void f():7) \n"));
    QVERIFY(!kept.contains(QChar::ReplacementCharacter));
}

// Writes 2000 warnings from its own thread. Only the pointer is stored, so the word must outlive
// the thread, as the string literals used here do.
class Chatter : public QThread
{
public:
    explicit Chatter(const char* word) : m_word(word) { }
    void run() override
    {
        for (int i = 0; i < 2000; ++i)
            qWarning("%s %d with some padding to make the line longer than a few bytes", m_word, i);
    }

private:
    const char* m_word;
};

// Two threads write 2000 warnings each while the main thread writes 500 debug lines, 4500 in all.
// Writes that split or merge lines would change the count or break the pattern, which spans a
// whole line.
void TestLog::wholeLinesFromTwoThreads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr.txt"));
    {
        StderrCapture capture(path);
        log::registerLog();
        Chatter a("alpha");
        Chatter b("beta");
        a.start();
        b.start();
        for (int i = 0; i < 500; ++i)
            qDebug("gui %d", i);
        // Both threads are joined before the handler is removed and the capture ends, so every
        // line is in the file when it is read.
        a.wait();
        b.wait();
        qInstallMessageHandler(nullptr);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4500);
    const QRegularExpression whole(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[(Warning|Debug)\\] (alpha|beta|gui) \\d+.*\\(.+:\\d+\\) $"));
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
