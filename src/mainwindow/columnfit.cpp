#include "columnfit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// The space the standard delegate leaves on each side of a cell's text.
int textMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// Room beside the text, so that neighbouring centred texts do not touch.
constexpr int kAir = 12;

} // namespace

ColumnFit::ColumnFit(QTableView* view, const QVector<Column>& columns, int filler, const QVector<int>& shrinkOrder)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_columns(columns), m_filler(filler),
      m_shrinkOrder(shrinkOrder)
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

int ColumnFit::wrappedHeadingWidth(int column) const
{
    const QHeaderView* header = m_view->horizontalHeader();
    const QString text = m_view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QFontMetrics metrics(header->font());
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

void ColumnFit::measure()
{
    const QAbstractItemModel* model = m_view->model();
    const int columns = std::min(model->columnCount(), m_columns.size());
    const int rows = std::min(model->rowCount(), kSampleRows);
    const int pad = 2 * textMargin(m_view) + kAir;
    const QFontMetrics viewMetrics(m_view->font());

    m_need = QVector<int>(columns, 0);
    m_floor = QVector<int>(columns, 0);
    m_wrapFloor = QVector<int>(columns, 0);
    for (int column = 0; column < columns; ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        const int heading = headingWidth(column);
        int content = 0;
        const QString& widest = m_columns.at(column).widest;
        if (!widest.isEmpty()) {
            content = viewMetrics.horizontalAdvance(widest);
        } else {
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QVariant font = index.data(Qt::FontRole);
                const int width = font.isValid() ? QFontMetrics(font.value<QFont>()).horizontalAdvance(text)
                                                 : viewMetrics.horizontalAdvance(text);
                content = std::max(content, width);
            }
        }
        m_floor[column] = heading;
        m_need[column] = std::max(heading, content > 0 ? content + pad : 0);
        const Column& kind = m_columns.at(column);
        if (!kind.headingMayWrap)
            m_wrapFloor[column] = kind.mayElide ? m_floor.at(column) : m_need.at(column);
        else
            m_wrapFloor[column]
                = std::max(wrappedHeadingWidth(column), !kind.mayElide && content > 0 ? content + pad : 0);
    }
}

void ColumnFit::layout()
{
    if (m_laying || m_need.isEmpty())
        return;
    m_laying = true;
    // A hidden column takes no room, so it neither asks for width nor
    // makes the others give way.
    QVector<int> width = m_need;
    int total = 0;
    for (int column = 0; column < width.size(); ++column) {
        if (m_view->isColumnHidden(column))
            width[column] = 0;
        total += width.at(column);
    }
    const int room = m_view->viewport()->width();

    if (total < room) {
        if (m_filler >= 0 && m_filler < width.size())
            width[m_filler] += room - total;
    } else {
        int excess = total - room;
        for (int column : qAsConst(m_shrinkOrder)) {
            if (excess <= 0)
                break;
            if (column < 0 || column >= width.size() || !m_columns.at(column).mayElide
                || m_view->isColumnHidden(column))
                continue;
            const int give = std::min(excess, width.at(column) - m_floor.at(column));
            if (give > 0) {
                width[column] -= give;
                excess -= give;
            }
        }
        // Still too wide: headings that may wrap go onto two lines, the
        // widest first, each column keeping its whole cells unless it elides.
        while (excess > 0) {
            int widest = -1;
            for (int column = 0; column < width.size(); ++column) {
                if (!m_view->isColumnHidden(column) && width.at(column) > m_wrapFloor.at(column)
                    && (widest < 0
                        || width.at(column) - m_wrapFloor.at(column) > width.at(widest) - m_wrapFloor.at(widest)))
                    widest = column;
            }
            if (widest < 0)
                break;
            const int give = std::min(excess, width.at(widest) - m_wrapFloor.at(widest));
            width[widest] -= give;
            excess -= give;
        }
    }

    QHeaderView* header = m_view->horizontalHeader();
    bool wrapped = false;
    for (int column = 0; column < width.size(); ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        if (header->sectionSize(column) != width.at(column))
            header->resizeSection(column, width.at(column));
        wrapped = wrapped || width.at(column) < m_floor.at(column);
    }
    // A wrapped heading needs the header a line taller.
    const bool mayWrap
        = std::any_of(m_columns.cbegin(), m_columns.cend(), [](const Column& c) { return c.headingMayWrap; });
    if (mayWrap) {
        header->setDefaultAlignment(Qt::Alignment(QFlag(int(Qt::AlignCenter) | Qt::TextWordWrap)));
        header->setTextElideMode(Qt::ElideNone);
        header->setMinimumHeight(
            wrapped ? header->sizeHint().height() + QFontMetrics(header->font()).lineSpacing() : 0);
    }
    m_laying = false;
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is remembered, not asked of the view: the view is already
    // half destroyed when its viewport's last events come through here.
    if (event->type() == QEvent::Resize && watched == m_viewport)
        layout();
    return QObject::eventFilter(watched, event);
}

bool ElidedTipDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid()
        || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : option.font);
    const int room = option.rect.width() - 2 * textMargin(view);
    if (!text.isEmpty() && metrics.horizontalAdvance(text) > room) {
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return false;
}
