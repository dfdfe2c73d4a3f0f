#include "modelabel.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

ModeLabel::ModeLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

int ModeLabel::oneLineWidth() const
{
    if (text().isEmpty())
        return 0;
    // The narrowest width at which the label lays its text out on one line,
    // as its own wrapping sees it (fallback fonts of the Chinese text and
    // the label's margins included).
    const QMargins margins = contentsMargins();
    const int frame = 2 * (frameWidth() + margin()) + margins.left() + margins.right();
    const int oneLine = heightForWidth(QWIDGETSIZE_MAX / 2);
    int low = frame;
    int high
        = fontMetrics().boundingRect(QRect(0, 0, 10000, 1000), Qt::TextSingleLine, text()).width() * 2 + frame + 16;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (heightForWidth(middle) <= oneLine)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

QSize ModeLabel::sizeHint() const
{
    const QSize base = QLabel::sizeHint();
    const int width = std::min(oneLineWidth(), maximumWidth());
    return QSize(width, std::min(base.height(), maximumHeight()));
}

QSize ModeLabel::minimumSizeHint() const
{
    // Two lines of the text, and never narrower than its longest word.
    const QSize base = QLabel::minimumSizeHint();
    const int width
        = std::min(std::max(base.width(), oneLineWidth() / 2 + fontMetrics().averageCharWidth() * 4), maximumWidth());
    return QSize(text().isEmpty() ? 0 : width, base.height());
}
