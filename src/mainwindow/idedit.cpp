#include "idedit.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// As wide as a 17-character ID of capitals, separators and digits is: the
// widest capitals where IDs have their letters, digits for the rest.
const QString kWidestId = QStringLiteral("MMM-0000000000000");

// The room a line edit keeps beside its text on either side.
constexpr int kTextMargin = 2;

} // namespace

IdEdit::IdEdit(QWidget* parent) : QLineEdit(parent) { }

QSize IdEdit::minimumSizeHint() const
{
    const QSize base = QLineEdit::minimumSizeHint();
    // The width the line edit scrolls its text at, as its own layout of the
    // text counts it: the text's advance rounded, plus a pixel for the cursor.
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int room = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(kWidestId))) + 1 + 2 * kTextMargin
        + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(room, base.height()), this);
    return QSize(std::max(base.width(), framed.width()), base.height());
}
