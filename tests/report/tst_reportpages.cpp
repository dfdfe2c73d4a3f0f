// The paged report as printed: rows kept whole across pages with the result
// heading on every page the table continues on, a text layer that gives back
// every digit and Chinese character as printed, and the logo fallback.
#include "printreportex.h"
#include "reportfixture.h"
#include "wordfit.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <limits>

class tst_reportpages : public QObject
{
    Q_OBJECT

private slots:
    void rowsWholeHeadingOnEveryPage_data();
    void rowsWholeHeadingOnEveryPage();
    void textLayerAsPrinted();
    void shippedLogoInHeader();
    void textValueRowLikeTheOthers_data();
    void textValueRowLikeTheOthers();
};

namespace {
// pdftotext's pages as they come, without folding look-alike characters.
QStringList rawPages(const QString& path)
{
    QStringList pages = ReportFixture::run("pdftotext", {"-layout", path, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The abbreviation a result row starts with, or empty.
QString rowItem(const QString& line, const QVector<printResult>& results)
{
    const QString trimmed = line.trimmed();
    for (const printResult& r : results)
        if (trimmed.startsWith(r.m_projectName + ' ') || trimmed == r.m_projectName)
            return r.m_projectName;
    return QString();
}

// The top of each row of the document's first table, laid out as the paged
// report lays out its body.
QVector<qreal> rowTops(const QString& html, qreal width)
{
    QTextDocument document;
    document.setTextWidth(width);
    wordFit::setHtml(document, html);
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    QVector<qreal> tops;
    if (!table)
        return tops;
    for (int r = 0; r < table->rows(); ++r)
        tops << document.documentLayout()->blockBoundingRect(table->cellAt(r, 0).firstCursorPosition().block()).top();
    return tops;
}

int imageCount(const QString& path, int page)
{
    const QString list
        = ReportFixture::run("pdfimages", {"-list", "-f", QString::number(page), "-l", QString::number(page), path});
    return list.split('\n', Qt::SkipEmptyParts).size() - 2; // two heading lines
}
} // namespace

void tst_reportpages::rowsWholeHeadingOnEveryPage_data()
{
    QTest::addColumn<int>("plate");
    QTest::addColumn<bool>("chart");
    QTest::addColumn<int>("clinical");
    QTest::addColumn<int>("count");
    QTest::newRow("A5 bar") << 0 << true << int(nNone) << 25;
    QTest::newRow("A5 arrow") << 0 << false << int(nNone) << 25;
    QTest::newRow("A4 bar, all clinical texts") << 2 << true << int(nAll) << 25;
    QTest::newRow("A4 arrow, three panels") << 2 << false << int(nNone) << 75;
}

void tst_reportpages::rowsWholeHeadingOnEveryPage()
{
    QFETCH(int, plate);
    QFETCH(bool, chart);
    QFETCH(int, clinical);
    QFETCH(int, count);
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", chart, plate, printClinicalType(clinical), 4864, count);
    const QString path = env.dir().filePath("pages.pdf");
    QVERIFY(report.pdf(path));
    const QStringList pages = rawPages(path);
    QVERIFY(!pages.isEmpty());
    if (count > 25 || plate == 0)
        QVERIFY2(pages.size() > 1, "the case must run over more than one page");

    const QVector<printResult> results = report.printResults();
    QMap<QString, int> rowsSeen;
    bool tableEnded = false;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList lines = pages.at(p).split('\n');
        int heading = -1;
        int firstRow = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (heading < 0 && lines.at(i).contains("项目缩写") && lines.at(i).contains("检验结果"))
                heading = i;
            const QString item = rowItem(lines.at(i), results);
            if (item.isEmpty())
                continue;
            if (firstRow < 0)
                firstRow = i;
            ++rowsSeen[item];
        }
        if (firstRow < 0) {
            tableEnded = true;
            continue;
        }
        QVERIFY2(!tableEnded, qPrintable(QString("rows again on page %1").arg(p + 1)));
        QVERIFY2(heading >= 0 && heading < firstRow, qPrintable(QString("no heading on page %1").arg(p + 1)));
        // The first thing under the heading is the start of a row, never the
        // wrapped rest of the row before.
        for (int i = heading + 1; i < firstRow; ++i)
            QVERIFY2(lines.at(i).trimmed().isEmpty(),
                qPrintable(QString("page %1 starts with \"%2\"").arg(p + 1).arg(lines.at(i).trimmed())));
        // Every row on the page is there with its result.
        for (const printResult& r : results) {
            if (!pages.at(p).contains(
                    QRegularExpression("(^|\\n)\\s*" + QRegularExpression::escape(r.m_projectName) + "\\s")))
                continue;
            QVERIFY2(pages.at(p).contains(resultText(r)),
                qPrintable(QString("%1 without %2 on page %3").arg(r.m_projectName, resultText(r)).arg(p + 1)));
        }
    }
    // Each row printed once per occurrence in the panel.
    QMap<QString, int> expected;
    for (const printResult& r : results)
        ++expected[r.m_projectName];
    QCOMPARE(rowsSeen, expected);
}

void tst_reportpages::textLayerAsPrinted()
{
    ReportFixture::Env env;
    for (const int plate : {0, 2}) {
        printReportEx<elementBase> report;
        ReportFixture::fill(report, "Chinese", true, plate, nAbNormal, 0, 25);
        const QString path = env.dir().filePath(QString("text%1.pdf").arg(plate));
        QVERIFY(report.pdf(path));
        const QString text = rawPages(path).join('\n');
        for (const printResult& r : report.printResults())
            QVERIFY2(text.contains(resultText(r)), qPrintable(resultText(r)));
        QVERIFY(text.contains("---") && !text.contains("---mmol/L"));
        for (const char* word : {"安心宠物医院", "生化检验报告单", "宠物昵称:豆豆", "宠物ID:P-20261214-07",
                 "样本编号:S0042", "项目缩写", "全称", "检验结果", "参考范围", "白蛋白", "天门冬氨酸", "总胆红素",
                 "心肌,骨骼肌", "血氨", "肝脏", "临床诊断:疑似肝炎", "序列号:VC2026A0017"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        // No radical or compatibility look-alikes in place of ideographs.
        for (const QChar c : text)
            QVERIFY2(
                !(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF), qPrintable(QString("U+%1").arg(c.unicode(), 4, 16)));
    }
}

void tst_reportpages::shippedLogoInHeader()
{
    ReportFixture::Env env; // leaves print_logo.png, no print_logoo.png
    QVERIFY(QFile::exists("print_logo.png") && !QFile::exists("print_logoo.png"));
    const QString shown = env.dir().filePath("logo.pdf");
    const QString hidden = env.dir().filePath("nologo.pdf");
    {
        printReportEx<elementBase> report;
        ReportFixture::fill(report, "Chinese", true, 2, nNone, 0, 3);
        QVERIFY(report.getHtmlPageHeader().contains("<img  src='./print_logo.png'  width=120 "));
        QVERIFY(report.pdf(shown));
        report.setEnable(1 << nlogo);
        QVERIFY(report.pdf(hidden));
    }
    QVERIFY2(imageCount(shown, 1) > imageCount(hidden, 1), "no logo image on the first page");

    // The clinic's own logo wins, at its proportions within 120 x 80.
    QImage(300, 100, QImage::Format_RGB32).save("print_logoo.png");
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 0, 3);
    QVERIFY(report.getHtmlPageHeader().contains("<img  src='./print_logoo.png'  width=120 "));
    QImage(100, 200, QImage::Format_RGB32).save("print_logoo.png");
    QVERIFY(report.getHtmlPageHeader().contains("<img  src='./print_logoo.png'  width=40 "));
}

void tst_reportpages::textValueRowLikeTheOthers_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("plate");
    QTest::newRow("Chinese, A4") << "Chinese" << 2;
    QTest::newRow("English, A5") << "English" << 0;
}

// A value the analyzer sends as text, a limit value that may lie within the
// range, no value and an inverted range are never placed on the bar, but
// their rows keep the empty bar frame and so the same height as every other
// row.
void tst_reportpages::textValueRowLikeTheOthers()
{
    QFETCH(QString, lang);
    QFETCH(int, plate);
    ReportFixture::Env env(lang);
    printReportEx<elementBase> report;
    ReportFixture::fill(report, lang, true, plate, nNone, 0, 6);
    QVector<printResult> results = report.printResults();
    QVERIFY(results[3].m_down < results[3].m_up);
    for (const int r : {1, 3}) {
        results[r].m_dbresult = std::numeric_limits<double>::quiet_NaN();
        results[r].m_result = r == 1 ? QStringLiteral("溶血") : QStringLiteral("<") + QString::number(results[r].m_up);
    }
    // No value, and a range stored upside down: not placed on the scale either.
    results[4].m_dbresult = -1000;
    std::swap(results[5].m_down, results[5].m_up);
    QVERIFY(results[5].m_down > results[5].m_up);
    const QString body = report.getHtmlResult(results);

    // One bar frame per row, every third bordered; a mark on the numbers
    // placed on a sound range only.
    QCOMPARE(body.count("<table  style='border-collapse: collapse;'  width='100%' ><tr ><td  style='border-top"),
        results.size());
    QCOMPARE(body.count("background-color"), results.size() - 4);

    const QVector<qreal> tops = rowTops(body, plate == 0 ? 750 : 700);
    QCOMPARE(tops.size(), results.size() + 1); // the heading first
    const qreal pitch = tops.at(3) - tops.at(2);
    QVERIFY(pitch > 0);
    for (int r = 1; r + 1 < tops.size(); ++r)
        QVERIFY2(qAbs(tops.at(r + 1) - tops.at(r) - pitch) < 0.5,
            qPrintable(QString("row %1: %2 against %3").arg(r).arg(tops.at(r + 1) - tops.at(r)).arg(pitch)));
}

QTEST_MAIN(tst_reportpages)
#include "tst_reportpages.moc"
