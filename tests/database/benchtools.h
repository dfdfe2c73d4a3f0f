#pragma once

// Shared by the benchmarks: the best of several runs, the time the sqlite3
// tool itself reports for a statement, and fresh seed stores to measure in.

#include "database.h"
#include "storefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>

inline double best(int runs, const std::function<double()>& run)
{
    double b = 1e300;
    for (int i = 0; i < runs; ++i)
        b = std::min(b, run());
    return b;
}

// The statement time the sqlite3 tool reports (".timer on"), its rows written
// to /dev/null; the best of three runs.
inline double sqliteTool(const QString& file, const QString& sql)
{
    return best(3, [&] {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file});
        p.write(QStringLiteral(".timer on\n.once /dev/null\n%1;\n").arg(sql).toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        const QRegularExpression re(QStringLiteral("Run Time: real ([0-9.]+)"));
        const auto match = re.match(QString::fromUtf8(p.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toDouble() * 1000.0 : -1.0;
    });
}

// Both seed stores copied afresh into dir (the working directory), upgraded
// as at start-up, and the store of the current mode opened.
inline bool freshSeedStores(const QDir& dir)
{
    for (const QString name : {QStringLiteral("database.db2"), QStringLiteral("database.db3")}) {
        QFile::remove(dir.filePath(name));
        if (!StoreFiles::copySeed(name, dir.filePath(name))) {
            std::fprintf(stderr, "cannot copy the seed stores\n");
            return false;
        }
    }
    DataBase::Instance()->initTable();
    return DataBase::Instance()->openDatabase();
}
