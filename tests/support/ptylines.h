#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Serial lines of the test's own: socat pty pairs in a temporary folder, so
// tests run side by side (ctest -j) never open each other's lines. While the
// object lives, the environment names its lines the way the pty peer
// (scripts/peers/pty.sh) names the shared ones:
//   VCD_PTY_NEAR_n / VCD_PTY_FAR_n  the program's and the analyzer's ends
//   VETCHEMDESK_EXTRA_PORTS         the near ends, so the port scan of this
//                                   process and its children sees only them
// The previous values come back afterwards. The socat processes end with the
// object, or with the test process if it dies first.
class PtyLines
{
public:
    explicit PtyLines(int count = 3);
    ~PtyLines();
    PtyLines(const PtyLines&) = delete;
    PtyLines& operator=(const PtyLines&) = delete;

    // Starts the pairs and exports their names; false (with the reason in
    // error) when socat is missing or a pair does not come up in 5 s.
    bool start(QString* error = nullptr);
    // Ends of line n, counted from 1.
    QString near(int n) const;
    QString far(int n) const;

private:
    void stop();

    int m_count;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QProcess>> m_socats;
    QList<QPair<QByteArray, QByteArray>> m_savedEnv; // name, value ("" = unset)
    QList<QByteArray> m_unsetEnv;
};
