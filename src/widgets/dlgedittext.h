#pragma once

#include "basedlg.h"

namespace Ui {
class dlgEditText;
}

// Multi-line text entry: OK keeps the edited text, Cancel keeps the last
// accepted one.
class dlgEditText : public baseDlg
{
    Q_OBJECT

public:
    explicit dlgEditText(const QString& _text, QWidget* parent = nullptr);
    ~dlgEditText() override;

    QString getText() const;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    Ui::dlgEditText* ui;
    QString m_text;
};
