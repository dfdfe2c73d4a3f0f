#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Inspect;
}

// Editor of the dictionary list kept by Inspectdb.
class Inspect : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Inspect(QWidget* parent = nullptr);
    ~Inspect() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Inspect* ui;
};
