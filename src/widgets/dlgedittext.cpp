#include "dlgedittext.h"
#include "ui_dlgedittext.h"

dlgEditText::dlgEditText(const QString& _text, QWidget* parent) : baseDlg(parent), ui(new Ui::dlgEditText)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QString());
    // Plain text both ways, so what comes back is exactly what was typed.
    ui->textEdit->setPlainText(_text);
}

dlgEditText::~dlgEditText()
{
    delete ui;
}

QString dlgEditText::getText() const
{
    return m_text;
}

void dlgEditText::on_pushButton_ok_clicked()
{
    m_text = ui->textEdit->toPlainText();
    accept();
}

void dlgEditText::on_pushButton_cancel_clicked()
{
    reject();
}
