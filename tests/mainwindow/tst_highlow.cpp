// High and low read one way everywhere: a stored result against its range is
// marked alike in the detail pane, the reports the main window and the
// combine window build (paged and single, bar, arrow and clinical texts), the
// PDF and the spreadsheet, a limit value (">120", "<5") as much as a number.
// A range, one with a missing bound too, is written alike on each of them.
#include "consolidatedreport.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "rangemark.h"
#include "recordoutputs.h"
#include "reportdoubles.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using ProbeReport = ProbeReportOf<printReportEx<elementBase>>;

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How a surface marked the result: "high", "low", "within" or "none".
QString markName(RangeMark mark)
{
    switch (mark) {
    case RangeMark::High:
        return QStringLiteral("high");
    case RangeMark::Low:
        return QStringLiteral("low");
    case RangeMark::Within:
        return QStringLiteral("within");
    case RangeMark::None:
        break;
    }
    return QStringLiteral("none");
}

// The mark of an item's row in a report's HTML, read from the row's colour
// and whether its bar (a table of its own, in the row) has a filled step.
// The record holds the item alone: its table ends after that row.
QString htmlMark(const QString& html, const QString& name)
{
    const int cell = html.indexOf(QStringLiteral(">%1</td>").arg(name));
    if (cell < 0)
        return QStringLiteral("no %1 row").arg(name);
    const int rowStart = html.lastIndexOf(QStringLiteral("<tr"), cell);
    const QString rowTag = html.mid(rowStart, html.indexOf(QLatin1Char('>'), rowStart) - rowStart);
    const QString colour = QRegularExpression(QStringLiteral("color: (#[0-9a-f]{6})")).match(rowTag).captured(1);
    const bool bar = html.mid(cell, html.indexOf(QStringLiteral("</table>"), cell) - cell).contains("background-color");
    if (colour == QLatin1String("#ff0000") && bar)
        return QStringLiteral("high");
    if (colour == QLatin1String("#0db9ef") && bar)
        return QStringLiteral("low");
    if (colour == QLatin1String("#000000") && bar)
        return QStringLiteral("within");
    if (colour.isEmpty() && !bar)
        return QStringLiteral("none");
    return QStringLiteral("colour %1, bar %2").arg(colour).arg(bar);
}

// The mark an arrow column gives: the arrows of the text.
QString arrowMark(const QString& text)
{
    const bool up = text.contains(QStringLiteral("↑"));
    const bool down = text.contains(QStringLiteral("↓"));
    if (up && down)
        return QStringLiteral("both arrows");
    return up ? QStringLiteral("high") : down ? QStringLiteral("low") : QStringLiteral("none");
}

// A shipped clinical text of an item for the value word "高" or "低".
QString clinicalText(const QString& name, const char* valueWord)
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT remark FROM clinical WHERE projectname = ? AND projectvalue = ?"));
    query.addBindValue(name);
    query.addBindValue(QString::fromUtf8(valueWord));
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Which of an item's clinical texts a piece of HTML holds.
QString clinicalMark(const QString& html, const QString& highText, const QString& lowText)
{
    const bool high = html.contains(highText.toHtmlEscaped().left(20));
    const bool low = html.contains(lowText.toHtmlEscaped().left(20));
    if (high && low)
        return QStringLiteral("both texts");
    return high ? QStringLiteral("high") : low ? QStringLiteral("low") : QStringLiteral("none");
}

// What an arrow, a clinical text or a pane colour says of a mark: within
// the range and nothing to judge look the same there.
QString shownAs(const QString& mark)
{
    return mark == QLatin1String("within") ? QStringLiteral("none") : mark;
}

QString reportHtmlMarks(ProbeReport& report, const QString& name, const QString& highText, const QString& lowText)
{
    report.setChart(true);
    const QVector<printResult> rows = report.printResults();
    // The clinical rows of the single document, as it asks for them.
    std::unique_ptr<elementBase> single(report.getClinical(report.row(name)));
    const QString paged = report.getHtmlResult(rows);
    return QStringList {htmlMark(paged, name), htmlMark(report.getHtmlText(rows, ProbeReport::nFull), name),
        clinicalMark(paged, highText, lowText),
        single ? clinicalMark(single->getLabelEx(), highText, lowText) : QStringLiteral("none")}
        .join(QLatin1Char(' '));
}

} // namespace

class tst_highlow : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void limitValueRule_data();
    void limitValueRule();
    void everySurfaceAgrees_data();
    void everySurfaceAgrees();
    void rangeText_data();
    void rangeText();
    void typedRange_data();
    void typedRange();
    void rangeWrittenAlikeEverywhere_data();
    void rangeWrittenAlikeEverywhere();
};

void tst_highlow::rule_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("mark");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("within") << 60.0 << 5.0 << 70.0 << "within";
    QTest::newRow("on the upper bound") << 70.0 << 5.0 << 70.0 << "within";
    QTest::newRow("on the lower bound") << 5.0 << 5.0 << 70.0 << "within";
    QTest::newRow("above") << 80.0 << 5.0 << 70.0 << "high";
    QTest::newRow("below") << 3.0 << 5.0 << 70.0 << "low";
    QTest::newRow("inverted, between") << 60.0 << 70.0 << 5.0 << "none";
    QTest::newRow("inverted, above both") << 80.0 << 70.0 << 5.0 << "none";
    QTest::newRow("inverted, below both") << 3.0 << 70.0 << 5.0 << "none";
    QTest::newRow("equal bounds, on them") << 5.0 << 5.0 << 5.0 << "within";
    QTest::newRow("equal bounds, above") << 6.0 << 5.0 << 5.0 << "high";
    QTest::newRow("equal bounds, below") << 4.0 << 5.0 << 5.0 << "low";
    QTest::newRow("upper bound missing, above the lower") << 80.0 << 5.0 << -1000.0 << "within";
    QTest::newRow("upper bound missing, below the lower") << 3.0 << 5.0 << -1000.0 << "low";
    QTest::newRow("lower bound missing, above the upper") << 80.0 << -1000.0 << 70.0 << "high";
    QTest::newRow("lower bound missing, below the upper") << -2000.0 << -1000.0 << 70.0 << "within";
    QTest::newRow("both bounds missing") << 80.0 << -1000.0 << -1000.0 << "none";
    QTest::newRow("no range") << 80.0 << 0.0 << 0.0 << "none";
    QTest::newRow("range from 0") << -1.0 << 0.0 << 5.0 << "low";
    QTest::newRow("negative range") << -6.0 << -5.0 << -1.0 << "low";
    QTest::newRow("missing value") << -1000.0 << 5.0 << 70.0 << "none";
    QTest::newRow("text value") << nan << 5.0 << 70.0 << "none";
}

void tst_highlow::rule()
{
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, mark);
    QCOMPARE(markName(rangeMark(value, low, high)), mark);
}

void tst_highlow::limitValueRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("mark");
    QTest::newRow("above the range") << ">120" << 52.0 << 82.0 << "high";
    QTest::newRow("below the range") << "<5" << 52.0 << 82.0 << "low";
    QTest::newRow("overlapping from below") << "<60" << 52.0 << 82.0 << "none";
    QTest::newRow("overlapping from above") << ">60" << 52.0 << 82.0 << "none";
    QTest::newRow("holding the whole range") << "<100" << 52.0 << 82.0 << "none";
    // On a bound: beyond it only when the bound itself is excluded.
    QTest::newRow("above the upper bound") << ">82" << 52.0 << 82.0 << "high";
    QTest::newRow("at least the upper bound") << "≥82" << 52.0 << 82.0 << "none";
    QTest::newRow("at least the upper bound, keyboard") << ">=82" << 52.0 << 82.0 << "none";
    QTest::newRow("below the lower bound") << "<52" << 52.0 << 82.0 << "low";
    QTest::newRow("at most the lower bound") << "≤52" << 52.0 << 82.0 << "none";
    QTest::newRow("at most the lower bound, keyboard") << "<=52" << 52.0 << 82.0 << "none";
    QTest::newRow("above the lower bound") << ">52" << 52.0 << 82.0 << "none";
    QTest::newRow("below the upper bound") << "<82" << 52.0 << 82.0 << "none";
    QTest::newRow("just past the upper bound, with =") << "≥82.01" << 52.0 << 82.0 << "high";
    QTest::newRow("just past the lower bound, with =") << "<=51.99" << 52.0 << 82.0 << "low";
    QTest::newRow("blanks, keyboard sign") << " >= 120 " << 52.0 << 82.0 << "high";
    QTest::newRow("signed limit") << "<-3" << -2.0 << 2.0 << "low";
    QTest::newRow("fraction without digits before") << "<.5" << 1.0 << 2.0 << "low";
    QTest::newRow("equal bounds, above") << ">5" << 5.0 << 5.0 << "high";
    QTest::newRow("equal bounds, at least") << "≥5" << 5.0 << 5.0 << "none";
    // A missing bound (-1000) is no bound: nothing is beyond it.
    QTest::newRow("lower bound missing, above the upper") << ">120" << -1000.0 << 82.0 << "high";
    QTest::newRow("lower bound missing, below the upper") << "<5" << -1000.0 << 82.0 << "none";
    QTest::newRow("upper bound missing, above the lower") << ">120" << 52.0 << -1000.0 << "none";
    QTest::newRow("upper bound missing, below the lower") << "<5" << 52.0 << -1000.0 << "low";
    QTest::newRow("limit -1000 below a range") << "<-1000" << 52.0 << 82.0 << "low";
    QTest::newRow("both bounds missing") << ">120" << -1000.0 << -1000.0 << "none";
    QTest::newRow("no range") << ">120" << 0.0 << 0.0 << "none";
    QTest::newRow("range from 0, below") << "<0" << 0.0 << 5.0 << "low";
    QTest::newRow("inverted range, above both") << ">120" << 82.0 << 52.0 << "none";
    QTest::newRow("inverted range, below both") << "<5" << 82.0 << 52.0 << "none";
    // Any other text is shown as received, unmarked.
    QTest::newRow("words") << "溶血" << 52.0 << 82.0 << "none";
    QTest::newRow("sign alone") << ">" << 52.0 << 82.0 << "none";
    QTest::newRow("sign before words") << ">abc" << 52.0 << 82.0 << "none";
    QTest::newRow("sign before a range") << ">3-7" << 52.0 << 82.0 << "none";
    QTest::newRow("sign after the number") << "120>" << 52.0 << 82.0 << "none";
    QTest::newRow("two signs") << ">>120" << 52.0 << 82.0 << "none";
    QTest::newRow("equals first") << "=>120" << 52.0 << 82.0 << "none";
    QTest::newRow("not a number") << ">nan" << 52.0 << 82.0 << "none";
    QTest::newRow("infinity") << ">inf" << 52.0 << 82.0 << "none";
    QTest::newRow("exponent") << ">1e3" << 52.0 << 82.0 << "none";
    QTest::newRow("missing value shown") << "---" << 52.0 << 82.0 << "none";
    QTest::newRow("empty") << "" << 52.0 << 82.0 << "none";
}

// A result that is no number (NaN beside its text) is judged by its text; a
// number is judged as a number whatever text is shown for it: the program's
// own "≥700" for a value at its measuring limit keeps the value's mark.
void tst_highlow::limitValueRule()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, mark);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(markName(rangeMark(nan, text, low, high)), mark);
    QCOMPARE(markName(rangeMark(60.0, text, 52.0, 82.0)), QStringLiteral("within"));
    QCOMPARE(markName(rangeMark(-1000.0, text, 52.0, 82.0)), QStringLiteral("none"));
}

void tst_highlow::everySurfaceAgrees_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("values"); // "I" of the item, in the stored units
    QTest::addColumn<QString>("mark");
    auto row = [](const char* tag, const char* values, const char* mark, int unit = 0, const char* name = "ALT") {
        QTest::newRow(tag) << unit << QString(name) << QString(values) << QString(mark);
    };
    row("within", R"([60,5,70,0,0,"U/L"])", "within");
    row("above", R"([80,5,70,0,0,"U/L"])", "high");
    row("below", R"([3,5,70,0,0,"U/L"])", "low");
    row("inverted, between", R"([60,70,5,0,0,"U/L"])", "none");
    row("inverted, above both", R"([80,70,5,0,0,"U/L"])", "none");
    row("inverted, below both", R"([3,70,5,0,0,"U/L"])", "none");
    row("equal bounds, above", R"([6,5,5,0,0,"U/L"])", "high");
    row("equal bounds, on them", R"([5,5,5,0,0,"U/L"])", "within");
    row("upper bound missing", R"([80,5,-1000,0,0,"U/L"])", "within");
    row("missing value", R"([-1000,5,70,0,0,"U/L"])", "none");
    row("null value", R"([null,5,70,0,0,"U/L"])", "none");
    row("text value", R"(["溶血",5,70,0,0,"U/L"])", "none");
    // Limit values as an analyzer sends them, past its measuring range.
    row("limit value above the range", R"([">120",52,82,0,0,"U/L"])", "high");
    row("limit value below the range", R"(["<5",52,82,0,0,"U/L"])", "low");
    row("limit value overlapping the range", R"(["<60",52,82,0,0,"U/L"])", "none");
    row("limit value on the upper bound, with =", R"(["≥82",52,82,0,0,"U/L"])", "none");
    // A value that is no number is shown with its range in the stored units,
    // whatever the unit system, and judged there: in mg/dL the range would
    // read 70-110, which ">30" overlaps and "<5" lies below.
    row("limit value in another unit system, above", R"([">30",3.9,6.1,0.5,30,"mmol/L"])", "high", 1, "GLU");
    row("limit value in another unit system, overlapping", R"(["<5",3.9,6.1,0.5,30,"mmol/L"])", "none", 1, "GLU");
}

// One stored record, every surface that marks it. The paper's bar and
// colour tell "within" from "nothing to judge"; an arrow, a clinical text
// and the pane's colour show both as no mark.
void tst_highlow::everySurfaceAgrees()
{
    QFETCH(int, unit);
    QFETCH(QString, name);
    QFETCH(QString, values);
    QFETCH(QString, mark);

    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", unit);
    IndexFixture::setSetting("printsetting.ini", "getModeSelect", 1); // arrows on paper
    IndexFixture::setSetting("printsetting.ini", "getModeSelect1", int(nA4));
    IndexFixture::setSetting("printsetting.ini", "clinicalType", int(nAbNormal));
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    record.testresults = QStringLiteral(R"([{"N":"%1","I":%2}])").arg(name, values);
    const int id = fx.addRecord(record);
    const QString highText = clinicalText(name, "高");
    const QString lowText = clinicalText(name, "低");
    QVERIFY(!highText.isEmpty() && !lowText.isEmpty());
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    MessageBoxAnswer boxes({"pButtonOk"});

    // The pane.
    auto* pane = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(pane->rowCount(), 1);
    const QColor colour = pane->item(0, 2)->foreground().color();
    const QString paneMark = colour == QColor("#eb1c30") ? "high" : colour == QColor("#00afd6") ? "low" : "none";
    QCOMPARE(paneMark, shownAs(mark));

    // The report the main window builds: paged and single document, bar and
    // clinical texts.
    const QString expectedHtml = QStringList {mark, mark, shownAs(mark), shownAs(mark)}.join(' ');
    {
        ProbeReport report;
        QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
        QCOMPARE(reportHtmlMarks(report, name, highText, lowText), expectedHtml);
    }

    // The PDF, with arrows.
    const QString pdf = fx.dir().filePath("report.pdf");
    {
        FileDialogAnswer answer(pdf);
        w->findChild<QPushButton*>("pushButton_9")->click();
        QCOMPARE(answer.count, 1);
    }
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains(name), qPrintable(text));
    QCOMPARE(arrowMark(text), shownAs(mark));

    // The spreadsheet: its arrow column and the row's colour.
    const QString sheet = fx.dir().filePath("report.xlsx");
    {
        FileDialogAnswer answer(sheet);
        w->findChild<QPushButton*>("pushButton_excel")->click();
        QCOMPARE(answer.count, 1);
    }
    QCOMPARE(arrowMark(run("unzip", {"-p", sheet, "xl/sharedStrings.xml"})), shownAs(mark));
    const QString styles = run("unzip", {"-p", sheet, "xl/styles.xml"});
    QCOMPARE(styles.contains("FFFF0000"), mark == "high");
    QCOMPARE(styles.contains("FF0DB9EF"), mark == "low");

    // The combine window's report of the same record.
    w->findChild<QPushButton*>("pushButton_4")->click();
    const QList<ConsolidatedReport*> combined = w->findChildren<ConsolidatedReport*>();
    QCOMPARE(combined.size(), 1);
    {
        ProbeReport report;
        combined.first()->updatePrintReportData(report);
        QCOMPARE(reportHtmlMarks(report, name, highText, lowText), expectedHtml);
    }
    combined.first()->close();
    QCOMPARE(boxes.count(), 0);
}

void tst_highlow::rangeText_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("text");
    QTest::newRow("both bounds") << 25.0 << 40.0 << "25-40";
    QTest::newRow("negative bounds") << -5.0 << -1.0 << "-5--1";
    QTest::newRow("upper bound missing") << 25.0 << -1000.0 << "≥25";
    QTest::newRow("upper bound missing, lower one 0") << 0.0 << -1000.0 << "≥0";
    QTest::newRow("upper bound missing, lower one negative") << -2.5 << -1000.0 << "≥-2.5";
    QTest::newRow("lower bound missing") << -1000.0 << 40.0 << "≤40";
    QTest::newRow("both missing") << -1000.0 << -1000.0 << "";
}

// What is written is read back as the same bounds: the range cell takes the
// text it shows.
void tst_highlow::rangeText()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, text);
    auto shown = [](double bound) { return bound == -1000 ? QString() : QString::number(bound); };
    QCOMPARE(::rangeText(shown(low), shown(high)), text);
    if (text.isEmpty())
        return;
    double readLow = 0;
    double readHigh = 0;
    QVERIFY(readRangeText(text, readLow, readHigh));
    QCOMPARE(readLow, low);
    QCOMPARE(readHigh, high);
}

void tst_highlow::typedRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("blanks") << " 3.5 - 7 " << true << 3.5 << 7.0 << false;
    QTest::newRow("signed bounds") << "+1-+2" << true << 1.0 << 2.0 << false;
    QTest::newRow("at least, keyboard sign") << ">=3.5" << true << 3.5 << -1000.0 << false;
    QTest::newRow("at most, keyboard sign") << "<= 7" << true << -1000.0 << 7.0 << false;
    QTest::newRow("at least, blanks") << " ≥ .5 " << true << 0.5 << -1000.0 << false;
    // A bound typed as the missing mark is no bound: never an inverted range.
    QTest::newRow("upper bound typed -1000") << "40--1000" << true << 40.0 << -1000.0 << false;
    QTest::newRow("lower bound typed -1000") << "-1000-82" << true << -1000.0 << 82.0 << false;
    QTest::newRow("inverted") << "200-100" << true << 200.0 << 100.0 << true;
    QTest::newRow("inverted, negative") << "-1--5" << true << -1.0 << -5.0 << true;
    QTest::newRow("sign without a number") << "≥" << false << 0.0 << 0.0 << false;
    QTest::newRow("sign and words") << "≥abc" << false << 0.0 << 0.0 << false;
    QTest::newRow("strict sign") << ">3.5" << false << 0.0 << 0.0 << false;
    QTest::newRow("sign before a range") << "≥3-7" << false << 0.0 << 0.0 << false;
    QTest::newRow("lower bound and hyphen") << "3.5-" << false << 0.0 << 0.0 << false;
    QTest::newRow("one number") << "5" << false << 0.0 << 0.0 << false;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0 << false;
}

void tst_highlow::typedRange()
{
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, inverted);
    double readLow = 0;
    double readHigh = 0;
    QCOMPARE(readRangeText(typed, readLow, readHigh), read);
    QCOMPARE(readLow, low);
    QCOMPARE(readHigh, high);
    QCOMPARE(rangeInverted(readLow, readHigh), inverted);
}

void tst_highlow::rangeWrittenAlikeEverywhere_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item"); // the stored item, ALT in the stored units unless named
    QTest::addColumn<QString>("range");
    QTest::newRow("both bounds") << 0 << R"({"N":"ALT","I":[60,5,70,0,0,"U/L"]})"
                                 << "5-70";
    QTest::newRow("upper bound missing") << 0 << R"({"N":"ALT","I":[60,5,-1000,0,0,"U/L"]})"
                                         << "≥5";
    QTest::newRow("lower bound missing") << 0 << R"({"N":"ALT","I":[60,-1000,70,0,0,"U/L"]})"
                                         << "≤70";
    QTest::newRow("both bounds missing") << 0 << R"({"N":"ALT","I":[60,-1000,-1000,0,0,"U/L"]})"
                                         << "";
    QTest::newRow("converted, upper bound missing") << 1 << R"({"N":"GLU","I":[5.5,3.9,-1000,0.5,30,"mmol/L"]})"
                                                    << "≥70";
    QTest::newRow("converted, lower bound missing") << 1 << R"({"N":"CRE","I":[100,-1000,159,10,2000,"μmol/L"]})"
                                                    << "≤1.7";
    QTest::newRow("value no number, upper bound missing") << 1 << R"({"N":"GLU","I":[">30",3.9,-1000,0.5,30,"mmol/L"]})"
                                                          << "≥3.9";
}

// One stored record: the pane, the report the main window builds, the PDF,
// the spreadsheet and the combine window write its range alike, and none of
// them writes the missing bound as the number -1000.
void tst_highlow::rangeWrittenAlikeEverywhere()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(QString, range);

    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", unit);
    IndexFixture::setSetting("printsetting.ini", "getModeSelect", 0); // bars on paper
    IndexFixture::setSetting("printsetting.ini", "getModeSelect1", int(nA4));
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    record.testresults = QStringLiteral("[%1]").arg(item);
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    MessageBoxAnswer boxes({"pButtonOk"});

    auto* pane = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(pane->rowCount(), 1);
    QCOMPARE(pane->item(0, 3)->text(), range);

    // A range cell of its own in the report's row, empty for none.
    auto reportHas = [&range](ProbeReport& report) {
        const printResult row = report.printResults().value(0);
        QCOMPARE(row.m_range, range);
        report.setChart(true);
        const QString html = report.getHtmlResult(report.printResults());
        QVERIFY2(!html.contains("-1000"), qPrintable(html));
        if (!range.isEmpty())
            QVERIFY2(html.contains(">" + range + "</td>"), qPrintable(html));
    };
    {
        ProbeReport report;
        QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
        reportHas(report);
        if (QTest::currentTestFailed())
            return;
    }

    const QString pdf = fx.dir().filePath("report.pdf");
    {
        FileDialogAnswer answer(pdf);
        w->findChild<QPushButton*>("pushButton_9")->click();
        QCOMPARE(answer.count, 1);
    }
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains(range) && !text.contains("-1000"), qPrintable(text));

    const QString sheet = fx.dir().filePath("report.xlsx");
    {
        FileDialogAnswer answer(sheet);
        w->findChild<QPushButton*>("pushButton_excel")->click();
        QCOMPARE(answer.count, 1);
    }
    const QString strings = run("unzip", {"-p", sheet, "xl/sharedStrings.xml"});
    QVERIFY2(!strings.contains("-1000"), qPrintable(strings));
    if (!range.isEmpty())
        QVERIFY2(strings.contains(">" + range + "<"), qPrintable(strings));

    w->findChild<QPushButton*>("pushButton_4")->click();
    const QList<ConsolidatedReport*> combined = w->findChildren<ConsolidatedReport*>();
    QCOMPARE(combined.size(), 1);
    QCOMPARE(combined.first()->findChild<QTableWidget*>("tableWidget")->item(0, 3)->text(), range);
    {
        ProbeReport report;
        combined.first()->updatePrintReportData(report);
        reportHas(report);
    }
    combined.first()->close();
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(tst_highlow)
#include "tst_highlow.moc"
