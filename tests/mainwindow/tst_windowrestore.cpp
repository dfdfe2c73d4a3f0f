// Starts the real program on a 1366 x 768 display of its own (Xvfb) under a
// real window manager (openbox), in four interface languages, and restores
// its window from maximised as a user does, by a double click on its title
// bar: the restored window, frame and all, is on the screen.
#include "programruns.h"
#include "waitfor.h"
#include "xdesktop.h"

#include <QMargins>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1366, 768);

int number(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1).toInt();
}

QByteArray describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
}

} // namespace

class TestWindowRestore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void restoredWindowIsOnTheScreen_data();
    void restoredWindowIsOnTheScreen();

private:
    QProcessEnvironment displayEnv() const;
    QString x(const QString& tool, const QStringList& args) const;
    // The top-level window the window manager holds for pid; 0 when none.
    qulonglong clientOf(qint64 pid) const;
    QString netState(qulonglong id) const;
    // The frame the window manager draws around a window.
    QMargins frameExtents(qulonglong id) const;
    // The window with the frame the window manager draws around it.
    QRect frameOf(qulonglong id) const;

    XDesktop m_desktop;
};

QProcessEnvironment TestWindowRestore::displayEnv() const
{
    return m_desktop.env();
}

QString TestWindowRestore::x(const QString& tool, const QStringList& args) const
{
    return m_desktop.x(tool, args);
}

void TestWindowRestore::initTestCase()
{
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
            qPrintable(QStringLiteral("%1 missing: scripts/setup.sh installs it").arg(tool)));

    const QString error = m_desktop.start(kScreen.size());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWindowRestore::cleanupTestCase()
{
    m_desktop.stop();
}

qulonglong TestWindowRestore::clientOf(qint64 pid) const
{
    const QString list = x("xprop", {"-root", "-notype", "_NET_CLIENT_LIST"});
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).globalMatch(list);
    while (it.hasNext()) {
        const qulonglong id = it.next().captured(1).toULongLong(nullptr, 16);
        const QString props = x("xprop", {"-id", QStringLiteral("0x%1").arg(id, 0, 16), "-notype", "_NET_WM_PID"});
        if (number(props, QStringLiteral("_NET_WM_PID = (\\d+)")) == pid)
            return id;
    }
    return 0;
}

QString TestWindowRestore::netState(qulonglong id) const
{
    return x("xprop", {"-id", QStringLiteral("0x%1").arg(id, 0, 16), "-notype", "_NET_WM_STATE"});
}

QMargins TestWindowRestore::frameExtents(qulonglong id) const
{
    const QString text = x("xprop", {"-id", QStringLiteral("0x%1").arg(id, 0, 16), "-notype", "_NET_FRAME_EXTENTS"});
    const QStringList extents
        = QRegularExpression(QStringLiteral("= (.*)$")).match(text.trimmed()).captured(1).split(QStringLiteral(", "));
    if (extents.size() != 4)
        return QMargins();
    // Left, right, top, bottom.
    return QMargins(extents.at(0).toInt(), extents.at(2).toInt(), extents.at(1).toInt(), extents.at(3).toInt());
}

QRect TestWindowRestore::frameOf(qulonglong id) const
{
    const QString info = x("xwininfo", {"-id", QStringLiteral("0x%1").arg(id, 0, 16)});
    const QRect client(number(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")),
        number(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")),
        number(info, QStringLiteral("Width: (\\d+)")), number(info, QStringLiteral("Height: (\\d+)")));
    return client.marginsAdded(frameExtents(id));
}

void TestWindowRestore::restoredWindowIsOnTheScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"Chinese", "English", "Russian", "Italian"})
        QTest::newRow(language) << language;
}

void TestWindowRestore::restoredWindowIsOnTheScreen()
{
    QFETCH(QString, language);
    ProgramRuns runs;
    {
        QSettings settings(runs.work().filePath("saveFile/systemsetting.ini"), QSettings::IniFormat);
        settings.setValue("ChangeLanguage/Language", language);
    }
    QProcessEnvironment env = displayEnv();
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess* program = runs.start(env);
    QVERIFY(program->waitForStarted());
    const qint64 pid = program->processId();

    qulonglong id = 0;
    QVERIFY2(waitFor(
                 [&] {
                     id = clientOf(pid);
                     return id && netState(id).contains("_NET_WM_STATE_MAXIMIZED_HORZ");
                 },
                 60000),
        program->readAllStandardError().constData());
    const QRect maximised = frameOf(id);
    QVERIFY2(kScreen.contains(maximised) && !maximised.isEmpty(), describe(maximised).constData());

    // A double click in the middle of the title bar restores the window.
    const int titleY = maximised.top() + frameExtents(id).top() / 2;
    x("xdotool", {"mousemove", QString::number(maximised.center().x()), QString::number(titleY)});
    x("xdotool", {"click", "--repeat", "2", "--delay", "80", "1"});
    QVERIFY2(waitFor([&] { return !netState(id).contains("MAXIMIZED"); }, 20000), qPrintable(netState(id)));

    QRect restored;
    const auto onScreen = [&] {
        restored = frameOf(id);
        return !restored.isEmpty() && kScreen.contains(restored);
    };
    // The window manager moves and sizes the window in steps.
    QVERIFY2(waitFor(onScreen, 10000), describe(restored).constData());
}

QTEST_MAIN(TestWindowRestore)
#include "tst_windowrestore.moc"
