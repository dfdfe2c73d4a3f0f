#pragma once

#include <QDialog>
#include <QLocale>
#include <QVector>

#include "indexdb.h"
#include "referencevaluedb.h"
#include "speciesdb.h"

namespace Ui {
class Patientfind;
}

// The search dialog of the record list ("条件查询"): dates, owner, pet name,
// species, pet ID, test item and device. Each search emits the filter; the
// dialog stays open for the next one.
class Patientfind : public QDialog
{
    Q_OBJECT

public:
    explicit Patientfind(QWidget* parent = nullptr);
    ~Patientfind() override;

    // The locale of the date editors for a stored interface language.
    static QLocale dateLocale(const QString& language);

signals:
    void sendresult(QueryFilter filter);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_clicked();

private:
    void setDateLocale();

    Ui::Patientfind* ui;
    Speciesdb speciesdb;
    Referencevaluedb referencevaluedb;
    Indexdb indexdb;
    QVector<PanelChkResult> resultVec;
    QueryFilter m_filter;
};
