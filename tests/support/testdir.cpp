/*
 * Makes a fresh temporary folder the working directory for the object's lifetime and restores the
 * previous one in the destructor, before the folder's removal; writeFile creates missing parent
 * folders first.
 */
#include "testdir.h"

#include <QFile>
#include <QFileInfo>

TestDir::TestDir() : m_previous(QDir::currentPath())
{
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

TestDir::~TestDir()
{
    QDir::setCurrent(m_previous);
}

bool TestDir::writeFile(const QString& name, const QByteArray& contents) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(contents) == contents.size();
}
