// Backup, restore and the recycle bin from the main window's data menu, with
// the file dialogs and boxes answered as a user would.

#include "fileanswer.h"
#include "indexfixture.h"
#include "../database/sqlitewriter.h"
#include "../link/downloadrig.h"
#include "downloadexchange.h"
#include "historyrecord.h"
#include "messageboxanswer.h"
#include "ptylines.h"
#include "storebackup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QTimer>

#include <functional>

namespace {

// Looks up the data menu through the button that carries it. Missing menus and positions beyond
// the menu's entries both give nullptr, because QList::value returns a default for an index out of
// range.
QAction* dataMenuAction(Index& w, int index)
{
    QMenu* menu = w.findChild<QPushButton*>(QStringLiteral("pushButton_10"))->menu();
    return menu ? menu->actions().value(index) : nullptr;
}

// Positions of the entries in the data menu, as dataMenuAction takes them.
enum { Backup = 0, Restore = 1, Bin = 2 };

// The connect button's label is how the tests tell whether the serial line is open. After a
// restore they expect the unconnected label "串口连接".
QString okButtonText(Index& w)
{
    return w.findChild<QPushButton*>(QStringLiteral("okButton"))->text();
}

// Passing false keeps QSqlDatabase::database from opening the connection itself. The check then
// reports whether the program left the store open, instead of reopening it as a side effect.
bool storeOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

// Runs on the default connection, the one the program uses. The driver's error is logged so that a
// failed QVERIFY(exec(...)) shows why.
bool exec(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(sql))
        return true;
    qWarning() << query.lastError().text();
    return false;
}

// count records as the analyzer stores them, a few hundred bytes each, their
// owners named prefix and their number.
QString manyRecords(const QString& prefix, int count)
{
    // Built by pieces: the statement's printf patterns are no arguments.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(count)
        + QStringLiteral(
            ") INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, "
            "testresults, mastername, speciesname, animalsexname, sampletypename, state, Errcode, status) "
            "SELECT printf('2026-03-%02d %02d:%02d:00', 1 + i % 28, i / 60 % 24, i % 60), 'VCD-0001', 1, 1, 2401, "
            "'{\"age\":\"400\",\"id\":\"PET-' || i || '\",\"division\":\"狗\",\"sex\":\"雄性\","
            "\"name\":\"' || hex(randomblob(60)) || '\",\"number\":\"S-' || i || '\"}', "
            "'[{\"N\":\"ALB\",\"I\":[30.5,25,40,10,60,\"g/L\"]}]', '")
        + prefix + QStringLiteral("' || i, '狗', '雄性', '血清', 1, '000000101', 1 FROM n");
}

// What the restore's box says when it is refused, and why.
QString restoreFailed(const QString& why)
{
    // The box text is compared whole, so the heading and the reason are joined by a newline. For
    // example, restoreFailed("x") gives "恢复失败\nx".
    return QStringLiteral("恢复失败\n") + why;
}

} // namespace

// Each slot builds its own IndexFixture and window. Only the pty pairs in m_lines are shared by
// all of them.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupWritesTheStoreOfTheMode_data();
    void backupWritesTheStoreOfTheMode();
    void backupOntoTheStoreFails();
    void restoreBringsBackTheCopy();
    void restoreOfABadFileFails_data();
    void restoreOfABadFileFails();
    void cancelledRestoreStillEndsTheConnection();
    void binRestoresWithoutReloadingTheList();
    void menuEntriesRunOnceAfterLanguageChanges();
    void restoreWhileTheAnalyzerIsReplying();
    void restoreBesideAnotherProgramOnTheStore_data();
    void restoreBesideAnotherProgramOnTheStore();
    void backupOverAFileWithALogRestoresAsMade_data();
    void backupOverAFileWithALogRestoresAsMade();

private:
    // Started once in initTestCase and kept for the whole run, so every test function sees the
    // same pairs.
    PtyLines m_lines {2};
};

void TestBackup::initTestCase()
{
    QString ptyError;
    // A pty that fails to start fails the whole run, with the reason PtyLines reports.
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
}

// Each row gives the mode written to database.ini, the one filter the save dialog must offer, and
// the name typed into it. The "no mode" row writes no setting and expects the serial store's
// filter.
void TestBackup::backupWritesTheStoreOfTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::newRow("serial") << "2"
                            << "*.db2"
                            << "saved.db2";
    QTest::newRow("no mode") << ""
                             << "*.db2"
                             << "saved.db2";
    QTest::newRow("network") << "3"
                             << "*.db3"
                             << "saved.db3";
    // The restore dialog's filter must show the file.
    QTest::newRow("serial, typed without suffix") << "2"
                                                  << "*.db2"
                                                  << "saved";
    QTest::newRow("network, typed without suffix") << "3"
                                                   << "*.db3"
                                                   << "saved";
}

// The fixture sets the mode before the window is built, so the window's store and its dialog
// filter both follow the row.
void TestBackup::backupWritesTheStoreOfTheMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    IndexFixture fx(mode);
    fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna"));
    auto w = fx.window();

    // The expected file is built from the filter. "*.db2" loses its first character and becomes
    // "saved.db2", whatever name was typed.
    const QString target = fx.dir().filePath("saved" + filter.mid(1));
    // An existing file at the target makes the backup replace one. The default
    // ReplaceAnswer::Agreed sets DontConfirmOverwrite, so no replace question is asked.
    QVERIFY(fx.dir().writeFile("saved" + filter.mid(1), "an older backup"));
    FileDialogAnswer files(fx.dir().filePath(typed));
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Backup)->trigger();
    // The backup runs from the menu, so the test waits for its one box.
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(files.seen.size(), 1);
    QCOMPARE(files.seen.first().title, QString("文件保存"));
    QCOMPARE(files.seen.first().filters, QStringList {filter});
    QCOMPARE(files.seen.first().mode, QFileDialog::AcceptSave);
    QCOMPARE(boxes.last().title, QString("成功"));
    QCOMPARE(boxes.last().text, QString("备份成功"));
    // The copy must hold the same contents as the live store, read through StoreFiles::dump.
    QCOMPARE(StoreFiles::dump(target), StoreFiles::dump(fx.storePath()));
    // A name typed without a suffix must get the filter's suffix and leave no bare "saved" file
    // behind.
    QVERIFY(!QFile::exists(fx.dir().filePath("saved")));
    QVERIFY(storeOpen());
}

// Choosing the store's own file as the backup target must be refused. The store must stay
// unchanged, both on disk and in the list.
void TestBackup::backupOntoTheStoreFails()
{
    IndexFixture fx("2");
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "Anna"));
    auto w = fx.window();
    const QStringList before = StoreFiles::dump(fx.storePath());

    FileDialogAnswer files(fx.storePath());
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Backup)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("备份失败"));
    QCOMPARE(boxes.last().icon, QString("warnning"));
    QCOMPARE(StoreFiles::dump(fx.storePath()), before);
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {id});
}

// The copy is taken before the second record exists. A successful restore must therefore drop
// "later" and keep "kept".
void TestBackup::restoreBringsBackTheCopy()
{
    IndexFixture fx("2");
    const int kept = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna"));
    const QString backup = fx.dir().filePath("copies/saved.db2");
    QVERIFY(QDir().mkpath(fx.dir().filePath("copies")));
    QVERIFY(StoreBackup::backup(backup));
    const QStringList saved = StoreFiles::dump(backup);
    const int later = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 2, 2), QTime(3, 4, 5)), "Boris"));
    auto w = fx.window();
    // Both records are listed before the restore, later first. A list of only {kept} afterwards
    // can then come only from the restore.
    QCOMPARE(IndexFixture::listedIds(*w), QList<int>({later, kept}));

    FileDialogAnswer files(backup);
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Restore)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(files.seen.first().title, QString("文件打开"));
    QCOMPARE(files.seen.first().filters, QStringList {"*.db2"});
    QCOMPARE(files.seen.first().mode, QFileDialog::AcceptOpen);
    QCOMPARE(boxes.last().title, QString("成功"));
    QCOMPARE(boxes.last().text, QString("恢复成功"));
    // The list shows the restored records at once.
    QTRY_COMPARE(IndexFixture::listedIds(*w), QList<int> {kept});
    QVERIFY(storeOpen());
    QCOMPARE(StoreFiles::dump(fx.storePath()), saved);
    // A restore leaves the connect button showing the unconnected label.
    QCOMPARE(okButtonText(*w), QString("串口连接"));
}

// Files that are not a usable backup get the refusal with its reason. The store's own file gets
// the heading alone.
void TestBackup::restoreOfABadFileFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    const QString noStore = restoreFailed("所选文件不是本程序的备份文件，或已损坏。");
    QTest::newRow("empty") << "empty" << noStore;
    QTest::newRow("text") << "text" << noStore;
    QTest::newRow("record table only") << "records only" << noStore;
    // Intact, every table and column, and a trigger that would empty the
    // record table at the next record stored.
    QTest::newRow("a store with a trigger") << "trigger" << noStore;
    QTest::newRow("the store itself") << "store"
                                      << "恢复失败";
}

// Each kind writes "chosen.db2" differently. "store" points the dialog at the live store itself.
void TestBackup::restoreOfABadFileFails()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    IndexFixture fx("2");
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "Anna"));
    auto w = fx.window();
    QString chosen = fx.dir().filePath("chosen.db2");
    if (kind == "empty")
        QVERIFY(fx.dir().writeFile("chosen.db2", QByteArray()));
    else if (kind == "text")
        QVERIFY(fx.dir().writeFile("chosen.db2", "not a store\n"));
    else if (kind == "records only")
        QVERIFY(StoreBackup::backup(chosen) && StoreFiles::keepOnly(chosen, "PanelChkResult"));
    else if (kind == "trigger") {
        // A full, valid backup that differs from the program's own store only by the added
        // trigger.
        QVERIFY(StoreBackup::backup(chosen));
        QSqlDatabase db = StoreFiles::open(chosen);
        QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER keep_one AFTER INSERT ON PanelChkResult BEGIN "
                                   "DELETE FROM PanelChkResult WHERE id <> NEW.id; END"));
        StoreFiles::close(db);
    } else {
        chosen = fx.storePath();
    }
    // The store is dumped with the program's connection closed. It is then reopened before the
    // menu is used, so the window runs on an open store.
    DataBase::Instance()->closeDatabase();
    const QStringList before = StoreFiles::dump(fx.storePath());
    QVERIFY(DataBase::Instance()->openDatabase());

    FileDialogAnswer files(chosen);
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Restore)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, said);
    QCOMPARE(boxes.last().title, QString("失败"));
    QCOMPARE(boxes.last().icon, QString("warnning"));
    QTRY_COMPARE(IndexFixture::listedIds(*w), QList<int> {id});
    QVERIFY(storeOpen());
    // Closed again so the second dump is taken the same way as the first. Any write by the refused
    // restore would then show up as a difference.
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(fx.storePath()), before);
}

// The label is set by hand to the connected text, as if a line were open. A restore that is
// cancelled in its file dialog must still reset it.
void TestBackup::cancelledRestoreStillEndsTheConnection()
{
    IndexFixture fx("2");
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "Anna"));
    auto w = fx.window();
    auto* ok = w->findChild<QPushButton*>("okButton");
    ok->setText("串口断开");

    // An empty path makes FileDialogAnswer reject the dialog.
    FileDialogAnswer files {QString()};
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Restore)->trigger();
    QTRY_COMPARE(files.seen.size(), 1);
    // Lets anything queued after the dialog closed run before the test checks that no box
    // appeared.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(ok->text(), QString("串口连接"));
    QVERIFY(storeOpen());
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {id});
}

// The bin opens modally over the window; a record restored there appears in
// the list only at the next reload.
void TestBackup::binRestoresWithoutReloadingTheList()
{
    // A record stored with state 0 goes to the bin and stays out of the list, as the check before
    // the reload shows.
    IndexFixture fx("2");
    PanelChkResult deleted = IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna");
    deleted.state = 0;
    const int binned = fx.addRecord(deleted);
    const int listed = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 2, 2), QTime(3, 4, 5)), "Boris"));
    auto w = fx.window();

    QPointer<Historyrecord> seen;
    bool started = false;
    bool parented = false;
    // Answers two boxes, each with pButtonOk, in the order they appear.
    MessageBoxAnswer boxes({"pButtonOk", "pButtonOk"});
    // Called from the timer while the bin runs modally. The first call selects the bin's first row
    // and presses restore. Later calls close the bin once both boxes are answered.
    ModalAnswer bin([&](QWidget* modal) {
        auto* dialog = qobject_cast<Historyrecord*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        if (!started) {
            started = true;
            seen = dialog;
            // The bin must be a child of the window and still a window of its own.
            parented = dialog->parentWidget() == w.get() && dialog->isWindow();
            dialog->findChild<QTableWidget*>("tableWidget")->selectRow(0);
            // The click is queued with singleShot(0) so that it runs from the event loop after
            // this handler returns, not inside the timer's slot.
            QTimer::singleShot(0, dialog->findChild<QPushButton*>("pushButton_2"), &QPushButton::click);
        } else if (boxes.count() == 2) {
            dialog->close();
        }
        return true;
    });
    // Returns once the bin is closed.
    dataMenuAction(*w, Bin)->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString("恢复成功！"));
    QVERIFY(started);
    QVERIFY(parented);
    // A null QPointer shows that the bin deleted itself on closing.
    QVERIFY(!seen); // deleted once closed
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {listed});
    // An explicit reload is what brings the restored record into the list.
    w->querysearchResult();
    QCOMPARE(IndexFixture::listedIds(*w), QList<int>({listed, binned}));
}

// Switching language three times must not leave the entries connected more than once. Each trigger
// must open exactly one dialog.
void TestBackup::menuEntriesRunOnceAfterLanguageChanges()
{
    IndexFixture fx("2");
    auto w = fx.window();
    CurrentLanguage::setLanguage("English");
    CurrentLanguage::setLanguage("Russian");
    CurrentLanguage::setLanguage("Chinese");
    QCoreApplication::processEvents();

    FileDialogAnswer files {QString()};
    dataMenuAction(*w, Backup)->trigger();
    // The dialogs run modally inside trigger(), so the count is final without waiting.
    QCOMPARE(files.seen.size(), 1);
    QCOMPARE(files.seen.first().mode, QFileDialog::AcceptSave);
    dataMenuAction(*w, Restore)->trigger();
    QCOMPARE(files.seen.size(), 2);
    QCOMPARE(files.seen.last().mode, QFileDialog::AcceptOpen);

    int bins = 0;
    ModalAnswer closer([&](QWidget* modal) {
        auto* dialog = qobject_cast<Historyrecord*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        ++bins;
        dialog->reject();
        return true;
    });
    dataMenuAction(*w, Bin)->trigger();
    QCOMPARE(bins, 1);
}

// A restore in the middle of a download: the line is ended and the device
// forgotten, replies still on their way meet a closed store, and the restored
// store holds exactly the copy; nothing is asked of the analyzer afterwards.
void TestBackup::restoreWhileTheAnalyzerIsReplying()
{
    // The pty pair started in initTestCase is expected in the environment. The simulator takes the
    // far end and the window the near one.
    const QString near = qEnvironmentVariable("VCD_PTY_NEAR_2");
    const QString far = qEnvironmentVariable("VCD_PTY_FAR_2");
    QVERIFY2(!near.isEmpty() && !far.isEmpty(), "no pty pair");
    IndexFixture fx("2");
    const int kept = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna"));
    const QString backup = fx.dir().filePath("saved.db2");
    QVERIFY(StoreBackup::backup(backup));
    const QStringList saved = StoreFiles::dump(backup);

    DownloadRig::Simulator sim;
    // 3000 records keep the download running long enough for the restore to fall in the middle of
    // it.
    QVERIFY(sim.start(far, {"--count", "3000"}));
    auto w = fx.window();
    auto* ports = w->findChild<QComboBox*>("cmbPortName");
    // The port may take a moment to appear in the window's list, hence the wait of up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(ports->findText(near) >= 0, 10000);
    ports->setCurrentIndex(ports->findText(near));
    QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    // Counts the downloaded records over a connection of its own, so the read does not go through
    // the program's connection.
    const auto downloaded = [&] {
        const QStringList rows = fx.storeRows("SELECT COUNT(*) FROM PanelChkResult WHERE machineid = 'SIM-0001'");
        return rows.isEmpty() ? 0 : rows.first().toInt();
    };
    // At least one record has arrived, so the download is under way when the restore starts.
    QTRY_VERIFY_WITH_TIMEOUT(downloaded() > 0, 20000);
    auto* exchange = w->findChild<DownloadExchange*>();
    QVERIFY(exchange);
    QCOMPARE(exchange->machineid(), QString("SIM-0001"));

    FileDialogAnswer files(backup);
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Restore)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("恢复成功"));
    // No command may reach the simulator in the 1.5 s after the restore.
    const int asked = sim.commands().size();
    QTest::qWait(1500);
    QCOMPARE(sim.commands().size(), asked);
    QCOMPARE(okButtonText(*w), QString("串口连接"));
    QVERIFY(!exchange->isComOpen());
    QVERIFY(exchange->machineid().isEmpty());
    QVERIFY(!exchange->replyTimer()->isActive() && !exchange->countTimer()->isActive());
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {kept});
    // Records from replies that arrived after the restore must not be in the store. It must hold
    // exactly the backup.
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(fx.storePath()), saved);
}

// Another program amid a large change of the store (its changed pages in the
// file, the pages they replace in the journal), killed or still in it, when
// the user restores a backup: the store then holds exactly the backup's
// records, or the refusal says another program uses the store and the store
// holds exactly its committed records. The user closes the other program
// before reading on.
void TestBackup::restoreBesideAnotherProgramOnTheStore_data()
{
    // Rows cover both stores, with the other program either killed before the restore or still
    // holding its open change.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("killed");
    QTest::newRow("serial, the other program killed") << "2" << true;
    QTest::newRow("serial, the other program still in its change") << "2" << false;
    QTest::newRow("network, the other program killed") << "3" << true;
    QTest::newRow("network, the other program still in its change") << "3" << false;
}

void TestBackup::restoreBesideAnotherProgramOnTheStore()
{
    QFETCH(QString, mode);
    QFETCH(bool, killed);
    IndexFixture fx(mode);
    const QString backup = fx.dir().filePath("saved." + QFileInfo(fx.storePath()).suffix());
    // The backup holds 3000 "saved" records. The store is then replaced by 2500 "current" ones,
    // and both states are kept as dumps.
    QVERIFY(exec(manyRecords("saved ", 3000)));
    QVERIFY(StoreBackup::backup(backup));
    QVERIFY(exec("DELETE FROM PanelChkResult"));
    QVERIFY(exec(manyRecords("current ", 2500)));
    const QStringList saved = StoreFiles::dump(backup);
    const QStringList committed = StoreFiles::dump(fx.storePath());
    auto w = fx.window();
    QCOMPARE(IndexFixture::listedIds(*w).size(), 2500);

    SqliteWriter other;
    QVERIFY(other.start(fx.storePath()));
    // A 16-page cache makes the writer spill its changed pages into the file before any commit,
    // while its open transaction keeps the replaced pages in the journal.
    QVERIFY(other.run("PRAGMA cache_size = 16; BEGIN; DELETE FROM PanelChkResult WHERE id % 4 = 0;"));
    // A non-empty journal proves the change is in progress.
    QVERIFY(QFileInfo(fx.storePath() + "-journal").size() > 0);
    if (killed)
        other.kill();

    FileDialogAnswer files(backup);
    MessageBoxAnswer boxes;
    // If the writer is still alive, it is killed only as the first box is about to be answered.
    // The restore therefore ran beside it, and the user closes it before reading on.
    boxes.beforeAnswer([&](int answered) {
        if (answered == 0)
            other.kill();
    });
    dataMenuAction(*w, Restore)->trigger();
    // 3000 records beside a large journal may take a while, hence the 30 s wait.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, 30000);
    if (killed) {
        QCOMPARE(boxes.last().text, QString("恢复成功"));
    } else {
        QCOMPARE(boxes.last().text, restoreFailed("数据库正被其他程序占用，请稍后再试。"));
        QCOMPARE(boxes.last().icon, QString("warnning"));
    }
    // When refused, the writer's uncommitted deletions of every fourth record do not survive, so
    // all 2500 committed records show.
    QTRY_COMPARE(IndexFixture::listedIds(*w).size(), killed ? 3000 : 2500);
    QCOMPARE(boxes.count(), 1);
    DataBase::Instance()->closeDatabase();
    QCOMPARE(StoreFiles::dump(fx.storePath()), killed ? saved : committed);
}

// A backup made over a file that has a log beside it (a journal its writer
// left when it died, another store's write-ahead log copied there), the
// replace confirmed: restored, it gives exactly what was backed up.
void TestBackup::backupOverAFileWithALogRestoresAsMade_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("log");
    QTest::newRow("serial, a hot journal") << "2"
                                           << "-journal";
    QTest::newRow("network, another store's write-ahead log") << "3"
                                                              << "-wal";
}

void TestBackup::backupOverAFileWithALogRestoresAsMade()
{
    QFETCH(QString, mode);
    QFETCH(QString, log);
    IndexFixture fx(mode);
    const QString suffix = QFileInfo(fx.storePath()).suffix();
    // "another" is a second file of the same contents. leaveLogBeside uses it with the target to
    // leave a log of the row's kind beside the target.
    const QString target = fx.dir().filePath("clinic-backup." + suffix);
    const QString another = fx.dir().filePath("another." + suffix);
    // Both files first get 2500 "earlier" records. The store then holds 2000 "current" ones, which
    // the menu's backup must write over the target.
    QVERIFY(exec(manyRecords("earlier ", 2500)));
    QVERIFY(StoreBackup::backup(target));
    QVERIFY(StoreBackup::backup(another));
    QVERIFY(exec("DELETE FROM PanelChkResult"));
    QVERIFY(exec(manyRecords("current ", 2000)));
    const QStringList saved = StoreFiles::dump(fx.storePath());
    QVERIFY(leaveLogBeside(target, another, log));
    auto w = fx.window();

    FileDialogAnswer files(target);
    MessageBoxAnswer boxes;
    dataMenuAction(*w, Backup)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("备份成功"));
    // Changes the store after the backup, leaving the 1000 records the next lines expect. The
    // restore must undo this.
    QVERIFY(exec("DELETE FROM PanelChkResult WHERE id % 2 = 0"));
    w->querysearchResult();
    QCOMPARE(IndexFixture::listedIds(*w).size(), 1000);

    // The same answerers handle the restore: files still answers with the target, and boxes counts
    // on from one.
    dataMenuAction(*w, Restore)->trigger();
    QTRY_COMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString("恢复成功"));
    QTRY_COMPARE(IndexFixture::listedIds(*w).size(), 2000);
    DataBase::Instance()->closeDatabase();
    // The restored store must equal the store at backup time, with nothing taken from the log left
    // beside the target.
    QCOMPARE(StoreFiles::dump(fx.storePath()), saved);
}

// QTEST_MAIN builds a QApplication, which the windows need, and runs the slots in declaration
// order. The .moc include supplies the meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
