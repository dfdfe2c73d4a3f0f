#pragma once

#include <QLineEdit>

// The pane's line edit for a pet ID or a sample number. Clinics and
// analyzers number pets and samples with up to 17 letters and digits
// ("CN-20241203-00817"): the edit is never laid out narrower than such an
// ID in its current font, so the number reads whole rather than as its
// first letters ("CN-").
class IdEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IdEdit(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
};
