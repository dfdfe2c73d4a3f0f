#pragma once

#include <QDialog>

// Dialog base: every label and push button among the dialog's descendants
// carries its own text as tool tip (a plain-text label's shown as plain
// text), refreshed at each show and after each language change (after
// translate() has re-applied the texts).
class baseDlg : public QDialog
{
    Q_OBJECT

public:
    explicit baseDlg(QWidget* parent = nullptr);
    ~baseDlg() override;

    void updateToolTip();

    // Called on every language change before the tool tips are refreshed;
    // a subclass re-applies its texts here.
    virtual void translate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};
