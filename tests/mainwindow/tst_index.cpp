/*
 * Checks two behaviours of the main window Index. A reopen request, sent by invoking
 * signal_reopenApp by name, must leave the window visible and in the expected state. Closing the
 * window must end the event loop with code 0 and log no "Destroyed while thread" message. Each
 * test holds a TestDir for as long as it runs.
 */
#include "index.h"
#include "testdir.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

// Holds every message logged while collect is installed, in order, so closingExitsCleanly can scan
// them afterwards.
static QStringList g_messages;
static void collect(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_messages << msg;
}

class TestIndex : public QObject
{
    Q_OBJECT
private slots:
    void reopenByWindowState_data();
    void reopenByWindowState();
    void closingExitsCleanly();
};

void TestIndex::reopenByWindowState_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // A minimised window goes back to the state it was minimised from.
    QTest::newRow("minimised from maximised")
        << int(Qt::WindowMinimized | Qt::WindowMaximized) << int(Qt::WindowMaximized);
    // Without the maximised bit, the window must come back with no state at all rather than
    // maximised.
    QTest::newRow("minimised from normal") << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
    QTest::newRow("normal") << int(Qt::WindowNoState) << int(Qt::WindowNoState);
}

void TestIndex::reopenByWindowState()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TestDir dir;
    Index w;
    w.show();
    w.setWindowState(Qt::WindowStates(before));
    QVERIFY(QMetaObject::invokeMethod(&w, "signal_reopenApp"));
    QCoreApplication::processEvents();
    // Only the minimised and maximised bits are compared, so other state bits the platform may set
    // do not affect the result.
    QCOMPARE(int(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), after);
    QVERIFY(w.isVisible());
}

void TestIndex::closingExitsCleanly()
{
    TestDir dir;
    g_messages.clear();
    qInstallMessageHandler(collect);
    int rc = -1;
    {
        Index w;
        w.show();
        // After 200 ms the window closes; as the last window, its closing ends exec.
        QTimer::singleShot(200, &w, &QWidget::close);
        rc = qApp->exec();
    }
    qInstallMessageHandler(nullptr);
    QCOMPARE(rc, 0);
    for (const QString& m : g_messages)
        QVERIFY2(!m.contains(QStringLiteral("Destroyed while thread")), qPrintable(m));
}

QTEST_MAIN(TestIndex)
#include "tst_index.moc"
