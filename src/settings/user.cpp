/*
 * Manages device accounts stored in userdb and checks them against the cloud through mysqldatadb.
 * find rebuilds the table from userdb at construction and after each change. Adding checks the
 * input, rejects a serial already stored and asks for confirmation. It then verifies with
 * DeviceAccounts::verify and stores through DeviceAccounts::store, replacing the others when the
 * box is unticked. Deleting removes the serial of the first selected row through
 * DeviceAccounts::remove.
 */
#include "user.h"
#include "ui_user.h"

#include "deviceaccounts.h"
#include "mymessagebox.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidgetItem>

User::User(QWidget* parent) : QDialog(parent), ui(new Ui::User), userdb(nullptr), mysqldatadb(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("账号管理"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));

    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    // With no edit triggers, cells change only through find and the double-click handler.
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    ui->tableWidget->setColumnWidth(0, 120);
    ui->tableWidget->setColumnWidth(1, 120);
    ui->tableWidget->verticalHeader()->setHidden(true);

    find();
}

User::~User()
{
    delete ui;
}

QString User::mask()
{
    return QStringLiteral("**********");
}

void User::find()
{
    // The table is emptied before resultVec is refilled, so an empty or failed find leaves an
    // empty table instead of stale rows.
    ui->tableWidget->setRowCount(0);
    resultVec.clear();
    userdb.find(resultVec);
    for (const DeviceVo& account : qAsConst(resultVec)) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->insertRow(row);
        ui->tableWidget->setItem(row, 0, new QTableWidgetItem(account.devicename));
        // Column 1 never receives a stored password value, only the mask text.
        ui->tableWidget->setItem(row, 1, new QTableWidgetItem(mask()));
    }
}

void User::on_pushButton_clicked()
{
    const QString serial = ui->lineEdit->text();
    const QString password = ui->lineEdit_2->text();
    if (serial.isEmpty() || password.isEmpty()) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("输入的设备号或密码不能为空！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
        return;
    }
    // The duplicate check comes before any question or cloud check, so a serial already stored
    // never reaches verify.
    if (userdb.findByname(serial)) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("设备已存在，请勿重复添加！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
        return;
    }
    if (MyMessageBox::showMyMessageBox(
            this, tr("新增"), tr("确认添加该设备？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;

    // Unticked, the box makes the new account the only one: say so before
    // any other is lost.
    const bool replaceOthers = !ui->checkBox->isChecked();
    // With nothing stored there is nothing to lose, so the extra question is skipped; an empty
    // store goes straight on to verification.
    if (replaceOthers) {
        QVector<DeviceVo> stored;
        userdb.find(stored);
        if (!stored.isEmpty()
            && MyMessageBox::showMyMessageBox(this, tr("新增"), tr("添加后将删除其他已添加的设备账号，是否继续？"),
                   MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
                != ID_OK)
            return;
    }

    resultVecuser.clear();
    const bool verified = DeviceAccounts::verify(mysqldatadb, serial, password, resultVecuser);
    // The registrations held the cloud's password in clear.
    resultVecuser.clear();
    if (!verified) {
        // The dialog stays, with the serial, for a corrected password.
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("用户名或密码错误！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
        ui->lineEdit_2->clear();
        return;
    }
    if (!DeviceAccounts::store(userdb, serial, password, replaceOthers)) {
        MyMessageBox::showMyMessageBox(this, tr("错误"), tr("设备添加失败！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
        // The table is reread after a failed store so it shows whatever userdb now holds.
        find();
        return;
    }
    MyMessageBox::showMyMessageBox(this, tr("成功"), tr("设备添加成功！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
    ui->lineEdit->clear();
    ui->lineEdit_2->clear();
    find();
    close();
}

void User::on_pushButton_2_clicked()
{
    const QList<QTableWidgetItem*> selected = ui->tableWidget->selectedItems();
    if (selected.isEmpty()) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("请先选中要删除的设备号！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        return;
    }
    // The serial of the first selected row, whichever of its cells the
    // selection lists first.
    const QTableWidgetItem* serialItem = ui->tableWidget->item(selected.first()->row(), 0);
    // A missing cell in column 0 gives an empty serial, which is still passed to remove once the
    // user confirms.
    const QString serial = serialItem ? serialItem->text() : QString();

    if (MyMessageBox::showMyMessageBox(
            nullptr, tr("删除"), tr("确认删除吗？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;

    if (DeviceAccounts::remove(userdb, serial))
        MyMessageBox::showMyMessageBox(
            this, tr("成功"), tr("成功删除该设备！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
    else
        MyMessageBox::showMyMessageBox(this, tr("错误"), tr("设备删除失败！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
    // The table is reread whether or not the removal succeeded.
    find();
    close();
}

void User::on_pushButton_4_clicked()
{
    // The table is refreshed by reading every account from userdb again.
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->clearContents();
    find();
}

void User::on_tableWidget_cellClicked(int row, int column)
{
    // Single clicks need no action of their own, because row selection is handled by the table
    // itself.
    Q_UNUSED(row)
    Q_UNUSED(column)
}

void User::on_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    // The store keeps only a salted hash, which would mean nothing to the
    // user and must not be shown: a password cell always shows the mask.
    if (item && item->column() == 1)
        item->setText(mask());
}

void User::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the title, so the title set in code is applied again after it.
        ui->retranslateUi(this);
        setWindowTitle(tr("账号管理"));
        return;
    }
    QDialog::changeEvent(event);
}
