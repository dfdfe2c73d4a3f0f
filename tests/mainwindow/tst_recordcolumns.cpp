// Records as clinics have them (analyzer serials that differ only at their
// end, long pet IDs and sample numbers, owners with two family names, every
// panel) in the record list of the main window on a 1366 x 768 screen and in
// the recycle bin, in every interface language. The texts need more width
// than the list has, so cells are cut; two records that differ in an ID or
// a panel must still be drawn differently, a panel keeps its whole number of
// tests, and a cut cell shows its whole text as a tool tip.

#include "headingcheck.h"
#include "historyrecord.h"
#include "indexfixture.h"
#include "showntip.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QScrollBar>
#include <QToolTip>

namespace {

const char* const kLanguages[]
    = {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};

constexpr int kRecords = 20;
constexpr int kPanels = 9;

// The columns that tell records apart: panel, pet ID, sample number, device ID.
const int kTellingColumns[] = {2, 5, 6, 8};

const char* const kDevices[] = {"VC2A07001583", "VC2A02000377", "VC2A07001589", "VC2A02000371"};

const char* const kOwners[] = {"María José García-Villanueva de la Torre", "Jean-Baptiste Moreau-Lefèvre",
    "Анна Константиновна Преображенская", "Giuseppe Alessandro Bianchi-Rossi", "Nguyễn Thị Phương Thảo"};

const char* const kPets[] = {"Bella", "Maximilian", "Пушистик", "旺财"};

PanelChkResult clinicRecord(int i, const QDateTime& when, int state)
{
    PanelChkResult record = IndexFixture::record(
        when.addSecs(-60 * i), QString::fromUtf8(kOwners[i % 5]), QString::fromLatin1(kDevices[i % 4]));
    record.panelid = i % kPanels;
    record.state = state;
    const bool cat = i % 3 == 1;
    record.speciesname = cat ? QStringLiteral("猫") : QStringLiteral("狗");
    record.patientinfo = QStringLiteral(R"({"age":"400","id":"PID-20240315-%1","division":"%2","sex":"雄性",)"
                                        R"("name":"%3","number":"SMP-240315-%4"})")
                             .arg(87 + i, 4, 10, QLatin1Char('0'))
                             .arg(record.speciesname)
                             .arg(QString::fromUtf8(kPets[i % 4]))
                             .arg(42 + i, 4, 10, QLatin1Char('0'));
    return record;
}

// The tool tip a cell gives when the mouse rests on it; empty for none.
QString tipOf(QTableWidget* table, int row, int column)
{
    QToolTip::hideText();
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.rect = table->visualRect(index);
    QHelpEvent help(QEvent::ToolTip, option.rect.center(), table->viewport()->mapToGlobal(option.rect.center()));
    const bool shown = table->itemDelegate()->helpEvent(&help, table, option, index);
    return shown ? shownToolTip() : QString();
}

// Every cell of the columns that tell records apart, as the table draws it
// (no row selected or current), scrolled into view as needed.
QHash<QPair<int, int>, QImage> drawnCells(QTableWidget* table)
{
    table->clearSelection();
    table->setCurrentIndex(QModelIndex());
    QHash<QPair<int, int>, QImage> cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The main list hides its first column, which cannot be scrolled to.
        table->scrollToItem(table->item(row, kTellingColumns[0]));
        QCoreApplication::processEvents();
        const QImage shot = table->viewport()->grab().toImage();
        for (int column : kTellingColumns)
            cells.insert({row, column}, shot.copy(table->visualRect(table->model()->index(row, column))));
    }
    return cells;
}

// Empty when the table shows every column without sideways scrolling, draws
// rows with different texts in a telling column differently and gives a cut
// cell's whole text as its tip; else what fails.
QString tellingProblem(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    if (header->length() > table->viewport()->width())
        return QStringLiteral("the columns need %1 of %2 pixels").arg(header->length()).arg(table->viewport()->width());
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString problem = headingProblem(table, column);
        if (!problem.isEmpty())
            return problem;
    }
    const QHash<QPair<int, int>, QImage> cells = drawnCells(table);
    for (int column : kTellingColumns) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString text = table->item(row, column)->text();
            if (!cellProblem(table, row, column).isEmpty() && tipOf(table, row, column) != text)
                return QStringLiteral("column %1 \"%2\" is cut without its whole text as tip").arg(column).arg(text);
            for (int other = row + 1; other < table->rowCount(); ++other) {
                if (table->item(other, column)->text() != text
                    && cells.value({row, column}) == cells.value({other, column}))
                    return QStringLiteral("column %1, %2 px: \"%3\" and \"%4\" are drawn alike")
                        .arg(column)
                        .arg(header->sectionSize(column))
                        .arg(text, table->item(other, column)->text());
            }
        }
    }
    return QString();
}

// The style of the application, noting the text each cell is drawn with as
// the style lays it out: whole where it fits the cell's room, else cut as
// the style cuts it.
class DrawnTexts : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_ItemViewItem && cell && cell->index.isValid()) {
            const int margin = pixelMetric(PM_FocusFrameHMargin, option, widget) + 1;
            const int room = subElementRect(SE_ItemViewItemText, cell, widget).width() - 2 * margin;
            QTextLayout layout(cell->text, cell->font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e6);
            layout.endLayout();
            shown[{cell->index.row(), cell->index.column()}] = line.naturalTextWidth() > room
                ? QFontMetrics(cell->font).elidedText(cell->text, cell->textElideMode, room)
                : cell->text;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QHash<QPair<int, int>, QString> shown;
};

// The last number of a text, in digits or a Chinese numeral counting 项;
// empty when it has none.
QString lastNumber(const QString& text)
{
    QString number;
    auto matches = QRegularExpression(QStringLiteral("\\d+|[〇零一二三四五六七八九十百]+(?=项)")).globalMatch(text);
    while (matches.hasNext())
        number = matches.next().captured();
    return number;
}

} // namespace

class TestRecordColumns : public QObject
{
    Q_OBJECT

private slots:
    void listTellsRecordsApart_data();
    void listTellsRecordsApart();
    void listKeepsPanelCounts_data();
    void listKeepsPanelCounts();
    void binTellsRecordsApart_data();
    void binTellsRecordsApart();
};

void TestRecordColumns::listTellsRecordsApart_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages)
        QTest::newRow(language) << language;
}

void TestRecordColumns::listTellsRecordsApart()
{
    QFETCH(QString, language);
    IndexFixture fx;
    const QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < kRecords; ++i)
        QVERIFY(fx.addRecord(clinicRecord(i, when, 1)));
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    // The maximised window on a 1366 x 768 screen, less the task bar.
    w->setWindowState(Qt::WindowNoState);
    w->resize(1366, 728);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), kRecords);
    QSet<QString> panels;
    for (int row = 0; row < list->rowCount(); ++row)
        panels << list->item(row, 2)->text();
    QCOMPARE(panels.size(), kPanels);
    // The data is more than the list can show whole.
    QVERIFY(!cellProblem(list, 0, 4).isEmpty());

    const QString problem = tellingProblem(list);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRecordColumns::listKeepsPanelCounts_data()
{
    listTellsRecordsApart_data();
}

// However the panel column is cut, each panel shows its whole number of
// tests, wherever the language puts it ("Đĩa chẩn đoán toàn diện 22 thông
// số", "电解质9项盘片"): a cut number reads as another count.
void TestRecordColumns::listKeepsPanelCounts()
{
    QFETCH(QString, language);
    auto* style = new DrawnTexts(QApplication::style()->objectName());
    QApplication::setStyle(style);
    IndexFixture fx;
    const QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < kRecords; ++i)
        QVERIFY(fx.addRecord(clinicRecord(i, when, 1)));
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    w->setWindowState(Qt::WindowNoState);
    w->resize(1366, 728);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), kRecords);
    style->shown.clear();
    drawnCells(list);
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString panel = list->item(row, 2)->text();
        QVERIFY(!lastNumber(panel).isEmpty());
        QVERIFY2(style->shown.contains({row, 2}), qPrintable(panel));
        const QString shown = style->shown.value({row, 2});
        QVERIFY2(lastNumber(shown) == lastNumber(panel),
            qPrintable(QStringLiteral("\"%1\" drawn as \"%2\" in %3 px")
                           .arg(panel, shown)
                           .arg(list->horizontalHeader()->sectionSize(2))));
    }
}

void TestRecordColumns::binTellsRecordsApart_data()
{
    listTellsRecordsApart_data();
}

void TestRecordColumns::binTellsRecordsApart()
{
    QFETCH(QString, language);
    IndexFixture fx;
    const QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < kRecords; ++i)
        QVERIFY(fx.addRecord(clinicRecord(i, when, 0)));
    CurrentLanguage::setLanguage(language);
    Historyrecord bin;
    bin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bin));
    // Offscreen screens are 800 pixels wide: the bin grows as on a 1366 one.
    bin.fitTo(QRect(0, 0, 1366, 738));
    QCoreApplication::processEvents();

    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), kRecords);
    QVERIFY(bin.frameGeometry().width() <= 1366);
    const QString problem = tellingProblem(table);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestRecordColumns)
#include "tst_recordcolumns.moc"
