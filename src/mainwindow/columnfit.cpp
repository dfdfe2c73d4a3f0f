#include "columnfit.h"

#include "commonhelper.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The space the standard delegate leaves on each side of a cell's text.
int textMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The width the style lays a cell's text out in: it sums fractional
// advances and counts the last glyph's overhang, up to a pixel or two more
// than the rounded advance, and elides a text that exceeds its room by less.
int paintedWidth(const QFontMetricsF& metrics, const QString& text)
{
    return int(std::ceil(metrics.horizontalAdvance(text))) + 1;
}

// Room beside the text, so that neighbouring centred texts do not touch.
constexpr int kAir = 12;

// The share of sampled rows whose texts count as the column's common ones.
constexpr int kCommonPercent = 90;

// Takes up to excess pixels from the columns wider than their target, the
// widest first: each is cut to one level (never below its own target), the
// lowest that takes no more than excess. Lowers excess by what was taken.
// Long texts are cut while the short ones beside them stay whole.
void giveWay(QVector<int>& width, const QVector<int>& target, int& excess)
{
    if (excess <= 0 || width.isEmpty())
        return;
    const auto takenAt = [&](int level) {
        qint64 taken = 0;
        for (int column = 0; column < width.size(); ++column)
            taken += std::max(0, width.at(column) - std::max(target.at(column), level));
        return taken;
    };
    // takenAt(high) <= excess < takenAt(low), unless even level 0 is enough.
    int low = 0;
    int high = *std::max_element(width.cbegin(), width.cend());
    if (takenAt(low) <= excess) {
        high = low;
    } else {
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            (takenAt(middle) <= excess ? high : low) = middle;
        }
    }
    excess -= int(takenAt(high));
    for (int column = 0; column < width.size(); ++column)
        width[column] = std::min(width.at(column), std::max(target.at(column), high));
    // What is left is less than the columns at the level: a pixel from each.
    for (int column = 0; excess > 0 && column < width.size(); ++column) {
        if (width.at(column) == high && high > target.at(column)) {
            --width[column];
            --excess;
        }
    }
}

// Where a text's last number starts, with the spaces before it, and where
// it ends; start == end when the text has no number. A number is a run of
// digits, else (the Chinese names of some panels) a Chinese numeral before
// 项, the word its tests are counted in ("炎症六项").
std::pair<int, int> countAt(const QString& text)
{
    int end = text.size();
    while (end > 0 && !text.at(end - 1).isDigit())
        --end;
    int start = end;
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    if (start == end) {
        static const QString numerals = QStringLiteral("〇零一二三四五六七八九十百");
        end = text.lastIndexOf(QStringLiteral("项"));
        start = end < 0 ? 0 : end;
        while (start > 0 && numerals.contains(text.at(start - 1)))
            --start;
        if (start == end)
            return {0, 0};
    }
    while (start > 0 && text.at(start - 1).isSpace())
        --start;
    return {start, end};
}

// A text as a cell shows it, in the font it is drawn in.
struct CellText
{
    QString text;
    QFont font;
};

using Different = std::vector<std::pair<QString, QFont>>;

// For a cut that keeps one end of the texts (the start, or the end when
// keepsEnd): a room that shows each text's shortest end that no other text
// shares, a text that is all such end whole. Neighbours in the order of
// their kept ends share the longest ends, so only they are compared.
int keptEndRoom(const Different& different, bool keepsEnd)
{
    std::vector<QString> keys;
    keys.reserve(different.size());
    for (const auto& text : different) {
        QString key = text.first;
        if (keepsEnd)
            std::reverse(key.begin(), key.end());
        keys.push_back(key);
    }
    std::vector<int> order(different.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    const auto shared = [&](int a, int b) {
        const QString& one = keys[a];
        const QString& other = keys[b];
        int length = 0;
        while (length < one.size() && length < other.size() && one.at(length) == other.at(length))
            ++length;
        return length;
    };
    int room = 0;
    for (int i = 0; i < int(order.size()); ++i) {
        int length = 1;
        if (i > 0)
            length = std::max(length, shared(order[i - 1], order[i]) + 1);
        if (i + 1 < int(order.size()))
            length = std::max(length, shared(order[i], order[i + 1]) + 1);
        const QString& text = different[order[i]].first;
        const QFontMetrics metrics(different[order[i]].second);
        room = std::max(room,
            length >= text.size() ? metrics.horizontalAdvance(text)
                                  : metrics.horizontalAdvance(QChar(0x2026))
                    + metrics.horizontalAdvance(keepsEnd ? text.right(length) : text.left(length)));
    }
    return room;
}

// The least room (the cell's width less its margins) at which the style,
// cutting texts as the column does, draws each of the different texts
// differently; the room of the widest when no room does.
int apartRoom(const QVector<CellText>& texts, const ColumnFit::Column& kind, int widest)
{
    QSet<QString> shown;
    Different different;
    for (const CellText& cell : texts) {
        if (!shown.contains(cell.text)) {
            shown.insert(cell.text);
            different.push_back({cell.text, cell.font});
        }
    }
    if (different.size() < 2)
        return 0;
    const Qt::TextElideMode mode = kind.elide;
    // A cut at one end is worked out from the texts' ends (eliding hundreds
    // of IDs at every refill would take the list tens of milliseconds); the
    // pixel added covers the rounding of the advances summed.
    if (!kind.keepsCount && (mode == Qt::ElideLeft || mode == Qt::ElideRight))
        return std::min(widest, keptEndRoom(different, mode == Qt::ElideLeft) + 1);
    // Else, texts cut further look alike sooner: the first room that keeps
    // them apart is looked for by halving.
    std::vector<QFontMetricsF> metrics;
    metrics.reserve(different.size());
    for (const auto& text : different)
        metrics.emplace_back(text.second);
    const auto apartAt = [&](int room) {
        shown.clear();
        for (size_t i = 0; i < different.size(); ++i) {
            const int before = shown.size();
            shown.insert(kind.keepsCount ? ColumnFit::shownText(kind, metrics[i], different[i].first, room)
                                         : metrics[i].elidedText(different[i].first, mode, room));
            if (shown.size() == before)
                return false;
        }
        return true;
    };
    int low = 0;
    int high = widest;
    if (!apartAt(high))
        return widest;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (apartAt(middle) ? high : low) = middle;
    }
    return high;
}

// The least room in which each text shows its whole count (a text
// without one, or one that fits whole anyway, asks for nothing).
int countRoom(const QVector<CellText>& texts)
{
    ColumnFit::Column kind;
    kind.keepsCount = true;
    QSet<QString> seen;
    int room = 0;
    for (const CellText& cell : texts) {
        if (seen.contains(cell.text))
            continue;
        seen.insert(cell.text);
        const std::pair<int, int> count = countAt(cell.text);
        if (count.first == count.second)
            continue;
        const QFontMetricsF metrics(cell.font);
        const int whole = paintedWidth(metrics, cell.text);
        room
            = std::max(room, std::min(whole, paintedWidth(metrics, ColumnFit::shownText(kind, metrics, cell.text, 0))));
    }
    return room;
}

} // namespace

ColumnFit::ColumnFit(QTableView* view, const QVector<Column>& columns, int filler)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_columns(columns), m_filler(filler)
{
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_viewport->installEventFilter(this);

    QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::schedule);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::schedule);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::schedule);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFit::schedule);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::schedule);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFit::schedule);
}

void ColumnFit::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            fit();
    });
}

void ColumnFit::fit()
{
    m_pending = false;
    measure();
    layout();
}

int ColumnFit::headingWidth(int column) const
{
    return m_view->horizontalHeader()->sectionSizeHint(column);
}

// The font the header sizes a heading with: its own, else the header's, in
// bold (as a heading of a selected column is painted).
QFont ColumnFit::headingFont(int column) const
{
    const QVariant own = m_view->model()->headerData(column, Qt::Horizontal, Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : m_view->horizontalHeader()->font();
    font.setBold(true);
    return font;
}

int ColumnFit::wrappedHeadingWidth(int column) const
{
    const QString text = m_view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QFontMetrics metrics(headingFont(column));
    const int whole = headingWidth(column);
    const int frame = whole - metrics.horizontalAdvance(text);
    int best = whole;
    for (int at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int lines
            = std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
        // A few pixels spare: the painted text is laid out, not summed.
        best = std::min(best, lines + frame + 4);
    }
    return best;
}

int ColumnFit::usualWidth(int column) const
{
    return column >= 0 && column < m_usual.size() ? m_usual.at(column) : 0;
}

int ColumnFit::keptWidth(int column) const
{
    return column >= 0 && column < m_apart.size() ? m_apart.at(column) : 0;
}

QString ColumnFit::shownText(const Column& column, const QFontMetricsF& metrics, const QString& text, int room)
{
    if (paintedWidth(metrics, text) <= room)
        return text;
    const std::pair<int, int> count = countAt(text);
    if (!column.keepsCount || count.first == count.second)
        return metrics.elidedText(text, column.elide, room);
    const QString ellipsis(QChar(0x2026));
    // A leading count keeps its place as the words after it give way; else
    // the words before it give way, their start kept.
    const bool leads = count.first == 0;
    if (leads && count.second == text.size())
        return text;
    const QString kept = leads ? QString() : text.mid(count.first);
    const auto cutAt = [&](int length) {
        while (length > 0 && length < text.size() && (text.at(length).isLowSurrogate() || text.at(length).isMark()))
            --length;
        QString start = text.left(length);
        while (!start.isEmpty() && start.back().isSpace())
            start.chop(1);
        return start + ellipsis + kept;
    };
    // cutAt(low) is shown, the least that keeps the count (even where that
    // is too wide: the style then cuts its end); cutAt(high) does not fit.
    int low = leads ? count.second : 0;
    int high = leads ? text.size() : count.first;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (paintedWidth(metrics, cutAt(middle)) <= room ? low : high) = middle;
    }
    return cutAt(low);
}

int ColumnFit::usualViewWidth() const
{
    int total = 0;
    for (int column = 0; column < m_usual.size(); ++column)
        if (!m_view->isColumnHidden(column))
            total += m_usual.at(column);
    return total + m_view->width() - m_view->viewport()->width();
}

void ColumnFit::measure()
{
    const QAbstractItemModel* model = m_view->model();
    const int columns = std::min(model->columnCount(), m_columns.size());
    const int rows = std::min(model->rowCount(), kSampleRows);
    // The grid line takes a pixel of each cell.
    const int margins = 2 * textMargin(m_view) + (m_view->showGrid() ? 1 : 0);
    const QFontMetricsF viewMetrics(m_view->font());

    m_heading = QVector<int>(columns, 0);
    m_need = QVector<int>(columns, 0);
    m_common = QVector<int>(columns, 0);
    m_usual = QVector<int>(columns, 0);
    m_close = QVector<int>(columns, 0);
    m_apart = QVector<int>(columns, 0);
    m_floor = QVector<int>(columns, 0);
    QVector<int> texts;
    QVector<CellText> cells;
    for (int column = 0; column < columns; ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        const Column& kind = m_columns.at(column);
        const bool apart = kind.mayElide && kind.keepsApart && kind.widest.isEmpty();
        const bool counts = kind.mayElide && kind.keepsCount && kind.widest.isEmpty();
        texts.clear();
        cells.clear();
        if (!kind.widest.isEmpty()) {
            texts.append(paintedWidth(viewMetrics, kind.widest));
        } else {
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QVariant font = index.data(Qt::FontRole);
                texts.append(font.isValid() ? paintedWidth(QFontMetricsF(font.value<QFont>()), text)
                                            : paintedWidth(viewMetrics, text));
                if (apart || counts)
                    cells.append({text, font.isValid() ? font.value<QFont>() : m_view->font()});
            }
        }
        std::sort(texts.begin(), texts.end());
        const int widest = texts.isEmpty() ? 0 : texts.last();
        const int common = texts.isEmpty() || !kind.mayElide
            ? widest
            : texts.at((texts.size() * kCommonPercent + 99) / 100 - 1);
        const auto close = [&](int text) { return text > 0 ? text + margins : 0; };
        const auto aired = [&](int text) { return text > 0 ? text + margins + kAir : 0; };
        const int heading = headingWidth(column);
        const int twoLines = kind.headingMayWrap ? std::min(heading, wrappedHeadingWidth(column)) : heading;

        m_heading[column] = heading;
        m_need[column] = std::max(heading, aired(widest));
        m_common[column] = std::max(heading, aired(common));
        m_usual[column] = std::max(twoLines, aired(common));
        m_close[column] = std::max(twoLines, close(common));
        m_floor[column] = kind.mayElide ? twoLines : m_close.at(column);
        if (counts) {
            // However narrow, the column keeps each text's count whole; it
            // gives way no further before and after.
            const int count = close(countRoom(cells));
            for (QVector<int>* width : {&m_need, &m_common, &m_usual, &m_close, &m_floor})
                (*width)[column] = std::max(width->at(column), count);
        }
        m_apart[column] = apart
            ? std::min(m_close.at(column), std::max(m_floor.at(column), close(apartRoom(cells, kind, widest))))
            : m_floor.at(column);
    }
}

void ColumnFit::layout()
{
    if (m_laying || m_need.isEmpty())
        return;
    m_laying = true;
    // Sizing the sections and the header can bring or take the vertical
    // scroll bar at once, while the resize that follows is not acted on:
    // shared out again for the room that is left.
    for (int pass = 0; pass < 3; ++pass) {
        const int room = m_view->viewport()->width();
        shareOut(room);
        if (m_view->viewport()->width() == room)
            break;
    }
    m_laying = false;
}

void ColumnFit::shareOut(int room)
{
    // A hidden column takes no room, so it neither asks for width nor
    // makes the others give way.
    QVector<int> width = m_need;
    int total = 0;
    for (int column = 0; column < width.size(); ++column) {
        if (m_view->isColumnHidden(column))
            width[column] = 0;
        total += width.at(column);
    }

    if (total < room) {
        if (m_filler >= 0 && m_filler < width.size())
            width[m_filler] += room - total;
    } else {
        int excess = total - room;
        for (const QVector<int>* target : {&m_common, &m_usual, &m_close, &m_apart, &m_floor})
            giveWay(width, *target, excess);
    }

    QHeaderView* header = m_view->horizontalHeader();
    int secondLine = 0;
    for (int column = 0; column < width.size(); ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        if (header->sectionSize(column) != width.at(column))
            header->resizeSection(column, width.at(column));
        if (width.at(column) < m_heading.at(column))
            secondLine = std::max(secondLine, QFontMetrics(headingFont(column)).lineSpacing());
    }
    // A wrapped heading needs the header a line taller.
    const bool mayWrap
        = std::any_of(m_columns.cbegin(), m_columns.cend(), [](const Column& c) { return c.headingMayWrap; });
    if (mayWrap) {
        header->setDefaultAlignment(Qt::Alignment(QFlag(int(Qt::AlignCenter) | Qt::TextWordWrap)));
        header->setTextElideMode(Qt::ElideNone);
        const int height = secondLine > 0 ? header->sizeHint().height() + secondLine : 0;
        if (header->minimumHeight() != height) {
            header->setMinimumHeight(height);
            // The view places its rows below the header only when it lays
            // itself out again, which it refuses while already doing so (a
            // resize that brought this here): the first row would otherwise
            // hide under a header grown by a line.
            QMetaObject::invokeMethod(m_view, "updateGeometries", Qt::QueuedConnection);
        }
    }
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is remembered, not asked of the view: the view is already
    // half destroyed when its viewport's last events come through here.
    if (event->type() == QEvent::Resize && watched == m_viewport)
        layout();
    return QObject::eventFilter(watched, event);
}

ElidedTipDelegate::ElidedTipDelegate(const QVector<ColumnFit::Column>& columns, QObject* parent)
    : QStyledItemDelegate(parent), m_columns(columns)
{ }

void ElidedTipDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() < 0 || index.column() >= m_columns.size())
        return;
    const ColumnFit::Column& column = m_columns.at(index.column());
    if (column.elide == Qt::ElideNone)
        return;
    option->textElideMode = column.elide;
    // A wrapping view lays a long text out over lines and, the cell being
    // one line high, cuts it after its first line's words whatever the
    // mode: "Панель …" for every panel of that word. Cut on one line.
    option->features &= ~QStyleOptionViewItem::WrapText;
    // The style knows only cuts at the ends and in the middle: a text that
    // keeps its count is cut here, to the room the style lays it out in.
    if (column.keepsCount && option->rect.width() > 0) {
        const int room = option->rect.width() - 2 * textMargin(option->widget);
        option->text = ColumnFit::shownText(column, QFontMetricsF(option->font), option->text, room);
        option->textElideMode = Qt::ElideRight;
    }
}

bool ElidedTipDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid()
        || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : option.font);
    const int room = option.rect.width() - 2 * textMargin(view);
    if (!text.isEmpty() && paintedWidth(metrics, text) > room) {
        // The cell's text is a record's (a pet name, an item name): the tip
        // shows it as the cell does, never as markup.
        QToolTip::showText(event->globalPos(), CommonHelper::plainToolTip(text), view->viewport(), option.rect);
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return false;
}
