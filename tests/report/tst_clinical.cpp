// The clinical-significance section: which items print which stored texts,
// in Chinese and in other languages, through the translated High/Low words.
#include "printreportex.h"
#include "reportfixture.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Builds one result row for the section. The value also becomes the shown result through
// QString::number. The full name defaults to empty, so the row shows the bare abbreviation unless
// a full name is given.
printResult item(const char* name, double value, double down, double up, const char* fullName = "")
{
    printResult r;
    r.m_projectName = QString::fromLatin1(name);
    r.m_projectFullName = QString::fromUtf8(fullName);
    r.m_dbresult = value;
    r.m_down = down;
    r.m_up = up;
    r.m_result = QString::number(value);
    return r;
}

// Reads the stored text for one item and one High or Low word from the given table. The table name
// is spliced into the statement because only values can be bound. An empty string comes back when
// the query fails or finds no row.
QString storedText(const QString& table, const QString& name, const QString& word)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT remark FROM \"%1\" WHERE projectname = ? AND projectvalue = ?").arg(table));
    query.addBindValue(name);
    query.addBindValue(word);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The rows of the section: for each row its cells' texts joined by "|".
QStringList rows(elementBase* root)
{
    QStringList out;
    if (!root)
        return out;
    // The section is two levels deep below its root: groups hold rows and rows hold cells. A null
    // root gives no rows.
    for (elementBase* group : root->m_childs)
        for (elementBase* row : group->m_childs) {
            QStringList cells;
            for (elementBase* cell : row->m_childs)
                cells << cell->m_text;
            out << cells.join('|');
        }
    return out;
}

// Keeps the built section alive beside its flattened rows; the unique_ptr deletes what
// getClinicals returned.
struct section
{
    std::unique_ptr<elementBase> root;
    QStringList rows;
};

// Builds the clinical section of an A4 clinical report for the given results. The hide sets reach
// the report only when inMemory is true. Otherwise the report takes its hide lists from the
// print-settings file, which hideListsFromFile relies on.
section build(printClinicalType type, const QVector<printResult>& results, const QSet<QString>& hideHigh = {},
    const QSet<QString>& hideLow = {}, bool inMemory = false)
{
    printReportEx<elementBase> report;
    report.setPlateType(nA4clinical);
    report.setClinicalType(type);
    if (inMemory) {
        report.setHighProjectHide(hideHigh);
        report.setLowProjectHide(hideLow);
    }
    section s;
    s.root.reset(report.getClinicals(results));
    s.rows = rows(s.root.get());
    return s;
}
} // namespace

class tst_clinical : public QObject
{
    Q_OBJECT

private slots:
    void noneBuildsNothing();
    void abnormalItems();
    void allItemsBothRows();
    void hiddenSides();
    void ratioItems();
    void repeatsOfOneItem();
    void missingValueIsNotLow();
    void missingStoredSide();
    void hideListsFromFile();
    void languages_data();
    void languages();
    void bodyBlock();
};

void tst_clinical::noneBuildsNothing()
{
    ReportFixture::Env env;
    // nNone gives a null root, not an empty one.
    QVERIFY(!build(nNone, {item("ALT", 500, 10, 100)}).root);
    // Format 0 (A5 landscape) never has a section.
    printReportEx<elementBase> report;
    report.setPlateType(nA5Horizontal);
    report.setClinicalType(nAll);
    QVERIFY(!report.getClinicals({item("ALT", 500, 10, 100)}));
}

void tst_clinical::abnormalItems()
{
    ReportFixture::Env env;
    const QString high = storedText("clinical", "ALT", "高");
    QVERIFY(!high.isEmpty());

    // Values on a bound count as in range: ALT 100 against an upper bound of 100 and AST 10
    // against a lower bound of 10 print nothing. The root is still built, only empty.
    section inRange = build(nAbNormal, {item("ALT", 50, 10, 100), item("ALT", 100, 10, 100), item("AST", 10, 10, 50)});
    QVERIFY(inRange.root);
    QVERIFY(inRange.root->isEmpty());

    // ALT 256 lies above 100, so its row shows the full name with the abbreviation in brackets,
    // the High word and the stored High text. AST 20, within 0 to 50, adds no row.
    section above = build(nAbNormal, {item("ALT", 256, 10, 100, "丙氨酸氨基转移酶"), item("AST", 20, 0, 50)});
    QCOMPARE(above.rows, QStringList {"丙氨酸氨基转移酶(ALT)|高|" + high});
    // The row's HTML gives the name, word and text cells 15, 10 and 75 percent of the width, with
    // the word centred.
    QVERIFY(above.root->getLabelEx().startsWith("<tr ><td  width=15% >丙氨酸氨基转移酶(ALT)</td><td  align=center  "
                                                "width=10% >高</td><td  width=75% >"));

    // No range (both bounds <= 0): never abnormal.
    QVERIFY(build(nAbNormal, {item("ALT", 256, 0, 0)}).rows.isEmpty());
    // Below: the Low text; the display name is the abbreviation when there is no full name.
    QCOMPARE(build(nAbNormal, {item("GLU", 2, 3.89, 7.95)}).rows,
        QStringList {"GLU|低|" + storedText("clinical", "GLU", "低")});
}

void tst_clinical::allItemsBothRows()
{
    ReportFixture::Env env;
    // In nAll mode even an in-range item prints both texts. The first row carries the name, the
    // High word and its text; the second row carries only the Low word and its text.
    section s = build(nAll, {item("ALT", 50, 10, 100, "丙氨酸氨基转移酶")});
    QCOMPARE(s.rows,
        QStringList({"丙氨酸氨基转移酶(ALT)|高|" + storedText("clinical", "ALT", "高"),
            "低|" + storedText("clinical", "ALT", "低")}));
    // The name cell spans both rows, which is why the second row has one cell fewer.
    QVERIFY(s.root->getLabelEx().startsWith("<tr ><td  rowspan='2'  width=15% >"));
}

void tst_clinical::hiddenSides()
{
    ReportFixture::Env env;
    // High hidden in "all": one row, the Low text with the name cell.
    section s = build(nAll, {item("ALT", 50, 10, 100)}, {"ALT"}, {}, true);
    QCOMPARE(s.rows, QStringList {"ALT|低|" + storedText("clinical", "ALT", "低")});
    // Both hidden: nothing.
    QVERIFY(build(nAll, {item("ALT", 50, 10, 100)}, {"ALT"}, {"ALT"}, true).rows.isEmpty());
    // Abnormal high item whose High text is hidden: nothing.
    QVERIFY(build(nAbNormal, {item("ALT", 500, 10, 100)}, {"ALT"}, {}, true).rows.isEmpty());
}

void tst_clinical::ratioItems()
{
    ReportFixture::Env env;
    // A/G prints both its texts when ALB is abnormal, whatever its own value.
    section flagged = build(nAbNormal, {item("ALB", 45, 22, 39), item("A/G", 0.8, 0.6, 1.1)});
    QCOMPARE(flagged.rows.size(), 3);
    QVERIFY(flagged.rows.at(1).startsWith("A/G|高|"));
    QVERIFY(flagged.rows.at(2).startsWith("低|"));
    // Components in range or absent: nothing for A/G.
    QVERIFY(
        build(nAbNormal, {item("ALB", 30, 22, 39), item("GLOB", 30, 25, 45), item("A/G", 5, 0.6, 1.1)}).rows.isEmpty());
    QVERIFY(build(nAbNormal, {item("A/G", 5, 0.6, 1.1)}).rows.isEmpty());
    // Split at "/" (BUN/CRE: CRE abnormal).
    QCOMPARE(build(nAbNormal, {item("CRE", 300, 44, 159), item("BUN/CRE", 20, 12, 38)}).rows.size(), 3);
    // Split at "*" (Ca*P: Ca abnormal).
    QCOMPARE(
        build(nAbNormal, {item("Ca", 3.5, 1.98, 3), item("PHOS", 1, 0.81, 2.19), item("Ca*P", 1, 0, 0)}).rows.size(),
        3);
}

void tst_clinical::repeatsOfOneItem()
{
    ReportFixture::Env env;
    // Adjacent repeats, first in range then above: one entry, the first's full name.
    section s = build(nAbNormal, {item("ALT", 50, 10, 100, "第一"), item("ALT", 500, 10, 100, "第二")});
    QCOMPARE(s.rows.size(), 1);
    QVERIFY(s.rows.first().startsWith("第一(ALT)|高|"));
    // Not adjacent: two identical entries.
    section apart = build(nAbNormal, {item("ALT", 500, 10, 100), item("AST", 20, 0, 50), item("ALT", 500, 10, 100)});
    QCOMPARE(apart.rows.size(), 2);
    QCOMPARE(apart.rows.at(0), apart.rows.at(1));
}

void tst_clinical::missingValueIsNotLow()
{
    ReportFixture::Env env;
    // -1000 marks a missing result; although it is below 2.84 it prints no Low text.
    QVERIFY(build(nAbNormal, {item("TC", -1000, 2.84, 8.27)}).rows.isEmpty());
    // Nor is a result that is no number (">500" as received), in the single
    // document's texts item by item either.
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(build(nAbNormal, {item("GLU", noNumber, 3.89, 7.95)}).rows.isEmpty());
    printReportEx<elementBase> report;
    // getClinical takes the upper bound before the lower one. A missing or NaN value gives null,
    // while 2, below 3.89, gives a block.
    for (const double value : {-1000.0, noNumber})
        QVERIFY(!std::unique_ptr<elementBase>(report.getClinical("GLU", QString(), value, 7.95, 3.89)));
    QVERIFY(std::unique_ptr<elementBase>(report.getClinical("GLU", QString(), 2, 7.95, 3.89)));
}

void tst_clinical::missingStoredSide()
{
    ReportFixture::Env env;
    QSqlQuery query;
    // Only ZZ's High text is stored, so the item prints nothing in either mode, not even for a
    // value above its range.
    QVERIFY(query.exec("INSERT INTO clinical (projectname, projectvalue, remark) VALUES ('ZZ', '高', 'only high')"));
    QVERIFY(build(nAll, {item("ZZ", 500, 10, 100)}).rows.isEmpty());
    QVERIFY(build(nAbNormal, {item("ZZ", 500, 10, 100)}).rows.isEmpty());
}

void tst_clinical::hideListsFromFile()
{
    ReportFixture::Env env;
    {
        QSettings settings("./saveFile/printsetting.ini", QSettings::IniFormat);
        settings.beginGroup("/systemCfg");
        settings.setValue("clinicalUpDis", QJsonArray {"ALT", 5});
        settings.setValue("clinicalDownDis", QJsonArray {"AST"});
    }
    // The file hides ALT's High text and AST's Low text, so each item keeps only its other side,
    // each with its name cell.
    section s = build(nAll, {item("ALT", 50, 10, 100), item("AST", 20, 0, 50)});
    QCOMPARE(s.rows.size(), 2);
    QVERIFY(s.rows.at(0).startsWith("ALT|低|"));
    QVERIFY(s.rows.at(1).startsWith("AST|高|"));
    // The sample's own choices ignore the file.
    QCOMPARE(build(nAll, {item("ALT", 50, 10, 100)}, {}, {}, true).rows.size(), 2);
}

void tst_clinical::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("highWord");
    QTest::addColumn<QString>("lowWord");
    QTest::addColumn<QString>("title");
    QTest::newRow("Chinese") << "Chinese"
                             << "高"
                             << "低"
                             << "临床意义";
    QTest::newRow("English") << "English"
                             << "High"
                             << "Low"
                             << "Clinical significance";
    QTest::newRow("French") << "French"
                            << "Élevé"
                            << "Faible"
                            << "Signification clinique";
}

void tst_clinical::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, highWord);
    QFETCH(QString, lowWord);
    QFETCH(QString, title);
    ReportFixture::Env env(language);
    // The stored texts come from the table the fixture names for the language.
    const QString table = QString::fromLatin1(ReportFixture::languageByName(language).table);
    const QString altHigh = storedText(table, "ALT", highWord);
    const QString astLow = storedText(table, "AST", lowWord);
    QVERIFY(!altHigh.isEmpty() && !astLow.isEmpty());
    // ALT above its range, AST inside.
    const QVector<printResult> results = {item("ALT", 256, 10, 100, "ALT full"), item("AST", 20, 10, 50, "AST full")};

    for (printClinicalType type : {nNone, nAbNormal, nAll}) {
        printReportEx<elementBase> report;
        // Each clinical mode renders the full report body from the same two results. The title and
        // ALT's High text appear in every mode but nNone; AST's Low text appears only in nAll.
        ReportFixture::fill(report, language, true, nA4clinical, type, 4864, 0);
        report.setPrintResult(results);
        const QString body = report.getHtmlResult(report.printResults());
        const bool hasTitle = body.contains(QString(">%1</div>").arg(title));
        // Only the first 30 characters of the HTML-escaped stored text are looked for in the body.
        const bool hasAltHigh = body.contains(altHigh.toHtmlEscaped().left(30));
        const bool hasAstLow = body.contains(astLow.toHtmlEscaped().left(30));
        QCOMPARE(hasTitle, type != nNone);
        QCOMPARE(hasAltHigh, type != nNone);
        QCOMPARE(hasAstLow, type == nAll);
        if (type != nNone)
            QVERIFY(body.contains(QString(">%1</td>").arg(highWord.toHtmlEscaped())));
        // A name in letters may wrap before its abbreviation.
        if (type != nNone)
            QVERIFY(body.contains(">ALT full (ALT)</td>"));
    }
}

void tst_clinical::bodyBlock()
{
    ReportFixture::Env env;
    printReportEx<elementBase> report;
    ReportFixture::fill(report, "Chinese", true, nA4clinical, nAbNormal, 4864, 0);
    // Every result in range: no title, no rule, but the note is printed.
    report.setPrintResult({item("ALT", 50, 10, 100)});
    QString body = report.getHtmlResult(report.printResults());
    QVERIFY(!body.contains("临床意义") && !body.contains("<hr"));
    QVERIFY(body.contains("<p  style='font-style: italic;border: 2px solid black;' >注："));

    report.setPrintResult({item("ALT", 500, 10, 100)});
    body = report.getHtmlResult(report.printResults());
    // One result above its range brings in the title, the table starting with ALT's row, and a
    // rule after the table.
    QVERIFY(body.contains("color:#4996aa;' >临床意义</div><table  style='margin:4px;'  width='100%' ><tr ><td  "
                          "width=15% >ALT</td>"));
    QVERIFY(body.contains("</table><hr ></hr>"));
}

QTEST_MAIN(tst_clinical)
#include "tst_clinical.moc"
