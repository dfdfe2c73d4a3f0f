// Report to PDF: one 25-item report, and a combined report of ten records
// merged as the combine window merges them (250 result rows); the
// print-settings window's sample redrawn after one click. Prints the median
// of several runs of each.
//     bench_report [runs]
#include "printpreview.h"
#include "printreportex.h"
#include "reportfill.h"
#include "reportfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// A figure of an output that wrote nothing would mean nothing.
void mustWrite(const reportOutcome& _outcome)
{
    if (_outcome)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(_outcome.error));
    std::exit(1);
}

double medianMs(int runs, const std::function<void()>& job)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        job();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 11;
    // The body is logged once per build; keep the figures readable.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    ReportFixture::Env env;
    const QString path = env.dir().filePath("bench.pdf");
    auto report = [&](int rows) {
        return [&, rows]() {
            printReportEx<elementBase> r;
            ReportFixture::fill(r, QStringLiteral("Chinese"), true, nA4clinical, nAbNormal, 4864, rows);
            mustWrite(r.pdf(path));
        };
    };
    report(25)(); // warm the font caches
    const double one = medianMs(runs, report(25));
    std::printf("one 25-item report to PDF:             median %8.1f ms over %d runs (target < 100 ms), %d pages\n",
        one, runs, ReportFixture::pdfPageCount(path));

    // Ten stored records of one patient, merged and regrouped by item.
    QVector<PanelChkResult> records;
    for (int k = 0; k < 10; ++k) {
        PanelChkResult record;
        record.id = k + 1;
        record.speciesname = QStringLiteral("狗");
        record.animalsexname = QStringLiteral("雌性");
        record.chkdatetime = QDateTime(QDate(2026, 12, 1 + k), QTime(9, 0));
        QJsonArray items;
        for (const printResult& r : ReportFixture::sampleResults(true)) {
            QJsonObject item;
            item.insert(QStringLiteral("N"), r.m_projectName);
            item.insert(QStringLiteral("I"), QJsonArray {r.m_dbresult + k, r.m_down, r.m_up, 0, r.m_up * 3, r.m_unit});
            items.append(item);
        }
        record.testresults = QString::fromUtf8(QJsonDocument(items).toJson());
        records.append(record);
    }
    const reportFill::mergeResult merged = reportFill::mergeRecords(records);
    QVector<printResult> mergedRows;
    reportFill::recordRows(merged.record.testresults, 0, mergedRows);
    const int combinedRuns = std::max(3, runs / 2);
    const double combined = medianMs(combinedRuns, [&]() {
        printReportEx<elementBase> r;
        ReportFixture::fill(r, QStringLiteral("Chinese"), true, nA4clinical, nAbNormal, 4864, 1);
        r.setPrintResult(mergedRows);
        mustWrite(r.pdf(path));
    });
    std::printf("combined 10 records (%d rows) to PDF: median %8.1f ms over %d runs (target < 1000 ms), %d pages\n",
        int(mergedRows.size()), combined, combinedRuns, ReportFixture::pdfPageCount(path));

    // The print-settings window: one option box clicked, the sample redrawn.
    PrintPreview window;
    auto* box = window.findChild<QCheckBox*>(QStringLiteral("checkBox_opt_3"));
    const double click = medianMs(runs, [&]() { box->click(); });
    std::printf(
        "print settings, one click to new sample: median %8.1f ms over %d runs (target < 300 ms)\n", click, runs);
    return 0;
}
