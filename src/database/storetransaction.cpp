/*
 * run hands the default connection to runOn, which begins a transaction, calls body, and commits
 * only when body returns true; otherwise it logs under who and rolls back.
 */
#include "storetransaction.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

bool StoreTransaction::run(const std::function<bool()>& body)
{
    // Fetched with open set to false, so a closed store fails at begin rather than being opened
    // here.
    return runOn(
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false), "StoreTransaction", body);
}

bool StoreTransaction::runOn(QSqlDatabase db, const char* who, const std::function<bool()>& body)
{
    if (!db.isOpen() || !db.transaction()) {
        qWarning().noquote() << QLatin1String(who) + QLatin1String(": cannot begin:") << db.lastError().text();
        return false;
    }
    if (body() && db.commit())
        return true;
    qWarning().noquote() << QLatin1String(who) + QLatin1String(": rolled back:") << db.lastError().text();
    db.rollback();
    return false;
}
