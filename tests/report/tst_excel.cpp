// The .xlsx export, read back from the written package.
#include "messageboxanswer.h"
#include "printreportex.h"
#include "reportfixture.h"
#include "xlsxsheet.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {
// Set, the library refuses every merged range, as it refuses one it cannot
// place; the sheet's other writes go on as usual.
bool g_mergesRefused = false;
} // namespace

// Stands in for the library's own merge for the sheet code of this program,
// which hands on to it unless merges are refused.
extern "C" lxw_error worksheet_merge_range(lxw_worksheet* worksheet, lxw_row_t first_row, lxw_col_t first_col,
    lxw_row_t last_row, lxw_col_t last_col, const char* string, lxw_format* format)
{
    if (g_mergesRefused)
        return LXW_ERROR_PARAMETER_VALIDATION;
    using Merge = lxw_error (*)(lxw_worksheet*, lxw_row_t, lxw_col_t, lxw_row_t, lxw_col_t, const char*, lxw_format*);
    static const auto library = reinterpret_cast<Merge>(dlsym(RTLD_NEXT, "worksheet_merge_range"));
    return library(worksheet, first_row, first_col, last_row, last_col, string, format);
}

namespace {
// The sheet as written: cell texts by reference, merged ranges, row heights.
struct sheet
{
    QMap<QString, QString> cells;
    QMap<QString, int> styles;
    QStringList merges;
    QMap<int, double> heights;
    bool hasFormula = false;
    QStringList media;
    QString xmlError; // a part that is no well-formed XML

    QString at(const QString& ref) const { return cells.value(ref); }
};

// A stored text as Excel reads it: each escape "_xHHHH_" is the character
// it stands for, read from left to right.
QString excelText(const QString& stored)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    int from = 0;
    QRegularExpressionMatchIterator it = escape.globalMatch(stored);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += stored.mid(from, m.capturedStart() - from);
        out += QChar(m.captured(1).toUShort(nullptr, 16));
        from = m.capturedEnd();
    }
    return out + stored.mid(from);
}

// A text with its control characters and non-characters shown as \uXXXX,
// for failure messages.
QString visible(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.isPrint() && !c.isSurrogate() ? QString(c)
                                               : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

sheet readSheet(const QString& path)
{
    sheet out;
    QStringList shared;
    QXmlStreamReader strings(ReportFixture::xlsxPart(path, "xl/sharedStrings.xml"));
    QString current;
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == QLatin1String("si"))
            current.clear();
        else if (strings.isStartElement() && strings.name() == QLatin1String("t"))
            current += strings.readElementText();
        else if (strings.isEndElement() && strings.name() == QLatin1String("si"))
            shared << excelText(current);
    }
    if (strings.hasError())
        out.xmlError = strings.errorString();
    QXmlStreamReader xml(ReportFixture::xlsxPart(path, "xl/worksheets/sheet1.xml"));
    QString ref;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("row") && a.hasAttribute("ht")) {
            out.heights.insert(a.value("r").toInt(), a.value("ht").toDouble());
        } else if (xml.name() == QLatin1String("c")) {
            ref = a.value("r").toString();
            type = a.value("t").toString();
            out.styles.insert(ref, a.value("s").toInt());
        } else if (xml.name() == QLatin1String("v")) {
            const QString v = xml.readElementText();
            out.cells.insert(ref, type == QLatin1String("s") ? shared.value(v.toInt()) : v);
        } else if (xml.name() == QLatin1String("f")) {
            out.hasFormula = true;
        } else if (xml.name() == QLatin1String("mergeCell")) {
            out.merges << a.value("ref").toString();
        }
    }
    if (xml.hasError())
        out.xmlError = xml.errorString();
    const QString list = ReportFixture::run("unzip", {"-Z1", path});
    for (const QString& member : list.split('\n'))
        if (member.startsWith("xl/media/"))
            out.media << member;
    return out;
}

sheet exportSheet(ReportFixture::Env& env, printReport<elementBase>& report)
{
    const QString path = env.dir().filePath("report.xlsx");
    QFile::remove(path);
    const reportOutcome written = report.excel(path);
    if (!written)
        qWarning() << written.error; // and the sheet read back is empty
    return readSheet(path);
}
} // namespace

class tst_excel : public QObject
{
    Q_OBJECT

private slots:
    void chineseOrganLayout();
    void plainLayoutAndTypedTexts();
    void noResults();
    void clinicalBlock();
    void hiddenItemsMoveUp();
    void failuresAreReported_data();
    void failuresAreReported();
    void textsAreWrittenWhole_data();
    void textsAreWrittenWhole();
    void textLongerThanACellFailsTheExport_data();
    void textLongerThanACellFailsTheExport();
    void sheetWritesWholeOrFails_data();
    void sheetWritesWholeOrFails();
    void wideRangeBreaksAfterItsHyphen_data();
    void wideRangeBreaksAfterItsHyphen();
};

void tst_excel::chineseOrganLayout()
{
    ReportFixture::Env env;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 0, 3);
    QImage(300, 100, QImage::Format_ARGB32).save("print_logoo.png");
    const sheet s = exportSheet(env, report);

    QVERIFY(s.merges.contains("A1:B2"));
    QCOMPARE(s.at("C1"), QString("安心宠物医院"));
    QVERIFY(s.merges.contains("C1:G1") && s.merges.contains("C2:G2"));
    QCOMPARE(s.at("C2"), QString("生化检验报告单"));
    QCOMPARE(s.at("A3"), QString("宠物昵称:豆豆"));
    QCOMPARE(s.at("D4"), QString("宠物畜别:雌性"));
    QCOMPARE(s.at("G5"), QString("检验时间:2026/12/14 09:31:05"));
    QVERIFY(s.merges.contains("A3:C3") && s.merges.contains("G5:I5"));
    // Band, then the heading of the organ layout.
    QVERIFY(s.merges.contains("A6:C6") && s.merges.contains("D6:I6"));
    QCOMPARE(s.heights.value(6), 5.0);
    QCOMPARE(s.at("A7"), QString("项目缩写"));
    QCOMPARE(s.at("E7"), QString("检验结果"));
    QCOMPARE(s.at("F7"), QString("提示"));
    QCOMPARE(s.at("G7"), QString("参考范围"));
    QVERIFY(s.at("I7").isEmpty());
    // Results: ALB in range, TP high, GLOB high (sorted by the item order).
    QCOMPARE(s.at("A8"), QString("ALB"));
    QCOMPARE(s.at("E8"), QString("32.5g/L"));
    QCOMPARE(s.at("G8"), QString("22-39"));
    QCOMPARE(s.at("I8"), QString("肝脏"));
    QCOMPARE(s.at("F9"), QString("↑"));
    QVERIFY(s.merges.contains("B8:D8") && s.merges.contains("G8:H8"));
    // Closing line, serum indices, sign-off, diagnosis, remark, serial and note.
    QVERIFY(s.merges.contains("A11:I11"));
    QCOMPARE(s.heights.value(11), 5.0);
    QCOMPARE(s.at("A12"), QString("Icterus:黄疸++"));
    QCOMPARE(s.at("D12"), QString("Turbidity:脂血+"));
    QCOMPARE(s.at("A13"), QString("检验者:李医生"));
    QVERIFY(s.at("G13").startsWith("打印时间:"));
    QCOMPARE(s.at("A14"), QString("临床诊断:疑似肝炎"));
    QCOMPARE(s.at("A15"), QString("诊断备注:空腹采血"));
    QCOMPARE(s.at("A16"), QString("序列号:VC2026A0017"));
    QCOMPARE(s.at("D16"), QString("本次检验仅对该样本负责!"));
    QVERIFY(s.merges.contains("D16:I16"));
    QVERIFY(s.merges.contains("A17:C17") && s.merges.contains("D17:I17"));
    QCOMPARE(s.at("A18"), QString("电话:010-12345678"));
    QCOMPARE(s.at("D18"), QString("邮箱:clinic@example.com"));
    QCOMPARE(s.at("A19"), QString("地址:北京市朝阳区宠物路8号"));
    QVERIFY(s.merges.contains("A19:F19"));
    // The clinic logo and the maker's logo, placed at their pixel size (96 dpi).
    QCOMPARE(s.media.size(), 2);
    const QString drawing = ReportFixture::xlsxPart(env.dir().filePath("report.xlsx"), "xl/drawings/drawing1.xml");
    QVERIFY(drawing.contains(QString("ext cx=\"%1\"").arg(120 * 9525))); // both 120 px wide
    QCOMPARE(drawing.count(QString("ext cx=\"%1\"").arg(120 * 9525)), 2);
    // Formats: the clinic name bold, 20 pt, in the accent colour; a high result red.
    const QString styles = ReportFixture::xlsxPart(env.dir().filePath("report.xlsx"), "xl/styles.xml");
    QVERIFY(styles.contains("<font><b/><sz val=\"20\"/><color rgb=\"FF4996AA\"/><name val=\"SimHei\"/>"));
    QVERIFY(styles.contains("<color rgb=\"FFFF0000\"/>"));
    QVERIFY(styles.contains("<color rgb=\"FF000000\"/>"));
    QVERIFY(s.styles.value("C1") != s.styles.value("A3"));
    QVERIFY(!s.hasFormula);
}

void tst_excel::plainLayoutAndTypedTexts()
{
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", true, 2, nNone, 4864, 2);
    reportMainInfo info = ReportFixture::sampleInfo(false);
    info.m_petName = "<b>Rex & Co</b>";
    info.m_masterName = "=1+1";
    report.setReportMainInfo(info);
    const sheet s = exportSheet(env, report);
    // As typed, and strings, never formulas.
    QCOMPARE(s.at("A3"), QString("Pet name:<b>Rex & Co</b>"));
    QCOMPARE(s.at("D3"), QString("Owner:=1+1"));
    QVERIFY(!s.hasFormula);
    // Plain layout: arrow in G, range in H:I, no organ.
    QCOMPARE(s.at("G7"), QString("Flag"));
    QCOMPARE(s.at("H7"), QString("Reference range"));
    QCOMPARE(s.at("H8"), QString("22-39"));
    QCOMPARE(s.at("G9"), QString("↑"));
    QVERIFY(s.merges.contains("E8:F8") && s.merges.contains("H8:I8"));
    QVERIFY(s.at("I8").isEmpty());
    // Mask 4864: no remark, no serial number (the note spans A:I), no e-mail.
    QVERIFY(!s.cells.values().join('|').contains("Remarks:"));
    QVERIFY(!s.cells.values().join('|').contains("E-mail:"));
    QVERIFY(s.cells.values().contains("This test applies to this sample only!"));

    // The same name literally in the printed PDF.
    printReportEx<elementBase> printed;
    ReportFixture::fill(printed, "English", true, 2, nNone, 4864, 2);
    printed.setReportMainInfo(info);
    const QString pdf = env.dir().filePath("rex.pdf");
    QVERIFY(printed.pdf(pdf));
    // The narrow header cell may wrap the name; the clinic name, in its
    // wide cell, shows the same text on one line.
    env.setClinic("<b>Rex & Co</b>", QString(), QString(), QString());
    QVERIFY(printed.pdf(pdf));
    const QString text = ReportFixture::pdfPages(pdf).join('\n');
    QVERIFY2(text.contains("Pet name:<b>Rex &"), qPrintable(text.left(600)));
    QVERIFY2(text.contains("<b>Rex & Co</b>\n"), qPrintable(text.left(600)));
}

void tst_excel::noResults()
{
    ReportFixture::Env env;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nAll, 4864, 0);
    const sheet s = exportSheet(env, report);
    QCOMPARE(s.at("A7"), QString("项目缩写"));
    QVERIFY(s.merges.contains("A8:I8"));
    QCOMPARE(s.heights.value(8), 5.0);
    QVERIFY(!s.cells.values().contains("临床意义"));
}

void tst_excel::clinicalBlock()
{
    ReportFixture::Env env;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, nA4clinical, nAll, 4864, 1); // ALB only, both texts
    const sheet s = exportSheet(env, report);
    // Heading 7, ALB 8, closing 9, title 10, high 11, low 12, closing 13.
    QCOMPARE(s.at("A10"), QString("临床意义"));
    QVERIFY(s.merges.contains("A10:I10"));
    QCOMPARE(s.at("A11"), QString("白蛋白(ALB)"));
    QCOMPARE(s.at("C11"), QString("高"));
    QVERIFY(!s.at("D11").isEmpty());
    QVERIFY(s.at("A12").isEmpty());
    QCOMPARE(s.at("C12"), QString("低"));
    QVERIFY(s.merges.contains("A12:B12") && s.merges.contains("D12:I12"));
    QVERIFY(s.merges.contains("A13:I13"));
}

void tst_excel::hiddenItemsMoveUp()
{
    ReportFixture::Env env;
    printReport<elementBase> report;
    const int mask = (1 << nOperator) | (1 << nsubmitter) | (1 << nPrintTime) | (1 << nphone) | (1 << nDevSN)
        | (1 << nOrgans) | (1 << nlogo);
    ReportFixture::fill(report, "Chinese", true, 2, nNone, mask, 1);
    report.setErrcode(QString());
    QImage(300, 100, QImage::Format_ARGB32).save("print_logoo.png");
    const sheet s = exportSheet(env, report);
    // Organ column hidden: the plain layout.
    QCOMPARE(s.at("H7"), QString("参考范围"));
    // Closing 9; no serum row, no sign-off: the diagnosis on row 10.
    QCOMPARE(s.at("A10"), QString("临床诊断:疑似肝炎"));
    // Serial hidden: the note spans A:I.
    QVERIFY(s.merges.contains("A12:I12"));
    // Phone hidden: the e-mail takes A:C.
    QCOMPARE(s.at("A14"), QString("邮箱:clinic@example.com"));
    // Logo hidden: only the maker's logo, A1:B2 merged all the same.
    QCOMPARE(s.media.size(), 1);
    QVERIFY(s.merges.contains("A1:B2"));
}

void tst_excel::failuresAreReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder cannot hold files") << "under a file";
    QTest::newRow("path taken by a folder") << "folder";
}

void tst_excel::failuresAreReported()
{
    QFETCH(QString, kind);
    ReportFixture::Env env;
    QString path;
    if (kind == "folder") {
        path = env.dir().filePath("taken.xlsx");
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(env.dir().writeFile("afile", "x"));
        path = env.dir().filePath("afile/report.xlsx");
    }
    MessageBoxAnswer answer;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 2);
    const reportOutcome outcome = report.excel(path);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, "无法写入文件：" + QDir::toNativeSeparators(path));
    QCOMPARE(answer.count(), 0);
    QVERIFY(!QFileInfo(path).isFile());
}

// Outside text reaches the sheet as it is stored, every character read back
// by Excel: in a merged cell (pet name, pet ID), a cell of its own (item
// name) and beside the value (unit).
void tst_excel::textsAreWrittenWhole_data()
{
    QTest::addColumn<QString>("odd");
    QTest::newRow("NUL") << QString("ID") + QChar(0) + "NUL";
    QTest::newRow("control characters") << QString("a\x01"
                                                   "b\x1b"
                                                   "c\rd\te\nf\x7f");
    QTest::newRow("Excel's escape typed") << QString("_x0041_ _x00e9__x0000_ _X0041_ _x12_");
    QTest::newRow("non-characters") << QString("x") + QChar(0xFFFE) + "y" + QChar(0xFFFF);
    QTest::newRow("halves of a surrogate pair") << QString(QChar(0xD83D)) + "z" + QChar(0xDC36);
    QTest::newRow("whole surrogate pair") << QString::fromUtf8("\xF0\x9F\x90\xB6 Rex");
}

void tst_excel::textsAreWrittenWhole()
{
    QFETCH(QString, odd);
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", true, 2, nNone, 4864, 2);
    reportMainInfo info = ReportFixture::sampleInfo(false);
    info.m_petName = "P " + odd;
    info.m_petId = "ID " + odd;
    report.setReportMainInfo(info);
    QVector<printResult> results = ReportFixture::sampleResults(false, 2);
    results[0].m_projectName = "N " + odd;
    results[0].m_unit = "U " + odd;
    report.setPrintResult(results);
    const sheet s = exportSheet(env, report);

    QVERIFY2(s.xmlError.isEmpty(), qPrintable(s.xmlError));
    const QMap<QString, QString> expected
        = {{"A3", "Pet name:P " + odd}, {"G3", "Pet ID:ID " + odd}, {"A8", "N " + odd}, {"E8", "32.5U " + odd}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(s.at(it.key()) == it.value(),
            qPrintable(QString("%1: %2, not %3").arg(it.key(), visible(s.at(it.key())), visible(it.value()))));
}

// A text longer than a cell holds cannot be written whole: the export fails
// with its error and leaves no file, whether the cell is merged (where the
// library itself reports success and writes no cell) or not.
void tst_excel::textLongerThanACellFailsTheExport_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("pet name, in a merged cell") << "pet name";
    QTest::newRow("item name, in a cell of its own") << "item name";
}

void tst_excel::textLongerThanACellFailsTheExport()
{
    QFETCH(QString, where);
    ReportFixture::Env env;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 2);
    const QString longText(40000, QChar(0x72D7)); // 狗
    if (where == "pet name") {
        reportMainInfo info = ReportFixture::sampleInfo(true);
        info.m_petName = longText;
        report.setReportMainInfo(info);
    } else {
        QVector<printResult> results = ReportFixture::sampleResults(true, 2);
        results[1].m_projectName = longText;
        report.setPrintResult(results);
    }
    const QString path = env.dir().filePath("long.xlsx");
    MessageBoxAnswer answer;
    const reportOutcome outcome = report.excel(path);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, "无法写入文件：" + QDir::toNativeSeparators(path));
    QCOMPARE(answer.count(), 0);
    QCOMPARE(QDir(env.dir().path()).entryList({"long.xlsx*"}, QDir::Files | QDir::Hidden), QStringList());
}

// The sheet itself, at the edge of what a cell holds (counted in characters,
// not bytes) and past the sheet's last row.
void tst_excel::sheetWritesWholeOrFails_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<bool>("refused"); // the library refuses the merge
    QTest::addColumn<bool>("written");
    QTest::newRow("a full cell") << 1 << 32767 << false << false << true;
    QTest::newRow("a full merged cell") << 1 << 32767 << true << false << true;
    QTest::newRow("one character more") << 1 << 32768 << false << false << false;
    QTest::newRow("one character more, merged") << 1 << 32768 << true << false << false;
    QTest::newRow("past the last row") << 1048577 << 3 << false << false << false;
    // Its text would be missing from a file that opens as the report.
    QTest::newRow("a merge the library refuses") << 1 << 3 << true << true << false;
}

void tst_excel::sheetWritesWholeOrFails()
{
    QFETCH(int, row);
    QFETCH(int, length);
    QFETCH(bool, merged);
    QFETCH(bool, refused);
    QFETCH(bool, written);
    TestDir dir;
    const QString text(length, QChar(0xE9)); // two bytes each in UTF-8
    xlsxSheet out;
    out.write(row, 0, text);
    if (merged)
        out.mergeCells('A', row, 3, 1, xlsxFormat());
    out.write(1, 5, "after");
    const QString path = dir.filePath("sheet.xlsx");
    QString error;
    g_mergesRefused = refused;
    const bool saved = out.saveAs(path, &error);
    g_mergesRefused = false;
    QCOMPARE(saved, written);
    if (!written) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList({"sheet.xlsx*"}, QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    const sheet s = readSheet(path);
    QCOMPARE(s.at("A1"), text);
    QCOMPARE(s.at("F1"), QString("after"));
}

void tst_excel::wideRangeBreaksAfterItsHyphen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cell"); // the range's cell on the first result row
    QTest::newRow("Chinese, organ layout") << "Chinese"
                                           << "G8";
    QTest::newRow("English, plain layout") << "English"
                                           << "H8";
}

// A range wider than its two columns would be broken by the spreadsheet
// program wherever the width runs out, inside a number: it offers a break
// after the hyphen between its bounds, on a row tall enough for two lines.
// A range that fits is written as it is.
void tst_excel::wideRangeBreaksAfterItsHyphen()
{
    QFETCH(QString, language);
    QFETCH(QString, cell);
    ReportFixture::Env env(language);
    printReport<elementBase> report;
    ReportFixture::fill(report, language, true, 2, nNone, 0, 2);
    QVector<printResult> rows = report.printResults();
    QCOMPARE(rows.size(), 2);
    rows[0].m_down = 0.000123457;
    rows[0].m_up = 0.000987654;
    rows[0].m_range = "0.000123457-0.000987654";
    rows[1].m_down = 3.888888888888889;
    rows[1].m_up = 6.111111111111111;
    rows[1].m_range = "3.88889-6.11111";
    report.setPrintResult(rows);
    const sheet s = exportSheet(env, report);
    const int row = cell.mid(1).toInt();
    QCOMPARE(visible(s.at(cell)), visible(QString::fromUtf8("0.000123457-\u200B0.000987654")));
    QVERIFY2(s.heights.value(row) >= 2 * 13.5, qPrintable(QString::number(s.heights.value(row))));
    const QString next = cell.left(1) + QString::number(row + 1);
    QCOMPARE(s.at(next), QString("3.88889-6.11111"));
    QVERIFY(!s.heights.contains(row + 1));
}

QTEST_MAIN(tst_excel)
#include "tst_excel.moc"
