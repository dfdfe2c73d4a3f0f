#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class dbresource;
}

// Chooser of the cloud region (China or overseas) whose servers the cloud
// fetch, the account check and the notification queue use. Saving stores
// the region through CurrentLanguage, which switches to it at once.
class dbresource : public QDialog
{
    Q_OBJECT

public:
    explicit dbresource(QWidget* parent = nullptr);
    ~dbresource() override;

private slots:
    void on_pushButton_clicked();
    void changeEvent(QEvent* event) override;

private:
    void fitRegionBox();

    Ui::dbresource* ui;
};
