// Test times in the hours of a clock change, through the main window in a
// zone that changes its clocks: the list, the pane and both of its saves, the
// search, the report, the spreadsheet and the combined report.
#include "consolidatedreport.h"
#include "daylightsaving.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "patientfind.h"
#include "printreportex.h"
#include "recordoutputs.h"
#include "reportdoubles.h"
#include "wallclock.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

using ProbeReport = ProbeReportOf<printReportEx<elementBase>>;

// Both times and the owner of one record; storeRows gives each row as its fields joined by "|", as
// the expected strings below show.
const QString kTimes
    = QStringLiteral("SELECT chkdatetime, sendinspectordate, mastername FROM PanelChkResult WHERE id = %1");

// A record tested at 02:30 of the day and sent in at 02:45:10.
int addRecordAt(IndexFixture& fx, const QDate& day, const QString& owner = QStringLiteral("张三"))
{
    // For the spring day this falls in the skipped hour, for the autumn day in the repeated one.
    PanelChkResult record = IndexFixture::record(WallClock::at(day, QTime(2, 30)), owner);
    record.sendinspectordate = WallClock::at(day, QTime(2, 45, 10));
    return fx.addRecord(record);
}

// The texts of the list row showing record id.
QStringList listRow(Index& w, int id)
{
    auto* list = w.findChild<QTableWidget*>("tableWidget");
    for (int row = 0; row < list->rowCount(); ++row) {
        // Column 0 holds the record id; rows with other ids are passed over.
        if (list->item(row, 0)->text() != QString::number(id))
            continue;
        QStringList texts;
        // A column without an item gives an empty text, so positions in the list stay aligned with
        // the columns.
        for (int c = 0; c < list->columnCount(); ++c)
            texts << (list->item(row, c) ? list->item(row, c)->text() : QString());
        return texts;
    }
    // Empty when no row shows the id.
    return {};
}

} // namespace

class TestIndexTestTimes : public QObject
{
    Q_OBJECT

private slots:
    // Every test needs this zone; without it the hours around 02:30 would not be the ones the
    // clock change affects.
    void initTestCase() { QVERIFY2(DaylightSaving::zoneInForce(), "the test zone Europe/Rome is not installed"); }

    void savesKeepAndWriteTheTimes_data();
    void savesKeepAndWriteTheTimes();
    void listAndSearchByTheWallClock();
    void outputsShowTheTimes();
};

void TestIndexTestTimes::savesKeepAndWriteTheTimes_data()
{
    QTest::addColumn<QDate>("day");
    QTest::newRow("hour skipped in spring") << DaylightSaving::springDay();
    QTest::newRow("hour repeated in autumn") << DaylightSaving::autumnDay();
}

// Shown as stored; a save that changes only the owner, or only a result,
// keeps both times; a time typed into that hour is stored as typed.
void TestIndexTestTimes::savesKeepAndWriteTheTimes()
{
    QFETCH(QDate, day);
    const QString date = day.toString(Qt::ISODate);
    const QString shownDate = day.toString("yyyy/MM/dd");
    IndexFixture fx;
    const int id = addRecordAt(fx, day);
    // The stored form: ISO date and time with milliseconds for each time, then the owner.
    const QString stored = date + "T02:30:00.000|" + date + "T02:45:10.000|";
    // Before any save, the store holds the times just as they were added.
    QCOMPARE(fx.storeRows(kTimes.arg(id)), QStringList(stored + "张三"));

    auto w = fx.window();
    // The list shows the stored wall time with its ISO date, not a time moved out of the changed
    // hour.
    QVERIFY(listRow(*w, id).contains(date + " 02:30:00"));
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* chk = w->findChild<QDateTimeEdit*>("chkdatetime");
    auto* sent = w->findChild<QDateTimeEdit*>("sendinspectordate");
    // The pane shows the date with slashes and the same wall times as the store.
    QCOMPARE(chk->text(), shownDate + " 02:30:00");
    QCOMPARE(sent->text(), shownDate + " 02:45:10");

    // An owner-only change saved with pushButton_14; the expected row keeps both times and takes
    // the new owner.
    w->findChild<QLineEdit*>("mastername")->setText("王五");
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    QCOMPARE(fx.storeRows(kTimes.arg(id)), QStringList(stored + "王五"));

    QVERIFY(IndexFixture::selectRecord(*w, id));
    // A result-only change saved with pushButton_6, which must raise exactly one box with the
    // expected text.
    w->findChild<QTableWidget*>("tableWidget_2")->item(0, 2)->setText("33");
    {
        // Scoped to this save, so its count covers only the box the save raises.
        MessageBoxAnswer answer;
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().text, QStringLiteral("保存成功"));
    }
    QCOMPARE(fx.storeRows(kTimes.arg(id)), QStringList(stored + "王五"));

    // Selecting again reloads the pane from the store, which must still hold 02:30.
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QCOMPARE(chk->text(), shownDate + " 02:30:00");
    // A time typed inside the hour must be shown as typed, 02:15:05, and stored as typed, with the
    // sent time untouched.
    chk->setDateTime(WallClock::at(day, QTime(2, 15, 5)));
    QCOMPARE(chk->text(), shownDate + " 02:15:05");
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    QCOMPARE(fx.storeRows(kTimes.arg(id)), QStringList(date + "T02:15:05.000|" + date + "T02:45:10.000|王五"));
}

// Newest first by the wall clock, the skipped and repeated hours in their
// places; the search's days include their whole clock-change day.
void TestIndexTestTimes::listAndSearchByTheWallClock()
{
    const QDate spring = DaylightSaving::springDay();
    const QDate autumn = DaylightSaving::autumnDay();
    IndexFixture fx;
    // Records just before, in and just after the changed hour, plus one from the evening before,
    // so both order and day range are checked.
    const int before = fx.addRecord(IndexFixture::record(WallClock::at(spring, QTime(1, 59, 59))));
    const int skipped = addRecordAt(fx, spring);
    const int after = fx.addRecord(IndexFixture::record(WallClock::at(spring, QTime(3, 0))));
    const int repeated = addRecordAt(fx, autumn);
    const int dayBefore = fx.addRecord(IndexFixture::record(WallClock::at(spring.addDays(-1), QTime(23, 59))));

    auto w = fx.window();
    // Newest first: the autumn record, then the spring day's 03:00, 02:30 and 01:59:59, then 23:59
    // of the day before.
    QCOMPARE(IndexFixture::listedIds(*w), (QList<int> {repeated, after, skipped, before, dayBefore}));

    auto* find = w->findChild<Patientfind*>();
    QVERIFY(find);
    // A search for the spring day alone must give its three records and leave out the one from the
    // evening before.
    find->findChild<QDateEdit*>("startchkdate")->setDate(spring);
    find->findChild<QDateEdit*>("endchkdate")->setDate(spring);
    QTest::mouseClick(find->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(IndexFixture::listedIds(*w), (QList<int> {after, skipped, before}));
}

// The report, the spreadsheet and the combined report show both times.
void TestIndexTestTimes::outputsShowTheTimes()
{
    IndexFixture fx;
    const int id = addRecordAt(fx, DaylightSaving::springDay());
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    ProbeReport report;
    QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
    // The report shows the times with slashes; the spring day used here is 2029/03/25.
    QCOMPARE(report.info().m_chkDateTime, QStringLiteral("2029/03/25 02:30:00"));
    QCOMPARE(report.info().m_sendInspectorDate, QStringLiteral("2029/03/25 02:45:10"));

    const QString path = fx.dir().filePath("sheet.xlsx");
    {
        // Gives path to the file dialog the export opens; exactly one dialog is expected.
        FileDialogAnswer answer(path);
        w->findChild<QPushButton*>("pushButton_excel")->click();
        QCOMPARE(answer.count, 1);
    }
    QProcess unzip;
    // An xlsx file is a zip archive whose sharedStrings part holds the cell texts, so the time is
    // looked for there.
    unzip.start("unzip", {"-p", path, "xl/sharedStrings.xml"});
    // Up to 60000 ms, one minute, for unzip to finish.
    QVERIFY(unzip.waitForFinished(60000));
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    QVERIFY2(strings.contains("2029/03/25 02:30:00"), qPrintable(strings));

    QVERIFY(IndexFixture::selectRecord(*w, id));
    w->findChild<QPushButton*>("pushButton_4")->click();
    // pushButton_4 must leave exactly one combined report among the window's children.
    const QList<ConsolidatedReport*> combined = w->findChildren<ConsolidatedReport*>();
    QCOMPARE(combined.size(), 1);
    ProbeReport merged;
    combined.first()->updatePrintReportData(merged);
    QCOMPARE(merged.info().m_chkDateTime, QStringLiteral("2029/03/25 02:30:00"));
    QCOMPARE(merged.info().m_sendInspectorDate, QStringLiteral("2029/03/25 02:45:10"));
    combined.first()->close();
}

QTEST_MAIN(TestIndexTestTimes)
#include "tst_index_testtimes.moc"
