/*
 * Gives a test its own serial lines: start() launches one socat per pair, each linking two raw pty
 * ends into a temporary folder, then waits until every link exists and only then exports their
 * names into the environment. The destructor stops the socat processes and puts back each variable
 * start() changed, restoring old values and unsetting those it added.
 */
#include "ptylines.h"

#include "tiedprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

PtyLines::PtyLines(int count) : m_count(count) { }

PtyLines::~PtyLines()
{
    stop();
    for (const auto& saved : qAsConst(m_savedEnv))
        qputenv(saved.first.constData(), saved.second);
    for (const QByteArray& name : qAsConst(m_unsetEnv))
        qunsetenv(name.constData());
}

QString PtyLines::near(int n) const
{
    return m_dir.filePath(QStringLiteral("near%1").arg(n));
}

QString PtyLines::far(int n) const
{
    return m_dir.filePath(QStringLiteral("far%1").arg(n));
}

bool PtyLines::start(QString* error)
{
    // Any failure stops the processes started so far, so a partial start leaves none running.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder for the pty pairs"));
    for (int n = 1; n <= m_count; ++n) {
        // socat ends with the test process even when that one is killed or
        // crashes: a leftover pair would keep its pty open for good.
        auto socat = std::make_unique<TiedProcess>();
        socat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        socat->start(QStringLiteral("socat"),
            {QStringLiteral("pty,raw,echo=0,link=") + near(n), QStringLiteral("pty,raw,echo=0,link=") + far(n)});
        if (!socat->waitForStarted(5000))
            return fail(QStringLiteral("socat does not start: ") + socat->errorString());
        m_socats.push_back(std::move(socat));
    }
    // One 5000 ms budget covers all pairs together, polled every 20 ms, rather than 5000 ms per
    // pair.
    QElapsedTimer t;
    t.start();
    for (int n = 1; n <= m_count; ++n) {
        while (!(QFile::exists(near(n)) && QFile::exists(far(n)))) {
            if (t.elapsed() > 5000)
                return fail(QStringLiteral("pty pair %1 did not come up").arg(n));
            QThread::msleep(20);
        }
    }

    auto exportVar = [this](const QByteArray& name, const QString& value) {
        // A variable set before keeps its old value for the destructor; one unset before is unset
        // again there.
        if (qEnvironmentVariableIsSet(name.constData()))
            m_savedEnv << qMakePair(name, qgetenv(name.constData()));
        else
            m_unsetEnv << name;
        qputenv(name.constData(), value.toLocal8Bit());
    };
    QStringList nears;
    for (int n = 1; n <= m_count; ++n) {
        exportVar("VCD_PTY_NEAR_" + QByteArray::number(n), near(n));
        exportVar("VCD_PTY_FAR_" + QByteArray::number(n), far(n));
        nears << near(n);
    }
    // With three lines this becomes near1:near2:near3, each a full path in the temporary folder.
    exportVar("VETCHEMDESK_EXTRA_PORTS", nears.join(QLatin1Char(':')));
    return true;
}

void PtyLines::stop()
{
    for (auto& socat : m_socats) {
        if (socat->state() != QProcess::NotRunning) {
            socat->terminate();
            // A socat that ignores terminate for 3000 ms is killed, with another 3000 ms wait.
            if (!socat->waitForFinished(3000)) {
                socat->kill();
                socat->waitForFinished(3000);
            }
        }
    }
    m_socats.clear();
}
