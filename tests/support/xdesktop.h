#pragma once

// An X desktop of the test's own: an Xvfb server on a display number it
// chooses itself (tests run side by side) with openbox managing its windows,
// for tests that watch the real program as a window manager shows it.

#include "waitfor.h"

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

class XDesktop
{
public:
    ~XDesktop() { stop(); }

    // Starts the server and the window manager; an empty text when both run,
    // else what went wrong.
    QString start(const QSize& screen)
    {
        m_xvfb.setStandardErrorFile(QProcess::nullDevice());
        m_xvfb.start("Xvfb",
            {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                "-nolisten", "tcp"});
        if (!m_xvfb.waitForStarted()
            || !waitFor([this] { return m_xvfb.canReadLine() || m_xvfb.state() != QProcess::Running; }, 30000))
            return QStringLiteral("Xvfb named no display");
        bool ok = false;
        const int number = m_xvfb.readLine().trimmed().toInt(&ok);
        if (!ok)
            return QStringLiteral("Xvfb named no display");
        m_display = QStringLiteral(":%1").arg(number);

        m_wm.setProcessEnvironment(env());
        m_wm.setStandardErrorFile(QProcess::nullDevice());
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        m_wm.start("openbox", {});
        if (!m_wm.waitForStarted()
            || !waitFor([this] { return x("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); },
                30000))
            return QStringLiteral("openbox did not take the display");
        return QString();
    }

    void stop()
    {
        for (QProcess* p : {&m_wm, &m_xvfb}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // The environment of a program shown on this desktop.
    QProcessEnvironment env() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.remove("XAUTHORITY");
        return env;
    }

    // Runs an X tool (xprop, xdotool, xwininfo) on this desktop; its output.
    QString x(const QString& tool, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(tool, args);
        if (!p.waitForFinished(20000))
            p.kill();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

private:
    QProcess m_xvfb;
    QProcess m_wm;
    QString m_display;
};
