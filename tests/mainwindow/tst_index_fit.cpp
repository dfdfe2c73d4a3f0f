// The main window at 1366 pixels in every interface language: the window
// never needs more width than the screen has, the headings of both tables
// show whole, and the list shows pet name, owner, pet ID, sample number and
// test time without scrolling; cells too narrow for their text show it whole
// as a tool tip.

#include "headingcheck.h"
#include "indexfixture.h"
#include "resultsfixture.h"
#include "showntip.h"

#include "clinicaldiagnosisdb.h"
#include "columnfit.h"
#include "inspectdb.h"
#include "inspectordb.h"
#include "sendinspectordb.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <cmath>

namespace {

const char* const kLanguages[]
    = {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};

// The width of the 1366 x 768 screens of many clinic PCs.
constexpr int kScreenWidth = 1366;

QString translated(const char* source)
{
    return QCoreApplication::translate("Index", source);
}

// Long enough to need eliding in any language.
const QString kLongPanel = QStringLiteral("Comprehensive Diagnostic Profile With Electrolytes And Enzymes 22");

// Submitters and operators as clinics enter them, 23 to 30 characters.
const char* const kStaff[] = {"Д-р Анастасия Кузнецова", "Анна Ковальчик-Вишневская", "María José García-Villanueva",
    "BS. Nguyễn Thị Phương Thảo Anh", "Д-р Александра Константинова", "Олександра Ковальчук-Шевченко",
    "Dr. Wilhelmina Montgomery-Wood"};

// Diagnoses and remarks as clinics enter them, 50 to 63 characters.
const char* const kDiagnoses[] = {"Chronic kidney disease stage 3, proteinuric, hypertensive",
    "Хроническая болезнь почек, стадия 3, с протеинурией", "Bệnh thận mạn giai đoạn 3 có protein niệu, tăng huyết áp"};
const char* const kRemarks[] = {"Sample slightly haemolysed; repeat ALT and AST in 7 days",
    "Campione lievemente emolizzato, ripetere ALT e AST tra 7 giorni"};

// A pet ID and a sample number of 17 characters, as clinics number them.
const QString kPetId = QStringLiteral("CN-20241203-00817");
const QString kSampleNumber = QStringLiteral("SMP-20241203-0817");

// Empty when a line edit shows its whole text, else the text and the widths:
// the room is the one the line edit lays its text out in (its contents less
// its frame and the margins it keeps beside the text).
QString lineEditProblem(const QLineEdit* edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->rect();
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    const QMargins margins = edit->textMargins();
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit).width() - margins.left()
        - margins.right() - 2 * 2; // the line edit's own margin beside its text
    const int text = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 1;
    if (text <= room)
        return QString();
    return QStringLiteral("%1 \"%2\": %3 > %4").arg(edit->objectName(), edit->text()).arg(text).arg(room);
}

void showAt1366(Index& w)
{
    w.setWindowState(Qt::WindowNoState);
    w.resize(kScreenWidth, 728);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestIndexFit : public QObject
{
    Q_OBJECT

private slots:
    void windowStaysWithinTheScreen_data();
    void windowStaysWithinTheScreen();
    void headingsAndKeyColumnsShowWhole_data();
    void headingsAndKeyColumnsShowWhole();
    void resultPaneShowsManyResultsWhole_data();
    void resultPaneShowsManyResultsWhole();
    void fitsWithClinicDictionaries_data();
    void fitsWithClinicDictionaries();
    void listSharesItsWidth_data();
    void listSharesItsWidth();
    void elidedCellsShowTheirTextAsToolTip();
    void cutKeepsTheCount_data();
    void cutKeepsTheCount();
};

void TestIndexFit::windowStaysWithinTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("button");
    for (const char* language : kLanguages) {
        QTest::addRow("%s serial connected", language) << language << "当前获取数据模式为 串口模式..."
                                                       << "断开连接";
        QTest::addRow("%s network", language) << language << "当前获取数据模式为 网络模式..."
                                              << "串口连接";
        QTest::addRow("%s reconnect", language) << language << "当前获取数据模式为 串口模式..."
                                                << "重新连接";
    }
}

// The window's least width is what the layout forces on it: above the
// screen's width it widens the maximised window and cuts its right side.
void TestIndexFit::windowStaysWithinTheScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, mode);
    QFETCH(QString, button);
    IndexFixture fx;
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    // The language change clears the label when it arrives.
    QCoreApplication::processEvents();
    w->findChild<QLabel*>("modelabel")->setText(translated(mode.toUtf8().constData()));
    w->findChild<QPushButton*>("okButton")->setText(translated(button.toUtf8().constData()));
    showAt1366(*w);

    QVERIFY2(w->minimumSizeHint().width() <= kScreenWidth, qPrintable(QString::number(w->minimumSizeHint().width())));
    QCOMPARE(w->width(), kScreenWidth);
    // Everything on the right of the command bar and the save buttons show whole.
    for (const char* name : {"okButton", "pushButton_14", "pushButton_6", "cmbPortName"}) {
        auto* widget = w->findChild<QWidget*>(name);
        const QRect box(widget->mapTo(w.get(), QPoint()), widget->size());
        QVERIFY2(w->rect().contains(box), name);
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
    }
    // The mode text shows whole, on two lines if need be.
    auto* label = w->findChild<QLabel*>("modelabel");
    QVERIFY(label->width() > 0);
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
        qPrintable(QStringLiteral("%1 x %2").arg(label->width()).arg(label->heightForWidth(label->width()))));
}

void TestIndexFit::headingsAndKeyColumnsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages)
        QTest::newRow(language) << language;
}

void TestIndexFit::headingsAndKeyColumnsShowWhole()
{
    QFETCH(QString, language);
    IndexFixture fx;
    const QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < 30; ++i)
        QVERIFY(fx.addRecord(IndexFixture::record(
            when.addSecs(-i), QStringLiteral("Maria Fernanda Gonzalez"), QStringLiteral("VCD-2024-000118"))));
    CurrentLanguage::setLanguage("Chinese");
    auto w = fx.window();
    showAt1366(*w);
    // A language change on the open window is the harder path: the headings
    // change under columns sized for the old ones.
    CurrentLanguage::setLanguage(language);
    QCoreApplication::processEvents();
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    QVERIFY(list->rowCount() >= 30);
    QVERIFY(fx.selectRecord(*w, list->item(0, 0)->text().toInt()));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(results->rowCount(), 3);

    // The headings are whole on at most two lines, the header tall enough
    // for them.
    {
        QHeaderView* header = list->horizontalHeader();
        for (int column = 0; column < list->columnCount(); ++column) {
            if (list->isColumnHidden(column))
                continue;
            const QString problem = headingProblem(list, column);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // Nothing reaches past the view: no sideways scrolling at all.
        QVERIFY2(header->length() <= list->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(list->viewport()->width())));
    }
    for (int column = 0; column < results->columnCount(); ++column) {
        const QString problem = headingProblem(results, column);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The result table fills its width and needs no scrolling.
    QCOMPARE(results->horizontalHeader()->length(), results->viewport()->width());

    // Pet name to test time: inside the view without scrolling; pet ID,
    // sample number and test time whole (the names may elide).
    QHeaderView* header = list->horizontalHeader();
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
    const QFontMetrics metrics(list->font());
    for (int column = 3; column <= 7; ++column) {
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        QVERIFY2(right <= list->viewport()->width(),
            qPrintable(
                QStringLiteral("column %1 ends at %2 of %3").arg(column).arg(right).arg(list->viewport()->width())));
        const int text = metrics.horizontalAdvance(list->item(0, column)->text());
        if (column >= 5)
            QVERIFY2(text < header->sectionSize(column), qPrintable(list->item(0, column)->text()));
    }
}

void TestIndexFit::resultPaneShowsManyResultsWhole_data()
{
    headingsAndKeyColumnsShowWhole_data();
}

// Twenty-five results bring the vertical scroll bar and two-digit row
// numbers: the unit column must still show whole without sideways scrolling.
void TestIndexFit::resultPaneShowsManyResultsWhole()
{
    QFETCH(QString, language);
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime::currentDateTime());
    record.testresults = ResultsFixture::kResults25;
    const int id = fx.addRecord(record);
    QVERIFY(id > 0);
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    showAt1366(*w);
    QVERIFY(fx.selectRecord(*w, id));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(results->rowCount(), 25);
    QVERIFY(results->verticalScrollBar()->isVisible());
    QHeaderView* header = results->horizontalHeader();
    QVERIFY2(header->length() <= results->viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(results->viewport()->width())));
    QVERIFY(!results->horizontalScrollBar()->isVisible());
    // A header grown by a line leaves the first row below it.
    QVERIFY2(header->geometry().bottom() < results->viewport()->geometry().top(),
        qPrintable(QStringLiteral("%1 >= %2").arg(header->geometry().bottom()).arg(results->viewport()->geometry().top())));
    for (int column = 0; column < results->columnCount(); ++column) {
        const QString problem = headingProblem(results, column);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Only the full name may elide.
    for (int row = 0; row < results->rowCount(); ++row) {
        for (int column : {0, 2, 3, 4}) {
            const QString problem = cellProblem(results, row, column);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
}

void TestIndexFit::fitsWithClinicDictionaries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("clinicStaff");
    for (const char* language : kLanguages) {
        QTest::addRow("%s seed lists", language) << language << false;
        QTest::addRow("%s clinic staff", language) << language << true;
    }
}

// The lists a clinic fills hold names of up to 30 characters, and the
// records of every panel long IDs: the maximised window still fits a
// 1366-pixel screen, the right side of the pane and the unit column of the
// results show, and the pane shows the pet ID and sample number whole.
void TestIndexFit::fitsWithClinicDictionaries()
{
    QFETCH(QString, language);
    QFETCH(bool, clinicStaff);
    IndexFixture fx;
    if (clinicStaff) {
        Sendinspectordb submitters;
        Inspectordb operators;
        for (const char* name : kStaff) {
            Sendinspectorvo submitter;
            submitter.sendinspectorname = QString::fromUtf8(name);
            QVERIFY(submitters.insert(submitter));
            Inspectorvo inspector;
            inspector.inspectorname = QString::fromUtf8(name);
            QVERIFY(operators.insert(inspector));
        }
        Clinicaldiagnosisdb diagnoses;
        for (const char* text : kDiagnoses) {
            Clinicaldiagnosisvo diagnosis;
            diagnosis.clinicalinformation = QString::fromUtf8(text);
            QVERIFY(diagnoses.insert(diagnosis));
        }
        Inspectdb remarks;
        for (const char* text : kRemarks) {
            Inspectvo remark;
            remark.remark = QString::fromUtf8(text);
            QVERIFY(remarks.insert(remark));
        }
    }
    const QDateTime when = QDateTime::currentDateTime();
    int shown = 0;
    for (int panel = 0; panel < 9; ++panel) {
        PanelChkResult record = IndexFixture::record(when.addSecs(-panel));
        record.panelid = panel;
        record.patientinfo.replace(QStringLiteral("PET-7"), kPetId).replace(QStringLiteral("S-12"), kSampleNumber);
        if (clinicStaff) {
            record.sendinspectorname = QString::fromUtf8(kStaff[panel % 7]);
            record.inspectorname = QString::fromUtf8(kStaff[(panel + 1) % 7]);
        }
        shown = fx.addRecord(record);
        QVERIFY(shown > 0);
    }
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    showAt1366(*w);
    QVERIFY(fx.selectRecord(*w, shown));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QVERIFY2(w->minimumSizeHint().width() <= kScreenWidth, qPrintable(QString::number(w->minimumSizeHint().width())));
    QCOMPARE(w->width(), kScreenWidth);
    for (const char* name :
        {"okButton", "pushButton_14", "pushButton_6", "clinicalinformation", "remark", "tableWidget_2"}) {
        auto* widget = w->findChild<QWidget*>(name);
        const QRect box(widget->mapTo(w.get(), QPoint()), widget->size());
        QVERIFY2(w->rect().contains(box), name);
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
    }
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    QVERIFY(results->rowCount() > 0);
    QVERIFY2(results->horizontalHeader()->length() <= results->viewport()->width(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(results->horizontalHeader()->length()).arg(results->viewport()->width())));

    auto* petId = w->findChild<QLineEdit*>("patientinfoid");
    auto* sampleNumber = w->findChild<QLineEdit*>("patientinfonumber");
    QCOMPARE(petId->text(), kPetId);
    QCOMPARE(sampleNumber->text(), kSampleNumber);
    for (const QLineEdit* edit : {petId, sampleNumber}) {
        const QString problem = lineEditProblem(edit);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A name, diagnosis or remark longer than its box is still read whole in
    // the box's list, and the window is no wider for it.
    if (clinicStaff) {
        for (const char* name : {"sendinspectorname", "inspectorname"})
            QCOMPARE(w->findChild<QComboBox*>(name)->count(), 8);
        for (const char* text : kDiagnoses)
            QVERIFY(w->findChild<QComboBox*>("clinicalinformation")->findText(QString::fromUtf8(text)) > 0);
        for (const char* text : kRemarks)
            QVERIFY(w->findChild<QComboBox*>("remark")->findText(QString::fromUtf8(text)) > 0);
        for (const char* name : {"sendinspectorname", "inspectorname", "clinicalinformation", "remark"}) {
            auto* box = w->findChild<QComboBox*>(name);
            box->showPopup();
            QAbstractItemView* view = box->view();
            QVERIFY(view->isVisible());
            // The list draws its entries in the box's font.
            int longest = 0;
            for (int row = 0; row < box->count(); ++row)
                longest = std::max(longest, QFontMetrics(box->font()).horizontalAdvance(box->itemText(row)));
            QVERIFY2(view->viewport()->width() > longest,
                qPrintable(QStringLiteral("%1: %2 <= %3").arg(name).arg(view->viewport()->width()).arg(longest)));
            box->hidePopup();
        }
        QCOMPARE(w->width(), kScreenWidth);
    }
}

void TestIndexFit::listSharesItsWidth_data()
{
    headingsAndKeyColumnsShowWhole_data();
}

// A list of every panel with device IDs as the analyzers give them, too much
// for the list's width in every language: the short texts (species, pet
// name, the IDs, the time) stay whole, and the columns that cut their texts
// share one width, so none is cut to a few letters while another keeps room
// it does not need.
void TestIndexFit::listSharesItsWidth()
{
    QFETCH(QString, language);
    IndexFixture fx;
    const QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < 16; ++i) {
        PanelChkResult record = IndexFixture::record(when.addSecs(-i), QStringLiteral("Maria Gonzalez %1").arg(i),
            QStringLiteral("VC20991000%1").arg(i, 2, 10, QLatin1Char('0')));
        record.panelid = i % 8;
        if (i % 2) {
            record.speciesname = QStringLiteral("猫");
            record.patientinfo.replace(QStringLiteral("狗"), QStringLiteral("猫"));
        }
        QVERIFY(fx.addRecord(record));
    }
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    showAt1366(*w);
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    auto* fit = list->findChild<ColumnFit*>();
    QVERIFY(fit);
    QCOMPARE(list->rowCount(), 16);
    QHeaderView* header = list->horizontalHeader();
    QVERIFY(header->length() <= list->viewport()->width());

    const QVector<int> eliding = {1, 2, 3, 4, 8};
    QVector<int> cut;
    for (int column = 1; column < list->columnCount(); ++column) {
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString problem = cellProblem(list, row, column);
            if (problem.isEmpty())
                continue;
            QVERIFY2(column == 2 || column == 4 || column == 8, qPrintable(problem));
            cut << column;
            break;
        }
    }
    if (cut.isEmpty())
        return;
    int level = header->sectionSize(cut.first());
    for (int column : cut)
        level = std::min(level, header->sectionSize(column));
    for (int column = 1; column < list->columnCount(); ++column) {
        const int width = header->sectionSize(column);
        const QString at = QStringLiteral("column %1 \"%2\" %3 wide while a column cutting its texts is %4")
                               .arg(column)
                               .arg(list->horizontalHeaderItem(column)->text())
                               .arg(width)
                               .arg(level);
        // A column may be held wider by its heading, on two lines, or by
        // the texts it keeps told apart and the counts it keeps whole.
        const int heading = std::min(fit->headingWidth(column), fit->wrappedHeadingWidth(column));
        if (eliding.contains(column))
            QVERIFY2(width <= std::max({level + 1, heading, fit->keptWidth(column)}), qPrintable(at));
        else
            QVERIFY2(width <= fit->usualWidth(column), qPrintable(at));
    }
}

// A cell too narrow for its text gives it as a tool tip; a whole one none.
void TestIndexFit::elidedCellsShowTheirTextAsToolTip()
{
    QTableWidget table(3, 9);
    QStringList headings;
    for (int column = 0; column < 9; ++column)
        headings << QStringLiteral("H%1").arg(column);
    table.setHorizontalHeaderLabels(headings);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 9; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("cell %1").arg(column)));
        table.item(row, 2)->setText(kLongPanel);
    }
    QVector<ColumnFit::Column> columns(9);
    for (int column : {1, 2, 8})
        columns[column].mayElide = true;
    ColumnFit fit(&table, columns, 8);
    table.setItemDelegate(new ElidedTipDelegate(&table));
    table.resize(600, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    fit.fit();

    const int panelWidth = table.columnWidth(2);
    QVERIFY(panelWidth < QFontMetrics(table.font()).horizontalAdvance(kLongPanel));
    QVERIFY(panelWidth >= fit.headingWidth(2));

    auto tipAt = [&](int column) {
        QToolTip::hideText();
        const QModelIndex index = table.model()->index(1, column);
        QStyleOptionViewItem option;
        option.initFrom(table.viewport());
        option.font = table.font();
        option.rect = table.visualRect(index);
        QHelpEvent help(QEvent::ToolTip, option.rect.center(), table.viewport()->mapToGlobal(option.rect.center()));
        const bool shown = table.itemDelegate()->helpEvent(&help, &table, option, index);
        return shown ? shownToolTip() : QString();
    };
    QCOMPARE(tipAt(2), kLongPanel);
    QCOMPARE(tipAt(4), QString());
}

void TestIndexFit::cutKeepsTheCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::newRow("count last") << "Comprehensive Diagnostic Panel 22"
                                << " 22";
    QTest::newRow("count before its word") << "Đĩa chẩn  đoán toàn diện 22 thông số"
                                           << " 22 thông số";
    QTest::newRow("digits in Chinese") << "肝功肾功14项盘片"
                                       << "14项盘片";
    QTest::newRow("Chinese numeral") << "综合二十二项"
                                     << "二十二项";
    QTest::newRow("count first") << "22 tests of the comprehensive panel"
                                 << "22";
}

// Cut to any room down to the count's own, a panel shows the start of its
// kind and its whole count, in the room given; never a part of the count.
void TestIndexFit::cutKeepsTheCount()
{
    QFETCH(QString, text);
    QFETCH(QString, count);
    ColumnFit::Column panel;
    panel.mayElide = true;
    panel.keepsCount = true;
    panel.elide = Qt::ElideMiddle;
    const QFontMetricsF metrics(QApplication::font());
    const int whole = int(std::ceil(metrics.horizontalAdvance(text))) + 1;
    QCOMPARE(ColumnFit::shownText(panel, metrics, text, whole), text);
    const int least = int(std::ceil(metrics.horizontalAdvance(QChar(0x2026) + count))) + 1;
    for (int room = whole - 1; room >= least + 1; --room) {
        const QString shown = ColumnFit::shownText(panel, metrics, text, room);
        const QString at = QStringLiteral("%1 px: \"%2\"").arg(room).arg(shown);
        // Laid out as the style does before it decides to cut again.
        QVERIFY2(std::ceil(metrics.horizontalAdvance(shown)) + 1 <= room, qPrintable(at));
        QVERIFY2(shown.contains(count.trimmed()), qPrintable(at));
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(at));
        // What stands before the cut is the text's own start.
        QVERIFY2(text.startsWith(shown.left(shown.indexOf(QChar(0x2026)))), qPrintable(at));
    }
}

QTEST_MAIN(TestIndexFit)
#include "tst_index_fit.moc"
