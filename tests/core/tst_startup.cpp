// Starts the real program to check the single-instance hand-over.
#include "programruns.h"

#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <unistd.h>

// Gives an empty array when the file cannot be opened.
static QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartHandsOver();
    void guardWithoutListenerFails();
    void killedCopyDoesNotBlock();
    void storedLanguageIsWrittenBack_data();
    void storedLanguageIsWrittenBack();
    void restoreLeftoversGoAtStart();

private:
    QProcess* start();
    // The listener's path carries the user id. Its existence is what waitForListener takes as a
    // copy listening.
    QString serverPath() const { return m_runs->runtimePath() + QStringLiteral("/QuibTeskD%1").arg(getuid()); }
    QString lockPath() const { return m_runs->runtimePath() + QStringLiteral("/vetchemdesk-%1.lock").arg(getuid()); }
    bool waitForListener(QProcess* p);

    std::unique_ptr<ProgramRuns> m_runs;
};

// A fresh ProgramRuns object for each test function, dropped again in cleanup.
void TestStartup::init()
{
    m_runs = std::make_unique<ProgramRuns>();
}

void TestStartup::cleanup()
{
    m_runs.reset();
}

// The offscreen platform lets the program start without a display. The rest of the environment is
// inherited.
QProcess* TestStartup::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return m_runs->start(env);
}

// True as soon as the listener's file exists, false as soon as the process ends. With 200 waits of
// up to 50 ms, it gives up after about 10 s.
bool TestStartup::waitForListener(QProcess* p)
{
    for (int i = 0; i < 200; ++i) {
        if (QFile::exists(serverPath()))
            return true;
        if (p->waitForFinished(50))
            return false;
    }
    return false;
}

void TestStartup::secondStartHandsOver()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY2(waitForListener(first), first->readAllStandardError().constData());

    // The first start in an empty folder made both stores, owner-only.
    QMap<QString, QByteArray> stores;
    for (const QString name : {"database.db2", "database.db3"}) {
        const QString path = m_runs->work().filePath(name);
        QVERIFY2(QFile::exists(path), qPrintable(name));
        // Only the owner's read and write bits may be set on each store.
        QCOMPARE(QFile::permissions(path) & 0x7777,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        stores[name] = contentsOf(path);
    }

    QProcess* second = start();
    // The second copy must hand over and exit by itself with code 0.
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    // The running copy is brought to the front.
    QByteArray firstLog;
    // readAllStandardError drains the pipe, so each try appends to firstLog. The text is then
    // found even if it arrived over several polls.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (firstLog += first->readAllStandardError()).contains("reopen requested"), firstLog.constData(), 30000);
    QCOMPARE(first->state(), QProcess::Running);

    // The second start ran the upgrade too, which leaves upgraded stores as they are.
    for (auto it = stores.cbegin(); it != stores.cend(); ++it)
        QVERIFY2(contentsOf(m_runs->work().filePath(it.key())) == it.value(), qPrintable(it.key()));
}

void TestStartup::storedLanguageIsWrittenBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("legacy Spanish name") << "Español."
                                         << "Spanish";
    // The first run starts as Chinese does and keeps it.
    QTest::newRow("first run") << QString() << "Chinese";
}

void TestStartup::storedLanguageIsWrittenBack()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // A null value writes no settings file, which is the first-run row.
    if (!stored.isNull())
        QVERIFY(m_runs->work().writeFile(
            "saveFile/systemsetting.ini", QStringLiteral("[ChangeLanguage]\nLanguage=%1\n").arg(stored).toUtf8()));
    QProcess* p = start();
    QVERIFY(waitForListener(p));
    QSettings settings(m_runs->work().filePath("saveFile/systemsetting.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("ChangeLanguage/Language").toString(), expected);
}

void TestStartup::guardWithoutListenerFails()
{
    // tryLock(0) takes the lock without waiting. A held lock with no listener must make the new
    // start exit with code 1 and its message on stderr.
    QLockFile guard(lockPath());
    QVERIFY(guard.tryLock(0));
    QProcess* p = start();
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitCode(), 1);
    QVERIFY(QString::fromUtf8(p->readAllStandardError()).contains(QStringLiteral("无法打开事件对象")));
}

void TestStartup::killedCopyDoesNotBlock()
{
    QProcess* first = start();
    QVERIFY(waitForListener(first));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));

    QProcess* next = start();
    QVERIFY(next->waitForStarted());
    // It runs as the first copy: it keeps running and listens for later starts.
    QVERIFY(!next->waitForFinished(1500));
    QVERIFY(waitForListener(next));
    // A third start exiting with 0 shows the new copy now takes the hand-over.
    QProcess* third = start();
    QVERIFY(third->waitForFinished(30000));
    QCOMPARE(third->exitCode(), 0);
}

// A restore cut short left copies as large as the store: the next start
// removes them, the first copy only, never those of a copy still at work.
void TestStartup::restoreLeftoversGoAtStart()
{
    QProcess* first = start();
    QVERIFY(waitForListener(first));
    const QStringList leftovers = {"database.db2.restore.part-Ab12Cd", "database.db2.restore.part-Ab12Cd.part-Ef34Gh",
        "database.db2.restore.part-Ab12Cd-wal", "database.db3.restore.part-Ij56Kl", "database.db3.bak.part-Mn78Op"};
    // 1 MiB for each leftover.
    const QByteArray piece(1 << 20, 'x');
    for (const QString& name : leftovers)
        QVERIFY(m_runs->work().writeFile(name, piece));
    QVERIFY(m_runs->work().writeFile("database.db2.bak", "the kept store"));
    QVERIFY(m_runs->work().writeFile("chosen.db2", "a chosen file"));

    // A second start, handing over to the running copy, leaves them.
    QProcess* second = start();
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    for (const QString& name : leftovers)
        QVERIFY2(QFile::exists(m_runs->work().filePath(name)), qPrintable(name));

    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    QProcess* next = start();
    QVERIFY(waitForListener(next));
    for (const QString& name : leftovers)
        QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(m_runs->work().filePath(name)), qPrintable(name), 10000);
    QCOMPARE(contentsOf(m_runs->work().filePath("database.db2.bak")), QByteArray("the kept store"));
    QCOMPARE(contentsOf(m_runs->work().filePath("chosen.db2")), QByteArray("a chosen file"));
    QVERIFY(QFileInfo(m_runs->work().filePath("database.db2")).size() > 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
