/*
 * Each click slot does nothing but emit its matching signal, and the main window does the rest.
 * The one exception asks for confirmation and deletes every stored report through userdb. It emits
 * delandref only when that delete succeeds. A language change retranslates the form and sets the
 * code-built title again.
 */
#include "settingdialog.h"
#include "ui_settingdialog.h"

#include <QEvent>

#include "mymessagebox.h"

SettingDialog::SettingDialog(QWidget* parent) : QDialog(parent), ui(new Ui::SettingDialog), userdb(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("系统设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The reviewer button is hidden from the start, so the reviewer entry does not show in the
    // grid even though its slot is defined.
    ui->pushButton_12->hide();
}

SettingDialog::~SettingDialog()
{
    delete ui;
}

void SettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the title, so the title set in code is applied again after it.
        setWindowTitle(tr("系统设置"));
        return;
    }
    QWidget::changeEvent(event);
}

void SettingDialog::on_pushButton_clicked()
{
    emit help();
}
void SettingDialog::on_pushButton_2_clicked()
{
    emit clinicaldiagnosis();
}
void SettingDialog::on_pushButton_3_clicked()
{
    emit inspect();
}
void SettingDialog::on_pushButton_4_clicked()
{
    emit dbresource();
}
void SettingDialog::on_pushButton_5_clicked()
{
    emit upgrade();
}
void SettingDialog::on_pushButton_6_clicked()
{
    emit printpreview();
}
void SettingDialog::on_pushButton_7_clicked()
{
    emit language();
}
void SettingDialog::on_pushButton_8_clicked()
{
    emit user();
}
void SettingDialog::on_pushButton_9_clicked()
{
    emit sampletype();
}
void SettingDialog::on_pushButton_10_clicked()
{
    emit sendinspector();
}
void SettingDialog::on_pushButton_11_clicked()
{
    emit inspector();
}
void SettingDialog::on_pushButton_12_clicked()
{
    emit reviewer();
}
void SettingDialog::on_pushButton_14_clicked()
{
    emit hospitalname();
}
void SettingDialog::on_pushButton_15_clicked()
{
    emit siunit();
}
void SettingDialog::on_pushButton_16_clicked()
{
    emit clinical();
}

// Deleting every test record of the store cannot be undone, so the user
// confirms first; a failed delete must not be reported as cleared.
void SettingDialog::on_pushButton_13_clicked()
{
    const int answer = MyMessageBox::showMyMessageBox(this, tr("提示"),
        tr("将删除本地保存的全部检测数据，删除后需重新获取。是否继续？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true);
    // Any answer but ID_OK returns before the store is touched.
    if (answer != ID_OK)
        return;
    if (!userdb.deleteAllReport()) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("本地检测数据清除失败！"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    // Receivers of delandref can rely on deleteAllReport having returned true, so they can refresh
    // their views from an empty report store.
    emit delandref();
}
