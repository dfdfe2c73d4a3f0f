#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Species;
}

// Editor of the dictionary list kept by Speciesdb.
class Species : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Species(QWidget* parent = nullptr);
    ~Species() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Species* ui;
};
