/*
 * Checks a serial and password with DeviceAccounts::verify against mysqldatadb. On a match it
 * writes the first matching account with DeviceAccounts::writeLegacyFile. The form hides only when
 * both steps succeed. resultVec holds the matches for a single click and is emptied on every path
 * out.
 */
#include "login.h"
#include "ui_login.h"

#include "deviceaccounts.h"
#include "mymessagebox.h"

#include <QEvent>
#include <QIcon>

Login::Login(QWidget* parent) : QDialog(parent), ui(new Ui::Login), mysqldatadb(nullptr), userdb(nullptr)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setWindowTitle(tr("请先登录！"));
    // This call replaces the flags set just above rather than adding to them; together with
    // setFixedSize it leaves a close button and a form that cannot be resized.
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.ico")));
    // Only the form itself: the rule would otherwise reach the button and
    // leave its white text on white.
    setStyleSheet(QStringLiteral("QDialog#Login { background-color: #ffffff; }"));
    ui->devicepassword->setEchoMode(QLineEdit::Password);
}

Login::~Login()
{
    delete ui;
}

void Login::on_pushButton_clicked()
{
    const QString serial = ui->devicename->text();
    if (serial.isEmpty()) {
        MyMessageBox::showMyMessageBox(
            this, tr("失败"), tr("请输入账号密码！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        return;
    }
    resultVec.clear();
    const bool verified = DeviceAccounts::verify(mysqldatadb, serial, ui->devicepassword->text(), resultVec);
    // resultVec.first() is read only when verify returned true, because the && stops evaluation on
    // a failed check.
    if (verified && DeviceAccounts::writeLegacyFile(resultVec.first().devicename, resultVec.first().devicepassword)) {
        resultVec.clear();
        hide();
        MyMessageBox::showMyMessageBox(this, tr("成功"), tr("已保存"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        return;
    }
    resultVec.clear();
    // One message covers both failures: verified tells a failed file write apart from a wrong
    // serial or password.
    MyMessageBox::showMyMessageBox(
        this, tr("失败"), verified ? tr("保存失败") : tr("账号或密码错误！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
}

void Login::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("请先登录！"));
        return;
    }
    QDialog::changeEvent(event);
}
