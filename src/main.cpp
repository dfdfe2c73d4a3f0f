#include "currentlanguage.h"
#include "database.h"
#include "freedmemory.h"
#include "index.h"
#include "log.h"
#include "mysqldata.h"
#include "rabbitmq.h"
#include "singleinstance.h"
#include "storebackup.h"
#include "tools.h"
#include "translate.h"
#include "userdb.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    giveFreedMemoryBack();
    log::registerLog();
    QApplication a(argc, argv);
    translate::getTranslate();

    qDebug("启动");

    // The seed stores come out of the resources only where no store exists
    // yet; a new store is owner-only, as it holds device accounts.
    for (const char* name : {"database.db2", "database.db3"}) {
        const QString target = QDir::currentPath() + "/" + name;
        if (QFile::exists(target))
            continue;
        Tools::copyFiletoPath(QStringLiteral(":/DB/Chinese/") + name, target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    DataBase::Instance()->initTable();

    // Applying a region points the remote database at it and restarts the
    // AMQP client there (the data layer cannot reach the link layer itself).
    CurrentLanguage::setDbsourceHandler([](const QString& region) {
        MysqlData::Instance()->changeDatabase(region);
        Rabbitmq::Instance()->start();
    });

    // The stored language and region are written back and applied.
    CurrentLanguage::applyStoredLanguage();
    CurrentLanguage::setDbsource(CurrentLanguage::getDbsource());

    SingleInstance instance;
    if (!instance.tryAcquire()) {
        if (SingleInstance::handOver())
            return 0;
        std::fputs("无法打开事件对象\n", stderr);
        return 1;
    }

    // A restore cut short (the program killed, the power gone) left copies as
    // large as the store; only now is no other copy of the program at work
    // in this folder.
    StoreBackup::removeRestoreLeftovers(QDir::currentPath());

    // Accounts have one home, the network store, whatever the mode; older
    // versions kept those entered in serial mode in the serial store.
    Userdb::adoptSerialStoreAccounts();

    DataBase::Instance()->openDatabase();
    Index w;
    w.show();
    return a.exec();
}
