#pragma once

// Working folder of a settings test: both record stores copied from the
// shipped seeds and the default connection opened on the one of the chosen
// mode, as the program does at start-up.

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "../database/storefiles.h"
#include "database.h"

namespace StoreSetup {

// mode: "2" serial-mode store (database.db2), "3" network-mode (database.db3).
inline bool openStores(const QString& mode)
{
    if (!StoreFiles::copySeed(QStringLiteral("database.db2"), QStringLiteral("database.db2"))
        || !StoreFiles::copySeed(QStringLiteral("database.db3"), QStringLiteral("database.db3")))
        return false;
    QDir().mkpath(QStringLiteral("saveFile"));
    {
        QSettings ini(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("systemCfg/get"), mode);
    }
    return DataBase::Instance()->openDatabase();
}

inline void closeStores()
{
    DataBase::Instance()->closeDatabase();
}

// Runs sql on the default connection; false when it fails.
inline bool exec(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database());
    return query.exec(sql);
}

inline void setLanguage(const QString& language)
{
    QDir().mkpath(QStringLiteral("saveFile"));
    QSettings ini(QStringLiteral("./saveFile/systemsetting.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ChangeLanguage/Language"), language);
}

} // namespace StoreSetup
