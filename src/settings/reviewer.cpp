/*
 * Edits the list kept by Reviewerdb through DictionaryEditor, whose storage is a TextDictionary
 * over Reviewervo::reviewername. This form adds only its table, translation and title.
 */
#include "reviewer.h"
#include "ui_reviewer.h"

#include "reviewerdb.h"

Reviewer::Reviewer(QWidget* parent)
    : DictionaryEditor(std::make_unique<TextDictionary<Reviewerdb, Reviewervo, &Reviewervo::reviewername>>(), parent),
      ui(new Ui::Reviewer)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, true);
}

Reviewer::~Reviewer()
{
    delete ui;
}

void Reviewer::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Reviewer::title() const
{
    return tr("审核者");
}
