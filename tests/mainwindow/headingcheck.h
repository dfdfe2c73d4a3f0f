#pragma once

// Whether a column's heading shows whole: on one line, or else on at most
// two with every word fitting and the header tall enough for both lines.
// Empty when it does, else the heading that does not.

#include <QFontMetrics>
#include <QHeaderView>
#include <QRect>
#include <QTableWidget>

inline QString headingProblem(const QTableWidget* table, int column)
{
    const QHeaderView* header = table->horizontalHeader();
    if (header->sectionSize(column) >= header->sectionSizeHint(column))
        return QString(); // on one line
    const QFontMetrics headingMetrics(header->font());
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
