#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Clinicaldiagnosis;
}

// Editor of the dictionary list kept by Clinicaldiagnosisdb.
class Clinicaldiagnosis : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Clinicaldiagnosis(QWidget* parent = nullptr);
    ~Clinicaldiagnosis() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Clinicaldiagnosis* ui;
};
