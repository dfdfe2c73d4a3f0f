#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

// A folder with little or no room left, for outputs that must fail whole on
// a full disk. Where the test may mount one (root), it is a tmpfs of a few
// pages, filled up to the room asked for; elsewhere it is a plain folder and
// the room is enforced, while whileFull runs, by a file-size limit on the
// process (a write past it fails as it does on a full disk). how() names the
// way taken, for the test's log; VCD_SMALLDISK_NO_MOUNT=1 forces the limit.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 room);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    // An empty folder on the small disk (the filling lives beside it).
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }
    QString how() const { return m_how; }
    // Runs _write with the room as it is: nothing else in the process may
    // write files meanwhile on the limit's way.
    void whileFull(const std::function<void()>& _write) const;

private:
    QTemporaryDir m_mountPoint;
    QString m_path;
    QString m_how;
    bool m_mounted = false;
    qint64 m_room = 0;
};
