#include "basedlg.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

baseDlg::baseDlg(QWidget* parent) : QDialog(parent) { }

baseDlg::~baseDlg() = default;

void baseDlg::showEvent(QShowEvent* event)
{
    updateToolTip();
    QDialog::showEvent(event);
}

void baseDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        updateToolTip();
    }
    QDialog::changeEvent(event);
}

void baseDlg::translate() { }

void baseDlg::updateToolTip()
{
    for (QLabel* label : findChildren<QLabel*>())
        label->setToolTip(label->text());
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setToolTip(button->text());
}
