/*
 * Editor of the Clinicaldiagnosisdb list, one clinicalinformation text per row; the shared
 * DictionaryEditor loads, adds, deletes and saves the rows.
 */
#include "clinicaldiagnosis.h"
#include "ui_clinicaldiagnosis.h"

#include "clinicaldiagnosisdb.h"

Clinicaldiagnosis::Clinicaldiagnosis(QWidget* parent)
    : DictionaryEditor(
        std::make_unique<
            TextDictionary<Clinicaldiagnosisdb, Clinicaldiagnosisvo, &Clinicaldiagnosisvo::clinicalinformation>>(),
        parent),
      ui(new Ui::Clinicaldiagnosis)
{
    ui->setupUi(this);
    // Runs after setupUi so the form's table exists before find fills it.
    initEditor(ui->tableWidget, true);
}

Clinicaldiagnosis::~Clinicaldiagnosis()
{
    delete ui;
}

void Clinicaldiagnosis::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Clinicaldiagnosis::title() const
{
    return tr("临床诊断");
}
