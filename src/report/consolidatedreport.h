#pragma once

#include "clinicaldiagnosisdb.h"
#include "indexdb.h"
#include "inspectdb.h"
#include "inspectordb.h"
#include "printreport.h"
#include "reviewerdb.h"
#include "sampletypedb.h"
#include "sendinspectordb.h"

#include <QDialog>

class QTableWidgetItem;

namespace Ui {
class ConsolidatedReport;
}

// The combine window: one merged record as an editable report form. Every
// edit (patient and staff fields, result and range cells, deleted rows)
// reaches only the outputs made from this window; nothing is written back.
class ConsolidatedReport : public QDialog
{
    Q_OBJECT

public:
    // Keeps its own copy of the record: the caller's may end right after.
    ConsolidatedReport(const PanelChkResult& filter, QWidget* parent = nullptr);
    ~ConsolidatedReport() override;

    // Fills a report from the print settings, read afresh, and the form as
    // it stands.
    void updatePrintReportData(printReport<elementBase>& _printreport);

    void comboxfind();

    // Widens the fields to their texts and keeps the window inside
    // `available`; the result table shows whole rows. Run at every show.
    void fitTo(const QRect& available);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_3_clicked();

private:
    void fillResults();
    // A range typed with its lower bound above its upper one is refused
    // where it is typed: the cell goes back to what it held, with a message.
    void refuseInvertedRange(QTableWidgetItem* item);
    void fitTableRows();

    Ui::ConsolidatedReport* ui;
    PanelChkResult panelChkResult;
    QString errcode;
    Clinicaldiagnosisdb* clinicaldiagnosisdb;
    Inspectdb* inspectdb;
    Inspectordb* inspectordb;
    Reviewerdb* reviewerdb;
    Sampletypedb* sampletypedb;
    Sendinspectordb* sendinspectordb;
    QString m_machineid;
};
