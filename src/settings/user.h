#pragma once

#include "devicevo.h"
#include "mysqldatadb.h"
#include "userdb.h"
#include "uservo.h"

#include <QDialog>
#include <QVector>

class QTableWidgetItem;

namespace Ui {
class User;
}

// The device-account manager: lists the stored accounts with their
// passwords masked, adds an account once the cloud's registration confirms
// serial and password, and deletes accounts. Stored passwords are salted
// hashes and are never shown.
class User : public QDialog
{
    Q_OBJECT

public:
    explicit User(QWidget* parent = nullptr);
    ~User() override;

    // What every stored password shows.
    static QString mask();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_4_clicked();
    void find();
    void on_tableWidget_cellClicked(int row, int column);
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::User* ui;
    Userdb userdb;
    MysqlDatadb mysqldatadb;
    QVector<DeviceVo> resultVec;
    QVector<UserVo> resultVecuser;
};
