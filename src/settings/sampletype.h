#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Sampletype;
}

// Editor of the dictionary list kept by Sampletypedb.
class Sampletype : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Sampletype(QWidget* parent = nullptr);
    ~Sampletype() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Sampletype* ui;
};
