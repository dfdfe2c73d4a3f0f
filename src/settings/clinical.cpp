#include "clinical.h"
#include "ui_clinical.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>

#include "currentlanguage.h"
#include "mymessagebox.h"

namespace {
// Column 0 items of loaded rows remember the stored name and the name shown
// for it, so an untouched row writes back exactly what was stored.
constexpr int StoredNameRole = Qt::UserRole;
constexpr int ShownNameRole = Qt::UserRole + 1;

// Empty cells are stored as empty texts, never as NULL.
QString nonNull(const QString& text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QString textOf(const QTableWidgetItem* item)
{
    return nonNull(item ? item->text() : QString());
}
} // namespace

Clinical::Clinical(QWidget* parent) : QDialog(parent), ui(new Ui::Clinical)
{
    ui->setupUi(this);
    setWindowTitle(tr("临床意义"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    ui->tableWidget->horizontalHeader()->setResizeContentsPrecision(2);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    find();
}

Clinical::~Clinical()
{
    delete ui;
}

QComboBox* Clinical::valueBox(const QString& high, const QString& low) const
{
    auto* box = new QComboBox;
    box->addItem(high);
    box->addItem(low);
    return box;
}

void Clinical::find()
{
    resultVec.clear();
    const QString language = CurrentLanguage::getLanguage();
    m_loaded = clinicaldb.read(resultVec);
    ui->tableWidget->hideColumn(1);
    const bool chinese = language == QLatin1String("Chinese");
    const QString high = chinese ? QStringLiteral("高") : tr("高");
    const QString low = chinese ? QStringLiteral("低") : tr("低");
    for (const Clinicalvo& vo : qAsConst(resultVec)) {
        const int r = ui->tableWidget->rowCount();
        ui->tableWidget->insertRow(r);
        const QString shown = ClinicalTexts::shownName(language, vo.projectname);
        auto* name = new QTableWidgetItem(shown);
        name->setData(StoredNameRole, vo.projectname);
        name->setData(ShownNameRole, shown);
        ui->tableWidget->setItem(r, 0, name);
        QComboBox* box = valueBox(high, low);
        // A stored word that is neither of the two (older rows carry such
        // words) is offered as it is, so an untouched row keeps it.
        if (box->findText(vo.projectvalue) < 0)
            box->addItem(vo.projectvalue);
        box->setCurrentText(vo.projectvalue);
        ui->tableWidget->setCellWidget(r, 2, box);
        ui->tableWidget->setItem(r, 3, new QTableWidgetItem(vo.remark));
    }
    // Some languages' High and Low words are long; the text column takes
    // the rest of the width. Every row is measured, in the style sheet's
    // font, not just the first few.
    QHeaderView* header = ui->tableWidget->horizontalHeader();
    const int precision = header->resizeContentsPrecision();
    header->setResizeContentsPrecision(-1);
    ui->tableWidget->ensurePolished();
    ui->tableWidget->resizeColumnToContents(0);
    ui->tableWidget->resizeColumnToContents(2);
    header->setResizeContentsPrecision(precision);
}

QVector<Clinicalvo> Clinical::rows() const
{
    QVector<Clinicalvo> out;
    const QTableWidget* grid = ui->tableWidget;
    for (int r = 0; r < grid->rowCount(); ++r) {
        Clinicalvo vo;
        vo.projectname = textOf(grid->item(r, 0));
        if (const QTableWidgetItem* name = grid->item(r, 0)) {
            const QVariant stored = name->data(StoredNameRole);
            if (stored.isValid() && vo.projectname == name->data(ShownNameRole).toString())
                vo.projectname = stored.toString();
        }
        if (const auto* box = qobject_cast<const QComboBox*>(grid->cellWidget(r, 2)))
            vo.projectvalue = nonNull(box->currentText());
        vo.remark = textOf(grid->item(r, 3));
        out << vo;
    }
    return out;
}

void Clinical::reload()
{
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->clearContents();
    find();
}

void Clinical::on_pushButton_clicked()
{
    const int r = ui->tableWidget->rowCount();
    ui->tableWidget->insertRow(r);
    ui->tableWidget->setCellWidget(r, 2, valueBox(tr("高"), tr("低")));
    ui->tableWidget->scrollToBottom();
}

void Clinical::on_pushButton_2_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row >= 0)
        ui->tableWidget->removeRow(row);
}

void Clinical::on_pushButton_3_clicked()
{
    if (!m_loaded) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("读取数据失败，不能保存，以免覆盖已有数据。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    if (!clinicaldb.replaceAll(rows())) {
        // The edits stay in the grid so the user can try again.
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("保存失败，已保留原有数据。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    qDebug() << "textAreaChanged11";
    MyMessageBox::showMyMessageBox(this, tr("保存成功"), tr("保存成功"), MESSAGE_WARNNING, BUTTON_OK, true);
    reload();
}

void Clinical::on_pushButton_4_clicked()
{
    reload();
}

void Clinical::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("临床意义"));
        return;
    }
    QWidget::changeEvent(event);
}
