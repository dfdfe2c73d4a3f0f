/*
 * Builds a folder whose files cannot be written. As root it mounts a tmpfs, writes the files, then
 * remounts it read-only; otherwise it drops write permission from the files and the folder. A
 * final write probe decides validity, and the destructor undoes the mount or the permissions.
 */
#include "readonlyfolder.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QMap<QString, QByteArray>& files)
{
    if (!m_dir.isValid())
        return;
    const QByteArray point = QFile::encodeName(m_dir.path());
    const unsigned long flags = MS_NOSUID | MS_NODEV;
    // Two files of 100 and 200 bytes give 1048876 bytes.
    qint64 size = 1 << 20; // and room for the files
    for (const QByteArray& data : files)
        size += data.size();
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", point.constData(), "tmpfs", flags, options.constData()) == 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(m_dir.filePath(it.key()));
        // A failed or short write leaves both flags false.
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return;
    }
    m_written = true;
    if (m_mounted) {
        // The remount comes only after writing, because the files must be in place first.
        if (::mount("tmpfs", point.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | flags, nullptr) != 0) {
            qWarning() << "the folder cannot be made read-only:" << qt_error_string(errno);
            return;
        }
    } else {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QFile::setPermissions(m_dir.filePath(it.key()), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(m_dir.path(),
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                | QFile::ExeOther);
    }
    QFile probe(m_dir.filePath(QStringLiteral("probe")));
    // The folder is valid only when opening the probe for writing fails.
    m_valid = !probe.open(QIODevice::WriteOnly);
    if (!m_valid) {
        qWarning() << "a file could be written into the read-only folder" << m_dir.path();
        probe.remove();
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Either undoes the mount or gives the owner write access back, so the folder can be removed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    else
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
