// dbseed: builds an SQLite file from text at build time.
//   dbseed <out.db> <input>...
// Inputs are taken in the order given: a .sql file is executed as it stands,
// a <table>.tsv file is loaded into <table> (resources/db/README.md has the
// format). The output is written beside its final name and renamed only when
// every input succeeded, so a failed build never leaves a half-made seed.

#include "seedtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <sqlite3.h>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

sqlite3* nativeHandle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// A script may hold many statements, which QSqlQuery cannot run in one go.
bool runScript(const QSqlDatabase& db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << ": cannot read: " << file.errorString() << Qt::endl;
        return false;
    }
    const QByteArray sql = file.readAll();
    sqlite3* handle = nativeHandle(db);
    if (!handle) {
        err() << "no SQLite handle" << Qt::endl;
        return false;
    }
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        err() << path << ": " << QString::fromUtf8(message) << Qt::endl;
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool loadTable(const QSqlDatabase& db, const QString& path)
{
    SeedTable table;
    QString error;
    if (!table.read(path, &error) || !table.insertInto(db, &error)) {
        err() << path << ": " << error << Qt::endl;
        return false;
    }
    return true;
}

bool build(const QString& target, const QStringList& inputs)
{
    const QString connection = QStringLiteral("dbseed");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(target);
    if (!db.open()) {
        err() << target << ": " << db.lastError().text() << Qt::endl;
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    bool ok = db.transaction();
    for (const QString& input : inputs) {
        if (!ok)
            break;
        const QString suffix = QFileInfo(input).suffix();
        if (suffix == QLatin1String("sql")) {
            ok = runScript(db, input);
        } else if (suffix == QLatin1String("tsv")) {
            ok = loadTable(db, input);
        } else {
            err() << input << ": neither .sql nor .tsv" << Qt::endl;
            ok = false;
        }
    }
    ok = ok && db.commit();
    if (!ok)
        db.rollback();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        err() << "usage: dbseed <out.db> <input.sql|table.tsv>..." << Qt::endl;
        return 2;
    }
    const QString out = args.takeFirst();
    const QString partial = out + QStringLiteral(".part");
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));

    if (!build(partial, args)) {
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        err() << out << ": cannot write" << Qt::endl;
        return 1;
    }
    return 0;
}
