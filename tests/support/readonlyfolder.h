#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A folder holding the given files into which nothing can be written, as on
// a read-only disk or share. Root, whom permission bits do not stop, gets a
// tmpfs mounted read-only; anyone else a folder and files without write
// permission. isValid() only once a write into it was tried and refused;
// holdsItsFiles() whenever the files are in place, so that a test run by root
// where nothing can be mounted may still use it as a folder the program must
// not write to, checking afterwards what it holds.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QMap<QString, QByteArray>& files);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isValid() const { return m_valid; }
    bool holdsItsFiles() const { return m_written; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_written = false;
    bool m_valid = false;
};
