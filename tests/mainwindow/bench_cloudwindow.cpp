// Benchmark: a press of the window's "获取网络数据" over one device account
// whose 10,000 cloud reports are all new (the pass, both list reloads, the
// answered completion box), beside the mariadb client running the same
// SELECT, in one run.
// Needs the MariaDB peer (source $VCD_PEER_ENV after scripts/peers/mariadb.sh start).
#include "../database/storefiles.h"
#include "../link/cloudbench.h"
#include "currentlanguage.h"
#include "database.h"
#include "index.h"
#include "messageboxanswer.h"
#include "mysqldata.h"
#include "testdir.h"
#include "userdb.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

using namespace CloudBench;

int main(int argc, char** argv)
{
    // QT_QPA_PLATFORM is set before QApplication is built, because the platform plugin is chosen
    // at construction, so the window can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString missing;
    // All six peer variables must be set. Otherwise the run prints what havePeers left in missing
    // and returns 1 before any file or store is touched.
    if (!CloudIni::havePeers({"VCD_MYSQL_HOST", "VCD_MYSQL_PORT", "VCD_MYSQL_USER", "VCD_MYSQL_PASSWORD",
                                 "VCD_MYSQL_ADMIN_USER", "VCD_MYSQL_ADMIN_PASSWORD"},
            &missing)) {
        std::fprintf(stderr, "MariaDB peer not started: %s\n", qPrintable(missing));
        return 1;
    }
    // Debug messages are dropped and every other type goes to stderr, so the window's chatter does
    // not mix into the timing lines on stdout.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    TestDir dir;
    CloudIni::write(dir.filePath("cloud.ini"));
    CurrentLanguage::setDbsource(QStringLiteral("cn"));
    MysqlData::Instance()->changeDatabase(QStringLiteral("cn"));
    {
        // The inner scope destroys the QSettings, which writes the value to the ini before the
        // store and the window read it. The download bench sets 3 here where it sets 2 in the same
        // key.
        QSettings mode(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
        mode.setValue("systemCfg/get", 3);
    }
    // The || chain stops at the first failing step (copying either seed, creating the tables,
    // opening the store, inserting the bench device), so later steps never run on a broken store.
    if (!StoreFiles::copySeed(QStringLiteral("database.db2"), dir.filePath("database.db2"))
        || !StoreFiles::copySeed(QStringLiteral("database.db3"), dir.filePath("database.db3"))
        || !DataBase::Instance()->initTable() || !DataBase::Instance()->openDatabase()
        || !Userdb().insert(DeviceVo {0, kDevice, "bench"})) {
        std::fprintf(stderr, "cannot open the network-mode store\n");
        return 1;
    }
    QSqlDatabase admin = CloudBench::admin();
    // The open check comes first, so seedReports is never called on a failed admin connection, and
    // the printed lastError then tells why it failed.
    if (!admin.isOpen() || !seedReports(admin)) {
        std::fprintf(stderr, "cannot seed the reports: %s\n", qPrintable(admin.lastError().text()));
        return 1;
    }

    Index w;
    w.show();
    QCoreApplication::processEvents();
    auto* button = w.findChild<QPushButton*>(QStringLiteral("dataButton"));
    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));

    // Both bests start far above any real time, so the first round's values replace them. After
    // that, qMin keeps the fastest round of each.
    double bestPress = 1e12, bestCli = 1e12;
    for (int round = 0; round < kRounds; ++round) {
        // Each round first deletes the device's rows from the local store, so all kReports cloud
        // reports are new again and every round repeats the same pass.
        QSqlQuery clear(QSqlDatabase::database());
        clear.prepare(QStringLiteral("DELETE FROM PanelChkResult WHERE machineid = ?"));
        clear.addBindValue(QString::fromLatin1(kDevice));
        clear.exec();

        // The answer is set up before the click so the completion box is answered with "close"
        // rather than blocking. answer.last() keeps the box's text for the check below.
        MessageBoxAnswer answer({QStringLiteral("close")});
        QElapsedTimer t;
        t.start();
        button->click();
        // click() runs the handler synchronously, so this time covers the pass, both list reloads
        // and the box.
        const double press = msSince(t);
        // A round counts only if the box shows the completion text and the list holds exactly
        // kReports rows. Anything else is printed and ends the run with 1.
        if (answer.last().text != QStringLiteral("数据已获取完毕！") || list->rowCount() != kReports) {
            std::fprintf(stderr, "the press showed \"%s\" and lists %d records\n", qPrintable(answer.last().text),
                list->rowCount());
            return 1;
        }
        const double cli = cliMs();
        std::printf("round %d: button press %8.1f ms   mariadb client %8.1f ms\n", round + 1, press, cli);
        bestPress = qMin(bestPress, press);
        bestCli = qMin(bestCli, cli);
    }

    std::printf("\n%d reports of one device, best of %d rounds:\n", kReports, kRounds);
    std::printf("  button press (pass, two list reloads, box)  %8.1f ms\n", bestPress);
    std::printf("  mariadb client, same SELECT                 %8.1f ms\n", bestCli);
    // A ratio above 1 means the press took longer than the client alone.
    std::printf("  ratio press / client                        %8.2f\n", bestPress / bestCli);

    // The seeded reports are dropped only on this successful path.
    dropReports(admin);
    return 0;
}
