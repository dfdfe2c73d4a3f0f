// The single-document report of the report base class: its three document
// types, its division into pieces, and its PDF output.
#include "printreport.h"
#include "reportfixture.h"

#include <QtTest>

class tst_singledoc : public QObject
{
    Q_OBJECT

private slots:
    void documentTypes();
    void fontByLanguage();
    void piecesOfTheResults();
    void resultTooTallStandsAlone();
    void pdfOutputs();
};

void tst_singledoc::documentTypes()
{
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", true, 2, nNone, 0, 3);

    const QString fixed = report.getHtmlText(report.printResults(), printReport<elementBase>::nFixed);
    QVERIFY(fixed.contains("Biochemistry Test Report"));
    QVERIFY(fixed.contains("Pet name:Bella"));
    QVERIFY(fixed.contains(">Item</td>"));
    QVERIFY(!fixed.contains(">ALB</td>"));
    QVERIFY(!fixed.contains("Operator:"));

    const QString adapt = report.getHtmlText(report.printResults(), printReport<elementBase>::nAdapt);
    QVERIFY(!adapt.contains("Biochemistry Test Report"));
    QVERIFY(!adapt.contains(">Item</td>"));
    QVERIFY(adapt.contains(">ALB</td>"));
    QVERIFY(adapt.contains("Operator:Dr. Lee"));
    QVERIFY(adapt.contains("Phone:010-12345678"));

    const QString full = report.getHtmlText({}, printReport<elementBase>::nFull);
    QVERIFY(full.contains(">Item</td>") && full.contains("Phone:"));
    // Row styles of the single document part their declarations by 24 blanks.
    const QString rows = report.getHtmlText(report.printResults(), printReport<elementBase>::nFull);
    QVERIFY(rows.contains("border-top: 1px solid transparent;" + QString(24, ' ') + "border-bottom: 1px solid black;"));
    // The clinic logo falls back to the logo copy of the working folder.
    QVERIFY(full.contains("<img  src='./print_logo.png'  width=120 ></img>"));
}

void tst_singledoc::fontByLanguage()
{
    ReportFixture::Env env;
    printReport<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, 2, nNone, 0, 1);
    QVERIFY(report.getHtmlText(report.printResults(), printReport<elementBase>::nFull)
                .startsWith("<body  style='font-family: Liberation Serif, Droid Sans Fallback, 宋体, SimSun;' >"));
    QVERIFY(report.getHtmlText(report.printResults(), printReport<elementBase>::nFull).contains(">肝脏</td>"));
    report.setLang("English");
    QVERIFY(report.getHtmlText(report.printResults(), printReport<elementBase>::nFull)
                .startsWith("<body  style='font-family: Times New Roman, Liberation Serif, Droid Sans Fallback;' >"));
}

void tst_singledoc::piecesOfTheResults()
{
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", true, 0, nNone, 0, 25);
    const QVector<printResult> results = report.printResults();
    const int pageHeight = 500;
    const int freeSpace = 250;

    // Split 1: complete reports one after the other, no separators.
    const QString one = report.splitHtml(0, results, freeSpace, pageHeight, -1);
    const int pieces = one.count("<body ");
    QVERIFY(pieces > 1);
    QCOMPARE(one.count("Biochemistry Test Report"), pieces);
    QVERIFY(!one.contains("<p></p>"));
    // Every result in exactly one piece, in order; the last piece ends with the last result.
    int at = 0;
    for (const printResult& r : results) {
        const int found = one.indexOf(">" + r.m_projectName + "</td>", at);
        QVERIFY2(found >= 0, qPrintable(r.m_projectName));
        at = found;
    }
    QVERIFY(one.lastIndexOf("<body ") < one.indexOf(">NH3</td>"));

    // Other splits: an empty paragraph after the second, fourth ... piece.
    const QString two = report.splitHtml(0, results, freeSpace, pageHeight, 0);
    QCOMPARE(two.count("<p></p>"), (two.count("<body ") - 1) / 2);
    QCOMPARE(report.splitHtml(25, results, freeSpace, pageHeight, -1), QString());
}

void tst_singledoc::resultTooTallStandsAlone()
{
    // Not even one result fits: each becomes a piece of its own instead of
    // the division never moving on.
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", true, 2, nNone, 0, 4);
    const QString pieces = report.splitHtml(0, report.printResults(), 10, 1000, -1);
    QCOMPARE(pieces.count("<body "), 4);
}

void tst_singledoc::pdfOutputs()
{
    ReportFixture::Env env("English");
    printReport<elementBase> report;
    ReportFixture::fill(report, "English", false, 2, nNone, 0, 25);
    const QString whole = env.dir().filePath("whole.pdf");
    QVERIFY(report.pdf(whole));
    QString text = ReportFixture::pdfPages(whole).join('\n');
    QVERIFY(text.contains("Biochemistry Test Report"));
    QCOMPARE(text.count("Biochemistry Test Report"), 1);
    QVERIFY(text.contains("Ammonia"));

    // Split in two per page: the pieces each carry the title block.
    const QString split = env.dir().filePath("split.pdf");
    QVERIFY(report.pdf(split, 2));
    text = ReportFixture::pdfPages(split).join('\n');
    QVERIFY(text.count("Biochemistry Test Report") > 1);
    QVERIFY(text.contains("Ammonia"));
}

QTEST_MAIN(tst_singledoc)
#include "tst_singledoc.moc"
