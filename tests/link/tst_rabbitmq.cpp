// The AMQP client against a real RabbitMQ broker (scripts/peers/rabbitmq.sh):
// queue declaration and consumption, one signal per message, a broker that
// restarts under it, unreachable brokers and region changes.
#include "amqpburst.h"
#include "cloudini.h"
#include "currentlanguage.h"
#include "log.h"
#include "logcapture.h"
#include "rabbitmq.h"
#include "residentmemory.h"
#include "testdir.h"
#include "uuidgene.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#define QTRY_VERIFY_WITH_TIMEOUT_RETURN(expr, timeout)                                                                 \
    do {                                                                                                               \
        QElapsedTimer t_;                                                                                              \
        t_.start();                                                                                                    \
        while (!(expr) && t_.elapsed() < (timeout))                                                                    \
            QTest::qWait(20);                                                                                          \
        if (!(expr))                                                                                                   \
            return false;                                                                                              \
    } while (0)

// Between the client and the broker: passes every byte on, and once puts a
// frame the broker never sends there into the middle of a message: after
// the first body frame that starts with `mark`, the method frame that
// announced the message, again.
class MidMessageRelay : public QObject
{
public:
    bool listen(const QByteArray& mark)
    {
        m_mark = mark;
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection())
                relay(client);
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }
    bool injected() const { return m_injected; }

private:
    void relay(QTcpSocket* client)
    {
        auto* broker = new QTcpSocket(client);
        // The broker's bytes not yet a whole frame, and the last method frame.
        const auto fromBroker = std::make_shared<QByteArray>();
        const auto lastMethod = std::make_shared<QByteArray>();
        // What the client sends before the broker is reached waits for it.
        auto toBroker = [client, broker] {
            if (broker->state() == QAbstractSocket::ConnectedState)
                broker->write(client->readAll());
        };
        connect(client, &QTcpSocket::readyRead, broker, toBroker);
        connect(broker, &QTcpSocket::connected, client, toBroker);
        connect(broker, &QTcpSocket::readyRead, client, [this, client, broker, fromBroker, lastMethod] {
            fromBroker->append(broker->readAll());
            // type, channel, payload size, payload, frame end
            while (fromBroker->size() >= 7) {
                const quint32 size = qFromBigEndian<quint32>(fromBroker->constData() + 3);
                if (quint32(fromBroker->size()) < 8 + size)
                    break;
                const QByteArray frame = fromBroker->left(int(8 + size));
                fromBroker->remove(0, frame.size());
                client->write(frame);
                if (frame.at(0) == 1)
                    *lastMethod = frame;
                else if (frame.at(0) == 3 && !m_injected && frame.mid(7).startsWith(m_mark)) {
                    client->write(*lastMethod);
                    m_injected = true;
                }
            }
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(broker, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        broker->connectToHost(CloudIni::peer("VCD_AMQP_HOST"), quint16(CloudIni::peer("VCD_AMQP_PORT").toInt()));
    }

    QTcpServer m_server;
    QByteArray m_mark;
    bool m_injected = false;
};

class TstRabbitmq : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LogCapture> m_log;
    QString m_ini;

    static QString queueOf(const QString& msg) { return msg + uuidgene::getInstance()->getuuid(); }

    // Publishes one message to the queue through the default exchange.
    static bool publish(const QString& queue, const QByteArray& body = "new report")
    {
        return amqpPublish(AmqpBurst::publishArguments(queue) << "-b" << QString::fromUtf8(body));
    }

    // The body is read from the file by the publishing process: the test
    // process holds none of it.
    static bool publishFile(const QString& queue, const QString& bodyFile)
    {
        return amqpPublish(AmqpBurst::publishArguments(queue), bodyFile);
    }

    static bool amqpPublish(const QStringList& args, const QString& input = QString())
    {
        QProcess p;
        if (!input.isEmpty())
            p.setStandardInputFile(input);
        p.start(QStringLiteral("amqp-publish"), args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static bool rabbitmqctl(const QString& command)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", CloudIni::peer("VCD_RABBIT_HOME"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/usr/lib/rabbitmq/bin/rabbitmqctl"),
            {"-q", "-n", CloudIni::peer("VCD_RABBIT_NODENAME"), command});
        const bool ok = p.waitForFinished(120000) && p.exitCode() == 0;
        if (!ok)
            qWarning() << "rabbitmqctl" << command << p.readAllStandardError();
        return ok;
    }

    // Starts the client on the region stored now and waits for the broker
    // (the connection's own log line: the state before start() is stale).
    bool startAndWait()
    {
        const int mark = m_log->mark();
        Rabbitmq::Instance()->start();
        QTRY_VERIFY_WITH_TIMEOUT_RETURN(m_log->contains(QStringLiteral("已连接至rabbitmq"), mark), 20000);
        QTRY_VERIFY_WITH_TIMEOUT_RETURN(Rabbitmq::Instance()->isConnected(), 1000);
        return true;
    }

    // Declares a queue and waits until it is consumed.
    static bool consume(const QString& msg)
    {
        Rabbitmq::Instance()->createQueue(msg);
        QTRY_VERIFY_WITH_TIMEOUT_RETURN(Rabbitmq::Instance()->isConsuming(queueOf(msg)), 20000);
        return true;
    }

    // Voluntary context switches of the client's worker thread so far; -1
    // when there is no such thread.
    static long workerWakeups()
    {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + "/comm"));
            if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "rabbitmq")
                continue;
            QFile status(tasks.filePath(task + "/status"));
            if (!status.open(QIODevice::ReadOnly))
                return -1;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:"))
                    return line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QString missing;
        QVERIFY2(CloudIni::havePeers({"VCD_AMQP_HOST", "VCD_AMQP_PORT", "VCD_AMQP_USER", "VCD_AMQP_PASSWORD",
                                         "VCD_RABBIT_NODENAME", "VCD_RABBIT_HOME"},
                     &missing),
            qPrintable("RabbitMQ peer not started: " + missing));
        m_dir = std::make_unique<TestDir>();
        m_ini = m_dir->filePath("cloud.ini");
        m_log = std::make_unique<LogCapture>();
    }

    void init()
    {
        CloudIni::write(m_ini);
        CurrentLanguage::setDbsource("cn");
    }

    void runUuidIsBracedAndFixed()
    {
        const QString uid = uuidgene::getInstance()->getuuid();
        QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                    .match(uid)
                    .hasMatch());
        QCOMPARE(uuidgene::getInstance()->getuuid(), uid);
        QCOMPARE(uuidgene::uid, uid);
    }

    void everyMessageEmitsOnce()
    {
        QVERIFY(startAndWait());
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        // Emitted in the GUI thread: the main window's slot runs its fetch there.
        QList<QThread*> threads;
        QMetaObject::Connection c = connect(
            Rabbitmq::Instance(), &Rabbitmq::reciveRabbit, this, [&threads] { threads << QThread::currentThread(); },
            Qt::DirectConnection);
        const QString msg = QString::fromUtf8("dev&1=a'; b 汉字-");
        QVERIFY(consume(msg));
        QCOMPARE(Rabbitmq::deviceid, msg);
        QVERIFY(m_log->contains(QStringLiteral("开始监听消息[*]")));

        QVERIFY(publish(queueOf(msg), "first"));
        QVERIFY(publish(queueOf(msg), "second"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
        QVERIFY(m_log->contains(QStringLiteral("-- 收到消息[x]")));
        disconnect(c);
        QThread* const mainThread = QCoreApplication::instance()->thread();
        QCOMPARE(threads, (QList<QThread*> {mainThread, mainThread}));

        // Asked for again (the next fetch pass): still one signal per message.
        QVERIFY(consume(msg));
        QVERIFY(publish(queueOf(msg), "third"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 10000);
        QTest::qWait(500);
        QCOMPARE(spy.count(), 3);

        // A second device's queue on the same connection.
        QVERIFY(consume("other-"));
        QVERIFY(publish(queueOf("other-")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 10000);
        // No "msg": the queue is named by the run UUID alone.
        QVERIFY(consume(QString()));
        QVERIFY(publish(uuidgene::getInstance()->getuuid()));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 5, 10000);
    }

    // A body is outside text: logged on the line of its notice, its control
    // characters escaped, so it cannot add a line of its own or steer the
    // terminal that shows the log.
    void bodyLoggedOnItsLine()
    {
        QVERIFY(startAndWait());
        QVERIFY(consume("log-"));
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        const int mark = m_log->mark();
        QVERIFY(publish(queueOf("log-"), "new report\n2026-01-01 08:00:00 [Warning] 记录已全部删除\x1b[2J"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        const QStringList written = m_log->written().mid(mark);
        const auto notice = std::find_if(written.begin(), written.end(),
            [](const QString& line) { return line.contains(QStringLiteral("-- 收到消息[x]")); });
        QVERIFY(notice != written.end());
        QVERIFY2(notice->contains(
                     QStringLiteral("new report\\n2026-01-01 08:00:00 [Warning] 记录已全部删除\\x1B[2J(")),
            qPrintable(*notice));
        QCOMPARE(notice->count(QLatin1Char('\n')), 1);
        QVERIFY(notice->endsWith(QLatin1Char('\n')));
    }

    // A body of any size is only logged: its line keeps the body's start and
    // its length, and the client holds about one frame of it while it
    // arrives (each frame is given back before the next is read; a copy of
    // the body, or its frames kept, would be its size); the queue is served
    // as before afterwards.
    void largeBodyHeldOnceLoggedBounded()
    {
        const qint64 size = 100000000;
        const QString path = m_dir->filePath("large.body");
        const QByteArray start = "new report 汉字\x1b[2J\n";
        QVERIFY(AmqpBurst::writeBody(path, start, size));
        const auto removeBody = qScopeGuard([&path] { QFile::remove(path); });
        QVERIFY(startAndWait());
        QVERIFY(consume("large-"));
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        const int mark = m_log->mark();
        const PeakGrowth growth;
        QVERIFY(growth.valid());
        QVERIFY(publishFile(queueOf("large-"), path));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
        const qint64 grown = growth.bytes();
        qInfo("peak growth %.1f MB for a body of %.1f MB", grown / 1e6, size / 1e6);
        QVERIFY2(grown < 16 * 1000 * 1000, qPrintable(QStringLiteral("%1 bytes").arg(grown)));

        const QStringList written = m_log->written().mid(mark);
        const auto notice = std::find_if(written.begin(), written.end(),
            [](const QString& line) { return line.contains(QStringLiteral("-- 收到消息[x]")); });
        QVERIFY(notice != written.end());
        const QString kept = QStringLiteral("new report 汉字\\x1B[2J\\n")
            + QString(log::kOutsideTextChars - QString::fromUtf8(start).size(), QLatin1Char('x'))
            + QStringLiteral("… (100000000 bytes)(");
        QVERIFY2(notice->contains(kept), qPrintable(notice->left(300)));
        QVERIFY2(notice->size() < log::kOutsideTextChars + 500, qPrintable(QString::number(notice->size())));

        QVERIFY(publish(queueOf("large-"), "after"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
        QVERIFY(Rabbitmq::Instance()->isConnected());
    }

    // A frame of anything else in the middle of a message (here the method
    // that announced it, again) breaks the message off: nothing of it is
    // taken for a body, the connection ends with a line that says so, and
    // the client comes back and serves its queue.
    void foreignFrameInMidMessageEndsTheConnection()
    {
        MidMessageRelay relay;
        QVERIFY(relay.listen("broken off"));
        CloudIni::write(m_ini, {{"cn/amqp_port", relay.port()}});
        QVERIFY(startAndWait());
        QVERIFY(consume("foreign-"));
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        const int mark = m_log->mark();
        // Several body frames: the frame comes after the first of them.
        const QString path = m_dir->filePath("foreign.body");
        QVERIFY(AmqpBurst::writeBody(path, "broken off", 1000000));
        const auto removeBody = qScopeGuard([&path] { QFile::remove(path); });
        QVERIFY(publishFile(queueOf("foreign-"), path));
        QVERIFY(waitFor(
            [&] {
                return m_log->contains(QStringLiteral("a message broken off by a frame of type 1 on channel"), mark);
            },
            20000));
        QVERIFY(relay.injected());
        QVERIFY2(waitFor([] { return Rabbitmq::Instance()->isConsuming(queueOf("foreign-")); }, 20000),
            "not consuming again");
        QCOMPARE(spy.count(), 0);
        QVERIFY(publish(queueOf("foreign-"), "after the broken message"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QVERIFY(m_log->contains(QStringLiteral("after the broken message"), mark));
        QVERIFY(!m_log->contains(QStringLiteral("broken offxxx"), mark));
    }

    // Connected and consuming, with nothing arriving, the worker sleeps until
    // the broker sends something, a command comes or a heartbeat is due (a
    // few seconds apart); a message then arrives at once.
    void idleConsumerSleeps()
    {
        QVERIFY(startAndWait());
        QVERIFY(consume("idle-"));
        QTest::qWait(200);
        const long before = workerWakeups();
        QVERIFY2(before >= 0, "no worker thread named rabbitmq");
        QTest::qWait(3000);
        const long woke = workerWakeups() - before;
        QVERIFY2(woke <= 3, qPrintable(QStringLiteral("%1 wake-ups in 3 s").arg(woke)));

        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        QVERIFY(publish(queueOf("idle-")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    }

    // Messages waiting in a queue reach a new consumer in one burst, read from
    // the socket together: every one is delivered at once, none waits for the
    // worker's next wake-up of its own (a heartbeat check, seconds away).
    void messagesReadTogetherAllDelivered()
    {
        QVERIFY(startAndWait());
        const QList<QByteArray> bodies {"one", "", "three", "four"};
        QVERIFY(AmqpBurst::publish(queueOf("ahead-"), bodies));
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        QVERIFY(consume("ahead-"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), bodies.size(), 2500);
        QTest::qWait(300);
        QCOMPARE(spy.count(), bodies.size());
    }

    void overLongQueueNameIsRefused()
    {
        QVERIFY(startAndWait());
        const int mark = m_log->mark();
        const QString msg(300, QLatin1Char('x'));
        Rabbitmq::Instance()->createQueue(msg);
        QVERIFY(m_log->contains(QStringLiteral("too long"), mark));
        QTest::qWait(300);
        QVERIFY(!Rabbitmq::Instance()->isConsuming(queueOf(msg)));
        QVERIFY(Rabbitmq::Instance()->isConnected());
        // The connection still serves the other queues.
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        QVERIFY(consume("after-long-"));
        QVERIFY(publish(queueOf("after-long-")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    }

    // Lines logged since mark that contain text.
    int logCount(const QString& text, int mark) const
    {
        const QStringList lines = m_log->lines();
        int n = 0;
        for (int i = mark; i < lines.size(); ++i)
            n += lines.at(i).contains(text) ? 1 : 0;
        return n;
    }

    // The broker stopped and started under a consuming client: the client
    // comes back by itself, consumes its queues again (the broker dropped
    // them: they are auto-delete) and receives what is published then. Many
    // failed attempts in between give one line for the outage and one for
    // the recovery.
    void brokerRestartWhileConsuming()
    {
        QVERIFY(startAndWait());
        QVERIFY(consume("restart-"));
        QVERIFY(consume("restart-other-"));
        const int mark = m_log->mark();
        QVERIFY(rabbitmqctl("stop_app"));
        // The broker is shared by the whole run: it comes back whatever fails here.
        bool started = false;
        const auto restart = qScopeGuard([&started] {
            if (!started)
                rabbitmqctl("start_app");
        });
        QVERIFY2(waitFor([] { return !Rabbitmq::Instance()->isConnected(); }, 20000), "the loss is not noticed");
        QVERIFY(!Rabbitmq::Instance()->isConsuming(queueOf("restart-")));
        QTest::qWait(3500); // attempts at about 1 s and 3 s find no broker
        started = true;
        QVERIFY(rabbitmqctl("start_app"));

        // Attempts follow at about 7, 15, 31 and 63 s after the loss.
        QVERIFY2(waitFor(
                     [] {
                         return Rabbitmq::Instance()->isConsuming(queueOf("restart-"))
                             && Rabbitmq::Instance()->isConsuming(queueOf("restart-other-"));
                     },
                     90000),
            qPrintable("not consuming again: " + m_log->lines().mid(mark).join(" | ")));
        QVERIFY(Rabbitmq::Instance()->isConnected());
        QSignalSpy spy(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit);
        QVERIFY(publish(queueOf("restart-")));
        QVERIFY(publish(queueOf("restart-other-")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);

        QCOMPARE(logCount(QStringLiteral("rabbitmq:"), mark), 1);
        QCOMPARE(logCount(QStringLiteral("rabbitmq: connection lost"), mark), 1);
        QCOMPARE(logCount(QStringLiteral("已连接至rabbitmq"), mark), 1);
        QCOMPARE(logCount(QStringLiteral("开始监听消息"), mark), 0);
    }

    // A broker that takes the connection and drops it at once: attempts
    // follow each other after 1, 2, 4 and 8 s, and a start() with a working
    // broker ends the outage.
    void retryPausesDouble()
    {
        QTcpServer dropping;
        QVERIFY(dropping.listen(QHostAddress::LocalHost));
        QElapsedTimer clock;
        QList<qint64> attempts;
        connect(&dropping, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* s = dropping.nextPendingConnection()) {
                attempts << clock.elapsed();
                s->abort();
                s->deleteLater();
            }
        });
        QVERIFY(startAndWait());
        CloudIni::write(m_ini, {{"cn/amqp_port", dropping.serverPort()}});
        const int mark = m_log->mark();
        clock.start();
        Rabbitmq::Instance()->start();
        QVERIFY2(waitFor([&attempts] { return attempts.size() >= 5; }, 30000),
            qPrintable(QStringLiteral("%1 attempts").arg(attempts.size())));
        for (int i = 1; i < 5; ++i) {
            const qint64 gap = attempts.at(i) - attempts.at(i - 1);
            const qint64 pause = 1000 << (i - 1);
            QVERIFY2(gap >= pause - 100 && gap < pause + 1500,
                qPrintable(QStringLiteral("pause %1: %2 ms").arg(i).arg(gap)));
        }
        QCOMPARE(logCount(QStringLiteral("rabbitmq: connection failed"), mark), 1);
        QVERIFY(!Rabbitmq::Instance()->isConnected());

        CloudIni::write(m_ini);
        QVERIFY(startAndWait());
        const int before = attempts.size();
        QTest::qWait(2500);
        QCOMPARE(attempts.size(), before);
    }

    void unreachableBrokerFailsWithinItsTimeOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("port closed") << "closed";
        QTest::newRow("broker that never answers") << "silent";
        QTest::newRow("wrong password") << "password";
        QTest::newRow("no settings file") << "nofile";
        QTest::newRow("empty host") << "nohost";
    }
    void unreachableBrokerFailsWithinItsTimeOut()
    {
        QFETCH(QString, kind);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const int port = silent.serverPort();
        if (kind == "closed")
            silent.close();
        QVERIFY(startAndWait()); // connected to the real broker first

        QVariantMap o;
        if (kind == "closed" || kind == "silent")
            o["cn/amqp_port"] = port;
        if (kind == "password")
            o["cn/amqp_password"] = "wrong";
        if (kind == "nohost")
            o["cn/amqp_host"] = "";
        CloudIni::write(m_ini, o);
        if (kind == "nofile")
            qputenv("VETCHEMDESK_CLOUD_INI", m_dir->filePath("missing.ini").toLocal8Bit());
        const int mark = m_log->mark();
        QElapsedTimer t;
        t.start();
        Rabbitmq::Instance()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!Rabbitmq::Instance()->isConnected(), 5000);
        QVERIFY(waitFor([&] { return m_log->contains(QStringLiteral("rabbitmq:"), mark); }, 20000));
        qInfo() << kind << "failed after" << t.elapsed() << "ms";
        Rabbitmq::Instance()->createQueue("unreachable-");
        QTest::qWait(200);
        QVERIFY(!Rabbitmq::Instance()->isConsuming(queueOf("unreachable-")));

        // The region applied next reaches its broker again.
        CloudIni::write(m_ini);
        QVERIFY(startAndWait());
    }

    void regionChangeReconnectsToTheOtherBroker()
    {
        // Only the en region's broker is reachable.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int closedPort = closed.serverPort();
        closed.close();
        CloudIni::write(m_ini, {{"cn/amqp_port", closedPort}});
        CurrentLanguage::setDbsource("en");
        QVERIFY(startAndWait());
        CurrentLanguage::setDbsource("cn");
        Rabbitmq::Instance()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!Rabbitmq::Instance()->isConnected(), 10000);
        QTest::qWait(300);
        QVERIFY(!Rabbitmq::Instance()->isConnected());
    }

    void stopJoinsAndStartRunsAgain()
    {
        QVERIFY(startAndWait());
        Rabbitmq::Instance()->stop();
        QVERIFY(!Rabbitmq::Instance()->isConnected());
        Rabbitmq::Instance()->createQueue("stopped-");
        QVERIFY(m_log->contains(QStringLiteral("not started")));
        QVERIFY(startAndWait());
    }

    void noSecretIsLogged()
    {
        const QStringList secrets {
            CloudIni::peer("VCD_AMQP_PASSWORD"), CloudIni::peer("VCD_AMQP_USER"), CloudIni::peer("VCD_AMQP_HOST")};
        QVERIFY(!m_log->lines().isEmpty());
        for (const QString& line : m_log->lines()) {
            for (const QString& secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }

    void cleanupTestCase()
    {
        // Left connected on purpose: the application object's end must stop
        // and join the worker, or this process fails on its way out.
        QVERIFY(startAndWait());
        m_log.reset();
    }
};

QTEST_GUILESS_MAIN(TstRabbitmq)
#include "tst_rabbitmq.moc"
