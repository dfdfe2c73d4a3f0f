// Renders the sample report in the nine languages, with each language's own
// item names, A5 and A4, bar and arrow style, as PDF files and one .xlsx per
// language, for a person to look at:
//     report_samples <output folder>
#include "printpreview.h"
#include "printreportex.h"
#include "reportfixture.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QWidget>

#include <cstdio>

namespace {
void tell(const reportOutcome& _outcome)
{
    if (!_outcome)
        std::fprintf(stderr, "%s\n", qPrintable(_outcome.error));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    out.mkpath(QStringLiteral("."));
    const QStringList languages = {QStringLiteral("Chinese"), QStringLiteral("English"), QStringLiteral("French"),
        QStringLiteral("Spanish"), QStringLiteral("Russian"), QStringLiteral("Italian"), QStringLiteral("Vietnamese"),
        QStringLiteral("Portuguese"), QStringLiteral("Ukrainian")};
    for (const QString& lang : languages) {
        ReportFixture::Env env(lang);
        for (const int plate : {0, 3}) {
            for (const bool chart : {true, false}) {
                printReportEx<elementBase> report;
                ReportFixture::fill(report, lang, chart, plate, nAll, 0);
                report.setPrintResult(ReportFixture::localResults(lang));
                report.setReportMainInfo(ReportFixture::localInfo(lang));
                const QString name = QStringLiteral("%1-%2-%3.pdf")
                                         .arg(lang, plate == 0 ? QStringLiteral("A5") : QStringLiteral("A4"),
                                             chart ? QStringLiteral("chart") : QStringLiteral("arrow"));
                tell(report.pdf(out.filePath(name)));
                std::printf("%s\n", qPrintable(out.filePath(name)));
            }
        }
        printReportEx<elementBase> report;
        ReportFixture::fill(report, lang, true, 3, nAbNormal, 0);
        report.setPrintResult(ReportFixture::localResults(lang));
        report.setReportMainInfo(ReportFixture::localInfo(lang));
        tell(report.excel(out.filePath(lang + QStringLiteral(".xlsx"))));
    }
    // The print-settings window as the main window shows it, per language,
    // on A4 with the abnormal items' clinical texts.
    for (const QString& lang : languages) {
        ReportFixture::Env env(lang);
        QSettings settings(QStringLiteral("./saveFile/printsetting.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("systemCfg/getModeSelect1"), 2);
        settings.setValue(QStringLiteral("systemCfg/clinicalType"), 1);
        settings.sync();
        PrintPreview window;
        window.resize(1366, 740);
        window.show();
        QCoreApplication::processEvents();
        const QString name = out.filePath(QStringLiteral("printsettings-%1.png").arg(lang));
        window.grab().save(name);
        std::printf("%s\n", qPrintable(name));
    }

    // The print-settings sample in its embedded preview, numbered and with
    // the default mask's hidden items struck through.
    ReportFixture::Env env;
    printReportEx<elementTemplate> sample;
    ReportFixture::fill(sample, QStringLiteral("Chinese"), true, 3, nAbNormal, 4864, 6);
    QWidget host;
    host.resize(700, 990);
    sample.show(&host);
    host.show();
    QCoreApplication::processEvents();
    host.grab().save(out.filePath(QStringLiteral("sample-preview.png")));
    std::printf("%s\n", qPrintable(out.filePath(QStringLiteral("sample-preview.png"))));
    return 0;
}
