// The detail pane: the result table of the selected record, the patient
// editors and their save, the move to the recycle bin and the two warnings.

#include "celltyping.h"
#include "indexfixture.h"
#include "downloadexchange.h"
#include "language.h"
#include "messageboxanswer.h"
#include "patientfind.h"
#include "recorddetail.h"
#include "settingdialog.h"
#include "siunit.h"
#include "translateword.h"
#include "wallclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <functional>

using RecordDetail::ResultRow;

namespace {

// Noon on day d of March 2024. Calling day(1), day(2) and day(3) gives three records distinct
// check times.
QDateTime day(int d)
{
    return WallClock::at(QDate(2024, 3, d), QTime(12, 0));
}

// Puts a null item in as an empty string, so an index in the result lines up with the table row.
QStringList column(QTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// Every column of every record, in id order. Comparing this before and after an action shows
// whether anything was written at all. storeRows joins a row's fields with '|', and field 8 of the
// split is mastername.
const QString kWholeRecord = QStringLiteral(
    "SELECT id, chkdatetime, machineid, panelid, panelindex, panellot, patientinfo, testresults, mastername, "
    "speciesname, animalsexname, sampletypename, sendinspectorname, sendinspectordate, inspectorname, "
    "reviewername, clinicalinformation, remark, state, Errcode, status FROM PanelChkResult ORDER BY id");

// Opens 系统设置 with the mouse, then the hub's button that opens a modal
// dialog of type D, and hands the dialog to answer once it shows; false when
// it never did.
template <typename D>
bool throughSettings(Index& w, const char* button, const std::function<void(D*)>& answer)
{
    QTest::mouseClick(w.findChild<QPushButton*>("pushButton_12"), Qt::LeftButton);
    // The hub is looked up among the window's children after the click; last() takes the newest
    // one if earlier hubs remain.
    const QList<SettingDialog*> hubs = w.findChildren<SettingDialog*>();
    if (hubs.isEmpty())
        return false;
    SettingDialog* hub = hubs.last();
    bool answered = false;
    // The poll can fire only while the button click below is still running a dialog's own event
    // loop. qobject_cast skips any other modal widget, such as a message box, that is active at
    // that moment.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll.stop();
            answered = true;
            answer(dialog);
        }
    });
    poll.start(20);
    // For a modal dialog run by exec, this call returns only once the dialog has closed, after
    // answer has run.
    QTest::mouseClick(hub->findChild<QPushButton*>(button), Qt::LeftButton);
    // The hub is closed once its dialog has returned, so the next throughSettings call starts from
    // a fresh hub.
    hub->close();
    // This is false when no modal widget of type D was active during the click, so the caller's
    // QVERIFY fails instead of hanging.
    return answered;
}

// Types into a line editor with the keyboard, replacing its text.
void typeOver(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    // Selecting everything first makes the typed text replace the old text rather than join it at
    // the cursor.
    edit->selectAll();
    typeText(edit, text);
}

int rowOf(QTableWidget* table, const QString& name)
{
    // Matches whole cell texts in column 0 and returns -1 when no row has that name.
    return column(table, 0).indexOf(name);
}

// Another program sets columns of a record (an SQL assignment list), as the
// store's user sees the file.
bool rewriteRecord(const IndexFixture& fx, int id, const QString& assignments)
{
    // A second connection to the same store file, so the pane's own connection sees a change it
    // did not make.
    QSqlDatabase other = StoreFiles::open(fx.storePath());
    bool ok = false;
    {
        QSqlQuery update(other);
        // Requiring exactly one affected row makes a wrong id fail, rather than quietly changing
        // nothing.
        ok = update.exec(QString("UPDATE PanelChkResult SET %1 WHERE id = %2").arg(assignments).arg(id))
            && update.numRowsAffected() == 1;
    }
    StoreFiles::close(other);
    return ok;
}

// The stored result of a record's item.
double storedValue(const IndexFixture& fx, int id, const QString& name)
{
    // value(0) is empty when no record has this id. An empty text parses to an empty array, and
    // the function then falls through to NaN.
    const QString results
        = fx.storeRows(QString("SELECT testresults FROM PanelChkResult WHERE id = %1").arg(id)).value(0);
    // Each item is an object whose "N" is the item's name and whose "I" is an array that starts
    // with the result.
    for (const QJsonValue& item : QJsonDocument::fromJson(results.toUtf8()).array())
        if (item.toObject().value("N").toString() == name)
            return item.toObject().value("I").toArray().at(0).toDouble();
    // NaN equals nothing, so a QCOMPARE against a missing item always fails.
    return qQNaN();
}

} // namespace

// Drives the detail pane of an Index window built by IndexFixture, using the mouse, the keyboard,
// or slots and signals invoked by name. A MessageBoxAnswer catches each box the pane raises.
class TestIndexDetail : public QObject
{
    Q_OBJECT
private slots:
    void marksAndColours_data();
    void marksAndColours();
    void selectionShowsResultsInOrder();
    void ageShownInYearsAndMonths_data();
    void ageShownInYearsAndMonths();
    void untouchedSaveKeepsEveryStoredValue();
    void editedFieldsAreSaved();
    void nonNumericAgeIsRefused();
    void patientSaveWritesOnlyWhatWasTyped_data();
    void patientSaveWritesOnlyWhatWasTyped();
    void deleteMovesSelectedRowsToTheBin();
    void speciesWarning();
    void sexWarningRevertsOnCancel();
    void reloadWhileABoxIsOpen();
    void deleteActsOnTheRecordsSelectedAtThePress_data();
    void deleteActsOnTheRecordsSelectedAtThePress();
    void savesWriteTheShownRecord_data();
    void savesWriteTheShownRecord();
    void goneRecordIsNotWritten_data();
    void goneRecordIsNotWritten();
    void emptyPaneKeepsNothing_data();
    void emptyPaneKeepsNothing();
    void unitChangeShowsKeptRecordInNewUnits();
    void unitDialogKeepsTypedValues_data();
    void unitDialogKeepsTypedValues();
    void languageChangeKeepsTypedValues();
    void eachSaveKeepsTheOtherHalfsEdits_data();
    void eachSaveKeepsTheOtherHalfsEdits();
    void textsLongerThanAnEditorStayWhole_data();
    void textsLongerThanAnEditorStayWhole();
    void ageBeyondARecordIsRefused_data();
    void ageBeyondARecordIsRefused();
};

void TestIndexDetail::marksAndColours_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("mark");

    // The expected mark is kept as an int, because the data table stores each column as a plain
    // type.
    const int N = ResultRow::Normal, L = ResultRow::Low, H = ResultRow::High;
    QTest::newRow("in range") << 0 << R"({"N":"ALB","I":[30,25,40,10,60,"g/L"]})"
                              << "30"
                              << "25-40" << N;
    QTest::newRow("below") << 0 << R"({"N":"ALB","I":[20,25,40,10,60,"g/L"]})"
                           << "20"
                           << "25-40" << L;
    QTest::newRow("above") << 0 << R"({"N":"ALB","I":[50,25,40,10,60,"g/L"]})"
                           << "50"
                           << "25-40" << H;
    // A result equal to the upper measuring limit, 60, is shown as "≥60" and marked high against
    // the range 25-40.
    QTest::newRow("at upper limit") << 0 << R"({"N":"ALB","I":[60,25,40,10,60,"g/L"]})"
                                    << "≥60"
                                    << "25-40" << H;
    // At the lower measuring limit, 10, the result is shown as "≤10" and marked low.
    QTest::newRow("at lower limit") << 0 << R"({"N":"ALB","I":[10,25,40,10,60,"g/L"]})"
                                    << "≤10"
                                    << "25-40" << L;
    // A result of -1000 is shown as "---" and stays Normal, although the range 25-40 is set.
    QTest::newRow("missing, never coloured") << 0 << R"({"N":"ALB","I":[-1000,25,40,10,60,"g/L"]})"
                                             << "---"
                                             << "25-40" << N;
    // With both bounds 0, the range text is empty and 50 is not marked, because there is nothing
    // to compare it with.
    QTest::newRow("no range, never coloured") << 0 << R"({"N":"ALB","I":[50,0,0,10,60,"g/L"]})"
                                              << "50"
                                              << "" << N;
    // Limits of 0 and 100000 add no "≥" or "≤" to 500. The range still marks 500 as above 40.
    QTest::newRow("no-limit mark takes no part") << 0 << R"({"N":"ALB","I":[500,25,40,0,100000,"g/L"]})"
                                                 << "500"
                                                 << "25-40" << H;
    // Limits of 0 and 0 are ignored as well: 5 is shown plainly, and the range marks it low.
    QTest::newRow("unset limits take no part") << 0 << R"({"N":"ALB","I":[5,25,40,0,0,"g/L"]})"
                                               << "5"
                                               << "25-40" << L;
    // Here a lower limit of 0 counts because an upper limit is set, so a result of 0 is shown as
    // "≤0" and marked low.
    QTest::newRow("lower limit 0 with an upper one") << 0 << R"({"N":"ALB","I":[0,25,40,0,60,"g/L"]})"
                                                     << "≤0"
                                                     << "25-40" << L;
    // With both bounds at -1000, the range text is empty and no mark is set.
    QTest::newRow("missing bounds mark nothing") << 0 << R"({"N":"ALB","I":[30,-1000,-1000,10,60,"g/L"]})"
                                                 << "30"
                                                 << "" << N;
    // With only the lower bound, the range is shown as "≥25", and 20 is still marked low.
    QTest::newRow("upper bound missing, below the lower") << 0 << R"({"N":"ALB","I":[20,25,-1000,10,60,"g/L"]})"
                                                          << "20"
                                                          << "≥25" << L;
    // With only the upper bound, the range is shown as "≤40", and 50 is marked high.
    QTest::newRow("lower bound missing, above the upper") << 0 << R"({"N":"ALB","I":[50,-1000,40,10,60,"g/L"]})"
                                                          << "50"
                                                          << "≤40" << H;
    // In unit system 1, each expected GLU figure is the stored one times 18, rounded: 5.5 → 99,
    // 3.9 → 70. 99 is above the lower bound 70, so the row is not marked.
    QTest::newRow("converted, upper bound missing") << 1 << R"({"N":"GLU","I":[5.5,3.9,-1000,0.5,30,"mmol/L"]})"
                                                    << "99"
                                                    << "≥70" << N;
    // A result of -2 is shown as 0, inside the limits -5 and 900. Against the range 0-40 it is not
    // marked low.
    QTest::newRow("negative against lower bound 0") << 0 << R"({"N":"ALT","I":[-2,0,40,-5,900,"U/L"]})"
                                                    << "0"
                                                    << "0-40" << N;
    QTest::newRow("converted, unit 1") << 1 << R"({"N":"GLU","I":[5.5,3.9,6.1,0.5,30,"mmol/L"]})"
                                       << "99"
                                       << "70-110" << N;
    // A result of 30 is at the upper limit, and 30 × 18 = 540, so it is shown as "≥540" and marked
    // high against 70-110.
    QTest::newRow("converted limit, unit 1") << 1 << R"({"N":"GLU","I":[30,3.9,6.1,0.5,30,"mmol/L"]})"
                                             << "≥540"
                                             << "70-110" << H;
}

void TestIndexDetail::marksAndColours()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(QString, shown);
    QFETCH(QString, range);
    QFETCH(int, mark);
    // The item is wrapped in brackets because resultRows reads a JSON array. No window is
    // involved.
    const QVector<ResultRow> rows = RecordDetail::resultRows("[" + item + "]", unit);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].result, shown);
    QCOMPARE(rows[0].range, range);
    QCOMPARE(int(rows[0].mark), mark);
}

void TestIndexDetail::selectionShowsResultsInOrder()
{
    IndexFixture fx;
    // Setting getModeSelect to 1 shows converted units. GLU 2.1 mmol/L is expected as 38 (2.1 × 18
    // = 37.8), and Ca2+ in mg/dL.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    PanelChkResult record = IndexFixture::record(day(1));
    record.testresults = R"([{"N":"GLU","I":[2.1,3.9,6.1,0.5,30,"mmol/L"]},)"
                         R"({"N":"Ca2+","I":[1.2,1.1,1.4,0.2,4,"mmol/L"]},)"
                         R"({"N":"ALB","I":[30,25,40,10,60,"g/L"]}])";
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    // GLU ranks after ALB; the unlisted "Ca2+" ranks with ALB in front.
    QCOMPARE(column(table, 0).last(), QStringLiteral("GLU"));
    QVERIFY(column(table, 0).contains("Ca"));
    // The name column shows the item's name without "Ca2+"'s suffix, and column 1 shows the full
    // name Translateword gives for the stored name.
    QVERIFY(!column(table, 0).contains("Ca2+"));
    const int ca = column(table, 0).indexOf("Ca");
    QCOMPARE(table->item(ca, 1)->text(), Translateword::instance()->getProjectFullName("Ca2+"));
    QCOMPARE(table->item(ca, 4)->text(), QStringLiteral("mg/dL"));
    const int glu = column(table, 0).indexOf("GLU");
    // GLU is below its range (2.1 < 3.9), so each of its five cells must carry the low colour, not
    // only the result cell.
    for (int c = 0; c < 5; ++c)
        QCOMPARE(table->item(glu, c)->foreground().color(), QColor("#00afd6"));
    QCOMPARE(table->item(glu, 2)->text(), QStringLiteral("38"));
    // Among the cells checked, only the result and range columns accept edits; the name column
    // does not.
    QVERIFY(!(table->item(glu, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(glu, 2)->flags() & Qt::ItemIsEditable);
    QVERIFY(table->item(glu, 3)->flags() & Qt::ItemIsEditable);

    // A null submission date shows as the first day of 2020.
    QCOMPARE(
        w->findChild<QDateTimeEdit*>("sendinspectordate")->dateTime(), WallClock::at(QDate(2020, 1, 1), QTime(0, 0)));
    QCOMPARE(w->findChild<QDateTimeEdit*>("chkdatetime")->dateTime(), day(1));
    // The owner and sex compared here come from the record IndexFixture::record builds.
    QCOMPARE(w->findChild<QLineEdit*>("mastername")->text(), QStringLiteral("张三"));
    QCOMPARE(w->findChild<QComboBox*>("animalsexname1")->currentText(), QStringLiteral("雄性"));
}

void TestIndexDetail::ageShownInYearsAndMonths_data()
{
    // Each row gives a stored age in days and the years and months the two age editors must show.
    // 400 days gives 1 year 1 month (365 + 30, with 5 days left over), 820 gives 2 years 3 months
    // (730 + 90), and 425 gives 1 year 2 months (365 + 60).
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    // The numbers' unit words as the pane shows them.
    QTest::addColumn<QString>("units");
    // The split itself is checked in tst_recorddetail; this is the pane.
    QTest::newRow("English, one and one") << "English"
                                          << "400"
                                          << "1"
                                          << "1"
                                          << "year month";
    QTest::newRow("English, more") << "English"
                                   << "820"
                                   << "2"
                                   << "3"
                                   << "years months";
    QTest::newRow("Italian, one and more") << "Italian"
                                           << "425"
                                           << "1"
                                           << "2"
                                           << "anno mesi";
    QTest::newRow("Chinese") << "Chinese"
                             << "400"
                             << "1"
                             << "1"
                             << "年 月";
}

void TestIndexDetail::ageShownInYearsAndMonths()
{
    QFETCH(QString, language);
    QFETCH(QString, days);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, units);
    IndexFixture fx;
    CurrentLanguage::setLanguage(language);
    PanelChkResult record = IndexFixture::record(day(1));
    record.patientinfo
        = QString(R"({"age":"%1","id":"P","division":"狗","sex":"雄性","name":"n","number":"1"})").arg(days);
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QCOMPARE(w->findChild<QLineEdit*>("patientinfoage")->text(), years);
    QCOMPARE(w->findChild<QLineEdit*>("patientinfoage1")->text(), months);
    auto* yearsUnit = w->findChild<QLabel*>("label_39");
    auto* monthsUnit = w->findChild<QLabel*>("label_8");
    // The two unit labels sit next to the numbers; joined with a space, they must match the row's
    // units.
    QCOMPARE(yearsUnit->text() + ' ' + monthsUnit->text(), units);

    // The words follow an edit, and a language change keeps them counted
    // (English and Italian both count 1 alone as one).
    auto* yearsField = w->findChild<QLineEdit*>("patientinfoage");
    auto* monthsField = w->findChild<QLineEdit*>("patientinfoage1");
    // A count of 1 becomes 2 and any other count becomes 1, so each word has to switch between its
    // singular and plural form.
    yearsField->setText(years == QLatin1String("1") ? "2" : "1");
    monthsField->setText(months == QLatin1String("1") ? "11" : "1");
    // The Chinese words have one form for any count, so the change of word is checked only for the
    // other languages.
    if (language != QLatin1String("Chinese"))
        QVERIFY(yearsUnit->text() != units.section(' ', 0, 0) && monthsUnit->text() != units.section(' ', 1, 1));
    // English switches to Italian and every other language to English, so the words must be
    // rebuilt for counts the user typed.
    const bool toItalian = language == QLatin1String("English");
    CurrentLanguage::setLanguage(toItalian ? "Italian" : "English");
    const auto counted = [&](const QString& count, const char* one, const char* many) {
        return QString::fromLatin1(count == QLatin1String("1") ? one : many);
    };
    // QTRY_COMPARE waits through events, because the labels may be updated after setLanguage
    // returns.
    QTRY_COMPARE(yearsUnit->text(),
        toItalian ? counted(yearsField->text(), "anno", "anni") : counted(yearsField->text(), "year", "years"));
    QCOMPARE(monthsUnit->text(),
        toItalian ? counted(monthsField->text(), "mese", "mesi") : counted(monthsField->text(), "month", "months"));
}

void TestIndexDetail::untouchedSaveKeepsEveryStoredValue()
{
    IndexFixture fx;
    // English interface: species, sex and sample type are shown translated.
    CurrentLanguage::setLanguage("English");
    PanelChkResult record = IndexFixture::record(day(1));
    record.patientinfo = R"({"age":"400","id":"PET-7","division":"狗","sex":"雄性","name":"旺财","number":"S-12",)"
                         R"("chip":"985112"})";
    record.reviewername = "审核人";
    // Both dates are stored as NULL. Their editors show a date anyway, and the save must not store
    // that date.
    record.sendinspectordate = QDateTime(); // NULL
    record.chkdatetime = QDateTime();       // NULL
    const int id = fx.addRecord(record);
    const QStringList before = fx.storeRows(kWholeRecord);

    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QCOMPARE(w->findChild<QLineEdit*>("speciesname")->text(), QStringLiteral("Dog"));
    w->findChild<QLineEdit*>("mastername")->setText("王五");
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);

    // Only field 8, mastername, may differ after the save. This covers the NULL dates, the
    // patientinfo JSON and the untranslated species.
    QStringList expected = before.first().split('|');
    expected[8] = QStringLiteral("王五");
    QCOMPARE(fx.storeRows(kWholeRecord).first().split('|'), expected);
    // The reload after the save keeps the record shown, as now stored.
    QCOMPARE(w->findChild<QLineEdit*>("mastername")->text(), QStringLiteral("王五"));
    QCOMPARE(w->findChild<QLineEdit*>("speciesname")->text(), QStringLiteral("Dog"));
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    // The reload after the save keeps one row selected, on the record that was saved.
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->item(list->currentRow(), 0)->text(), QString::number(id));
}

void TestIndexDetail::editedFieldsAreSaved()
{
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    w->findChild<QLineEdit*>("patientinfoage")->setText("2");
    w->findChild<QLineEdit*>("patientinfoage1")->setText("3");
    w->findChild<QLineEdit*>("speciesname")->setText("猫");
    w->findChild<QComboBox*>("animalsexname1")->setCurrentText("雌性");
    w->findChild<QLineEdit*>("patientinfoname")->setText("Tom");
    w->findChild<QDateTimeEdit*>("sendinspectordate")->setDateTime(day(2));
    w->findChild<QComboBox*>("remark")->setCurrentText("复查");
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);

    QVector<PanelChkResult> saved;
    Indexdb().queryById(QString::number(id), saved);
    QCOMPARE(saved.size(), 1);
    // 2 years and 3 months are stored as 2 × 365 + 3 × 30 = 820 days.
    QCOMPARE(saved[0].patientinfoage, QStringLiteral("820"));
    QCOMPARE(saved[0].speciesname, QStringLiteral("猫"));
    // A typed species is written both to speciesname and to the patientinfo division.
    QCOMPARE(saved[0].patientinfodivision, QStringLiteral("猫"));
    QCOMPARE(saved[0].animalsexname, QStringLiteral("雌性"));
    // animalsexname takes the new choice, while the sex inside patientinfo stays as it was.
    QCOMPARE(saved[0].patientinfosex, QStringLiteral("雄性")); // the patient text keeps its sex
    QCOMPARE(saved[0].patientinfoname, QStringLiteral("Tom"));
    QCOMPARE(saved[0].sendinspectordate, day(2));
    QCOMPARE(saved[0].remark, QStringLiteral("复查"));
    // Errcode keeps the value the record was added with.
    QCOMPARE(saved[0].Errcode, QStringLiteral("000000101"));
}

void TestIndexDetail::nonNumericAgeIsRefused()
{
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    const QStringList before = fx.storeRows(kWholeRecord);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    w->findChild<QLineEdit*>("patientinfoage")->setText("abc");
    w->findChild<QLineEdit*>("mastername")->setText("王五");
    // Catches every message box raised while it exists.
    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().title, QStringLiteral("错误"));
    // The whole save is refused: the owner change made beside the bad age is not written either.
    QCOMPARE(fx.storeRows(kWholeRecord), before);
}

void TestIndexDetail::patientSaveWritesOnlyWhatWasTyped_data()
{
    // The record is shown (owner 张三, pet 旺财, sample S-12, 400 days shown
    // as 1 year 1 month); another program then sets `other`, and `typed` is
    // typed into one editor.
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    // These are the fields the query below reads, joined with '|'. A NULL field reads as <NULL>.
    QTest::addColumn<QString>("stored");  // owner|pet|sample|age|diagnosis|operator|remark once saved
    QTest::addColumn<QString>("refusal"); // empty: saved without a word
    QTest::addColumn<QString>("language");
    // %1 is the age in days and %2 the pet name; the other fields stay as the pane showed them.
    const QString patient = QStringLiteral(
        R"(patientinfo = '{"age":"%1","id":"PET-7","division":"狗","sex":"雄性","name":"%2","number":"S-12"}')");
    // Another program changes four columns and the pet name, and the user types only the sample
    // number. Every value from the other program survives the save.
    QTest::newRow("others' fields stay, the typed sample number is stored")
        << "mastername = '李四', remark = '复查', clinicalinformation = '肾病', inspectorname = '王医生', "
            + patient.arg("400", "小黑")
        << "patientinfonumber"
        << "S-99"
        << "李四|小黑|S-99|400|肾病|王医生|复查"
        << ""
        << "";
    // The editors still show 1 year 1 month from the 400 days. The other program's 800 stays,
    // because the user left the age editors alone.
    QTest::newRow("another's age stays, no age computed from the editors") << patient.arg("800", "旺财") << "mastername"
                                                                           << "王五"
                                                                           << "王五|旺财|S-12|800|<NULL>|<NULL>|<NULL>"
                                                                           << ""
                                                                           << "";
    // When both sides wrote the same owner, there is no conflict and the save goes through
    // silently.
    QTest::newRow("both changed the owner alike") << "mastername = '王五'"
                                                  << "mastername"
                                                  << "王五"
                                                  << "王五|旺财|S-12|400|<NULL>|<NULL>|<NULL>"
                                                  << ""
                                                  << "";
    // Both sides changed the owner to different names, so the save is refused with a message
    // naming the field.
    QTest::newRow("the owner both changed") << "mastername = '李四'"
                                            << "mastername"
                                            << "王五"
                                            << ""
                                            << "主人姓名已被其他程序更改，未保存。"
                                            << "";
    // The same rule applies to the pet name, which lives inside the patientinfo JSON, not in a
    // column.
    QTest::newRow("the pet name both changed") << patient.arg("400", "小黑") << "patientinfoname"
                                               << "Tom"
                                               << ""
                                               << "病畜名已被其他程序更改，未保存。"
                                               << "";
    // The same rule applies to the age, compared in days. The refusal names the age field.
    QTest::newRow("the age both changed") << patient.arg("800", "旺财") << "patientinfoage"
                                          << "3"
                                          << ""
                                          << "动物年龄已被其他程序更改，未保存。"
                                          << "";
    // The field named as its label names it, without the label's colon.
    QTest::newRow("the owner both changed, in French")
        << "mastername = '李四'"
        << "mastername"
        << "王五"
        << ""
        << "Le champ « Propriétaire » a été modifié par un autre programme. Rien n'a été enregistré."
        << "French";
}

// The patient save compares each editor with what the pane showed: a field
// left as shown keeps what is stored now, whoever wrote it, and one typed
// over a field another program changed meanwhile is refused in words,
// nothing written and the typed text left in view.
void TestIndexDetail::patientSaveWritesOnlyWhatWasTyped()
{
    QFETCH(QString, other);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    QFETCH(QString, language);
    IndexFixture fx;
    // Each row sets a language; the French row checks that the refusal is worded in it.
    CurrentLanguage::setLanguage(language);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // The other program writes after the pane was filled, so the pane still shows the old values.
    QVERIFY(rewriteRecord(fx, id, other));
    auto* edit = w->findChild<QLineEdit*>(editor);
    typeOver(edit, typed);
    // The snapshot is taken after the other program's write, so a refusal must leave that version
    // untouched.
    const QStringList before = fx.storeRows(kWholeRecord);

    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    if (!refusal.isEmpty()) {
        QCOMPARE(answer.count(), 1);
        // The expected title is translated in the "Index" context, so it matches in whatever
        // language the row set.
        QCOMPARE(answer.last().title, QCoreApplication::translate("Index", "错误"));
        QCOMPARE(answer.last().text, refusal);
        QCOMPARE(fx.storeRows(kWholeRecord), before);
        // The refused text stays in the editor, so the user does not lose what they typed.
        QCOMPARE(edit->text(), typed);
        return;
    }
    // A successful patient save raises no box at all.
    QCOMPARE(answer.count(), 0);
    // json_extract reads the pet name, sample number and age out of the patientinfo JSON in the
    // store.
    QCOMPARE(fx.storeRows(QString("SELECT mastername, json_extract(patientinfo, '$.name'), "
                                  "json_extract(patientinfo, '$.number'), json_extract(patientinfo, '$.age'), "
                                  "clinicalinformation, inspectorname, remark FROM PanelChkResult WHERE id = %1")
                              .arg(id)),
        QStringList {stored});
}

void TestIndexDetail::deleteMovesSelectedRowsToTheBin()
{
    IndexFixture fx;
    const int a = fx.addRecord(IndexFixture::record(day(1)));
    const int b = fx.addRecord(IndexFixture::record(day(2)));
    const int c = fx.addRecord(IndexFixture::record(day(3)));
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    auto selectAB = [&] {
        // The list shows the records newest first (c, b, a). Rows 1 and 2 across columns 0 to 8
        // therefore select b and a.
        const QItemSelection rows(list->model()->index(1, 0), list->model()->index(2, 8));
        list->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    };
    auto* remove = w->findChild<QPushButton*>("pushButton_5");

    selectAB();
    {
        // Given a button name, the helper answers the box with that button, here the cancel.
        MessageBoxAnswer cancel({"pButtonCancel"});
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(cancel.last().title, QStringLiteral("删除"));
        QCOMPARE(cancel.last().text, QStringLiteral("确认删除吗？"));
    }
    // state 1 is a listed record. After the cancel, all three records still have it.
    QCOMPARE(fx.storeRows("SELECT count(*) FROM PanelChkResult WHERE state = 1"), QStringList {"3"});
    QCOMPARE(IndexFixture::listedIds(*w), (QList<int> {c, b, a}));

    selectAB();
    {
        // Without a button name, the answer goes ahead with the delete.
        MessageBoxAnswer ok;
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(ok.count(), 1);
    }
    QCOMPARE(IndexFixture::listedIds(*w), QList<int> {c});
    // a and b now have state 0, the bin, while c stays listed. Errcode is unchanged.
    QCOMPARE(fx.storeRows("SELECT id, state, Errcode FROM PanelChkResult ORDER BY id"),
        (QStringList {
            QString("%1|0|000000101").arg(a), QString("%1|0|000000101").arg(b), QString("%1|1|000000101").arg(c)}));
}

void TestIndexDetail::speciesWarning()
{
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* species = w->findChild<QLineEdit*>("speciesname");
    species->setFocus();

    {
        MessageBoxAnswer cancel({"pButtonCancel"});
        // The first key typed into the species editor raises the warning. The cancel undoes that
        // key, so the text stays as stored.
        QTest::keyClick(species, Qt::Key_A);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(cancel.last().title, QStringLiteral("警告"));
    }
    QCOMPARE(species->text(), QStringLiteral("狗"));

    MessageBoxAnswer ok;
    // "x" raises the warning again, and it is agreed to. "y" and "z" then raise no box, so the
    // count stays at 1 and all three letters stay.
    QTest::keyClicks(species, "xyz");
    QCOMPARE(ok.count(), 1); // asked once, then no more until the save
    QCOMPARE(species->text(), QStringLiteral("狗xyz"));
}

void TestIndexDetail::sexWarningRevertsOnCancel()
{
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* sex = w->findChild<QComboBox*>("animalsexname1");
    // setCurrentText alone does not raise the warning. textActivated, which a user pick emits, is
    // invoked by name below with the same text.
    sex->setCurrentText("雌性");
    MessageBoxAnswer cancel({"pButtonCancel"});
    QVERIFY(QMetaObject::invokeMethod(sex, "textActivated", Q_ARG(QString, "雌性")));
    QCOMPARE(cancel.count(), 1);
    // The cancel puts back the sex the record had.
    QCOMPARE(sex->currentText(), QStringLiteral("雄性"));
}

void TestIndexDetail::reloadWhileABoxIsOpen()
{
    IndexFixture fx;
    const int a = fx.addRecord(IndexFixture::record(day(1)));
    fx.addRecord(IndexFixture::record(day(2)));
    auto w = fx.window();
    auto* refresh = w->findChild<QPushButton*>("pushButton");

    // The list reloads before the box is answered; the cancel still puts the
    // shown record's species back.
    QVERIFY(IndexFixture::selectRecord(*w, a));
    auto* species = w->findChild<QLineEdit*>("speciesname");
    {
        // The zero-time timer fires inside the warning box's own event loop. The list therefore
        // reloads while the box is still open.
        QTimer::singleShot(0, refresh, &QPushButton::click);
        // waitForCount below keeps the event loop running until the one box has been answered.
        MessageBoxAnswer cancel({"pButtonCancel"});
        QTest::keyClick(species, Qt::Key_A);
        QVERIFY(cancel.waitForCount(1));
    }
    QCOMPARE(species->text(), QStringLiteral("狗"));
}

// What happens while the delete's question is open: a download batch end or
// a reply time-out reloads the list, another program moves records to the
// bin. The delete acts on the records selected at the press; those gone
// meanwhile are skipped, and a delete that moves none says so.
void TestIndexDetail::deleteActsOnTheRecordsSelectedAtThePress_data()
{
    // The selected positions, and the positions another program moves to the bin, index the list
    // ids, which holds a, b and c in the order they were added.
    QTest::addColumn<QList<int>>("selected");   // positions among records a, b, c
    QTest::addColumn<QString>("meanwhile");     // "batch end", "time-out" or "moved elsewhere"
    QTest::addColumn<QList<int>>("goneBefore"); // positions another program moves to the bin
    QTest::addColumn<QList<int>>("inBin");      // positions in the bin afterwards
    QTest::addColumn<bool>("toldNoneLeft");

    // The list reloads with one extra record while the question is open; the press still deletes
    // only a.
    QTest::newRow("batch end reloads") << QList<int> {0} << "batch end" << QList<int> {} << QList<int> {0} << false;
    QTest::newRow("time-out reloads") << QList<int> {0, 1} << "time-out" << QList<int> {} << QList<int> {0, 1} << false;
    QTest::newRow("one of two gone") << QList<int> {0, 1} << "moved elsewhere" << QList<int> {0} << QList<int> {0, 1}
                                     << false;
    // The only selected record is already gone, so a second box says that nothing was deleted.
    QTest::newRow("the only one gone") << QList<int> {1} << "moved elsewhere" << QList<int> {1} << QList<int> {1}
                                       << true;
}

void TestIndexDetail::deleteActsOnTheRecordsSelectedAtThePress()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, meanwhile);
    QFETCH(QList<int>, goneBefore);
    QFETCH(QList<int>, inBin);
    QFETCH(bool, toldNoneLeft);

    IndexFixture fx;
    const QList<int> ids {fx.addRecord(IndexFixture::record(day(1))), fx.addRecord(IndexFixture::record(day(2))),
        fx.addRecord(IndexFixture::record(day(3)))};
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    // selectRecord shows the first selected record in the pane. The loop then adds the rest of the
    // selection row by row.
    QVERIFY(IndexFixture::selectRecord(*w, ids.at(selected.first())));
    for (int position : selected) {
        // The row is looked up by id each time, because the list order (newest first) differs from
        // the order of ids.
        const int row = IndexFixture::listedIds(*w).indexOf(ids.at(position));
        list->selectionModel()->select(
            list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    auto* exchange = w->findChild<DownloadExchange*>();
    MessageBoxAnswer ok;
    // The callback runs before each box is answered, with the number of boxes answered so far.
    // Only the delete question, at 0, triggers the event in between.
    ok.beforeAnswer([&](int answered) {
        if (answered > 0)
            return;
        if (meanwhile == "batch end") {
            fx.addRecord(IndexFixture::record(day(4), QStringLiteral("新记录")));
            // The new record comes in as if a download batch had ended. It has an id above the
            // three tested here.
            emit exchange->listGrew();
        } else if (meanwhile == "time-out") {
            emit exchange->reloadList();
        } else {
            // The record moves to the bin through a second connection, as another program would do
            // it, before the list reloads.
            QSqlDatabase other = StoreFiles::open(fx.storePath());
            for (int position : goneBefore)
                QVERIFY(QSqlQuery(other).exec(
                    QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(ids.at(position))));
            StoreFiles::close(other);
            emit exchange->reloadList();
        }
        // The reload leaves only the record the pane shows selected.
        QVERIFY(list->selectionModel()->selectedRows().size() <= 1);
    });
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_5"), Qt::LeftButton);
    // When nothing is left, the pane raises a second box after the question; otherwise the
    // question is the only box.
    QVERIFY(ok.waitForCount(toldNoneLeft ? 2 : 1));
    // The extra wait lets any further box show up, so the count below also catches one box too
    // many.
    QTest::qWait(50);
    QCOMPARE(ok.count(), toldNoneLeft ? 2 : 1);
    QCOMPARE(ok.boxes().first().text, QStringLiteral("确认删除吗？"));
    if (toldNoneLeft)
        QCOMPARE(ok.last().text, QStringLiteral("所选报告已不在列表中，未删除任何报告。"));

    QStringList expected;
    // A position in inBin must have state 0, and every other position state 1.
    for (int position = 0; position < ids.size(); ++position)
        expected << QString("%1|%2").arg(ids.at(position)).arg(inBin.contains(position) ? 0 : 1);
    // The id filter leaves out the record added by the batch-end row.
    QCOMPARE(fx.storeRows(QString("SELECT id, state FROM PanelChkResult WHERE id <= %1 ORDER BY id").arg(ids.last())),
        expected);
    for (int position : inBin)
        QVERIFY(!IndexFixture::listedIds(*w).contains(ids.at(position)));
}

// The list's current row moves by keyboard without the selection changing;
// the pane still shows the selected record, and both saves write that one.
void TestIndexDetail::savesWriteTheShownRecord_data()
{
    // Ctrl with a navigation key moves the list's current row but leaves the selection where it
    // is.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("currentRow");
    // The list shows three records newest first: rows 0, 1, 2.
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << 2 << 1;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << 0 << 2;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << 0 << 2;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << 2 << 0;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << 2 << 0;
}

// One of the three records has a species and two result items of its own, so the record shown and
// the record under the current row differ in their data.
void TestIndexDetail::savesWriteTheShownRecord()
{
    QFETCH(int, key);
    QFETCH(int, selectedRow);
    QFETCH(int, currentRow);
    IndexFixture fx;
    PanelChkResult cat = IndexFixture::record(day(1), QStringLiteral("李四"));
    cat.speciesname = QStringLiteral("猫");
    cat.testresults
        = QStringLiteral(R"([{"N":"ALB","I":[31,25,40,10,60,"g/L"]},{"N":"TP","I":[70,52,82,20,120,"g/L"]}])");
    fx.addRecord(cat);
    fx.addRecord(IndexFixture::record(day(2)));
    fx.addRecord(IndexFixture::record(day(3), QStringLiteral("王五")));
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), 3);
    // a is the record selected and shown in the pane; b is the one the keyboard moves the current
    // row onto.
    const int a = list->item(selectedRow, 0)->text().toInt();
    const int b = list->item(currentRow, 0)->text().toInt();
    QVERIFY(IndexFixture::selectRecord(*w, a));
    // hex() compares the two JSON columns byte for byte. Every other column is compared through *.
    const QString otherRow = QString("SELECT hex(testresults), hex(patientinfo), * FROM PanelChkResult WHERE id = %1");
    const QStringList before = fx.storeRows(otherRow.arg(b));

    list->setFocus();
    QTest::keyClick(list, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(list->currentRow(), currentRow);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), selectedRow);

    // Results first: their save shows the record again, patient edits included.
    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    const int rows = table->rowCount();
    // The first result cell is edited and the last result row removed before the results save.
    table->item(0, 2)->setText("33");
    table->removeRow(rows - 1);
    {
        MessageBoxAnswer answer;
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
        // A results save that works raises one box.
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().text, QStringLiteral("保存成功"));
    }
    // The row count stays one lower after the save shows the record again, so the removal was
    // stored.
    QCOMPARE(table->rowCount(), rows - 1);
    w->findChild<QLineEdit*>("mastername")->setText("赵六");
    w->findChild<QLineEdit*>("patientinfonumber")->setText("S-99");
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);

    // Neither save touched b, the record under the current row.
    QCOMPARE(fx.storeRows(otherRow.arg(b)), before);
    QVector<PanelChkResult> saved;
    Indexdb().queryById(QString::number(a), saved);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0].mastername, QStringLiteral("赵六"));
    QCOMPARE(saved[0].patientinfonumber, QStringLiteral("S-99"));
    const QJsonArray items = QJsonDocument::fromJson(saved[0].testresults.toUtf8()).array();
    // The stored array lost the removed item, and its first item holds the edited 33.
    QCOMPARE(items.size(), rows - 1);
    QCOMPARE(items.at(0).toObject().value("I").toArray().at(0).toDouble(), 33.0);
}

void TestIndexDetail::goneRecordIsNotWritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("gone");
    // Each button meets the record either deleted outright or moved to the bin by state 0.
    QTest::newRow("patient, deleted") << "pushButton_14"
                                      << "DELETE FROM PanelChkResult WHERE id = %1";
    QTest::newRow("results, deleted") << "pushButton_6"
                                      << "DELETE FROM PanelChkResult WHERE id = %1";
    QTest::newRow("patient, recycled") << "pushButton_14"
                                       << "UPDATE PanelChkResult SET state = 0 WHERE id = %1";
    QTest::newRow("results, recycled") << "pushButton_6"
                                       << "UPDATE PanelChkResult SET state = 0 WHERE id = %1";
}

void TestIndexDetail::goneRecordIsNotWritten()
{
    QFETCH(QString, button);
    QFETCH(QString, gone);
    IndexFixture fx;
    const int a = fx.addRecord(IndexFixture::record(day(1)));
    const int b = fx.addRecord(IndexFixture::record(day(2)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, a));
    // The current row moves on to a record that is still there.
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    // Ctrl+Up moves the current row to b, the newer record, while a stays selected and shown.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(list->item(list->currentRow(), 0)->text().toInt(), b);
    {
        // Another connection removes a after the pane was filled, so the pane does not know it is
        // gone.
        QSqlDatabase db = StoreFiles::open(fx.storePath());
        QVERIFY(QSqlQuery(db).exec(gone.arg(a)));
        StoreFiles::close(db);
    }
    // The snapshot is taken after the removal, so the refusal must leave the store exactly as the
    // other program left it.
    const QStringList before = fx.storeRows(kWholeRecord);

    auto* owner = w->findChild<QLineEdit*>("mastername");
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    // Both halves are edited, so either save has something to write.
    owner->setText("王五");
    results->item(0, 2)->setText("1");
    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
    // Named gone, not "select first": the row is still highlighted and the
    // pane still shows the record.
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().title, QStringLiteral("错误"));
    QCOMPARE(answer.last().text, QStringLiteral("该报告已被删除或移入回收站，未保存。"));
    QCOMPARE(fx.storeRows(kWholeRecord), before);
    QCOMPARE(owner->text(), QStringLiteral("王五"));
    QCOMPARE(results->item(0, 2)->text(), QStringLiteral("1"));
}

// Whatever empties the pane leaves no editor showing the previous record:
// a search, or a reload that no longer lists the record.
void TestIndexDetail::emptyPaneKeepsNothing_data()
{
    // In the "reload" and "settings" rows the record goes to the bin first; in the "search" row it
    // stays listed.
    QTest::addColumn<QString>("how");
    QTest::newRow("reload, record gone") << "reload";
    QTest::newRow("search") << "search";
    QTest::newRow("unit settings closed, record gone") << "settings";
}

void TestIndexDetail::emptyPaneKeepsNothing()
{
    QFETCH(QString, how);
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(day(1));
    // Each patient field is filled, so an editor left showing the old record would show up as not
    // empty.
    record.sendinspectordate = day(2);
    record.sendinspectorname = "送检甲";
    record.inspectorname = "检验乙";
    record.clinicalinformation = "呕吐";
    record.remark = "复查";
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QCOMPARE(w->findChild<QLineEdit*>("patientinfonumber")->text(), QStringLiteral("S-12"));
    if (how != "search") {
        QSqlDatabase other = StoreFiles::open(fx.storePath());
        QVERIFY(QSqlQuery(other).exec(QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(id)));
        StoreFiles::close(other);
    }

    if (how == "reload") {
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    } else if (how == "search") {
        // The search dialog is a child of the window. Its date range covers the record's check
        // time.
        auto* dialog = w->findChild<Patientfind*>();
        dialog->findChild<QDateEdit*>("startchkdate")->setDate(QDate(2024, 1, 1));
        dialog->findChild<QDateEdit*>("endchkdate")->setDate(QDate(2024, 12, 31));
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        // The search lists the record again, yet the pane is emptied all the same.
        QCOMPARE(IndexFixture::listedIds(*w), QList<int> {id});
    } else {
        // Every 20 ms the closer shuts whatever modal widget is active, here the unit dialog
        // opened by slot_siunitUI. The slot then goes on to reload the list.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(20);
        QVERIFY(QMetaObject::invokeMethod(w.get(), "slot_siunitUI"));
    }

    for (const char* name : {"patientinfoid", "patientinfonumber", "patientinfoname", "mastername", "speciesname",
             "patientinfoage", "patientinfoage1"})
        QVERIFY2(w->findChild<QLineEdit*>(name)->text().isEmpty(), name);
    for (const char* name :
        {"animalsexname1", "sampletypename", "sendinspectorname", "inspectorname", "clinicalinformation", "remark"})
        QVERIFY2(w->findChild<QComboBox*>(name)->currentText().isEmpty(), name);
    for (const char* name : {"chkdatetime", "sendinspectordate"})
        QCOMPARE(w->findChild<QDateTimeEdit*>(name)->dateTime(), WallClock::at(QDate::currentDate(), QTime(0, 0)));
    // The result table is emptied too.
    QCOMPARE(w->findChild<QTableWidget*>("tableWidget_2")->rowCount(), 0);
}

// The unit settings reload the list; the pane keeps its record and the
// patient edits, and shows the results in the unit system now chosen.
void TestIndexDetail::unitChangeShowsKeptRecordInNewUnits()
{
    IndexFixture fx;
    // getModeSelect starts at 0, so the pane first shows GLU in mmol/L.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    const QStringList before = column(results, 4);
    w->findChild<QLineEdit*>("mastername")->setText("Ann");

    // The setting is changed before the dialog opens. Closing the dialog without saving still
    // reloads, and the reload reads the new value.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);
    QVERIFY(QMetaObject::invokeMethod(w.get(), "slot_siunitUI"));

    // The typed owner survives the reload.
    QCOMPARE(w->findChild<QLineEdit*>("mastername")->text(), QStringLiteral("Ann"));
    const QString glu = QStringLiteral("GLU");
    const int row = column(results, 0).indexOf(glu);
    QVERIFY(row >= 0);
    QCOMPARE(before.at(row), QStringLiteral("mmol/L"));
    // The same record now shows GLU in mg/dL.
    QCOMPARE(results->item(row, 4)->text(), QStringLiteral("mg/dL"));
}

void TestIndexDetail::unitDialogKeepsTypedValues_data()
{
    QTest::addColumn<bool>("saved");    // the dialog saves g/L, else it is closed
    QTest::addColumn<QString>("shown"); // TP's cell afterwards
    // Saving the g/L system shows the typed 7.5 g/dL as 75. Closing the dialog keeps 7.5 in g/dL.
    QTest::newRow("g/L saved") << true << "75";
    QTest::newRow("closed unsaved") << false << "7.5";
}

// A result typed in g/dL stays through 系统设置 → 单位设置, converted when
// the dialog saves another unit system, and is what the save then stores;
// the patient edits stay too.
void TestIndexDetail::unitDialogKeepsTypedValues()
{
    QFETCH(bool, saved);
    QFETCH(QString, shown);
    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    // The window is made active and waited for, so the mouse and key events below reach it.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    auto* owner = w->findChild<QLineEdit*>("mastername");
    typeOver(owner, "李四");
    // Enter commits the cell editor, so the typed value is in the table before the settings open.
    QLineEdit* editor = typeIntoCell(results, rowOf(results, "TP"), 2, "7.5");
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);

    MessageBoxAnswer answer;
    // pushButton_15 in the hub opens the SiUnit dialog. The answer either closes it or picks
    // radioButton and saves with pushButton.
    QVERIFY(throughSettings<SiUnit>(*w, "pushButton_15", [saved](SiUnit* dialog) {
        if (!saved) {
            dialog->close();
            return;
        }
        QTest::mouseClick(dialog->findChild<QRadioButton*>("radioButton"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    }));
    // Saving the unit system raises one box; closing the dialog raises none.
    QCOMPARE(answer.count(), saved ? 1 : 0);
    QCOMPARE(results->item(rowOf(results, "TP"), 2)->text(), shown);
    QCOMPARE(results->item(rowOf(results, "TP"), 4)->text(), saved ? QStringLiteral("g/L") : QStringLiteral("g/dL"));
    // The untouched rows show the unit system now set.
    QCOMPARE(results->item(rowOf(results, "ALB"), 4)->text(), saved ? QStringLiteral("g/L") : QStringLiteral("g/dL"));
    QCOMPARE(owner->text(), QStringLiteral("李四"));

    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
    QCOMPARE(answer.last().text, QStringLiteral("保存成功"));
    // Both rows store 75, so the store keeps TP in g/L whatever unit the pane shows it in.
    QCOMPARE(storedValue(fx, id, "TP"), 75.0);
    QCOMPARE(owner->text(), QStringLiteral("李四"));
}

// The language changed through 系统设置 → 语言设置: the pane speaks it, and
// what was typed and not saved stays in view (a sex picked from the list as
// the same word in the new language), to be saved as typed.
void TestIndexDetail::languageChangeKeepsTypedValues()
{
    IndexFixture fx;
    // getModeSelect 0 leaves TP in the unit it is stored in, so the 7.5 typed here is stored as
    // 7.5.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    auto* owner = w->findChild<QLineEdit*>("mastername");
    auto* species = w->findChild<QLineEdit*>("speciesname");
    auto* sex = w->findChild<QComboBox*>("animalsexname1");
    QCOMPARE(species->text(), QStringLiteral("狗"));
    typeOver(owner, "李四");
    QLineEdit* editor = typeIntoCell(results, rowOf(results, "TP"), 2, "7.5");
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    {
        // Picked from the list with the keyboard; each warning is agreed to.
        MessageBoxAnswer agree;
        QCOMPARE(sex->currentText(), QStringLiteral("雄性"));
        sex->setFocus();
        // The loop is bounded by the number of entries in the list, so it stops even if the wanted
        // sex is never reached. Each step may raise the sex warning, and agree accepts it.
        for (int press = 0; press < sex->count() && sex->currentText() != QStringLiteral("雌性"); ++press)
            QTest::keyClick(sex, Qt::Key_Down);
        QCOMPARE(sex->currentText(), QStringLiteral("雌性"));
        QVERIFY(agree.count() >= 1);
    }

    // pushButton_7 in the hub opens the Language dialog, which picks English and saves.
    QVERIFY(throughSettings<Language>(*w, "pushButton_7", [](Language* dialog) {
        auto* languages = dialog->findChild<QComboBox*>("curlanguage");
        languages->setCurrentIndex(languages->findText("English"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    }));
    // The untouched species speaks English.
    QTRY_COMPARE(species->text(), QStringLiteral("Dog"));
    QCoreApplication::processEvents();
    const QString female = Translateword::instance()->trans(QStringLiteral("雌性"));
    // The translation must really differ from the Chinese word, or the next check would prove
    // nothing.
    QVERIFY(female != QStringLiteral("雌性"));
    QCOMPARE(sex->currentText(), female);
    QCOMPARE(owner->text(), QStringLiteral("李四"));
    QCOMPARE(results->item(rowOf(results, "TP"), 2)->text(), QStringLiteral("7.5"));
    // The item's full name follows the new language while its typed result stays.
    QCOMPARE(results->item(rowOf(results, "TP"), 1)->text(), Translateword::instance()->getProjectFullName("TP"));

    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    // Of the two saves, only the results save raises a box, so the count is 1.
    QCOMPARE(answer.count(), 1); // the patient save says nothing when it works
    QCOMPARE(answer.last().text, QCoreApplication::translate("Index", "保存成功"));
    QCOMPARE(fx.storeRows(QString("SELECT mastername FROM PanelChkResult WHERE id = %1").arg(id)),
        QStringList {QStringLiteral("李四")});
    QCOMPARE(storedValue(fx, id, "TP"), 7.5);
}

void TestIndexDetail::eachSaveKeepsTheOtherHalfsEdits_data()
{
    QTest::addColumn<bool>("patientFirst");
    QTest::newRow("patient saved first") << true;
    QTest::newRow("results saved first") << false;
}

// The patient editors and the result table are saved apart: each save
// writes its own half, and the other half's unsaved edits stay in the pane
// until their own save writes them.
void TestIndexDetail::eachSaveKeepsTheOtherHalfsEdits()
{
    QFETCH(bool, patientFirst);
    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    auto* owner = w->findChild<QLineEdit*>("mastername");
    auto* remark = w->findChild<QComboBox*>("remark");
    // Edits are made in both halves: the owner and remark on the patient side, and ALB's result on
    // the results side.
    const int alb = column(results, 0).indexOf("ALB");
    QVERIFY(alb >= 0);

    owner->setText("李四");
    remark->setCurrentText("复查");
    results->item(alb, 2)->setText("55");

    const QString patient = QString("SELECT mastername, remark FROM PanelChkResult WHERE id = %1").arg(id);
    // Reads ALB's stored result, or -1 when the record has no ALB item.
    auto storedAlb = [&] {
        const QString text
            = fx.storeRows(QString("SELECT testresults FROM PanelChkResult WHERE id = %1").arg(id)).value(0);
        for (const QJsonValue& item : QJsonDocument::fromJson(text.toUtf8()).array())
            if (item.toObject().value("N").toString() == "ALB")
                return item.toObject().value("I").toArray().at(0).toDouble();
        return -1.0;
    };
    // Returns the number of boxes the save raised: 1 for the results save, 0 for the patient save.
    auto save = [&](const char* button) {
        MessageBoxAnswer answer;
        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        return answer.count();
    };

    if (patientFirst) {
        QCOMPARE(save("pushButton_14"), 0);
        QCOMPARE(fx.storeRows(patient), QStringList {"李四|复查"});
        // The stored ALB keeps the record's 30.5, and the unsaved 55 stays in the table.
        QCOMPARE(storedAlb(), 30.5);
        QCOMPARE(results->item(alb, 2)->text(), QStringLiteral("55"));
    } else {
        QCOMPARE(save("pushButton_6"), 1);
        QCOMPARE(storedAlb(), 55.0);
        // The stored owner and remark are still the record's own, and the unsaved patient edits
        // stay in their editors.
        QCOMPARE(fx.storeRows(patient), QStringList {"张三|<NULL>"});
        QCOMPARE(owner->text(), QStringLiteral("李四"));
        QCOMPARE(remark->currentText(), QStringLiteral("复查"));
    }

    // The other save writes what was kept, and the pane shows both saved.
    QCOMPARE(save(patientFirst ? "pushButton_6" : "pushButton_14"), patientFirst ? 1 : 0);
    QCOMPARE(fx.storeRows(patient), QStringList {"李四|复查"});
    QCOMPARE(storedAlb(), 55.0);
    QCOMPARE(owner->text(), QStringLiteral("李四"));
    QCOMPARE(remark->currentText(), QStringLiteral("复查"));
    QCOMPARE(results->item(column(results, 0).indexOf("ALB"), 2)->text(), QStringLiteral("55"));
}

void TestIndexDetail::textsLongerThanAnEditorStayWhole_data()
{
    // A line editor holds at most 32,767 characters: it shows a longer
    // stored text cut.
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("length");
    // Each length goes just past, or well past, an editor's limit of 32,767.
    QTest::newRow("remark of 40,000") << "remark" << 40000;
    QTest::newRow("owner of 33,000") << "mastername" << 33000;
    QTest::newRow("diagnosis of 32,768") << "clinicalinformation" << 32768;
    QTest::newRow("submitter of 32,768") << "sendinspectorname" << 32768;
}

// Texts another program stored, longer than an editor holds, stay whole
// when the user edits only the sample number and saves: a field is edited
// only when its editor shows other than what it was filled with.
void TestIndexDetail::textsLongerThanAnEditorStayWhole()
{
    QFETCH(QString, column);
    QFETCH(int, length);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    // Not one repeated letter: the text kept is the text stored.
    QString text;
    // Digits, "检 " and "a" are mixed, so a cut or shifted text cannot compare equal to the stored
    // one. The loop overshoots, and truncate trims to the exact length.
    for (int i = 0; text.size() < length; ++i)
        text += QString::number(i % 10) + (i % 7 == 0 ? "检 " : "a");
    text.truncate(length);
    // The text has no quote character, so it can be placed inside the SQL literal as it is.
    QVERIFY(rewriteRecord(fx, id, QString("%1 = '%2'").arg(column, text)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // Only the sample number is typed. The long field's editor still shows the cut text it was
    // filled with, so it counts as untouched.
    typeOver(w->findChild<QLineEdit*>("patientinfonumber"), "S-99");

    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    QCOMPARE(answer.count(), 0);
    QCOMPARE(
        fx.storeRows(QString("SELECT json_extract(patientinfo, '$.number') FROM PanelChkResult WHERE id = %1").arg(id)),
        QStringList {"S-99"});
    const QString stored
        = fx.storeRows(QString("SELECT %1 FROM PanelChkResult WHERE id = %2").arg(column).arg(id)).value(0);
    // The size is compared first, so a shortened text fails with a short message.
    QCOMPARE(stored.size(), length);
    QVERIFY(stored == text);
}

void TestIndexDetail::ageBeyondARecordIsRefused_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("language");
    // Days are years × 365 plus months × 30. 5,883,516 × 365 = 2,147,483,340, and 10 months add
    // 300, which gives 2,147,483,640. 11 months give 2,147,483,670, past 2,147,483,647.
    QTest::addColumn<QString>("stored"); // the age in days; empty: refused
    // A record holds its age in days as a whole number (2,147,483,647 at
    // most); years count 365 days, months 30.
    QTest::newRow("years past it") << "9999999"
                                   << "0"
                                   << ""
                                   << "";
    QTest::newRow("months past it") << "0"
                                    << "80000000"
                                    << ""
                                    << "";
    QTest::newRow("one day past it") << "5883516"
                                     << "11"
                                     << ""
                                     << "";
    // 99,999,999,999 years overflow even before the days are counted. The refusal must come in
    // Russian.
    QTest::newRow("years past any whole number, in Russian") << "99999999999"
                                                             << "1"
                                                             << "Russian"
                                                             << "";
    QTest::newRow("the most it holds") << "5883516"
                                       << "10"
                                       << ""
                                       << "2147483640";
}

// An age typed in years and months is stored only when its count of days is
// a whole number a record holds; beyond that it is refused in words, the
// typed text kept and nothing written (never a negative or wrapped age).
void TestIndexDetail::ageBeyondARecordIsRefused()
{
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, language);
    QFETCH(QString, stored);
    IndexFixture fx;
    CurrentLanguage::setLanguage(language);
    const int id = fx.addRecord(IndexFixture::record(day(1)));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* yearsField = w->findChild<QLineEdit*>("patientinfoage");
    auto* monthsField = w->findChild<QLineEdit*>("patientinfoage1");
    typeOver(yearsField, years);
    typeOver(monthsField, months);
    const QStringList before = fx.storeRows(kWholeRecord);

    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_14"), Qt::LeftButton);
    if (!stored.isEmpty()) {
        // An age that fits is stored silently, as its count of days.
        QCOMPARE(answer.count(), 0);
        QCOMPARE(fx.storeRows(
                     QString("SELECT json_extract(patientinfo, '$.age') FROM PanelChkResult WHERE id = %1").arg(id)),
            QStringList {stored});
        return;
    }
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().title, QCoreApplication::translate("Index", "错误"));
    // The refusal text goes through the "Index" translation context, so it matches whichever
    // language the row set.
    QCOMPARE(answer.last().text, QCoreApplication::translate("Index", "动物年龄超出可保存的范围，未保存。"));
    // For Russian, the refusal is also checked against a fixed text, so an untranslated message
    // fails the check.
    if (language == "Russian")
        QCOMPARE(answer.last().text, QStringLiteral("Возраст больше, чем можно сохранить. Ничего не сохранено."));
    QCOMPARE(fx.storeRows(kWholeRecord), before);
    // Both typed texts stay in their editors after the refusal.
    QCOMPARE(yearsField->text(), years);
    QCOMPARE(monthsField->text(), months);
}

QTEST_MAIN(TestIndexDetail)
#include "tst_index_detail.moc"
