#pragma once

#include <QObject>
#include <QString>
#include <QStyledItemDelegate>
#include <QVector>

class QTableView;

// Gives the columns of a table the width of their heading and contents, and
// shares the view's width among them: the spare width goes to one column;
// when the view is too narrow, the columns that may elide give way first (in
// a set order, never below their heading's width) so the others stay whole.
//
// Contents are measured on a bounded sample of rows (the top of the list, or
// a text no cell can exceed, such as a date pattern), never on every row: a
// list of a hundred thousand records is refilled often. The columns are
// measured again whenever the model's rows, cells or headings change, once
// per turn of the event loop, and shared out again when the view is resized.
class ColumnFit : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRows = 200;

    struct Column
    {
        bool mayElide = false;
        // A text as wide as any cell of the column can be; empty: the
        // sampled rows are measured.
        QString widest;
        // The heading may break onto a second line when the view is too
        // narrow even with the eliding columns at their headings' width.
        bool headingMayWrap = false;
    };

    // columns: one entry per model column; filler takes the spare width;
    // shrinkOrder: the columns that may elide, first to give way first.
    ColumnFit(QTableView* view, const QVector<Column>& columns, int filler, const QVector<int>& shrinkOrder);

    // Measures and shares the width out now.
    void fit();
    // Measures once the event loop turns again; repeated calls coalesce.
    void schedule();

    // The width a column's heading needs to show whole.
    int headingWidth(int column) const;
    // The width its heading needs to show whole on at most two lines.
    int wrappedHeadingWidth(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();
    void layout();

    QTableView* m_view;
    QWidget* m_viewport;
    QVector<Column> m_columns;
    int m_filler;
    QVector<int> m_shrinkOrder;
    QVector<int> m_need;
    QVector<int> m_floor;
    QVector<int> m_wrapFloor; // with the heading on two lines
    bool m_pending = false;
    bool m_laying = false;
};

// Shows a cell's whole text as its tool tip when the cell is too narrow for
// it; a cell that shows its text whole gets no tip. Editing and painting are
// those of the standard delegate.
class ElidedTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
};
