/*
 * Tests MyMessageBox through its static show calls and its setters. Modal calls block in their own
 * loop, so each box is answered either by a MessageBoxAnswer, which presses the next entry of its
 * list and records the box's title, text, icon, button texts and the press, or by a short timer
 * that checks the box and then clicks OK. cleanup requires that no MyMessageBox survives a test,
 * so a test must not leave a box alive after its call returns. The checks cover answer codes, icon
 * resources, non-modal boxes, dismissal by hide or by parent deletion, text geometry, plain text
 * and button styling.
 */
#include "messageboxanswer.h"
#include "mymessagebox.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Scans every widget in the application, not just the children of one parent, so boxes created
// with a null parent are found too.
QList<MyMessageBox*> liveBoxes()
{
    QList<MyMessageBox*> boxes;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<MyMessageBox*>(widget))
            boxes << box;
    }
    return boxes;
}

// Looks the text area up by object name; a null result means the form has no such child, which
// textPlacement checks before using it.
QTextBrowser* textArea(MyMessageBox& box)
{
    return box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
}

} // namespace

class TestMyMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void answers_data();
    void answers();
    void boxesInSequence();
    void icons_data();
    void icons();
    void customButtonTexts();
    void nonModal();
    void dismissedWithoutClose();
    void parentDestroyedDuringWait();
    void textPlacement();
    void longQuestionShowsItsTextWhole_data();
    void longQuestionShowsItsTextWhole();
    void textIsPlain();
    void buttonsStyled();
};

void TestMyMessageBox::cleanup()
{
    // Every modal box is gone once its call has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The posted deferred deletions are flushed first, so a box already scheduled for deletion is
    // not counted as alive.
    QVERIFY(liveBoxes().isEmpty());
}

// The answer column is a button's object name, a button's text, or the word close or escape; every
// route other than the OK button is expected to give ID_CANCEL.
void TestMyMessageBox::answers_data()
{
    QTest::addColumn<int>("buttonType");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("buttons");

    const QStringList one {"确定"};
    const QStringList two {"确定", "取消"};
    QTest::newRow("OK: ok") << int(BUTTON_OK) << "pButtonOk" << int(ID_OK) << one;
    QTest::newRow("OK: title-bar close") << int(BUTTON_OK) << "close" << int(ID_CANCEL) << one;
    QTest::newRow("OK: escape") << int(BUTTON_OK) << "escape" << int(ID_CANCEL) << one;
    QTest::newRow("OK+Cancel: 确定") << int(BUTTON_OK_AND_CANCEL) << "确定" << int(ID_OK) << two;
    QTest::newRow("OK+Cancel: 取消") << int(BUTTON_OK_AND_CANCEL) << "取消" << int(ID_CANCEL) << two;
    QTest::newRow("OK+Cancel: close") << int(BUTTON_OK_AND_CANCEL) << "close" << int(ID_CANCEL) << two;
    QTest::newRow("OK+Cancel: escape") << int(BUTTON_OK_AND_CANCEL) << "escape" << int(ID_CANCEL) << two;
    // With BUTTON_CLOSE the single button is still the one named pButtonOk, showing 确定 and
    // answering ID_OK.
    QTest::newRow("CLOSE: ok") << int(BUTTON_CLOSE) << "pButtonOk" << int(ID_OK) << one;
    QTest::newRow("CLOSE: escape") << int(BUTTON_CLOSE) << "escape" << int(ID_CANCEL) << one;
}

void TestMyMessageBox::answers()
{
    QFETCH(int, buttonType);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QStringList, buttons);

    QWidget parent;
    // A fresh answerer per row, given one press, so each row sees exactly one box.
    MessageBoxAnswer answerer({answer});
    const int got = MyMessageBox::showMyMessageBox(
        &parent, "警告", "串口已断开连接,请重新连接！", MESSAGE_WARNNING, MessageButtonType(buttonType), true);
    QCOMPARE(got, result);
    // A count of one shows the call raised a single box and did not reopen it.
    QCOMPARE(answerer.count(), 1);
    const MessageBoxAnswer::Box box = answerer.last();
    QCOMPARE(box.pressed, answer);
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.text, QStringLiteral("串口已断开连接,请重新连接！"));
    QCOMPARE(box.icon, QStringLiteral("warnning"));
    QCOMPARE(box.buttons, buttons);
    // No MyMessageBox child is left under the parent, so the box was destroyed, not merely hidden.
    QVERIFY(parent.findChildren<MyMessageBox*>().isEmpty());
}

void TestMyMessageBox::boxesInSequence()
{
    // A question and then its outcome, each a new box: answered in order.
    MessageBoxAnswer answerer({"pButtonOk", "pButtonCancel", "close"});
    QCOMPARE(
        MyMessageBox::showMyMessageBox(nullptr, "删除", "确认删除吗？", MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true),
        int(ID_OK));
    QCOMPARE(MyMessageBox::showMyMessageBox(
                 nullptr, "恢复", "确认恢复该记录？", MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true),
        int(ID_CANCEL));
    // A single-OK box closed from the title bar still answers ID_CANCEL.
    QCOMPARE(MyMessageBox::showMyMessageBox(nullptr, "成功", "已保存", MESSAGE_INFORMATION, BUTTON_OK, true),
        int(ID_CANCEL));
    QCOMPARE(answerer.count(), 3);
    QCOMPARE(answerer.boxes().at(0).text, QStringLiteral("确认删除吗？"));
    QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("恢复"));
    QCOMPARE(answerer.boxes().at(2).icon, QStringLiteral("information"));
    QCOMPARE(answerer.boxes().at(2).pressed, QStringLiteral("close"));
}

void TestMyMessageBox::icons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::newRow("information") << int(MESSAGE_INFORMATION) << "information";
    QTest::newRow("warning") << int(MESSAGE_WARNNING) << "warnning";
    QTest::newRow("question") << int(MESSAGE_QUESTION) << "question";
    // An input box has no icon: describe gives an empty name and the resource check below is
    // skipped.
    QTest::newRow("input: no icon") << int(MESSAGE_INPUT) << "";
}

void TestMyMessageBox::icons()
{
    QFETCH(int, type);
    QFETCH(QString, icon);

    MyMessageBox box;
    box.setMessageType(MessageType(type));
    QCOMPARE(MessageBoxAnswer::describe(&box).icon, icon);
    // The icon name picks the resource, for example warnning gives
    // :/MessageBox/images/warnning.png; a null pixmap means that resource is absent.
    if (!icon.isEmpty())
        QVERIFY(!QPixmap(":/MessageBox/images/" + icon + ".png").isNull());
}

void TestMyMessageBox::customButtonTexts()
{
    {
        MessageBoxAnswer answerer({"去下载"});
        // In the custom-text overload the first text plays the OK role and the second plays
        // Cancel, and the icon is the question one.
        QCOMPARE(
            MyMessageBox::showMyMessageBox(nullptr, "检查更新", "检测到新版本!", "去下载", "不更新", true), int(ID_OK));
        QCOMPARE(answerer.last().icon, QStringLiteral("question"));
        QCOMPARE(answerer.last().buttons, (QStringList {"去下载", "不更新"}));
    }
    {
        MessageBoxAnswer answerer({"不更新"});
        QCOMPARE(MyMessageBox::showMyMessageBox(nullptr, "检查更新", "检测到新版本!", "去下载", "不更新", true),
            int(ID_CANCEL));
        QCOMPARE(answerer.count(), 1);
    }
    // Not modal: nothing is shown, nothing is left behind.
    QCOMPARE(MyMessageBox::showMyMessageBox(nullptr, "t", "x", "去下载", "不更新", false), int(ID_CANCEL));
    QVERIFY(liveBoxes().isEmpty());
}

void TestMyMessageBox::nonModal()
{
    // A non-modal call returns ID_CANCEL at once without waiting, yet the box stays on screen.
    QCOMPARE(MyMessageBox::showMyMessageBox(nullptr, "成功", "已保存", MESSAGE_INFORMATION, BUTTON_OK, false),
        int(ID_CANCEL));
    const QList<MyMessageBox*> boxes = liveBoxes();
    QCOMPARE(boxes.size(), 1);
    // A QPointer becomes null when the box is deleted, so the check after close cannot read a
    // freed box.
    QPointer<MyMessageBox> box = boxes.first();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::NonModal);

    // Closed, it goes away.
    box->close();
    // The close only takes effect as a deletion once deferred deletes are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

void TestMyMessageBox::dismissedWithoutClose()
{
    // A hide without a close event (as a dialog's reject does) still ends the wait.
    QTimer hider;
    // The timer repeats every 10 ms, so the box is hidden soon after it appears, whenever that is;
    // the timer stops when the test returns.
    connect(&hider, &QTimer::timeout, [] {
        for (MyMessageBox* box : liveBoxes()) {
            if (box->isVisible())
                box->hide();
        }
    });
    hider.start(10);
    QCOMPARE(MyMessageBox::showMyMessageBox(nullptr, "t", "x", MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true),
        int(ID_CANCEL));
}

void TestMyMessageBox::parentDestroyedDuringWait()
{
    QWidget* parent = new QWidget;
    // The parent is the timer's context, so the deletion runs while the modal call is still
    // waiting, and the call must then return ID_CANCEL.
    QTimer::singleShot(20, parent, [parent] { delete parent; });
    QCOMPARE(
        MyMessageBox::showMyMessageBox(parent, "t", "x", MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true), int(ID_CANCEL));
}

void TestMyMessageBox::textPlacement()
{
    MyMessageBox box;
    QTextBrowser* area = textArea(box);
    QVERIFY(area);

    // One line: centred vertically on y = 80 of the frame, right of the icon.
    box.setContentText(QStringLiteral("已保存"));
    // A one-line text sets the area's height, so the area is exactly the document's height.
    const int lineHeight = int(area->document()->size().height());
    QCOMPARE(area->height(), lineHeight);
    // The area is centred in a 160-pixel room: a 24-pixel line gives y 68 and a centre of 80.
    QCOMPARE(area->geometry(), QRect(80, (160 - lineHeight) / 2, 310, lineHeight));
    // A one-pixel tolerance absorbs integer halving of odd heights: a 25-pixel line gives y 67 and
    // a centre of 79.
    QVERIFY(qAbs(area->y() + area->height() / 2 - 80) <= 1);
    QCOMPARE(area->font().family(), QStringLiteral("SimSun"));
    QCOMPARE(area->font().pixelSize(), 18);
    // Measured in the font it is shown in: showing the box changes nothing.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The same height after show proves the text was measured in the font it is finally drawn in.
    QCOMPARE(int(area->document()->size().height()), lineHeight);
    QCOMPARE(area->geometry(), QRect(80, (160 - lineHeight) / 2, 310, lineHeight));
    QCOMPARE(
        area->document()->firstBlock().layout()->textOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Taller than the form's room above the band: the box grows, the text
    // starts at its top margin, whole and still centred.
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("第%1行").arg(i + 1);
    box.setContentText(lines.join('\n'));
    const int tallHeight = int(area->document()->size().height());
    // Twelve lines need more than the 160 pixels of the form's room, which forces the grown
    // layout.
    QVERIFY(tallHeight > 160);
    // Grown, the area starts at the 20-pixel top margin, widens to 480 and keeps the full document
    // height.
    QCOMPARE(area->geometry(), QRect(80, 20, 480, tallHeight));
    // The box must extend past the area's bottom, so no line is cut off by the box edge.
    QVERIFY(box.height() > area->geometry().bottom());
    QCOMPARE(
        area->document()->lastBlock().layout()->textOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestMyMessageBox::longQuestionShowsItsTextWhole_data()
{
    QTest::addColumn<int>("noteLines");
    QTest::addColumn<bool>("scrolls");
    // Two note lines fit without scrolling; 120 lines exceed the screen and must scroll.
    QTest::newRow("short note") << 2 << false;
    QTest::newRow("note taller than the screen") << 120 << true;
}

// A release note: the first lines (the version offered) show at the top of
// the box, the rest scrolls when the screen cannot hold it, and the box
// stays on the screen.
void TestMyMessageBox::longQuestionShowsItsTextWhole()
{
    QFETCH(int, noteLines);
    QFETCH(bool, scrolls);
    QStringList lines {QStringLiteral("检测到新版本!"), QStringLiteral("版本号：v3.0"),
        QStringLiteral("更新时间：2026-12-01"), QStringLiteral("更新说明：")};
    for (int i = 0; i < noteLines; ++i)
        lines << QStringLiteral("%1. Improved the report layout for clinics printing on A5 paper").arg(i + 1);
    const QString text = lines.join('\n');

    bool checked = false;
    // The 50 ms delay lets the modal call show its box before the checks look for it.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<MyMessageBox*>(QApplication::activeModalWidget());
        // Whatever the checks find, the box is answered so the test goes on.
        const auto answer = qScopeGuard([box] {
            if (box)
                box->findChild<QPushButton*>(QStringLiteral("pButtonOk"))->click();
        });
        QVERIFY(box);
        QTextBrowser* area = textArea(*box);
        QCOMPARE(area->toPlainText(), text);
        const int scrolled = area->verticalScrollBar()->value();
        const QRect shown(area->mapTo(box, QPoint()), area->size());
        QVERIFY(box->rect().contains(shown));
        QVERIFY(shown.top() >= 0);
        // The version line is inside the shown part of the text.
        const QRectF version
            = area->document()->documentLayout()->blockBoundingRect(area->document()->findBlockByNumber(1));
        // The first block starting at or below the scroll offset means the view begins at the
        // text's first line.
        QVERIFY(
            area->document()->documentLayout()->blockBoundingRect(area->document()->firstBlock()).top() >= scrolled);
        // The version line, block 1, must end within the viewport height, so it is visible without
        // scrolling.
        QVERIFY(version.bottom() - scrolled <= area->viewport()->height());
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
        // Unlike the short message, whose lines are centred, the release note is not centred.
        QVERIFY(!area->document()->firstBlock().layout()->textOption().alignment().testFlag(Qt::AlignHCenter));
        const QRect available = box->screen()->availableGeometry();
        QVERIFY(available.contains(box->frameGeometry()));
        // Buttons below the text, inside the box.
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("pButtonOk"));
        // The OK button's top is at or below the area's bottom edge, so the buttons never overlap
        // the text.
        QVERIFY(ok->mapTo(box, QPoint()).y() >= shown.bottom());
        QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
        checked = true;
    });
    QCOMPARE(MyMessageBox::showLongQuestion(nullptr, "检查更新", text, "去下载", "不更新"), int(ID_OK));
    QVERIFY(checked);
}

void TestMyMessageBox::textIsPlain()
{
    // Outside text (a reply, a file) is shown as it is, markup and links included.
    const QString text = QStringLiteral("<a href=\"file:///etc/passwd\">点击</a> <b>x</b>");
    MyMessageBox box;
    box.setContentText(text);
    QTextBrowser* area = textArea(box);
    QCOMPARE(area->toPlainText(), text);
    // Links are neither followed inside the browser nor handed to the system.
    QVERIFY(!area->openLinks());
    QVERIFY(!area->openExternalLinks());
}

void TestMyMessageBox::buttonsStyled()
{
    // The style sheet resource reaches the buttons made by the form.
    MyMessageBox box;
    box.setButtonType(BUTTON_OK_AND_CANCEL);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const char* name : {"pButtonOk", "pButtonCancel"}) {
        QPushButton* button = box.findChild<QPushButton*>(name);
        QVERIFY(button);
        const QImage image = button->grab().toImage();
        // Sampled at the button's horizontal middle, 5 pixels down; the colour must be the one the
        // style sheet gives buttons.
        QCOMPARE(QColor(image.pixel(image.width() / 2, 5)), QColor(19, 166, 149));
    }
}

QTEST_MAIN(TestMyMessageBox)
#include "tst_mymessagebox.moc"
