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
    explicit StderrCapture(const QString& path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        FILE* f = std::freopen(QFile::encodeName(path).constData(), "w", stderr);
        Q_UNUSED(f);
    }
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
    void wholeLinesFromTwoThreads();
};

void TestLog::format_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("unknown") << 77 << "Debug";
}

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
