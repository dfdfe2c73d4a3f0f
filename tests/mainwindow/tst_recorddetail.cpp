// What the detail pane's saves write, computed without the window: the
// results text from the result table's rows, the record from the patient
// editors, and the age split the editors show.

#include "indexfixture.h"
#include "recorddetail.h"
#include "resultsfixture.h"
#include "translateword.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using RecordDetail::EditedRow;

namespace {

using namespace ResultsFixture;

// The rows of the result table as shown, none edited.
QVector<EditedRow> shownRows(const QString& results, int unit)
{
    // Each row that resultRows gives for this unit system is copied into an EditedRow. The edit
    // flags and typed-in unit fields stay as EditedRow starts them, so a test marks a cell as
    // typed by setting resultEdited or rangeEdited itself.
    QVector<EditedRow> rows;
    for (const RecordDetail::ResultRow& shown : RecordDetail::resultRows(results, unit)) {
        EditedRow row;
        row.storedIndex = shown.storedIndex;
        row.name = shown.name;
        row.result = shown.result;
        row.range = shown.range;
        row.unit = shown.unit;
        rows.append(row);
    }
    return rows;
}

// Returns the index of the first row whose name matches, or -1 when none does. The tests use it to
// pick the row they type over or remove.
int rowOf(const QVector<EditedRow>& rows, const QString& name)
{
    for (int r = 0; r < rows.size(); ++r)
        if (rows.at(r).name == name)
            return r;
    return -1;
}

// The patient text as stored, with the age in days left as %1 for storedRecord to fill. savedAge
// checks that the chip key, which no editor covers, survives a save.
const QString kPatient = QStringLiteral(
    R"({"age":"%1","id":"PET-7","division":"狗","sex":"雄性","name":"旺财","number":"S-12","chip":"985112"})");

// Builds a record as the pane loads it: a patient text, words the pane translates, free text and
// kResults. The default age of 400 days splits into 1 year and 1 month.
PanelChkResult storedRecord(const QString& age = QStringLiteral("400"))
{
    PanelChkResult r;
    r.id = 7;
    r.patientinfo = kPatient.arg(age);
    // This runs after patientinfo is set, so the patientinfo* fields that shownEdits and the tests
    // read come from this text.
    unpackPatientInfo(r);
    r.mastername = QStringLiteral("张三");
    r.speciesname = QStringLiteral("狗");
    r.animalsexname = QStringLiteral("雄性");
    r.sampletypename = QStringLiteral("血清");
    r.sendinspectorname = QStringLiteral("送检");
    r.inspectorname = QStringLiteral("检验");
    r.reviewername = QStringLiteral("审核人");
    r.clinicalinformation = QStringLiteral("诊断");
    r.remark = QStringLiteral("备注");
    r.testresults = kResults;
    // untouchedPatientIsKeptAsStored expects Errcode and testresults back unchanged after a
    // patient save.
    r.Errcode = QStringLiteral("000000101");
    r.state = 1;
    return r; // both times NULL
}

// The editors as the pane fills them for stored.
RecordDetail::PatientEdits shownEdits(const PanelChkResult& stored)
{
    // Species, sex and sample type go through Translateword in the current language. Names and
    // free text are copied as they are. shownWordingKeepsTheStoredWord relies on that difference.
    Translateword* words = Translateword::instance();
    RecordDetail::PatientEdits e;
    // These fixed times differ from the record's null ones. untouchedPatientIsKeptAsStored still
    // expects null times back, so an editor's time is written only when its Edited flag is set, as
    // patientComparedWithWhatWasShown does for the test time.
    e.chkdatetime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    e.sendinspectordate = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    int years = 0;
    int months = 0;
    // splitAge fills the years and months editors from the stored days. Text that is no number
    // gives 0 and 0, as the splitAge rows show.
    splitAge(stored.patientinfoage, years, months);
    e.years = QString::number(years);
    e.months = QString::number(months);
    e.patientinfoid = stored.patientinfoid;
    e.patientinfonumber = stored.patientinfonumber;
    e.patientinfoname = stored.patientinfoname;
    e.mastername = stored.mastername;
    e.speciesname = words->trans(stored.speciesname);
    e.animalsexname = words->trans(stored.animalsexname);
    e.sampletypename = words->trans(stored.sampletypename);
    e.sendinspectorname = stored.sendinspectorname;
    e.inspectorname = stored.inspectorname;
    e.clinicalinformation = stored.clinicalinformation;
    e.remark = stored.remark;
    return e;
}

} // namespace

// These are Qt Test private slots. Each X_data slot fills the table that the slot of the same name
// reads with QFETCH, one run per newRow. The patient tests at the end construct an IndexFixture;
// the result tests do not.
class TestRecordDetail : public QObject
{
    Q_OBJECT
private slots:
    void splitAge_data();
    void splitAge();

    void untouchedRowsKeepTheirStoredValues_data();
    void untouchedRowsKeepTheirStoredValues();
    void editedValueIsConvertedBackOnce_data();
    void editedValueIsConvertedBackOnce();
    void editedRange_data();
    void editedRange();
    void notANumberIsRefused_data();
    void notANumberIsRefused();
    void missingBoundInEveryUnitSystem_data();
    void missingBoundInEveryUnitSystem();
    void storedValueThatIsNoNumber_data();
    void storedValueThatIsNoNumber();
    void itemWithoutValue_data();
    void itemWithoutValue();
    void typedLimitValue_data();
    void typedLimitValue();
    void rowsFoundByName_data();
    void rowsFoundByName();
    void onlyWhatWasChangedIsWritten_data();
    void onlyWhatWasChangedIsWritten();
    void typedValueKeepsItsUnitSystem_data();
    void typedValueKeepsItsUnitSystem();
    void typedCellInAnotherUnitSystem_data();
    void typedCellInAnotherUnitSystem();

    void untouchedPatientIsKeptAsStored();
    void savedAge_data();
    void savedAge();
    void shownWordingKeepsTheStoredWord_data();
    void shownWordingKeepsTheStoredWord();
    void patientComparedWithWhatWasShown_data();
    void patientComparedWithWhatWasShown();
};

// The rows fit 365 days to a year and 30 to a month, with the rest dropped. 400 = 365 + 35 gives 1
// year, and 35 / 30 gives 1 month. 364 gives 0 years and 12 months, since 12 × 30 = 360. 29 days
// give nothing, and text that is not a number, or empty text, gives 0 and 0.
void TestRecordDetail::splitAge_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::newRow("400") << "400" << 1 << 1;
    QTest::newRow("365") << "365" << 1 << 0;
    QTest::newRow("364") << "364" << 0 << 12;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("remainder below a month") << "29" << 0 << 0;
    QTest::newRow("not a number") << "two" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestRecordDetail::splitAge()
{
    QFETCH(QString, days);
    QFETCH(int, years);
    QFETCH(int, months);
    // Starting both outputs at -1 shows that splitAge writes them even for unreadable input. The
    // :: prefix below calls the free function, not this slot of the same name.
    int y = -1;
    int m = -1;
    ::splitAge(days, y, m);
    QCOMPARE(y, years);
    QCOMPARE(m, months);
}

// Every unit system is run, since a save with no cell edited must write each item back as stored
// whatever the display units.
void TestRecordDetail::untouchedRowsKeepTheirStoredValues_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("unit system 0") << 0;
    QTest::newRow("unit system 1") << 1;
    QTest::newRow("unit system 2") << 2;
}

void TestRecordDetail::untouchedRowsKeepTheirStoredValues()
{
    QFETCH(int, unit);
    QString saved;
    // The text shown and the text stored now are the same, so nothing has changed since the table
    // was filled.
    QVERIFY(RecordDetail::savedResults(kResults, kResults, shownRows(kResults, unit), unit, saved));
    for (const char* name : {"ALB", "A/G", "GLU", "Ca2+", "TP"})
        QCOMPARE(itemNamed(saved, name), itemNamed(kResults, name));
    // Ratio items go last.
    const QJsonArray items = QJsonDocument::fromJson(saved.toUtf8()).array();
    // A count of five, matching the names compared above, means the save neither adds nor drops an
    // item.
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.last().toObject().value("N").toString(), QStringLiteral("A/G"));
}

// A typed value is in the unit system's display unit and is stored in the item's own unit. GLU 99
// mg/dL becomes 99 / 18 = 5.5 mmol/L, and ALB 3.2 g/dL becomes 32 g/L. shownAgain is what the
// saved text shows when read back in the same unit system.
void TestRecordDetail::editedValueIsConvertedBackOnce_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAgain"); // once saved, in the same unit system
    QTest::newRow("unit 0") << 0 << "ALB"
                            << "31.5" << 31.5 << "31.5";
    QTest::newRow("unit 1, GLU mg/dL") << 1 << "GLU"
                                       << "99" << 5.5 << "99";
    QTest::newRow("unit 1, ALB g/dL") << 1 << "ALB"
                                      << "3.2" << 32.0 << "3.2";
    // Two decimals in the stored unit would round the typed digits away
    // (40.1 / 31 kept as 1.29 reads back as 40.0).
    QTest::newRow("unit 2, PHOS mg/L") << 2 << "PHOS"
                                       << "40.1" << 40.1 / 31 << "40.1";
    // 100 / 18 has no short quotient, and the full quotient must be stored so that it reads back
    // as 100 and not as a neighbour.
    QTest::newRow("unit 1, GLU mg/dL, no whole quotient") << 1 << "GLU"
                                                          << "100" << 100.0 / 18 << "100";
    // -1000 marks a missing value. Whether typed as -1000 or as the shown '---' with blanks, it is
    // stored unconverted and shows as '---' again.
    QTest::newRow("missing typed stays missing") << 1 << "ALB"
                                                 << "-1000" << -1000.0 << "---";
    QTest::newRow("no value typed as shown") << 1 << "ALB"
                                             << " --- " << -1000.0 << "---";
}

void TestRecordDetail::editedValueIsConvertedBackOnce()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAgain);
    // PHOS's mg/L has one decimal at a ratio of 31 to the stored mmol/L.
    QJsonArray items = QJsonDocument::fromJson(kResults.toUtf8()).array();
    items.append(QJsonDocument::fromJson(R"({"N":"PHOS","I":[1.3,0.8,2.2,0,10000,"mmol/L"]})").object());
    const QString results = QString::fromUtf8(QJsonDocument(items).toJson());
    QVector<EditedRow> rows = shownRows(results, unit);
    const int row = rowOf(rows, item);
    QVERIFY(row >= 0);
    // Changing the text alone is not an edit. resultEdited tells savedResults to convert this cell
    // back.
    rows[row].result = typed;
    rows[row].resultEdited = true;
    QString saved;
    // The same text serves as shown and as now, so the item is found unchanged and no refusal can
    // occur.
    QVERIFY(RecordDetail::savedResults(results, results, rows, unit, saved));
    const QJsonObject savedItem = itemNamed(saved, item);
    QCOMPARE(savedItem.value("I").toArray().at(0).toDouble(), stored);
    // Its bounds and limits were not touched.
    const QJsonArray before = itemNamed(results, item).value("I").toArray();
    // Entries 1 to 5 (bounds, limits and unit) must come through untouched, because only the
    // result was typed.
    for (int k = 1; k < 6; ++k)
        QCOMPARE(savedItem.value("I").toArray().at(k), before.at(k));
    // Reading the saved text back in the same unit system must show the typed text again. This is
    // what shows the conversion ran once and kept enough digits: 40.1 mg/L stored as 40.1 / 31
    // mmol/L reads back as 40.1.
    const QVector<RecordDetail::ResultRow> again = RecordDetail::resultRows(saved, unit);
    const auto shown = std::find_if(
        again.begin(), again.end(), [&item](const RecordDetail::ResultRow& r) { return r.name == item; });
    QVERIFY(shown != again.end());
    QCOMPARE(shown->result, shownAgain);
}

// ALB is edited in unit system 0, where no conversion applies. An emptied range saves 0 and 0. A
// one-sided range saves -1000 for its missing bound, whether typed with ≥, ≤, the keyboard '>=',
// or as the bound -1000 itself. A leading hyphen belongs to the lower bound, so '-1-5' is -1 to 5.
void TestRecordDetail::editedRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("bounds") << "3.5-7.2" << 3.5 << 7.2;
    QTest::newRow("spaces") << " 3.5 - 7.2 " << 3.5 << 7.2;
    QTest::newRow("negative lower bound") << "-1-5" << -1.0 << 5.0;
    QTest::newRow("equal bounds") << "5-5" << 5.0 << 5.0;
    QTest::newRow("cleared") << "" << 0.0 << 0.0;
    // One-sided, as the cell shows a range with a missing bound.
    QTest::newRow("at least") << "≥20" << 20.0 << -1000.0;
    QTest::newRow("at most") << "≤45" << -1000.0 << 45.0;
    QTest::newRow("at least, keyboard sign") << ">= 20" << 20.0 << -1000.0;
    QTest::newRow("upper bound typed as missing") << "20--1000" << 20.0 << -1000.0;
}

void TestRecordDetail::editedRange()
{
    QFETCH(QString, typed);
    QFETCH(double, low);
    QFETCH(double, high);
    // Unit system 0 keeps the typed bounds in the stored units, so the expected values are the
    // typed ones.
    QVector<EditedRow> rows = shownRows(kResults, 0);
    const int row = rowOf(rows, "ALB");
    rows[row].range = typed;
    rows[row].rangeEdited = true;
    QString saved;
    QVERIFY(RecordDetail::savedResults(kResults, kResults, rows, 0, saved));
    const QJsonArray values = itemNamed(saved, "ALB").value("I").toArray();
    // With only the range edited, the stored result keeps every one of its digits.
    QCOMPARE(values.at(0).toDouble(), 30.123456789);
    QCOMPARE(values.at(1).toDouble(), low);
    QCOMPARE(values.at(2).toDouble(), high);
}

// column is the table column typed into: 2 is the result and 3 is the range. inverted picks the
// reason for ranges that read but whose lower bound exceeds the upper, as 70-5 and -1--5 do. A
// limit needs a plain number after its sign, so '=45', '>high' and '>1e3' are refused.
void TestRecordDetail::notANumberIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("result abc") << 2 << "abc" << false;
    QTest::newRow("result empty") << 2 << "" << false;
    QTest::newRow("result nan") << 2 << "nan" << false;
    QTest::newRow("result sign without a number") << 2 << "≥" << false;
    QTest::newRow("result equals sign alone") << 2 << "=45" << false;
    QTest::newRow("result limit of words") << 2 << ">high" << false;
    QTest::newRow("result limit with an exponent") << 2 << ">1e3" << false;
    QTest::newRow("range without hyphen") << 3 << "5" << false;
    QTest::newRow("range words") << 3 << "low-high" << false;
    QTest::newRow("range inverted") << 3 << "70-5" << true;
    QTest::newRow("range inverted, negative bounds") << 3 << "-1--5" << true;
    QTest::newRow("range sign without a number") << 3 << "≥" << false;
    QTest::newRow("range lower bound and hyphen") << 3 << "20-" << false;
}

void TestRecordDetail::notANumberIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, inverted);
    QVector<EditedRow> rows = shownRows(kResults, 0);
    const int row = rowOf(rows, "GLU");
    if (column == 2) {
        rows[row].result = typed;
        rows[row].resultEdited = true;
    } else {
        rows[row].range = typed;
        rows[row].rangeEdited = true;
    }
    // The output is preset so the test can see that a refused save leaves it as it was.
    QString saved = QStringLiteral("untouched");
    RecordDetail::Refusal refusal;
    // The refusal names the row by its index in rows, here GLU's.
    QVERIFY(!RecordDetail::savedResults(kResults, kResults, rows, 0, saved, &refusal));
    QCOMPARE(refusal.row, row);
    // Any result cell is refused as not a number. A range cell is refused either as inverted or as
    // unreadable.
    const RecordDetail::Refusal::Reason reason = column == 2 ? RecordDetail::Refusal::ResultNotNumber
        : inverted                                           ? RecordDetail::Refusal::RangeInverted
                                                             : RecordDetail::Refusal::RangeNotReadable;
    QCOMPARE(int(refusal.reason), int(reason));
    QCOMPARE(saved, QStringLiteral("untouched"));
}

// GLU is stored in mmol/L with one bound at -1000. shown is the cell in each unit system: 3.9 × 18
// = 70.2 shows as ≥70, and 6.1 × 0.18 = 1.098 shows as ≤1.10. Typed values convert back once: 90 /
// 18 = 5.0 and 1.26 / 0.18 = 7.0, with the missing bound kept at -1000. A full range of 70-110
// stores 70 / 18 and 110 / 18.
void TestRecordDetail::missingBoundInEveryUnitSystem_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("stored"); // GLU's bounds, in mmol/L
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("low"); // what the typed range saves
    QTest::addColumn<double>("high");
    QTest::newRow("mmol/L, upper bound missing") << 0 << "3.9,-1000"
                                                 << "≥3.9"
                                                 << "≥4.2" << 4.2 << -1000.0;
    QTest::newRow("mg/dL, upper bound missing") << 1 << "3.9,-1000"
                                                << "≥70"
                                                << "≥90" << 5.0 << -1000.0;
    QTest::newRow("g/L, lower bound missing") << 2 << "-1000,6.1"
                                              << "≤1.10"
                                              << "≤1.26" << -1000.0 << 7.0;
    QTest::newRow("mg/dL, the other bound typed") << 1 << "3.9,-1000"
                                                  << "≥70"
                                                  << "70-110" << 3.88888888888889 << 6.11111111111111;
}

// A range with a missing bound shows without it in every unit system; left
// as shown it is saved exactly as stored, and what is typed in the form it
// is shown in is converted back once, the missing bound kept missing.
void TestRecordDetail::missingBoundInEveryUnitSystem()
{
    QFETCH(int, unit);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, low);
    QFETCH(double, high);
    const QString results = QStringLiteral(R"([{"N":"GLU","I":[5.5,%1,0.5,30,"mmol/L"]}])").arg(stored);
    QVector<EditedRow> rows = shownRows(results, unit);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].range, shown);

    QString saved;
    QVERIFY(RecordDetail::savedResults(results, results, rows, unit, saved));
    // The untouched save comes first: the shown one-sided range must not be written back as a
    // converted, rounded bound.
    QCOMPARE(itemNamed(saved, "GLU"), itemNamed(results, "GLU"));

    // The same rows are then saved again with the range typed over.
    rows[0].range = typed;
    rows[0].rangeEdited = true;
    QVERIFY(RecordDetail::savedResults(results, results, rows, unit, saved));
    const QJsonArray values = itemNamed(saved, "GLU").value("I").toArray();
    QCOMPARE(values.at(0).toDouble(), 5.5);
    QCOMPARE(values.at(1).toDouble(), low);
    QCOMPARE(values.at(2).toDouble(), high);
}

// mark is the expected ResultRow mark, and typed12 is what typing 12 over the cell saves. Numbers
// convert at 0.18. ' 12.5 ' shows as 2.25, above the range shown as 0.70-1.43 (3.89 × 0.18 and
// 7.95 × 0.18). Typing 12 in g/L saves 12 / 0.18 = 66.67 mmol/L.
void TestRecordDetail::storedValueThatIsNoNumber_data()
{
    // GLU in unit system 2: g/L, 0.18 times the stored mmol/L.
    QTest::addColumn<QString>("stored"); // the result as the results text holds it
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("range");
    QTest::addColumn<double>("typed12"); // what typing 12 over it saves
    const int normal = RecordDetail::ResultRow::Normal;
    const int high = RecordDetail::ResultRow::High;
    const int low = RecordDetail::ResultRow::Low;
    // In these rows the stored text is kept as it is. The row shows mmol/L with the stored range
    // 3.89-7.95, and typing 12 saves 12 unconverted because the row shows the stored units.
    auto asReceived
        = [&](const char* tag, const char* stored, const char* shown, int mark = RecordDetail::ResultRow::Normal) {
              QTest::newRow(tag) << stored << shown << mark << "mmol/L"
                                 << "3.89-7.95" << 12.0;
          };
    // A limit value is marked against the range it is shown with: ">5" lies
    // within 3.89-7.95, though above the 0.70-1.43 of g/L.
    asReceived("above the range", R"(">500")", ">500", high);
    asReceived("below the range", R"("<0.1")", "<0.1", low);
    asReceived("limit value within the range as shown", R"(">5")", ">5");
    asReceived("dash", R"("-")", "-");
    asReceived("empty", R"("")", "");
    asReceived("NaN", R"("NaN")", "NaN");
    asReceived("out of range", R"("1e309")", "1e309");
    // Texts that read as numbers are numbers, converted and marked.
    QTest::newRow("number in blanks") << R"(" 12.5 ")"
                                      << "2.25" << high << "g/L"
                                      << "0.70-1.43" << 66.6666666666667;
    // 1e3 reads as 1000, which is past the item's upper limit of 30. It therefore shows as that
    // limit converted: ≥ 30 × 0.18 = 5.4, marked high.
    QTest::newRow("exponent") << R"("1e3")"
                              << "≥5.4" << high << "g/L"
                              << "0.70-1.43" << 66.6666666666667;
    // A null value is no value, as an absent one is.
    QTest::newRow("null") << "null"
                          << "---" << normal << "g/L"
                          << "0.70-1.43" << 66.6666666666667;
    // The text -1000 reads as the missing marker. Like null, it shows as '---' and is not marked.
    QTest::newRow("missing as text") << R"("-1000")"
                                     << "---" << normal << "g/L"
                                     << "0.70-1.43" << 66.6666666666667;
    // 0.2 lies under the lower limit of 0.5, so it shows as ≤ 0.5 × 0.18 = 0.09 and is marked low.
    QTest::newRow("number") << "0.2"
                            << "≤0.09" << low << "g/L"
                            << "0.70-1.43" << 66.6666666666667;
}

// A stored result that is no number is shown as received in the stored
// units, marked only when it is a limit value beyond that range; an
// untouched save keeps it exactly as stored.
void TestRecordDetail::storedValueThatIsNoNumber()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, mark);
    QFETCH(QString, unit);
    QFETCH(QString, range);
    QFETCH(double, typed12);
    // %1 places the stored result as raw JSON, so a quoted text, a bare number or null each land
    // in I[0].
    const QString results = QStringLiteral(R"([{"N":"GLU","I":[%1,3.89,7.95,0.5,30,"mmol/L"]}])").arg(stored);
    // Every row of this test reads in unit system 2, the only system whose GLU unit differs from
    // the stored one here.
    const QVector<RecordDetail::ResultRow> rows = RecordDetail::resultRows(results, 2);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).result, shown);
    QCOMPARE(int(rows.at(0).mark), mark);
    QCOMPARE(rows.at(0).unit, unit);
    QCOMPARE(rows.at(0).range, range);

    QString saved;
    // An untouched save must write the item back exactly, text or null included, and not as a
    // parsed number.
    QVERIFY(RecordDetail::savedResults(results, results, shownRows(results, 2), 2, saved));
    QCOMPARE(itemNamed(saved, "GLU"), itemNamed(results, "GLU"));

    QVector<EditedRow> typed = shownRows(results, 2);
    typed[0].result = QStringLiteral("12");
    typed[0].resultEdited = true;
    // Typing over the cell replaces the stored value with a number. typed12 tells whether it was
    // converted from g/L or kept in mmol/L.
    QVERIFY(RecordDetail::savedResults(results, results, typed, 2, saved));
    QCOMPARE(itemNamed(saved, "GLU").value("I").toArray().at(0).toDouble(), typed12);
}

void TestRecordDetail::itemWithoutValue_data()
{
    QTest::addColumn<QString>("item"); // BUN as stored
    QTest::addColumn<QString>("range");
    QTest::newRow("no values") << R"({"N":"BUN"})"
                               << "";
    QTest::newRow("null values") << R"({"N":"BUN","I":null})"
                                 << "";
    QTest::newRow("null value") << R"({"N":"BUN","I":[null,2.5,9.6,0,100,"mmol/L"]})"
                                << "2.5-9.6";
}

// An item without a value shows "---" and leaves the record's other items
// as they are; saved untouched, it is written back exactly as stored.
void TestRecordDetail::itemWithoutValue()
{
    QFETCH(QString, item);
    QFETCH(QString, range);
    // ALT follows BUN to show that a missing value does not disturb the next item. 80 lies above
    // 5-70 and must still be marked high.
    const QString results = QStringLiteral(R"([%1,{"N":"ALT","I":[80,5,70,0,0,"U/L"]}])").arg(item);
    // resultsReadable must accept the whole text, missing values included.
    QVERIFY(RecordDetail::resultsReadable(results));
    const QVector<RecordDetail::ResultRow> rows = RecordDetail::resultRows(results, 0);
    QCOMPARE(rows.size(), 2);
    for (const RecordDetail::ResultRow& row : rows) {
        if (row.name == QLatin1String("BUN")) {
            QCOMPARE(row.result, QStringLiteral("---"));
            QCOMPARE(row.range, range);
            QCOMPARE(int(row.mark), int(RecordDetail::ResultRow::Normal));
        } else {
            QCOMPARE(row.result, QStringLiteral("80"));
            QCOMPARE(int(row.mark), int(RecordDetail::ResultRow::High));
        }
    }

    QString saved;
    QVERIFY(RecordDetail::savedResults(results, results, shownRows(results, 0), 0, saved));
    QCOMPARE(itemNamed(saved, "BUN"), QJsonDocument::fromJson(item.toUtf8()).object());
    QCOMPARE(itemNamed(saved, "ALT"), itemNamed(results, "ALT"));

    // A value typed in is saved.
    QVector<EditedRow> typed = shownRows(results, 0);
    const int bun = rowOf(typed, "BUN");
    typed[bun].result = QStringLiteral("6.2");
    typed[bun].resultEdited = true;
    // A value typed over a missing one lands in I[0]. Unit system 0 leaves 6.2 unconverted.
    QVERIFY(RecordDetail::savedResults(results, results, typed, 0, saved));
    QCOMPARE(itemNamed(saved, "BUN").value("I").toArray().at(0).toDouble(), 6.2);
}

// stored is I[0] as JSON: a text with ASCII signs, so ≥ is written as '>=', in the stored units,
// with the number written out in full digits. Conversions: 45 mg/dL gives 45 / 18 = 2.5 mmol/L,
// 100 mg/dL gives 5.55555555555556, and 0.5 g/dL gives 5 g/L. A/G has no conversion.
void TestRecordDetail::typedLimitValue_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "I"[0] as JSON
    // As the analyzer stores ">500": a text, ASCII signs, the stored units.
    QTest::newRow(">45") << 0 << "ALB"
                         << ">45"
                         << R"(">45")";
    QTest::newRow(">=45") << 0 << "ALB"
                          << ">=45"
                          << R"(">=45")";
    QTest::newRow("≥45, as the pane shows a limit") << 0 << "ALB"
                                                    << "≥45"
                                                    << R"(">=45")";
    QTest::newRow("≤5") << 0 << "ALB"
                        << "≤5"
                        << R"("<=5")";
    QTest::newRow("<5") << 0 << "ALB"
                        << "<5"
                        << R"("<5")";
    QTest::newRow("<=5 in blanks") << 0 << "ALB"
                                   << " <= 5 "
                                   << R"("<=5")";
    // The number is written as a number, so the trailing zero of 45.50 is dropped and it becomes
    // 45.5.
    QTest::newRow("number as a bound is written") << 0 << "ALB"
                                                  << "≥45.50"
                                                  << R"(">=45.5")";
    // Every typed digit, as a number is stored, and never an exponent.
    QTest::newRow("seventh decimal") << 0 << "ALB"
                                     << "<0.0000004"
                                     << R"("<0.0000004")";
    QTest::newRow("seven decimals") << 0 << "ALB"
                                    << "<0.3333333"
                                    << R"("<0.3333333")";
    // The typed digits exceed what a double keeps. The value is written as that double,
    // 123456789012345680000, still in full digits.
    QTest::newRow("large, no exponent") << 0 << "ALB"
                                        << ">123456789012345678901"
                                        << R"(">123456789012345680000")";
    // Typed in the unit system shown, stored in the analyzer's units.
    QTest::newRow("mg/dL to mmol/L") << 1 << "GLU"
                                     << "≥45"
                                     << R"(">=2.5")";
    QTest::newRow("mg/dL to mmol/L, the exact conversion") << 1 << "GLU"
                                                           << "≥100"
                                                           << R"(">=5.55555555555556")";
    QTest::newRow("g/dL to g/L") << 1 << "TP"
                                 << "<0.5"
                                 << R"("<5")";
    QTest::newRow("unit 1, item not converted") << 1 << "A/G"
                                                << ">3"
                                                << R"(">3")";
    // Over a value that is no number, the row shows the stored units.
    QTest::newRow("over a stored text") << 1 << "Ca2+"
                                        << ">4"
                                        << R"(">4")";
}

// A typed limit value is stored as the analyzer stores its own; ">45" and
// "≥45" alike, and nothing else of the item changes.
void TestRecordDetail::typedLimitValue()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QString results = kResults;
    // One stored number of kResults becomes the text <0.5. This gives the 'over a stored text' row
    // a result that is no number, so that row shows and saves in the stored units, unconverted.
    results.replace(QStringLiteral("1.23456"), QStringLiteral(R"("<0.5")"));
    QVector<EditedRow> rows = shownRows(results, unit);
    const int row = rowOf(rows, item);
    QVERIFY(row >= 0);
    rows[row].result = typed;
    rows[row].resultEdited = true;
    QString saved;
    QVERIFY(RecordDetail::savedResults(results, results, rows, unit, saved));
    const QJsonArray values = itemNamed(saved, item).value("I").toArray();
    // The brackets make the lone value a JSON array, since QJsonDocument::fromJson reads only an
    // array or an object at the top level.
    const QJsonArray expected = QJsonDocument::fromJson("[" + stored.toUtf8() + "]").array();
    QCOMPARE(values.at(0), expected.at(0));
    const QJsonArray before = itemNamed(results, item).value("I").toArray();
    for (int k = 1; k < 6; ++k)
        QCOMPARE(values.at(k), before.at(k));
    // Every other item must come back identical, so a limit typed on one item changes nothing
    // else.
    for (const QJsonValue& other : QJsonDocument::fromJson(results.toUtf8()).array()) {
        const QString name = other.toObject().value("N").toString();
        if (name != item)
            QCOMPARE(itemNamed(saved, name), other.toObject());
    }
}

// saves tells whether the save goes through. glu2 shares glu's name but has another value and an
// extra key, so the two can be told apart. tp81 differs from tp only in its value, which the typed
// row would otherwise overwrite unseen.
void TestRecordDetail::rowsFoundByName_data()
{
    // The table was filled from `shown`; another program has since stored
    // `now`. TP is typed over, as 7.5 g/dL (unit system 1).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("saves");
    const QString alb = R"({"N":"ALB","I":[30.5,25,40,10,60,"g/L"]})";
    const QString tp = R"({"N":"TP","I":[80.2,52,82,20,120,"g/L"]})";
    const QString ca = R"({"N":"Ca2+","I":[2.4,2.1,3,0.2,4,"mmol/L"]})";
    const QString glu = R"({"N":"GLU","I":[2.1,3.9,6.1,0.5,30,"mmol/L"]})";
    const QString glu2 = R"({"N":"GLU","I":[9.9,3.9,6.1,0.5,30,"mmol/L"],"addType":1})";
    const QString alb31 = R"({"N":"ALB","I":[31,25,40,10,60,"g/L"]})";
    const QString tp81 = R"({"N":"TP","I":[81,52,82,20,120,"g/L"]})";
    // Joins item texts into the text of a JSON array.
    auto list = [](const QStringList& items) { return "[" + items.join(',') + "]"; };
    QTest::newRow("same order") << list({alb, tp, ca, glu}) << list({alb, tp, ca, glu}) << true;
    QTest::newRow("reversed") << list({alb, tp, ca, glu}) << list({glu, ca, tp, alb}) << true;
    QTest::newRow("TP moved first") << list({alb, tp, ca, glu}) << list({tp, alb, ca, glu}) << true;
    QTest::newRow("two GLU, reordered around them") << list({glu, alb, tp, glu2}) << list({tp, glu, alb, glu2}) << true;
    // What another program did to the items not typed over stays done.
    QTest::newRow("GLU added") << list({alb, tp}) << list({alb, tp, glu}) << true;
    QTest::newRow("untouched ALB changed") << list({alb, tp, ca}) << list({alb31, tp, ca}) << true;
    QTest::newRow("untouched GLU gone") << list({glu, alb, tp}) << list({alb, tp}) << true;
    QTest::newRow("one of two GLU gone") << list({glu, alb, tp, glu2}) << list({alb, tp, glu2}) << true;
    // Which item a row showed can no longer be told, or it holds what the
    // user never saw: nothing is written.
    QTest::newRow("TP gone") << list({alb, tp, ca, glu}) << list({glu, ca, alb}) << false;
    QTest::newRow("TP changed") << list({alb, tp, ca}) << list({alb, tp81, ca}) << false;
    // With two TP items now where one was shown, the row's item is no longer unique, so the save
    // is refused.
    QTest::newRow("a second TP came") << list({alb, tp, ca}) << list({tp, alb, ca, tp}) << false;
}

// A save finds each row's item again in the text stored now, never by the
// position the table was filled from: the typed value lands on its own
// item, every other item stays as now stored, those the table did not show
// included; when the typed item changed since it was shown or can no
// longer be told apart, the save is refused, naming the row.
void TestRecordDetail::rowsFoundByName()
{
    QFETCH(QString, shown);
    QFETCH(QString, now);
    QFETCH(bool, saves);
    // Unit system 1 shows TP in g/dL, so the typed 7.5 is saved as 75 g/L.
    QVector<EditedRow> rows = shownRows(shown, 1);
    const int tp = rowOf(rows, "TP");
    rows[tp].result = QStringLiteral("7.5");
    rows[tp].resultEdited = true;
    QString saved;
    RecordDetail::Refusal refusal;
    // The table is filled from shown, while the edit is applied to now.
    QCOMPARE(RecordDetail::savedResults(shown, now, rows, 1, saved, &refusal), saves);
    if (!saves) {
        QCOMPARE(int(refusal.reason), int(RecordDetail::Refusal::ItemChanged));
        QCOMPARE(refusal.row, tp);
        QCOMPARE(refusal.name, QStringLiteral("TP"));
        return;
    }
    QJsonArray expected = QJsonDocument::fromJson(now.toUtf8()).array();
    QJsonArray got = QJsonDocument::fromJson(saved.toUtf8()).array();
    // Equal sizes, together with the check that each expected item is present, mean the save
    // neither adds nor drops items.
    QCOMPARE(got.size(), expected.size());
    // Each item of the text stored now once, TP holding what was typed.
    for (const QJsonValue& item : expected) {
        QJsonObject want = item.toObject();
        if (want.value("N").toString() == QLatin1String("TP")) {
            QJsonArray values = want.value("I").toArray();
            // 75.0 is the typed 7.5 g/dL converted to the stored g/L.
            values[0] = 75.0;
            want.insert("I", values);
        }
        QVERIFY2(got.contains(want), qPrintable(QJsonDocument(want).toJson(QJsonDocument::Compact)));
    }
    // Two items of one name keep their order, each its own values.
    QJsonArray glus;
    for (const QJsonValue& item : got)
        if (item.toObject().value("N").toString() == QLatin1String("GLU"))
            glus.append(item);
    QJsonArray wantGlus;
    for (const QJsonValue& item : expected)
        if (item.toObject().value("N").toString() == QLatin1String("GLU"))
            wantGlus.append(item);
    QCOMPARE(glus, wantGlus);
}

void TestRecordDetail::onlyWhatWasChangedIsWritten_data()
{
    // The table was filled from `shown` (unit system 0); another program has
    // since stored `now`. The user removes the row of item `removed`, types
    // `typed` over the result of row `row` (in display order), and adds a
    // row CRE 100 when `adds`. `saved` is what is then stored; empty when
    // the save is refused, naming `refused`.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("adds");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("refused");
    // ag has an empty unit and is a ratio item. cre is how an added CRE 100 row is stored: zero
    // bounds and limits, an empty unit, and 100 unconverted in unit system 0.
    const QString ag = R"({"N":"A/G","I":[0.8,0.6,1.2,0.1,5,""]})";
    const QString glu99 = R"({"N":"GLU","I":[9.9,3.9,6.1,0.5,30,"mmol/L"]})";
    const QString ca = R"({"N":"Ca2+","I":[2.4,2.1,3,0.2,4,"mmol/L"]})";
    const QString ca25 = R"({"N":"Ca2+","I":[2.5,2.1,3,0.2,4,"mmol/L"]})";
    const QString cre = R"({"N":"CRE","I":[100,0,0,0,0,""]})";
    // Row 1 is shown's second ALB item, and 46 is typed over it. now holds the two in reverse
    // order, and the save must find that item in its new place, giving kAlb46 first.
    QTest::newRow("items of one name swapped, the one typed over found")
        << itemList({kAlb30, kAlb45}) << itemList({kAlb45, kAlb30}) << "" << 1 << "46" << false
        << itemList({kAlb46, kAlb30}) << "";
    QTest::newRow("removed row, items reordered") << itemList({kAlb30, kTp, kGlu}) << itemList({kGlu, kAlb30, kTp})
                                                  << "GLU" << -1 << "" << false << itemList({kAlb30, kTp}) << "";
    QTest::newRow("removed row whose item went meanwhile")
        << itemList({kAlb30, kTp, kGlu}) << itemList({kAlb30, kTp}) << "GLU" << -1 << "" << false
        << itemList({kAlb30, kTp}) << "";
    // Removing a row counts as a change to its item. GLU changed in now after it was shown, so the
    // removal is refused. refusal.row is expected to equal row, which is -1 here.
    QTest::newRow("removed row whose item changed meanwhile")
        << itemList({kAlb30, kTp, kGlu}) << itemList({kAlb30, kTp, glu99}) << "GLU" << -1 << "" << false << ""
        << "GLU";
    // The added CRE row goes after the stored items. A/G, a ratio item, still ends the list.
    QTest::newRow("added row after the stored items, ratios last")
        << itemList({kAlb30, ag, kTp}) << itemList({kAlb30, ag, kTp, kGlu}) << "" << -1 << "" << true
        << itemList({kAlb30, kTp, kGlu, cre, ag}) << "";
    // The refusal carries the name as the row shows it, Ca, not the stored N of Ca2+.
    QTest::newRow("refusal names the item as shown")
        << itemList({ca}) << itemList({ca25}) << "" << 0 << "2.6" << false << ""
        << "Ca";
}

// Three texts decide what a save writes: the one shown, what the table holds,
// and the one stored now. Only the user's changes are applied to the text
// stored now, each to the item it was made on, or the save is refused.
void TestRecordDetail::onlyWhatWasChangedIsWritten()
{
    QFETCH(QString, shown);
    QFETCH(QString, now);
    QFETCH(QString, removed);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, adds);
    QFETCH(QString, saved);
    QFETCH(QString, refused);
    QVector<EditedRow> rows = shownRows(shown, 0);
    if (row >= 0) {
        rows[row].result = typed;
        rows[row].resultEdited = true;
    }
    // The removed item is left out of rows but is still in shown. Only that difference shows the
    // removal to savedResults.
    if (!removed.isEmpty())
        rows.remove(rowOf(rows, removed));
    if (adds) {
        // An added row gets no storedIndex from resultRows, only a name and a result.
        EditedRow added;
        added.name = QStringLiteral("CRE");
        added.result = QStringLiteral("100");
        rows.append(added);
    }
    QString out;
    RecordDetail::Refusal refusal;
    // An empty saved column means the save must be refused.
    QCOMPARE(RecordDetail::savedResults(shown, now, rows, 0, out, &refusal), !saved.isEmpty());
    if (saved.isEmpty()) {
        QCOMPARE(int(refusal.reason), int(RecordDetail::Refusal::ItemChanged));
        QCOMPARE(refusal.row, row);
        QCOMPARE(refusal.name, refused);
        return;
    }
    // The texts are compared as parsed JSON, so the spacing and key order of out do not matter.
    QCOMPARE(QJsonDocument::fromJson(out.toUtf8()), QJsonDocument::fromJson(saved.toUtf8()));
}

// resultUnit and rangeUnit record the unit system a cell was typed in. The save converts from that
// system, not from the one shown at save time. GLU 5.53 typed in mmol/L stays 5.53 though the
// table shows mg/dL, and TP 7.53 g/dL becomes 75.3 g/L.
void TestRecordDetail::typedValueKeepsItsUnitSystem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("column"); // 2 result, 3 range
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("typedIn");    // the unit system typed in
    QTest::addColumn<int>("shownIn");    // the one the table shows at the save
    QTest::addColumn<QString>("stored"); // "I" from the typed cell on
    QTest::newRow("GLU mmol/L, saved in mg/dL") << "GLU" << 2 << "5.53" << 0 << 1 << "[5.53]";
    QTest::newRow("TP g/dL, saved in g/L") << "TP" << 2 << "7.53" << 1 << 0 << "[75.3]";
    QTest::newRow("limit value, saved in another unit system") << "GLU" << 2 << "≥5.53" << 0 << 1 << R"([">=5.53"])";
    QTest::newRow("range, saved in mg/dL") << "GLU" << 3 << "3.91-6.13" << 0 << 1 << "[3.91,6.13]";
    QTest::newRow("range without upper bound, saved in g/L") << "GLU" << 3 << "≥3.91" << 0 << 2 << "[3.91,-1000]";
    // In the stored units a typed number is stored digit for digit.
    QTest::newRow("more digits than shown") << "ALB" << 2 << "30.1234567" << 0 << 0 << "[30.1234567]";
}

// A value typed before the unit system changed is stored as the exact
// conversion of what was typed, from the unit system it was typed in.
void TestRecordDetail::typedValueKeepsItsUnitSystem()
{
    QFETCH(QString, item);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, typedIn);
    QFETCH(int, shownIn);
    QFETCH(QString, stored);
    QVector<EditedRow> rows = shownRows(kResults, shownIn);
    EditedRow& row = rows[rowOf(rows, item)];
    if (column == 2) {
        row.result = typed;
        row.resultEdited = true;
        row.resultUnit = typedIn;
    } else {
        row.range = typed;
        row.rangeEdited = true;
        row.rangeUnit = typedIn;
    }
    QString saved;
    QVERIFY(RecordDetail::savedResults(kResults, kResults, rows, shownIn, saved));
    const QJsonArray values = itemNamed(saved, item).value("I").toArray();
    const QJsonArray expected = QJsonDocument::fromJson(stored.toUtf8()).array();
    // Results start at I[0] and ranges at I[1], so column - 2 gives the first index compared: 0
    // for a result, and 1 then 2 for the bounds.
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(values.at(column - 2 + k), expected.at(k));
}

// Typed cells are converted between unit systems. 5.5 mmol/L × 18 gives 99 mg/dL, 99 mg/dL gives
// 0.99 g/L, and 7.5 g/dL gives 75 g/L. ≥45 mg/dL keeps its sign as ≥2.5. The range 3.9-6.1 becomes
// 70.2 and 109.8, shown as 70-110. Text that is no value or range, and any cell within one unit
// system, comes back as typed, trailing zero included.
void TestRecordDetail::typedCellInAnotherUnitSystem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("column"); // 2 result, 3 range
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("shown");
    QTest::newRow("GLU mmol/L to mg/dL") << "GLU" << 2 << "5.5" << 0 << 1 << "99";
    QTest::newRow("GLU mg/dL to g/L") << "GLU" << 2 << "99" << 1 << 2 << "0.99";
    QTest::newRow("TP g/dL to g/L") << "TP" << 2 << "7.5" << 1 << 0 << "75";
    QTest::newRow("limit keeps its sign") << "GLU" << 2 << "≥45" << 1 << 0 << "≥2.5";
    QTest::newRow("no value") << "GLU" << 2 << "---" << 1 << 0 << "---";
    QTest::newRow("not a number, as typed") << "GLU" << 2 << "abc" << 1 << 0 << "abc";
    QTest::newRow("same unit system, as typed") << "GLU" << 2 << "5.50" << 1 << 1 << "5.50";
    QTest::newRow("range") << "GLU" << 3 << "3.9-6.1" << 0 << 1 << "70-110";
    QTest::newRow("range without upper bound") << "ALB" << 3 << "≥2.5" << 1 << 0 << "≥25";
    QTest::newRow("range that is none, as typed") << "ALB" << 3 << "25-" << 1 << 0 << "25-";
}

// What was typed before a change of unit system shows the same value in
// the new one.
void TestRecordDetail::typedCellInAnotherUnitSystem()
{
    QFETCH(QString, item);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, shown);
    // Column 2 converts a result, and any other column converts a range.
    const QString converted = column == 2 ? RecordDetail::typedResultIn(item, typed, from, to)
                                          : RecordDetail::typedRangeIn(item, typed, from, to);
    QCOMPARE(converted, shown);
}

void TestRecordDetail::untouchedPatientIsKeptAsStored()
{
    // The fixture lives for the whole test, as it does in each patient test below.
    IndexFixture fx;
    const PanelChkResult stored = storedRecord();
    PanelChkResult out;
    // shown and now are the same record and the editors hold what was shown, so nothing counts as
    // changed.
    QVERIFY(RecordDetail::savedPatient(stored, stored, shownEdits(stored), out));
    QCOMPARE(out.patientinfo, stored.patientinfo); // unknown keys and the age as stored
    QCOMPARE(out.patientinfoage, QStringLiteral("400"));
    // The null stored times stay null even though the editors hold set times.
    QVERIFY(out.chkdatetime.isNull());
    QVERIFY(out.sendinspectordate.isNull());
    QCOMPARE(out.speciesname, stored.speciesname);
    QCOMPARE(out.reviewername, stored.reviewername);
    QCOMPARE(out.testresults, stored.testresults);
    QCOMPARE(out.Errcode, stored.Errcode);

    // An edited sex leaves the patient text's own sex.
    RecordDetail::PatientEdits edits = shownEdits(stored);
    edits.animalsexname = QStringLiteral("雌性");
    edits.mastername = QStringLiteral("王五");
    QVERIFY(RecordDetail::savedPatient(stored, stored, edits, out));
    // The record's sex word takes the edit, while the patient text and the sex unpacked from it
    // keep the stored word.
    QCOMPARE(out.animalsexname, QStringLiteral("雌性"));
    QCOMPARE(out.patientinfosex, QStringLiteral("雄性"));
    QCOMPARE(out.mastername, QStringLiteral("王五"));
    QCOMPARE(out.patientinfo, stored.patientinfo);
}

// Ages in years and months save as days at 365 and 30. 2 years and 3 months give 730 + 90 = 820, '
// 2 ' with 0 months gives 730, and emptied editors give 0. Editors left as split from the stored
// age keep the stored days, even 400 and the unreadable 'two'. Words, a negative number or a
// fraction refuse the save.
void TestRecordDetail::savedAge_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("saved"); // empty: refused
    QTest::newRow("shown as stored keeps the days") << "400"
                                                    << "1"
                                                    << "1"
                                                    << "400";
    QTest::newRow("unreadable kept when untouched") << "two"
                                                    << "0"
                                                    << "0"
                                                    << "two";
    QTest::newRow("edited") << "400"
                            << "2"
                            << "3"
                            << "820";
    QTest::newRow("spaces") << "400"
                            << " 2 "
                            << "0"
                            << "730";
    QTest::newRow("emptied") << "400"
                             << ""
                             << ""
                             << "0";
    QTest::newRow("words") << "400"
                           << "abc"
                           << "1"
                           << "";
    QTest::newRow("negative") << "400"
                              << "-1"
                              << "0"
                              << "";
    QTest::newRow("fraction") << "400"
                              << "1"
                              << "1.5"
                              << "";
}

void TestRecordDetail::savedAge()
{
    QFETCH(QString, stored);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, saved);
    IndexFixture fx;
    const PanelChkResult record = storedRecord(stored);
    RecordDetail::PatientEdits edits = shownEdits(record);
    edits.years = years;
    edits.months = months;
    PanelChkResult out;
    // The output is preset so a refused save can be seen to leave it as it was.
    out.mastername = QStringLiteral("untouched");
    const bool ok = RecordDetail::savedPatient(record, record, edits, out);
    QCOMPARE(ok, !saved.isEmpty());
    if (!ok) {
        QCOMPARE(out.mastername, QStringLiteral("untouched"));
        return;
    }
    QCOMPARE(out.patientinfoage, saved);
    // The age is also written into the patient text, and chip, which no editor covers, survives
    // the save.
    QCOMPARE(QJsonDocument::fromJson(out.patientinfo.toUtf8()).object().value("age").toString(), saved);
    QCOMPARE(
        QJsonDocument::fromJson(out.patientinfo.toUtf8()).object().value("chip").toString(), QStringLiteral("985112"));
}

// An empty language leaves the default wording. With English set, the species editor shows a
// translated word, and saving that word unchanged keeps the stored word. A typed word is saved as
// typed, both as the species and as the patient text's division.
void TestRecordDetail::shownWordingKeepsTheStoredWord_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed"); // empty: the species as shown
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("division");
    QTest::newRow("Chinese, untouched") << ""
                                        << ""
                                        << "狗"
                                        << "狗";
    QTest::newRow("English, shown translated") << "English"
                                               << ""
                                               << "狗"
                                               << "狗";
    QTest::newRow("English, changed") << "English"
                                      << "Cat"
                                      << "Cat"
                                      << "Cat";
    QTest::newRow("Chinese, changed") << ""
                                      << "猫"
                                      << "猫"
                                      << "猫";
}

void TestRecordDetail::shownWordingKeepsTheStoredWord()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, species);
    QFETCH(QString, division);
    IndexFixture fx;
    // The language is set before storedRecord and shownEdits, since shownEdits translates through
    // it.
    CurrentLanguage::setLanguage(language);
    const PanelChkResult stored = storedRecord();
    RecordDetail::PatientEdits edits = shownEdits(stored);
    // With English set the editor must differ from the stored word, or the case would not exercise
    // translation.
    if (!language.isEmpty())
        QVERIFY(edits.speciesname != stored.speciesname); // shown translated
    if (!typed.isEmpty())
        edits.speciesname = typed;
    PanelChkResult out;
    QVERIFY(RecordDetail::savedPatient(stored, stored, edits, out));
    QCOMPARE(out.speciesname, species);
    QCOMPARE(out.patientinfodivision, division);
    // Sample type and sex are shown translated and left alone, so they come back as the stored
    // words.
    QCOMPARE(out.sampletypename, stored.sampletypename);
    QCOMPARE(out.animalsexname, stored.animalsexname);
}

// refusedField is the PatientField the refusal must name, and -1 means the save goes through.
void TestRecordDetail::patientComparedWithWhatWasShown_data()
{
    QTest::addColumn<QString>("typed");    // the editor typed into
    QTest::addColumn<int>("refusedField"); // -1: saved
    QTest::newRow("owner") << "owner" << -1;
    QTest::newRow("species, changed meanwhile") << "species" << int(RecordDetail::PatientField::Species);
    QTest::newRow("test time, changed meanwhile") << "test time" << int(RecordDetail::PatientField::TestTime);
}

// Translated words and times are compared with what the pane showed, as
// every field is: the species and test time another program stored since
// stay while their editors show what was shown, and typed over they are
// refused.
void TestRecordDetail::patientComparedWithWhatWasShown()
{
    QFETCH(QString, typed);
    QFETCH(int, refusedField);
    IndexFixture fx;
    CurrentLanguage::setLanguage(QStringLiteral("English"));
    const PanelChkResult shown = storedRecord();
    // now differs from shown in species, division and test time, as stored by another program
    // after the pane was filled.
    PanelChkResult now = shown;
    now.speciesname = QStringLiteral("猫");
    now.patientinfodivision = QStringLiteral("猫");
    now.chkdatetime = QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);

    RecordDetail::PatientEdits edits = shownEdits(shown);
    // The English editor shows shown's species translated, not now's.
    QCOMPARE(edits.speciesname, QStringLiteral("Dog"));
    if (typed == "owner") {
        edits.mastername = QStringLiteral("王五");
    } else if (typed == "species") {
        edits.speciesname = QStringLiteral("Rabbit");
    } else {
        // chkdatetimeEdited is what makes this time count as typed. Without it the time would be
        // left as in now.
        edits.chkdatetime = QDateTime(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC);
        edits.chkdatetimeEdited = true;
    }
    PanelChkResult out;
    out.mastername = QStringLiteral("untouched");
    RecordDetail::PatientRefusal refusal;
    // Edits are checked against shown and applied to now, with refusal filled in when the save is
    // refused.
    const bool saved = RecordDetail::savedPatient(shown, now, edits, out, &refusal);
    QCOMPARE(saved, refusedField < 0);
    if (!saved) {
        QCOMPARE(int(refusal.reason), int(RecordDetail::PatientRefusal::FieldChanged));
        QCOMPARE(int(refusal.field), refusedField);
        QCOMPARE(out.mastername, QStringLiteral("untouched"));
        return;
    }
    // After a save, now's species, division, patient text and test time stay, because their
    // editors still showed what shown held. Only the typed owner is written.
    QCOMPARE(out.speciesname, now.speciesname);
    QCOMPARE(out.patientinfodivision, now.patientinfodivision);
    QCOMPARE(out.patientinfo, now.patientinfo);
    QCOMPARE(out.chkdatetime, now.chkdatetime);
    QCOMPARE(out.mastername, QStringLiteral("王五"));
    QCOMPARE(out.animalsexname, now.animalsexname);
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRecordDetail)
#include "tst_recorddetail.moc"
