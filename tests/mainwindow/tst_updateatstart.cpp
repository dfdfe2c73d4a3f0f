// The start-up update check against replies that are no description: one
// that never ends and a whole one a byte past the bound are aborted as they
// arrive and refused as a reply that is no JSON, with the window's own box.
#include "boundedreply.h"
#include "cloudini.h"
#include "httpstub.h"
#include "indexfixture.h"
#include "messageboxanswer.h"

#include <QJsonDocument>
#include <QJsonObject>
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
            const QByteArray body = descriptionOfSize(BoundedReply::kJsonReplyLimit + 1);
            QCOMPARE(body.size(), int(BoundedReply::kJsonReplyLimit + 1));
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
};

QTEST_MAIN(TstUpdateAtStart)
#include "tst_updateatstart.moc"
