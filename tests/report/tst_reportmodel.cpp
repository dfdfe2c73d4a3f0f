// The element tree, its HTML, and the report model's setters and builders.
#include "printreport.h"
#include "reportfixture.h"

#include <QtTest>

#include <memory>

namespace {
// Builds a one-entry attribute map for createElement; the value is written into the HTML as given,
// so a caller who wants quotes must include them, as in "'50%'".
QMap<QString, QString> attr(const QString& name, const QString& value)
{
    QMap<QString, QString> map;
    map.insert(name, value);
    return map;
}

// Takes ownership of the root and deletes the whole tree once the HTML is built, so the caller
// must not touch the pointer afterwards. Children added with add() are rendered through the root's
// getLabelEx.
QString render(elementBase* root)
{
    std::unique_ptr<elementBase> owned(root);
    return owned->getLabelEx();
}
} // namespace

// Each slot builds its own elements and reports, so no state carries from one test to the next.
class tst_reportmodel : public QObject
{
    Q_OBJECT

private slots:
    // The pairs column alternates name, value. Expected text shows each attribute as " name=value
    // ", so two attributes are separated by two spaces, and no attributes give an empty string.
    void attributeText_data();
    void attributeText();
    void rendering();
    void hiddenElements();
    void templateNumbersAndStrikes();
    void dataIsEscapedWhenRendered();
    void workedExample();
    void createTableRows();
    void fixedCellsKeepTheirPlace();
    void createDivTextAlwaysNumbered();
    void hideMask_data();
    void hideMask();
    void clinicalTypeFollowsPlateType();
    void ageText();
    void ageTextInLanguages_data();
    void ageTextInLanguages();
    void resultsSortedByItemOrder();
    void defaults();
};

void tst_reportmodel::attributeText_data()
{
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList {"width", "'100%'"} << " width='100%' ";
    // Inserted as width then style, but written style first, because m_mapAttr is a QMap and
    // iterates its keys in sorted order.
    QTest::newRow("two in name order") << QStringList {"width", "'100%'", "style", "'text-align: center;'"}
                                       << " style='text-align: center;'  width='100%' ";
    // Five names inserted out of order come out as colspan, rowspan, src, style, width. Unquoted
    // values stay unquoted.
    QTest::newRow("five") << QStringList {"width", "w", "src", "s", "rowspan", "r", "style", "y", "colspan", "c"}
                          << " colspan=c  rowspan=r  src=s  style=y  width=w ";
}

void tst_reportmodel::attributeText()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, expected);
    elementBase element(QStringLiteral("td"));
    // Steps by two and stops while a full pair remains, so an odd trailing name would be ignored.
    // Every row here has an even count.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        element.m_mapAttr.insert(pairs.at(i), pairs.at(i + 1));
    QCOMPARE(element.getAttr(), expected);
}

void tst_reportmodel::rendering()
{
    // A tagged element writes "<tag" + attributes + ">" + text + "</tag>". With no attributes a
    // lone space stays before ">", as in "<tr >".
    QCOMPARE(render(reportHtml::createElement<elementBase>("td", "A", attr("width", "'50%'"))),
        QString("<td  width='50%' >A</td>"));
    QCOMPARE(render(reportHtml::createElement<elementBase>("tr", {})), QString("<tr ></tr>"));

    // A tagless holder writes its text and children only; the children are
    // rendered with their own attributes.
    elementBase* holder = reportHtml::createElement<elementBase>(QString(), "x", attr("width", "'1'"));
    holder->add(reportHtml::createElement<elementBase>("p", "y", {}));
    // A null child is accepted and contributes nothing to the output.
    holder->add(nullptr);
    // Only "x" and the child appear: the holder's own width attribute is dropped because there is
    // no tag to carry it.
    QCOMPARE(render(holder), QString("x<p >y</p>"));

    // A place marker in the data is not filled again.
    QCOMPARE(render(reportHtml::createElement<elementBase>("td", "%1 %2", attr("width", "'%3'"))),
        QString("<td  width='%3' >%1 %2</td>"));
}

void tst_reportmodel::hiddenElements()
{
    // Disabling a plain elementBase removes it and all of its children from the output, here
    // giving an empty string.
    elementBase* row = reportHtml::createElement<elementBase>("tr", {});
    row->add(reportHtml::createElement<elementBase>("td", "shown", {}));
    row->enable(false, QString());
    QCOMPARE(render(row), QString());

    // A hidden child leaves no trace in a real report.
    elementBase* table = reportHtml::createElement<elementBase>("table", {});
    // add() returns the child it was given, which lets enable() be chained onto the new cell.
    table->add(reportHtml::createElement<elementBase>("td", "gone", {}))->enable(false, QString());
    QCOMPARE(render(table), QString("<table ></table>"));
}

void tst_reportmodel::templateNumbersAndStrikes()
{
    // An elementTemplate with template id 1 writes "<strong>1) </strong>" inside its tag, ahead of
    // its text.
    elementBase* shown = reportHtml::createElement<elementTemplate>("td", "B", {});
    shown->setTemplateId(1);
    QCOMPARE(render(shown), QString("<td ><strong>1) </strong>B</td>"));

    // Hidden: number and text struck together, the children struck through as well.
    elementBase* hidden = reportHtml::createElement<elementTemplate>("td", "B", attr("width", "'50%'"));
    hidden->setTemplateId(2);
    hidden->add(reportHtml::createElement<elementTemplate>("p", "c", {}));
    hidden->enable(false, QString());
    // Trace: the hidden td keeps its tag and width. Its number and text are wrapped in one <s>,
    // and the hidden parent strikes the child p's text inside that child's own tag.
    QCOMPARE(render(hidden), QString("<td  width='50%' ><s><strong>2) </strong>B</s><p ><s>c</s></p></td>"));

    // A hidden picture gives way to its replacement text, without an img tag.
    elementBase* holder = reportHtml::createElement<elementTemplate>(QString(), {});
    elementBase* img = holder->add(reportHtml::createElement<elementTemplate>("img", attr("src", "'./x.png'")));
    holder->setTemplateId(1);
    holder->enable(false, QString());
    // The second argument of enable is the text shown in place of a hidden picture.
    img->enable(false, "logo");
    // The tagless holder writes only its struck number. The hidden img writes its replacement
    // "logo" in <s>, with no img tag and no src.
    QCOMPARE(render(holder), QString("<s><strong>1) </strong></s><s>logo</s>"));

    elementBase* bare = reportHtml::createElement<elementTemplate>("img", attr("src", "'./x.png'"));
    bare->enable(false, QString());
    // With no template id set, no number is written. An empty replacement leaves an empty <s></s>.
    QCOMPARE(render(bare), QString("<s></s>"));
    // getType tells the two element kinds apart.
    QCOMPARE(elementTemplate("td").getType(), ntemplate);
    QCOMPARE(elementBase("td").getType(), nBase);
}

void tst_reportmodel::dataIsEscapedWhenRendered()
{
    const QString name = QStringLiteral("<b>Rex & Co</b>");
    elementBase* cell = reportHtml::createElement<elementBase>("td", name, {});
    // Stored as typed (the spreadsheet reads it), escaped in the HTML.
    QCOMPARE(cell->m_text, name);
    QCOMPARE(render(cell), QString("<td >&lt;b&gt;Rex &amp; Co&lt;/b&gt;</td>"));

    elementBase* hidden = reportHtml::createElement<elementTemplate>("td", name, {});
    hidden->enable(false, QString());
    QCOMPARE(render(hidden), QString("<td ><s>&lt;b&gt;Rex &amp; Co&lt;/b&gt;</s></td>"));

    elementBase* markup = reportHtml::createElement<elementBase>("td", "<b>bar</b>", {});
    // With raw HTML on, the text is written as markup instead of being escaped.
    markup->setRawHtml(true);
    QCOMPARE(render(markup), QString("<td ><b>bar</b></td>"));
}

void tst_reportmodel::workedExample()
{
    const QVector<itemInfo> cells = {itemInfo(ndefault, "A"), itemInfo(nOperator, "B"), itemInfo(ndefault, "C")};
    // setEnable takes a bit mask of options to hide, one bit per option at its enum value; here
    // only the operator cell is hidden.
    const int hideOperator = 1 << nOperator;

    printReport<elementBase> real;
    real.setEnable(hideOperator);
    // iniIndex restarts the template numbering. It is called again before each table so the
    // operator cell is numbered 1 every time.
    real.iniIndex();
    // The real report drops hidden B, so A and C share the single row of two columns, each 50%
    // (100 / 2).
    QCOMPARE(render(real.createTable(cells, 2, 100)),
        QString("<table  width='100%' ><tr ><td  width='50%' >A</td><td  width='50%' >C</td></tr></table>"));

    printReport<elementTemplate> sample;
    sample.setEnable(hideOperator);
    sample.iniIndex();
    // The sample keeps B in its place, struck and numbered, which pushes C onto a second row. Only
    // B carries a number in this table.
    QCOMPARE(render(sample.createTable(cells, 2, 100)),
        QString("<table  width='100%' ><tr ><td  width='50%' >A</td><td  width='50%' ><s><strong>1) "
                "</strong>B</s></td></tr><tr ><td  width='50%' >C</td></tr></table>"));
    sample.setEnable(0);
    sample.iniIndex();
    QCOMPARE(render(sample.createTable(cells, 2, 100)),
        QString("<table  width='100%' ><tr ><td  width='50%' >A</td><td  width='50%' ><strong>1) "
                "</strong>B</td></tr><tr ><td  width='50%' >C</td></tr></table>"));

    real.iniIndex();
    // In Fixed flow, hidden B still takes its place as an empty td, so C starts a second row;
    // visible cell text is wrapped in <p>.
    QCOMPARE(render(real.createTable(cells, 2, 100, printReport<elementBase>::cellFlow::Fixed)),
        QString("<table  width='100%' ><tr ><td  width='50%' ><p >A</p></td><td  width='50%' ></td></tr><tr "
                "><td  width='50%' ><p >C</p></td></tr></table>"));
}

void tst_reportmodel::createTableRows()
{
    printReport<elementBase> report;
    report.setEnable(0);
    // No cells give a table without any row.
    QCOMPARE(render(report.createTable({}, 3, 100)), QString("<table  width='100%' ></table>"));

    // Four cells in two columns fill two rows exactly: no empty third row.
    const QString full = render(report.createTable(
        {itemInfo(ndefault, "1"), itemInfo(ndefault, "2"), itemInfo(ndefault, "3"), itemInfo(ndefault, "4")}, 2, 100));
    // Four cells over two columns make exactly two rows.
    QCOMPARE(full.count("<tr >"), 2);

    // A hidden cell of a real report frees its place: 1, 3, 4 share the first row.
    report.setEnable(1 << nsubmitter);
    // Three columns give 33% per cell (100 / 3, truncated). With submitter hidden, 1, 3 and 4 fill
    // the first row.
    QCOMPARE(render(report.createTable({itemInfo(nOperator, "1"), itemInfo(nsubmitter, "2"), itemInfo(nPrintTime, "3"),
                                           itemInfo(nDiagnosis, "4")},
                 3, 100)),
        QString("<table  width='100%' ><tr ><td  width='33%' >1</td><td  width='33%' >3</td><td  width='33%' "
                ">4</td></tr></table>"));

    // Every cell hidden: one row that writes no cell.
    report.setEnable(-1 & ~1);
    QCOMPARE(render(report.createTable({itemInfo(nOperator, "1"), itemInfo(nsubmitter, "2")}, 3, 100)),
        QString("<table  width='100%' ><tr ></tr></table>"));

    // An element in place of text: it is added to the cell, never numbered.
    report.iniIndex();
    elementBase* inner = reportHtml::createElement<elementBase>("img", attr("src", "s"));
    // The fourth itemInfo argument is an element placed in the cell in place of text. One column
    // at width 50 gives a 50% table with a 100% cell.
    QCOMPARE(render(report.createTable({itemInfo(ndefault, QString(), {}, inner)}, 1, 50)),
        QString("<table  width='50%' ><tr ><td  width='100%' ><img  src=s ></img></td></tr></table>"));
    // The index is still 1 after iniIndex, so the placed element did not use up a number.
    QCOMPARE(report.getIndex(), 1);
}

void tst_reportmodel::fixedCellsKeepTheirPlace()
{
    printReport<elementBase> report;
    // With DevSN hidden and Fixed flow, the serial's cell stays as an empty first td while x and y
    // keep the second and third places.
    report.setEnable(1 << nDevSN);
    const auto fixed = printReport<elementBase>::cellFlow::Fixed;
    QCOMPARE(render(report.createTable(
                 {itemInfo(nDevSN, "SN"), itemInfo(ndefault, "x"), itemInfo(ndefault, "y")}, 3, 100, fixed)),
        QString("<table  width='100%' ><tr ><td  width='33%' ></td><td  width='33%' ><p >x</p></td><td  "
                "width='33%' ><p >y</p></td></tr></table>"));
    // Fixed flow with no cells also gives a table without rows.
    QCOMPARE(render(report.createTable({}, 2, 100, fixed)), QString("<table  width='100%' ></table>"));
}

void tst_reportmodel::createDivTextAlwaysNumbered()
{
    printReport<elementTemplate> sample;
    sample.setEnable(1 << nRemark);
    sample.iniIndex();
    // The sample numbers every div, ndefault included, whatever the table rule for plain cells.
    QCOMPARE(render(sample.createDivText(ndefault, "d")), QString("<div ><strong>1) </strong>d</div>"));
    // A hidden remark is still numbered (2) and is struck through, not removed.
    QCOMPARE(render(sample.createDivText(nRemark, "r")), QString("<div ><s><strong>2) </strong>r</s></div>"));

    printReport<elementBase> real;
    real.setEnable(1 << nRemark);
    // The real report's hidden div renders to nothing.
    QCOMPARE(render(real.createDivText(nRemark, "r")), QString());
    // The extra attribute map is passed through to the div tag.
    QCOMPARE(render(real.createDivText(nDiagnosis, "d", attr("style", "'x'"))), QString("<div  style='x' >d</div>"));
}

void tst_reportmodel::hideMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("shown");
    // Each row checks getEnable for one option under one mask. ndefault stays shown whatever the
    // mask.
    QTest::newRow("default, mask 0") << 0 << int(ndefault) << true;
    QTest::newRow("default, mask 4864") << 4864 << int(ndefault) << true;
    QTest::newRow("e-mail, 4864") << 4864 << int(nemail) << false;
    QTest::newRow("remark, 4864") << 4864 << int(nRemark) << false;
    QTest::newRow("serial, 4864") << 4864 << int(nDevSN) << false;
    QTest::newRow("phone, 4864") << 4864 << int(nphone) << true;
    QTest::newRow("logo, 4864") << 4864 << int(nlogo) << true;
    QTest::newRow("address, all") << 0x3FFE << int(naddress) << false;
}

void tst_reportmodel::hideMask()
{
    QFETCH(int, mask);
    QFETCH(int, option);
    QFETCH(bool, shown);
    printReport<elementBase> report;
    report.setEnable(mask);
    // The option column is stored as int, so it is cast back to reportOption before the lookup.
    QCOMPARE(report.getEnable(reportOption(option)), shown);
}

void tst_reportmodel::clinicalTypeFollowsPlateType()
{
    printReport<elementBase> report;
    report.setClinicalType(nAll); // before any format: format 0
    QCOMPARE(report.clinicalType(), nNone);
    // Clinical type is kept only when the plate type allows it. nA4clinical keeps nAll, while
    // nA5Horizontal below turns nAbNormal into nNone.
    report.setPlateType(nA4clinical);
    report.setClinicalType(nAll);
    QCOMPARE(report.clinicalType(), nAll);
    report.setPlateType(nA5Horizontal);
    report.setClinicalType(nAbNormal);
    QCOMPARE(report.clinicalType(), nNone);
}

void tst_reportmodel::ageText()
{
    printReport<elementBase> report;
    // In the default language the age is years plus "年" then months plus "月". An empty month drops
    // the month part, and empty years leave only "年".
    report.setAge("2", "3");
    QCOMPARE(report.age(), QString("2年3月"));
    report.setAge("5", QString());
    QCOMPARE(report.age(), QString("5年"));
    report.setAge(QString(), QString());
    QCOMPARE(report.age(), QString("年"));
}

void tst_reportmodel::ageTextInLanguages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("age");
    // Italian uses singular for 1. Russian uses "года" for 2 and "лет" for 5. Ukrainian uses
    // singular "рік" for 21, and French uses singular "an" for 0. An empty month omits the month
    // part.
    QTest::newRow("Italian, one") << "Italian"
                                  << "1"
                                  << "1"
                                  << "1 anno 1 mese";
    QTest::newRow("Italian, more") << "Italian"
                                   << "3"
                                   << "2"
                                   << "3 anni 2 mesi";
    QTest::newRow("Russian, few") << "Russian"
                                  << "2"
                                  << "3"
                                  << "2 года 3 месяца";
    QTest::newRow("Russian, many") << "Russian"
                                   << "5"
                                   << "11"
                                   << "5 лет 11 месяцев";
    QTest::newRow("Ukrainian, one") << "Ukrainian"
                                    << "21"
                                    << ""
                                    << "21 рік";
    QTest::newRow("French, zero") << "French"
                                  << "0"
                                  << "6"
                                  << "0 an 6 mois";
    QTest::newRow("English") << "English"
                             << "1"
                             << "2"
                             << "1 year 2 months";
    // Text that is no number keeps the plain unit.
    QTest::newRow("not a number") << "Italian"
                                  << "?"
                                  << ""
                                  << "? anni ";
}

// The unit follows the number's plural in the report's language.
void tst_reportmodel::ageTextInLanguages()
{
    QFETCH(QString, lang);
    QFETCH(QString, years);
    QFETCH(QString, months);
    QFETCH(QString, age);
    // The environment sets the report language for this row and lives until the row ends.
    ReportFixture::Env env(lang);
    printReport<elementBase> report;
    report.setAge(years, months);
    QCOMPARE(report.age(), age);
}

void tst_reportmodel::resultsSortedByItemOrder()
{
    QVector<printResult> rows;
    // XYZ is a name the item order does not know; the other four are given out of order.
    for (const char* name : {"fSAA", "ALT", "XYZ", "TP", "ALB"}) {
        printResult r;
        r.m_projectName = QString::fromLatin1(name);
        rows.append(r);
    }
    printReport<elementBase> report;
    report.setPrintResult(rows);
    QStringList order;
    for (const printResult& r : report.printResults())
        order << r.m_projectName;
    // Unknown items rank with the first one (ALB) at the front.
    QCOMPARE(order.mid(2), QStringList({"TP", "ALT", "fSAA"}));
    QVERIFY(order.mid(0, 2).contains("XYZ") && order.mid(0, 2).contains("ALB"));
}

void tst_reportmodel::defaults()
{
    const printResult r;
    // A default printResult's target is the string "0", not an empty string.
    QCOMPARE(r.m_target, QString("0"));
    QVERIFY(r.m_projectName.isEmpty() && r.m_result.isEmpty() && r.m_organ.isEmpty());
    const reportMainInfo info;
    QCOMPARE(info.m_testType, 0);
    QVERIFY(info.m_petName.isEmpty());
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(tst_reportmodel)
#include "tst_reportmodel.moc"
