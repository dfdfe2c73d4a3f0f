#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Animalsex;
}

// Editor of the dictionary list kept by Animalsexdb.
class Animalsex : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Animalsex(QWidget* parent = nullptr);
    ~Animalsex() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Animalsex* ui;
};
