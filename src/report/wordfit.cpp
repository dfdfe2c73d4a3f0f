#include "wordfit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVector>

#include <QtMath>

namespace {
// A cell's text keeps at least this share of its size.
constexpr qreal kSmallestScale = 0.6;
// Widening one table narrows the tables nested in it: a few rounds settle it.
constexpr int kRounds = 6;
// Room left beside the widest word of a column, in pixels: a widened column
// keeps its word off the next column's text.
constexpr qreal kSpare = 4;

// Width of a stretch of a laid-out block, summed over the lines it lies on.
qreal stretchWidth(const QTextLayout* _layout, int _from, int _to)
{
    qreal width = 0;
    for (int l = 0; l < _layout->lineCount(); ++l) {
        const QTextLine line = _layout->lineAt(l);
        const int start = qMax(_from, line.textStart());
        const int end = qMin(_to, line.textStart() + line.textLength());
        if (end > start)
            width += qAbs(line.cursorToX(end) - line.cursorToX(start));
    }
    return width;
}

// The widest stretch of a block that may not be broken: a word between two
// break opportunities, or the whole line of a block that may not wrap.
qreal widestWord(const QTextBlock& _block)
{
    const QTextLayout* layout = _block.layout();
    const QString text = _block.text();
    if (!layout || layout->lineCount() == 0 || text.isEmpty())
        return 0;
    auto trimmedEnd = [&text](int _from, int _to) {
        while (_to > _from && text.at(_to - 1).isSpace())
            --_to;
        return _to;
    };
    if (_block.blockFormat().nonBreakableLines())
        return stretchWidth(layout, 0, trimmedEnd(0, text.size()));
    qreal widest = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int start = 0;
    while (start < text.size()) {
        int end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        widest = qMax(widest, stretchWidth(layout, start, trimmedEnd(start, end)));
        start = end;
    }
    return widest;
}

// The blocks of a cell, those of tables nested in it left out.
QVector<QTextBlock> cellBlocks(QTextDocument& _document, QTextTable* _table, const QTextTableCell& _cell)
{
    QVector<QTextBlock> blocks;
    const QTextBlock last = _document.findBlock(_cell.lastPosition());
    for (QTextBlock block = _document.findBlock(_cell.firstPosition()); block.isValid(); block = block.next()) {
        if (QTextCursor(block).currentTable() == _table)
            blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

struct cellFit
{
    QTextTableCell cell;
    // The width its lines may take, and the widest word in it.
    qreal room = -1;
    qreal widest = 0;
};

struct columnFit
{
    qreal room = -1;
    qreal widest = 0;
};

// The cells of a table that lie in one column, with their room and words.
QVector<cellFit> measureCells(QTextDocument& _document, QTextTable* _table, QVector<columnFit>& _columns)
{
    _document.documentLayout()->documentSize(); // lays out what changed
    QVector<cellFit> cells;
    _columns = QVector<columnFit>(_table->columns());
    for (int r = 0; r < _table->rows(); ++r) {
        for (int c = 0; c < _table->columns(); ++c) {
            const QTextTableCell cell = _table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c || cell.columnSpan() != 1)
                continue;
            cellFit fit {cell};
            for (const QTextBlock& block : cellBlocks(_document, _table, cell)) {
                const QTextLayout* layout = block.layout();
                if (layout && layout->lineCount() > 0)
                    fit.room = qMax(fit.room, layout->lineAt(0).width());
                fit.widest = qMax(fit.widest, widestWord(block));
            }
            if (fit.room < 0)
                continue;
            columnFit& column = _columns[c];
            column.room = qMax(column.room, fit.room);
            column.widest = qMax(column.widest, fit.widest);
            cells.append(fit);
        }
    }
    return cells;
}

// Qt breaks a word that is wider than its line by the smallest fraction of a
// pixel: a column needs a little more than its widest word.
bool tooNarrow(qreal _widest, qreal _room)
{
    return _widest + kSpare / 2 > _room;
}

// Moves width from columns with room to spare to the columns whose widest
// word does not fit. True when the table changed.
bool widenColumns(QTextDocument& _document, QTextTable* _table)
{
    QVector<columnFit> columns;
    measureCells(_document, _table, columns);
    qreal wanted = 0;
    qreal spare = 0;
    for (const columnFit& column : qAsConst(columns)) {
        if (column.room < 0)
            return false; // a column with no cell of its own: its width is unknown
        if (tooNarrow(column.widest, column.room))
            wanted += column.widest + kSpare - column.room;
        else
            spare += qMax<qreal>(0, column.room - column.widest - kSpare);
    }
    if (wanted <= 0 || spare < 1)
        return false;

    // The columns' shares as the table states them, else their widths now.
    const int count = columns.size();
    QVector<QTextLength> constraints = _table->format().columnWidthConstraints();
    bool percent = constraints.size() == count;
    for (const QTextLength& length : qAsConst(constraints))
        percent = percent && length.type() == QTextLength::PercentageLength;
    QVector<qreal> share(count);
    qreal shares = 0;
    qreal widths = 0;
    for (int c = 0; c < count; ++c) {
        share[c] = percent ? constraints.at(c).rawValue() : columns.at(c).room;
        shares += share.at(c);
        widths += columns.at(c).room;
    }
    if (shares <= 0 || widths <= 0)
        return false;
    const qreal perPixel = shares / widths;

    const qreal given = qMin(wanted, spare);
    QVector<QTextLength> widened(count);
    for (int c = 0; c < count; ++c) {
        const columnFit& column = columns.at(c);
        qreal change = 0;
        if (tooNarrow(column.widest, column.room))
            change = (column.widest + kSpare - column.room) * given / wanted;
        else
            change = -qMax<qreal>(0, column.room - column.widest - kSpare) * given / spare;
        widened[c] = QTextLength(QTextLength::PercentageLength, (share.at(c) + change * perPixel) * 100 / shares);
    }
    QTextTableFormat format = _table->format();
    format.setColumnWidthConstraints(widened);
    _table->setFormat(format);
    return true;
}

// Scales the text of a cell.
void scaleCell(QTextDocument& _document, QTextTable* _table, const QTextTableCell& _cell, qreal _scale)
{
    struct change
    {
        int from;
        int to;
        QTextCharFormat format;
    };
    QVector<change> changes;
    for (const QTextBlock& block : cellBlocks(_document, _table, _cell)) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont font = fragment.charFormat().font().resolve(_document.defaultFont());
            QTextCharFormat format;
            if (font.pixelSize() > 0)
                format.setProperty(QTextFormat::FontPixelSize, qMax(1, qFloor(font.pixelSize() * _scale)));
            else
                format.setFontPointSize(font.pointSizeF() * _scale);
            changes.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    QTextCursor cursor(&_document);
    for (const change& c : qAsConst(changes)) {
        cursor.setPosition(c.from);
        cursor.setPosition(c.to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(c.format);
    }
}

// Gives the cells whose widest word is wider than the cell a smaller font.
bool shrinkCells(QTextDocument& _document, QTextTable* _table)
{
    QVector<columnFit> columns;
    const QVector<cellFit> cells = measureCells(_document, _table, columns);
    bool changed = false;
    for (const cellFit& fit : cells) {
        if (!tooNarrow(fit.widest, fit.room))
            continue;
        scaleCell(_document, _table, fit.cell, qMax(kSmallestScale, (fit.room - kSpare) / fit.widest));
        changed = true;
    }
    return changed;
}

void collectTables(QTextFrame* _frame, QVector<QTextTable*>& _tables)
{
    for (QTextFrame* child : _frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            _tables.append(table);
        collectTables(child, _tables);
    }
}
} // namespace

namespace wordFit {

void setHtml(QTextDocument& _document, const QString& _html)
{
    _document.setHtml(_html);
    keepWordsWhole(_document);
}

void keepWordsWhole(QTextDocument& _document)
{
    QVector<QTextTable*> tables;
    collectTables(_document.rootFrame(), tables);
    if (tables.isEmpty())
        return;
    const bool undo = _document.isUndoRedoEnabled();
    _document.setUndoRedoEnabled(false);
    // Outer tables first: the width they give or take reaches the tables
    // nested in them in the next round.
    for (int round = 0; round < kRounds; ++round) {
        bool changed = false;
        for (QTextTable* table : qAsConst(tables))
            changed = widenColumns(_document, table) || changed;
        if (!changed)
            break;
    }
    for (QTextTable* table : qAsConst(tables))
        shrinkCells(_document, table);
    _document.setUndoRedoEnabled(undo);
}

} // namespace wordFit
