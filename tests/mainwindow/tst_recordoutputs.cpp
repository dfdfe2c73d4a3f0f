// The report outputs on their own: a plain widget as their window, the record
// id, the selection and the unit system handed in, the store of the fixture.
#include "consolidatedreport.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "recordoutputs.h"
#include "reportdoubles.h"

#include <QMap>
#include <QProcess>
#include <QWidget>

namespace {

using ProbeReport = ProbeReportOf<printReportEx<elementBase>>;

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Waits at most 60 seconds and ignores whether the program finished, so a tool that is missing
    // or too slow yields whatever it printed by then; the text checks then fail instead of the
    // test hanging.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the outputs are told of their window; a test changes it as the
// window's list and editors would change.
struct FakeWindow
{
    // Serves as the outputs' window: the save dialog is asked with it as parent, and the combined
    // report is created as its child, which is how the combine tests find it.
    QWidget widget;
    Indexdb store;
    // The answer to hasSelection. Set to false, writePdf shows the request to select and asks for
    // no file.
    bool selected = true;
    // Read each time readShownRecord runs, so changing it while a call is under way (as the save
    // asker below does) changes which record that call reads.
    QString shownId;
    // The ids combine works on. Left empty, combine refuses and shows the request to select.
    QStringList selectedIds;
    // What the list shows each record by.
    QMap<QString, QStringList> listed;
    // Handed out through unitSystem: 0 gives the SI rows (ALB in g/L, 25-40) and 1 the
    // conventional ones (g/dL, 2.5-4.0), as fillsFromTheGivenRecord_data checks.
    int unit = 0;

    // Each callback captures this, so the outputs see later changes to the fields, and the
    // FakeWindow must outlive the RecordOutputs it returns. Every test declares the window before
    // the outputs, so the outputs are destroyed first.
    std::unique_ptr<RecordOutputs> outputs()
    {
        RecordOutputs::Window window;
        window.widget = &widget;
        window.hasSelection = [this] { return selected; };
        // Reports false when the store's query by shownId finds nothing; otherwise it copies the
        // first record found into the caller's record.
        window.readShownRecord = [this](PanelChkResult* record) {
            QVector<PanelChkResult> found;
            store.queryById(shownId, found);
            if (found.isEmpty())
                return false;
            *record = found.first();
            return true;
        };
        window.selectedIds = [this] { return selectedIds; };
        window.listedAs = [this](const QString& id) { return listed.value(id); };
        // Fixed ages of 2 years and 6 months, which the report shows as "2年6月".
        window.ageYears = [] { return QStringLiteral("2"); };
        window.ageMonths = [] { return QStringLiteral("6"); };
        window.unitSystem = [this] { return unit; };
        return std::make_unique<RecordOutputs>(store, std::move(window));
    }
};

} // namespace

class tst_recordoutputs : public QObject
{
    Q_OBJECT

private slots:
    void fillsFromTheGivenRecord_data();
    void fillsFromTheGivenRecord();
    void filesOfTheGivenRecord();
    void unreadableAndGoneRefused_data();
    void unreadableAndGoneRefused();
    void fileOfTheNameWithEndingAsked_data();
    void fileOfTheNameWithEndingAsked();
    void combineOfTheGivenIds();
    void combineNamesWhatItLeavesOut_data();
    void combineNamesWhatItLeavesOut();
};

void tst_recordoutputs::fillsFromTheGivenRecord_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("albUnit");
    QTest::addColumn<QString>("albRange");
    QTest::newRow("SI") << 0 << "g/L"
                        << "25-40";
    QTest::newRow("conventional") << 1 << "g/dL"
                                  << "2.5-4.0";
}

// Two records are stored and only the second is shown, so a fill that read the wrong record would
// put 李四 in place of 张三.
void tst_recordoutputs::fillsFromTheGivenRecord()
{
    QFETCH(int, unit);
    QFETCH(QString, albUnit);
    QFETCH(QString, albRange);
    IndexFixture fx;
    fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "李四"));
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "张三"));
    FakeWindow window;
    window.shownId = QString::number(id);
    window.unit = unit;
    auto outputs = window.outputs();

    // Keeps what fillReport hands the report, so its name, age and ALB row can be compared without
    // printing anything.
    ProbeReport report;
    QVERIFY(outputs->fillReport(report));
    QCOMPARE(report.info().m_masterName, QString("张三"));
    QCOMPARE(report.age(), QString("2年6月"));
    QCOMPARE(report.row("ALB").m_unit, albUnit);
    QCOMPARE(report.row("ALB").m_range, albRange);
}

void tst_recordoutputs::filesOfTheGivenRecord()
{
    IndexFixture fx;
    const int before = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "Jane Doe"));
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "John Smith"));
    FakeWindow window;
    // The window starts on the first record. The asker below switches it to the second, so the PDF
    // proves the record is read after the dialog closes.
    window.shownId = QString::number(before);
    window.unit = 1;
    auto outputs = window.outputs();
    QSettings("./saveFile/systemsetting.ini", QSettings::IniFormat).setValue("ChangeLanguage/Language", "English");

    // The window shows another record by the time the file dialog closes:
    // the report is of that one.
    const QString pdf = fx.dir().filePath("report");
    QWidget* asked = nullptr;
    // Stands in for the save dialog. It returns the path without its ending, and the test then
    // reads pdf + ".pdf", so writePdf must add the ending itself.
    reportDialogs::setSaveFileAsker([&](QWidget* parent, const QString&, const QString&, const QString&) {
        asked = parent;
        window.shownId = QString::number(id);
        return pdf;
    });
    outputs->writePdf();
    // Resets the asker so no later dialog runs this lambda, which captures locals of this test.
    reportDialogs::setSaveFileAsker(nullptr);
    QCOMPARE(asked, &window.widget);
    // With -layout and "-", pdftotext writes the PDF's text to standard output, where run collects
    // it.
    const QString text = run("pdftotext", {"-layout", pdf + ".pdf", "-"});
    for (const char* expected : {"John Smith", "5.2-8.2", "g/dL"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString(expected) + "\n" + text));
    QVERIFY(!text.contains("Jane Doe"));

    const QString sheet = fx.dir().filePath("sheet");
    {
        // Scoped so its answer applies only to this writeSpreadsheet call; filters shows which
        // file types the dialog was asked to offer.
        FileDialogAnswer answer(sheet);
        outputs->writeSpreadsheet();
        QCOMPARE(answer.filters, QStringList({"Text Files (*.xlsx)"}));
    }
    // An xlsx file is a zip archive, and unzip -p prints the shared strings part. 旺财 is not passed
    // by this test, so it must come from the record the fixture builds.
    const QString strings = run("unzip", {"-p", sheet + ".xlsx", "xl/sharedStrings.xml"});
    for (const char* expected : {"旺财", "John Smith", "5.2-8.2", "g/dL"})
        QVERIFY2(strings.contains(QString::fromUtf8(expected)), qPrintable(QString(expected) + "\n" + strings));

    // No selection: the request to select, and no file dialog.
    window.selected = false;
    // Answers any message box by pressing the button named pButtonOk and records its text, so the
    // box can be checked afterwards.
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer answer(fx.dir().filePath("none"));
    outputs->writePdf();
    // A count of 0 means the file dialog was never asked.
    QCOMPARE(answer.count, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("请先选择需要生成PDF的数据！"));
    QVERIFY(!QFile::exists(fx.dir().filePath("none.pdf")));
}

void tst_recordoutputs::unreadableAndGoneRefused_data()
{
    // Four rows: each kind of file, with results that can't be read and with a record that has
    // gone. Unreadable results give the same text for both kinds; a gone record gives the request
    // to select, naming the kind of file.
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QString>("text");
    QTest::newRow("spreadsheet, unreadable results") << false << false << "检测结果无法读取。";
    QTest::newRow("spreadsheet, record gone") << false << true << "请先选择需要生成excel的数据！";
    QTest::newRow("pdf, unreadable results") << true << false << "检测结果无法读取。";
    QTest::newRow("pdf, record gone") << true << true << "请先选择需要生成PDF的数据！";
}

// Refused before a file is asked for: the user would pick a name for a file
// that is never written.
void tst_recordoutputs::unreadableAndGoneRefused()
{
    QFETCH(bool, pdf);
    QFETCH(bool, gone);
    QFETCH(QString, text);
    IndexFixture fx;
    PanelChkResult cut = IndexFixture::record(QDateTime::currentDateTime());
    // The JSON is cut off mid array, so the record is stored but its results can't be parsed.
    cut.testresults = R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]},{"N":"TP","I":[80.2,52)";
    // The gone case stores a whole record and then sets its state to 0, the state the combine
    // tests call moved to the bin.
    const int id = fx.addRecord(gone ? IndexFixture::record(QDateTime::currentDateTime()) : cut);
    if (gone)
        QSqlQuery(QSqlDatabase::database()).exec(QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(id));
    FakeWindow window;
    window.shownId = QString::number(id);
    auto outputs = window.outputs();

    // Asked without a request to select: refused without a word.
    {
        MessageBoxAnswer boxes({"pButtonOk"});
        ProbeReport report;
        // A bare fillReport must fail quietly: no box, and no results left in the report.
        QVERIFY(!outputs->fillReport(report));
        QVERIFY(report.printResults().isEmpty());
        QCOMPARE(boxes.count(), 0);
    }
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer answer(fx.dir().filePath("sheet"));
    if (pdf)
        outputs->writePdf();
    else
        outputs->writeSpreadsheet();
    QCOMPARE(answer.count, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, text);
    // Checks that nothing whose name starts with "sheet" was written, not even a partial file.
    QCOMPARE(QDir(fx.dir().path()).entryList({"sheet*"}, QDir::Files), QStringList());
}

void tst_recordoutputs::fileOfTheNameWithEndingAsked_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("replace");
    QTest::newRow("pdf, replaced") << true << true;
    QTest::newRow("pdf, kept") << true << false;
    QTest::newRow("spreadsheet, replaced") << false << true;
    QTest::newRow("spreadsheet, kept") << false << false;
}

// A file dialog that gives back the name without its ending (a platform's
// own dialog, or a name ending in a dot) asked about no file: the file the
// ending names is replaced only when the user agrees.
void tst_recordoutputs::fileOfTheNameWithEndingAsked()
{
    QFETCH(bool, pdf);
    QFETCH(bool, replace);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime(), "John Smith"));
    FakeWindow window;
    window.shownId = QString::number(id);
    auto outputs = window.outputs();
    const QString ending = pdf ? ".pdf" : ".xlsx";
    // The dialog returns "X", or "Y." with a trailing dot. The file aimed at is typed + ending, so
    // for "Y." and a PDF it is "Y..pdf".
    for (const QString typed : {"X", "Y."}) {
        const QString written = fx.dir().filePath(typed + ending);
        // A file with the final name already exists, so the replace question must come up.
        QVERIFY(fx.dir().writeFile(typed + ending, "kept"));
        MessageBoxAnswer boxes({replace ? "pButtonOk" : "pButtonCancel"});
        FileDialogAnswer answer(fx.dir().filePath(typed));
        if (pdf)
            outputs->writePdf();
        else
            outputs->writeSpreadsheet();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().icon, QString("question"));
        QCOMPARE(boxes.last().text, typed + ending + " 已存在，是否替换？");
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        if (replace)
            QVERIFY(contents.startsWith(pdf ? "%PDF" : "PK"));
        else
            QCOMPARE(contents, QByteArray("kept"));
    }
    // Nothing may be written under the bare typed name.
    QVERIFY(!QFile::exists(fx.dir().filePath("X")));
}

void tst_recordoutputs::combineOfTheGivenIds()
{
    IndexFixture fx;
    const int a = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0))));
    const int b = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 12, 8), QTime(9, 0))));
    FakeWindow window;
    auto outputs = window.outputs();

    MessageBoxAnswer boxes({"pButtonOk"});
    // With no selected ids, combine fails and shows the request to select.
    QVERIFY(!outputs->combine());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("请先选择需要合并的数据！"));

    window.selectedIds = QStringList {QString::number(a), QString::number(b)};
    QVERIFY(outputs->combine());
    const QList<ConsolidatedReport*> combined = window.widget.findChildren<ConsolidatedReport*>();
    QCOMPARE(combined.size(), 1);
    ProbeReport report;
    combined.first()->updatePrintReportData(report);
    // Two records give 6 results, 3 each. The data rows below rely on the same 3 per record: 9, 6,
    // 3.
    QCOMPARE(report.printResults().size(), 6);
    // The window is expected to delete itself once closed. QTRY_VERIFY runs the event loop until
    // the QPointer turns null, so a deferred deletion still passes.
    QPointer<ConsolidatedReport> guard(combined.first());
    combined.first()->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_recordoutputs::combineNamesWhatItLeavesOut_data()
{
    QTest::addColumn<QList<int>>("gone");    // of the records 0, 1, 2 highlighted
    QTest::addColumn<QString>("named");      // as the box names them, "" for no box
    QTest::addColumn<int>("results");        // of the combined report; -1 for no window
    // Results fall by 3 for each record gone, and once all three are gone no window opens (-1).
    QTest::newRow("none gone") << QList<int>() << "" << 9;
    QTest::newRow("one moved to the bin") << QList<int> {1} << "- / S-2 / 2026/12/02 09:00" << 6;
    // Record 1's empty name is shown as "-", and so is record 2's blank sample cell " ": a cell
    // holding only a space counts as empty.
    QTest::newRow("two of three") << QList<int> {0, 2} << "旺财 / S-1 / 2026/12/01 09:00\n小白 / - / 2026/12/03 09:00"
                                  << 3;
    QTest::newRow("all of them") << QList<int> {0, 1, 2}
                                 << "旺财 / S-1 / 2026/12/01 09:00\n- / S-2 / 2026/12/02 09:00\n"
                                    "小白 / - / 2026/12/03 09:00"
                                 << -1;
}

// Highlighted records that another program moved to the bin (or deleted)
// meanwhile are left out of the combined report, and the user is told
// which, by what the list shows them by (a cell it shows empty as "-"),
// never by the id it holds hidden.
void tst_recordoutputs::combineNamesWhatItLeavesOut()
{
    QFETCH(QList<int>, gone);
    QFETCH(QString, named);
    QFETCH(int, results);
    IndexFixture fx;
    FakeWindow window;
    const QList<QStringList> shown
        = {{"旺财", "S-1", "2026/12/01 09:00"}, {"", "S-2", "2026/12/02 09:00"}, {"小白", " ", "2026/12/03 09:00"}};
    QStringList ids;
    for (int day = 1; day <= 3; ++day) {
        ids << QString::number(fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 12, day), QTime(9, 0)))));
        window.listed.insert(ids.last(), shown.at(day - 1));
    }
    for (int i : gone) {
        // Record 2 is deleted outright and the others only binned, so both ways of leaving the
        // list are covered.
        const QString sql = i == 2 ? "DELETE FROM PanelChkResult WHERE id = %1"
                                   : "UPDATE PanelChkResult SET state = 0 WHERE id = %1";
        QVERIFY(QSqlQuery(QSqlDatabase::database()).exec(sql.arg(ids.at(i))));
    }
    window.selectedIds = ids;
    auto outputs = window.outputs();

    MessageBoxAnswer boxes({"pButtonOk"});
    // combine reports success exactly when a combined report opens, even when some records were
    // left out.
    QCOMPARE(outputs->combine(), results >= 0);
    if (named.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, "以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：\n" + named);
        // The icon name is compared as the outputs spell it.
        QCOMPARE(boxes.last().icon, QString("warnning"));
    }
    const QList<ConsolidatedReport*> combined = window.widget.findChildren<ConsolidatedReport*>();
    QCOMPARE(combined.size(), results >= 0 ? 1 : 0);
    // With no window there is no report to check or close.
    if (results < 0)
        return;
    ProbeReport report;
    combined.first()->updatePrintReportData(report);
    QCOMPARE(report.printResults().size(), results);
    QPointer<ConsolidatedReport> guard(combined.first());
    combined.first()->close();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(tst_recordoutputs)
#include "tst_recordoutputs.moc"
