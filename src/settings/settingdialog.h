#pragma once

#include <QDialog>

#include "userdb.h"

namespace Ui {
class SettingDialog;
}

// The settings hub: a fixed grid of buttons, each of which emits one signal
// that the main window answers by opening the matching window. Only the
// one-key repair acts itself. Modeless; closing it only hides it.
class SettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDialog(QWidget* parent = nullptr);
    ~SettingDialog() override;

signals:
    void language();
    void printpreview();
    void upgrade();
    void hospitalname();
    void siunit();
    void referencevalue();
    void clinical();
    void user();
    void help();
    void animalsex();
    void clinicaldiagnosis();
    void inspect();
    void inspector();
    void reviewer();
    void sampletype();
    void sendinspector();
    void species();
    void dbresource();
    void delandref();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_10_clicked();
    void on_pushButton_11_clicked();
    void on_pushButton_12_clicked();
    void on_pushButton_13_clicked();
    void on_pushButton_14_clicked();
    void on_pushButton_15_clicked();
    void on_pushButton_16_clicked();

private:
    Ui::SettingDialog* ui;
    Userdb userdb;
};
