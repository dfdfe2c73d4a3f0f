/*
 * Qt Test checks of commonFunc: table-driven rows for unit conversion, range and limit formatting
 * and unit names, organ group lookup, the sizes of the unit tables and the rank map, and detection
 * of a file in use, plus replaceFile and modifyFileWriteUser. The lock checks need another process
 * to hold the lock. lockInChild forks a child that takes an fcntl lock and reports back through a
 * pipe. flockHeldLocked runs the flock utility through QProcess. Every lock check also confirms
 * that isFileLocked leaves the file's contents as they were.
 */
#include "commonfunc.h"
#include "readonlyfolder.h"
#include "testdir.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    // An unopenable file gives an empty array, so a comparison with the expected contents fails
    // instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A child process that holds a POSIX (fcntl) write lock on `path` until it is
// killed. Returns its pid once the lock is held, or -1.
pid_t lockInChild(const QString& path)
{
    // The pipe is the handshake: the parent reads only after the child holds the lock, so
    // isFileLocked never runs before the lock exists.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    // Encoded in the parent, so the child has nothing left to convert or allocate.
    const QByteArray name = QFile::encodeName(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls in the child of a threaded process.
        ::close(ready[0]);
        const int fd = ::open(name.constData(), O_RDWR);
        // Zero start and length lock the whole file, since a length of 0 reaches to the end of the
        // file.
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // F_SETLKW waits for the lock; a failed open or lock ends the child without sending the
        // byte.
        if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0)
            ::_exit(1);
        const char ok = 'L';
        if (::write(ready[1], &ok, 1) != 1)
            ::_exit(1);
        // The child idles holding the lock until stopChild or the failure path kills it.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char got = 0;
    // The parent closed its write end first, so a child that exits early makes read return 0
    // instead of blocking for ever.
    const bool locked = pid > 0 && ::read(ready[0], &got, 1) == 1 && got == 'L';
    ::close(ready[0]);
    // A failed fork returns -1 here too; a child that never locked is killed and reaped so it does
    // not outlive the test.
    if (!locked && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// Runs isFileLocked while `flock <mode> path cat` holds the lock: cat echoes
// a line only once flock has taken the lock, and ends (releasing it) when its
// input closes. 1 locked, 0 not locked, -1 the holder did not start.
int flockHeldLocked(const QString& path, const char* mode)
{
    QProcess holder;
    // Arguments are the flock mode, the file and the command run while the lock is held.
    holder.start(QStringLiteral("flock"), {QString::fromLatin1(mode), path, QStringLiteral("cat")});
    if (!holder.waitForStarted(5000))
        return -1;
    holder.write("held\n");
    // A timeout in either wait gives -1, which fails the row's comparison with 1 or 0.
    if (!holder.waitForReadyRead(5000))
        return -1;
    // Checked while cat is still waiting on its input, so the lock is certainly held.
    const int locked = commonFunc::isFileLocked(path) ? 1 : 0;
    // Closing the input ends cat and releases the lock before the next check.
    holder.closeWriteChannel();
    holder.waitForFinished(5000);
    return locked;
}

// SIGKILL cannot be caught; waitpid then waits until the child is gone and its lock released.
void stopChild(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

} // namespace

// Each _data slot feeds the slot of the same name, which runs once per row.
class TestCommonFunc : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void organs_data();
    void organs();
    void unitTables();
    void projectOrder();
    void fileLocked();
    void readOnlyFileIsNotLocked_data();
    void readOnlyFileIsNotLocked();
    void replaceFile();
};

// op: value (calcValue), result (calcResult, b = converted lower bound),
// restore (restoreValue), range (calcRange), limit (calcLimit),
// unit (getUnit with stored unit `stored`).
// outA/outB: the bounds or limits after the call (range and limit only).
void TestCommonFunc::conversions_data()
{
    // One set of columns serves every operation; unused columns hold 0.0 or an empty text.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("outA");
    QTest::addColumn<double>("outB");

    // Default-constructed and empty, used as the unused text of the limit rows.
    const QString none;
    // calcValue
    QTest::newRow("value GLU sys1") << "value"
                                    << "GLU" << 5.5 << 0.0 << 1 << "99" << 0.0 << 0.0;
    // The same input differs between systems 1 and 2 ("99" against "0.99"), so each system has its
    // own table; system 7 converts as system 2 does.
    QTest::newRow("value GLU sys2") << "value"
                                    << "GLU" << 5.5 << 0.0 << 2 << "0.99" << 0.0 << 0.0;
    QTest::newRow("value GLU sys0") << "value"
                                    << "GLU" << 5.5 << 0.0 << 0 << "5.5" << 0.0 << 0.0;
    QTest::newRow("value GLU sys7 uses table 2") << "value"
                                                 << "GLU" << 5.5 << 0.0 << 7 << "0.99" << 0.0 << 0.0;
    QTest::newRow("value ALB keeps decimal") << "value"
                                             << "ALB" << 30.0 << 0.0 << 1 << "3.0" << 0.0 << 0.0;
    QTest::newRow("value Mg2+ two decimals") << "value"
                                             << "Mg2+" << 1.0 << 0.0 << 1 << "2.43" << 0.0 << 0.0;
    // An item without a row in the chosen table comes back with its value unchanged.
    QTest::newRow("value no row") << "value"
                                  << "Na+" << 145.0 << 0.0 << 1 << "145" << 0.0 << 0.0;
    QTest::newRow("value no row in table 2") << "value"
                                             << "ALB" << 30.0 << 0.0 << 2 << "30" << 0.0 << 0.0;
    // Lookup is case-sensitive: "glu" finds no row and is not converted.
    QTest::newRow("value case-sensitive name") << "value"
                                               << "glu" << 5.5 << 0.0 << 1 << "5.5" << 0.0 << 0.0;
    // Large values print with six significant digits in exponent form.
    QTest::newRow("value g6 large") << "value"
                                    << "ALT" << 1234567.0 << 0.0 << 0 << "1.23457e+06" << 0.0 << 0.0;
    // -1000 marks a missing value and is never converted, in either system.
    QTest::newRow("value missing sys1") << "value"
                                        << "GLU" << -1000.0 << 0.0 << 1 << "-1000" << 0.0 << 0.0;
    QTest::newRow("value missing sys2") << "value"
                                        << "CRE" << -1000.0 << 0.0 << 2 << "-1000" << 0.0 << 0.0;
    // calcResult
    QTest::newRow("result negative, bound 0") << "result"
                                              << "ALT" << -3.2 << 0.0 << 0 << "0" << 0.0 << 0.0;
    // With lower bound 0 a negative result reads "0"; with bound 5 the same -3.2 is kept.
    QTest::newRow("result negative, bound 5") << "result"
                                              << "ALT" << -3.2 << 5.0 << 0 << "-3.2" << 0.0 << 0.0;
    // A missing -1000 is never clamped to 0, converted or not.
    QTest::newRow("result missing, bound 0") << "result"
                                             << "ALT" << -1000.0 << 0.0 << 0 << "-1000" << 0.0 << 0.0;
    QTest::newRow("result missing, converted") << "result"
                                               << "GLU" << -1000.0 << 0.0 << 1 << "-1000" << 0.0 << 0.0;
    QTest::newRow("result negative converted") << "result"
                                               << "GLU" << -0.2 << 0.0 << 1 << "0" << 0.0 << 0.0;
    // restoreValue
    QTest::newRow("restore GLU sys1") << "restore"
                                      << "GLU" << 99.0 << 0.0 << 1 << "5.50" << 0.0 << 0.0;
    // restoreValue undoes calcValue: 99 in system 1 and 0.99 in system 2 both give 5.50, with two
    // decimals.
    QTest::newRow("restore GLU sys2") << "restore"
                                      << "GLU" << 0.99 << 0.0 << 2 << "5.50" << 0.0 << 0.0;
    QTest::newRow("restore sys0") << "restore"
                                  << "GLU" << 99.0 << 0.0 << 0 << "99" << 0.0 << 0.0;
    QTest::newRow("restore no row") << "restore"
                                    << "Na+" << 145.0 << 0.0 << 1 << "145" << 0.0 << 0.0;
    QTest::newRow("restore missing") << "restore"
                                     << "GLU" << -1000.0 << 0.0 << 1 << "-1000" << 0.0 << 0.0;
    // calcRange
    QTest::newRow("range CRE sys1") << "range"
                                    << "CRE" << 44.0 << 159.0 << 1 << "0.5-1.7" << 0.5 << 1.7;
    // In system 0 the bounds are printed as given and written back unchanged.
    QTest::newRow("range CRE sys0") << "range"
                                    << "CRE" << 44.0 << 159.0 << 0 << "44-159" << 44.0 << 159.0;
    // Converted bounds take two decimals in the text, and a and b are left holding 0.7 and 1.1.
    QTest::newRow("range GLU sys2") << "range"
                                    << "GLU" << 3.9 << 6.1 << 2 << "0.70-1.10" << 0.7 << 1.1;
    QTest::newRow("range no row") << "range"
                                  << "ALT" << 8.2 << 57.0 << 1 << "8.2-57" << 8.2 << 57.0;
    // A missing bound is no bound: never written as -1000, never converted.
    QTest::newRow("range missing lower") << "range"
                                         << "CRE" << -1000.0 << 159.0 << 1 << "≤1.7" << -1000.0 << 1.7;
    // A missing upper bound gives "≥" and the converted lower bound; 3.9 becomes 70 in both text
    // and bound.
    QTest::newRow("range missing upper") << "range"
                                         << "GLU" << 3.9 << -1000.0 << 1 << "≥70" << 70.0 << -1000.0;
    QTest::newRow("range missing upper, no row") << "range"
                                                 << "ALT" << 8.2 << -1000.0 << 1 << "≥8.2" << 8.2 << -1000.0;
    QTest::newRow("range missing lower, no row") << "range"
                                                 << "ALT" << -1000.0 << 57.0 << 0 << "≤57" << -1000.0 << 57.0;
    // With both bounds missing the text is empty and both stay -1000.
    QTest::newRow("range missing both") << "range"
                                        << "GLU" << -1000.0 << -1000.0 << 2 << "" << -1000.0 << -1000.0;
    QTest::newRow("range missing both, no row") << "range"
                                                << "ALT" << -1000.0 << -1000.0 << 0 << "" << -1000.0 << -1000.0;
    // calcLimit (text unused)
    QTest::newRow("limit none sys0") << "limit"
                                     << "ALT" << 100000.0 << 100000.0 << 0 << none << 0.0 << 0.0;
    // A limit of 100000, the "none" of these rows, comes back as 0 in either system, while the
    // other limit is still converted.
    QTest::newRow("limit none sys1") << "limit"
                                     << "GLU" << 100000.0 << 33.3 << 1 << none << 0.0 << 599.0;
    QTest::newRow("limit GLU sys1") << "limit"
                                    << "GLU" << 1.1 << 33.3 << 1 << none << 20.0 << 599.0;
    // System 0 leaves both limits as given.
    QTest::newRow("limit sys0 unchanged") << "limit"
                                          << "GLU" << 1.1 << 33.3 << 0 << none << 1.1 << 33.3;
    // A missing lower limit stays -1000 while the upper one is converted.
    QTest::newRow("limit missing sys2") << "limit"
                                        << "CRE" << -1000.0 << 2000.0 << 2 << none << -1000.0 << 220.0;
    // getUnit (stored unit "umol/L")
    QTest::newRow("unit NH3 sys1") << "unit"
                                   << "NH3" << 0.0 << 0.0 << 1 << "ug/dL" << 0.0 << 0.0;
    // NH3 has a row for system 1 only, so system 2 returns the stored unit.
    QTest::newRow("unit NH3 sys2 no row") << "unit"
                                          << "NH3" << 0.0 << 0.0 << 2 << "umol/L" << 0.0 << 0.0;
    QTest::newRow("unit NH3 sys0") << "unit"
                                   << "NH3" << 0.0 << 0.0 << 0 << "umol/L" << 0.0 << 0.0;
    QTest::newRow("unit GLU sys2") << "unit"
                                   << "GLU" << 0.0 << 0.0 << 2 << "g/L" << 0.0 << 0.0;
}

void TestCommonFunc::conversions()
{
    QFETCH(QString, op);
    QFETCH(QString, item);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, unitSystem);
    QFETCH(QString, text);
    QFETCH(double, outA);
    QFETCH(double, outB);

    // The op column picks the function; an unknown op fails the row instead of passing silently.
    if (op == "value") {
        QCOMPARE(commonFunc::calcValue(item, a, unitSystem), text);
    } else if (op == "result") {
        QCOMPARE(commonFunc::calcResult(item, a, unitSystem, b), text);
    } else if (op == "restore") {
        QCOMPARE(commonFunc::restoreValue(item, a, unitSystem), text);
    } else if (op == "range") {
        QCOMPARE(commonFunc::calcRange(item, a, b, unitSystem), text);
        // calcRange writes the converted bounds back into a and b, so both are checked after the
        // text.
        QCOMPARE(a, outA);
        QCOMPARE(b, outB);
    } else if (op == "limit") {
        // calcLimit converts both limits in place; only the variables are checked.
        commonFunc::calcLimit(item, unitSystem, a, b);
        QCOMPARE(a, outA);
        QCOMPARE(b, outB);
    } else if (op == "unit") {
        // Every unit row uses the same stored unit, "umol/L".
        QCOMPARE(commonFunc::getUnit(item, QStringLiteral("umol/L"), unitSystem), text);
    } else {
        QFAIL("unknown operation");
    }
}

void TestCommonFunc::organs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("group");
    QTest::newRow("GGT") << "GGT"
                         << "肝脏";
    QTest::newRow("A/G") << "A/G"
                         << "计算值";
    QTest::newRow("Na/K") << "Na/K"
                          << "计算值";
    QTest::newRow("pH") << "pH"
                        << "血气";
    QTest::newRow("NH3") << "NH3"
                         << "血气";
    QTest::newRow("TBIL") << "TBIL"
                          << "肝胆";
    // A group may name several organs, separated by a comma.
    QTest::newRow("LDH") << "LDH"
                         << "心肌,骨骼肌";
    QTest::newRow("CRE") << "CRE"
                         << "肾脏";
    QTest::newRow("AMY") << "AMY"
                         << "胰脏";
    QTest::newRow("LPS") << "LPS"
                         << "全身";
    // A name in the wrong case, like an empty one, gets the same fallback group as LPS.
    QTest::newRow("exact case") << "ggt"
                                << "全身";
    QTest::newRow("empty") << ""
                           << "全身";
}

void TestCommonFunc::organs()
{
    QFETCH(QString, item);
    QFETCH(QString, group);
    QCOMPARE(commonFunc::getOrgansByName(item), group);
}

void TestCommonFunc::unitTables()
{
    // "BUN" is listed twice in the first table.
    QCOMPARE(commonFunc::unitMapEn.size(), 23);
    // unitMapWished is the second table, used by systems 2 and 7 in the conversion rows.
    QCOMPARE(commonFunc::unitMapWished.size(), 11);
    // Of the two BUN entries, the kept one must have these unit, ratio and decimals.
    const auto bun = commonFunc::unitMapEn.constFind(QStringLiteral("BUN"));
    QVERIFY(bun != commonFunc::unitMapEn.constEnd());
    QCOMPARE(bun->unit, QStringLiteral("mg/dL"));
    QCOMPARE(bun->ratio, 2.8);
    QCOMPARE(bun->decimal, 1);
}

void TestCommonFunc::projectOrder()
{
    // The position in this list is the rank each item must map to.
    const QStringList byRank = {
        "ALB",
        "TP",
        "GLOB",
        "A/G",
        "CHE",
        "TBA",
        "ALP",
        "GGT",
        "ALT",
        "AST",
        "AST/ALT",
        "TBIL",
        "DBIL",
        "IBIL",
        "PHOS",
        "UA",
        "BUN",
        "UREA",
        "CRE",
        "BUN/CRE",
        "UREA/CRE",
        "AMY",
        "CK",
        "LDH",
        "a-HBDH",
        "a-HBDH/LDH",
        "CK-MB",
        "Ca",
        "C-Ca",
        "Ca*P",
        "HCY",
        "FRUC",
        "GLU",
        "TC",
        "CHOL",
        "TG",
        "HDL-C",
        "LDL-C",
        "K+",
        "Na+",
        "Cl-",
        "Mg2+",
        "Osm",
        "Na/K",
        "AG",
        "CO2",
        "tCO2",
        "NH3",
        "pH",
        "LAC",
        "APTT",
        "PT",
        "TT",
        "FIB",
        "CRP",
        "cCRP",
        "LPS",
        "SAA",
        "fSAA",
    };
    const QMap<QString, int>& order = commonFunc::m_mapProject;
    QCOMPARE(order.size(), byRank.size());
    // The default -1 makes a name absent from the map fail instead of matching rank 0.
    for (int rank = 0; rank < byRank.size(); ++rank)
        QCOMPARE(order.value(byRank.at(rank), -1), rank);

    // Readers look items up with default 0: unlisted items rank with "ALB".
    QCOMPARE(order.value(QStringLiteral("XYZ"), 0), 0);
    // Keys are case-sensitive: wrong-case names are absent and so read as rank 0.
    QVERIFY(!order.contains(QStringLiteral("alb")));
    QVERIFY(!order.contains(QStringLiteral("PH")));

    // Iteration is in key order (the map is keyed by text, not by rank).
    QStringList keys = byRank;
    // QString's ordering is the one QMap sorts its keys by, so the sorted list must equal keys()
    // exactly.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(order.keys(), keys);
}

void TestCommonFunc::fileLocked()
{
    TestDir dir;
    QVERIFY(dir.isValid());
    const QByteArray contents("name,value\nGLU,5.5\n");
    QVERIFY(dir.writeFile("report.xlsx", contents));
    const QString path = dir.filePath("report.xlsx");

    // The test fails unless isFileLocked logs this line for the missing file.
    QTest::ignoreMessage(QtDebugMsg, "File does not exist.");
    QVERIFY(!commonFunc::isFileLocked(dir.filePath("missing.xlsx")));

    // A plain file is not in use, and checking it must not change its contents.
    QVERIFY(!commonFunc::isFileLocked(path));
    QCOMPARE(contentsOf(path), contents);

    // A POSIX write lock held by another process.
    const pid_t child = lockInChild(path);
    QVERIFY(child > 0);
    // Stored before stopChild and checked after it, so a failing QVERIFY cannot return with the
    // child still alive.
    const bool fcntlLocked = commonFunc::isFileLocked(path);
    stopChild(child);
    QVERIFY(fcntlLocked);
    QCOMPARE(contentsOf(path), contents);
    // Once the holder is dead the same file is free again.
    QVERIFY(!commonFunc::isFileLocked(path));

    // flock() locks held by another process (util-linux flock): a write lock
    // counts, a shared (read) lock does not.
    QCOMPARE(flockHeldLocked(path, "-x"), 1);
    QCOMPARE(contentsOf(path), contents);
    // A shared lock leaves the file writable, so isFileLocked reports it free.
    QCOMPARE(flockHeldLocked(path, "-s"), 0);

    // Office suites mark an open document by a lock file beside it.
    for (const QString& lockName : {QStringLiteral(".~lock.report.xlsx#"), QStringLiteral("~$report.xlsx")}) {
        // The lock file's contents do not matter; its presence beside the file is enough.
        QVERIFY(dir.writeFile(lockName, "user"));
        QVERIFY2(commonFunc::isFileLocked(path), qPrintable(lockName));
        // Removed before the next name, so each lock file is tested alone and the final check sees
        // none.
        QVERIFY(QFile::remove(dir.filePath(lockName)));
    }
    QVERIFY(!commonFunc::isFileLocked(path));
    QCOMPARE(contentsOf(path), contents);
}

void TestCommonFunc::readOnlyFileIsNotLocked_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("locked");
    QTest::newRow("alone") << QStringList {"report.xlsx"} << false;
    // A lock file beside a read-only file still counts as in use.
    QTest::newRow("open in an office suite") << QStringList {"report.xlsx", ".~lock.report.xlsx#"} << true;
}

// A file that cannot be written (its folder is read-only) is no file in use:
// saying so would send the user looking for a program that does not exist.
void TestCommonFunc::readOnlyFileIsNotLocked()
{
    QFETCH(QStringList, files);
    QFETCH(bool, locked);
    QMap<QString, QByteArray> contents;
    for (const QString& name : files)
        contents.insert(name, "kept");
    // ReadOnlyFolder creates the listed files in a folder the test cannot write to.
    const ReadOnlyFolder folder(contents);
    QVERIFY(folder.isValid());
    QCOMPARE(commonFunc::isFileLocked(folder.filePath("report.xlsx")), locked);
}

void TestCommonFunc::replaceFile()
{
    TestDir dir;
    QVERIFY(dir.writeFile("new.png", "new picture"));
    QVERIFY(dir.writeFile("old.png", "old picture"));
    const QString source = dir.filePath("new.png");
    const QString target = dir.filePath("old.png");

    // A read-only earlier copy is replaced.
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // replaceFile must replace even a target its owner cannot write.
    commonFunc::replaceFile(source, target);
    QCOMPARE(contentsOf(target), QByteArray("new picture"));

    // A missing target is simply copied.
    const QString fresh = dir.filePath("fresh.png");
    commonFunc::replaceFile(source, fresh);
    QCOMPARE(contentsOf(fresh), QByteArray("new picture"));

    // Write-by-owner is added once; a second call finds it set.
    QVERIFY(QFile::setPermissions(fresh, QFileDevice::ReadOwner));
    // modifyFileWriteUser returns true only when it had to add write-by-owner.
    QVERIFY(modifyFileWriteUser(fresh));
    QVERIFY(QFile::permissions(fresh) & QFileDevice::WriteOwner);
    QVERIFY(!modifyFileWriteUser(fresh));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCommonFunc)
#include "tst_commonfunc.moc"
