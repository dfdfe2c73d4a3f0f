#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// Types text into a widget key by key; a character no key of a US keyboard
// gives ("≥") comes as a key event carrying it, as a keyboard layout or an
// input method hands it over.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types into a table's cell as a user does: a double-click opens the cell's
// editor, and what is typed replaces the text it held. The editor is left
// open (to be closed by Enter, a click elsewhere or a shortcut); null when
// none opened. The window must be the active one.
inline QLineEdit* typeIntoCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->scrollToItem(table->item(row, column));
    const QPoint cell = table->visualRect(table->model()->index(row, column)).center();
    // As the system delivers a double-click: a click, then the second press
    // as a double-click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !table->isAncestorOf(editor))
        return nullptr;
    editor->selectAll();
    typeText(editor, text);
    return editor;
}
