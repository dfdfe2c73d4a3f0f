#include "consolidatedreport.h"
#include "ui_consolidatedreport.h"

#include "ageunits.h"
#include "commonfunc.h"
#include "currentlanguage.h"
#include "hospitalsettings.h"
#include "mymessagebox.h"
#include "printreportex.h"
#include "rangemark.h"
#include "reporterror.h"
#include "reportdialogs.h"
#include "reportfill.h"
#include "screenfit.h"
#include "translateword.h"
#include "wallclock.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Item data of the result table. Column 2 keeps the converted result before
// any limit mark and the text first shown; column 3 the converted high
// measuring limit and the bounds behind the range text first shown, so an
// untouched cell reaches the report exactly as converted.
constexpr int kValueRole = Qt::UserRole + 1;
constexpr int kShownRole = Qt::UserRole + 2;
constexpr int kDownRole = Qt::UserRole + 3;
constexpr int kUpRole = Qt::UserRole + 4;
constexpr int kRangeTextRole = Qt::UserRole + 5;
// The range cell's text last taken: a refused range puts it back.
constexpr int kHeldRangeRole = Qt::UserRole + 6;

// A record without a test time shows none: the editor's lowest value stands
// for it, shown blank, until a time is picked.
void showNoTime(QDateTimeEdit* _edit)
{
    _edit->setSpecialValueText(QStringLiteral(" "));
    _edit->setDateTime(_edit->minimumDateTime());
}

// The time an editor shows, as the report prints it; empty for none.
QString shownTime(const QDateTimeEdit* _edit)
{
    if (!_edit->specialValueText().isEmpty() && _edit->dateTime() == _edit->minimumDateTime())
        return QString();
    return _edit->text();
}

template <typename Db, typename Vo>
void fillCombo(Db* _db, QComboBox* _box, QString Vo::*_text)
{
    QVector<Vo> rows;
    _db->find(rows);
    _box->clear();
    _box->addItem(QString());
    for (const Vo& row : rows)
        _box->addItem(row.*_text);
}
} // namespace

ConsolidatedReport::ConsolidatedReport(const PanelChkResult& filter, QWidget* parent)
    : QDialog(parent), ui(new Ui::ConsolidatedReport), panelChkResult(filter),
      clinicaldiagnosisdb(new Clinicaldiagnosisdb(this)), inspectdb(new Inspectdb(this)),
      inspectordb(new Inspectordb(this)), reviewerdb(new Reviewerdb(this)), sampletypedb(new Sampletypedb(this)),
      sendinspectordb(new Sendinspectordb(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("合并报告预览"));
    const QLocale locale(
        CurrentLanguage::getLanguage() == QLatin1String("Chinese") ? QLocale::Chinese : QLocale::English);
    ui->sendinspectordate->setLocale(locale);
    ui->chkdatetime->setLocale(locale);
    // Test times are wall-clock readings, held in UTC: no local zone moves
    // them or refuses an hour of a daylight-saving change.
    for (QDateTimeEdit* edit : {ui->sendinspectordate, ui->chkdatetime}) {
        const QDateTime shown = edit->dateTime();
        edit->setTimeSpec(Qt::UTC);
        edit->setDateTime(WallClock::of(shown));
    }

    ui->pushButton->setShortcut(QKeySequence(QStringLiteral("F2")));
    setWindowIcon(QIcon(QStringLiteral(":/images/bianji.png")));
    // The columns take their texts' width and the full name the rest, rather
    // than five equal shares that cut full names beside half-empty columns.
    QHeaderView* header = ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));

    comboxfind();

    m_machineid = panelChkResult.machineid;
    errcode = panelChkResult.Errcode;

    Translateword* words = Translateword::instance();
    ui->lineEdit_5->setText(words->trans(panelChkResult.animalsexname));
    ui->lineEdit->setText(words->trans(panelChkResult.speciesname));
    ui->lineEdit_2->setText(panelChkResult.patientinfoid);
    ui->lineEdit_3->setText(panelChkResult.patientinfoname);
    ui->lineEdit_4->setText(panelChkResult.mastername);
    ui->patientinfonumber->setText(panelChkResult.patientinfonumber);

    int years = 0;
    int months = 0;
    splitAge(panelChkResult.patientinfoage, years, months);
    ui->lineEdit_6->setText(QString::number(years));
    ui->lineEdit_13->setText(QString::number(months));
    AgeUnits::follow(ui->lineEdit_6, ui->label_7, ui->lineEdit_13, ui->label_9);

    ui->lineEdit_7->setEditText(words->trans(panelChkResult.sampletypename));
    // A record without a submit date keeps the form's 2020-01-01 00:00:00.
    if (panelChkResult.sendinspectordate.isValid())
        ui->sendinspectordate->setDateTime(panelChkResult.sendinspectordate);
    if (panelChkResult.chkdatetime.isValid())
        ui->chkdatetime->setDateTime(panelChkResult.chkdatetime);
    else
        showNoTime(ui->chkdatetime);
    ui->label_23->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    ui->lineEdit_8->setEditText(panelChkResult.clinicalinformation);
    ui->lineEdit_9->setEditText(panelChkResult.sendinspectorname);
    ui->lineEdit_10->setEditText(panelChkResult.inspectorname);
    ui->lineEdit_11->setEditText(panelChkResult.reviewername);
    ui->lineEdit_12->setEditText(panelChkResult.remark);

    ui->pushButton_3->setShortcut(QKeySequence(QStringLiteral("Delete")));

    fillResults();
    connect(ui->tableWidget, &QTableWidget::itemChanged, this, &ConsolidatedReport::refuseInvertedRange);

    const QString dateStyle = QStringLiteral("alternate-background-color: rgb(19, 166, 149);color: #2F2F3E;");
    ui->chkdatetime->setCalendarPopup(true);
    ui->sendinspectordate->setCalendarPopup(true);
    ui->chkdatetime->setStyleSheet(dateStyle);
    ui->sendinspectordate->setStyleSheet(dateStyle);

    // The reviewer stays in the form, hidden, and reaches the report as stored.
    ui->lineEdit_11->hide();
    ui->label_28->hide();

    // A field narrower than its text shows the text's start, not its end.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            field->setCursorPosition(0);
}

// The lists of the editable boxes are as wide as their longest entry, not
// the box: a long sample type would otherwise show cut in the middle. Set
// once the style sheet's fonts are in force.
void ConsolidatedReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitTo(ScreenFit::availableFor(this));
    for (QComboBox* box : findChildren<QComboBox*>()) {
        QAbstractItemView* list = box->view();
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    }
}

ConsolidatedReport::~ConsolidatedReport()
{
    delete ui;
}

void ConsolidatedReport::fillResults()
{
    const QVector<TestResultItem> items = readTestResults(panelChkResult.testresults);
    const int unit = HospitalSettings::readUnitSystem();
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(items.size());
    for (int j = 0; j < items.size(); ++j) {
        // Every item counts as measured here: the limit marks apply to all.
        const printResult row = reportFill::resultRow(items.at(j), unit, false);

        auto* result = new QTableWidgetItem(row.m_result);
        result->setData(kValueRole, row.m_dbresult);
        result->setData(kShownRole, row.m_result);
        auto* range = new QTableWidgetItem(row.m_range);
        range->setData(kShownRole, row.m_upHide);
        range->setData(kDownRole, row.m_down);
        range->setData(kUpRole, row.m_up);
        range->setData(kRangeTextRole, row.m_range);
        range->setData(kHeldRangeRole, row.m_range);

        table->setItem(j, 0, new QTableWidgetItem(row.m_projectName));
        table->setItem(j, 1, new QTableWidgetItem(row.m_projectFullName));
        table->setItem(j, 2, result);
        table->setItem(j, 3, range);
        table->setItem(j, 4, new QTableWidgetItem(row.m_unit));
    }
}

void ConsolidatedReport::refuseInvertedRange(QTableWidgetItem* item)
{
    if (item->column() != 3)
        return;
    const QString typed = item->text();
    const QString held = item->data(kHeldRangeRole).toString();
    if (typed == held)
        return;
    QTableWidget* table = ui->tableWidget;
    // Quietly: putting the cell back, or noting what it holds, is no edit.
    const QSignalBlocker quiet(table);
    double low = 0;
    double high = 0;
    if (!readRangeText(typed, low, high) || !rangeInverted(low, high)) {
        item->setData(kHeldRangeRole, typed);
        return;
    }
    item->setText(held);
    // Told once the cell's editor has closed: a box opened while it is
    // open would take its focus, and the editor hand its text in again.
    const QTableWidgetItem* name = table->item(item->row(), 0);
    const QString text = tr("%1 的参考范围下限大于上限，未保存。").arg(name ? name->text() : QString());
    QTimer::singleShot(0, this,
        [this, text] { MyMessageBox::showMyMessageBox(this, tr("错误"), text, MESSAGE_WARNNING, BUTTON_OK, true); });
}

void ConsolidatedReport::comboxfind()
{
    fillCombo(clinicaldiagnosisdb, ui->lineEdit_8, &Clinicaldiagnosisvo::clinicalinformation);
    fillCombo(inspectdb, ui->lineEdit_12, &Inspectvo::remark);
    fillCombo(inspectordb, ui->lineEdit_10, &Inspectorvo::inspectorname);
    fillCombo(reviewerdb, ui->lineEdit_11, &Reviewervo::reviewername);
    fillCombo(sampletypedb, ui->lineEdit_7, &Sampletypevo::sampletypename);
    // Sample types are offered in the interface language, as the record's own
    // is shown; a word the reference table does not know stays as typed.
    Translateword* words = Translateword::instance();
    for (int i = 0; i < ui->lineEdit_7->count(); ++i)
        ui->lineEdit_7->setItemText(i, words->trans(ui->lineEdit_7->itemText(i)));
    fillCombo(sendinspectordb, ui->lineEdit_9, &Sendinspectorvo::sendinspectorname);
}

void ConsolidatedReport::updatePrintReportData(printReport<elementBase>& _printreport)
{
    reportFill::applySettings(_printreport, printSettings::read(), CurrentLanguage::getLanguage());
    _printreport.setErrcode(errcode);

    Translateword* words = Translateword::instance();
    const QTableWidget* table = ui->tableWidget;
    QVector<printResult> rows;
    rows.reserve(table->rowCount());
    auto text = [table](int r, int c) {
        const QTableWidgetItem* item = table->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < table->rowCount(); ++r) {
        printResult row;
        row.m_projectName = text(r, 0);
        row.m_projectFullName = words->getProjectFullName(row.m_projectName);
        row.m_organ = commonFunc::getOrgansByName(row.m_projectName);

        const QTableWidgetItem* result = table->item(r, 2);
        row.m_result = text(r, 2);
        if (result && row.m_result == result->data(kShownRole).toString())
            row.m_dbresult = result->data(kValueRole).toDouble();
        else
            row.m_dbresult = reportFill::resultValue(row.m_result);

        // An untouched range keeps the bounds as converted; an edited one is
        // read from what the user typed.
        const QTableWidgetItem* range = table->item(r, 3);
        row.m_range = text(r, 3);
        if (range && range->data(kRangeTextRole).isValid() && row.m_range == range->data(kRangeTextRole).toString()) {
            row.m_down = range->data(kDownRole).toDouble();
            row.m_up = range->data(kUpRole).toDouble();
        } else {
            reportFill::parseRange(row.m_range, row.m_down, row.m_up);
        }
        row.m_upHide = range ? range->data(kShownRole).toDouble() : 0;
        row.m_unit = text(r, 4);
        row.m_addType = 0;
        rows.append(row);
    }
    _printreport.setPrintResult(rows);

    reportMainInfo header;
    header.m_species = ui->lineEdit->text();
    header.m_petLogo = words->getSpecies(header.m_species);
    header.m_petId = ui->lineEdit_2->text();
    header.m_petName = ui->lineEdit_3->text();
    header.m_samPletypeName = ui->lineEdit_7->currentText();
    header.m_gender = ui->lineEdit_5->text();
    header.m_patientInfoNumber = ui->patientinfonumber->text();
    header.m_sendInspectorName = ui->lineEdit_9->currentText();
    header.m_inspectorName = ui->lineEdit_10->currentText();
    header.m_reviewerName = ui->lineEdit_11->currentText();
    header.m_sendInspectorDate = ui->sendinspectordate->text();
    header.m_chkDateTime = shownTime(ui->chkdatetime);
    header.m_clinicalInformation = ui->lineEdit_8->currentText();
    header.m_machineid = m_machineid;
    header.m_masterName = ui->lineEdit_4->text();
    header.m_remarks = ui->lineEdit_12->currentText();
    header.m_testType = panelChkResult.m_testType;
    _printreport.setReportMainInfo(header);
    _printreport.setAge(ui->lineEdit_6->text(), ui->lineEdit_13->text());
}

void ConsolidatedReport::on_pushButton_clicked()
{
    if (MyMessageBox::showMyMessageBox(
            nullptr, tr("打印"), tr("需要打印么？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;
    printReportEx<elementBase> report;
    updatePrintReportData(report);
    reportError::showIfFailed(report.print());
}

void ConsolidatedReport::on_pushButton_2_clicked()
{
    printReportEx<elementBase> report;
    updatePrintReportData(report);
    report.exec();
}

void ConsolidatedReport::on_pushButton_4_clicked()
{
    const QString path = reportDialogs::askReportPath(
        this, tr("Save Text"), QDir::rootPath(), tr("Text Files (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    printReportEx<elementBase> report;
    updatePrintReportData(report);
    reportError::showIfFailed(report.pdf(path));
}

void ConsolidatedReport::on_pushButton_5_clicked()
{
    const QString path = reportDialogs::askExcelPath(this);
    if (path.isEmpty())
        return;
    printReport<elementBase> report(nullptr);
    updatePrintReportData(report);
    reportError::showIfFailed(report.excel(path));
}

void ConsolidatedReport::on_pushButton_3_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row >= 0)
        ui->tableWidget->removeRow(row);
}

void ConsolidatedReport::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QDialog::changeEvent(event);
        return;
    }
    const QString printDate = ui->label_23->text();
    ui->retranslateUi(this);
    setWindowTitle(tr("合并报告预览"));
    ui->label_23->setText(printDate);
    qDebug() << "翻译执行";
    // Other labels and another style sheet's fonts: the fields fit afresh.
    if (isVisible())
        fitTo(ScreenFit::availableFor(this));
}
