#include "historyrecord.h"
#include "ui_historyrecord.h"

#include "columnfit.h"
#include "mymessagebox.h"
#include "recordlist.h"
#include "recordlisttexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidgetItem>

#include <algorithm>

Historyrecord::Historyrecord(QWidget* parent) : QDialog(parent), ui(new Ui::Historyrecord)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    // The table shows its nine columns without scrolling, as the record list
    // does: every column but the number and the test time gives way (never
    // below its heading; IDs and panels no further than records stay told
    // apart) and shows cut texts whole in a tool tip; the device ID takes the
    // spare width. Where the headings alone are wider than the table they
    // take two lines.
    m_columns = RecordList::fitRecordColumns(ui->tableWidget);
    ui->tableWidget->verticalHeader()->hide();

    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));

    m_formWidth = width();
    m_formTableWidth = ui->tableWidget->width();
    m_formButtonsX = ui->groupBox->x();
    searchHistory();
}

Historyrecord::~Historyrecord()
{
    delete ui;
}

void Historyrecord::searchHistory()
{
    resultVec.clear();
    indexdb.queryHistoryRows(resultVec);

    QTableWidget* table = ui->tableWidget;
    table->setUpdatesEnabled(false);
    // clearContents keeps the header items, which carry the translated titles.
    table->clearContents();
    table->setRowCount(resultVec.size());

    RecordListTexts texts(projectnamedb, projectnameQvector, RecordListTexts::PanelsAsStored);
    for (int row = 0; row < resultVec.size(); ++row) {
        const RecordListTexts::Row cells = texts.texts(resultVec.at(row));
        for (int column = 0; column < RecordListTexts::kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    table->setUpdatesEnabled(true);
    fitToScreen();
}

void Historyrecord::fitToScreen()
{
    if (const QScreen* shownOn = screen())
        fitTo(shownOn->availableGeometry());
}

// The form's 720 pixels hold the common texts of nine columns in some
// languages only; elsewhere the dialog grows as far as the screen allows
// rather than cut device IDs and species to a letter or two.
void Historyrecord::fitTo(const QRect& available)
{
    // The style sheet's fonts are measured, not the form's.
    ensurePolished();
    m_columns->fit();
    const int frame = isVisible() ? frameGeometry().width() - width() : 0;
    const int wanted = std::max(0, m_columns->usualViewWidth() - m_formTableWidth);
    const int grow = std::min(wanted, std::max(0, available.width() - frame - m_formWidth));
    QTableWidget* table = ui->tableWidget;
    table->resize(m_formTableWidth + grow, table->height());
    ui->groupBox->move(m_formButtonsX + grow / 2, ui->groupBox->y());
    resize(m_formWidth + grow, height());
    if (isVisible() && frameGeometry().right() > available.right())
        move(std::max(available.left(), available.right() + 1 - frameGeometry().width()), y());
    m_columns->fit();
}

void Historyrecord::on_pushButton_2_clicked()
{
    const QList<QTableWidgetItem*> selected = ui->tableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    // The id is in the first column of the row that comes first in the selection.
    const QTableWidgetItem* idItem = ui->tableWidget->item(selected.first()->row(), 0);
    if (!idItem)
        return;
    m_filter = idItem->text();

    if (MyMessageBox::showMyMessageBox(
            this, tr("恢复"), tr("确认恢复该记录？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;

    // The id, not the row, names the record: whatever happened to the table
    // while the question was open, this restores the record that was chosen.
    if (indexdb.recoveryByid(m_filter)) {
        MyMessageBox::showMyMessageBox(this, tr("成功"), tr("恢复成功！"), MESSAGE_INFORMATION, BUTTON_OK, true);
    } else {
        MyMessageBox::showMyMessageBox(this, tr("失败"), tr("恢复失败！"), MESSAGE_WARNNING, BUTTON_OK, true);
    }
    searchHistory();
}

void Historyrecord::on_tableWidget_itemSelectionChanged() { }

void Historyrecord::on_pushButton_clicked() { }

void Historyrecord::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_columns->schedule();
}

void Historyrecord::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitToScreen();
        return;
    }
    QDialog::changeEvent(event);
}
