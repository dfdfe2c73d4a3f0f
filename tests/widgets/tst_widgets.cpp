#include "basedlg.h"
#include "commonhelper.h"
#include "dlgedittext.h"
#include "dlgloading.h"
#include "frmlabelpic.h"
#include "mytitlebar.h"
#include "showntip.h"
#include "testdir.h"
#include "waitfor.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog with a label at the top and a push button inside a nested frame;
// its translate() re-applies the label's text, as a subclass does.
class ToolTipDlg : public baseDlg
{
public:
    ToolTipDlg()
    {
        label = new QLabel(QStringLiteral("病畜名："), this);
        QFrame* frame = new QFrame(this);
        QFrame* inner = new QFrame(frame);
        nested = new QPushButton(QStringLiteral("保存"), inner);
    }
    void translate() override
    {
        ++translated;
        label->setText(QStringLiteral("Pet name:"));
    }

    QLabel* label;
    QPushButton* nested;
    int translated = 0;
};

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QPushButton* titleButton(MyTitleBar& bar, const char* name)
{
    return bar.findChild<QPushButton*>(QLatin1String(name));
}

QStringList visibleButtons(MyTitleBar& bar)
{
    QStringList names;
    for (const char* name : {"ButtonMin", "ButtonRestore", "ButtonMax", "ButtonClose"}) {
        if (titleButton(bar, name)->isVisibleTo(&bar))
            names << QLatin1String(name);
    }
    return names;
}

QString titleText(MyTitleBar& bar)
{
    return bar.findChild<QLabel*>(QStringLiteral("TitleContent"))->text();
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void baseDlgToolTips();
    void baseDlgTipsReadAsTheirLabels();
    void plainToolTipReadsAsTheText_data();
    void plainToolTipReadsAsTheText();
    void editTextKeepsAcceptedText();
    void loadingOverlay();
    void titleBarButtonTypes();
    void titleBarMaximiseRestoreAndDrag();
    void titleBarWithoutParent();
    void titleBarFollowsParentWidth();
    void titleBarRoll();
    void labelPicScales();
    void labelPicInLayoutDoesNotGrow();
};

void TestWidgets::baseDlgToolTips()
{
    ToolTipDlg dlg;
    dlg.show();
    QCOMPARE(dlg.label->toolTip(), QStringLiteral("病畜名："));
    QCOMPARE(dlg.nested->toolTip(), QStringLiteral("保存"));

    // A language change re-applies the texts first, then the tool tips follow.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(dlg.translated, 1);
    QCOMPARE(dlg.label->toolTip(), QStringLiteral("Pet name:"));

    // A text changed otherwise is picked up at the next show.
    dlg.hide();
    dlg.nested->setText(QStringLiteral("Save"));
    dlg.show();
    QCOMPARE(dlg.nested->toolTip(), QStringLiteral("Save"));
}

// A label set to plain text can show a record's text: its tip reads as the
// label does, markup and all, and loads no picture; a label of the
// program's own formatting keeps it in its tip.
void TestWidgets::baseDlgTipsReadAsTheirLabels()
{
    TestDir dir;
    const QString picture = dir.filePath(QStringLiteral("pic.png"));
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));

    baseDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* plain = new QLabel(QStringLiteral("<img src=%1> <b>Bella</b> <a href=\"file:///etc\">x</a>").arg(picture));
    plain->setTextFormat(Qt::PlainText);
    auto* formatted = new QLabel(QStringLiteral("<b>注意</b>：仅供参考"));
    layout->addWidget(plain);
    layout->addWidget(formatted);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    // What each label shows, and so what its tip is to show.
    const QVector<QPair<QLabel*, QString>> cases {
        {plain, plain->text()}, {formatted, QStringLiteral("注意：仅供参考")}};
    for (const auto& c : cases) {
        QCOMPARE(shownLabelText(c.first), c.second);
        // The tip goes a moment after it is told to.
        QToolTip::hideText();
        QVERIFY(waitFor([] { return !QToolTip::isVisible(); }, 10000));
        QTest::mouseMove(&dlg, QPoint(1, 1));
        QTest::mouseMove(c.first, c.first->rect().center());
        QVERIFY(waitFor([] { return QToolTip::isVisible(); }, 10000));
        QCOMPARE(shownToolTip(), c.second);
    }
}

void TestWidgets::plainToolTipReadsAsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tags") << "<b>Bella</b> <img src=/dev/zero> <a href=\"file:///etc\">x</a>";
    // Read as markup, these would show as "<3 Tom & Jerry".
    QTest::newRow("entities") << "&lt;3 Tom &amp; Jerry";
    QTest::newRow("spaces and lines") << "  Bella  von\tHohenzollern\nzweite Zeile ";
    QTest::newRow("quotes") << "O'Brien \"Max\"";
    QTest::newRow("plain") << "旺财";
}

// The tip reads exactly as the text, whatever it holds, and shows nothing
// for an empty one.
void TestWidgets::plainToolTipReadsAsTheText()
{
    QFETCH(QString, text);
    const QString tip = CommonHelper::plainToolTip(text);
    QTextDocument shown;
    shown.setHtml(tip);
    QCOMPARE(shown.toPlainText(), text);
    QVERIFY(CommonHelper::plainToolTip(QString()).isEmpty());
}

void TestWidgets::editTextKeepsAcceptedText()
{
    dlgEditText dlg(QStringLiteral("<b>first</b>"));
    auto* edit = dlg.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("pushButton_ok"));
    auto* cancel = dlg.findChild<QPushButton*>(QStringLiteral("pushButton_cancel"));
    QVERIFY(edit && ok && cancel);
    QVERIFY(dlg.windowTitle().isEmpty());
    QVERIFY(dlg.getText().isEmpty());

    // The text comes back exactly as given, markup characters included.
    dlg.show();
    QCOMPARE(ok->toolTip(), QStringLiteral("确定"));
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.getText(), QStringLiteral("<b>first</b>"));

    dlg.show();
    edit->setPlainText(QStringLiteral("second\nline"));
    ok->click();
    QCOMPARE(dlg.getText(), QStringLiteral("second\nline"));

    // Cancel keeps the earlier accepted text.
    dlg.show();
    edit->setPlainText(QStringLiteral("discarded"));
    cancel->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.getText(), QStringLiteral("second\nline"));
}

void TestWidgets::loadingOverlay()
{
    dlgLoading* overlay = dlgLoading::instance();
    QVERIFY(overlay);
    QCOMPARE(dlgLoading::instance(), overlay);
    QVERIFY(overlay->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(overlay->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(overlay->windowModality(), Qt::ApplicationModal);

    // Hidden before its first show: nothing to stop, nothing made.
    overlay->hide();
    QVERIFY(!overlay->findChild<QMovie*>());

    overlay->show();
    QMovie* movie = overlay->findChild<QMovie*>();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(overlay->findChild<QLabel*>(QStringLiteral("label_loading"))->movie(), movie);

    overlay->hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);

    // Shown again, it plays again with the same animation.
    overlay->show();
    QCOMPARE(overlay->findChild<QMovie*>(), movie);
    QCOMPARE(movie->state(), QMovie::Running);
    overlay->hide();
}

void TestWidgets::titleBarButtonTypes()
{
    const QVector<QPair<ButtonType, QStringList>> cases {
        {MIN_BUTTON, {"ButtonMin", "ButtonClose"}},
        {MIN_MAX_BUTTON, {"ButtonMin", "ButtonMax", "ButtonClose"}},
        {ONLY_CLOSE_BUTTON, {"ButtonClose"}},
    };
    for (const auto& c : cases) {
        QWidget window;
        MyTitleBar bar(&window);
        bar.setButtonType(c.first);
        QCOMPARE(visibleButtons(bar), c.second);
    }

    QWidget window;
    MyTitleBar bar(&window);
    QCOMPARE(titleButton(bar, "ButtonMin")->toolTip(), QStringLiteral("最小化"));
    QCOMPARE(titleButton(bar, "ButtonClose")->toolTip(), QStringLiteral("关闭"));

    // Only the close button: double clicks do nothing.
    bar.setButtonType(ONLY_CLOSE_BUTTON);
    QSignalSpy maxSpy(&bar, &MyTitleBar::signalButtonMaxClicked);
    QSignalSpy restoreSpy(&bar, &MyTitleBar::signalButtonRestoreClicked);
    sendMouse(&bar, QEvent::MouseButtonDblClick, bar.mapToGlobal(QPoint(40, 10)));
    QCOMPARE(maxSpy.count() + restoreSpy.count(), 0);
    QCOMPARE(visibleButtons(bar), (QStringList {"ButtonClose"}));

    QSignalSpy closeSpy(&bar, &MyTitleBar::signalButtonCloseClicked);
    titleButton(bar, "ButtonClose")->click();
    QCOMPARE(closeSpy.count(), 1);
}

void TestWidgets::titleBarMaximiseRestoreAndDrag()
{
    QWidget window;
    window.move(100, 100);
    MyTitleBar bar(&window);
    bar.setButtonType(MIN_MAX_BUTTON);
    QSignalSpy maxSpy(&bar, &MyTitleBar::signalButtonMaxClicked);
    QSignalSpy restoreSpy(&bar, &MyTitleBar::signalButtonRestoreClicked);

    // Not maximised: a drag moves the window by the mouse's travel.
    QPoint start = bar.mapToGlobal(QPoint(40, 10));
    sendMouse(&bar, QEvent::MouseButtonPress, start);
    sendMouse(&bar, QEvent::MouseMove, start + QPoint(30, 20));
    sendMouse(&bar, QEvent::MouseMove, start + QPoint(35, 25));
    sendMouse(&bar, QEvent::MouseButtonRelease, start + QPoint(35, 25), Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(135, 125));
    // After the release, moving does nothing.
    sendMouse(&bar, QEvent::MouseMove, start + QPoint(80, 80), Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(135, 125));

    titleButton(bar, "ButtonMax")->click();
    QCOMPARE(maxSpy.count(), 1);
    QCOMPARE(visibleButtons(bar), (QStringList {"ButtonMin", "ButtonRestore", "ButtonClose"}));

    // Maximised: no drag.
    start = bar.mapToGlobal(QPoint(40, 10));
    sendMouse(&bar, QEvent::MouseButtonPress, start);
    sendMouse(&bar, QEvent::MouseMove, start + QPoint(50, 50));
    sendMouse(&bar, QEvent::MouseButtonRelease, start + QPoint(50, 50), Qt::NoButton);
    QCOMPARE(window.pos(), QPoint(135, 125));

    // A double click acts as restore, the next one as maximise.
    sendMouse(&bar, QEvent::MouseButtonDblClick, start);
    QCOMPARE(restoreSpy.count(), 1);
    QCOMPARE(visibleButtons(bar), (QStringList {"ButtonMin", "ButtonMax", "ButtonClose"}));
    sendMouse(&bar, QEvent::MouseButtonDblClick, start);
    QCOMPARE(maxSpy.count(), 2);

    QPoint pos;
    QSize size;
    bar.saveRestoreInfo(QPoint(3, 4), QSize(640, 480));
    bar.getRestoreInfo(pos, size);
    QCOMPARE(pos, QPoint(3, 4));
    QCOMPARE(size, QSize(640, 480));
}

void TestWidgets::titleBarWithoutParent()
{
    // Painted and dragged on its own, it leaves its size alone and moves nothing.
    MyTitleBar bar;
    bar.resize(300, 30);
    bar.show();
    const QImage image = bar.grab().toImage();
    QCOMPARE(QColor(image.pixel(150, 15)), QColor(153, 153, 153));
    QCOMPARE(bar.width(), 300);
    const QPoint start = bar.mapToGlobal(QPoint(40, 10));
    sendMouse(&bar, QEvent::MouseButtonPress, start);
    sendMouse(&bar, QEvent::MouseMove, start + QPoint(10, 10));
    sendMouse(&bar, QEvent::MouseButtonRelease, start + QPoint(10, 10), Qt::NoButton);
}

void TestWidgets::titleBarFollowsParentWidth()
{
    QWidget window;
    window.resize(500, 200);
    MyTitleBar bar(&window);
    bar.setWindowBorderWidth(2);
    bar.setBackgroundColor(19, 166, 149);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = bar.grab().toImage();
    QCOMPARE(bar.width(), 498);
    QCOMPARE(bar.height(), 30);
    QCOMPARE(QColor(image.pixel(150, 15)), QColor(19, 166, 149));

    // The icon is scaled to the given size, aspect ratio ignored.
    bar.setTitleIcon(QStringLiteral(":/MessageBox/images/information.png"), QSize(20, 16));
    QLabel* icon = nullptr;
    for (QLabel* label : bar.findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("TitleContent"))
            icon = label;
    }
    QVERIFY(icon);
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(20, 16));
}

void TestWidgets::titleBarRoll()
{
    QWidget window;
    MyTitleBar bar(&window);
    bar.setTitleContent(QStringLiteral("abc"), 12);
    QCOMPARE(titleText(bar), QStringLiteral("abc"));

    // One character further each step, an empty title, then the whole again.
    // The position is shared by every title bar, so the cycle may start anywhere.
    QStringList seen;
    for (int i = 0; i < 8; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&bar, "onRollTitle"));
        seen << titleText(bar);
    }
    const QStringList cycle {"abc", "bc", "c", ""};
    const int first = cycle.indexOf(seen.first());
    QVERIFY(first >= 0);
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), cycle.at((first + i) % cycle.size()));

    // The timer drives it every 200 ms.
    const QString before = titleText(bar);
    bar.setTitleRoll();
    QTRY_VERIFY_WITH_TIMEOUT(titleText(bar) != before, 1000);
}

void TestWidgets::labelPicScales()
{
    TestDir dir;
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath("pic.png");
    QVERIFY(picture.save(path));

    frmLabelPic label;
    QSignalSpy spy(&label, &frmLabelPic::signalPicSizeChange);
    label.resize(100, 100);
    label.setPicPath(QString());
    QCOMPARE(spy.count(), 0);
    QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());

    label.setPicPath(path);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toSize(), QSize(100, 100));
    QCOMPARE(spy.last().at(1).toSize(), QSize(100, 50));

    label.resize(300, 100);
    label.show();
    QTRY_COMPARE(spy.last().at(0).toSize(), QSize(300, 100));
    QCOMPARE(spy.last().at(1).toSize(), QSize(200, 100));
    QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(200, 100));
}

void TestWidgets::labelPicInLayoutDoesNotGrow()
{
    TestDir dir;
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath("big.png");
    QVERIFY(picture.save(path));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral("caption"), &window);
    auto* label = new frmLabelPic(&window);
    // A frame makes the picture, scaled to the whole label, a little larger
    // than the label's contents.
    label->setFrameShape(QFrame::Box);
    layout->addWidget(caption);
    layout->addWidget(label);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(label, &frmLabelPic::signalPicSizeChange);
    label->setPicPath(path);
    QTest::qWait(100);
    const int updates = spy.count();
    QTest::qWait(100);
    QCOMPARE(spy.count(), updates); // settled: no resize loop
    QCOMPARE(window.size(), QSize(400, 300));

    // The shown picture does not hold the window at its size either.
    window.resize(200, 150);
    QTest::qWait(100);
    QCOMPARE(window.size(), QSize(200, 150));
    QVERIFY(label->width() <= 200 && label->height() <= 150);
    const QSize shown = label->pixmap(Qt::ReturnByValue).size();
    QVERIFY(shown.width() <= label->width() && shown.height() <= label->height());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
