// How the combine window sizes itself: fields as wide as their texts and the
// result table a whole number of rows high, within the screen.

#include "consolidatedreport.h"
#include "ui_consolidatedreport.h"

#include "screenfit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QLineEdit keeps this margin on each side of its text, and a pixel for the
// cursor after it; it scrolls a text that leaves no room for the glyphs'
// overhangs (bearings) as well.
constexpr int kTextMargin = 2;
constexpr int kCursor = 1;

// The form's least and greatest widths of a field, kept on the field the
// first time it is fitted so that later fits (a language change) start from
// the form again.
const char* const kFormMinimum = "formMinimumWidth";
const char* const kFormMaximum = "formMaximumWidth";

int textWidth(const QLineEdit* edit, const QString& text)
{
    const QFontMetrics metrics = edit->fontMetrics();
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const int bearings = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    return metrics.horizontalAdvance(text) + bearings + 2 * kTextMargin + kCursor + margins.left() + margins.right();
}

// The width a field needs to show its text whole, as its style sizes it.
int wholeTextWidth(QWidget* field)
{
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        option.frame = box->hasFrame();
        option.currentText = box->currentText();
        const QSize contents(textWidth(box->lineEdit(), box->currentText()), box->sizeHint().height());
        return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
    }
    auto* edit = static_cast<QLineEdit*>(field);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.features = QStyleOptionFrame::None;
    const QSize contents(textWidth(edit, edit->text()), edit->sizeHint().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

// The fields whose texts the window shows: line edits and editable boxes
// (the date edits keep their fixed format).
QVector<QWidget*> textFields(const QWidget* window)
{
    QVector<QWidget*> fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QWidget* owner = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(owner))
            continue;
        if (auto* box = qobject_cast<QComboBox*>(owner))
            fields << box;
        else
            fields << edit;
    }
    return fields;
}

// Forgets the sizes every layout inside `layout` keeps from before: the
// window's own invalidation reaches only the outermost one.
void invalidateAll(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            invalidateAll(inner);
    }
    layout->invalidate();
}

} // namespace

// Fields take the width their texts need, and the window the width that
// gives them, as far as the screen allows; beyond that the longest texts
// give way first (showing their start). The window stays on the screen.
void ConsolidatedReport::fitTo(const QRect& available)
{
    // The style sheet's fonts are measured, not the form's.
    ensurePolished();
    const QRect before = geometry();
    struct Field
    {
        QWidget* widget;
        int formMinimum;
        int whole;
    };
    QVector<Field> fields;
    int widest = 0;
    for (QWidget* widget : textFields(this)) {
        if (!widget->property(kFormMinimum).isValid()) {
            widget->setProperty(kFormMinimum, widget->minimumWidth());
            widget->setProperty(kFormMaximum, widget->maximumWidth());
        }
        const int formMinimum = widget->property(kFormMinimum).toInt();
        const int whole = wholeTextWidth(widget);
        fields.append({widget, formMinimum, whole});
        widest = std::max(widest, whole);
    }
    auto widthWith = [&](int cap) {
        for (const Field& field : fields) {
            const int width = std::max(field.formMinimum, std::min(field.whole, cap));
            field.widget->setMinimumWidth(width);
            field.widget->setMaximumWidth(std::max(field.widget->property(kFormMaximum).toInt(), width));
        }
        invalidateAll(layout());
        return layout()->totalMinimumSize().width();
    };

    const QSize frame = ScreenFit::frameAllowance(this);
    const int room = available.isEmpty() ? QWIDGETSIZE_MAX : available.width() - frame.width();
    // The greatest width every field may take with the window still inside.
    int low = 0;
    int high = widest;
    if (widthWith(high) > room) {
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (widthWith(middle) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        widthWith(low);
    }
    layout()->activate();

    if (!available.isEmpty()) {
        const QSize inside(std::min(width(), available.width() - frame.width()),
            std::min(height(), available.height() - frame.height()));
        if (inside != size())
            resize(inside.expandedTo(minimumSize()));
        if (isVisible()) {
            // Grown or shrunk about its centre, as the dialog was placed.
            QRect outer = frameGeometry();
            if (size() != before.size())
                outer.moveCenter(before.center() + (outer.center() - geometry().center()));
            ScreenFit::moveInside(this, outer, available);
        }
    }
    fitTableRows();
}

void ConsolidatedReport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitTableRows();
}

// The table is as high as a whole number of its rows: a row cut at the
// bottom reads as another value. What its room holds beyond that stays
// empty below the buttons.
void ConsolidatedReport::fitTableRows()
{
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount() > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    if (row <= 0)
        return;
    const int room = table->height() + ui->tableRest->geometry().height();
    const int around = table->height() - table->viewport()->height();
    const int rows = std::max(1, (room - around) / row);
    table->setMaximumHeight(around + rows * row);
}
