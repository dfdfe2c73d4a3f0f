/*
 * Edits the list kept by Sendinspectordb through DictionaryEditor, whose storage is a
 * TextDictionary over Sendinspectorvo::sendinspectorname. This form adds only its own table, its
 * translation and its window title to the shared editor.
 */
#include "sendinspector.h"
#include "ui_sendinspector.h"

#include "sendinspectordb.h"

Sendinspector::Sendinspector(QWidget* parent)
    : DictionaryEditor(
        std::make_unique<TextDictionary<Sendinspectordb, Sendinspectorvo, &Sendinspectorvo::sendinspectorname>>(),
        parent),
      ui(new Ui::Sendinspector)
{
    ui->setupUi(this);
    initEditor(ui->tableWidget, true);
}

Sendinspector::~Sendinspector()
{
    delete ui;
}

void Sendinspector::retranslateForm()
{
    ui->retranslateUi(this);
}

QString Sendinspector::title() const
{
    return tr("送检者");
}
