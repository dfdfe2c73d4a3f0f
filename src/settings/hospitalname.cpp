/*
 * Edits the clinic's name, address, phone and e-mail kept by HospitalSettings. The constructor
 * fills the four fields from one readClinic call. The save button gathers all four into a single
 * Clinic and writes it with writeClinic. The dialog hides only after that write succeeds.
 */
#include "hospitalname.h"
#include "ui_hospitalname.h"

#include <QEvent>
#include <QIcon>

#include "hospitalsettings.h"
#include "mymessagebox.h"

Hospitalname::Hospitalname(QWidget* parent) : QDialog(parent), ui(new Ui::Hospitalname)
{
    ui->setupUi(this);
    setWindowTitle(tr("医院名称"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));
    const HospitalSettings::Clinic clinic = HospitalSettings::readClinic();
    ui->lineEdit->setText(clinic.hospital);
    ui->lineEdit_1->setText(clinic.address);
    ui->lineEdit_2->setText(clinic.phone);
    ui->lineEdit_email->setText(clinic.email);
}

Hospitalname::~Hospitalname()
{
    delete ui;
}

void Hospitalname::on_pushButton_3_clicked()
{
    HospitalSettings::Clinic clinic;
    clinic.hospital = ui->lineEdit->text();
    clinic.address = ui->lineEdit_1->text();
    clinic.phone = ui->lineEdit_2->text();
    clinic.email = ui->lineEdit_email->text();
    if (!HospitalSettings::writeClinic(clinic)) {
        // The dialog stays open with what was typed.
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("保存失败，无法写入设置文件。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    MyMessageBox::showMyMessageBox(this, tr("成功"), tr("已保存"), MESSAGE_INFORMATION, BUTTON_OK, true);
    // The dialog is hidden, not deleted, so the same object can be shown again with its fields
    // still holding what was just saved.
    hide();
}

void Hospitalname::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi also resets the window title, so the title set in code is applied again
        // after it; otherwise it would fall back to the form's own text.
        setWindowTitle(tr("医院名称"));
        return;
    }
    QWidget::changeEvent(event);
}
