// Outputs on a disk with no or little room: each fails whole, says so, and
// leaves no partial file nor harm to an earlier one at the same name; with
// room they leave the output and nothing else.
#include "printreportex.h"
#include "reportfixture.h"
#include "smalldisk.h"
#include "storebackup.h"

#include <QtTest>

namespace {
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The clinical texts of the store at path, as SQLite reads them.
int clinicalRows(const QString& path)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "counted");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec("SELECT COUNT(*) FROM clinical") && query.next())
            rows = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("counted");
    return rows;
}
} // namespace

class tst_fulldisk : public QObject
{
    Q_OBJECT

private slots:
    void outputs_data();
    void outputs();
};

void tst_fulldisk::outputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("written");
    for (const char* output : {"pdf", "xlsx", "backup"}) {
        QTest::addRow("%s, no room", output) << output << qint64(0) << false << false;
        // Room for the earlier file and a page more: the output is cut short.
        QTest::addRow("%s, a little room, over an earlier file", output) << output << qint64(8192) << true << false;
        QTest::addRow("%s, room enough, over an earlier file", output) << output << qint64(16 << 20) << true << true;
    }
}

void tst_fulldisk::outputs()
{
    QFETCH(QString, output);
    QFETCH(qint64, room);
    QFETCH(bool, earlierFile);
    QFETCH(bool, written);
    ReportFixture::Env env;
    SmallDisk disk(room);
    QVERIFY(disk.isValid());
    const QString target = disk.filePath("report." + output);
    const QByteArray earlier = "an earlier report the user keeps";
    if (earlierFile) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), qint64(earlier.size()));
        QVERIFY(file.flush());
    }

    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nAll, 4864, 25);
    bool ok = false;
    QString error;
    disk.whileFull([&] {
        if (output == "pdf") {
            const reportOutcome outcome = report.pdf(target);
            ok = outcome.ok;
            error = outcome.error;
        } else if (output == "xlsx") {
            const reportOutcome outcome = report.excel(target);
            ok = outcome.ok;
            error = outcome.error;
        } else {
            ok = StoreBackup::backup(target, &error);
        }
    });

    QCOMPARE(ok, written);
    QCOMPARE(entries(disk.path()), written || earlierFile ? QStringList {"report." + output} : QStringList());
    if (!written) {
        if (output != "backup")
            QCOMPARE(error, "无法写入文件：" + target);
        else
            QVERIFY(!error.isEmpty());
        if (earlierFile)
            QCOMPARE(contentsOf(target), earlier);
        return;
    }
    if (output == "pdf")
        QVERIFY(ReportFixture::pdfPageCount(target) >= 1);
    else if (output == "xlsx")
        QVERIFY(ReportFixture::xlsxPart(target, "xl/sharedStrings.xml").contains("安心宠物医院"));
    else
        QCOMPARE(clinicalRows(target), clinicalRows(StoreBackup::storePath()));
}

QTEST_MAIN(tst_fulldisk)
#include "tst_fulldisk.moc"
