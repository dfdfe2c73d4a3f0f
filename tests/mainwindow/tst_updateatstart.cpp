// The start-up update check against replies that are no description: one
// that never ends, a whole one a byte past the bound and a compressed one
// are aborted as they arrive and refused as a reply that is no JSON, with
// the window's own box; one that trickles ends within the time bound,
// silently.
#include "boundedreply.h"
#include "cloudini.h"
#include "httpstub.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "residentmemory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

class TstUpdateAtStart : public QObject
{
    Q_OBJECT

private:
    HttpStub m_update;

    // A newer version's description of exactly n bytes.
    static QByteArray descriptionOfSize(qint64 n)
    {
        auto make = [](const QString& note) {
            const QJsonObject v {{"LatestVerison", "v3.0"}, {"Url", "https://127.0.0.1/get"},
                {"UpdateTime", "2026-12-01"}, {"ReleaseNote", note}};
            return QJsonDocument(QJsonObject {{"Vendabrix", v}}).toJson();
        };
        const int room = int(n - make(QString()).size());
        QString note;
        while (note.size() < room)
            note += QStringLiteral("Faster fetch. ");
        note.truncate(room);
        return make(note);
    }

private slots:
    void initTestCase() { QVERIFY(m_update.listen()); }
    void cleanup() { BoundedReply::setDeadlineMs(BoundedReply::kDeadlineMs); }

    void overlongReplyRefused_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("a body that never ends") << true;
        QTest::newRow("a description one byte past the bound") << false;
    }
    void overlongReplyRefused()
    {
        QFETCH(bool, endless);
        const qint64 total = 64 * 1024 * 1024;
        if (endless) {
            m_update.setEndlessReply(200, QByteArray(64 * 1024, 'x'), total);
        } else {
            const QByteArray body = descriptionOfSize(262145);
            QCOMPARE(body.size(), 262145);
            m_update.setReply(200, body);
        }
        IndexFixture fx;
        CloudIni::write(fx.dir().filePath("cloud.ini"),
            {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", m_update.port()}});
        const int before = m_update.requests().size();

        MessageBoxAnswer boxes({"close"});
        auto w = fx.window();
        QVERIFY(boxes.waitForCount(1, 20000));
        QCOMPARE(m_update.requests().size(), before + 1);
        QCOMPARE(boxes.last().title, QStringLiteral("检查失败"));
        QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
        if (endless) {
            QTRY_VERIFY_WITH_TIMEOUT(m_update.streamCutByClient(), 10000);
            QVERIFY2(m_update.bytesStreamed() < total / 2, qPrintable(QString::number(m_update.bytesStreamed())));
        }
        QVERIFY(!boxes.waitForCount(2, 500));
    }

    // A gigabyte of zeros compressed to about a megabyte is held as it came,
    // never inflated: the start with it peaks no more than a few megabytes
    // over a start whose check is answered with a short text that is no
    // JSON (the same box).
    void compressedReplyHeldWithinTheBound()
    {
        const QByteArray body = HttpStub::compressedZeros(qint64(1) << 30, "gzip");
        qint64 plainStart = 0;
        for (const bool compressed : {false, false, true}) {
            if (compressed) {
                HttpStub::Delivery delivery;
                delivery.contentEncoding = "gzip";
                delivery.chunked = true;
                m_update.setReply(200, body, "application/json", delivery);
            } else {
                m_update.setReply(200, "<html>");
            }
            IndexFixture fx;
            CloudIni::write(
                fx.dir().filePath("cloud.ini"), {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", m_update.port()}});
            MessageBoxAnswer boxes({"close"});
            PeakGrowth growth;
            QVERIFY(growth.valid());
            // Heard from before any event turns, so the answer cannot pass unseen.
            auto w = std::make_unique<Index>();
            auto* manager = w->findChild<QNetworkAccessManager*>();
            QVERIFY(manager);
            QSignalSpy answered(manager, &QNetworkAccessManager::finished);
            w->show();
            QVERIFY(answered.wait(20000));
            QVERIFY(boxes.waitForCount(1, 10000));
            QCOMPARE(boxes.last().text, QStringLiteral("JSON格式错误!"));
            const qint64 grown = growth.bytes();
            if (!compressed) {
                // The second start: what a start holds once the first has
                // loaded what every start needs.
                plainStart = grown;
                continue;
            }
            QVERIFY2(grown < plainStart + BoundedReply::kJsonReplyLimit + 4 * 1024 * 1024,
                qPrintable(QStringLiteral("%1 after %2").arg(grown).arg(plainStart)));
        }
    }

    // A reply that trickles a byte a second is ended within the time bound;
    // at start a failed check says nothing.
    void tricklingReplyEndsSilently()
    {
        HttpStub::Delivery delivery;
        delivery.trickleMs = 1000;
        m_update.setReply(200, descriptionOfSize(1000), "application/json", delivery);
        IndexFixture fx;
        CloudIni::write(
            fx.dir().filePath("cloud.ini"), {{"cn/update_host", "127.0.0.1"}, {"cn/update_port", m_update.port()}});
        MessageBoxAnswer boxes({"close"});
        const int cut = m_update.repliesCutByClient();
        // Shortened from its 30 s, which only waiting would show.
        BoundedReply::setDeadlineMs(1000);
        auto w = std::make_unique<Index>();
        auto* manager = w->findChild<QNetworkAccessManager*>();
        QVERIFY(manager);
        QSignalSpy answered(manager, &QNetworkAccessManager::finished);
        w->show();
        QVERIFY(answered.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(m_update.repliesCutByClient(), cut + 1, 10000);
        QCOMPARE(boxes.count(), 0);
    }
};

QTEST_MAIN(TstUpdateAtStart)
#include "tst_updateatstart.moc"
