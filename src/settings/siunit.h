#pragma once

#include <QDialog>

namespace Ui {
class SiUnit;
}

// The unit system in which results are shown and printed.
class SiUnit : public QDialog
{
    Q_OBJECT

public:
    explicit SiUnit(QWidget* parent = nullptr);
    ~SiUnit() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::SiUnit* ui;
};
