#include "historyrecord.h"
#include "ui_historyrecord.h"

#include "mymessagebox.h"
#include "recordlisttexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

Historyrecord::Historyrecord(QWidget* parent)
    : QDialog(parent), ui(new Ui::Historyrecord)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    QHeaderView* header = ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column <= 7; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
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

    if (MyMessageBox::showMyMessageBox(this, tr("恢复"), tr("确认恢复该记录？"), MESSAGE_QUESTION,
                                       BUTTON_OK_AND_CANCEL, true)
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

void Historyrecord::on_tableWidget_itemSelectionChanged()
{
}

void Historyrecord::on_pushButton_clicked()
{
}

void Historyrecord::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
