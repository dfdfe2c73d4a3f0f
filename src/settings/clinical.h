#pragma once

#include <QDialog>
#include <QVector>

#include "clinicaltexts.h"

class QComboBox;

namespace Ui {
class Clinical;
}

// Editor of the clinical-significance texts of the stored interface
// language: one grid row per text (item, High or Low word, text). Nothing
// reaches the store before "保存", which replaces the whole table at once.
class Clinical : public QDialog
{
    Q_OBJECT

public:
    explicit Clinical(QWidget* parent = nullptr);
    ~Clinical() override;

    // The grid's rows as a save would store them.
    QVector<Clinicalvo> rows() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void find();

private:
    QComboBox* valueBox(const QString& high, const QString& low) const;
    void reload();

    Ui::Clinical* ui;
    ClinicalTexts clinicaldb;
    QVector<Clinicalvo> resultVec;
    // A save after a failed read would wipe texts the editor never showed.
    bool m_loaded = false;
};
