/*
 * Checks file copying in Tools, the style sheet loader in CommonHelper and concurrentTool::run,
 * using a TestDir folder where files are needed. Permissions are read as mode bits through stat.
 * QTEST_MAIN builds a QApplication, which the style sheet check reads through qApp.
 */
#include "commonhelper.h"
#include "concurrenttool.h"
#include "testdir.h"
#include "tools.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

// Returns the permission bits, or 0 when stat fails, so a missing file fails any mode check.
static mode_t modeOf(const QString& path)
{
    struct stat st
    { };
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

static QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A resource every Qt Widgets build carries.
static const char* const kResource = ":/qt-project.org/qmessagebox/images/qtlogo-64.png";

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    void copyOfResourceIsOwnerReadWrite();
    void copyFiletoPathKeepsExisting();
    void copyFileForceReplaces();
    void setStyle();
    void concurrentRunKeepsEventsFlowing();
};

void TestTools::copyOfResourceIsOwnerReadWrite()
{
    TestDir dir;
    const QString target = dir.filePath("database.db2");
    // The source is a read-only resource, yet the copy must end up owner read-write.
    Tools::copyFiletoPath(kResource, target);
    QVERIFY(QFile::exists(target));
    // Checked on the bits: as root, access checks would pass anyway.
    QCOMPARE(modeOf(target) & 0600, mode_t(0600));

    const QString forced = dir.filePath("print_logo.png");
    Tools::copyFileForce(kResource, forced);
    QCOMPARE(modeOf(forced) & 0600, mode_t(0600));
    QCOMPARE(contentsOf(forced), contentsOf(kResource));
}

void TestTools::copyFiletoPathKeepsExisting()
{
    TestDir dir;
    QVERIFY(dir.writeFile("database.db3", "records of the clinic"));
    Tools::copyFiletoPath(kResource, dir.filePath("database.db3"));
    QCOMPARE(contentsOf(dir.filePath("database.db3")), QByteArray("records of the clinic"));
}

void TestTools::copyFileForceReplaces()
{
    TestDir dir;
    QVERIFY(dir.writeFile("source.txt", "new"));
    QVERIFY(dir.writeFile("target.txt", "old and longer"));
    // The target is read-only, and copyFileForce must still replace it and leave it owner
    // read-write.
    QFile::setPermissions(dir.filePath("target.txt"), QFileDevice::ReadOwner);
    Tools::copyFileForce(dir.filePath("source.txt"), dir.filePath("target.txt"));
    QCOMPARE(contentsOf(dir.filePath("target.txt")), QByteArray("new"));
    QCOMPARE(modeOf(dir.filePath("target.txt")) & 0600, mode_t(0600));
}

void TestTools::setStyle()
{
    TestDir dir;
    QVERIFY(dir.writeFile("a.qss", "QPushButton { color: red; }"));
    CommonHelper::setStyle(dir.filePath("a.qss"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QPushButton { color: red; }"));
    // A missing file clears the style sheet rather than keeping the previous one.
    CommonHelper::setStyle(dir.filePath("missing.qss"));
    QVERIFY(qApp->styleSheet().isEmpty());
}

void TestTools::concurrentRunKeepsEventsFlowing()
{
    bool timerFired = false;
    // The 10 ms timer fires only if run keeps handling events while it waits for the 200 ms task.
    QTimer::singleShot(10, this, [&] { timerFired = true; });
    const QString result = concurrentTool::run<QString>([] {
        QThread::msleep(200);
        return QStringLiteral("done");
    });
    QCOMPARE(result, QStringLiteral("done"));
    QVERIFY(timerFired);

    // A task that ends at once still returns its result.
    const QStringList quick = concurrentTool::run<QStringList>([] { return QStringList {"ttyUSB0"}; });
    QCOMPARE(quick, QStringList {"ttyUSB0"});
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
