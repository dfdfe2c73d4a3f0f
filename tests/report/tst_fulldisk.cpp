// Outputs on a disk with no or little room: each fails whole, says so, and
// leaves no partial file nor harm to an earlier one at the same name; with
// room they leave the output and nothing else. Also a disk that loses a
// file's end without a word.
#include "printreportex.h"
#include "reportfixture.h"
#include "smalldisk.h"
#include "storebackup.h"

#include <QtTest>

#include <atomic>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Bytes that the disk loses, unreported, from the end of a staged
// spreadsheet when the writer closes it; 0 for a sound disk.
std::atomic<int> g_lostTail {0};
} // namespace

// The spreadsheet library writes through stdio: this fclose, found before
// the C library's, plays the disk that loses the end of the file.
extern "C" int fclose(FILE* stream)
{
    using closer = int (*)(FILE*);
    static const closer real = reinterpret_cast<closer>(::dlsym(RTLD_NEXT, "fclose"));
    const int lost = g_lostTail.load();
    if (lost > 0 && stream) {
        const int fd = ::fileno(stream);
        char target[PATH_MAX] = {};
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        struct stat st;
        if (::readlink(link.constData(), target, sizeof target - 1) > 0 && strstr(target, ".xlsx.part-")
            && ::fflush(stream) == 0 && ::fstat(fd, &st) == 0 && st.st_size > lost)
            (void)::ftruncate(fd, st.st_size - lost);
    }
    return real(stream);
}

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
    void pdfShortOnlyAtTheEnd_data();
    void pdfShortOnlyAtTheEnd();
    void spreadsheetLosesItsEnd();
    void backupCutShortLeavesNothing_data();
    void backupCutShortLeavesNothing();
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

void tst_fulldisk::backupCutShortLeavesNothing_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addRow("no room") << qint64(0);
    QTest::addRow("64 KiB") << qint64(64 << 10);
    QTest::addRow("1 MiB") << qint64(1 << 20);
}

// A store larger than SQLite's page cache: the copy spills to its file, with
// a journal beside it, long before it ends. Cut short, neither is left.
void tst_fulldisk::backupCutShortLeavesNothing()
{
    QFETCH(qint64, room);
    ReportFixture::Env env;
    {
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec("CREATE TABLE filler(x)"));
        QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO filler SELECT randomblob(1000) FROM n"));
    }
    QVERIFY(QFileInfo(StoreBackup::storePath()).size() > 2 * room);
    SmallDisk disk(room);
    QVERIFY(disk.isValid());
    bool ok = true;
    QString error;
    disk.whileFull([&] { ok = StoreBackup::backup(disk.filePath("store.db2"), &error); });
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(entries(disk.path()), QStringList());
}

void tst_fulldisk::pdfShortOnlyAtTheEnd_data()
{
    QTest::addColumn<int>("eighths"); // of the whole file's size
    for (int eighths : {2, 4, 7})
        QTest::addRow("room for %d/8 of it", eighths) << eighths;
}

// A one-page report needs no new page, so nothing on the way notices the
// full disk: the PDF engine goes on, the file ends short, and only the check
// of the finished file is left to refuse it.
void tst_fulldisk::pdfShortOnlyAtTheEnd()
{
    QFETCH(int, eighths);
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 3);

    const QString whole = env.dir().filePath("whole.pdf");
    QVERIFY(report.pdf(whole).ok);
    QCOMPARE(ReportFixture::pdfPageCount(whole), 1);
    const qint64 size = QFileInfo(whole).size();

    SmallDisk disk(size * eighths / 8);
    QVERIFY(disk.isValid());
    const QString target = disk.filePath("report.pdf");
    reportOutcome outcome = reportOutcome::success();
    disk.whileFull([&] { outcome = report.pdf(target); });
    QVERIFY2(!outcome.ok,
        qPrintable(QStringLiteral("%1 bytes of %2 claimed written").arg(QFileInfo(target).size()).arg(size)));
    QCOMPARE(outcome.error, "无法写入文件：" + target);
    QCOMPARE(entries(disk.path()), QStringList());
}

// The spreadsheet library reports every write the disk refuses, so a full
// disk never gets past it; a disk that drops the end of the archive without
// an error does, and only the check of the finished file stops it.
void tst_fulldisk::spreadsheetLosesItsEnd()
{
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 3);
    const QString target = env.dir().filePath("report.xlsx");
    const QStringList before = entries(env.dir().path());
    g_lostTail = 22; // the archive's closing record
    const reportOutcome outcome = report.excel(target);
    g_lostTail = 0;
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, "无法写入文件：" + target);
    QCOMPARE(entries(env.dir().path()), before);

    // The same disk, sound again.
    QVERIFY(report.excel(target).ok);
    QVERIFY(ReportFixture::xlsxPart(target, "xl/sharedStrings.xml").contains("安心宠物医院"));
}

QTEST_MAIN(tst_fulldisk)
#include "tst_fulldisk.moc"
