#include "stagedoutput.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

stagedOutput::stagedOutput(const QString& _target) : m_target(_target)
{
    // A link chosen as the target is written through, as a direct write
    // would have done, rather than replaced by a file.
    const QFileInfo info(_target);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        m_target = info.symLinkTarget();
}

stagedOutput::~stagedOutput()
{
    if (!m_path.isEmpty() && !m_committed)
        QFile::remove(m_path);
}

bool stagedOutput::create()
{
    // Made with the mode a new file of the user gets (the umask applies), or
    // the mode of the file it is to replace.
    struct stat existing;
    const bool replaces = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    const mode_t mode = replaces ? (existing.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = m_target
            + QStringLiteral(".part-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (replaces)
                ::fchmod(fd, mode);
            ::close(fd);
            m_path = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    qWarning().noquote() << m_target << "cannot be written:" << qt_error_string(errno);
    return false;
}

bool stagedOutput::commit()
{
    if (m_path.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced || std::rename(path.constData(), QFile::encodeName(m_target).constData()) != 0) {
        qWarning().noquote() << m_target << "cannot be replaced:" << qt_error_string(errno);
        return false;
    }
    m_committed = true;
    return true;
}
