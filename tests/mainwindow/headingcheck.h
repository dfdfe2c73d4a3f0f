#pragma once

// Whether a column's heading shows whole: on one line, or else on at most
// two with every word fitting and the header tall enough for both lines.
// Empty when it does, else the heading that does not.
// cellProblem: the same for a cell, which shows its text on one line.

#include <QFontMetrics>
#include <QHeaderView>
#include <QRect>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>

inline QString headingProblem(const QTableWidget* table, int column)
{
    const QHeaderView* header = table->horizontalHeader();
    if (header->sectionSize(column) >= header->sectionSizeHint(column))
        return QString(); // on one line
    // The header sizes a heading in its own font, else the header's, bold.
    const QVariant own = table->model()->headerData(column, Qt::Horizontal, Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : header->font();
    font.setBold(true);
    const QFontMetrics headingMetrics(font);
    const QString heading = table->horizontalHeaderItem(column)->text();
    const int room
        = header->sectionSize(column) - (header->sectionSizeHint(column) - headingMetrics.horizontalAdvance(heading));
    for (const QString& word : heading.split(' '))
        if (headingMetrics.horizontalAdvance(word) > room)
            return heading + QStringLiteral(": a word is wider than its column");
    const int lines = headingMetrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, heading).height()
        / headingMetrics.lineSpacing();
    if (lines > 2)
        return heading + QStringLiteral(": more than two lines");
    if (header->height() < header->sizeHint().height() + (lines - 1) * headingMetrics.lineSpacing())
        return heading + QStringLiteral(": the header is too low");
    return QString();
}

// Whether a cell shows its text whole: empty when it does, else the text
// and the widths. The standard delegate leaves a margin on each side, the
// grid line takes a pixel.
inline QString cellProblem(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item || item->text().isEmpty())
        return QString();
    const QVariant font = item->data(Qt::FontRole);
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int room
        = table->horizontalHeader()->sectionSize(column) - 2 * margin - (table->showGrid() ? 1 : 0);
    // Laid out as the style does before it decides to elide.
    QTextLayout layout(item->text(), font.isValid() ? font.value<QFont>() : table->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal text = line.naturalTextWidth();
    if (text <= room)
        return QString();
    return QStringLiteral("%1 column %2 \"%3\": %4 > %5")
        .arg(table->objectName())
        .arg(column)
        .arg(item->text())
        .arg(text)
        .arg(room);
}
