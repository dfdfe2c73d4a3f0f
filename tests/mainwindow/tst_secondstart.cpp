// Starts the real program twice on a display of its own (Xvfb) under a real
// window manager (openbox) and reads what the window manager shows: a second
// start while a dialog waits for an answer brings the running window forward
// as it stands, with the dialog above it.
#include "index.h"
#include "programruns.h"
#include "waitfor.h"
#include "xdesktop.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// A window as the window manager holds it.
struct Client
{
    // The X window id from _NET_CLIENT_LIST_STACKING; it stays 0 in the default Client that the
    // lookups return when nothing matches.
    qulonglong id = 0;
    // Taken from _NET_WM_PID; it is 0 when the window lacks the property.
    qint64 pid = 0;
    // Set when WM_TRANSIENT_FOR names a window; the test treats the program's transient window as
    // its dialog and its other window as the main window.
    bool transient = false;
    // True only when xwininfo reports the window as IsViewable.
    bool viewable = false;
    QString wmState;       // Normal, Iconic
    QStringList netStates; // MODAL, HIDDEN, MAXIMIZED_VERT, ...

    // One line per window, used in failure messages to show the stack as it was seen.
    QString describe() const
    {
        return QStringLiteral("0x%1 pid %2%3 %4 %5 [%6]")
            .arg(id, 0, 16)
            .arg(pid)
            .arg(transient ? QStringLiteral(" transient") : QString())
            .arg(viewable ? QStringLiteral("viewable") : QStringLiteral("unmapped"), wmState,
                netStates.join(QLatin1Char(' ')));
    }
};

// Collects every 0x-prefixed hex number in the order it appears, which is how xprop prints window
// lists and single window ids.
QList<qulonglong> windowIds(const QString& text)
{
    QList<qulonglong> ids;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).globalMatch(text);
    while (it.hasNext())
        ids << it.next().captured(1).toULongLong(nullptr, 16);
    return ids;
}

} // namespace

// One virtual desktop serves every row; a fresh ProgramRuns is made for each row and released in
// cleanup, together with any process handed to it.
class TestSecondStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void bringsForwardAsItStands_data();
    void bringsForwardAsItStands();

private:
    QProcessEnvironment displayEnv() const;
    QString x(const QString& tool, const QStringList& args) const;
    QList<Client> clients() const; // bottom to top
    qulonglong activeWindow() const;
    int viewableWindowsOf(qint64 pid) const;
    QProcess* startProgram();
    bool openRecycleBin(const Client& main, qint64 pid);

    XDesktop m_desktop;
    std::unique_ptr<ProgramRuns> m_runs;
};

QProcessEnvironment TestSecondStart::displayEnv() const
{
    return m_desktop.env();
}

QString TestSecondStart::x(const QString& tool, const QStringList& args) const
{
    return m_desktop.x(tool, args);
}

void TestSecondStart::initTestCase()
{
    // Every external tool is checked before the desktop starts, so a missing one fails early with
    // its name.
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xmessage"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
            qPrintable(QStringLiteral("%1 missing: scripts/setup.sh installs it").arg(tool)));

    // The desktop gets a 1280 by 1024 screen; start returns an empty string on success.
    const QString error = m_desktop.start(QSize(1280, 1024));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSecondStart::cleanupTestCase()
{
    m_desktop.stop();
}

void TestSecondStart::init()
{
    m_runs = std::make_unique<ProgramRuns>();
}

void TestSecondStart::cleanup()
{
    m_runs.reset();
}

// The list follows _NET_CLIENT_LIST_STACKING, so its last entry is the topmost window; each window
// is then queried on its own, so the states can change between calls.
QList<Client> TestSecondStart::clients() const
{
    QList<Client> list;
    for (qulonglong id : windowIds(x("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"}))) {
        const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
        const QString props
            = x("xprop", {"-id", hex, "-notype", "_NET_WM_PID", "WM_TRANSIENT_FOR", "_NET_WM_STATE", "WM_STATE"});
        Client c;
        c.id = id;
        c.pid = QRegularExpression(QStringLiteral("_NET_WM_PID = (\\d+)")).match(props).captured(1).toLongLong();
        c.transient = props.contains(QStringLiteral("WM_TRANSIENT_FOR: window id"));
        c.wmState = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(props).captured(1);
        QRegularExpressionMatchIterator it
            = QRegularExpression(QStringLiteral("_NET_WM_STATE_(\\w+)")).globalMatch(props);
        while (it.hasNext())
            c.netStates << it.next().captured(1);
        c.viewable = x("xwininfo", {"-id", hex}).contains(QStringLiteral("Map State: IsViewable"));
        list << c;
    }
    return list;
}

qulonglong TestSecondStart::activeWindow() const
{
    // value(0) gives 0 when the root window names no active window.
    return windowIds(x("xprop", {"-root", "-notype", "_NET_ACTIVE_WINDOW"})).value(0);
}

// Counts the menus as well, which the window manager does not hold.
int TestSecondStart::viewableWindowsOf(qint64 pid) const
{
    // xdotool prints one window id per line; empty lines are skipped, so no match counts as zero.
    return x("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .size();
}

QProcess* TestSecondStart::startProgram()
{
    QProcessEnvironment env = displayEnv();
    // The xcb platform makes the program draw real X windows on the virtual display.
    env.insert("QT_QPA_PLATFORM", "xcb");
    return m_runs->start(env);
}

// The data menu's button is found in a window of the same size built here,
// so the click follows the form wherever its layout puts the button.
bool TestSecondStart::openRecycleBin(const Client& main, qint64 pid)
{
    // The size of the running main window is read from xwininfo so that the local copy below is
    // laid out the same way.
    const QString info = x("xwininfo", {"-id", QStringLiteral("0x%1").arg(main.id, 0, 16)});
    const QSize size(QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info).captured(1).toInt(),
        QRegularExpression(QStringLiteral("Height: (\\d+)")).match(info).captured(1).toInt());
    QPoint centre;
    {
        // The copy runs inside a TestDir of its own and is destroyed at the end of the block; only
        // the button's centre in window coordinates is kept.
        TestDir dir;
        Index w;
        w.setWindowState(Qt::WindowNoState);
        w.resize(size);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return false;
        QList<QPushButton*> menuButtons;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->menu())
                menuButtons << b;
        // The button is found only when exactly one button carries a menu; any other count gives
        // up.
        if (menuButtons.size() != 1)
            return false;
        centre = menuButtons.first()->mapTo(&w, menuButtons.first()->rect().center());
    }
    // The count is taken before the click, so that an open menu shows up as an increase.
    const int before = viewableWindowsOf(pid);
    x("xdotool",
        {"mousemove", "--window", QString::number(main.id), QString::number(centre.x()), QString::number(centre.y()),
            "click", "1"});
    if (!waitFor([&] { return viewableWindowsOf(pid) > before; }, 20000))
        return false;
    // The bin is the menu's last entry.
    x("xdotool", {"key", "Up", "Return"});
    return true;
}

void TestSecondStart::bringsForwardAsItStands_data()
{
    // dialog is "box" or "bin"; before is "front", "minimised" or "covered", the state of the main
    // window when the second start happens.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("before");
    // The message box is made without a parent (as the delete question is);
    // the recycle bin is a dialog of the window.
    QTest::newRow("message box, window in front") << "box"
                                                  << "front";
    QTest::newRow("recycle bin, window in front") << "bin"
                                                  << "front";
    QTest::newRow("recycle bin, window minimised") << "bin"
                                                   << "minimised";
    QTest::newRow("message box, window covered") << "box"
                                                 << "covered";
}

void TestSecondStart::bringsForwardAsItStands()
{
    QFETCH(QString, dialog);
    QFETCH(QString, before);

    QProcess* first = startProgram();
    QVERIFY(first->waitForStarted());
    const qint64 pid = first->processId();
    auto mainWindow = [&] {
        for (const Client& c : clients())
            if (c.pid == pid && !c.transient)
                return c;
        return Client();
    };
    auto dialogWindow = [&] {
        for (const Client& c : clients())
            if (c.pid == pid && c.transient)
                return c;
        return Client();
    };
    // Waits up to 60 seconds for the main window to be mapped; the first instance's error output
    // is shown if it never is.
    QVERIFY2(waitFor([&] { return mainWindow().viewable; }, 60000), first->readAllStandardError().constData());
    const Client main = mainWindow();
    // The window is activated and synced so that the F2 key below goes to it.
    x("xdotool", {"windowactivate", "--sync", QString::number(main.id)});

    if (dialog == "box")
        x("xdotool", {"key", "F2"}); // print with nothing picked: asks to pick first
    else
        QVERIFY(openRecycleBin(main, pid));
    QVERIFY2(waitFor([&] { return dialogWindow().viewable; }, 30000), "no dialog came up");
    const Client shownDialog = dialogWindow();

    if (before == "minimised") {
        x("xdotool", {"windowminimize", "--sync", QString::number(main.id)});
        QVERIFY(waitFor([&] { return mainWindow().wmState == "Iconic"; }, 10000));
    } else if (before == "covered") {
        auto* cover = new QProcess;
        // The cover process is handed to m_runs together with the program runs.
        m_runs->adopt(cover);
        cover->setProcessEnvironment(displayEnv());
        cover->start("xmessage", {"-geometry", "1200x900+20+40", "another program"});
        QVERIFY(waitFor(
            [&] {
                const QList<Client> all = clients();
                // Three clients are expected, the main window, its dialog and the cover; the cover
                // must be on top and active before the second start.
                return all.size() == 3 && all.last().pid != pid && all.last().viewable
                    && activeWindow() == all.last().id;
            },
            30000));
    }

    QProcess* second = startProgram();
    // The second start must finish within 30 seconds with a normal exit and code 0.
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QByteArray firstLog;
    // Each read drains the pipe, so the first instance's error output is collected across polls
    // until the reopen line appears.
    QVERIFY2(waitFor([&] { return (firstLog += first->readAllStandardError()).contains("reopen requested"); }, 30000),
        firstLog.constData());

    // The window maximised as it was, the dialog on top and taking the keys;
    // nothing of the program hidden or minimised.
    QString seen;
    auto forward = [&] {
        const QList<Client> all = clients();
        seen.clear();
        for (const Client& c : all)
            seen += c.describe() + QLatin1Char('\n');
        seen += QStringLiteral("active 0x%1").arg(activeWindow(), 0, 16);
        // With fewer than two windows the dialog cannot be above the main window.
        if (all.size() < 2)
            return false;
        const Client& top = all.at(all.size() - 1);
        const Client& below = all.at(all.size() - 2);
        auto shown
            = [](const Client& c) { return c.viewable && c.wmState == "Normal" && !c.netStates.contains("HIDDEN"); };
        // The dialog must be topmost and active, the main window directly below it, still
        // maximised both ways, and neither of them hidden or iconic.
        return top.id == shownDialog.id && below.id == main.id && shown(top) && shown(below)
            && below.netStates.contains("MAXIMIZED_VERT") && below.netStates.contains("MAXIMIZED_HORZ")
            && activeWindow() == shownDialog.id;
    };
    QVERIFY2(waitFor(forward, 15000), qPrintable(seen));
    // And it stays so.
    QTest::qWait(1000);
    // Checked again after a second, so that a later change by either program still fails the case.
    QVERIFY2(forward(), qPrintable(seen));
    // The first instance must still be running after handing the request on.
    QCOMPARE(first->state(), QProcess::Running);
}

QTEST_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
