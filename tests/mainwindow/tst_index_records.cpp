// The record list, its reload and the search dialog.

#include "indexfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "messageboxanswer.h"
#include "patientfind.h"

#include <QElapsedTimer>
#include <QSqlQuery>

namespace {

// Builds a noon time on a day of March 2024 unless an hour and minute are given; day(2, 23, 59) is
// 2024-03-02 23:59, the last minute of that day, which the end-date cases depend on.
QDateTime day(int d, int h = 12, int m = 0)
{
    return QDateTime(QDate(2024, 3, d), QTime(h, m));
}

// The window's Patientfind child, found by type, so the dialog exists while the window lives even
// when it is not shown.
Patientfind* searchDialog(Index& w)
{
    return w.findChild<Patientfind*>();
}

// Fills the search form; dates given as days of March 2024.
void search(Index& w, int fromDay, int toDay, const QMap<QString, QString>& texts)
{
    // Each criterion missing from texts is set to an empty string by QMap::value, so a call also
    // clears whatever an earlier search typed.
    Patientfind* dialog = searchDialog(w);
    dialog->findChild<QDateEdit*>("startchkdate")->setDate(QDate(2024, 3, fromDay));
    dialog->findChild<QDateEdit*>("endchkdate")->setDate(QDate(2024, 3, toDay));
    for (const char* name : {"mastername", "patientinfoname", "speciesname", "patientinfoid"})
        dialog->findChild<QLineEdit*>(name)->setText(texts.value(name));
    for (const char* name : {"projectname", "machineid"})
        dialog->findChild<QComboBox*>(name)->setCurrentText(texts.value(name));
    // The dialog's own pushButton starts the search; callers read the window's list straight after
    // the click, so the list must be filled by then.
    QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
}

} // namespace

// Each test seeds its own store through an IndexFixture, so no record carries over from one test
// to the next.
class TestIndexRecords : public QObject
{
    Q_OBJECT
private slots:
    void listShowsListedRecordsNewestFirst();
    void panelNameFollowsLanguage();
    void searchByEachCriterion_data();
    void searchByEachCriterion();
    void refreshAfterSearchListsEverything();
    void searchDialogFollowsLanguage();
    void deviceComboOffersRecycledDevices();
    void storeLockedByAnotherProgram_data();
    void storeLockedByAnotherProgram();
};

// Only records with state 1 and status 1 are listed: the recycled one (state 0) and the one
// without results (status 0) are left out even though they are newer, leaving newer before older.
void TestIndexRecords::listShowsListedRecordsNewestFirst()
{
    IndexFixture fx;
    PanelChkResult older = IndexFixture::record(day(1));
    PanelChkResult newer = IndexFixture::record(day(3), "李四", "VCD-0002");
    newer.panelid = 999; // no such panel
    PanelChkResult recycled = IndexFixture::record(day(4));
    recycled.state = 0;
    PanelChkResult empty = IndexFixture::record(day(5));
    empty.status = 0;
    const int olderId = fx.addRecord(older);
    const int newerId = fx.addRecord(newer);
    fx.addRecord(recycled);
    fx.addRecord(empty);

    auto w = fx.window();
    QCOMPARE(IndexFixture::listedIds(*w), (QList<int> {newerId, olderId}));
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QStringList cells;
    // Row 1 holds the older record; all nine columns are checked for text and for centring.
    for (int column = 0; column < 9; ++column) {
        cells << list->item(1, column)->text();
        QCOMPARE(list->item(1, column)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    // The id, then the default values of IndexFixture::record, with the check time written as
    // yyyy-MM-dd HH:mm:ss and the device last.
    QCOMPARE(cells,
        (QStringList {QString::number(olderId), "狗", "术前11项盘片", "旺财", "张三", "PET-7", "S-12",
            "2024-03-01 12:00:00", "VCD-0001"}));
    // Row 0 is the record with panel id 999, whose panel cell stays empty instead of showing a
    // name.
    QCOMPARE(list->item(0, 2)->text(), QString());
    // At start no row is picked, so the result table stays empty.
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(w->findChild<QTableWidget*>("tableWidget_2")->rowCount(), 0);
}

void TestIndexRecords::panelNameFollowsLanguage()
{
    IndexFixture fx;
    fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    // processEvents lets the window handle the language change before the cells are read; the
    // species cell follows the language as well as the panel name.
    CurrentLanguage::setLanguage("English");
    QCoreApplication::processEvents();
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(list->item(0, 2)->text() != QStringLiteral("术前11项盘片"));
    QVERIFY(!list->item(0, 2)->text().isEmpty());
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Dog"));
}

void TestIndexRecords::searchByEachCriterion_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected"); // positions in the seeded list

    // Positions index into ids in seeding order (days 1 to 4), so every record listed newest first
    // is 3, 2, 1, 0.
    const QList<int> all {3, 2, 1, 0};
    QTest::newRow("dates only") << 1 << 31 << ""
                                << "" << all;
    // An end date of day 2 still takes the record at 23:59 that day, so the end day counts whole.
    QTest::newRow("whole end day") << 1 << 2 << ""
                                   << "" << QList<int> {1, 0};
    // An end before the start lists nothing; the dates are not swapped.
    QTest::newRow("end before start") << 3 << 2 << ""
                                      << "" << QList<int> {};
    QTest::newRow("owner") << 1 << 31 << "mastername"
                           << "李四" << QList<int> {1};
    // A pet name matches as a part: "豆" hits both "豆豆" and "豆 100%".
    QTest::newRow("pet name contains") << 1 << 31 << "patientinfoname"
                                       << "豆" << QList<int> {2, 1};
    // "pet-9" finds "PET-9", so the pet ID is matched without regard to case.
    QTest::newRow("pet ID") << 1 << 31 << "patientinfoid"
                            << "pet-9" << QList<int> {3};
    QTest::newRow("species") << 1 << 31 << "speciesname"
                             << "猫" << QList<int> {3};
    QTest::newRow("test item") << 1 << 31 << "projectname"
                               << "GLU" << QList<int> {3, 2, 1, 0};
    // "age" is a key in the patient text but no pet name, so it finds nothing.
    QTest::newRow("pet name is no other field") << 1 << 31 << "patientinfoname"
                                                << "age" << QList<int> {};
    QTest::newRow("test item is only an item name") << 1 << 31 << "projectname"
                                                    << "mmol" << QList<int> {};
    // "%" matches only the pet name that holds a percent sign, not every record as a wildcard
    // would.
    QTest::newRow("percent is literal") << 1 << 31 << "patientinfoname"
                                        << "%" << QList<int> {2};
    QTest::newRow("underscore is literal") << 1 << 31 << "patientinfoname"
                                           << "_" << QList<int> {};
    QTest::newRow("device") << 1 << 31 << "machineid"
                            << "VCD-0002" << QList<int> {3};
    // The quote is taken as part of the owner name, so nothing matches, instead of every record.
    QTest::newRow("quote injection") << 1 << 31 << "mastername"
                                     << "x' OR '1'='1" << QList<int> {};
}

void TestIndexRecords::searchByEachCriterion()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    IndexFixture fx;
    QList<int> ids;
    ids << fx.addRecord(IndexFixture::record(day(1, 0, 0)));
    PanelChkResult late = IndexFixture::record(day(2, 23, 59), "李四");
    late.patientinfo = R"({"age":"30","id":"P-1","division":"狗","sex":"雌性","name":"豆豆","number":"1"})";
    ids << fx.addRecord(late);
    PanelChkResult percent = IndexFixture::record(day(3));
    percent.patientinfo = R"({"age":"30","id":"P-2","division":"狗","sex":"雌性","name":"豆 100%","number":"2"})";
    ids << fx.addRecord(percent);
    PanelChkResult cat = IndexFixture::record(day(4), "王五", "VCD-0002");
    cat.speciesname = "猫";
    cat.patientinfo = R"({"age":"30","id":"PET-9","division":"猫","sex":"雌性","name":"Mimi","number":"3"})";
    ids << fx.addRecord(cat);

    auto w = fx.window();
    QMap<QString, QString> texts;
    // With no field given only the dates are set and every text criterion is empty.
    if (!field.isEmpty())
        texts.insert(field, text);
    search(*w, from, to, texts);

    // Maps the positions in the data row to the ids the store gave the seeded records.
    QList<int> expectedIds;
    for (int position : expected)
        expectedIds << ids.at(position);
    QCOMPARE(IndexFixture::listedIds(*w), expectedIds);
}

void TestIndexRecords::refreshAfterSearchListsEverything()
{
    IndexFixture fx;
    const int a = fx.addRecord(IndexFixture::record(day(1)));
    const int b = fx.addRecord(IndexFixture::record(day(2), "李四"));
    auto w = fx.window();
    search(*w, 1, 31, {{"mastername", "李四"}});
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {b});
    // The main window's refresh button replaces the search result with every listed record, newest
    // first.
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(IndexFixture::listedIds(*w), (QList<int> {b, a}));
}

void TestIndexRecords::searchDialogFollowsLanguage()
{
    IndexFixture fx;
    auto w = fx.window();
    // pushButton_11 shows the search dialog at its fixed size of 499 by 230.
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_11"), Qt::LeftButton);
    Patientfind* dialog = searchDialog(*w);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("条件查询"));
    QCOMPARE(dialog->size(), QSize(499, 230));

    // The open dialog is retranslated and its date edits take the Italian locale.
    CurrentLanguage::setLanguage("Italian");
    QCoreApplication::processEvents();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Cerca cartelle"));
    QCOMPARE(dialog->findChild<QDateEdit*>("startchkdate")->locale().language(), QLocale::Italian);
    QCOMPARE(dialog->findChild<QDateEdit*>("endchkdate")->locale().language(), QLocale::Italian);
}

// The device choices come from recycled records (state 0) as well as listed ones.
void TestIndexRecords::deviceComboOffersRecycledDevices()
{
    IndexFixture fx;
    PanelChkResult recycled = IndexFixture::record(day(1), "张三", "VCD-BIN");
    recycled.state = 0;
    fx.addRecord(recycled);
    fx.addRecord(IndexFixture::record(day(2)));
    auto w = fx.window();
    auto* devices = searchDialog(*w)->findChild<QComboBox*>("machineid");
    QStringList entries;
    for (int i = 0; i < devices->count(); ++i)
        entries << devices->itemText(i);
    // The first entry of each combo is empty, so a search need not name a device or item.
    QCOMPARE(entries.first(), QString());
    QVERIFY(entries.contains("VCD-BIN"));
    QVERIFY(entries.contains("VCD-0001"));
    auto* items = searchDialog(*w)->findChild<QComboBox*>("projectname");
    QCOMPARE(items->itemText(0), QString());
    QVERIFY(items->findText("ALB") > 0);
}

void TestIndexRecords::storeLockedByAnotherProgram_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("refresh") << "refresh";
    QTest::newRow("search") << "search";
    QTest::newRow("another row picked") << "select";
}

// Another program holds the store locked while the user acts: the window
// waits for the lock once (each read would wait as long again), says the
// store is busy, and the list and the pane keep what they show. Once the
// lock is gone the same action reads as usual.
void TestIndexRecords::storeLockedByAnotherProgram()
{
    QFETCH(QString, action);
    IndexFixture fx;
    QList<int> ids;
    // prepend leaves ids newest first ({day 3, day 2, day 1}), the order the list shows them in.
    for (int d = 1; d <= 3; ++d)
        ids.prepend(fx.addRecord(IndexFixture::record(day(d), QStringLiteral("Owner %1").arg(d))));
    auto w = fx.window();
    // Shows the day 2 record, so the pane holds "Owner 2" before the store is locked.
    QVERIFY(IndexFixture::selectRecord(*w, ids.at(1)));
    auto* owner = w->findChild<QLineEdit*>("mastername");
    QCOMPARE(owner->text(), QStringLiteral("Owner 2"));
    // pass 0 runs under the lock, pass 1 after it; in the pick case they choose different rows
    // (Owner 3, then Owner 1), so the second pick is a real change from the pane still showing
    // Owner 2.
    auto act = [&](int pass) {
        if (action == "refresh") {
            QTest::mouseClick(w->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        } else if (action == "search") {
            QueryFilter filter;
            filter.mastername = QStringLiteral("Owner 3");
            IndexFixture::search(*w, filter);
        } else {
            // One pick, as a click makes it.
            auto* list = w->findChild<QTableWidget*>("tableWidget");
            // The row is found by id in the listed order; column 1 is any cell of that row.
            list->setCurrentCell(IndexFixture::listedIds(*w).indexOf(ids.at(pass == 0 ? 0 : 2)), 1);
        }
    };

    // A second connection to the same store file takes an exclusive lock, so the window's reads
    // must wait on it.
    QSqlDatabase other = StoreFiles::open(fx.storePath());
    QSqlQuery lock(other);
    QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
    // Records each message box shown while it lives, answering it so the test does not block.
    MessageBoxAnswer answer;
    QElapsedTimer waited;
    waited.start();
    act(0);
    // Only act is timed; the wait for the box comes after.
    const qint64 ms = waited.elapsed();
    // The busy box may come after act returns, so the test waits for it, then checks that it came
    // only once.
    QVERIFY(answer.waitForCount(1));
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().text, QStringLiteral("数据库正被其他程序占用，请稍后再试。"));
    // A wait for the lock lasts 5 s: one, not one per read.
    QVERIFY2(ms < 9000, qPrintable(QString::number(ms)));
    // A failed read leaves the list and the pane as they were.
    QCOMPARE(IndexFixture::listedIds(*w), ids);
    QCOMPARE(owner->text(), QStringLiteral("Owner 2"));
    QVERIFY(lock.exec("COMMIT"));
    // The lock query is released before its connection is closed.
    lock = QSqlQuery();
    StoreFiles::close(other);

    // The next turn of the window waits again, and finds the store free.
    QCoreApplication::processEvents();
    act(1);
    // Still one box: the second pass shows no busy message.
    QCOMPARE(answer.count(), 1);
    // Refresh lists all three again; the search leaves only Owner 3 (ids.at(0)); the pick shows
    // Owner 1.
    if (action == "refresh")
        QCOMPARE(IndexFixture::listedIds(*w), ids);
    else if (action == "search")
        QCOMPARE(IndexFixture::listedIds(*w), QList<int> {ids.at(0)});
    else
        QCOMPARE(owner->text(), QStringLiteral("Owner 1"));
}

// Creates the application and runs each private slot, each data row as its own run.
QTEST_MAIN(TestIndexRecords)
#include "tst_index_records.moc"
