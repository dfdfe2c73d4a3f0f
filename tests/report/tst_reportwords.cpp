// Words on paper: every word the report prints comes out of the PDF whole, in
// every language: no word broken across two lines where it fits its column
// ("Высокие показате" / "ли"), no cell run into the next one ("Valeurs de
// référenceBas"). And the fitting itself on small tables: a column takes the
// room its widest word needs from columns that can spare it, and where no
// column can, the cell's text shrinks.
#include "printreportex.h"
#include "printtool.h"
#include "reportfixture.h"
#include "wordfit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include <memory>

namespace {
const QStringList kLanguages
    = {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};

// The CJK radicals pdftotext gives for some shared glyphs (⼼ for 心) folded
// back into the ideographs; nothing else is folded, so that a line break
// means the same on both sides.
QString foldRadicals(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c >= 0x2E80 && c <= 0x2FDF)
            text.replace(i, 1, text.mid(i, 1).normalized(QString::NormalizationForm_KC));
    }
    return text;
}

// The words of a report's HTML: tags dropped, entities decoded.
QStringList sourceWords(const QString& html)
{
    QString text = html;
    text.replace(QRegularExpression("<[^>]*>"), " ");
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'").replace("&amp;", "&");
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// The words of a PDF, as printed.
QStringList pdfWords(const QString& path)
{
    const QString text = foldRadicals(ReportFixture::run("pdftotext", {"-layout", path, "-"}));
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Whether a printed word is a whole word of the texts, or a piece of one cut
// where a line may break (after a hyphen, between ideographs).
class wordList
{
public:
    explicit wordList(const QStringList& words)
    {
        for (const QString& word : words)
            m_words.insert(word);
    }

    bool holds(const QString& printed) const
    {
        if (m_words.contains(printed))
            return true;
        for (const QString& word : m_words) {
            for (int at = word.indexOf(printed); at >= 0; at = word.indexOf(printed, at + 1))
                if (canBreak(word, at) && canBreak(word, at + printed.size()))
                    return true;
        }
        return false;
    }

private:
    static bool canBreak(const QString& word, int at)
    {
        if (at == 0 || at == word.size())
            return true;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, word);
        finder.setPosition(at);
        return finder.isAtBoundary();
    }

    QSet<QString> m_words;
};

// The printed words that are not words of the texts: pieces of a broken word,
// or two cells run together.
QStringList strayWords(const QString& pdf, const QStringList& html)
{
    QStringList source;
    for (const QString& part : html)
        source += sourceWords(part);
    // The page numbers, "k / N" or run together as "k/N".
    source << "/";
    for (int pages = 1; pages <= 20; ++pages)
        for (int page = 1; page <= pages; ++page)
            source << QString::number(page) << QString("%1/%2").arg(page).arg(pages);
    const wordList words(source);
    QStringList stray;
    for (const QString& printed : pdfWords(pdf))
        if (!words.holds(printed))
            stray << printed;
    stray.removeDuplicates();
    return stray;
}

template <typename R>
void fillLocal(R& report, const QString& lang, bool chart, int plate, int mask)
{
    ReportFixture::fill(report, lang, chart, plate, plate == nA5Horizontal ? nNone : nAll, mask);
    report.setPrintResult(ReportFixture::localResults(lang));
    report.setReportMainInfo(ReportFixture::localInfo(lang));
}

// Lays out one table the way the report lays out its parts.
struct tableDoc
{
    QTextDocument document;
    QTextTable* table = nullptr;

    tableDoc(const QString& rowHtml, qreal width)
    {
        document.setTextWidth(width);
        wordFit::setHtml(
            document, "<table width='100%' style='border-collapse: collapse;'><tr>" + rowHtml + "</tr></table>");
        table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
    }

    QTextBlock cellBlock(int column) const { return document.findBlock(table->cellAt(0, column).firstPosition()); }

    int lines(int column) const { return cellBlock(column).layout()->lineCount(); }

    // The lines of a cell as printed: the invisible marks that keep numbers
    // whole left out.
    QStringList lineTexts(int column) const
    {
        const QTextBlock block = cellBlock(column);
        QStringList lines;
        for (int l = 0; l < block.layout()->lineCount(); ++l) {
            const QTextLine line = block.layout()->lineAt(l);
            lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).remove(QChar(0x200B));
        }
        return lines;
    }

    qreal room(int column) const { return cellBlock(column).layout()->lineAt(0).width(); }

    qreal fontScale(int column) const
    {
        const QFont font = cellBlock(column).begin().fragment().charFormat().font().resolve(document.defaultFont());
        const QFont base = document.defaultFont();
        return base.pixelSize() > 0 ? qreal(font.pixelSize()) / base.pixelSize()
                                    : font.pointSizeF() / base.pointSizeF();
    }
};
} // namespace

class tst_reportwords : public QObject
{
    Q_OBJECT

private slots:
    void wordsWholeOnPaper_data();
    void wordsWholeOnPaper();
    void columnTakesRoomItsWordNeeds();
    void cellShrinksWhereNoColumnHasRoom();
    void numbersStayWhole_data();
    void numbersStayWhole();
};

void tst_reportwords::wordsWholeOnPaper_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("kind");
    for (const QString& lang : kLanguages)
        for (const char* kind : {"A4 bar, clinical", "A5 arrow", "print settings sample", "single document"})
            QTest::newRow(qPrintable(lang + ", " + kind)) << lang << QString::fromLatin1(kind);
}

// The parts go through printTool as each output hands them over; the PDF's
// text layer shows what the paper shows.
void tst_reportwords::wordsWholeOnPaper()
{
    QFETCH(QString, lang);
    QFETCH(QString, kind);
    ReportFixture::Env env(lang);
    const QString pdf = env.dir().filePath("report.pdf");
    const int mask = 0; // everything shown
    QStringList html;
    std::unique_ptr<printTool> tool;
    if (kind == "single document") {
        printReport<elementBase> report;
        fillLocal(report, lang, true, nA4clinical, mask);
        html << report.getHtmlText(report.printResults(), printReport<elementBase>::nFull);
        tool = std::make_unique<printTool>(html.first(), nA4clinical);
    } else if (kind == "print settings sample") {
        printReportEx<elementTemplate> sample;
        fillLocal(sample, lang, true, nA4clinical, 4864); // hidden items struck through
        sample.iniIndex();
        html << sample.getHtmlPageHeader() << sample.getHtmlResult(sample.printResults()) << sample.getHtmlPageFooter();
        tool = std::make_unique<printTool>(nA4clinical);
    } else {
        const bool a4 = kind.startsWith("A4");
        printReportEx<elementBase> report;
        fillLocal(report, lang, a4, a4 ? nA4clinical : nA5Horizontal, mask);
        html << report.getHtmlPageHeader() << report.getHtmlResult(report.printResults()) << report.getHtmlPageFooter();
        tool = std::make_unique<printTool>(a4 ? nA4clinical : nA5Horizontal);
    }
    if (html.size() == 3) {
        tool->setPageHeader(html.at(0));
        tool->setMainBody(html.at(1));
        tool->setPageFooter(html.at(2));
    }
    QVERIFY(tool->pdf(pdf));
    const QStringList stray = strayWords(pdf, html);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(" | ")));
}

void tst_reportwords::columnTakesRoomItsWordNeeds()
{
    // A tenth of 600 px cannot hold "Аланинаминотрансфераза" nor
    // "показатели"; the wide text column can spare the room.
    tableDoc doc("<td width='15%'>Аланинаминотрансфераза(ALT)</td>"
                 "<td width='10%' align='center'>Высокие показатели</td>"
                 "<td width='75%'>Повышение активности фермента наблюдается при поражении печени</td>",
        600);
    QVERIFY(doc.table);
    QCOMPARE(doc.lines(0), 1);
    QCOMPARE(doc.lines(1), 2); // between the words, not inside one
    QCOMPARE(doc.cellBlock(1).layout()->lineAt(1).textStart(), QString("Высокие ").size());
    QVERIFY(doc.room(2) < 0.75 * 600 - 20);
    QCOMPARE(doc.fontScale(0), 1.0);

    // Columns whose words fit keep their shares.
    tableDoc fitting("<td width='20%'>Bas</td><td width='80%'>Valeurs de référence</td>", 600);
    QVERIFY(qAbs(fitting.room(0) - 0.2 * 600) < 8);
}

void tst_reportwords::cellShrinksWhereNoColumnHasRoom()
{
    struct row
    {
        const char* html;
        qreal width;
        qreal scale; // of the first cell's text, at most
        bool broken; // the first cell's word
    };
    // Both halves need more than they have: the long word's cell gets a
    // smaller font and stays on one line. A word twice too wide shrinks as
    // far as it may and then breaks.
    const row rows[] = {
        {"<td width='50%'>Аланинаминотрансфераза</td><td width='50%'>Лактатдегидрогеназа</td>", 300, 0.9, false},
        {"<td width='50%'>Аланинаминотрансфераза</td><td width='50%'>Лактатдегидрогеназа</td>", 150, 0.6, true},
        {"<td width='50%'>ALT</td><td width='50%'>Lactate</td>", 300, 1.0, false},
    };
    for (const row& r : rows) {
        tableDoc doc(QString::fromUtf8(r.html), r.width);
        QVERIFY(doc.table);
        QVERIFY2(doc.fontScale(0) <= r.scale, qPrintable(QString::number(doc.fontScale(0))));
        QVERIFY(doc.fontScale(0) > 0.59);
        QCOMPARE(doc.lines(0) > 1, r.broken);
    }
}

void tst_reportwords::numbersStayWhole_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("lines"); // of the first cell
    // Qt breaks a number that opens a cell after its first digit ("0." above
    // "000123457"), and never after a range's hyphen before a digit.
    const QString wide = "<td width='%1%'>%2</td><td width='%3%'>Аланинаминотрансфераза Лактатдегидрогеназа</td>";
    QTest::newRow("a range wider than its column, no room beside")
        << wide.arg(10).arg("0.000123457-0.000987654").arg(90) << 300.0 << QStringList {"0.000123457-", "0.000987654"};
    QTest::newRow("a range with room beside")
        << wide.arg(10).arg("3.88889-6.11111").arg(90) << 600.0 << QStringList {"3.88889-6.11111"};
    QTest::newRow("a negative range, no room beside")
        << wide.arg(10).arg("-5.5--1.5").arg(90) << 250.0 << QStringList {"-5.5-", "-1.5"};
    // Smaller than the smallest scale a word gets: a word may break there,
    // a number may not.
    QTest::newRow("a number in a column too narrow for it, no room beside")
        << wide.arg(5).arg("0.000123457 mmol/L").arg(95) << 300.0 << QStringList {"0.000123457 ", "mmol/L"};
    QTest::newRow("a decimal comma, no room beside")
        << wide.arg(5).arg("1,23456 g/L").arg(95) << 300.0 << QStringList {"1,23456 ", "g/L"};
}

// A number is never broken: a range wider than its column breaks after the
// hyphen between its bounds, or stays on one line where the columns beside
// it can spare the room.
void tst_reportwords::numbersStayWhole()
{
    QFETCH(QString, row);
    QFETCH(qreal, width);
    QFETCH(QStringList, lines);
    tableDoc doc(row, width);
    QVERIFY(doc.table);
    QCOMPARE(doc.lineTexts(0), lines);
}

QTEST_MAIN(tst_reportwords)
#include "tst_reportwords.moc"
