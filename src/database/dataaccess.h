#pragma once

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Owns the connections to the reference databases that ship inside the
// program, by name ("configStatic" is the only one). Each is copied out of the
// resources into the working directory at its first use in a run, replacing
// any earlier copy, so edits to the copy never survive a restart.
class dataAccess : public QObject
{
    Q_OBJECT

public:
    static dataAccess* instance();

    // The named connection, open when it could be opened; an invalid
    // connection when the copy could not be made and opened.
    QSqlDatabase getDb(const QString& name);
    // Copies ":/DB/Chinese/<name>.db" into the working directory and opens it
    // as the connection <name>.
    bool connectDb(const QString& name);

    virtual ~dataAccess();

private:
    explicit dataAccess(QObject* parent = nullptr);

    static dataAccess* m_instance;
    QMap<QString, QSqlDatabase> m_configDbs;
};
