// The combine window: what it shows of a merged record, how edits of the
// form reach the report, and its outputs, which read the print settings at
// every press. Also the record-to-row rules it shares with the main window.
#include "celltyping.h"
#include "commonfunc.h"
#include "consolidatedreport.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "readonlyfolder.h"
#include "reportdialogs.h"
#include "reportfill.h"
#include "reportfixture.h"
#include "reportdoubles.h"
#include "translate.h"
#include "translateword.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using ProbeReport = ProbeReportOf<printReport<elementBase>>;

// One results entry as the record's JSON holds it: "N" is the item's name and "I" its values. The
// expectations in showsRecord read these values in order as result, lower and upper range bound,
// lower and upper measuring limit, and unit.
QJsonObject item(const char* name, QJsonArray values)
{
    return QJsonObject {{"N", QString::fromUtf8(name)}, {"I", values}};
}

// A record whose results cover each way a result is shown. ALB is plain. TP's 800 is above its
// upper measuring limit of 700. TC holds the -1000 missing value. NH3 has no range (0, 0). GLU's
// 0.2 is below its lower limit of 0.5. K+ has only three values. The inspector name is in no
// dictionary, so showsRecord can check it is still shown.
PanelChkResult sampleRecord()
{
    PanelChkResult r;
    r.id = 7;
    r.machineid = "VC2026A0017";
    r.Errcode = "000000011";
    r.speciesname = "狗";
    r.animalsexname = "雌性";
    r.patientinfoid = "P-77";
    r.patientinfoname = "豆豆";
    r.mastername = "张三";
    r.patientinfonumber = "S0042";
    r.patientinfoage = "400";
    r.sampletypename = "血清";
    r.chkdatetime = QDateTime(QDate(2026, 12, 14), QTime(9, 31, 5));
    r.sendinspectordate = QDateTime(QDate(2026, 12, 13), QTime(18, 2, 0));
    r.clinicalinformation = "疑似肝炎";
    r.sendinspectorname = "王医生";
    r.inspectorname = "不在词典里的检验者";
    r.reviewername = "赵审核";
    r.remark = "空腹采血";
    const QJsonArray items {
        item("ALB", {32.5, 22, 39, 10, 60, "g/L"}),
        item("TP", {800, 52, 82, 10, 700, "g/L"}),
        item("TC", {-1000, 2.84, 8.27, 0.5, 15, "mmol/L"}),
        item("NH3", {45, 0, 0, 5, 500, "μmol/L"}),
        item("GLU", {0.2, 3.89, 7.95, 0.5, 30, "mmol/L"}),
        // No measuring limits and no unit: nothing to mark against.
        item("K+", {4.6, 3.5, 5.8}),
    };
    r.testresults = QString::fromUtf8(QJsonDocument(items).toJson());
    return r;
}

// Finds a row by the item name in column 0, or returns -1. Each row must have an item in column 0,
// or the lookup dereferences null.
int rowOf(QTableWidget* table, const QString& name)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == name)
            return r;
    return -1;
}

// Writes the keys the print-settings window saves: getModeSelect1 holds the format, getModeSelect
// the style and optEnable the mask. The sync puts them on disk before the next button press reads
// them.
void writePrintSettings(int format, int style, int mask = 4864)
{
    QSettings ini("./saveFile/printsetting.ini", QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    ini.setValue("systemCfg/getModeSelect1", format);
    ini.setValue("systemCfg/getModeSelect", style);
    ini.setValue("systemCfg/optEnable", mask);
    ini.sync();
}

// A dictionary the combo boxes read: the operators' list.
void seedInspectors()
{
    // Seeds two operator names into a fresh inspector table; the combo box lists them after an
    // empty first entry.
    QSqlQuery query(QSqlDatabase::database());
    query.exec("CREATE TABLE \"inspector\" (\"inspectorid\" INTEGER NOT NULL, \"inspectorname\" varchar, "
               "PRIMARY KEY (\"inspectorid\"))");
    query.exec("INSERT INTO inspector (inspectorname) VALUES ('李医生'), ('王医生')");
}

// The sample-type lists as the seed store holds them.
void seedSampleTypes()
{
    // Creates the Chinese and English sample-type tables with three types each; the statements'
    // results are not checked.
    QSqlQuery query(QSqlDatabase::database());
    for (const char* table : {"sampletype", "sampletype_en"})
        query.exec(QString("CREATE TABLE \"%1\" (\"sampletypeid\" INTEGER NOT NULL, \"sampletypename\" varchar, "
                           "PRIMARY KEY (\"sampletypeid\"))")
                       .arg(table));
    query.exec("INSERT INTO sampletype (sampletypename) VALUES ('血清'), ('血浆'), ('全血')");
    query.exec("INSERT INTO sampletype_en (sampletypename) VALUES ('serum'), ('plasma'), ('whole blood')");
}

} // namespace

class tst_consolidatedreport : public QObject
{
    Q_OBJECT

private slots:
    void parseRange_data();
    void parseRange();
    void markedResult_data();
    void markedResult();
    void regroup();
    void age_data();
    void age();
    void showsRecord();
    void untouchedFormReachesReport();
    void editsReachReport();
    void deletedRowsLeaveReport();
    void settingsReadAtEveryPress();
    void spreadsheetOutputs();
    void outputFailuresShown_data();
    void outputFailuresShown();
    void printAsksFirst();
    void languageChange();
    void dataWordsInInterfaceLanguage_data();
    void dataWordsInInterfaceLanguage();
    void textsShowWhole_data();
    void textsShowWhole();
    void storedValueThatIsNoNumber_data();
    void storedValueThatIsNoNumber();
    void noNumberInOutputFiles();
    void noTestTime();
    void spreadsheetIntoReadOnlyFolder();
    void invertedRangeRefusedWhereTyped();
};

void tst_consolidatedreport::parseRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("up");
    QTest::newRow("two bounds") << "3.5-6" << 3.5 << 6.0;
    // A single number is no range, so both bounds come out as 0.
    QTest::newRow("one number") << "5" << 0.0 << 0.0;
    // A leading minus stays with the lower bound; the dash that splits the bounds is the one after
    // the first number.
    QTest::newRow("negative lower bound") << "-2-2" << -2.0 << 2.0;
    QTest::newRow("both negative") << "-5--1" << -5.0 << -1.0;
    QTest::newRow("blanks around") << " 1.2 - 3 " << 1.2 << 3.0;
    QTest::newRow("empty") << "" << 0.0 << 0.0;
    // A missing upper bound comes out as 0, just as a missing range does.
    QTest::newRow("lower bound only") << "3.5-" << 3.5 << 0.0;
    QTest::newRow("words") << "normal" << 0.0 << 0.0;
}

void tst_consolidatedreport::parseRange()
{
    QFETCH(QString, text);
    QFETCH(double, down);
    QFETCH(double, up);
    // Both outputs start at 99 so the test sees parseRange write each of them, even where the
    // answer is 0.
    double d = 99;
    double u = 99;
    reportFill::parseRange(text, d, u);
    QCOMPARE(d, down);
    QCOMPARE(u, up);
}

void tst_consolidatedreport::markedResult_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("shown");
    // -1000 is the missing result and shows as three dashes.
    QTest::newRow("missing") << "-1000" << 1.0 << 10.0 << "---";
    QTest::newRow("inside") << "5" << 1.0 << 10.0 << "5";
    // A result on a measuring limit counts as beyond it: 10 against a high limit of 10 shows ≥10.
    // 812.5, above 700, shows the limit, not the result.
    QTest::newRow("at high limit") << "10" << 1.0 << 10.0 << "≥10";
    QTest::newRow("above high limit") << "812.5" << 1.0 << 700.0 << "≥700";
    QTest::newRow("at low limit") << "1" << 1.0 << 10.0 << "≤1";
    QTest::newRow("below low limit") << "0.2" << 0.5 << 30.0 << "≤0.5";
    // The limit is written with QString::number's default six significant digits, so 2.123456789
    // becomes 2.12346.
    QTest::newRow("limit general format") << "3" << 0.0 << 2.123456789 << "≥2.12346";
    // No limits were set: a result of 0 or more is no reading at a limit.
    QTest::newRow("no limits") << "4.6" << 0.0 << 0.0 << "4.6";
    // With a high limit of 0 only the low limit applies: 0.1 is below 0.5 and shows ≤0.5.
    QTest::newRow("no high limit, at low") << "0.1" << 0.5 << 0.0 << "≤0.5";
    // A high limit of -1000 is a missing one, so 4.6 is left as it is.
    QTest::newRow("missing high limit") << "4.6" << 1.0 << -1000.0 << "4.6";
    // A low limit of 0 counts once a high limit is set, so 0 shows ≤0, unlike the no-limits row
    // where 4.6 is left as it is.
    QTest::newRow("low limit 0 beside a high one") << "0" << 0.0 << 500.0 << "≤0";
}

void tst_consolidatedreport::markedResult()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, shown);
    // The numeric value is parsed from the same text, the way the table's cell holds both.
    QCOMPARE(reportFill::markedResult(text, text.toDouble(), low, high), shown);
}

void tst_consolidatedreport::regroup()
{
    // Flattens items to "name=first value" strings so their order is easy to compare.
    auto names = [](const QJsonArray& items) {
        QStringList out;
        for (const QJsonValue& v : items)
            out << v.toObject().value("N").toString() + "="
                    + QString::number(v.toObject().value("I").toArray().at(0).toDouble());
        return out;
    };
    const QJsonArray two {item("ALB", {1}), item("TP", {2}), item("ALB", {3}), item("TP", {4})};
    // Entries of one name are gathered at the name's first appearance and keep their order within
    // it: ALB 1, TP 2, ALB 3, TP 4 become ALB 1, ALB 3, TP 2, TP 4.
    QCOMPARE(names(reportFill::regroup(two)), QStringList({"ALB=1", "ALB=3", "TP=2", "TP=4"}));
    const QJsonArray three {item("ALB", {1}), item("TP", {2}), item("ALB", {3}), item("ALB", {4})};
    QCOMPARE(names(reportFill::regroup(three)), QStringList({"ALB=1", "ALB=3", "ALB=4", "TP=2"}));
    QCOMPARE(reportFill::regroup(QJsonArray()).size(), 0);
}

void tst_consolidatedreport::age_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    // Days split into whole years, and the rest into months. 400 days is 1 year plus 35 days,
    // which makes 1 month. 364 days is no year and 12 months. 29 days makes no month at all.
    QTest::newRow("400 days") << "400"
                              << "1"
                              << "1";
    QTest::newRow("29 days") << "29"
                             << "0"
                             << "0";
    QTest::newRow("365 days") << "365"
                              << "1"
                              << "0";
    QTest::newRow("364 days") << "364"
                              << "0"
                              << "12";
    // Text that is no number, and empty text, give 0 years and 0 months.
    QTest::newRow("not a number") << "two"
                                  << "0"
                                  << "0";
    QTest::newRow("empty") << ""
                           << "0"
                           << "0";
}

void tst_consolidatedreport::age()
{
    QFETCH(QString, days);
    QFETCH(QString, years);
    QFETCH(QString, months);
    ReportFixture::Env env;
    PanelChkResult record = sampleRecord();
    record.patientinfoage = days;
    ConsolidatedReport window(record);
    // lineEdit_6 holds the years and lineEdit_13 the months. The report's age joins both with the
    // Chinese year and month words.
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit_6")->text(), years);
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit_13")->text(), months);
    ProbeReport report;
    window.updatePrintReportData(report);
    QCOMPARE(report.age(), years + "年" + months + "月");
}

void tst_consolidatedreport::showsRecord()
{
    ReportFixture::Env env;
    seedInspectors();
    ConsolidatedReport window(sampleRecord());
    QCOMPARE(window.windowTitle(), QString("合并报告预览"));
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit")->text(), QString("狗"));
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit_5")->text(), QString("雌性"));
    // label_23 shows today's date, not a date taken from the record.
    QCOMPARE(window.findChild<QLabel*>("label_23")->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(window.findChild<QDateTimeEdit*>("chkdatetime")->locale().language(), QLocale::Chinese);

    // The dictionary fills the list; a value it lacks is still shown.
    auto* inspector = window.findChild<QComboBox*>("lineEdit_10");
    // The list holds three entries: an empty one first, then the two seeded names. The record's
    // unlisted inspector is still shown as the current text.
    QCOMPARE(inspector->count(), 3);
    QCOMPARE(inspector->itemText(0), QString());
    QCOMPARE(inspector->currentText(), QString("不在词典里的检验者"));
    QVERIFY(window.findChild<QComboBox*>("lineEdit_11")->isHidden());

    auto* table = window.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(0, 0)->text(), QString("ALB"));
    struct expected
    {
        const char* name;
        const char* result;
        double value;
        const char* range;
        const char* unit;
    };
    // For each item the test checks the shown result, the numeric value kept under Qt::UserRole +
    // 1, the range as "down-up", and the unit. The range is empty where both bounds are 0, and the
    // unit is empty for K+'s three-value entry.
    const expected rows[] = {
        {"ALB", "32.5", 32.5, "22-39", "g/L"},
        {"TP", "≥700", 800, "52-82", "g/L"},
        {"TC", "---", -1000, "2.84-8.27", "mmol/L"},
        {"NH3", "45", 45, "", "μmol/L"},
        {"GLU", "≤0.5", 0.2, "3.89-7.95", "mmol/L"},
        {"K+", "4.6", 4.6, "3.5-5.8", ""},
    };
    for (const expected& e : rows) {
        const int r = rowOf(table, e.name);
        QVERIFY2(r >= 0, e.name);
        QCOMPARE(table->item(r, 2)->text(), QString::fromUtf8(e.result));
        QCOMPARE(table->item(r, 2)->data(Qt::UserRole + 1).toDouble(), e.value);
        QCOMPARE(table->item(r, 3)->text(), QString::fromUtf8(e.range));
        QCOMPARE(table->item(r, 4)->text(), QString::fromUtf8(e.unit));
    }
    // The range cell also keeps the upper measuring limit under Qt::UserRole + 2: 700 for TP.
    QCOMPARE(table->item(rowOf(table, "TP"), 3)->data(Qt::UserRole + 2).toDouble(), 700.0);

    // Any language but Chinese dates in English.
    env.setLanguage("Spanish");
    // Spanish stands for any language but Chinese; the time edit's locale is English for it.
    ConsolidatedReport spanish(sampleRecord());
    QCOMPARE(spanish.findChild<QDateTimeEdit*>("chkdatetime")->locale().language(), QLocale::English);

    // A results text that is no JSON array: an empty table, the window opens.
    PanelChkResult broken = sampleRecord();
    // Text that does not parse as a JSON array gives a table with no rows, and the window is still
    // built.
    broken.testresults = "not json";
    ConsolidatedReport empty(broken);
    QCOMPARE(empty.findChild<QTableWidget*>("tableWidget")->rowCount(), 0);
}

void tst_consolidatedreport::untouchedFormReachesReport()
{
    ReportFixture::Env env;
    PanelChkResult record = sampleRecord();
    // With no submission date the report still gets one, as the check on m_sendInspectorDate below
    // shows.
    record.sendinspectordate = QDateTime();
    ConsolidatedReport window(record);
    ProbeReport report;
    window.updatePrintReportData(report);

    // Each of the six rows reaches the report with its shown text, its stored number and the
    // bounds parsed from its range cell. The full name and the organ are looked up by the item
    // name.
    QCOMPARE(report.printResults().size(), 6);
    const printResult tp = report.row("TP");
    QCOMPARE(tp.m_result, QString("≥700"));
    QCOMPARE(tp.m_dbresult, 800.0);
    QCOMPARE(tp.m_down, 52.0);
    QCOMPARE(tp.m_up, 82.0);
    QCOMPARE(tp.m_upHide, 700.0);
    QCOMPARE(tp.m_projectFullName, Translateword::instance()->getProjectFullName("TP"));
    QCOMPARE(tp.m_organ, commonFunc::getOrgansByName("TP"));
    const printResult tc = report.row("TC");
    QCOMPARE(tc.m_result, QString("---"));
    QCOMPARE(tc.m_dbresult, -1000.0);
    // NH3's empty range cell gives 0 for both bounds.
    const printResult nh3 = report.row("NH3");
    QCOMPARE(nh3.m_range, QString());
    QCOMPARE(nh3.m_down, 0.0);
    QCOMPARE(nh3.m_up, 0.0);

    const reportMainInfo& info = report.info();
    QCOMPARE(info.m_species, QString("狗"));
    // The species word picks the pet logo; the dog word gives ndog.
    QCOMPARE(info.m_petLogo, int(Translateword::ndog));
    QCOMPARE(info.m_petName, QString("豆豆"));
    QCOMPARE(info.m_masterName, QString("张三"));
    QCOMPARE(info.m_inspectorName, QString("不在词典里的检验者"));
    QCOMPARE(info.m_reviewerName, QString("赵审核"));
    QCOMPARE(info.m_machineid, QString("VC2026A0017"));
    // Times are written as yyyy/MM/dd hh:mm:ss. The invalid submission date reaches the report as
    // 2020/01/01 00:00:00.
    QCOMPARE(info.m_chkDateTime, QString("2026/12/14 09:31:05"));
    QCOMPARE(info.m_sendInspectorDate, QString("2020/01/01 00:00:00"));
    QCOMPARE(report.errcode(), QString("000000011"));
}

void tst_consolidatedreport::editsReachReport()
{
    ReportFixture::Env env;
    // Unit system 1 converts GLU: the untouched range must keep the bounds
    // as converted, not as rounded for the cell.
    QSettings("./saveFile/hospital.ini", QSettings::IniFormat).setValue("systemCfg/getModeSelect", 1);
    PanelChkResult record = sampleRecord();
    ConsolidatedReport window(record);
    auto* table = window.findChild<QTableWidget*>("tableWidget");
    // The expected GLU bounds come from the same calcRange conversion, unrounded.
    double down = 3.89;
    double up = 7.95;
    commonFunc::calcRange("GLU", down, up, 1);

    // Edits go straight into the items without an editor: a new result, two new ranges, a changed
    // full-name cell and a renamed item.
    table->item(rowOf(table, "TP"), 2)->setText("650");
    table->item(rowOf(table, "ALB"), 3)->setText("-2-2");
    // The one-number range "5" gives 0 for both bounds, as parseRange does.
    table->item(rowOf(table, "K+"), 3)->setText("5");
    table->item(rowOf(table, "TC"), 1)->setText("something else");
    // Renaming NH3 to ALT makes the report row ALT, with ALT's full name and organ and no NH3 row
    // left.
    table->item(rowOf(table, "NH3"), 0)->setText("ALT");
    window.findChild<QLineEdit*>("lineEdit")->setText("猫");
    window.findChild<QLineEdit*>("lineEdit_6")->setText("7");
    window.findChild<QComboBox*>("lineEdit_8")->setEditText("慢性肾病");

    ProbeReport report;
    window.updatePrintReportData(report);
    const printResult tp = report.row("TP");
    QCOMPARE(tp.m_result, QString("650"));
    QCOMPARE(tp.m_dbresult, 650.0);
    const printResult alb = report.row("ALB");
    QCOMPARE(alb.m_range, QString("-2-2"));
    QCOMPARE(alb.m_down, -2.0);
    QCOMPARE(alb.m_up, 2.0);
    QCOMPARE(report.row("K+").m_down, 0.0);
    QCOMPARE(report.row("K+").m_up, 0.0);
    QCOMPARE(report.row("GLU").m_down, down);
    QCOMPARE(report.row("GLU").m_up, up);
    // The full name is looked up by the item name, not read from column 1, so the typed text does
    // not reach the report.
    QCOMPARE(report.row("TC").m_projectFullName, Translateword::instance()->getProjectFullName("TC"));
    const printResult alt = report.row("ALT");
    QCOMPARE(alt.m_projectFullName, Translateword::instance()->getProjectFullName("ALT"));
    QCOMPARE(alt.m_organ, commonFunc::getOrgansByName("ALT"));
    QVERIFY(report.row("NH3").m_projectName.isEmpty());

    QCOMPARE(report.info().m_species, QString("猫"));
    // The cat word picks ncat.
    QCOMPARE(report.info().m_petLogo, int(Translateword::ncat));
    QCOMPARE(report.info().m_clinicalInformation, QString("慢性肾病"));
    // Only the years field was edited; the months stay at 1 from the record's 400 days.
    QCOMPARE(report.age(), QString("7年1月"));

    // Nothing of it went back to the caller's record.
    QCOMPARE(record.speciesname, QString("狗"));
}

void tst_consolidatedreport::deletedRowsLeaveReport()
{
    ReportFixture::Env env;
    ConsolidatedReport window(sampleRecord());
    auto* table = window.findChild<QTableWidget*>("tableWidget");
    // pushButton_3 deletes the current row and answers the Delete key.
    auto* deleteRow = window.findChild<QPushButton*>("pushButton_3");
    QCOMPARE(deleteRow->shortcut(), QKeySequence(Qt::Key_Delete));

    table->setCurrentCell(rowOf(table, "TP"), 0);
    deleteRow->click();
    ProbeReport report;
    window.updatePrintReportData(report);
    QCOMPARE(report.printResults().size(), 5);
    QVERIFY(report.row("TP").m_projectName.isEmpty());

    // Row 0 is deleted until none are left. One more click with no current row must change
    // nothing, and the report then has no rows.
    while (table->rowCount() > 0) {
        table->setCurrentCell(0, 0);
        deleteRow->click();
    }
    deleteRow->click(); // no current row: nothing happens
    ProbeReport none;
    window.updatePrintReportData(none);
    QVERIFY(none.printResults().isEmpty());
}

void tst_consolidatedreport::settingsReadAtEveryPress()
{
    ReportFixture::Env env;
    env.setLanguage("English");
    ConsolidatedReport window(sampleRecord());
    // pushButton_4 writes the PDF. Each press reads the print settings anew rather than using
    // those read at construction.
    auto* pdfButton = window.findChild<QPushButton*>("pushButton_4");

    // A5 landscape, bar chart.
    writePrintSettings(0, 0);
    ProbeReport first;
    window.updatePrintReportData(first);
    QVERIFY(first.chart());
    QCOMPARE(first.plateType(), 0);
    const QString a5 = env.dir().filePath("first");
    {
        // FileDialogAnswer answers the save dialog with the given path and records how often and
        // how it was asked.
        FileDialogAnswer answer(a5);
        pdfButton->click();
        QCOMPARE(answer.count, 1);
        QCOMPARE(answer.caption, QCoreApplication::translate("ConsolidatedReport", "Save Text"));
    }
    // The name was given without a suffix, so the window adds ".pdf".
    QVERIFY2(QFile::exists(a5 + ".pdf"), "the suffix is added to a name without one");
    // A page of 595 by 420 points is A5 landscape, as format 0 gives.
    QCOMPARE(ReportFixture::pdfPageSize(a5 + ".pdf").toSize(), QSize(595, 420));

    // The print-settings window changed the format and style meanwhile.
    writePrintSettings(2, 1, 0);
    QSettings("./saveFile/printsetting.ini", QSettings::IniFormat).setValue("systemCfg/clinicalType", 2);
    ProbeReport second;
    window.updatePrintReportData(second);
    QVERIFY(!second.chart());
    QCOMPARE(second.plateType(), 2);
    QCOMPARE(second.clinicalType(), nAll);
    QCOMPARE(second.enable(), 0);
    const QString a4 = env.dir().filePath("second.pdf");
    {
        FileDialogAnswer answer(a4);
        pdfButton->click();
    }
    // A page of 595 by 842 points is A4 portrait.
    QCOMPARE(ReportFixture::pdfPageSize(a4).toSize(), QSize(595, 842));
    const QString text = ReportFixture::pdfPages(a4).join("\n");
    QVERIFY2(text.contains("32.5") && text.contains("VC2026A0017"), qPrintable(text));

    // Cancelled: nothing written.
    const QStringList before = QDir(env.dir().path()).entryList(QDir::Files);
    {
        // An empty answer stands for a cancelled dialog, after which the folder must hold the same
        // files as before.
        FileDialogAnswer answer {QString()};
        pdfButton->click();
        QCOMPARE(answer.count, 1);
    }
    QCOMPARE(QDir(env.dir().path()).entryList(QDir::Files), before);
}

void tst_consolidatedreport::spreadsheetOutputs()
{
    ReportFixture::Env env;
    ConsolidatedReport window(sampleRecord());
    // pushButton_5 writes the spreadsheet, with a single .xlsx filter in the dialog.
    auto* excelButton = window.findChild<QPushButton*>("pushButton_5");

    const QString path = env.dir().filePath("merged");
    {
        FileDialogAnswer answer(path);
        excelButton->click();
        QCOMPARE(answer.filters, QStringList({"Text Files (*.xlsx)"}));
        // The desktop, or home where there is none: a folder that exists.
        QCOMPARE(answer.directory, QDir(reportDialogs::desktopFolder()).absolutePath());
        QVERIFY(QDir(answer.directory).exists());
    }
    // The sheet keeps its texts in the shared-strings part, so the shown results and the pet name
    // are looked for there.
    const QString sheet = ReportFixture::xlsxPart(path + ".xlsx", "xl/sharedStrings.xml");
    QVERIFY2(sheet.contains("≥700") && sheet.contains("豆豆") && sheet.contains("---"), qPrintable(sheet));

    // Open in an office suite (its lock file beside it): refused, untouched.
    QFile lock(env.dir().filePath(".~lock.merged.xlsx#"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    QFile file(path + ".xlsx");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    file.close();
    // The form is changed first, so any write would have changed the file's contents.
    window.findChild<QLineEdit*>("lineEdit_3")->setText("changed");
    {
        MessageBoxAnswer boxes({"pButtonOk"});
        FileDialogAnswer answer(path + ".xlsx");
        excelButton->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QString("错误"));
        QCOMPARE(boxes.last().text, QString("文件被占用"));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
}

void tst_consolidatedreport::outputFailuresShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << "pushButton_4"
                         << ".pdf";
    QTest::newRow("spreadsheet") << "pushButton_5"
                                 << ".xlsx";
}

void tst_consolidatedreport::outputFailuresShown()
{
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    ReportFixture::Env env;
    QVERIFY(env.dir().writeFile("afile", "x"));
    // The target lies under a plain file, so no folder can hold it and the write fails. The box
    // shows the path with the suffix the window added, in native separators.
    const QString path = env.dir().filePath("afile/merged"); // a file's "folder"
    ConsolidatedReport window(sampleRecord());
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer answer(path);
    window.findChild<QPushButton*>(button)->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QCOMPARE(boxes.last().text, "无法写入文件：" + QDir::toNativeSeparators(path + suffix));
}

void tst_consolidatedreport::printAsksFirst()
{
    ReportFixture::Env env;
    ConsolidatedReport window(sampleRecord());
    // pushButton prints on F2, asking first. Cancelling the question ends the press with no
    // further box.
    auto* print = window.findChild<QPushButton*>("pushButton");
    QCOMPARE(print->shortcut(), QKeySequence(Qt::Key_F2));
    MessageBoxAnswer boxes({"pButtonCancel"});
    print->click();
    // The question only: nothing was printed, so no printer error either.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("打印"));
    QCOMPARE(boxes.last().text, QString("需要打印么？"));
}

void tst_consolidatedreport::languageChange()
{
    ReportFixture::Env env;
    ConsolidatedReport window(sampleRecord());
    auto* printDate = window.findChild<QLabel*>("label_23");
    const QString date = printDate->text();
    QVERIFY(env.setLanguage("English"));
    // QTRY_COMPARE waits for the retranslation to arrive. The expected title is the translation of
    // the Chinese source text, and it must differ from that text.
    QTRY_COMPARE(window.windowTitle(), QCoreApplication::translate("ConsolidatedReport", "合并报告预览"));
    QVERIFY(window.windowTitle() != QString("合并报告预览"));
    QCOMPARE(window.findChild<QPushButton*>("pushButton_2")->text(),
        QCoreApplication::translate("ConsolidatedReport", "打印预览"));
    // The print-date label keeps its text across the change.
    QCOMPARE(printDate->text(), date);
    // The data texts stay as they were shown.
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit")->text(), QString("狗"));
    // The age's unit words count the numbers beside them (400 days: 1 and 1),
    // also as they are edited.
    auto* yearsUnit = window.findChild<QLabel*>("label_7");
    auto* monthsUnit = window.findChild<QLabel*>("label_9");
    // The age unit words follow the numbers. For 1 year and 1 month they are singular; after edits
    // to 2 and 0 both become plural, 0 months counting as plural.
    QCOMPARE(yearsUnit->text() + " " + monthsUnit->text(), QString("year month"));
    window.findChild<QLineEdit*>("lineEdit_6")->setText("2");
    window.findChild<QLineEdit*>("lineEdit_13")->setText("0");
    QCOMPARE(yearsUnit->text() + " " + monthsUnit->text(), QString("years months"));
}

void tst_consolidatedreport::dataWordsInInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("sample");
    QTest::newRow("Chinese") << "Chinese"
                             << "犬"
                             << "公"
                             << "血浆";
    QTest::newRow("Russian") << "Russian"
                             << "Собака"
                             << "Самец"
                             << "Плазма";
    QTest::newRow("Vietnamese") << "Vietnamese"
                                << "Chó"
                                << "Đực"
                                << "Huyết tương";
    QTest::newRow("Portuguese") << "Portuguese"
                                << "Cão"
                                << "Macho"
                                << "Plasma";
}

// Species, sex and sample type as the analyzer stored them reach the combine
// window, its report and the main window's report in the interface language;
// the record itself keeps the stored words.
void tst_consolidatedreport::dataWordsInInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, species);
    QFETCH(QString, sex);
    QFETCH(QString, sample);
    ReportFixture::Env env;
    seedSampleTypes();
    QVERIFY(env.setLanguage(language));
    PanelChkResult record = sampleRecord();
    // Every data row stores the same three words, and each row expects them in its interface
    // language.
    record.speciesname = "犬";
    record.animalsexname = "公";
    record.sampletypename = "血浆";

    ConsolidatedReport window(record);
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit")->text(), species);
    QCOMPARE(window.findChild<QLineEdit*>("lineEdit_5")->text(), sex);
    auto* samples = window.findChild<QComboBox*>("lineEdit_7");
    QCOMPARE(samples->currentText(), sample);
    // An index above 0 shows that the translated word is an entry past the list's first one, not
    // only the combo's edit text.
    QVERIFY2(samples->findText(sample) > 0, "the sample list is in the interface language");

    ProbeReport report;
    window.updatePrintReportData(report);
    QCOMPARE(report.info().m_species, species);
    QCOMPARE(report.info().m_gender, sex);
    QCOMPARE(report.info().m_samPletypeName, sample);
    QCOMPARE(report.info().m_petLogo, int(Translateword::ndog));

    // recordHeader, which builds the main window's header from a stored record, must translate the
    // same way, while the record keeps the stored word.
    const reportMainInfo header = reportFill::recordHeader(record);
    QCOMPARE(header.m_species, species);
    QCOMPARE(header.m_gender, sex);
    QCOMPARE(header.m_samPletypeName, sample);
    QCOMPARE(header.m_petLogo, int(Translateword::ndog));
    QCOMPARE(record.sampletypename, QString("血浆"));
}

void tst_consolidatedreport::textsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language :
        {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"})
        QTest::newRow(language) << language;
}

// In every language, with the language's style sheet: fields too narrow for
// their texts show their starts, the result columns their texts and headings
// whole (the full name takes the rest), the sample-type list its entries whole.
void tst_consolidatedreport::textsShowWhole()
{
    QFETCH(QString, language);
    ReportFixture::Env env;
    seedSampleTypes();
    QVERIFY(env.setLanguage(language));
    // The language's style sheet changes fonts and widths. It is set back to Chinese at the end so
    // the next row starts from the default.
    translate::setLanguage(language); // the style sheet
    PanelChkResult record = sampleRecord();
    record.sampletypename = "血浆";
    // Long owner and pet ID texts test fields that are too narrow for them.
    record.mastername = "Maria Fernanda Gonzalez de la Cruz";
    record.patientinfoid = "PET-2026-000118-BIS";

    ConsolidatedReport window(record);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(field->parentWidget()) || field->text().isEmpty())
            continue;
        // Cursor position 0 means the field shows the start of its text.
        QVERIFY2(field->cursorPosition() == 0, qPrintable(field->text()));
    }

    const auto* table = window.findChild<QTableWidget*>("tableWidget");
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(table->font());
    // Room a cell needs beyond its text's advance: the focus-frame margin plus one on each side,
    // and one pixel more.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    // Column 1, the full name, is left out because it takes the remaining width.
    for (int column : {0, 2, 3, 4}) {
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
            qPrintable(table->horizontalHeaderItem(column)->text()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString text = table->item(row, column)->text();
            QVERIFY2(metrics.horizontalAdvance(text) + margins <= header->sectionSize(column), qPrintable(text));
        }
    }
    // The header fits in the viewport, so the table needs no horizontal scrolling.
    QVERIFY(header->length() <= table->viewport()->width());

    auto* samples = window.findChild<QComboBox*>("lineEdit_7");
    // The list holds more entries than the three seeded types.
    QVERIFY(samples->count() >= 4);
    samples->showPopup();
    QAbstractItemView* list = samples->view();
    QTRY_VERIFY(list->isVisible());
    // The entries' widths as the box's list draws them.
    QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(list->sizeHintForColumn(0)).arg(list->viewport()->width())));
    samples->hidePopup();
    translate::setLanguage(QStringLiteral("Chinese"));
}

void tst_consolidatedreport::storedValueThatIsNoNumber_data()
{
    // GLU in unit system 2: g/L, 0.18 times the stored mmol/L.
    QTest::addColumn<QString>("stored"); // the result as the results text holds it
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("range");
    QTest::addColumn<double>("value"); // NaN: no number
    QTest::addColumn<bool>("marked");  // printed with an arrow and a colour
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Results that are no number keep the stored text, the mmol/L unit and the unconverted range,
    // with NaN as their value. Only a limit value beyond that range is marked.
    auto asReceived = [&](const char* tag, const char* stored, const char* shown, bool marked = false) {
        QTest::newRow(tag) << stored << shown << "mmol/L"
                           << "3.89-7.95" << none << marked;
    };
    // A limit value is judged against the range it is shown with: ">5" lies
    // within 3.89-7.95, though above the 0.70-1.43 of g/L.
    asReceived("above the range", R"(">500")", ">500", true);
    asReceived("below the range", R"("<0.1")", "<0.1", true);
    asReceived("limit value within the range as shown", R"(">5")", ">5");
    asReceived("dash", R"("-")", "-");
    asReceived("empty", R"("")", "");
    asReceived("NaN", R"("NaN")", "NaN");
    asReceived("out of range", R"("1e309")", "1e309");
    // Numbers are converted for unit system 2. 12.5 in blanks, times 0.18, is 2.25 g/L: within the
    // measuring limits but above 0.70-1.43, so it is marked.
    QTest::newRow("number in blanks") << R"(" 12.5 ")"
                                      << "2.25"
                                      << "g/L"
                                      << "0.70-1.43" << 2.25 << true;
    // 1e3 becomes 180 g/L, above the upper limit 30 × 0.18 = 5.4, so it shows ≥5.4.
    QTest::newRow("exponent") << R"("1e3")"
                              << "≥5.4"
                              << "g/L"
                              << "0.70-1.43" << 180.0 << true;
    // A null value is no value, as an absent one is.
    QTest::newRow("null") << "null"
                          << "---"
                          << "g/L"
                          << "0.70-1.43" << -1000.0 << false;
    // 0.2 becomes 0.036 g/L, held as 0.04. That is below the lower limit 0.5 × 0.18 = 0.09, so it
    // shows ≤0.09.
    QTest::newRow("number") << "0.2"
                            << "≤0.09"
                            << "g/L"
                            << "0.70-1.43" << 0.04 << true;
}

// A stored result that is no number reaches the main window's report rows
// and the combine window (its table and its report) as received: no limit
// sign, no conversion, marked only when it is a limit value beyond its
// range.
void tst_consolidatedreport::storedValueThatIsNoNumber()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    QFETCH(QString, range);
    QFETCH(double, value);
    QFETCH(bool, marked);
    ReportFixture::Env env;
    QSettings("./saveFile/hospital.ini", QSettings::IniFormat).setValue("systemCfg/getModeSelect", 2);
    PanelChkResult record = sampleRecord();
    // The stored text goes into the JSON raw, so the quoted rows hold strings while null and 0.2
    // are JSON values.
    record.testresults = QStringLiteral(R"([{"N":"GLU","I":[%1,3.89,7.95,0.5,30,"mmol/L"]}])").arg(stored);

    // A failing QCOMPARE inside the lambda returns only from the lambda. After each call the test
    // therefore checks for a failure itself and stops.
    auto check = [&](const printResult& row) {
        QCOMPARE(row.m_result, shown);
        QCOMPARE(row.m_unit, unit);
        QCOMPARE(row.m_range, range);
        if (std::isnan(value))
            QVERIFY2(std::isnan(row.m_dbresult), qPrintable(QString::number(row.m_dbresult)));
        else
            QCOMPARE(row.m_dbresult, value);
    };
    QVector<printResult> rows;
    // recordRows is the main window's route from a stored record, given unit system 2 directly.
    QVERIFY(reportFill::recordRows(record.testresults, 2, rows));
    QCOMPARE(rows.size(), 1);
    check(rows.at(0));
    if (QTest::currentTestFailed())
        return;

    ConsolidatedReport window(record);
    auto* table = window.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->item(0, 2)->text(), shown);
    QCOMPARE(table->item(0, 3)->text(), range);
    QCOMPARE(table->item(0, 4)->text(), unit);
    ProbeReport report;
    window.updatePrintReportData(report);
    check(report.row("GLU"));
    if (QTest::currentTestFailed())
        return;

    // Printed with or without arrow and colour.
    printReportEx<elementBase> printed;
    // A bare report with mask 0, Chinese and the arrow style. A marked result shows as an arrow or
    // as one of the two colours in the body.
    printed.setEnable(0);
    printed.setLang("Chinese");
    printed.setChart(false);
    printed.setPrintResult(rows);
    const QString body = printed.getHtmlResult(printed.printResults());
    QCOMPARE(body.contains("↓") || body.contains("↑") || body.contains("#0db9ef") || body.contains("#ff0000"), marked);
}

// The PDF and the spreadsheet of a record holding results that are no
// number: each as received with its stored unit, with no limit sign, and an
// arrow only beside a limit value beyond its range.
void tst_consolidatedreport::noNumberInOutputFiles()
{
    ReportFixture::Env env;
    writePrintSettings(2, 1); // A4, arrows
    PanelChkResult record = sampleRecord();
    // ALB lies below its range and GLU above it; TP is null and K+ is NaN.
    const QJsonArray items {
        item("ALB", {"<0.1", 22, 39, 10, 60, "g/L"}),
        item("GLU", {">500", 3.89, 7.95, 0.5, 30, "mmol/L"}),
        item("TP", {QJsonValue::Null, 52, 82, 10, 700, "g/L"}),
        item("K+", {"NaN", 3.5, 5.8, 1, 10, "mmol/L"}),
    };
    record.testresults = QString::fromUtf8(QJsonDocument(items).toJson());
    ConsolidatedReport window(record);

    const QString pdf = env.dir().filePath("odd.pdf");
    {
        FileDialogAnswer answer(pdf);
        window.findChild<QPushButton*>("pushButton_4")->click();
    }
    const QString text = ReportFixture::pdfPages(pdf).join('\n');
    // The result and its unit run together in the extracted text.
    for (const char* shown : {"<0.1g/L", ">500mmol/L", "NaNmmol/L"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), qPrintable(shown + ("\n" + text)));
    QVERIFY2(!text.contains("≤"), qPrintable(text));
    // There is one arrow of each kind: ↓ for ALB and ↑ for GLU. The NaN and null rows get none.
    QCOMPARE(text.count("↓"), 1);
    QCOMPARE(text.count("↑"), 1);
    // Returns the text from a shown result to the next line break, so each arrow can be tied to
    // its row.
    auto line = [&text](const char* shown) {
        const int at = text.indexOf(QString::fromUtf8(shown));
        return text.mid(at, text.indexOf('\n', at) - at);
    };
    QVERIFY2(line("<0.1g/L").contains("↓"), qPrintable(text));
    QVERIFY2(line(">500mmol/L").contains("↑"), qPrintable(text));

    const QString xlsx = env.dir().filePath("odd.xlsx");
    {
        FileDialogAnswer answer(xlsx);
        window.findChild<QPushButton*>("pushButton_5")->click();
    }
    const QString sheet = ReportFixture::xlsxPart(xlsx, "xl/sharedStrings.xml");
    // The sheet's XML escapes < and >.
    for (const char* shown : {"&lt;0.1g/L", "&gt;500mmol/L", "NaNmmol/L"})
        QVERIFY2(sheet.contains(QString::fromUtf8(shown)), qPrintable(shown + ("\n" + sheet)));
    QVERIFY2(!sheet.contains("≤") && sheet.contains("↓") && sheet.contains("↑"), qPrintable(sheet));
}

// A record without a test time (the analyzer's date could not be read) has
// none in the combine window, in its outputs and in the main window's: no
// form default, no epoch.
void tst_consolidatedreport::noTestTime()
{
    ReportFixture::Env env;
    PanelChkResult record = sampleRecord();
    // An invalid QDateTime is what a record without a test time holds.
    record.chkdatetime = QDateTime();

    ConsolidatedReport window(record);
    auto* edit = window.findChild<QDateTimeEdit*>("chkdatetime");
    // The time edit shows nothing once its padding is trimmed.
    QCOMPARE(edit->text().trimmed(), QString());
    ProbeReport report;
    window.updatePrintReportData(report);
    QCOMPARE(report.info().m_chkDateTime, QString());
    QCOMPARE(reportFill::recordHeader(record).m_chkDateTime, QString());

    const QString pdf = env.dir().filePath("notime.pdf");
    const QString xlsx = env.dir().filePath("notime.xlsx");
    {
        FileDialogAnswer answer(pdf);
        window.findChild<QPushButton*>("pushButton_4")->click();
    }
    {
        FileDialogAnswer answer(xlsx);
        window.findChild<QPushButton*>("pushButton_5")->click();
    }
    // The main window's outputs, from the stored record.
    printReportEx<elementBase> stored;
    // The main window's report is built straight from the record through recordHeader and
    // recordRows, with unit system 0.
    ReportFixture::fill(stored, "Chinese", true, 2, nNone);
    stored.setReportMainInfo(reportFill::recordHeader(record));
    QVector<printResult> rows;
    QVERIFY(reportFill::recordRows(record.testresults, 0, rows));
    stored.setPrintResult(rows);
    const QString storedPdf = env.dir().filePath("stored.pdf");
    const QString storedXlsx = env.dir().filePath("stored.xlsx");
    QVERIFY(stored.pdf(storedPdf));
    QVERIFY(stored.excel(storedXlsx));

    for (const QString& path : {pdf, storedPdf}) {
        const QString text = ReportFixture::pdfPages(path).join('\n');
        // The label is present, but no digit follows it and neither fallback date appears.
        QVERIFY2(text.contains("检验时间:"), qPrintable(text)); // read back in compatibility form
        QVERIFY2(!text.contains(QRegularExpression("检验时间:\\s*\\d")), qPrintable(text));
        QVERIFY2(!text.contains("2020/01/01") && !text.contains("1970/01/01"), qPrintable(text));
    }
    for (const QString& path : {xlsx, storedXlsx}) {
        const QString sheet = ReportFixture::xlsxPart(path, "xl/sharedStrings.xml");
        // In the sheet the label is a text of its own with nothing after it.
        QVERIFY2(sheet.contains("<t>检验时间:</t>"), qPrintable(sheet));
    }

    // A time picked for it reaches the report.
    edit->setDateTime(QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC));
    window.updatePrintReportData(report);
    QCOMPARE(report.info().m_chkDateTime, QString("2026/12/15 08:00:00"));
}

// Over a file in a folder nothing can be written into: the write's own
// error, not a claim that another program holds the file.
void tst_consolidatedreport::spreadsheetIntoReadOnlyFolder()
{
    ReportFixture::Env env;
    // ReadOnlyFolder holds an earlier sheet in a folder that refuses writes; isValid checks the
    // setup worked.
    const ReadOnlyFolder folder({{"merged.xlsx", "an earlier sheet"}});
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("merged.xlsx");
    ConsolidatedReport window(sampleRecord());
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer answer(path);
    window.findChild<QPushButton*>("pushButton_5")->click();
    QCOMPARE(boxes.count(), 1);
    // The box gives the write's own error with the path, and the earlier sheet's bytes stay in
    // place.
    QCOMPARE(boxes.last().text, "无法写入文件：" + QDir::toNativeSeparators(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier sheet"));
}

// A range typed with its lower bound above its upper one is refused where
// it is typed: the cell goes back to what it held and a box says why. What
// is taken, a range with a missing bound too, reaches the report.
void tst_consolidatedreport::invertedRangeRefusedWhereTyped()
{
    ReportFixture::Env env;
    // Unit system 0 leaves ALB's range as stored, 22-39.
    QSettings("./saveFile/hospital.ini", QSettings::IniFormat).setValue("systemCfg/getModeSelect", 0);
    ConsolidatedReport window(sampleRecord());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableWidget*>("tableWidget");
    const int alb = rowOf(table, "ALB");
    QCOMPARE(table->item(alb, 3)->text(), QStringLiteral("22-39"));

    // Each step types into ALB's range cell and presses Return. A refused step adds one box and
    // leaves the cell at what it held, and the report always follows the cell.
    const struct
    {
        const char* typed;
        const char* held; // what the cell holds afterwards
        double down;
        double up;
        bool refused;
    } steps[] = {
        {"200-100", "22-39", 22, 39, true},
        {"≥20", "≥20", 20, -1000, false},
        {"50-10", "≥20", 20, -1000, true},
        {"40--1000", "40--1000", 40, -1000, false},
        {"-1--5", "40--1000", 40, -1000, true},
    };
    // "≥20" is a lower bound alone, with the missing -1000 as its upper bound. "40--1000" is taken
    // because -1000 counts as missing. "-1--5" is refused because -1 is above -5.
    MessageBoxAnswer answer;
    int boxes = 0;
    for (const auto& step : steps) {
        const QString typed = QString::fromUtf8(step.typed);
        // Back from a box, as the window manager hands the window the focus.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // typeIntoCell opens the cell's editor and types the text into it; a null editor fails the
        // step.
        QLineEdit* editor = typeIntoCell(table, alb, 3, typed);
        QVERIFY2(editor, step.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (step.refused) {
            // waitForCount waits until the box count reaches the next number, since the refusal
            // box can come after the key press returns.
            QVERIFY2(answer.waitForCount(++boxes), step.typed);
            QCOMPARE(answer.last().text, QStringLiteral("ALB 的参考范围下限大于上限，未保存。"));
        }
        QCOMPARE(answer.count(), boxes);
        QCOMPARE(table->item(alb, 3)->text(), QString::fromUtf8(step.held));

        ProbeReport report;
        window.updatePrintReportData(report);
        const printResult row = report.row("ALB");
        QCOMPARE(row.m_range, QString::fromUtf8(step.held));
        QCOMPARE(row.m_down, step.down);
        QCOMPARE(row.m_up, step.up);
    }
}

QTEST_MAIN(tst_consolidatedreport)
#include "tst_consolidatedreport.moc"
