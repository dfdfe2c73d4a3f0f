#pragma once

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

// What a label's text reads like where the label shows it: a plain label
// shows the text itself; a rich one shows it as a document, where markup is
// gone and a picture is the object character U+FFFC.
inline QString shownLabelText(const QLabel* label)
{
    const Qt::TextFormat format = label->textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    // Read, never laid out: no picture it names is loaded here.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// What the tool tip on screen reads like; empty when no tip is shown.
inline QString shownToolTip()
{
    const QString tip = QToolTip::text();
    if (tip.isEmpty())
        return QString();
    // The tip is a label of its own; one hidden a moment ago may wait for
    // its deletion beside it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && widget->inherits("QTipLabel") && label->text() == tip)
            return shownLabelText(label);
    }
    return QString();
}
