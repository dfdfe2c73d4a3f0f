#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class Language;
}

// Chooser of the interface language. The choice is stored and applied by
// CurrentLanguage; the dialog only offers the nine languages, each named in
// its own language.
class Language : public QDialog
{
    Q_OBJECT

public:
    explicit Language(QWidget* parent = nullptr);
    ~Language() override;

    // The language name stored for a combo item ("简体中文" -> "Chinese");
    // empty for any other text.
    static QString languageForItem(const QString& item);
    // The combo position of a stored language name; -1 when it has none.
    static int itemIndexOf(const QString& language);

signals:
    void translatelan();

private slots:
    void on_pushButton_clicked();
    void changeEvent(QEvent* event) override;

private:
    QString curlanguage;
    Ui::Language* ui;
};
