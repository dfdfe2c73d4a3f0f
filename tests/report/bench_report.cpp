// Report to PDF: one 25-item report, and a combined report of ten records
// (about 250 result rows). Prints the median of several runs of each.
//     bench_report [runs]
#include "printreportex.h"
#include "reportfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>

namespace {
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
            r.pdf(path);
        };
    };
    report(25)(); // warm the font caches
    const double one = medianMs(runs, report(25));
    std::printf("one 25-item report to PDF:             median %8.1f ms over %d runs (target < 300 ms), %d pages\n",
                one, runs, ReportFixture::pdfPageCount(path));
    const double combined = medianMs(std::max(3, runs / 2), report(250));
    std::printf("combined 10 records (250 rows) to PDF: median %8.1f ms over %d runs (target < 3000 ms), %d pages\n",
                combined, std::max(3, runs / 2), ReportFixture::pdfPageCount(path));
    return 0;
}
