#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder that is the process's working directory for the
// lifetime of the object; the previous working directory comes back and the
// folder is removed afterwards. The program reads and writes its stores and
// settings through the working directory, so each test case gets its own.
class TestDir
{
public:
    TestDir();
    ~TestDir();
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // Absolute path of a file inside the folder.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes a text file (folders created as needed); returns false on failure.
    bool writeFile(const QString& name, const QByteArray& contents) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
