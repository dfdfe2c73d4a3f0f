#pragma once

// Another program on a store file: SQLite's command-line tool as a child
// process, fed statements on its input and left as a user leaves it: still
// in its transaction, or killed amid it (as a crash leaves the file).
//
//     SqliteWriter writer;
//     QVERIFY(writer.start(store));
//     QVERIFY(writer.run("PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE id % 4 = 0;"));
//     writer.kill();

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class SqliteWriter
{
public:
    ~SqliteWriter() { kill(); }

    // Starts the tool on path; it waits for another program's lock as long
    // as the program does.
    bool start(const QString& path)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (tool.isEmpty()) {
            qWarning("the sqlite3 command-line tool is missing");
            return false;
        }
        m_process.start(tool, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), path});
        return m_process.waitForStarted();
    }

    // Runs sql and waits until the tool has done it; the lines it printed,
    // or {"<failed>", its error} when it stopped.
    QStringList query(const QByteArray& sql)
    {
        const QByteArray mark = "done-" + QByteArray::number(++m_runs);
        m_process.write(sql + "\nSELECT '" + mark + "';\n");
        QByteArray said;
        while (!said.contains(mark + '\n') && m_process.waitForReadyRead(60000))
            said += m_process.readAllStandardOutput();
        if (!said.contains(mark + '\n'))
            return {QStringLiteral("<failed>"), QString::fromUtf8(m_process.readAllStandardError())};
        QStringList lines = QString::fromUtf8(said.left(said.indexOf(mark))).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

    bool run(const QByteArray& sql)
    {
        const QStringList said = query(sql);
        if (said.value(0) != QLatin1String("<failed>"))
            return true;
        qWarning().noquote() << "sqlite3:" << said.value(1);
        return false;
    }

    // As a crash ends it: its locks go, its files stay as they are.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QProcess m_process;
    int m_runs = 0;
};

// Leaves a log beside target that is no part of what a backup writes there:
// with "-journal", a writer on target killed amid a large delete, its pages
// spilled; with "-wal", the uncheckpointed log of another store of the same
// shape, copied beside it. True when the log is there.
inline bool leaveLogBeside(const QString& target, const QString& another, const QString& log)
{
    SqliteWriter writer;
    if (log == QLatin1String("-journal")) {
        if (!writer.start(target)
            || !writer.run("PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE id % 4 = 0;"))
            return false;
    } else if (!writer.start(another)
        || !writer.run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                       "UPDATE PanelChkResult SET mastername = 'another ' || id;")
        || !QFile::copy(another + "-wal", target + "-wal")) {
        return false;
    }
    writer.kill();
    return QFileInfo(target + log).size() > 0;
}
