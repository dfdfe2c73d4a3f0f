#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

namespace Ui {
class Help;
}

// The user manual of the stored interface language, rendered from Markdown.
class Help : public QDialog
{
    Q_OBJECT

public:
    explicit Help(QWidget* parent = nullptr);
    ~Help() override;

    // The resource path of the manual for a stored language name.
    static QString documentFor(const QString& language);
    // The manual as read from the resources with its picture links made
    // loadable: links written with backslashes (":\images\img_01.png") get
    // forward slashes. Empty when the document cannot be read.
    static QString loadDocument(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void changeEvent(QEvent* event) override;

private:
    Ui::Help* ui;
};
