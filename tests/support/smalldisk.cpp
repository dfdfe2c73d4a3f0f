/*
 * Builds a folder with little room left. When mounting succeeds it is a tmpfs rounded up to whole
 * pages, with a filler file taking all but the asked room. Otherwise it is a plain folder, and
 * whileFull caps file size with RLIMIT_FSIZE while the caller writes. m_path is set only when
 * setup succeeds, so isValid reports the outcome.
 */
#include "smalldisk.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

SmallDisk::SmallDisk(qint64 room) : m_room(room)
{
    if (!m_mountPoint.isValid())
        return;
    const QByteArray point = QFile::encodeName(m_mountPoint.path());
    // Pages are a tmpfs's unit, and "size=0" would mean no limit at all.
    const qint64 page = 4096;
    // Rounds room up to whole pages: room 1000 gives size 4096, and the filler then takes 3096
    // bytes, leaving exactly 1000.
    const qint64 size = qMax(page, (room + page - 1) / page * page);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
    // VCD_SMALLDISK_NO_MOUNT=1 takes the other way where mounting works.
    const bool mayMount = qEnvironmentVariableIntValue("VCD_SMALLDISK_NO_MOUNT") == 0;
    errno = EPERM;
    if (mayMount && ::mount("tmpfs", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0) {
        m_mounted = true;
        m_how = QStringLiteral("tmpfs of %1 bytes").arg(size);
        QDir(m_mountPoint.path()).mkdir(QStringLiteral("out"));
        QFile filler(m_mountPoint.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly) || filler.write(QByteArray(int(size - room), '\0')) != size - room
            || !filler.flush()) {
            qWarning() << "the small disk cannot be filled:" << filler.errorString();
            // Returns before m_path is set, which leaves the object invalid.
            return;
        }
        filler.close();
    } else {
        const QString why = mayMount ? qt_error_string(errno) : QStringLiteral("VCD_SMALLDISK_NO_MOUNT is set");
        m_how = QStringLiteral("file-size limit of %1 bytes (no tmpfs: %2)").arg(room).arg(why);
        QDir(m_mountPoint.path()).mkdir(QStringLiteral("out"));
    }
    m_path = m_mountPoint.filePath(QStringLiteral("out"));
    qInfo().noquote() << "full disk as" << m_how;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
}

void SmallDisk::whileFull(const std::function<void()>& _write) const
{
    if (m_mounted) {
        _write();
        return;
    }
    // A write past the limit then fails with EFBIG instead of ending the
    // process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousAction;
    ::sigaction(SIGXFSZ, &ignore, &previousAction);
    struct rlimit previous;
    ::getrlimit(RLIMIT_FSIZE, &previous);
    struct rlimit limited = previous;
    // SIGXFSZ is ignored before the soft limit drops. The limit caps each file's size, not the
    // total the process writes.
    limited.rlim_cur = rlim_t(m_room);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    _write();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);
}
