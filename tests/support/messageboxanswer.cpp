/*
 * Answers MyMessageBox dialogs from a 10 ms timer. poll finds a visible box not yet answered, and
 * answer records what it shows through describe, then closes it, sends Escape to it, or clicks the
 * matching button. Answers are taken by index, so the nth box gets the nth answer, and m_seen
 * stops a box still on screen from being answered twice. waitForCount turns the event loop so the
 * timer can fire while a test waits.
 */
#include "messageboxanswer.h"

#include "mymessagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

MessageBoxAnswer::MessageBoxAnswer(const QStringList& answers, QObject* parent)
    : QObject(parent), m_answers(answers.isEmpty() ? QStringList {QStringLiteral("pButtonOk")} : answers)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswer::poll);
    m_timer.start(10);
}

MessageBoxAnswer::~MessageBoxAnswer() = default;

bool MessageBoxAnswer::waitForCount(int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_boxes.size() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_boxes.size() >= n;
}

MessageBoxAnswer::Box MessageBoxAnswer::describe(MyMessageBox* box)
{
    Box info;
    info.title = box->windowTitle();
    if (auto* area = box->findChild<QTextBrowser*>(QStringLiteral("textBrowser")))
        info.text = area->toPlainText();
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("MessageIcon"))) {
        const QString sheet = icon->styleSheet();
        if (icon->isVisibleTo(box)) {
            // When several names match the style sheet, the last one in this list wins.
            for (const char* name : {"information", "warnning", "question"}) {
                if (sheet.contains(QLatin1String(name) + QLatin1String(".png")))
                    info.icon = QLatin1String(name);
            }
        }
    }
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    // Buttons are sorted by their x position within the box, so the texts read left to right.
    std::sort(buttons.begin(), buttons.end(),
        [box](QPushButton* a, QPushButton* b) { return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x(); });
    for (QPushButton* button : buttons) {
        if (button->isVisibleTo(box))
            info.buttons << button->text();
    }
    return info;
}

MyMessageBox* MessageBoxAnswer::findBox() const
{
    auto usable = [this](MyMessageBox* box) { return box && box->isVisible() && !m_seen.contains(box); };
    // The active modal widget is tried first, then every top-level widget.
    MyMessageBox* active = qobject_cast<MyMessageBox*>(QApplication::activeModalWidget());
    if (usable(active))
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        MyMessageBox* box = qobject_cast<MyMessageBox*>(widget);
        if (usable(box))
            return box;
    }
    return nullptr;
}

void MessageBoxAnswer::poll()
{
    // Drops the pointers that were nulled when their boxes were deleted.
    m_seen.removeAll(QPointer<MyMessageBox>());
    if (MyMessageBox* box = findBox())
        answer(box);
}

void MessageBoxAnswer::answer(MyMessageBox* box)
{
    // For example, with answers {"a", "b"}, the third box finds no index 2 and gets "b".
    const QString wanted = m_answers.value(m_boxes.size(), m_answers.last());
    Box info = describe(box);
    m_seen.append(box);
    // The hook gets the count before this box is appended, while the box is still open.
    if (m_before)
        m_before(m_boxes.size());

    if (wanted == QLatin1String("close")) {
        info.pressed = wanted;
        m_boxes.append(info);
        box->close();
        return;
    }
    if (wanted == QLatin1String("escape")) {
        info.pressed = wanted;
        m_boxes.append(info);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        return;
    }

    QPushButton* target = nullptr;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(box))
            continue;
        if (button->objectName() == wanted || button->text() == wanted) {
            target = button;
            break;
        }
    }
    if (target)
        info.pressed = wanted;
    // The box is recorded before the click, so count() already includes it when the click's
    // handlers run.
    m_boxes.append(info);
    if (target)
        target->click();
    else
        box->close();
}
