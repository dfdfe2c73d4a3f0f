#pragma once

#include "devicevo.h"
#include "mysqldatadb.h"
#include "userdb.h"
#include "uservo.h"

#include <QDialog>
#include <QVector>

namespace Ui {
class Login;
}

// The older one-account login form: checks serial and password against the
// cloud's registration and leaves the account in "./saveFile/user.ini",
// which the main window imports at its next start. No window opens it.
class Login : public QDialog
{
    Q_OBJECT

public:
    explicit Login(QWidget* parent = nullptr);
    ~Login() override;

private slots:
    void on_pushButton_clicked();
    void changeEvent(QEvent* event) override;

private:
    Ui::Login* ui;
    MysqlDatadb mysqldatadb;
    Userdb userdb;
    QVector<UserVo> resultVec;
    QVector<DeviceVo> resultVecuser;
};
