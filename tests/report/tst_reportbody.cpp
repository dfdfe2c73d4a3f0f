// The result table (columns, bars, arrows), the serum indices, the body's
// blocks by the hide mask, and the page header and footer.
#include "printreportex.h"
#include "printtool.h"
#include "reportfill.h"
#include "reportfixture.h"

#include <QPointer>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QtTest>

#include <numeric>

#include <memory>

namespace {
// The widths of a heading row, in column order.
QList<int> headingWidths(elementBase* row)
{
    // Takes ownership of the row so it is deleted once the widths are read, because each caller
    // passes a row freshly returned by getResultHead.
    std::unique_ptr<elementBase> owned(row);
    QList<int> widths;
    for (elementBase* cell : owned->m_childs)
        widths << QString(cell->m_mapAttr.value("width")).remove('\'').remove('%').toInt();
    return widths;
}

// The cell of the bar that carries the mark, or -1.
// The bar's cells as steps of 1/30: the width of each cell in steps.
QVector<int> barSteps(const QString& bar)
{
    // Splitting on "<td " leaves the table's opening in chunk 0, so counting starts at 1 and chunk
    // i is cell i-1.
    QVector<int> steps;
    const QRegularExpression width("width='([0-9.]+)%'");
    const QStringList cells = bar.split("<td ");
    for (int i = 1; i < cells.size(); ++i)
        steps << qRound(width.match(cells.at(i)).captured(1).toDouble() * 30 / 100);
    return steps;
}

// The filled step of the bar (0..29), -1 for none.
int markedCell(const QString& bar)
{
    const QStringList cells = bar.split("<td ");
    const QVector<int> steps = barSteps(bar);
    // step holds the number of steps before the current cell, so the first filled cell reports
    // where it starts on the 0..29 scale; for cells of 10, 1 and 1 steps with the third filled,
    // the result is 11.
    int step = 0;
    for (int i = 1; i < cells.size(); ++i) {
        if (cells.at(i).contains("background-color"))
            return steps.at(i - 1) == 1 ? step : -2;
        step += steps.at(i - 1);
    }
    return -1;
}

// Builds one row with unit U/L and organ 肝脏; the full name is "Full " plus the short name,
// m_upHide is twice the upper bound, the result text is the number unless text is given, and the
// range is "down-up", so bounds 2.84 and 8.27 give "2.84-8.27" and bounds 0 and 0 give "0-0".
printResult result(const char* name, double value, double down, double up, const QString& text = QString())
{
    printResult r;
    r.m_projectName = QString::fromLatin1(name);
    r.m_projectFullName = QStringLiteral("Full ") + r.m_projectName;
    r.m_dbresult = value;
    r.m_down = down;
    r.m_up = up;
    r.m_upHide = up * 2;
    r.m_result = text.isEmpty() ? QString::number(value) : text;
    r.m_unit = QStringLiteral("U/L");
    r.m_range = QStringLiteral("%1-%2").arg(down).arg(up);
    r.m_organ = QStringLiteral("肝脏");
    return r;
}
} // namespace

class tst_reportbody : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot feeds the slot of the same name after it; QtTest runs that slot once per
    // row.
    void headingWidths_data();
    void headingWidths();
    void headingCells();
    void barMark_data();
    void barMark();
    void barMarkWithLimit_data();
    void barMarkWithLimit();
    void barOnlyBesideARange_data();
    void barOnlyBesideARange();
    void missingValueHasNoMark();
    void serumIndices_data();
    void serumIndices();
    void rowStyles();
    void arrowAndTargetColumns();
    void organColumn();
    void bodyBlocksByMask_data();
    void bodyBlocksByMask();
    void pageHeader();
    void pageFooter();
    void sampleNumbersFromOne();
};

void tst_reportbody::headingWidths_data()
{
    QTest::addColumn<bool>("chart");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("testType");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<QList<int>>("widths");
    // Every row's widths add up to 100; the Chinese report with the organ bit clear has eight
    // columns, and setting the bit or switching to English drops the organ column and widens the
    // other seven.
    QTest::newRow("bar, Chinese, organ") << true << "Chinese" << 0 << 0 << false
                                         << QList<int> {13, 23, 14, 13, 8, 8, 8, 13};
    QTest::newRow("bar, organ hidden") << true << "Chinese" << (1 << nOrgans) << 0 << false
                                       << QList<int> {15, 27, 16, 15, 9, 9, 9};
    QTest::newRow("bar, English") << true << "English" << 0 << 0 << false << QList<int> {15, 27, 16, 15, 9, 9, 9};
    // The sample template keeps an eighth column of 14 even with the organ bit set, where the
    // plain report falls to seven.
    QTest::newRow("bar, sample, Chinese")
        << true << "Chinese" << (1 << nOrgans) << 0 << true << QList<int> {13, 22, 14, 13, 8, 8, 8, 14};
    // Arrow mode has fewer columns: six for Chinese with the organ, five for English.
    QTest::newRow("arrow, Chinese, organ")
        << false << "Chinese" << 0 << 0 << false << QList<int> {17, 38, 13, 8, 12, 12};
    QTest::newRow("arrow, English") << false << "English" << 0 << 0 << false << QList<int> {19, 43, 15, 9, 14};
    // testType 1 adds a target column, making nine.
    QTest::newRow("bar, target") << true << "Chinese" << 0 << 1 << false << QList<int> {12, 22, 12, 9, 12, 7, 7, 7, 12};
}

void tst_reportbody::headingWidths()
{
    QFETCH(bool, chart);
    QFETCH(QString, lang);
    QFETCH(int, mask);
    QFETCH(int, testType);
    QFETCH(bool, sample);
    QFETCH(QList<int>, widths);
    reportMainInfo info;
    info.m_testType = testType;
    QList<int> got;
    // Two branches because printReportEx<elementTemplate> and printReportEx<elementBase> are
    // distinct types, so one variable cannot hold either.
    if (sample) {
        printReportEx<elementTemplate> report;
        report.setEnable(mask);
        report.setLang(lang);
        report.setReportMainInfo(info);
        // The leading :: reaches the free helper, because inside this member the unqualified name
        // headingWidths would find the slot itself.
        got = ::headingWidths(report.getResultHead(chart));
    } else {
        printReportEx<elementBase> report;
        report.setEnable(mask);
        report.setLang(lang);
        report.setReportMainInfo(info);
        got = ::headingWidths(report.getResultHead(chart));
    }
    QCOMPARE(got, widths);
    QCOMPARE(std::accumulate(got.begin(), got.end(), 0), 100);
}

void tst_reportbody::headingCells()
{
    printReportEx<elementBase> report;
    report.setEnable(0);
    report.setLang("Chinese");
    std::unique_ptr<elementBase> row(report.getResultHead(true));
    // getLabelEx renders the row and its cells as one HTML string; the checks match the exact
    // spacing it writes.
    const QString html = row->getLabelEx();
    // Every heading but the last keeps a gap before the next column.
    QVERIFY(html.startsWith("<tr ><td  style='vertical-align: middle;        text-align:left;        padding-bottom: "
                            "2;        border-bottom: 1px solid black;        padding-right: 6px;'  width='13%' "
                            ">项目缩写</td>"));
    QVERIFY(html.contains("text-align:center;        padding-bottom: 2;        border-bottom: 1px solid black;     "
                          "   padding-right: 6px;'  width='8%' >中</td>"));
    QVERIFY(html.contains("text-align:right;        padding-bottom: 2;        border-bottom: 1px solid black;        "
                          "padding-right: 6px;'  width='8%' >高</td>"));
    // The last heading, empty text at 13%, has no padding-right.
    QVERIFY(html.endsWith("border-bottom: 1px solid black;'  width='13%' ></td></tr>"));

    report.setLang("English");
    std::unique_ptr<elementBase> arrow(report.getResultHead(false));
    // After setLang("English") the arrow heading still has a cell with the text 提示 and none with
    // 低, as the assertions require.
    QVERIFY(arrow->getLabelEx().contains(">提示</td>"));
    QVERIFY(!arrow->getLabelEx().contains(">低</td>"));
}

void tst_reportbody::barMark_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("up");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("arrow");
    // All rows but the last use the range 10..50; the mark falls on steps 0..9 below the range,
    // 10..19 inside and 20..29 above, and the colour and arrow follow that band: blue with ↓,
    // black with none, red with ↑.
    QTest::newRow("5") << 5.0 << 10.0 << 50.0 << 5 << "#0db9ef"
                       << "↓";
    QTest::newRow("0") << 0.0 << 10.0 << 50.0 << 0 << "#0db9ef"
                       << "↓";
    // Values at or below zero stop at step 0, and very high values such as 500 stop at 29.
    QTest::newRow("-3") << -3.0 << 10.0 << 50.0 << 0 << "#0db9ef"
                        << "↓";
    QTest::newRow("just below") << 9.99 << 10.0 << 50.0 << 9 << "#0db9ef"
                                << "↓";
    // Both bounds count as inside: 10 lands on step 10, 50 on step 19, and 30, halfway, on 14.
    QTest::newRow("equal down") << 10.0 << 10.0 << 50.0 << 10 << "#000000"
                                << "";
    QTest::newRow("30") << 30.0 << 10.0 << 50.0 << 14 << "#000000"
                        << "";
    QTest::newRow("equal up") << 50.0 << 10.0 << 50.0 << 19 << "#000000"
                              << "";
    QTest::newRow("55") << 55.0 << 10.0 << 50.0 << 20 << "#ff0000"
                        << "↑";
    QTest::newRow("60") << 60.0 << 10.0 << 50.0 << 21 << "#ff0000"
                        << "↑";
    QTest::newRow("100") << 100.0 << 10.0 << 50.0 << 29 << "#ff0000"
                         << "↑";
    QTest::newRow("500") << 500.0 << 10.0 << 50.0 << 29 << "#ff0000"
                         << "↑";
    // A lower bound of 0 still places a value inside its range: 3 of 0..5 lands on step 15.
    QTest::newRow("from zero") << 3.0 << 0.0 << 5.0 << 15 << "#000000"
                               << "";
}

void tst_reportbody::barMark()
{
    QFETCH(double, value);
    QFETCH(double, down);
    QFETCH(double, up);
    QFETCH(int, cell);
    QFETCH(QString, color);
    QFETCH(QString, arrow);
    printReport<elementBase> report;
    // image receives the bar as an HTML table and gotArrow the arrow; the return value is the
    // colour.
    QString image;
    QString gotArrow;
    QCOMPARE(report.getResultStyleAsChart(value, down, up, image, gotArrow), color);
    QCOMPARE(gotArrow, arrow);
    QCOMPARE(markedCell(image), cell);
    // Thirty steps; the thirds bordered left and right as on paper.
    const QVector<int> steps = barSteps(image);
    QCOMPARE(std::accumulate(steps.begin(), steps.end(), 0), 30);
    // One left and one right border for each third of the 30-step bar.
    QCOMPARE(image.count("border-left: 1px solid black;"), 3);
    QCOMPARE(image.count("border-right: 1px solid black;"), 3);
    QVERIFY(image.startsWith("<table  style='border-collapse: collapse;'  width='100%' ><tr ><td  style='border-top: "
                             "1px solid black; border-bottom: 1px solid black; border-left: 1px solid black;"));
    QVERIFY(image.contains("width='3.33333%'"));
    // The colour returned is also the fill of the marked cell.
    QVERIFY(image.contains(QString("background-color:%1;'").arg(color)));
}

void tst_reportbody::barMarkWithLimit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("upEx");
    QTest::addColumn<int>("cell");
    // The range stays 10..50 while the extra upper limit upEx varies: with 100, a value of 60
    // lands on 20, 100 on 22, 150 on 25 and 200 stops at 29; with upEx 0, 60 lands on 21 and 500
    // on 20.
    QTest::newRow("150") << 150.0 << 100.0 << 25;
    QTest::newRow("100") << 100.0 << 100.0 << 22;
    QTest::newRow("60") << 60.0 << 100.0 << 20;
    QTest::newRow("200") << 200.0 << 100.0 << 29;
    QTest::newRow("no limit, far above") << 500.0 << 0.0 << 20;
    QTest::newRow("no limit, 60") << 60.0 << 0.0 << 21;
    // A value inside the range ignores upEx and lands on 14, as in barMark.
    QTest::newRow("inside") << 30.0 << 100.0 << 14;
}

void tst_reportbody::barMarkWithLimit()
{
    QFETCH(double, value);
    QFETCH(double, upEx);
    QFETCH(int, cell);
    printReport<elementBase> report;
    QString image;
    QString arrow;
    // Only the mark is checked here; the returned colour is ignored.
    report.getResultStyleAsChartEx(value, 10, 50, upEx, image, arrow);
    QCOMPARE(markedCell(image), cell);
}

void tst_reportbody::barOnlyBesideARange_data()
{
    // Each string is the stored JSON array: the value, the lower and upper bounds, two more
    // numbers and the unit; as the row names say, -1000 marks a missing value or bound.
    QTest::addColumn<QString>("values"); // "I" of ALT as stored
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("colour"); // of the row and its mark; empty for none
    QTest::addColumn<QString>("range");
    QTest::newRow("no range") << R"([60,0,0,0,0,"U/L"])" << false << ""
                              << "";
    QTest::newRow("both bounds missing") << R"([60,-1000,-1000,0,0,"U/L"])" << false << ""
                                         << "";
    QTest::newRow("both bounds") << R"([60,5,70,0,0,"U/L"])" << true << "#000000"
                                 << "5-70";
    // With one bound missing the range is written with ≥ or ≤, and the mark still takes the colour
    // of the side the value falls on.
    QTest::newRow("upper bound missing, below the lower") << R"([3,5,-1000,0,0,"U/L"])" << true << "#0db9ef"
                                                          << "≥5";
    QTest::newRow("lower bound missing, above the upper") << R"([80,-1000,70,0,0,"U/L"])" << true << "#ff0000"
                                                          << "≤70";
    // Not placed on the scale, but a row with a range: the bar's frame alone.
    QTest::newRow("inverted range") << R"([60,70,5,0,0,"U/L"])" << true << ""
                                    << "70-5";
    // A text value, or a limit that overlaps the range, leaves the bar's frame without a mark.
    QTest::newRow("value no number") << R"(["溶血",5,70,0,0,"U/L"])" << true << ""
                                     << "5-70";
    QTest::newRow("limit value overlapping the range") << R"(["<60",5,70,0,0,"U/L"])" << true << ""
                                                       << "5-70";
    // Placed at its limit, the nearest it is known to be.
    QTest::newRow("limit value above the range") << R"([">500",5,70,0,0,"U/L"])" << true << "#ff0000"
                                                 << "5-70";
    QTest::newRow("limit value below the range") << R"(["<5",52,82,0,0,"U/L"])" << true << "#0db9ef"
                                                 << "52-82";
    // -1000 as the value also gives a frame with no mark.
    QTest::newRow("no value") << R"([-1000,5,70,0,0,"U/L"])" << true << ""
                              << "5-70";
}

// The paged report's row of a stored item: a bar only where there is a
// range, marked only where the value is placed on it, and the range written
// without a missing bound's number.
void tst_reportbody::barOnlyBesideARange()
{
    QFETCH(QString, values);
    QFETCH(bool, bar);
    QFETCH(QString, colour);
    QFETCH(QString, range);
    ReportFixture::Env env;
    QVector<printResult> rows;
    // recordRows turns the one-item JSON list into printResult rows; a false return fails the
    // test.
    QVERIFY(reportFill::recordRows(QStringLiteral(R"([{"N":"ALT","I":%1}])").arg(values), 0, rows));
    QCOMPARE(rows.size(), 1);
    printReportEx<elementBase> report;
    report.setEnable(0);
    report.setLang("Chinese");
    report.setChart(true);
    const QString body = report.getHtmlResult(rows);
    const int cell = body.indexOf(">ALT</td>");
    QVERIFY(cell >= 0);
    // The slice runs from the last "<tr" before the ALT cell to the end of the body; with one
    // result row it holds that row and nothing from other result rows.
    const QString row = body.mid(body.lastIndexOf("<tr", cell));
    QCOMPARE(row.contains("<table  style='border-collapse: collapse;'"), bar);
    QCOMPARE(row.contains("background-color"), !colour.isEmpty());
    if (!colour.isEmpty())
        QVERIFY(row.contains("background-color:" + colour + ";"));
    // A missing bound's -1000 must never be printed as a number.
    QVERIFY(!row.contains("-1000"));
    if (!range.isEmpty())
        QVERIFY2(row.contains(">" + range + "</td>"), qPrintable(row));
}

void tst_reportbody::missingValueHasNoMark()
{
    // -1000 is no value: never high or low, no bar.
    printReport<elementBase> report;
    // Set to "x" first, so the checks prove that the call clears both outputs rather than leaving
    // them as they were.
    QString image = "x";
    QString arrow = "x";
    QCOMPARE(report.getResultStyleAsChart(-1000, 10, 50, image, arrow), QString());
    QVERIFY(image.isEmpty() && arrow.isEmpty());
    // The variant with an upper limit also returns no colour for -1000.
    QCOMPARE(report.getResultStyleAsChartEx(-1000, 10, 50, 100, image, arrow), QString());
    // No range: no mark either.
    QCOMPARE(report.getResultStyleAsChart(7, 0, 0, image, arrow), QString());

    ReportFixture::Env env;
    printReportEx<elementBase> real;
    real.setEnable(0);
    real.setLang("Chinese");
    // The stored value is -1000 while the printed result text is "---".
    real.setPrintResult({result("TC", -1000, 2.84, 8.27, "---")});
    const QString body = real.getHtmlResult(real.printResults());
    // A missing value prints alone, without its unit.
    QVERIFY(body.contains(">---</td>") && !body.contains("---U/L"));
    QVERIFY(!body.contains("↓") && !body.contains("#0db9ef") && !body.contains("background-color"));
    // The row opens as a bare <tr > with no colour style, unlike the coloured rows in rowStyles.
    QVERIFY(body.contains("<tr ><td  style="));
}

void tst_reportbody::serumIndices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    // The rows show that "101" gives the same texts as "000000101", that only the first nine
    // characters count ("0000000101"), and that "000001001" gives a single Icterus text although
    // two digits are set.
    QTest::newRow("101") << "101" << QStringList {"Icterus:黄疸+", "Turbidity:脂血+"};
    QTest::newRow("000000101") << "000000101" << QStringList {"Icterus:黄疸+", "Turbidity:脂血+"};
    QTest::newRow("turbidity P2") << "100000000" << QStringList {"Turbidity:脂血+++"};
    QTest::newRow("hemolysis P2") << "010000000" << QStringList {"Hemolysis:溶血+++"};
    QTest::newRow("icterus P1") << "000001001" << QStringList {"Icterus:黄疸++"};
    QTest::newRow("all three") << "000111000" << QStringList {"Icterus:黄疸++", "Hemolysis:溶血++", "Turbidity:脂血++"};
    QTest::newRow("none") << "000000000" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("first nine count") << "0000000101" << QStringList {"Hemolysis:溶血+"};
}

void tst_reportbody::serumIndices()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    printReport<elementBase> report;
    QVector<itemInfo> items;
    // The list overload fills items, each with m_opt ndefault; the other overload below returns a
    // table element that the caller owns.
    report.getIcteruss(code, items);
    QStringList got;
    for (const itemInfo& item : items) {
        got << item.m_text;
        QCOMPARE(item.m_opt, ndefault);
    }
    QCOMPARE(got, texts);
    std::unique_ptr<elementBase> table(report.getIcteruss(code));
    // An empty result renders an empty full-width table; otherwise the first text sits in a 33%
    // cell.
    if (texts.isEmpty())
        QCOMPARE(table->getLabelEx(), QString("<table  width='100%' ></table>"));
    else
        QVERIFY(table->getLabelEx().contains(QString("<td  width='33%' >%1</td>").arg(texts.first())));
}

void tst_reportbody::rowStyles()
{
    ReportFixture::Env env;
    // Three cell styles: one with padding-top that opens a block of rows, one with padding-right
    // for rows between, and one with a black bottom border that closes the block.
    const QString opening = "border-top: 1px solid transparent;                    border-bottom: 1px solid "
                            "transparent;                    vertical-align: top;                    padding-top:5px;";
    const QString middle = "border-top: 1px solid transparent;                    border-bottom: 1px solid "
                           "transparent;                    vertical-align: top;                    padding-right: "
                           "6px;'";
    const QString closing = "border-top: 1px solid transparent;                    border-bottom: 1px solid black;    "
                            "                vertical-align: top;                    padding-bottom:5px;";
    for (int n : {1, 2, 3}) {
        printReportEx<elementBase> report;
        report.setEnable(0);
        report.setLang("English");
        QVector<printResult> rows;
        for (int i = 0; i < n; ++i)
            rows << result("ALT", 20, 10, 50);
        report.setPrintResult(rows);
        const QString body = report.getHtmlResult(report.printResults());
        // The closing style appears for any row count, the opening one only from two rows and the
        // middle one only from three.
        QCOMPARE(body.count(closing) > 0, true);
        // Each row holds 20 within 10..50, so every row opens with the black colour style, one per
        // row.
        QCOMPARE(body.count("<tr  style='color: #000000;' >"), n);
        QCOMPARE(body.contains(opening), n >= 2);
        QCOMPARE(body.contains(middle), n >= 3);
    }
}

void tst_reportbody::arrowAndTargetColumns()
{
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    report.setEnable(0);
    report.setLang("English");
    report.setChart(false);
    reportMainInfo info;
    // testType 1 adds the target column, as in the "bar, target" heading row.
    info.m_testType = 1;
    report.setReportMainInfo(info);
    printResult high = result("ALT", 256, 10, 100);
    high.m_target = "T1";
    // Bounds 0 and 0 count as no range: no colour and no arrow, and the range cell stays empty
    // although m_range holds "0-0".
    printResult noRange = result("NH3", 45, 0, 0);
    report.setPrintResult({high, noRange});
    const QString body = report.getHtmlResult(report.printResults());
    QVERIFY(body.contains("<tr  style='color: #ff0000;' >"));
    // Result with unit, arrow, target, range, in this order.
    QVERIFY(QRegularExpression(">256U/L</td><td [^>]*>↑</td><td [^>]*>T1</td><td [^>]*>10-100</td></tr>")
                .match(body)
                .hasMatch());
    // No range: no colour, no arrow, an empty range cell.
    QVERIFY(QRegularExpression("<tr ><td [^>]*>NH3</td><td [^>]*>Full NH3</td><td [^>]*>45U/L</td><td [^>]*></td><td "
                               "[^>]*>0</td><td [^>]*></td></tr>")
                .match(body)
                .hasMatch());
    QVERIFY(!body.contains("colspan"));

    // In bar mode the arrow disappears and the body carries two cells with colspan='3'.
    report.setChart(true);
    const QString bars = report.getHtmlResult(report.printResults());
    QCOMPARE(bars.count("colspan='3'"), 2);
    QVERIFY(!bars.contains("↑"));
}

void tst_reportbody::organColumn()
{
    ReportFixture::Env env;
    const QVector<printResult> rows = {result("ALT", 20, 10, 50)};
    printReportEx<elementBase> real;
    real.setEnable(0);
    real.setLang("Chinese");
    real.setPrintResult(rows);
    // Either of two spacings in the organ cell's style is accepted.
    QVERIFY(real.getHtmlResult(rows).contains(" text-align:right; '  >肝脏</td>")
        || real.getHtmlResult(rows).contains(" text-align:right; ' >肝脏</td>"));
    // Setting the organ bit removes the column from the printed report.
    real.setEnable(1 << nOrgans);
    QVERIFY(!real.getHtmlResult(rows).contains("肝脏"));

    printReportEx<elementTemplate> sample;
    sample.setEnable(1 << nOrgans);
    sample.setLang("Chinese");
    // iniIndex starts the sample's numbering; with the organ bit set the sample still shows the
    // organ, struck through and numbered 1), and English drops it.
    sample.iniIndex();
    QVERIFY(sample.getHtmlResult(rows).contains("<s><strong>1) </strong>肝脏</s>"));
    sample.setLang("English");
    QVERIFY(!sample.getHtmlResult(rows).contains("肝脏"));
}

void tst_reportbody::bodyBlocksByMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // With the default mask the sign-off lines, clinical diagnosis and closing note show while the
    // diagnosis note and serial number do not; mask 0 shows the fixture's note and serial.
    QTest::newRow("default 4864") << 4864
                                  << QStringList {"检验者:", "送检者:", "打印时间:", "临床诊断:",
                                         "本次检验仅对该样本负责!"}
                                  << QStringList {"诊断备注:", "序列号:"};
    QTest::newRow("nothing hidden") << 0 << QStringList {"诊断备注:空腹采血", "序列号:VC2026A0017"} << QStringList();
    // Setting the three sign-off bits hides operator, submitter and print time, while the
    // diagnosis stays.
    QTest::newRow("sign-off hidden") << ((1 << nOperator) | (1 << nsubmitter) | (1 << nPrintTime))
                                     << QStringList {"临床诊断:"} << QStringList {"检验者:", "送检者:", "打印时间:"};
}

void tst_reportbody::bodyBlocksByMask()
{
    QFETCH(int, mask);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, mask, 3);
    const QString body = report.getHtmlResult(report.printResults());
    for (const QString& text : present)
        QVERIFY2(body.contains(text), qPrintable(text));
    for (const QString& text : absent)
        QVERIFY2(!body.contains(text), qPrintable(text));
    // No clinical section chosen: neither the block nor the note.
    QVERIFY(!body.contains("临床意义") && !body.contains("注："));
    // The body opens with the Chinese font list and a full-width table whose heading row sits in
    // thead.
    QVERIFY(body.startsWith("<div  style='font-family: Liberation Sans, Droid Sans Fallback, 黑体;' ><table  "
                            "style=' border-collapse: collapse; '  width='100%' ><thead ><tr >"));
}

void tst_reportbody::pageHeader()
{
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 0, 1);
    // A blank 240x160 PNG is written under the relative path the header uses, so the header
    // includes the logo image at width 120; the file is removed before the bare case.
    QImage(240, 160, QImage::Format_ARGB32).save("print_logoo.png");
    const QString header = report.getHtmlPageHeader();
    QVERIFY(header.startsWith("<div  style='font-family: Liberation Sans, Droid Sans Fallback, 黑体;' ><table  "
                              "style='text-align: center;'  width='100%' "
                              "><tr ><td  rowspan='2'  width='20%' ><img  src='./print_logoo.png'  width=120 "
                              "></img></td>"));
    QVERIFY(header.contains("<img  src=:/images/petlogo/2.png  width=70 ></img>"));
    QVERIFY(header.contains(">安心宠物医院</p>"));
    QVERIFY(header.contains("<p  style='width:100%; font-size: 18px; color:#4996aa' >生化检验报告单</p>"));
    for (const char* text : {"宠物昵称:豆豆", "主人姓名:张三", "宠物年龄:3年2月", "检验时间:2026/12/14 09:31:05"})
        QVERIFY2(header.contains(QString::fromUtf8(text)), text);
    QVERIFY(header.contains("<table  style='vertical-align: top; text-align:left; '  width='100%' >"));

    // Logo hidden, species unknown: both cells stay empty; the nine fields remain.
    QFile::remove("print_logoo.png");
    reportMainInfo info = ReportFixture::sampleInfo(true);
    info.m_petLogo = 0;
    report.setReportMainInfo(info);
    // -2 sets every mask bit except bit 0, yet the header still carries nine cells of 33%.
    report.setEnable(-2);
    const QString bare = report.getHtmlPageHeader();
    QVERIFY(bare.contains("<td  rowspan='2'  width='20%' ></td>"));
    QVERIFY(!bare.contains("<img"));
    QCOMPARE(bare.count("width='33%'"), 9);

    // English: the other font, an empty clinic name leaves the centre cell empty.
    env.setClinic(QString(), QString(), QString(), QString());
    report.setLang("English");
    const QString english = report.getHtmlPageHeader();
    // English switches to the serif font list.
    QVERIFY(english.startsWith("<div  style='font-family: Times New Roman, Liberation Serif, Droid Sans Fallback;' >"));
    QVERIFY(english.contains("font-weight:bold; '  width='60%' ></td>"));
}

void tst_reportbody::pageFooter()
{
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 1);
    const QString footer = report.getHtmlPageFooter();
    // The footer's logo, right-aligned in a cell spanning two rows, is read from print_logo_zb.png
    // in the working directory.
    QVERIFY(footer.contains("<td  rowspan='2'  style='vertical-align: middle; text-align:right;'  width='33%' ><img  "
                            "src='./print_logo_zb.png'  width=120 ></img></td>"));
    QVERIFY(footer.contains("<p >电话:010-12345678</p>"));
    QVERIFY(footer.contains("<p >地址:北京市朝阳区宠物路8号</p>"));
    // The fixture's clinic has no e-mail: its label is absent, but the 33% cell is still written.
    QVERIFY(!footer.contains("邮箱"));
    // The e-mail cell stays, empty.
    QVERIFY(footer.contains("<td  style='font-size: 12px; color:#4996aa; font-weight:bold;'  width='33%' ></td>"));
}

void tst_reportbody::sampleNumbersFromOne()
{
    // The embedded preview numbers the sample's items from 1 at every show and
    // keeps only the newest page-layout object.
    ReportFixture::Env env;
    printReportEx<elementTemplate> sample;
    ReportFixture::fill(sample, "Chinese", true, 2, nNone, 4864, 2);
    QWidget host;
    sample.show(&host);
    // QPointer becomes null when the printTool it watches is destroyed, which is how the test sees
    // the first tool go away.
    QPointer<printTool> first = sample.previewTool();
    QVERIFY(first);
    // The shipped logo stands in for the clinic's own.
    QVERIFY(first->pageHeader().contains("<strong>1) </strong><img  src='./print_logo.png'"));
    QVERIFY(first->pageHeader().contains("<strong>2) </strong><img"));
    // Numbering runs on into the footer, where the struck-through e-mail line is item 12.
    QVERIFY(first->pageFooter().contains("<s><strong>12) </strong>邮箱:"));
    sample.show(&host);
    // This check runs before posted events are flushed, so the earlier tool must be destroyed
    // during the second show itself.
    QVERIFY(!first); // only the newest page-layout object lives
    QVERIFY(sample.previewTool() != nullptr);
    QVERIFY(sample.previewTool()->pageHeader().contains("<strong>2) </strong><img"));
    // Deferred deletions are flushed so that any preview widget scheduled with deleteLater is gone
    // before the count; one QPrintPreviewWidget must remain under host.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(host.findChildren<QPrintPreviewWidget*>().size(), 1);
}

// QTEST_MAIN builds a QApplication because the widgets module is in use, which show() and
// QPrintPreviewWidget need, then runs each private slot in declaration order.
QTEST_MAIN(tst_reportbody)
#include "tst_reportbody.moc"
