/*
 * Edits the list kept by Sampletypedb through DictionaryEditor, whose storage is a TextDictionary
 * over Sampletypevo::sampletypename. This form adds only its table, translation and title to the
 * shared editor.
 */
#include "sampletype.h"
#include "ui_sampletype.h"

#include "sampletypedb.h"

Sampletype::Sampletype(QWidget* parent)
    : DictionaryEditor(
        std::make_unique<TextDictionary<Sampletypedb, Sampletypevo, &Sampletypevo::sampletypename>>(), parent),
      ui(new Ui::Sampletype)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, true);
}

Sampletype::~Sampletype()
{
    delete ui;
}

void Sampletype::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Sampletype::title() const
{
    return tr("样本类型");
}
