#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Referencevalue;
}

// Editor of the test items: abbreviation and Chinese name. An abbreviation
// may appear only once.
class Referencevalue : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Referencevalue(QWidget* parent = nullptr);
    ~Referencevalue() override;

protected:
    void retranslateForm() override;
    QString title() const override;
    bool uniqueKeys() const override;
    QString repeatedKeyText(const QString& key) const override;
    QString repeatedKeyTitle() const override;

private:
    Ui::Referencevalue* ui;
};
