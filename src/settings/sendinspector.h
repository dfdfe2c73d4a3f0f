#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Sendinspector;
}

// Editor of the dictionary list kept by Sendinspectordb.
class Sendinspector : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Sendinspector(QWidget* parent = nullptr);
    ~Sendinspector() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Sendinspector* ui;
};
