/*
 * Edits the list kept by Speciesdb through DictionaryEditor, whose storage is a TextDictionary
 * over Speciesvo::speciesname. Unlike its sibling forms, it passes false to initEditor.
 */
#include "species.h"
#include "ui_species.h"

#include "speciesdb.h"

Species::Species(QWidget* parent)
    : DictionaryEditor(std::make_unique<TextDictionary<Speciesdb, Speciesvo, &Speciesvo::speciesname>>(), parent),
      ui(new Ui::Species)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, false);
}

Species::~Species()
{
    delete ui;
}

void Species::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Species::title() const
{
    return tr("动物种类");
}
