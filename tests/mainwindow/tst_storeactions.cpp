// The store actions on their own: a plain widget as their window, the
// selection, the list reload and the download stop handed in, the store of
// the fixture.
#include "fileanswer.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "smalldisk.h"
#include "storeactions.h"
#include "storebackup.h"

#include <QWidget>

namespace {

bool storeOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

// What the actions are told of their window, and what they asked of it.
struct FakeWindow
{
    QWidget widget;
    Indexdb store;
    QStringList selectedIds;
    int reloads = 0;
    int stops = 0;
    // Whether the store was still open when the download was stopped.
    bool openAtStop = false;

    std::unique_ptr<StoreActions> actions()
    {
        StoreActions::Window window;
        window.widget = &widget;
        window.selectedIds = [this] { return selectedIds; };
        window.reloadList = [this] { ++reloads; };
        window.stopDownload = [this] {
            ++stops;
            openAtStop = storeOpen();
        };
        return std::make_unique<StoreActions>(store, std::move(window));
    }
};

} // namespace

class tst_storeactions : public QObject
{
    Q_OBJECT

private slots:
    void deleteMovesTheRememberedIds_data();
    void deleteMovesTheRememberedIds();
    void deleteInAnotherStoreMovesNothing_data();
    void deleteInAnotherStoreMovesNothing();
    void backupWithoutSuffix();
    void backupOnAFullDiskSaysSo();
    void refusedRestoreKeepsTheStore_data();
    void refusedRestoreKeepsTheStore();
};

void tst_storeactions::deleteMovesTheRememberedIds_data()
{
    // Positions among three stored records.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("goneMeanwhile");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("inBin");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("reloads");

    const QString confirm = QStringLiteral("确认删除吗？");
    const QString noneLeft = QStringLiteral("所选报告已不在列表中，未删除任何报告。");
    QTest::newRow("two, one gone meanwhile")
        << QList<int> {0, 2} << QList<int> {2} << "pButtonOk" << QList<int> {0, 2} << QStringList {confirm} << 1;
    QTest::newRow("all gone meanwhile") << QList<int> {0, 1} << QList<int> {0, 1} << "pButtonOk" << QList<int> {0, 1}
                                        << QStringList {confirm, noneLeft} << 1;
    QTest::newRow("cancelled") << QList<int> {1} << QList<int> {} << "pButtonCancel" << QList<int> {}
                               << QStringList {confirm} << 0;
    QTest::newRow("nothing selected") << QList<int> {} << QList<int> {} << "pButtonOk" << QList<int> {}
                                      << QStringList {} << 0;
}

void tst_storeactions::deleteMovesTheRememberedIds()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, goneMeanwhile);
    QFETCH(QString, answer);
    QFETCH(QList<int>, inBin);
    QFETCH(QStringList, texts);
    QFETCH(int, reloads);

    IndexFixture fx("2");
    QList<int> ids;
    for (int day = 1; day <= 3; ++day)
        ids << fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 3, day), QTime(9, 0)), "Anna"));
    FakeWindow window;
    for (int position : selected)
        window.selectedIds << QString::number(ids.at(position));
    auto actions = window.actions();

    MessageBoxAnswer boxes({answer, "pButtonOk"});
    // While the question is open another program moves some to the bin and
    // the window's selection changes: the answer is about the ids of the press.
    boxes.beforeAnswer([&](int answered) {
        if (answered != 0)
            return;
        QSqlDatabase other = StoreFiles::open(fx.storePath());
        for (int position : goneMeanwhile)
            QVERIFY(QSqlQuery(other).exec(
                QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(ids.at(position))));
        StoreFiles::close(other);
        window.selectedIds.clear();
    });
    actions->deleteSelected();
    QTest::qWait(50);

    QStringList shown;
    for (const MessageBoxAnswer::Box& box : boxes.boxes())
        shown << box.text;
    QCOMPARE(shown, texts);
    QCOMPARE(window.reloads, reloads);
    QStringList expected;
    for (int position = 0; position < ids.size(); ++position)
        expected << QString("%1|%2").arg(ids.at(position)).arg(inBin.contains(position) ? 0 : 1);
    QCOMPARE(fx.storeRows(
                 "SELECT id, state FROM PanelChkResult WHERE id >= " + QString::number(ids.first()) + " ORDER BY id"),
        expected);
}

void tst_storeactions::deleteInAnotherStoreMovesNothing_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("mode switched") << "switch";
    QTest::newRow("store restored") << "restore";
}

// While the question is open the store under the list is replaced by one
// holding records under the same ids: those are other patients, and none of
// them is moved.
void tst_storeactions::deleteInAnotherStoreMovesNothing()
{
    QFETCH(QString, meanwhile);
    IndexFixture fx("2");
    QStringList ids;
    for (int day = 1; day <= 2; ++day)
        ids << QString::number(fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 3, day), QTime(9, 0)), "Anna")));
    const QString backup = fx.dir().filePath("saved.db2");
    if (meanwhile == "restore") {
        QVERIFY(StoreBackup::backup(backup));
    } else {
        QVERIFY(DataBase::Instance()->selectMode(3));
        for (const QString& id : ids) {
            const int other = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Zed"));
            QVERIFY(QSqlQuery(QSqlDatabase::database())
                        .exec(QString("UPDATE PanelChkResult SET id = %1 WHERE id = %2").arg(id).arg(other)));
        }
        QVERIFY(DataBase::Instance()->selectMode(2));
    }
    FakeWindow window;
    window.selectedIds = ids;
    auto actions = window.actions();

    MessageBoxAnswer boxes;
    boxes.beforeAnswer([&](int answered) {
        if (answered != 0)
            return;
        if (meanwhile == "restore")
            QVERIFY(StoreBackup::restore(backup));
        else
            QVERIFY(DataBase::Instance()->selectMode(3));
    });
    actions->deleteSelected();
    QTest::qWait(50);

    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("所选报告已不在列表中，未删除任何报告。"));
    QCOMPARE(window.reloads, 1);
    QCOMPARE(fx.storeRows("SELECT count(*) FROM PanelChkResult WHERE state = 1 AND id IN (" + ids.join(',') + ")"),
        QStringList {"2"});
}

void tst_storeactions::backupWithoutSuffix()
{
    IndexFixture fx("3");
    fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna"));
    FakeWindow window;
    auto actions = window.actions();

    FileDialogAnswer files(fx.dir().filePath("saved"));
    MessageBoxAnswer boxes;
    actions->backUp();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(files.seen.size(), 1);
    QCOMPARE(files.seen.first().filters, QStringList {"*.db3"});
    QCOMPARE(files.seen.first().mode, QFileDialog::AcceptSave);
    QCOMPARE(boxes.last().text, QStringLiteral("备份成功"));
    QCOMPARE(StoreFiles::dump(fx.dir().filePath("saved.db3")), StoreFiles::dump(fx.storePath()));
    QVERIFY(!QFile::exists(fx.dir().filePath("saved")));
    QVERIFY(storeOpen());
    // A backup changes nothing the list shows, and the download goes on.
    QCOMPARE(window.reloads, 0);
    QCOMPARE(window.stops, 0);
}

// A backup the disk has no room for says why it failed, and leaves nothing.
void tst_storeactions::backupOnAFullDiskSaysSo()
{
    IndexFixture fx("2");
    fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "Anna"));
    SmallDisk disk(64 << 10);
    QVERIFY(disk.isValid());
    FakeWindow window;
    auto actions = window.actions();

    FileDialogAnswer files(disk.filePath("saved.db2"));
    MessageBoxAnswer boxes;
    disk.whileFull([&] { actions->backUp(); });
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("失败"));
    QCOMPARE(boxes.last().text, QStringLiteral("备份失败\n磁盘空间不足，请清理磁盘后重试。"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(storeOpen());
}

void tst_storeactions::refusedRestoreKeepsTheStore_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("not a store") << QByteArray("not a store\n")
                                 << QStringList {"恢复失败\n所选文件不是本程序的备份文件，或已损坏。"};
    // An empty answer cancels the dialog.
    QTest::newRow("cancelled") << QByteArray() << QStringList {};
}

void tst_storeactions::refusedRestoreKeepsTheStore()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QStringList, texts);

    IndexFixture fx("2");
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "Anna"));
    QVERIFY(fx.dir().writeFile("chosen.db2", chosen));
    FakeWindow window;
    auto actions = window.actions();

    // Made before the answer, so its timer looks at the dialog first.
    bool closedInDialog = false;
    ModalAnswer seeStore([&](QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal))
            closedInDialog = !storeOpen();
        return false;
    });
    FileDialogAnswer files(chosen.isEmpty() ? QString() : fx.dir().filePath("chosen.db2"));
    MessageBoxAnswer boxes;
    actions->restore();
    QTest::qWait(50);

    QStringList shown;
    for (const MessageBoxAnswer::Box& box : boxes.boxes())
        shown << box.text;
    QCOMPARE(shown, texts);
    QCOMPARE(files.seen.size(), 1);
    QCOMPARE(files.seen.first().mode, QFileDialog::AcceptOpen);
    // The download stops before the store closes for the dialog; the store is
    // open again after it and the list is read afresh.
    QCOMPARE(window.stops, 1);
    QVERIFY(window.openAtStop);
    QVERIFY(closedInDialog);
    QVERIFY(storeOpen());
    QCOMPARE(window.reloads, 1);
    QCOMPARE(fx.storeRows("SELECT id, mastername FROM PanelChkResult WHERE id = " + QString::number(id)),
        QStringList {QString("%1|Anna").arg(id)});
}

QTEST_MAIN(tst_storeactions)
#include "tst_storeactions.moc"
