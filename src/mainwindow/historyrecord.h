#pragma once

#include "indexdb.h"
#include "projectnamedb.h"
#include "projectnamevo.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <QVector>

class ColumnFit;

namespace Ui {
class Historyrecord;
}

// The recycle bin: the records deleted from the record list (state 0, with
// results), newest first, and the restore of one of them.
class Historyrecord : public QDialog
{
    Q_OBJECT

public:
    explicit Historyrecord(QWidget* parent = nullptr);
    ~Historyrecord() override;

    // Refills the table from the store.
    void searchHistory();

    // Widens the dialog from its form's width, within the available area
    // (a screen's), as far as its columns need to show their common texts
    // whole; a language that fits keeps the form's width. Refills and
    // language changes fit the dialog to its screen.
    void fitTo(const QRect& available);

    // Does nothing. The form has no button of this name, so it is no slot:
    // the by-name connection would warn at every opening.
    void on_pushButton_clicked();

protected:
    void changeEvent(QEvent* event) override;
    // Measured again once the style sheet's fonts are in force.
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButton_2_clicked();
    void on_tableWidget_itemSelectionChanged();

private:
    void fitToScreen();

    QString m_filter;
    Indexdb indexdb;
    QVector<RecordListRow> resultVec; // the rows listed, in table order
    Projectnamedb projectnamedb;
    QVector<Projectnamevo> projectnameQvector;
    Ui::Historyrecord* ui;
    ColumnFit* m_columns = nullptr; // owned by the table
    int m_formWidth = 0;
    int m_formTableWidth = 0;
    int m_formButtonsX = 0;
};
