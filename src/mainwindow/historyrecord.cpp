#include "historyrecord.h"
#include "ui_historyrecord.h"

#include "columnfit.h"
#include "mymessagebox.h"
#include "recordlisttexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

Historyrecord::Historyrecord(QWidget* parent) : QDialog(parent), ui(new Ui::Historyrecord)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    // The fixed-width table shows its nine columns without scrolling, as
    // the record list does: panel, species, device ID, owner and pet name
    // give way first (never below their headings) and show elided texts
    // whole in a tool tip; the device ID takes the spare width. Where the
    // headings alone are wider than the table they take two lines.
    QVector<ColumnFit::Column> columns(RecordListTexts::kColumns);
    for (ColumnFit::Column& column : columns)
        column.headingMayWrap = true;
    for (int column : {1, 2, 3, 4, 8})
        columns[column].mayElide = true;
    columns[7].widest = QStringLiteral("0000-00-00 00:00:00");
    m_columns = new ColumnFit(ui->tableWidget, columns, 8, {2, 1, 8, 4, 3});
    ui->tableWidget->setItemDelegate(new ElidedTipDelegate(ui->tableWidget));
    ui->tableWidget->verticalHeader()->hide();

    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));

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
        return;
    }
    QDialog::changeEvent(event);
}
