#pragma once

#include "dictionaryeditor.h"

namespace Ui {
class Reviewer;
}

// Editor of the dictionary list kept by Reviewerdb.
class Reviewer : public DictionaryEditor
{
    Q_OBJECT

public:
    explicit Reviewer(QWidget* parent = nullptr);
    ~Reviewer() override;

protected:
    void retranslateForm() override;
    QString title() const override;

private:
    Ui::Reviewer* ui;
};
