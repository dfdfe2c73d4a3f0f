/*
 * Editor of the Animalsexdb list, one animalsexname text per row, run by the shared
 * DictionaryEditor.
 */
#include "animalsex.h"
#include "ui_animalsex.h"

#include "animalsexdb.h"

Animalsex::Animalsex(QWidget* parent)
    : DictionaryEditor(
        std::make_unique<TextDictionary<Animalsexdb, Animalsexvo, &Animalsexvo::animalsexname>>(), parent),
      ui(new Ui::Animalsex)
{
    ui->setupUi(this);
    // Runs after setupUi so the form's table exists when the stored rows load.
    initEditor(ui->tableWidget, true);
}

Animalsex::~Animalsex()
{
    delete ui;
}

void Animalsex::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Animalsex::title() const
{
    return tr("畜别");
}
