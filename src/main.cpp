#include "currentlanguage.h"
#include "database.h"
#include "index.h"
#include "log.h"
#include "mysqldata.h"
#include "rabbitmq.h"
#include "singleinstance.h"
#include "tools.h"
#include "translate.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    log::registerLog();
    QApplication a(argc, argv);
    translate::getTranslate();

    qDebug("启动");

    // The seed stores come out of the resources only where no store exists yet.
    Tools::copyFiletoPath(":/DB/Chinese/database.db2", QDir::currentPath() + "/database.db2");
    Tools::copyFiletoPath(":/DB/Chinese/database.db3", QDir::currentPath() + "/database.db3");
    DataBase::Instance()->initTable();

    // Applying a region points the remote database at it and restarts the
    // AMQP client there (the data layer cannot reach the link layer itself).
    CurrentLanguage::setDbsourceHandler([](const QString& region) {
        MysqlData::Instance()->changeDatabase(region);
        Rabbitmq::Instance()->start();
    });

    // The stored language and region are written back and applied.
    CurrentLanguage::setLanguage(CurrentLanguage::getLanguage());
    CurrentLanguage::setDbsource(CurrentLanguage::getDbsource());

    SingleInstance instance;
    if (!instance.tryAcquire()) {
        if (SingleInstance::handOver())
            return 0;
        std::fputs("无法打开事件对象\n", stderr);
        return 1;
    }

    DataBase::Instance()->openDatabase();
    Index w;
    w.show();
    return a.exec();
}
