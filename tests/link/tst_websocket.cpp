// The WebSocket report listener against a QWebSocketServer on 127.0.0.1:
// the identifier after each connection, one signal per text message, and the
// reconnection while the server is away (every 10 s; shortened where the
// interval is not what a case is about).
#include "cloudini.h"
#include "logcapture.h"
#include "testdir.h"
#include "websocketrecive.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include <memory>

class TstWebsocket : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LogCapture> m_log;

    // A server that keeps what its clients send and the path they asked for.
    struct Server
    {
        QWebSocketServer server {"test", QWebSocketServer::NonSecureMode};
        QList<QWebSocket*> clients;
        QStringList received;
        QStringList paths;

        bool listen(quint16 port = 0)
        {
            if (!server.listen(QHostAddress::LocalHost, port))
                return false;
            QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
                while (QWebSocket* c = server.nextPendingConnection()) {
                    clients << c;
                    paths << c->requestUrl().path();
                    QObject::connect(
                        c, &QWebSocket::textMessageReceived, &server, [this](const QString& m) { received << m; });
                }
            });
            return true;
        }
    };

    void writeIni(int port)
    {
        CloudIni::write(
            m_dir->filePath("cloud.ini"), {{"cn/websocket_host", "127.0.0.1"}, {"cn/websocket_port", port}});
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<TestDir>();
        m_log = std::make_unique<LogCapture>();
    }

    void sendsTheIdentifierAndSignalsEveryMessage()
    {
        Server s;
        QVERIFY(s.listen());
        writeIni(s.server.serverPort());
        websocketRecive listener;
        QSignalSpy reports(&listener, &websocketRecive::reciveReport);
        const QString id = QString::fromUtf8("DEV 1&id=2'; 汉字");
        listener.createDataRecvWS(id);
        QTRY_COMPARE_WITH_TIMEOUT(s.received, QStringList {id}, 5000);
        QCOMPARE(s.paths, QStringList {"/quib-ry/websocket"});

        for (const QString& m : {QString("report"), QString(), QString("{\"x\":1}")})
            s.clients.first()->sendTextMessage(m);
        QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 3, 5000);
        // A binary message is no announcement.
        s.clients.first()->sendBinaryMessage("bin");
        QTest::qWait(200);
        QCOMPARE(reports.count(), 3);
    }

    // The one case on the real interval: the first attempt after a loss
    // comes 10 s later (the server is back by then and takes it).
    void reconnectsAfterTenSeconds()
    {
        Server s;
        QVERIFY(s.listen());
        const quint16 port = s.server.serverPort();
        writeIni(port);
        websocketRecive listener;
        listener.createDataRecvWS("DEV-1");
        QTRY_COMPARE_WITH_TIMEOUT(s.received.size(), 1, 5000);
        s.received.clear();

        const int mark = m_log->mark();
        s.clients.first()->close();
        s.server.close();
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("DataReceive websocket is disconnected!!!", mark), 5000);
        QElapsedTimer away;
        away.start();
        QVERIFY(s.listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(s.received, QStringList {"DEV-1"}, 15000);
        QVERIFY2(away.elapsed() > 9000, qPrintable(QString::number(away.elapsed())));
        QVERIFY(m_log->contains("try to reconnect!", mark));
    }

    // While the server is away the listener keeps trying; the attempt after
    // its return connects and sends the identifier again, and the attempts end.
    void keepsTryingWhileDown()
    {
        Server s;
        QVERIFY(s.listen());
        const quint16 port = s.server.serverPort();
        writeIni(port);
        websocketRecive listener;
        listener.setReconnectInterval(100);
        listener.createDataRecvWS("DEV-1");
        QTRY_COMPARE_WITH_TIMEOUT(s.received.size(), 1, 5000);
        s.received.clear();

        const int mark = m_log->mark();
        s.clients.first()->close();
        s.server.close();
        const auto attempts = [&] { return m_log->lines().mid(mark).filter("try to reconnect!").size(); };
        QTRY_VERIFY_WITH_TIMEOUT(attempts() >= 3, 5000); // tried, and failed, more than once
        QVERIFY(s.received.isEmpty());
        QVERIFY(s.listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(s.received, QStringList {"DEV-1"}, 5000);
        const int connected = m_log->mark();
        QTest::qWait(500);
        QVERIFY(!m_log->contains("try to reconnect!", connected));
        QCOMPARE(s.received, QStringList {"DEV-1"});
    }

    void serverDownAtTheFirstAttempt()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        writeIni(port);
        const int mark = m_log->mark();
        websocketRecive listener;
        listener.setReconnectInterval(100);
        listener.createDataRecvWS("DEV-2");
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("try to reconnect!", mark), 5000);
        Server s;
        QVERIFY(s.listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(s.received, QStringList {"DEV-2"}, 5000);
    }

    void notConfigured()
    {
        CloudIni::write(m_dir->filePath("cloud.ini"), {{"cn/websocket_host", ""}});
        const int mark = m_log->mark();
        websocketRecive listener;
        listener.createDataRecvWS("DEV-3");
        QVERIFY(m_log->contains("websocket not opened", mark));
    }

    void noHostIsLogged()
    {
        // A whole connection, message and loss of its own, so the check
        // looks at lines that were really written.
        Server s;
        QVERIFY(s.listen());
        const QString port = QString::number(s.server.serverPort());
        writeIni(s.server.serverPort());
        const int mark = m_log->mark();
        {
            websocketRecive listener;
            listener.createDataRecvWS("DEV-4");
            QTRY_COMPARE_WITH_TIMEOUT(s.received.size(), 1, 5000);
            s.clients.first()->sendTextMessage("report");
            QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("report", mark), 5000);
            s.clients.first()->close();
            QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("DataReceive websocket is disconnected!!!", mark), 5000);
        }
        const QStringList lines = m_log->lines().mid(mark);
        QVERIFY(lines.size() >= 3);
        for (const QString& line : lines) {
            QVERIFY2(!line.contains("127.0.0.1"), qPrintable(line));
            QVERIFY2(!line.contains(port), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TstWebsocket)
#include "tst_websocket.moc"
