/*
 * Shows and stores the unit system as an index from 0 to 2, one per radio button. The constructor
 * checks the button that matches HospitalSettings::readUnitSystem. The save button reads the
 * checked button back through a temporary button group and writes its id with writeUnitSystem. The
 * dialog hides only after the write succeeds.
 */
#include "siunit.h"
#include "ui_siunit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QIcon>

#include "hospitalsettings.h"
#include "mymessagebox.h"

SiUnit::SiUnit(QWidget* parent) : QDialog(parent), ui(new Ui::SiUnit)
{
    ui->setupUi(this);
    setWindowTitle(tr("单位设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));
    switch (HospitalSettings::readUnitSystem()) {
    case 0:
        ui->radioButton->setChecked(true);
        break;
    case 1:
        ui->radioButton_2->setChecked(true);
        break;
    case 2:
        ui->radioButton_3->setChecked(true);
        break;
    // A stored value outside 0 to 2 leaves every button unchecked, so saving then asks the user to
    // pick one.
    default:
        break;
    }
}

SiUnit::~SiUnit()
{
    delete ui;
}

void SiUnit::on_pushButton_clicked()
{
    // The group lives only for this click and maps the checked button to its id; for example,
    // radioButton_2 checked gives 1, and none checked gives -1.
    QButtonGroup group;
    group.addButton(ui->radioButton, 0);
    group.addButton(ui->radioButton_2, 1);
    group.addButton(ui->radioButton_3, 2);
    const int unitSystem = group.checkedId();
    if (unitSystem < 0) {
        // Every reader would fall back to some system of its own; nothing is
        // stored until the user picks one.
        MyMessageBox::showMyMessageBox(this, tr("提示"), tr("请选择一种单位。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    if (!HospitalSettings::writeUnitSystem(unitSystem)) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("保存失败，无法写入设置文件。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    MyMessageBox::showMyMessageBox(this, tr("成功"), tr("已保存"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
    hide();
}

void SiUnit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("单位设置"));
        return;
    }
    QWidget::changeEvent(event);
}
