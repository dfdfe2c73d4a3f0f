#pragma once

#include <QLabel>

// The main window's data-mode label. It asks for one line of its text, as a
// plain label does, but may be narrowed down to two lines: a long mode text
// (Russian, French ...) would otherwise force the window wider than a
// 1366-pixel screen and push the port controls off its right edge.
class ModeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ModeLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int oneLineWidth() const;
};
