#pragma once

#include <QDialog>

namespace Ui {
class Hospitalname;
}

// The clinic's name, address, phone and e-mail as the reports print them.
class Hospitalname : public QDialog
{
    Q_OBJECT

public:
    explicit Hospitalname(QWidget* parent = nullptr);
    ~Hospitalname() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_3_clicked();

private:
    Ui::Hospitalname* ui;
};
