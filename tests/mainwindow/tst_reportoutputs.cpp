// The main window's report outputs: print through the CUPS peer's PDF
// printer, PDF and .xlsx files where the user chose them, the hand-off of the
// current record to the report, and the combine of selected records.
#include "consolidatedreport.h"
#include "cupsjobs.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "recordoutputs.h"
#include "reportdoubles.h"
#include "reportfill.h"
#include "smalldisk.h"

#include "commonfunc.h"
#include "translateword.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>

namespace {

using ProbeReport = ProbeReportOf<printReportEx<elementBase>>;

// Starts the program, waits up to 60 seconds and returns only what it wrote to standard output,
// decoded as UTF-8; the exit code is not checked, so a missing tool or a timeout reaches the
// caller's assertion as empty or partial text.
QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lists the regular files in dir that are not in the before snapshot and end in ".pdf"; files
// already there or with other suffixes are ignored, so a PDF folder that already holds files still
// counts only this case's output.
QStringList newFiles(const QString& dir, const QStringList& before)
{
    QStringList added;
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        if (!before.contains(name) && name.endsWith(".pdf"))
            added << name;
    return added;
}

// Returns the button whose object name matches exactly; findChild gives null when no child of the
// window has that name.
QPushButton* button(Index& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Combine windows are looked up as children of the main window; the tests compare the count with 0
// or 1 to tell whether the combine button opened one.
QList<ConsolidatedReport*> combineWindows(Index& w)
{
    return w.findChildren<ConsolidatedReport*>();
}

// The PDF button of the main window, or of the one combine window its
// combine button opens (null when it opens none or more).
QPushButton* pdfButton(Index& w, bool combined)
{
    // With combined false the main window's own PDF button is returned and nothing is clicked.
    if (!combined)
        return button(w, "pushButton_9");
    // Combine needs rows selected beforehand; without them the click shows a message instead, the
    // list below stays empty and null is returned.
    button(w, "pushButton_4")->click();
    const QList<ConsolidatedReport*> windows = combineWindows(w);
    // The combine window's PDF button has the object name pushButton_4, the same as the main
    // window's combine button; searching inside the combine window keeps the two apart.
    return windows.size() == 1 ? windows.first()->findChild<QPushButton*>("pushButton_4") : nullptr;
}

// Every row whose first column holds one of ids as an integer is selected across all its columns;
// rows are matched by that text, not by position, and the selection is cleared first so an earlier
// call in the same case does not carry over.
void selectRows(Index& w, const QList<int>& ids)
{
    auto* list = w.findChild<QTableWidget*>("tableWidget");
    list->clearSelection();
    for (int row = 0; row < list->rowCount(); ++row)
        if (ids.contains(list->item(row, 0)->text().toInt()))
            list->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, list->columnCount() - 1), true);
}

} // namespace

// Each slot builds its own IndexFixture with fresh records and opens a main window from it; the
// MessageBoxAnswer and FileDialogAnswer objects are created before a click and are read afterwards
// through their counts, titles and texts.
class tst_reportoutputs : public QObject
{
    Q_OBJECT

private slots:
    void outputsNeedASelection_data();
    void outputsNeedASelection();
    void handOff();
    void handOffSettings_data();
    void handOffSettings();
    void printOkLandsOneJob();
    void printCancelLandsNone();
    void printWithoutPrinter();
    void pdfWhereChosen();
    void spreadsheetWhereChosen();
    void outputFailuresShown_data();
    void outputFailuresShown();
    void combineRegroupsItems();
    void combineRefusals();
    void combineNamesWhatItLeavesOutAsListed();
    void unreadableResultsRefused_data();
    void unreadableResultsRefused();
    void pdfOnAFullDisk_data();
    void pdfOnAFullDisk();
    void rangesKeepTheirNumbersWhole_data();
    void rangesKeepTheirNumbersWhole();
    void ageNeverPrintsAPlaceholder_data();
    void ageNeverPrintsAPlaceholder();
};

// Each row pairs a button's object name with the error text it must show when no record is
// selected.
void tst_reportoutputs::outputsNeedASelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("print") << "pushButton_3"
                           << "请先选择需要打印的数据！";
    QTest::newRow("preview") << "pushButton_2"
                             << "请先选择需要打印预览的数据！";
    QTest::newRow("pdf") << "pushButton_9"
                         << "请先选择需要生成PDF的数据！";
    QTest::newRow("excel") << "pushButton_excel"
                           << "请先选择需要生成excel的数据！";
    QTest::newRow("combine") << "pushButton_4"
                             << "请先选择需要合并的数据！";
}

void tst_reportoutputs::outputsNeedASelection()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    IndexFixture fx;
    // A record is added so that the refusal comes from the empty selection and not from an empty
    // list.
    fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    MessageBoxAnswer answer({"pButtonOk"});
    w->findChild<QPushButton*>(button)->click();
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().title, QString("错误"));
    QCOMPARE(answer.last().text, text);
    // After refusing, the combine button must not have opened a window.
    QVERIFY(combineWindows(*w).isEmpty());
}

void tst_reportoutputs::handOff()
{
    IndexFixture fx;
    // A fixed test time makes the expected text "2026/12/01 08:05:09" known in advance: slashes in
    // the date and zero-padded hours, minutes and seconds.
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(8, 5, 9)));
    record.sendinspectorname = "王医生";
    record.reviewername = "赵审核";
    record.testresults = R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]},)"
                         R"({"N":"TP","I":[800,52,82,20,120,"g/L"]},)"
                         R"({"N":"TC","I":[-1000,2.84,8.27,0.5,15,"mmol/L"]},)"
                         R"({"N":"GLU","I":[0.2,3.9,6.1,0.5,100000,"mmol/L"]},)"
                         R"({"N":"Ca2+","I":[900,1,2,0,10,"mmol/L"],"addType":1},)"
                         R"({"N":"NH3","I":[45,0,0,0,0,"μmol/L"]}])";
    const int id = fx.addRecord(record);
    // Unit system 1 is selected, so g/L results appear in g/dL and mmol/L results in mg/dL.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // An unsaved age edit is what the report shows.
    w->findChild<QLineEdit*>("patientinfoage")->setText("3");

    ProbeReport report;
    // fillReport returns true only while the selected record is still in the list; it is called on
    // the window's RecordOutputs child with no button involved.
    QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
    QCOMPARE(report.errcode(), QString("000000101"));
    // The stored age of 400 days shows in the editors as 1 year and 1 month; typing 3 over the
    // years gives "3年1月", so the report reads the editors and not the database.
    QCOMPARE(report.age(), QString("3年1月"));

    const printResult alb = report.row("ALB");
    // ALB 25-40 g/L becomes "2.5-4.0" g/dL, and its upper limit of 60 g/L becomes 6.0.
    QCOMPARE(alb.m_unit, QString("g/dL"));
    QCOMPARE(alb.m_range, QString("2.5-4.0"));
    QCOMPARE(alb.m_upHide, 6.0);
    QCOMPARE(report.row("TP").m_result, QString("≥12"));
    QCOMPARE(report.row("TP").m_dbresult, 80.0);
    const printResult tc = report.row("TC");
    QCOMPARE(tc.m_result, QString("---"));
    QCOMPARE(tc.m_dbresult, -1000.0);
    QCOMPARE(tc.m_upHide, 15.0); // as stored: nothing is converted for a missing result
    // An upper limit stored as "none" (100000) marks nothing; the lower one does.
    QCOMPARE(report.row("GLU").m_result, QString("≤9"));
    // Added by hand: the converted text, no bound sign, limits as stored.
    const printResult ca = report.row("Ca2+");
    QCOMPARE(ca.m_addType, 1);
    QCOMPARE(ca.m_result, QString("3600.0"));
    QCOMPARE(ca.m_upHide, 10.0);
    // No range and no limits: no range text, no mark.
    QCOMPARE(report.row("NH3").m_range, QString());
    // The expected value is taken from calcResult itself, so this line follows that function's
    // formatting and does not fix a literal.
    QCOMPARE(report.row("NH3").m_result, commonFunc::calcResult("NH3", 45, 1, 0));

    const reportMainInfo& info = report.info();
    // The patient and owner fields come from the fixture's default record; only the two names set
    // above differ from it.
    QCOMPARE(info.m_species, QString("狗"));
    QCOMPARE(info.m_petLogo, int(Translateword::ndog));
    QCOMPARE(info.m_petName, QString("旺财"));
    QCOMPARE(info.m_masterName, QString("张三"));
    QCOMPARE(info.m_gender, QString("雄性"));
    QCOMPARE(info.m_chkDateTime, QString("2026/12/01 08:05:09"));
    QCOMPARE(info.m_sendInspectorDate, QString());
    QCOMPARE(info.m_sendInspectorName, QString("王医生"));
    QCOMPARE(info.m_reviewerName, QString("赵审核"));
    QCOMPARE(info.m_machineid, QString("VCD-0001"));

    // The record left the list meanwhile: nothing but the settings.
    QSqlQuery(QSqlDatabase::database()).exec(QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(id));
    ProbeReport gone;
    QVERIFY(!w->findChild<RecordOutputs*>()->fillReport(gone));
    // On refusal nothing is filled in, not even a partial list of results.
    QVERIFY(gone.printResults().isEmpty());
}

// Each row stores some printsetting.ini keys and gives the expected paper format, clinical type
// and font fitting; in these rows an out-of-range clinical type such as 7 falls back to nNone, and
// format 3 with no clinical type gives nAbNormal.
void tst_reportoutputs::handOffSettings_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("plate");
    QTest::addColumn<int>("clinical");
    QTest::addColumn<bool>("adapt");
    QTest::newRow("none stored") << QVariantMap() << 0 << int(nNone) << false;
    QTest::newRow("A5, fitting on") << QVariantMap {{"getModeSelect1", 0}, {"autoSize", 1}} << 0 << int(nNone) << true;
    QTest::newRow("A4 without clinical, fitting on")
        << QVariantMap {{"getModeSelect1", 2}, {"autoSize", 1}, {"clinicalType", 0}} << 2 << int(nNone) << false;
    QTest::newRow("format 3 without a clinical type")
        << QVariantMap {{"getModeSelect1", 3}} << 3 << int(nAbNormal) << false;
    QTest::newRow("clinical type out of range")
        << QVariantMap {{"getModeSelect1", 2}, {"clinicalType", 7}, {"autoSize", 1}} << 2 << int(nNone) << false;
    QTest::newRow("A4 all clinical, fitting on")
        << QVariantMap {{"getModeSelect1", 2}, {"clinicalType", 2}, {"autoSize", 1}} << 2 << int(nAll) << true;
}

void tst_reportoutputs::handOffSettings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(int, plate);
    QFETCH(int, clinical);
    QFETCH(bool, adapt);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    // The file is removed after the window has opened and only then written, so fillReport sees
    // only this row's keys; "none stored" checks the defaults 0, nNone and no fitting.
    QFile::remove("./saveFile/printsetting.ini");
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        IndexFixture::setSetting("printsetting.ini", it.key(), it.value());
    QVERIFY(IndexFixture::selectRecord(*w, id));
    ProbeReport report;
    QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
    QCOMPARE(report.plateType(), plate);
    QCOMPARE(int(report.clinicalType()), clinical);
    QCOMPARE(report.adaptFont(), adapt);
}

void tst_reportoutputs::printOkLandsOneJob()
{
    // VCD_CUPS_PDF_DIR names the folder where the peer's PDF printer writes its jobs; without it
    // the case fails instead of being skipped.
    const QString outDir = qEnvironmentVariable("VCD_CUPS_PDF_DIR");
    QVERIFY2(!outDir.isEmpty(), "the CUPS peer is not started (source $VCD_PEER_ENV)");
    const QStringList before = QDir(outDir).entryList(QDir::Files);
    bool listed = false;
    // Job ids that exist before the click are left out, so waitForEnd watches only the job that
    // this click queues.
    const QSet<QString> jobsBefore = CupsJobs::ids(&listed);
    QVERIFY2(listed, "lpstat cannot list the jobs of the PDF queue");
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // Two answers are queued: OK to the question "确认打印吗？" and OK to the "已打印！" notice that
    // follows.
    MessageBoxAnswer answer({"pButtonOk", "pButtonOk"});
    button(*w, "pushButton_3")->click();
    QCOMPARE(answer.count(), 2);
    QCOMPARE(answer.boxes().at(0).text, QString("确认打印吗？"));
    QCOMPARE(answer.boxes().at(1).title, QString("打印"));
    QCOMPARE(answer.boxes().at(1).text, QString("已打印！"));
    CupsJobs::Job job;
    QVERIFY2(CupsJobs::waitForEnd(jobsBefore, &job, 60000), qPrintable(CupsJobs::describe(job)));
    QVERIFY2(!job.failed(), qPrintable(CupsJobs::describe(job)));
    // Waits up to 30 seconds for the file, then one more second, and checks again so that a
    // second, duplicate job that lands late still fails the case.
    QTRY_COMPARE_WITH_TIMEOUT(newFiles(outDir, before).size(), 1, 30000);
    QTest::qWait(1000);
    QCOMPARE(newFiles(outDir, before).size(), 1);
}

void tst_reportoutputs::printCancelLandsNone()
{
    const QString outDir = qEnvironmentVariable("VCD_CUPS_PDF_DIR");
    QVERIFY2(!outDir.isEmpty(), "the CUPS peer is not started (source $VCD_PEER_ENV)");
    const QStringList before = QDir(outDir).entryList(QDir::Files);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    MessageBoxAnswer answer({"pButtonCancel"});
    button(*w, "pushButton_3")->click();
    QCOMPARE(answer.count(), 1);
    // A missing file cannot be polled for, so a fixed wait gives any job that was queued by
    // mistake time to land.
    QTest::qWait(3000);
    QVERIFY(newFiles(outDir, before).isEmpty());
}

void tst_reportoutputs::printWithoutPrinter()
{
    // libcups reads its server once per process: this case runs in a child
    // of its own, pointed at a server address where nothing listens.
    if (qEnvironmentVariableIsEmpty("VCD_NO_PRINTER_CHILD")) {
        // Listening on port 0 gets a free port from the system; the server is closed at the end of
        // the block, so the child finds nothing listening at that address.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", QString("127.0.0.1:%1").arg(port));
        // This variable tells the child to run the body below instead of starting another child.
        env.insert("VCD_NO_PRINTER_CHILD", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same test binary with only this slot named, so the child reads the changed
        // CUPS_SERVER when libcups first loads.
        child.start(QCoreApplication::applicationFilePath(), {"printWithoutPrinter"});
        QVERIFY(child.waitForFinished(120000));
        // Channels are merged so that the child's test log appears in the failure message.
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
        return;
    }
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    MessageBoxAnswer answer({"pButtonOk"});
    button(*w, "pushButton_3")->click();
    QCOMPARE(answer.count(), 2);
    QCOMPARE(answer.boxes().at(1).title, QString("错误"));
    QCOMPARE(answer.boxes().at(1).text, QString("打印失败：没有可用的打印机。"));
    // A short wait lets a late success box appear, so that the unchanged count proves none came.
    QTest::qWait(200);
    QCOMPARE(answer.count(), 2); // and no "已打印！" after it
}

void tst_reportoutputs::pdfWhereChosen()
{
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime::currentDateTime());
    // A Latin name is used so that pdftotext output can be searched for it.
    record.mastername = "John Smith";
    const int id = fx.addRecord(record);
    // The report's words and fonts follow the stored language; no
    // translator is switched (that would reload the list).
    QSettings("./saveFile/systemsetting.ini", QSettings::IniFormat).setValue("ChangeLanguage/Language", "English");
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    // Paper format 2, the A4 layout in handOffSettings' rows.
    IndexFixture::setSetting("printsetting.ini", "getModeSelect1", 2);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    // The chosen path has no suffix; the check below expects ".pdf" to be appended.
    const QString path = fx.dir().filePath("out/report");
    // The folder is created here because answering the dialog does not create it.
    QDir().mkpath(fx.dir().filePath("out"));
    {
        FileDialogAnswer answer(path);
        button(*w, "pushButton_9")->click();
        QCOMPARE(answer.count, 1);
    }
    QVERIFY2(QFile::exists(path + ".pdf"), "the suffix is added to a name without one");
    const QString text = run("pdftotext", {"-layout", path + ".pdf", "-"});
    // Unit system 1: g/dL and mg/dL.
    for (const char* expected : {"John Smith", "8.0", "5.2-8.2", "g/dL", "38", "70-110", "mg/dL"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString(expected) + "\n" + text));

    // Cancelled: nothing more written.
    const QStringList before = QDir(fx.dir().filePath("out")).entryList(QDir::Files);
    {
        // An empty answer stands for a cancelled dialog; the folder listing must not change.
        FileDialogAnswer answer {QString()};
        button(*w, "pushButton_9")->click();
        QCOMPARE(answer.count, 1);
    }
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files), before);
}

void tst_reportoutputs::spreadsheetWhereChosen()
{
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    const QString path = fx.dir().filePath("sheet");
    {
        FileDialogAnswer answer(path);
        button(*w, "pushButton_excel")->click();
        // The file filter offered by the dialog is checked as well as the written contents.
        QCOMPARE(answer.filters, QStringList({"Text Files (*.xlsx)"}));
    }
    // An .xlsx is a zip archive whose shared-strings part holds the cell texts; unzip -p prints
    // that part to standard output.
    const QString strings = run("unzip", {"-p", path + ".xlsx", "xl/sharedStrings.xml"});
    for (const char* expected : {"旺财", "张三", "8.0", "5.2-8.2", "g/dL", "38", "mg/dL"})
        QVERIFY2(strings.contains(QString::fromUtf8(expected)), qPrintable(QString(expected) + "\n" + strings));

    // Open in an office suite (its lock file beside it): refused, untouched.
    QFile lock(fx.dir().filePath(".~lock.sheet.xlsx#"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    QFile file(path + ".xlsx");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    file.close();
    // The unit system is switched to 0 so that a write that went through would change the
    // contents, which makes the comparison at the end meaningful.
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    {
        MessageBoxAnswer boxes({"pButtonOk"});
        // This time the answer already carries the suffix, matching the locked file's name.
        FileDialogAnswer answer(path + ".xlsx");
        button(*w, "pushButton_excel")->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QString("错误"));
        QCOMPARE(boxes.last().text, QString("文件被占用"));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
}

void tst_reportoutputs::outputFailuresShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << "pushButton_9"
                         << ".pdf";
    QTest::newRow("spreadsheet") << "pushButton_excel"
                                 << ".xlsx";
}

void tst_reportoutputs::outputFailuresShown()
{
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // "afile" is a regular file, so no path under it can be created and both outputs must report
    // the write error, with native separators and the suffix appended.
    QVERIFY(fx.dir().writeFile("afile", "x"));
    const QString path = fx.dir().filePath("afile/report"); // a file's "folder"
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer answer(path);
    w->findChild<QPushButton*>(button)->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QCOMPARE(boxes.last().text, "无法写入文件：" + QDir::toNativeSeparators(path + suffix));
}

void tst_reportoutputs::combineRegroupsItems()
{
    IndexFixture fx;
    PanelChkResult first = IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    PanelChkResult second = IndexFixture::record(QDateTime(QDate(2026, 12, 8), QTime(9, 0)));
    second.testresults = R"([{"N":"TP","I":[70.1,52,82,20,120,"g/L"]},{"N":"ALB","I":[28.5,25,40,10,60,"g/L"]}])";
    // The second record differs in its flags and in its items, so the report below shows which
    // record's flags win.
    second.Errcode = "000000111";
    const int a = fx.addRecord(first);
    const int b = fx.addRecord(second);
    auto w = fx.window();
    // Both records are selected by id, and the combine button is clicked with the rows still
    // highlighted.
    selectRows(*w, {a, b});
    button(*w, "pushButton_4")->click();

    const QList<ConsolidatedReport*> windows = combineWindows(*w);
    QCOMPARE(windows.size(), 1);
    ConsolidatedReport* combined = windows.first();
    QVERIFY(combined->isVisible());
    auto* table = combined->findChild<QTableWidget*>("tableWidget");
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r)
        shown << table->item(r, 0)->text() + "=" + table->item(r, 2)->text();
    // The newest record is listed first: its items lead each group.
    QCOMPARE(shown, QStringList({"TP=70.1", "TP=80.2", "ALB=28.5", "ALB=30.5", "GLU=2.1"}));

    // Its report carries the patient and flags of the last record read.
    ProbeReport report;
    combined->updatePrintReportData(report);
    QCOMPARE(report.printResults().size(), 5);
    // The newer record is read first and the older one last, so the report carries the older
    // record's flags "000000101" and not "000000111".
    QCOMPARE(report.errcode(), QString("000000101"));

    // Closing a combine window ends it.
    QPointer<ConsolidatedReport> guard(combined);
    combined->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_reportoutputs::combineRefusals()
{
    IndexFixture fx;
    PanelChkResult cat = IndexFixture::record(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    // The species is changed both in the patient text and in speciesname, so the two records
    // differ wherever the species is stored.
    cat.patientinfo = R"({"age":"400","id":"PET-8","division":"猫","sex":"雄性","name":"咪咪","number":"S-13"})";
    cat.speciesname = "猫";
    PanelChkResult female = IndexFixture::record(QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    female.animalsexname = "雌性";
    const int dog = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0))));
    const int catId = fx.addRecord(cat);
    const int femaleId = fx.addRecord(female);
    auto w = fx.window();

    MessageBoxAnswer answer({"pButtonOk"});
    selectRows(*w, {dog, catId});
    button(*w, "pushButton_4")->click();
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().title, QString("警告"));
    QCOMPARE(answer.last().text, QString("请选择相同动物种类的数据！"));

    // The same box recorder carries on, so its count grows to 2 for the second refusal.
    selectRows(*w, {dog, femaleId});
    button(*w, "pushButton_4")->click();
    QCOMPARE(answer.count(), 2);
    QCOMPARE(answer.last().text, QString("请选择相同畜别的数据！"));
    QVERIFY(combineWindows(*w).isEmpty());
}

// A record another program deletes while it is highlighted is named in the
// words of its row (pet name, sample number, test time), not by the id the
// list holds hidden; the others are combined.
void tst_reportoutputs::combineNamesWhatItLeavesOutAsListed()
{
    IndexFixture fx;
    QList<int> ids;
    for (int day = 1; day <= 5; ++day) {
        // The five records fall on December 1 to 5 at 09:01 to 09:05, named Pet 1 to Pet 5 with
        // sample numbers S-41 to S-45.
        PanelChkResult record = IndexFixture::record(QDateTime(QDate(2026, 12, day), QTime(9, day)));
        record.patientinfo
            = QString(R"({"division":"狗","sex":"雄性","name":"Pet %1","number":"S-%2"})").arg(day).arg(40 + day);
        ids << fx.addRecord(record);
    }
    auto w = fx.window();
    selectRows(*w, {ids.at(1), ids.at(3), ids.at(4)});
    // The second record (Pet 2, S-42, December 2 09:02) is deleted after it has been selected, so
    // the list still shows its row when combine runs.
    QVERIFY(
        QSqlQuery(QSqlDatabase::database()).exec(QString("DELETE FROM PanelChkResult WHERE id = %1").arg(ids.at(1))));

    MessageBoxAnswer answer({"pButtonOk"});
    button(*w, "pushButton_4")->click();
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().text,
        QString("以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：\nPet 2 / S-42 / 2026-12-02 09:02:00"));
    const QList<ConsolidatedReport*> windows = combineWindows(*w);
    QCOMPARE(windows.size(), 1);
    ProbeReport report;
    windows.first()->updatePrintReportData(report);
    // The two records that remain carry three items each, which gives six rows.
    QCOMPARE(report.printResults().size(), 6);
}

void tst_reportoutputs::unreadableResultsRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("answers");
    // Print first asks for confirmation, so it needs two answers; the other outputs show only the
    // error.
    QTest::newRow("print") << "pushButton_3" << QStringList {"pButtonOk", "pButtonOk"};
    QTest::newRow("preview") << "pushButton_2" << QStringList {"pButtonOk"};
    QTest::newRow("pdf") << "pushButton_9" << QStringList {"pButtonOk"};
    QTest::newRow("spreadsheet") << "pushButton_excel" << QStringList {"pButtonOk"};
    QTest::newRow("combine") << "pushButton_4" << QStringList {"pButtonOk"};
}

// A report without the results that the pane cannot show would read as a
// test that found nothing.
void tst_reportoutputs::unreadableResultsRefused()
{
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    IndexFixture fx;
    const int readable = fx.addRecord(IndexFixture::record(QDateTime(QDate(2026, 12, 1), QTime(9, 0))));
    PanelChkResult cut = IndexFixture::record(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    // The results text is cut off in the middle of the array, so it cannot be parsed.
    cut.testresults = R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]},{"N":"TP","I":[80.2,52)";
    const int unreadable = fx.addRecord(cut);
    auto w = fx.window();
    // For combine, the readable record is selected together with the unreadable one, so that one
    // good record does not let the combine through.
    if (button == "pushButton_4")
        selectRows(*w, {readable, unreadable});
    else
        QVERIFY(IndexFixture::selectRecord(*w, unreadable));

    // A preview that opens is closed at once and counted.
    int previews = 0;
    QTimer closer;
    // Every 20 ms the timer looks for a modal print preview; rejecting it keeps a preview that did
    // open from blocking the test, and counting it lets the case fail on it.
    connect(&closer, &QTimer::timeout, [&previews] {
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            dialog->reject();
        }
    });
    closer.start(20);
    const QString path = fx.dir().filePath("out/report");
    QDir().mkpath(fx.dir().filePath("out"));
    MessageBoxAnswer boxes(answers);
    // A file answer is prepared in case an output asks for a path; the out folder must stay empty.
    FileDialogAnswer asked(path);
    w->findChild<QPushButton*>(button)->click();
    QTest::qWait(100);
    QCOMPARE(boxes.count(), answers.size());
    QCOMPARE(boxes.last().title, QString("错误"));
    // An output changes nothing: it says only that the results cannot be read.
    QCOMPARE(boxes.last().text, QString("检测结果无法读取。"));
    QCOMPARE(previews, 0);
    QCOMPARE(QDir(fx.dir().filePath("out")).entryList(QDir::Files), QStringList());
    QVERIFY(combineWindows(*w).isEmpty());
}

void tst_reportoutputs::pdfOnAFullDisk_data()
{
    QTest::addColumn<bool>("combined");
    // The bytes left free on the small disk: none, or enough for only part of a PDF.
    QTest::addColumn<qint64>("room");
    QTest::newRow("main window, no room") << false << qint64(0);
    QTest::newRow("main window, a little room") << false << qint64(8192);
    QTest::newRow("combine window, no room") << true << qint64(0);
    QTest::newRow("combine window, a little room") << true << qint64(8192);
}

// A PDF cut short opens in no reader: it is reported, and nothing is left.
void tst_reportoutputs::pdfOnAFullDisk()
{
    QFETCH(bool, combined);
    QFETCH(qint64, room);
    IndexFixture fx;
    const int id = fx.addRecord(IndexFixture::record(QDateTime::currentDateTime()));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // The PDF button, and for combine rows the combine window, is obtained before the small disk
    // exists.
    QPushButton* pdf = pdfButton(*w, combined);
    QVERIFY(pdf);
    SmallDisk disk(room);
    QVERIFY(disk.isValid());
    const QString path = disk.filePath("report.pdf");
    MessageBoxAnswer boxes({"pButtonOk"});
    FileDialogAnswer asked(path);
    // The click runs inside whileFull, and the path from the dialog points onto the small disk.
    disk.whileFull([pdf] { pdf->click(); });
    QCOMPARE(asked.count, 1);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QCOMPARE(boxes.last().text, "无法写入文件：" + path);
    // Hidden files are listed as well, so a temporary dot-file left behind also fails the case.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_reportoutputs::rangesKeepTheirNumbersWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("combined");
    // Three languages times two windows give six rows.
    for (const char* language : {"Chinese", "English", "Russian"})
        for (const bool combined : {false, true})
            QTest::newRow(qPrintable(QString("%1, %2").arg(language, combined ? "combine window" : "main window")))
                << QString(language) << combined;
}

// A range wider than its column breaks after the hyphen between its bounds,
// or not at all: never inside a number ("3." above "88889-6.11111" reads as
// a lower bound of 88889). The ranges are those a range typed in mg/dL
// (70-110) and one of tiny bounds show in the stored units.
void tst_reportoutputs::rangesKeepTheirNumbersWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, combined);
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime::currentDateTime());
    // The GLU bounds are 70 and 110 mg/dL divided by 18, 3.8889 and 6.1111 mmol/L; with unit
    // system 0 they print as "3.88889-6.11111". The CRP bounds test tiny numbers.
    record.testresults = R"([{"N":"ALB","I":[30.5,25,40,10,60,"g/L"]},)"
                         R"({"N":"GLU","I":[5.2,3.888888888888889,6.111111111111111,0.5,30,"mmol/L"]},)"
                         R"({"N":"CRP","I":[0.0005,0.000123457,0.000987654,0,0,"mg/L"]}])";
    const int id = fx.addRecord(record);
    QSettings("./saveFile/systemsetting.ini", QSettings::IniFormat).setValue("ChangeLanguage/Language", language);
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    // The combine window's on A4 with arrows, the main window's on the A5
    // page with bars.
    IndexFixture::setSetting("printsetting.ini", "getModeSelect1", combined ? nA4 : nA5Horizontal);
    // The second key picks the style named in the comment above: arrows on the combine window's A4
    // page, bars on the main window's A5 page.
    IndexFixture::setSetting("printsetting.ini", "getModeSelect", combined ? 1 : 0);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QPushButton* pdf = pdfButton(*w, combined);
    QVERIFY(pdf);
    const QString path = fx.dir().filePath("report.pdf");
    {
        FileDialogAnswer answer(path);
        pdf->click();
        QCOMPARE(answer.count, 1);
    }
    QVERIFY(QFile::exists(path));

    const QStringList ranges {"3.88889-6.11111", "0.000123457-0.000987654"};
    // The text is taken twice, once as pdftotext flows it and once with -layout, since the two
    // join lines differently.
    for (const QStringList& mode : {QStringList {}, QStringList {"-layout"}}) {
        QString text = run("pdftotext", mode + QStringList {path, "-"});
        const QString shown = QString("pdftotext %1:\n%2").arg(mode.join(' '), text);
        // Without -layout, pdftotext joins a line that ends in a hyphen to
        // the next one and drops the hyphen: a range broken after its
        // hyphen reads as its bounds run together.
        for (const QString& range : ranges)
            text.replace(QString(range).remove('-'), QString(range).replace('-', "-\n"));
        // Each bound whole, the lower one with its hyphen.
        const QStringList numbers = text.split(QRegularExpression("[^0-9.]+"), Qt::SkipEmptyParts);
        for (const QString& range : ranges) {
            const QString lower = range.section('-', 0, 0);
            QVERIFY2(numbers.contains(lower) && numbers.contains(range.section('-', 1)),
                qPrintable(range + " is not printed whole; " + shown));
            // The lower bound must be followed directly by its hyphen.
            QVERIFY2(text.contains(lower + '-'), qPrintable(range + "; " + shown));
        }
        // No line ends inside a number.
        for (const QString& line : text.split('\n')) {
            const QString end = line.trimmed();
            // A trimmed line that ends in a digit followed by a dot or a comma means that a number
            // was broken at its decimal separator.
            QVERIFY2(!end.contains(QRegularExpression("\\d[.,]$")), qPrintable(end + "; " + shown));
        }
    }
}

void tst_reportoutputs::ageNeverPrintsAPlaceholder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("storedDays"); // the record's age; empty: 400
    QTest::addColumn<QString>("years");      // typed over the editor, unsaved; empty: as shown
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("printed");
    // Qt leaves "%n" in a counted text whose count is negative.
    QTest::newRow("negative years typed") << "Chinese"
                                          << ""
                                          << "-3"
                                          << "1"
                                          << "-3年1月";
    // The stored day count is split into the years and months shown, negative parts included.
    QTest::newRow("a wrapped age another program stored") << "Chinese"
                                                          << "-644967361"
                                                          << ""
                                                          << ""
                                                          << "-1767033年-10月";
    QTest::newRow("huge years typed, in English") << "English"
                                                  << ""
                                                  << "9999999"
                                                  << "-2"
                                                  << "9999999 years-2 mo";
}

// The printed age holds the editors' numbers with their unit words: never
// an unreplaced "%n", whatever the numbers.
void tst_reportoutputs::ageNeverPrintsAPlaceholder()
{
    QFETCH(QString, language);
    QFETCH(QString, storedDays);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, printed);
    IndexFixture fx;
    // The language is set before the window opens, so the editors and the report use it from the
    // start.
    CurrentLanguage::setLanguage(language);
    PanelChkResult record = IndexFixture::record(QDateTime::currentDateTime());
    if (!storedDays.isEmpty())
        record.patientinfo.replace(R"("age":"400")", QString(R"("age":"%1")").arg(storedDays));
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    // The months editor is set only together with the years; rows with empty years keep whatever
    // the window shows.
    if (!years.isEmpty()) {
        w->findChild<QLineEdit*>("patientinfoage")->setText(years);
        w->findChild<QLineEdit*>("patientinfoage1")->setText(months);
    }

    ProbeReport report;
    QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
    QCOMPARE(report.age(), printed);

    const QString path = fx.dir().filePath("age.pdf");
    {
        FileDialogAnswer answer(path);
        button(*w, "pushButton_9")->click();
        QCOMPARE(answer.count, 1);
    }
    const QString text = run("pdftotext", {"-layout", path, "-"});
    QVERIFY2(!text.contains("%n"), qPrintable(text));
    // The printed text up to the first character that is neither a digit nor a minus, such as
    // "-3", "-1767033" or "9999999", must appear in the PDF.
    QVERIFY2(text.contains(printed.section(QRegularExpression("[^0-9-]"), 0, 0)), qPrintable(text));
}

QTEST_MAIN(tst_reportoutputs)
#include "tst_reportoutputs.moc"
