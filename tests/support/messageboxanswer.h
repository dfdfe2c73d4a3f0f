#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

class MyMessageBox;

// Answers modal MyMessageBox boxes from a timer, so code that asks the user
// can run inside a test.
//
// While it lives, the object looks every 10 ms for a shown MyMessageBox (the
// active modal widget, or any visible one), records what the box shows and
// answers it. Boxes are answered in the order they appear, with the answers
// given to the constructor in that order; once the list is used up, the last
// answer is given again. An answer is one of:
//   - a button's object name: "pButtonOk", "pButtonCancel";
//   - a button's visible text: "确定", "取消", "去下载", ...;
//   - "close":  the box is closed as by its title bar's close button;
//   - "escape": the Escape key is sent to the box.
// A button that is not found or not visible is not clicked: the box is
// closed instead (so the test never hangs) and `pressed` stays empty.
//
//     MessageBoxAnswer answer({"pButtonCancel"});
//     const int r = MyMessageBox::showMyMessageBox(nullptr, "t", "Really?",
//                                                  MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true);
//     QCOMPARE(r, int(ID_CANCEL));
//     QCOMPARE(answer.count(), 1);
//     QCOMPARE(answer.last().text, QString("Really?"));
class MessageBoxAnswer : public QObject
{
    Q_OBJECT

public:
    // What one answered box showed, and what was done to it.
    struct Box
    {
        QString title;
        QString text;        // plain text of the message
        QString icon;        // "information", "warnning", "question", or "" when no icon shows
        QStringList buttons; // visible button texts, left to right
        QString pressed;     // the answer given; empty when the named button was missing
    };

    explicit MessageBoxAnswer(const QStringList& answers = {QStringLiteral("pButtonOk")}, QObject* parent = nullptr);
    ~MessageBoxAnswer() override;

    int count() const { return m_boxes.size(); }
    const QVector<Box>& boxes() const { return m_boxes; }
    // The last answered box; a default Box when none was answered.
    Box last() const { return m_boxes.isEmpty() ? Box() : m_boxes.last(); }

    // Processes events until `n` boxes in total have been answered or
    // `timeoutMs` has passed; true when they were.
    bool waitForCount(int n, int timeoutMs = 5000);

    // Reads what a box shows, without answering it.
    static Box describe(MyMessageBox* box);

    // Runs before each box is answered, while it is open: what other slots
    // may do meanwhile (a reload, another program's write). Gets the number
    // of boxes answered so far.
    void beforeAnswer(std::function<void(int)> run) { m_before = std::move(run); }

private slots:
    void poll();

private:
    MyMessageBox* findBox() const;
    void answer(MyMessageBox* box);

    QStringList m_answers;
    QVector<Box> m_boxes;
    // Boxes already answered; a deleted box drops out by itself, so a new box
    // made at the same address is answered too.
    QList<QPointer<MyMessageBox>> m_seen;
    QTimer m_timer;
    std::function<void(int)> m_before;
};
