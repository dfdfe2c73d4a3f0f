#include "basedlg.h"

#include "commonhelper.h"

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
    // A label set to plain text may show a record's text: its tip shows it
    // as the label does, never as markup. The program's own formatted
    // labels keep their formatting in the tip.
    for (QLabel* label : findChildren<QLabel*>())
        label->setToolTip(
            label->textFormat() == Qt::PlainText ? CommonHelper::plainToolTip(label->text()) : label->text());
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setToolTip(button->text());
}
