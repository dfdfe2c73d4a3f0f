#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>
#include <QVector>

class QTableView;

// Gives the columns of a table the width of their heading and contents, and
// shares the view's width among them: the spare width goes to one column.
// When the view is too narrow, the columns give way in five steps, each
// taken only as far as the width is short; within a step the widest columns
// give way first, down to the width of the next, so that long texts are cut
// while short ones (a species, a device ID) stay whole:
//   1. the columns that may elide give up the width of their rare long texts
//      (the texts nine sampled rows in ten fit stay whole);
//   2. headings that may wrap go onto two lines, each column keeping its
//      whole cells (the common ones, where it may elide);
//   3. the room left beside the texts, so that neighbouring texts do not
//      touch, goes;
//   4. the columns that may elide give way down to their headings' width,
//      those that tell records apart only as far as their different sampled
//      texts, cut as they are drawn, still look different;
//   5. those give way down to their headings' width too.
//
// Contents are measured on a bounded sample of rows (the top of the list, or
// a text no cell can exceed, such as a date pattern), never on every row: a
// list of a hundred thousand records is refilled often. The columns are
// measured again whenever the model's rows, cells or headings change, once
// per turn of the event loop, and shared out again when the view is resized
// (a vertical scroll bar that comes or goes, row numbers of another length).
class ColumnFit : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRows = 200;

    struct Column
    {
        bool mayElide = false;
        // Which part of a text too long for its cell goes: a name keeps its
        // start, an ID its end (where serials and sequential numbers differ).
        Qt::TextElideMode elide = Qt::ElideRight;
        // The column tells records apart (an ID, a panel): where it may
        // elide, it is cut no further than its texts stay told apart while
        // the others can still give way.
        bool keepsApart = false;
        // The text's last number (a panel's count of tests) is never cut:
        // the words before it give way, cut at their end. A text without a
        // number is cut as elide says.
        bool keepsCount = false;
        // A text as wide as any cell of the column can be; empty: the
        // sampled rows are measured.
        QString widest;
        // The heading may break onto a second line, between words, when the
        // view is too narrow for it on one.
        bool headingMayWrap = false;
    };

    // columns: one entry per model column; filler takes the spare width.
    ColumnFit(QTableView* view, const QVector<Column>& columns, int filler);

    // Measures and shares the width out now.
    void fit();
    // Measures once the event loop turns again; repeated calls coalesce.
    void schedule();

    // The width a column's heading needs to show whole.
    int headingWidth(int column) const;
    // The width its heading needs to show whole on at most two lines.
    int wrappedHeadingWidth(int column) const;
    // The width a column needs for its common texts (for a column that does
    // not elide: all its texts) and its heading, on two lines if it may wrap.
    // As last measured.
    int usualWidth(int column) const;
    // The width the column keeps while the others can still give way: its
    // texts still told apart where it tells records apart, their counts
    // whole where it keeps them; as last measured.
    int keptWidth(int column) const;
    // The width of the whole view (frame, row numbers and a vertical scroll
    // bar included) at which every column shows its common texts whole; as
    // last measured.
    int usualViewWidth() const;
    // How the columns cut their texts, for the delegate that draws them.
    const QVector<Column>& columns() const { return m_columns; }

    // The text a cell of the column shows in room pixels (the cell's width
    // less its margins): the whole text when it fits, else the text cut as
    // the column cuts it.
    static QString shownText(const Column& column, const QFontMetricsF& metrics, const QString& text, int room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont headingFont(int column) const;
    void measure();
    void layout();
    void shareOut(int room);

    QTableView* m_view;
    QWidget* m_viewport;
    QVector<Column> m_columns;
    int m_filler;
    QVector<int> m_heading; // the heading on one line
    QVector<int> m_need;    // every text and the heading whole, on one line
    QVector<int> m_common;  // after step 1
    QVector<int> m_usual;   // after step 2
    QVector<int> m_close;   // after step 3
    QVector<int> m_apart;   // after step 4
    QVector<int> m_floor;   // after step 5
    bool m_pending = false;
    bool m_laying = false;
};

// Shows a cell's whole text as its tool tip when the cell is too narrow for
// it; a cell that shows its text whole gets no tip. A column that cuts its
// texts in a way of its own (ColumnFit::Column) cuts them so; editing and
// painting are otherwise those of the standard delegate.
class ElidedTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // columns: how each column cuts its texts; columns beyond them keep the
    // view's way.
    ElidedTipDelegate(const QVector<ColumnFit::Column>& columns, QObject* parent);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QVector<ColumnFit::Column> m_columns;
};
