#include "dataaccess.h"

#include "tools.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>

dataAccess* dataAccess::m_instance = nullptr;

dataAccess::dataAccess(QObject* parent) : QObject(parent)
{
    connectDb(QStringLiteral("configStatic"));
}

dataAccess::~dataAccess()
{
    const QStringList names = m_configDbs.keys();
    for (const QString& name : names)
        m_configDbs[name].close();
    m_configDbs.clear(); // drop the handles before the registrations go
    for (const QString& name : names)
        QSqlDatabase::removeDatabase(name);
}

dataAccess* dataAccess::instance()
{
    if (!m_instance)
        m_instance = new dataAccess;
    return m_instance;
}

bool dataAccess::connectDb(const QString& name)
{
    const QString fileName = name + QStringLiteral(".db");
    const QString target = QDir::currentPath() + QLatin1Char('/') + fileName;

    // A connection of this name may already point at the file: close it
    // before its file is replaced, and reuse the registration.
    m_configDbs.remove(name);
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.close();

    QFile::remove(target);
    qDebug().noquote() << target;
    Tools::copyFileForce(QStringLiteral(":/DB/Chinese/") + fileName, target);

    // SQLite would open a missing file as a new empty database: a copy that
    // failed must fail here, so the next use tries again.
    if (!QFile::exists(target)) {
        qDebug().noquote() << name << "open fail!!! "
                           << "cannot copy to" << target;
        return false;
    }
    db.setDatabaseName(target);
    if (!db.open()) {
        qDebug().noquote() << name << "open fail!!! " << db.lastError().text();
        return false;
    }
    m_configDbs.insert(name, db);
    return true;
}

QSqlDatabase dataAccess::getDb(const QString& name)
{
    auto it = m_configDbs.find(name);
    if (it == m_configDbs.end()) {
        if (!connectDb(name))
            return QSqlDatabase();
        return m_configDbs.value(name);
    }
    if (!it->isOpen() && !it->open())
        qDebug().noquote() << name << "open fail!!! " << it->lastError().text();
    return *it;
}
