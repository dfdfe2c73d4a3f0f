// Pages of the printed report: paper, page bands and numbers, header and
// footer on every page, font fitting, the fallback when nothing is left for
// the body, and the outputs (PDF, the default printer through CUPS).
#include "cupsjobs.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "printtool.h"
#include "reportfixture.h"
#include "translate.h"
#include "waitfor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

namespace {
const QString kHeader = QStringLiteral("<p>HEADERMARK</p>");
const QString kFooter = QStringLiteral("<p>FOOTERMARK</p>");

QString pagedBody(int pages)
{
    QString body;
    for (int i = 1; i <= pages; ++i)
        body += QStringLiteral("<p%1>BODYPAGE%2</p>")
                    .arg(i < pages ? QStringLiteral(" style='page-break-after: always;'") : QString())
                    .arg(i);
    return body;
}

QString lines(int n)
{
    QString body;
    for (int i = 0; i < n; ++i)
        body += QStringLiteral("<p>line %1 of the body</p>").arg(i);
    return body;
}

// "k / N" as pdftotext gives it back (the blanks may go).
bool hasPageNumber(const QString& text, int k, int n)
{
    return QRegularExpression(QString("(^|\\s)%1\\s*/\\s*%2(\\s|$)").arg(k).arg(n)).match(text).hasMatch();
}

// True when a rendered page shows the teal of the page bands.
bool showsBand(const QString& pdf)
{
    const QString png = pdf + QStringLiteral(".png");
    ReportFixture::run("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, pdf});
    const QImage image(png);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - 73) < 12 && qAbs(c.green() - 150) < 12 && qAbs(c.blue() - 170) < 12)
                return true;
        }
    return false;
}

int fittedSize(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression("^<div  style='font-size: (\\d+)px;' >").match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
} // namespace

class tst_printtool : public QObject
{
    Q_OBJECT

private slots:
    void paper_data();
    void paper();
    void pagesCarryHeaderFooterAndNumbers();
    void headerOrFooterMissing();
    void twoPassesSamePages();
    void fontFitting();
    void band();
    void tooTallHeaderFlowsInstead();
    void unwritablePdfPath();
    void printsOnDefaultPrinter();
    void modalPreview();
    void previewShowsEveryAction_data();
    void previewShowsEveryAction();
};

void tst_printtool::paper_data()
{
    QTest::addColumn<int>("plate");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("0: A5 landscape") << 0 << QSizeF(595.276, 419.528);
    QTest::newRow("1: A4 portrait") << 1 << QSizeF(595.276, 841.89);
    QTest::newRow("2: A4 portrait") << 2 << QSizeF(595.276, 841.89);
    QTest::newRow("3: A4 portrait") << 3 << QSizeF(595.276, 841.89);
}

void tst_printtool::paper()
{
    QFETCH(int, plate);
    QFETCH(QSizeF, points);
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, plate, nAll, 4864, 3);
    const QString path = env.dir().filePath("paper.pdf");
    QVERIFY(report.pdf(path));
    const QSizeF size = ReportFixture::pdfPageSize(path);
    QVERIFY2(qAbs(size.width() - points.width()) <= 1 && qAbs(size.height() - points.height()) <= 1,
        qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
}

void tst_printtool::pagesCarryHeaderFooterAndNumbers()
{
    ReportFixture::Env env;
    printTool tool(2);
    tool.setPageHeader(kHeader);
    tool.setPageFooter(kFooter);
    tool.setMainBody(pagedBody(3));
    const QString path = env.dir().filePath("three.pdf");
    QVERIFY(tool.pdf(path));
    const QStringList pages = ReportFixture::pdfPages(path);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(pages.at(i).contains("HEADERMARK"));
        QVERIFY(pages.at(i).contains("FOOTERMARK"));
        QVERIFY(pages.at(i).contains(QString("BODYPAGE%1").arg(i + 1)));
        QVERIFY(hasPageNumber(pages.at(i), i + 1, 3));
        // Header above the body, the body above the footer, the number last.
        const QString& page = pages.at(i);
        QVERIFY(page.indexOf("HEADERMARK") < page.indexOf("BODYPAGE"));
        QVERIFY(page.indexOf("BODYPAGE") < page.indexOf("FOOTERMARK"));
    }

    // A whole report: every page has the clinic's header and footer.
    // (English: pdftotext drops some digits of the CJK font's text.)
    env.setLanguage("English");
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "English", true, 0, nNone, 4864, 25);
    const QString reportPath = env.dir().filePath("report.pdf");
    QVERIFY(report.pdf(reportPath));
    const QStringList reportPages = ReportFixture::pdfPages(reportPath);
    QVERIFY(reportPages.size() >= 3);
    for (int i = 0; i < reportPages.size(); ++i) {
        QVERIFY(reportPages.at(i).contains("安心宠物医院"));
        QVERIFY(reportPages.at(i).contains("Pet name:Bella"));
        QVERIFY(reportPages.at(i).contains("Phone:010-12345678"));
        QVERIFY(hasPageNumber(reportPages.at(i), i + 1, reportPages.size()));
    }
    // No result is lost between the slices.
    const QString all = reportPages.join('\n');
    for (const printResult& r : ReportFixture::sampleResults(false))
        QVERIFY2(
            QRegularExpression("(^|\\s)" + QRegularExpression::escape(r.m_projectName) + "\\s").match(all).hasMatch(),
            qPrintable(r.m_projectName));
}

void tst_printtool::headerOrFooterMissing()
{
    ReportFixture::Env env;
    printTool tool(2);
    tool.setMainBody(pagedBody(2));
    const QString path = env.dir().filePath("bare.pdf");
    QVERIFY(tool.pdf(path));
    const QStringList pages = ReportFixture::pdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(1).contains("BODYPAGE2") && hasPageNumber(pages.at(1), 2, 2));
    QVERIFY(!pages.at(0).contains("HEADERMARK"));
}

void tst_printtool::twoPassesSamePages()
{
    ReportFixture::Env env;
    printTool tool(0);
    tool.enableAdaptFont(true);
    tool.setPageHeader(kHeader);
    tool.setPageFooter(kFooter);
    tool.setMainBody(lines(60));
    QPrinter* printer = tool.getPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(env.dir().filePath("first.pdf"));
    QVERIFY(tool.printOut(printer));
    const QString firstBody = tool.mainBody();
    const int firstCount = tool.lastPageCount();
    printer->setOutputFileName(env.dir().filePath("second.pdf"));
    QVERIFY(tool.printOut(printer));
    // The margins are enlarged once and fitting starts from the original texts.
    QCOMPARE(tool.mainBody(), firstBody);
    QCOMPARE(tool.mainBody().count("font-size"), firstBody.count("font-size"));
    QCOMPARE(tool.lastPageCount(), firstCount);
    QCOMPARE(ReportFixture::pdfPages(env.dir().filePath("second.pdf")),
        ReportFixture::pdfPages(env.dir().filePath("first.pdf")));
}

void tst_printtool::fontFitting()
{
    ReportFixture::Env env;
    printTool tool(0);
    QPrinter* printer = tool.getPrinter();
    const int w = printer->width();
    const int h = printer->height();
    tool.setPageHeader(kHeader);
    tool.setPageFooter(kFooter);

    tool.setMainBody(lines(2));
    QVERIFY(tool.adapteFontSize(12, w, h));
    QCOMPARE(fittedSize(tool.mainBody()), 12);
    QCOMPARE(fittedSize(tool.pageHeader()), 12);
    QVERIFY(tool.mainBody().endsWith(lines(2) + "</div>"));

    // More and more lines: the size steps down through 11, 10, 9 and 8, then
    // nothing fits and the texts stay as they were.
    QList<int> sizes;
    for (int n = 10; n <= 80; n += 1) {
        tool.setMainBody(lines(n));
        const int size = tool.adapteFontSize(12, w, h) ? fittedSize(tool.mainBody()) : 0;
        if (sizes.isEmpty() || sizes.last() != size)
            sizes << size;
        if (size == 0) {
            QCOMPARE(tool.mainBody(), lines(n));
            break;
        }
    }
    QCOMPARE(sizes.last(), 0);
    QVERIFY2(sizes.contains(9) && sizes.contains(8), qPrintable(QString::number(sizes.size())));
    for (int i = 1; i < sizes.size(); ++i)
        QVERIFY(sizes.at(i) < sizes.at(i - 1) || sizes.at(i) == 0);
}

void tst_printtool::band()
{
    QImage image(500, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        printTool tool(0);
        tool.drawPageLine(painter, 10, 500);
    }
    const QRgb teal = qRgb(73, 150, 170);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    // Top edge: teal 0..195, gap, grey from 200.
    QCOMPARE(image.pixel(2, 10), teal);
    QCOMPARE(image.pixel(193, 10), teal);
    QCOMPARE(image.pixel(198, 10), white);
    QCOMPARE(image.pixel(202, 10), grey);
    QCOMPARE(image.pixel(498, 10), grey);
    // Bottom edge: teal to 200, grey from 205.
    QCOMPARE(image.pixel(198, 19), teal);
    QCOMPARE(image.pixel(203, 19), white);
    QCOMPARE(image.pixel(207, 19), grey);
    // Nothing above or below the 10 px band.
    QCOMPARE(image.pixel(100, 9), white);
    QCOMPARE(image.pixel(100, 20), white);
}

void tst_printtool::tooTallHeaderFlowsInstead()
{
    ReportFixture::Env env;
    printTool tool(0);
    QString tallHeader;
    for (int i = 0; i < 40; ++i)
        tallHeader += QStringLiteral("<p>HEADERLINE %1</p>").arg(i);
    tool.setPageHeader(tallHeader);
    tool.setPageFooter(kFooter);
    tool.setMainBody(QStringLiteral("<p>BODYMARK</p>"));
    const QString path = env.dir().filePath("tall.pdf");
    QVERIFY(tool.pdf(path));
    QVERIFY(tool.lastPassFlowing());
    const QStringList pages = ReportFixture::pdfPages(path);
    QVERIFY(pages.size() >= 2);
    const QString all = pages.join('\n');
    // Nothing is lost: the header, the body and the footer all print.
    QVERIFY(all.contains("HEADERLINE 39"));
    QVERIFY(all.contains("BODYMARK"));
    QVERIFY(all.contains("FOOTERMARK"));
    QVERIFY(hasPageNumber(pages.first(), 1, pages.size()));
}

void tst_printtool::unwritablePdfPath()
{
    ReportFixture::Env env;
    QVERIFY(env.dir().writeFile("afile", "x"));
    const QString path = env.dir().filePath("afile/report.pdf"); // a file's "folder": fails even for root
    MessageBoxAnswer answer;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 3);
    const reportOutcome outcome = report.pdf(path);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, "无法写入文件：" + QDir::toNativeSeparators(path));
    QCOMPARE(answer.count(), 0);
    QVERIFY(!QFile::exists(path));
}

void tst_printtool::printsOnDefaultPrinter()
{
    const QString outDir = qEnvironmentVariable("VCD_CUPS_PDF_DIR");
    QVERIFY2(!outDir.isEmpty() && !qEnvironmentVariable("CUPS_SERVER").isEmpty(),
        "the CUPS peer is not started (source $VCD_PEER_ENV)");
    const QStringList existing = QDir(outDir).entryList(QDir::Files);
    const QSet<QString> before(existing.begin(), existing.end());
    bool listed = false;
    const QSet<QString> jobsBefore = CupsJobs::ids(&listed);
    QVERIFY2(listed, "lpstat cannot list the jobs of the PDF queue");

    ReportFixture::Env env;
    MessageBoxAnswer answer;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 4864, 3);
    const reportOutcome spooled = report.print();
    QVERIFY2(spooled.ok, qPrintable(spooled.error));
    QCOMPARE(answer.count(), 0);

    // cups-pdf has Ghostscript make the PDF again (it keeps no text layer, so
    // it is known by its page), and Ghostscript writes it in pieces: a file
    // that reads as one page may still lack its pictures. The page is read
    // once CUPS reports the job completed (the backend has ended) and the file
    // has kept one size for half a second. A job that ends failed (a filter
    // that cannot read the spool, say) fails the test as soon as CUPS says so.
    CupsJobs::Job job;
    QVERIFY2(CupsJobs::waitForEnd(jobsBefore, &job, 60000), qPrintable(CupsJobs::describe(job)));
    QVERIFY2(!job.failed(), qPrintable(CupsJobs::describe(job)));

    QString printed;
    const auto arrived = [&] {
        for (const QString& name : QDir(outDir).entryList(QDir::Files)) {
            if (!before.contains(name) && name.endsWith(".pdf"))
                printed = QDir(outDir).filePath(name);
        }
        return !printed.isEmpty();
    };
    QVERIFY2(waitFor(arrived, 15000), "no printed PDF arrived in the cups-pdf folder");

    qint64 lastSize = -1;
    QElapsedTimer unchanged;
    unchanged.start();
    const auto settled = [&] {
        const qint64 size = QFileInfo(printed).size();
        if (size != lastSize) {
            lastSize = size;
            unchanged.restart();
            return false;
        }
        return size > 0 && unchanged.elapsed() >= 500;
    };
    QVERIFY(waitFor(settled, 15000));
    QCOMPARE(ReportFixture::pdfPageCount(printed), 1);
    const QSizeF size = ReportFixture::pdfPageSize(printed);
    QVERIFY(qAbs(size.width() - 595.276) <= 1 && qAbs(size.height() - 841.89) <= 1);
    QVERIFY(showsBand(printed));
}

void tst_printtool::modalPreview()
{
    ReportFixture::Env env;
    printTool tool(2);
    tool.setPageHeader(kHeader);
    tool.setPageFooter(kFooter);
    tool.setMainBody(pagedBody(2));
    QSize size;
    bool helpButton = true;
    QTimer::singleShot(200, [&]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget)) {
                size = dialog->size();
                helpButton = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
                dialog->reject();
            }
        }
    });
    tool.exec(); // returns once the dialog is closed
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(size.height(), area.height() * 9 / 10);
    QVERIFY(size.width() >= area.width() / 2 && size.width() <= area.width());
    QVERIFY(!helpButton);
    QCOMPARE(tool.lastPageCount(), 2);
}

void tst_printtool::previewShowsEveryAction_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language :
        {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"})
        QTest::newRow(language) << language;
}

// On a 1366 x 768 screen every action of the preview's tool bar shows, none
// behind the extension button; on a screen with room for them the preview
// keeps half the screen's width.
void tst_printtool::previewShowsEveryAction()
{
    QFETCH(QString, language);
    translate::setLanguage(language); // the language's style sheet and Qt's own texts
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer);
    const QRect wide(0, 0, 1920, 1050);
    printTool::sizePreview(dialog, wide);
    QCOMPARE(dialog.size(), QSize(960, 945));

    // Offscreen screens are 800 pixels wide: the area is given.
    const QRect screen(0, 0, 1366, 738);
    printTool::sizePreview(dialog, screen);
    QVERIFY(dialog.width() >= 683 && dialog.width() <= 1366);
    QCOMPARE(dialog.height(), 664);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* bar = dialog.findChild<QToolBar*>();
    QVERIFY(bar);
    int shown = 0;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator())
            continue;
        const QWidget* widget = bar->widgetForAction(action);
        QVERIFY2(widget && widget->isVisible() && bar->rect().contains(widget->geometry()),
            qPrintable(action->text() + QStringLiteral(" hidden")));
        ++shown;
    }
    QVERIFY(shown >= 17); // zoom, orientation, pages, modes, page setup, print
    const auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!extension || !extension->isVisible());
    dialog.close();
    translate::setLanguage(QStringLiteral("Chinese"));
}

QTEST_MAIN(tst_printtool)
#include "tst_printtool.moc"
