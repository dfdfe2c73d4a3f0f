/*
 * Edits the list kept by Inspectordb through DictionaryEditor, whose storage is a TextDictionary
 * over Inspectorvo::inspectorname. This form adds only its table, translation and title.
 */
#include "inspector.h"
#include "ui_inspector.h"

#include "inspectordb.h"

Inspector::Inspector(QWidget* parent)
    : DictionaryEditor(
        std::make_unique<TextDictionary<Inspectordb, Inspectorvo, &Inspectorvo::inspectorname>>(), parent),
      ui(new Ui::Inspector)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, true);
}

Inspector::~Inspector()
{
    delete ui;
}

void Inspector::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Inspector::title() const
{
    return tr("检验者");
}
