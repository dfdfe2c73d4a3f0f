#include "storetransaction.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

bool StoreTransaction::run(const std::function<bool()>& body)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen() || !db.transaction()) {
        qWarning().noquote() << "StoreTransaction: cannot begin:" << db.lastError().text();
        return false;
    }
    if (body() && db.commit())
        return true;
    qWarning().noquote() << "StoreTransaction: rolled back:" << db.lastError().text();
    db.rollback();
    return false;
}
