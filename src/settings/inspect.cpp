/*
 * Edits the list kept by Inspectdb through DictionaryEditor, whose storage is a TextDictionary
 * over Inspectvo::remark. This form adds only its table, translation and title.
 */
#include "inspect.h"
#include "ui_inspect.h"

#include "inspectdb.h"

Inspect::Inspect(QWidget* parent)
    : DictionaryEditor(std::make_unique<TextDictionary<Inspectdb, Inspectvo, &Inspectvo::remark>>(), parent),
      ui(new Ui::Inspect)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, true);
}

Inspect::~Inspect()
{
    delete ui;
}

void Inspect::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Inspect::title() const
{
    return tr("诊断备注");
}
