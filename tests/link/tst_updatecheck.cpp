// The update check: the description model (version order, download address)
// and the software-information dialog against an HTTP stub, its boxes
// answered by MessageBoxAnswer and the browser replaced by a URL handler.
#include "boundedreply.h"
#include "cloudini.h"
#include "httpstub.h"
#include "messageboxanswer.h"
#include "residentmemory.h"
#include "testdir.h"
#include "updateinfo.h"
#include "upgrade.h"

#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TstUpdateCheck : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the system browser.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    std::unique_ptr<TestDir> m_dir;
    HttpStub m_stub;
    QList<QUrl> m_opened;

    static QByteArray description(
        const QString& version, const QString& url = "http://127.0.0.1/dl", const QString& note = "Fixes")
    {
        QJsonObject v {{"LatestVerison", version}, {"Url", url}, {"UpdateTime", "2026-12-01"}, {"ReleaseNote", note}};
        return QJsonDocument(QJsonObject {{"Vendabrix", v}}).toJson();
    }

    // Presses "检测更新" and waits until n boxes were answered in all.
    static bool check(Upgrade& dialog, MessageBoxAnswer& answer, int n, int timeoutMs = 10000)
    {
        dialog.findChild<QPushButton*>("pushButton")->click();
        return answer.waitForCount(n, timeoutMs);
    }

    // A first check, answered, loads what any check needs (the network
    // thread, the box), so a peak measured after it is the next reply's.
    bool warmUp(Upgrade& dialog, MessageBoxAnswer& answer)
    {
        m_stub.setReply(200, description("v2.9c1"));
        return check(dialog, answer, answer.count() + 1);
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<TestDir>();
        QVERIFY(m_stub.listen());
        for (const char* scheme : {"http", "https", "file", "javascript", "ftp"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }

    void init()
    {
        CloudIni::write(m_dir->filePath("cloud.ini"),
            {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", m_stub.port()},
                {"info/label_3", "<b>Clinic</b> software"}});
        m_opened.clear();
    }

    void cleanup() { BoundedReply::setDeadlineMs(BoundedReply::kDeadlineMs); }

    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file", "javascript", "ftp"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("v3.0") << "v3.0" << true;
        QTest::newRow("v2.9c2") << "v2.9c2" << true;
        QTest::newRow("v2.10 sorts before") << "v2.10" << false;
        QTest::newRow("upper case sorts before") << "V3.0" << false;
        QTest::newRow("same") << "v2.9c1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void versionOrder()
    {
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        UpdateInfo info;
        info.LatestVerison = latest;
        QCOMPARE(info.isNewerThan("v2.9c1"), newer);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("latest");
        QTest::newRow("description") << QString::fromUtf8(description("v3.0")) << int(UpdateInfo::Parsed) << "v3.0";
        QTest::newRow("empty Vendabrix") << R"({"Vendabrix":{}})" << int(UpdateInfo::Parsed) << "";
        QTest::newRow("no Vendabrix") << R"({"x":1})" << int(UpdateInfo::Parsed) << "";
        QTest::newRow("Vendabrix not an object") << R"({"Vendabrix":"v9"})" << int(UpdateInfo::Parsed) << "";
        QTest::newRow("version not a text") << R"({"Vendabrix":{"LatestVerison":3}})" << int(UpdateInfo::Parsed) << "";
        QTest::newRow("array") << "[1,2]" << int(UpdateInfo::NotObject) << "";
        QTest::newRow("not JSON") << "<html>" << int(UpdateInfo::NotJson) << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QString, latest);
        UpdateInfo info;
        QCOMPARE(int(UpdateInfo::parse(text, &info)), result);
        QCOMPARE(info.LatestVerison, latest);
    }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://example.com/dl?v=3" << true;
        QTest::newRow("https") << "https://example.com/dl" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false;
        QTest::newRow("relative") << "setup.exe" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        UpdateInfo info;
        info.Url = url;
        QCOMPARE(info.downloadUrl().isEmpty(), !opened);
    }

    void dialogShowsTitleAndVersion()
    {
        Upgrade dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("软件信息"));
        QCOMPARE(dialog.findChild<QLabel*>("label_2")->text(), QStringLiteral("版本：v2.9c1"));
        QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("禾岚生化管理平台"));
        // Information text from the deployment, shown as typed.
        QLabel* info = dialog.findChild<QLabel*>("label_3");
        QCOMPARE(info->text(), QStringLiteral("<b>Clinic</b> software"));
        QCOMPARE(info->textFormat(), Qt::PlainText);
        // Laid out whole: the form's width, its height or more, not
        // resizable; a button of full height; every line inside the window;
        // lines the deployment leaves empty take no room.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), 782);
        QVERIFY(dialog.height() >= 230);
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto* button = dialog.findChild<QPushButton*>("pushButton");
        QVERIFY(button->height() >= 40);
        QVERIFY(button->width() >= button->sizeHint().width());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            QCOMPARE(label->isVisible(), !label->text().isEmpty() || label->objectName() == "label_5");
            if (!label->isVisible())
                continue;
            const QRect box(label->mapTo(&dialog, QPoint()), label->size());
            QVERIFY2(dialog.rect().contains(box), qPrintable(label->objectName()));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        }
    }

    void newerVersionOffersTheDownload_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("go to download") << "去下载"
                                        << "http://127.0.0.1/dl" << true;
        QTest::newRow("do not update") << "不更新"
                                       << "http://127.0.0.1/dl" << false;
        QTest::newRow("closed by the title bar") << "close"
                                                 << "http://127.0.0.1/dl" << false;
        QTest::newRow("file address refused") << "去下载"
                                              << "file:///etc/passwd" << false;
    }
    void newerVersionOffersTheDownload()
    {
        QFETCH(QString, answer);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        m_stub.setReply(200, description("v3.0", url, "<b>bold</b> & more"));
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes({answer});
        const int before = m_stub.requests().size();
        QVERIFY(check(dialog, boxes, 1));

        const HttpStub::Request r = m_stub.requests().value(before);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QByteArray("/qt/software_update.json"));
        QCOMPARE(r.headers.value("user-agent"), QByteArray("RT-Thread ART"));

        const MessageBoxAnswer::Box box = boxes.last();
        QCOMPARE(box.title, QStringLiteral("检查更新"));
        QCOMPARE(box.text,
            QStringLiteral("检测到新版本!\n版本号：v3.0\n更新时间：2026-12-01\n更新说明：<b>bold</b> & more"));
        QCOMPARE(box.buttons, (QStringList {"去下载", "不更新"}));
        QTest::qWait(50);
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_opened.first(), QUrl(url));
    }

    void otherAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("not newer") << 200 << description("v2.10") << "检查更新"
                                   << "当前已经是最新版本!";
        QTest::newRow("empty description") << 200 << QByteArray(R"({"Vendabrix":{}})") << "检查更新"
                                           << "当前已经是最新版本!";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "检查失败"
                                  << "JSON格式错误!";
        QTest::newRow("array: no box") << 200 << QByteArray("[1]") << ""
                                       << "";
        QTest::newRow("HTTP error shows its text") << 404 << QByteArray("gone") << "检查失败"
                                                   << "*";
    }
    void otherAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        m_stub.setReply(status, body);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes;
        const int before = m_stub.requests().size();
        if (title.isEmpty()) {
            // The press makes the request's manager; the dialog's own handler
            // runs before this spy hears the reply, so once the spy has it,
            // any box would have been shown.
            dialog.findChild<QPushButton*>("pushButton")->click();
            auto* manager = dialog.findChild<QNetworkAccessManager*>();
            QVERIFY(manager);
            QSignalSpy handled(manager, &QNetworkAccessManager::finished);
            QVERIFY(handled.wait(10000));
            QCOMPARE(m_stub.requests().size(), before + 1);
            QCOMPARE(boxes.count(), 0);
            return;
        }
        QVERIFY(check(dialog, boxes, 1));
        QCOMPARE(boxes.last().title, title);
        if (text != "*")
            QCOMPARE(boxes.last().text, text);
        else
            QVERIFY(!boxes.last().text.isEmpty());
        QVERIFY(m_opened.isEmpty());
    }

    // A description of exactly n bytes, padded in its release note.
    static QByteArray descriptionOfSize(qint64 n)
    {
        const QByteArray bare = description("v3.0", "file:///not-opened", QString());
        QString note;
        while (note.size() < n - bare.size())
            note += QStringLiteral("Faster fetch. ");
        note.truncate(int(n - bare.size()));
        return description("v3.0", "file:///not-opened", note);
    }

    // A reply is read up to what a description can be: a body that never
    // ends, or one announced longer, is aborted as it arrives and refused
    // as a reply that is no JSON.
    void endlessReplyRefused_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::newRow("no length, endless") << qint64(-1);
        QTest::newRow("announced 10 GB") << qint64(10) * 1000 * 1000 * 1000;
    }
    void endlessReplyRefused()
    {
        QFETCH(qint64, announced);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes;
        QVERIFY(warmUp(dialog, boxes));
        const qint64 total = 64 * 1024 * 1024;
        m_stub.setEndlessReply(200, QByteArray(64 * 1024, 'x'), total, announced);
        PeakGrowth growth;
        QVERIFY(growth.valid());
        QVERIFY(check(dialog, boxes, 2));
        QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        QTRY_VERIFY_WITH_TIMEOUT(m_stub.streamCutByClient(), 10000);
        QVERIFY2(m_stub.bytesStreamed() < total / 2, qPrintable(QString::number(m_stub.bytesStreamed())));
        const qint64 grown = growth.bytes();
        QVERIFY2(grown < BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024, qPrintable(QString::number(grown)));
        m_stub.setReply(404, "");
    }

    // The count cannot be outrun: while the window's thread is busy (until
    // the server stops or has sent 32 MB) and a server on a thread of its
    // own sends as fast as it can, the network thread takes no more than a
    // small buffer ahead of the count, whatever the transfer coding.
    void busyWindowHoldsNoMoreThanTheBound_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("chunked");
        const qint64 total = 256 * 1024 * 1024;
        QTest::newRow("ended by the close") << qint64(-1) << false;
        QTest::newRow("chunked") << qint64(-1) << true;
        QTest::newRow("with its length") << total << false;
    }
    void busyWindowHoldsNoMoreThanTheBound()
    {
        QFETCH(qint64, announced);
        QFETCH(bool, chunked);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes;
        QVERIFY(warmUp(dialog, boxes));

        ThreadedHttpStub fast;
        QVERIFY(fast.port() != 0);
        fast.setEndlessReply(200, QByteArray(64 * 1024, 'x'), 256 * 1024 * 1024, announced, chunked);
        CloudIni::write(
            m_dir->filePath("cloud.ini"), {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", fast.port()}});

        PeakGrowth growth;
        QVERIFY(growth.valid());
        dialog.findChild<QPushButton*>("pushButton")->click();
        fast.holdCallerWhileSending(32 * 1024 * 1024, 5000);
        QVERIFY(boxes.waitForCount(2, 10000));
        QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        const qint64 grown = growth.bytes();
        const qint64 sent = fast.bytesStreamed();
        QVERIFY2(grown < BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024,
            qPrintable(QStringLiteral("%1 held, %2 sent").arg(grown).arg(sent)));
    }

    // A length announced past the bound is refused before the body: here a
    // whole, newer description that would be offered if its length were
    // not read, on a connection the server then holds open.
    void announcedLengthRefusedBeforeTheBody()
    {
        HttpStub::Delivery delivery;
        delivery.announcedLength = 262145;
        m_stub.setReply(200, description("v3.0"), "application/json", delivery);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes({"不更新"});
        const int cut = m_stub.repliesCutByClient();
        QVERIFY(check(dialog, boxes, 1));
        QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        QTRY_COMPARE_WITH_TIMEOUT(m_stub.repliesCutByClient(), cut + 1, 10000);
    }

    // The bound holds whatever the body is: a whole description one byte
    // past 256 KB is refused, one of 256 KB is offered, whether the server
    // announces the length or sends the body in chunks (then only the bytes
    // counted tell).
    void descriptionAtTheBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<QString>("title");
        QTest::newRow("262,144 bytes") << qint64(262144) << false << "检查更新";
        QTest::newRow("262,145 bytes") << qint64(262145) << false << "检查失败";
        QTest::newRow("262,144 bytes, chunked") << qint64(262144) << true << "检查更新";
        QTest::newRow("262,145 bytes, chunked") << qint64(262145) << true << "检查失败";
    }
    void descriptionAtTheBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, chunked);
        QFETCH(QString, title);
        const QByteArray body = descriptionOfSize(size);
        QCOMPARE(body.size(), int(size));
        HttpStub::Delivery delivery;
        delivery.chunked = chunked;
        m_stub.setReply(200, body, "application/json", delivery);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes({"不更新"});
        QVERIFY(check(dialog, boxes, 1));
        QCOMPARE(boxes.last().title, title);
        if (title == QStringLiteral("检查失败"))
            QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        else
            QVERIFY(boxes.last().text.startsWith(QStringLiteral("检测到新版本!\n版本号：v3.0")));
    }

    // A compressed reply is held as it came, never inflated: a gigabyte of
    // zeros sent as about a megabyte leaves the program a few megabytes
    // over the bound at its peak, and is refused as a reply that is no JSON.
    void compressedReplyHeldWithinTheBound_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("chunked");
        QTest::newRow("gzip, chunked") << QByteArray("gzip") << true;
        QTest::newRow("gzip, with its length") << QByteArray("gzip") << false;
        QTest::newRow("deflate, chunked") << QByteArray("deflate") << true;
        QTest::newRow("deflate, with its length") << QByteArray("deflate") << false;
    }
    void compressedReplyHeldWithinTheBound()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, chunked);
        const QByteArray body = HttpStub::compressedZeros(qint64(1) << 30, encoding);
        QVERIFY(body.size() > 512 * 1024 && body.size() < 2 * 1024 * 1024);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes;
        QVERIFY(warmUp(dialog, boxes));
        HttpStub::Delivery delivery;
        delivery.contentEncoding = encoding;
        delivery.chunked = chunked;
        m_stub.setReply(200, body, "application/json", delivery);
        PeakGrowth growth;
        QVERIFY(growth.valid());
        QVERIFY(check(dialog, boxes, 2));
        QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        const qint64 grown = growth.bytes();
        QVERIFY2(grown < BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024, qPrintable(QString::number(grown)));
    }

    // A server that trickles its reply a byte a second, or never answers,
    // ends within the time bound as a failed check, said as one (Qt's own
    // text for the abort reads as the user's cancel), and its connection is
    // closed.
    void slowServerEndsAsFailedCheck_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("a byte a second") << false;
        QTest::newRow("never answers") << true;
    }
    void slowServerEndsAsFailedCheck()
    {
        QFETCH(bool, silent);
        HttpStub::Delivery delivery;
        delivery.trickleMs = 1000;
        m_stub.setReply(200, description("v3.0"), "application/json", delivery);
        m_stub.setSilent(silent);
        // Shortened from its 30 s, which only waiting would show.
        BoundedReply::setDeadlineMs(1000);
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes({"不更新"});
        const int cut = m_stub.repliesCutByClient();
        const bool answered = check(dialog, boxes, 1);
        m_stub.setSilent(false);
        QVERIFY(answered);
        QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        QCOMPARE(boxes.last().text, QStringLiteral("更新服务器未及时应答,请检查网络状态"));
        QTRY_COMPARE_WITH_TIMEOUT(m_stub.repliesCutByClient(), cut + 1, 10000);
    }

    void unreachableOrUnconfigured()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const int port = closed.serverPort();
        closed.close();
        CloudIni::write(m_dir->filePath("cloud.ini"), {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", port}});
        {
            Upgrade dialog;
            dialog.show();
            MessageBoxAnswer boxes;
            QVERIFY(check(dialog, boxes, 1));
            QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        }
        CloudIni::write(m_dir->filePath("cloud.ini"), {{"cn/update_host", ""}});
        {
            Upgrade dialog;
            dialog.show();
            MessageBoxAnswer boxes;
            QVERIFY(check(dialog, boxes, 1));
            QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
            QCOMPARE(boxes.last().text, QStringLiteral("未连接到网络,请检查网络状态"));
        }
    }

    void twoPressesTwoAnswers()
    {
        m_stub.setReply(200, description("v2.9c1"));
        Upgrade dialog;
        dialog.show();
        MessageBoxAnswer boxes;
        const int before = m_stub.requests().size();
        QPushButton* button = dialog.findChild<QPushButton*>("pushButton");
        button->click();
        button->click();
        QVERIFY(boxes.waitForCount(2, 10000));
        QCOMPARE(m_stub.requests().size(), before + 2);
    }
};

QTEST_MAIN(TstUpdateCheck)
#include "tst_updatecheck.moc"
