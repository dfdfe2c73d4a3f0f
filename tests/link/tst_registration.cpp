// The client registration against an HTTP stub on 127.0.0.1 (China region)
// and 127.0.0.2 (overseas): the request as the service expects it, the form
// values intact whatever they hold, and the reply rule.
#include "boundedreply.h"
#include "cloudini.h"
#include "currentlanguage.h"
#include "httpstub.h"
#include "logcapture.h"
#include "registration.h"
#include "residentmemory.h"
#include "testdir.h"
#include "uuidgene.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TstRegistration : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LogCapture> m_log;
    QString m_ini;
    HttpStub m_cn;
    HttpStub m_en;

    // Splits a form body into its decoded fields, in order.
    static QList<QPair<QString, QString>> fields(const QByteArray& body)
    {
        QList<QPair<QString, QString>> out;
        for (const QByteArray& pair : body.split('&')) {
            const int eq = pair.indexOf('=');
            out.append({QUrl::fromPercentEncoding(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1))});
        }
        return out;
    }

    // Posts one registration and waits for its reply.
    static QNetworkReply* postAndWait(QNetworkAccessManager& manager, const QString& serial, int timeoutMs = 10000)
    {
        QNetworkReply* reply = Registration::post(&manager, serial);
        QElapsedTimer t;
        t.start();
        while (reply && !reply->isFinished() && t.elapsed() < timeoutMs)
            QTest::qWait(10);
        return reply;
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<TestDir>();
        m_ini = m_dir->filePath("cloud.ini");
        m_log = std::make_unique<LogCapture>();
        QVERIFY(m_cn.listen(QHostAddress("127.0.0.1")));
        QVERIFY(m_en.listen(QHostAddress("127.0.0.2")));
    }

    void init()
    {
        CloudIni::write(m_ini,
            {{"cn/register_host", "127.0.0.1"}, {"cn/register_port", m_cn.port()}, {"en/register_host", "127.0.0.2"},
                {"en/register_port", m_en.port()}});
        CurrentLanguage::setDbsource("cn");
        m_cn.setReply(200, R"({"msg":"q-"})");
        m_en.setReply(200, R"({"msg":"q-"})");
    }

    void cleanup() { BoundedReply::setDeadlineMs(BoundedReply::kDeadlineMs); }

    void requestAsTheServiceExpects_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("plain") << "A12345";
        QTest::newRow("form characters") << "a&b=c;d'e f+g%h";
        QTest::newRow("non-ASCII") << QString::fromUtf8("设备 №1 ü");
        QTest::newRow("would add a field") << "x&uuid=forged";
    }
    void requestAsTheServiceExpects()
    {
        QFETCH(QString, serial);
        QNetworkAccessManager manager;
        const int before = m_cn.requests().size();
        QNetworkReply* reply = postAndWait(manager, serial);
        QVERIFY(reply);
        QCOMPARE(m_cn.requests().size(), before + 1);
        const HttpStub::Request r = m_cn.requests().last();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/quib/rabbit/syc"));
        QCOMPARE(r.headers.value("user-agent"), QByteArray("RT-Thread ART"));
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.headers.value("content-length").toInt(), r.body.size());

        const QString uuid = uuidgene::getInstance()->getuuid();
        const auto f = fields(r.body);
        QCOMPARE(f.size(), 2);
        QCOMPARE(f[0], qMakePair(QStringLiteral("machine_id"), serial));
        QCOMPARE(f[1], qMakePair(QStringLiteral("uuid"), uuid));
        // The braces of the UUID travel as they are.
        QVERIFY(r.body.endsWith("&uuid=" + uuid.toLatin1()));

        QString msg;
        QVERIFY(Registration::queuePrefix(reply, &msg));
        QCOMPARE(msg, QStringLiteral("q-"));
        delete reply;
    }

    void regionChoosesServerAndPort()
    {
        QNetworkAccessManager manager;
        CurrentLanguage::setDbsource("en");
        const int cnBefore = m_cn.requests().size();
        const int enBefore = m_en.requests().size();
        delete postAndWait(manager, "EN-1");
        QCOMPARE(m_en.requests().size(), enBefore + 1);
        QCOMPARE(m_cn.requests().size(), cnBefore);

        // Without port keys: 8080 in China, 8089 overseas (the empty region too).
        CloudIni::write(m_ini, {{"cn/register_host", "127.0.0.1"}, {"en/register_host", "127.0.0.2"}});
        const QList<QPair<QString, int>> ports {{"cn", 8080}, {"en", 8089}, {"", 8089}, {"CN", 8089}};
        for (const auto& p : ports) {
            QNetworkRequest request;
            QByteArray body;
            QVERIFY(Registration::makeRequest(p.first, "S", "{u}", &request, &body));
            QCOMPARE(request.url().port(), p.second);
            QCOMPARE(request.url().scheme(), QStringLiteral("http"));
        }
    }

    void replyRule_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QString>("msg");
        QTest::newRow("object with msg") << 200 << QByteArray(R"({"msg":"abc-"})") << true << "abc-";
        QTest::newRow("no msg") << 200 << QByteArray("{}") << true << "";
        QTest::newRow("msg not a text") << 200 << QByteArray(R"({"msg":5})") << true << "";
        QTest::newRow("non-ASCII msg") << 200 << QByteArray(R"({"msg":"设备-"})") << true << QString::fromUtf8("设备-");
        QTest::newRow("over-long msg") << 200 << QByteArray("{\"msg\":\"" + QByteArray(5000, 'x') + "\"}") << true
                                       << QString(5000, 'x');
        QTest::newRow("status 500") << 500 << QByteArray(R"({"msg":"abc-"})") << false << "";
        QTest::newRow("status 201") << 201 << QByteArray(R"({"msg":"abc-"})") << false << "";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>ok</html>") << false << "";
        QTest::newRow("JSON array") << 200 << QByteArray(R"([{"msg":"abc-"}])") << false << "";
        QTest::newRow("empty body") << 200 << QByteArray() << false << "";
        // Read only up to 256 KB, whatever the answer holds.
        const QByteArray open = "{\"msg\":\"abc-\",\"pad\":\"";
        const QByteArray close = "\"}";
        const int room = 262144 - open.size() - close.size();
        QTest::newRow("object of 262,144 bytes")
            << 200 << QByteArray(open + QByteArray(room, ' ') + close) << true << "abc-";
        QTest::newRow("object of 262,145 bytes")
            << 200 << QByteArray(open + QByteArray(room + 1, ' ') + close) << false << "";
    }
    void replyRule()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, counts);
        QFETCH(QString, msg);
        m_cn.setReply(status, body);
        QNetworkAccessManager manager;
        const int mark = m_log->mark();
        std::unique_ptr<QNetworkReply> reply(postAndWait(manager, "S-1"));
        QVERIFY(reply);
        QString got = "untouched";
        QCOMPARE(Registration::queuePrefix(reply.get(), &got), counts);
        if (counts)
            QCOMPARE(got, msg);
        else
            QVERIFY(m_log->contains("registration reply ignored", mark));
    }

    // A reply that never ends is aborted as it arrives and ignored.
    void endlessReplyCut()
    {
        const qint64 total = 64 * 1024 * 1024;
        m_cn.setEndlessReply(200, QByteArray(64 * 1024, ' '), total);
        QNetworkAccessManager manager;
        const int mark = m_log->mark();
        std::unique_ptr<QNetworkReply> reply(postAndWait(manager, "S-1"));
        QVERIFY(reply && reply->isFinished());
        QVERIFY(!Registration::queuePrefix(reply.get(), nullptr));
        QVERIFY(m_log->contains("registration reply ignored", mark));
        QTRY_VERIFY_WITH_TIMEOUT(m_cn.streamCutByClient(), 10000);
        QVERIFY2(m_cn.bytesStreamed() < total / 2, qPrintable(QString::number(m_cn.bytesStreamed())));
    }

    // The count cannot be outrun: while this thread is busy (until the
    // server stops or has sent 32 MB) and a server on a thread of its own
    // sends an answer that does not end as fast as it can, no more than a
    // small buffer is held ahead of the count, whatever the transfer coding.
    void busyThreadHoldsNoMoreThanTheBound_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("chunked");
        const qint64 total = 256 * 1024 * 1024;
        QTest::newRow("chunked") << qint64(-1) << true;
        QTest::newRow("with its length") << total << false;
        QTest::newRow("ended by the close") << qint64(-1) << false;
    }
    void busyThreadHoldsNoMoreThanTheBound()
    {
        QFETCH(qint64, announced);
        QFETCH(bool, chunked);
        QNetworkAccessManager manager;
        // A first registration loads what any needs (the network thread).
        std::unique_ptr<QNetworkReply> first(postAndWait(manager, "S-1"));
        QVERIFY(first && Registration::queuePrefix(first.get(), nullptr));

        ThreadedHttpStub fast;
        QVERIFY(fast.port() != 0);
        fast.setEndlessReply(200, QByteArray(64 * 1024, ' '), 256 * 1024 * 1024, announced, chunked);
        CloudIni::write(m_ini, {{"cn/register_host", "127.0.0.1"}, {"cn/register_port", fast.port()}});

        const int mark = m_log->mark();
        PeakGrowth growth;
        QVERIFY(growth.valid());
        std::unique_ptr<QNetworkReply> reply(Registration::post(&manager, "S-1"));
        QVERIFY(reply);
        fast.holdCallerWhileSending(32 * 1024 * 1024, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QVERIFY(!Registration::queuePrefix(reply.get(), nullptr));
        QVERIFY(m_log->contains("registration reply ignored: the body is not a JSON object", mark));
        const qint64 grown = growth.bytes();
        const qint64 sent = fast.bytesStreamed();
        QVERIFY2(grown < BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024,
            qPrintable(QStringLiteral("%1 held, %2 sent").arg(grown).arg(sent)));
    }

    // A compressed answer is held as it came, never inflated: a gigabyte of
    // zeros sent as about a megabyte leaves the program a few megabytes over
    // the bound at its peak, and is ignored as no JSON.
    void compressedReplyHeldWithinTheBound_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("chunked");
        QTest::newRow("gzip, chunked") << QByteArray("gzip") << true;
        QTest::newRow("deflate, with its length") << QByteArray("deflate") << false;
    }
    void compressedReplyHeldWithinTheBound()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, chunked);
        const QByteArray body = HttpStub::compressedZeros(qint64(1) << 30, encoding);
        QNetworkAccessManager manager;
        // A first registration loads what any needs (the network thread).
        std::unique_ptr<QNetworkReply> first(postAndWait(manager, "S-1"));
        QVERIFY(first && Registration::queuePrefix(first.get(), nullptr));

        HttpStub::Delivery delivery;
        delivery.contentEncoding = encoding;
        delivery.chunked = chunked;
        m_cn.setReply(200, body, "application/json", delivery);
        const int mark = m_log->mark();
        PeakGrowth growth;
        QVERIFY(growth.valid());
        std::unique_ptr<QNetworkReply> reply(postAndWait(manager, "S-1"));
        QVERIFY(reply && reply->isFinished());
        QVERIFY(!Registration::queuePrefix(reply.get(), nullptr));
        QVERIFY(m_log->contains("registration reply ignored", mark));
        const qint64 grown = growth.bytes();
        QVERIFY2(grown < BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024, qPrintable(QString::number(grown)));
    }

    // An answer that trickles a byte a second, or never comes, ends within
    // the time bound, ignored as no answer, its connection closed.
    void slowServerEndsWithinTheBound_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("a byte a second") << false;
        QTest::newRow("never answers") << true;
    }
    void slowServerEndsWithinTheBound()
    {
        QFETCH(bool, silent);
        HttpStub::Delivery delivery;
        delivery.trickleMs = 1000;
        // Whole after 64 s, past the bound.
        m_cn.setReply(200, "{\"msg\":\"slow-\",\"pad\":\"" + QByteArray(40, ' ') + "\"}", "application/json", delivery);
        m_cn.setSilent(silent);
        // Shortened from its 30 s, which only waiting would show.
        BoundedReply::setDeadlineMs(1000);
        QNetworkAccessManager manager;
        const int mark = m_log->mark();
        const int cut = m_cn.repliesCutByClient();
        std::unique_ptr<QNetworkReply> reply(postAndWait(manager, "S-1", 10000));
        m_cn.setSilent(false);
        QVERIFY(reply && reply->isFinished());
        QVERIFY(!Registration::queuePrefix(reply.get(), nullptr));
        QVERIFY(m_log->contains("registration reply ignored: no whole answer in time", mark));
        QTRY_COMPARE_WITH_TIMEOUT(m_cn.repliesCutByClient(), cut + 1, 10000);
    }

    void serverDownOrNotConfigured()
    {
        QNetworkAccessManager manager;
        // Port closed: fails at once, with a log line.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int port = closed.serverPort();
        closed.close();
        CloudIni::write(m_ini, {{"cn/register_host", "127.0.0.1"}, {"cn/register_port", port}});
        int mark = m_log->mark();
        std::unique_ptr<QNetworkReply> reply(postAndWait(manager, "S-1"));
        QVERIFY(reply);
        QVERIFY(!Registration::queuePrefix(reply.get(), nullptr));
        QVERIFY(m_log->contains("registration reply ignored", mark));

        // No host, or no settings file: nothing is sent.
        CloudIni::write(m_ini, {{"cn/register_host", ""}});
        mark = m_log->mark();
        QVERIFY(!Registration::post(&manager, "S-1"));
        QVERIFY(m_log->contains("registration not sent", mark));
        qputenv("VETCHEMDESK_CLOUD_INI", m_dir->filePath("missing.ini").toLocal8Bit());
        QVERIFY(!Registration::post(&manager, "S-1"));
    }

    void cleanupTestCase() { m_log.reset(); }
};

QTEST_GUILESS_MAIN(TstRegistration)
#include "tst_registration.moc"
