#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Inspector;
}

// Editor of the dictionary list kept by Inspectordb.
class Inspector : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Inspector(QWidget* parent = nullptr);
    ~Inspector() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Inspector* ui;
};
