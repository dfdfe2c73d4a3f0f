#include "tools.h"

#include <QFile>

// A copy out of the read-only resources is read-only itself; the stores and
// settings copied this way must be readable and writable by their owner.
static void makeOwnerReadWrite(const QString& path)
{
    QFile::setPermissions(path,
        QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser);
}

void Tools::copyFiletoPath(QString source_file, QString destfile)
{
    if (QFile::exists(destfile))
        return;
    if (QFile::copy(source_file, destfile))
        makeOwnerReadWrite(destfile);
}

void Tools::copyFileForce(QString source_file, QString destfile)
{
    if (QFile::exists(destfile))
        QFile::remove(destfile);
    if (QFile::copy(source_file, destfile))
        makeOwnerReadWrite(destfile);
}
