#include "wordfit.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <limits>

#include <QtMath>

namespace {
// A cell's text keeps at least this share of its size.
constexpr qreal kSmallestScale = 0.6;
// Widening one table narrows the tables nested in it: a few rounds settle it.
constexpr int kRounds = 6;
// Room left beside the widest word of a column, in pixels: a widened column
// keeps its word off the next column's text.
constexpr qreal kSpare = 4;
// No line may break beside a word joiner. A zero-width space lets a line
// break after it: one follows the hyphen of each reference range alone in
// its paragraph, and nowhere else.
const QChar kWordJoiner(0x2060);
const QChar kZeroWidthSpace(0x200B);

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

// Which stretches of a block widestWord measures.
enum class stretches {
    // Every word between two break opportunities.
    words,
    // The same, a reference range counted as one word: its column is
    // widened to hold it on one line where others can spare the room, and
    // it breaks after its hyphen only where they cannot.
    rangesWhole,
    // The words that hold a digit.
    numbers,
};

// The widest stretch of a block that may not be broken: a word between two
// break opportunities, or the whole line of a block that may not wrap.
qreal widestWord(const QTextBlock& _block, stretches _which)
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
    auto counts = [&text, _which](int _from, int _to) {
        return _which != stretches::numbers
            || std::any_of(text.cbegin() + _from, text.cbegin() + _to, [](QChar c) { return c.isDigit(); });
    };
    if (_block.blockFormat().nonBreakableLines())
        return counts(0, text.size()) ? stretchWidth(layout, 0, trimmedEnd(0, text.size())) : 0;
    qreal widest = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int start = 0;
    while (start < text.size()) {
        int end = finder.toNextBoundary();
        while (_which == stretches::rangesWhole && end > 0 && end < text.size() && text.at(end - 1) == kZeroWidthSpace)
            end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        if (counts(start, end))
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
    // The width its lines may take, the widest word in it, and the widest
    // of its words that hold a digit.
    qreal room = -1;
    qreal widest = 0;
    qreal widestNumber = 0;
};

struct columnFit
{
    qreal room = -1;
    // The most a cell of the column lacks for its widest word and the room
    // beside it (negative: the least any cell has to spare). Each cell
    // against its own room: a heading may have more than the cells under it.
    qreal shortfall = std::numeric_limits<qreal>::lowest();
};

// The cells of a table that lie in one column, with their room and words
// (_words: how the widest is measured).
QVector<cellFit> measureCells(
    QTextDocument& _document, QTextTable* _table, QVector<columnFit>& _columns, stretches _words)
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
                fit.widest = qMax(fit.widest, widestWord(block, _words));
                fit.widestNumber = qMax(fit.widestNumber, widestWord(block, stretches::numbers));
            }
            if (fit.room < 0)
                continue;
            columnFit& column = _columns[c];
            column.room = qMax(column.room, fit.room);
            column.shortfall = qMax(column.shortfall, fit.widest + kSpare - fit.room);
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

bool tooNarrow(const columnFit& _column)
{
    return _column.shortfall > kSpare / 2;
}

// Moves width from columns with room to spare to the columns whose widest
// word does not fit. True when the table changed.
bool widenColumns(QTextDocument& _document, QTextTable* _table)
{
    QVector<columnFit> columns;
    measureCells(_document, _table, columns, stretches::rangesWhole);
    qreal wanted = 0;
    qreal spare = 0;
    for (const columnFit& column : qAsConst(columns)) {
        if (column.room < 0)
            return false; // a column with no cell of its own: its width is unknown
        if (tooNarrow(column))
            wanted += column.shortfall;
        else
            spare += qMax<qreal>(0, -column.shortfall);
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
        if (tooNarrow(column))
            change = column.shortfall * given / wanted;
        else
            change = -qMax<qreal>(0, -column.shortfall) * given / spare;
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

// Gives the cells whose widest word is wider than the cell a smaller font:
// small enough for the word down to the smallest scale, where a word may
// break, and small enough for its widest number whatever the scale, since a
// number never breaks.
bool shrinkCells(QTextDocument& _document, QTextTable* _table)
{
    QVector<columnFit> columns;
    const QVector<cellFit> cells = measureCells(_document, _table, columns, stretches::words);
    bool changed = false;
    for (const cellFit& fit : cells) {
        if (!tooNarrow(fit.widest, fit.room) || fit.room <= kSpare)
            continue;
        qreal scale = qMax(kSmallestScale, (fit.room - kSpare) / fit.widest);
        if (tooNarrow(fit.widestNumber * scale, fit.room))
            scale = (fit.room - kSpare) / fit.widestNumber;
        scaleCell(_document, _table, fit.cell, scale);
        changed = true;
    }
    return changed;
}

// A digit, or a decimal point or group mark between two digits.
bool inNumber(const QString& _text, int _at)
{
    if (_at < 0 || _at >= _text.size())
        return false;
    const QChar c = _text.at(_at);
    if (c.isDigit())
        return true;
    return (c == QLatin1Char('.') || c == QLatin1Char(',')) && _at > 0 && _at + 1 < _text.size()
        && _text.at(_at - 1).isDigit() && _text.at(_at + 1).isDigit();
}

// Where the hyphen between the bounds of a text that is a reference range
// alone lies ("3.88889-6.11111", "-5--1", "1e-05-2e-05"); -1 for any other
// text.
int rangeHyphen(const QString& _text)
{
    static const QRegularExpression range(QStringLiteral(R"(^\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?\s*)"
                                                         R"((-)\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?\s*$)"));
    const QRegularExpressionMatch match = range.match(_text);
    return match.hasMatch() ? match.capturedStart(1) : -1;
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
    keepNumbersWhole(_document);
    keepWordsWhole(_document);
}

void keepNumbersWhole(QTextDocument& _document)
{
    // Where to add what, in document positions, found before anything is
    // added.
    QVector<QPair<int, QChar>> marks;
    for (QTextBlock block = _document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
            continue;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
            if (inNumber(text, at - 1) && inNumber(text, at))
                marks.append({block.position() + at, kWordJoiner});
        const int hyphen = rangeHyphen(text);
        if (hyphen >= 0 && text.at(hyphen + 1) != kZeroWidthSpace)
            marks.append({block.position() + hyphen + 1, kZeroWidthSpace});
    }
    if (marks.isEmpty())
        return;
    const bool undo = _document.isUndoRedoEnabled();
    _document.setUndoRedoEnabled(false);
    // From the end, so that each position still holds when it is reached.
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QTextCursor cursor(&_document);
    for (const auto& mark : qAsConst(marks)) {
        cursor.setPosition(mark.first);
        cursor.insertText(QString(mark.second));
    }
    _document.setUndoRedoEnabled(undo);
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

QString breakableRange(const QString& _text)
{
    const int hyphen = rangeHyphen(_text);
    if (hyphen < 0 || _text.at(hyphen + 1) == kZeroWidthSpace)
        return _text;
    return QString(_text).insert(hyphen + 1, kZeroWidthSpace);
}

} // namespace wordFit
