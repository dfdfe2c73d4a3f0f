// The message box holds its whole text: every line shows inside the box,
// above the grey band of the buttons, and the box stays on the screen; long
// file paths, which have no spaces, wrap. Short texts keep the form's box.

#include "mymessagebox.h"
#include "translate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

namespace {

// A file path of exactly `length` characters, as the outputs name them.
QString pathOf(int length)
{
    QString path = QStringLiteral("/home/clinica-veterinaria/Documentos/Informes_bioquimicos/2026-12-15/");
    while (path.size() < length)
        path += QStringLiteral("PID-20240315-0087_Villanueva_de_la_Torre_");
    path.truncate(length - 4);
    return path + QStringLiteral(".pdf");
}

// Where the grey band behind the buttons starts, as the box paints it.
int bandTop(MyMessageBox& box)
{
    const QImage image = box.grab().toImage();
    for (int y = 1; y < image.height(); ++y) {
        if (QColor(image.pixel(2, y)) == QColor(247, 247, 247))
            return y;
    }
    return image.height();
}

} // namespace

class TestMessageBoxFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyLineShows_data();
    void everyLineShows();
    void shortTextAfterLongKeepsTheForm();
    void unbrokenMegabytesShown_data();
    void unbrokenMegabytesShown();
    void longTextNeverLaidOutInTheForm_data();
    void longTextNeverLaidOutInTheForm();
    void wordsKeptWhole_data();
    void wordsKeptWhole();
};

void TestMessageBoxFit::cleanup()
{
    translate::setLanguage(QStringLiteral("Chinese"));
}

void TestMessageBoxFit::everyLineShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("formSize");
    QTest::addColumn<bool>("scrolls");

    const QString cannotWriteRu = QStringLiteral("Не удаётся записать файл: ");
    QTest::newRow("Chinese short") << "Chinese" << QStringLiteral("串口已断开连接,请重新连接！") << true << false;
    QTest::newRow("Chinese path 140") << "Chinese" << QStringLiteral("无法写入文件：") + pathOf(140) << false << false;
    QTest::newRow("Russian path 75") << "Russian" << cannotWriteRu + pathOf(75) << false << false;
    QTest::newRow("Russian path 140") << "Russian" << cannotWriteRu + pathOf(140) << false << false;
    QTest::newRow("Ukrainian path 140") << "Ukrainian" << QStringLiteral("Не вдається записати файл: ") + pathOf(140)
                                        << false << false;
    QTest::newRow("English sentence")
        << "English"
        << QStringLiteral("The report could not be saved because the selected folder is on a network drive that "
                          "is no longer connected. Connect the drive again or choose another folder, then save "
                          "the report once more.")
        << false << false;
    // No separator at all: breaks anywhere.
    QTest::newRow("Italian unbroken name")
        << "Italian" << QStringLiteral("Impossibile scrivere il file: ") + QString(120, QLatin1Char('x')) << false
        << false;
    // Taller than the screen: the box stops at its edge and the text scrolls,
    // from its first line.
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << pathOf(75 + i);
    QTest::newRow("forty paths") << "English" << paths.join('\n') << false << true;
}

// Checked on the box as shown, in the language's style sheet, with both
// buttons: each line of the laid-out text lies inside the text area's view,
// inside the box and above the band; the buttons lie in the band; the box
// fits the screen.
void TestMessageBoxFit::everyLineShows()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, formSize);
    QFETCH(bool, scrolls);

    translate::setLanguage(language);
    MyMessageBox box;
    box.setWindowTitle(QStringLiteral("错误"));
    box.setContentText(text);
    box.setMessageType(MESSAGE_WARNNING);
    box.setButtonType(BUTTON_OK_AND_CANCEL);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto* area = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QCOMPARE(area->toPlainText(), text);
    const int band = bandTop(box);
    QVERIFY(band < box.height());
    const QRect view(area->viewport()->mapTo(&box, QPoint()), area->viewport()->size());
    const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    const QString where = QStringLiteral("box %1x%2, band at %3, view %4,%5 %6x%7")
                              .arg(box.width())
                              .arg(box.height())
                              .arg(band)
                              .arg(view.x())
                              .arg(view.y())
                              .arg(view.width())
                              .arg(view.height());

    QTextDocument* document = area->document();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF inDocument(
                origin + QPointF(line.x(), line.y()), QSizeF(line.naturalTextWidth(), line.height()));
            const QRect onBox = inDocument.translated(view.topLeft() - scrolled).toAlignedRect();
            const QString what = QStringLiteral("line %1 at %2,%3 %4x%5; %6")
                                     .arg(++lines)
                                     .arg(onBox.x())
                                     .arg(onBox.y())
                                     .arg(onBox.width())
                                     .arg(onBox.height())
                                     .arg(where);
            // Past the first line, what the view does not show whole is
            // reached by scrolling.
            if (scrolls && lines > 1 && !view.contains(onBox))
                continue;
            QVERIFY2(view.contains(onBox), qPrintable(what));
            QVERIFY2(box.rect().contains(onBox), qPrintable(what));
            QVERIFY2(onBox.bottom() < band, qPrintable(what));
        }
    }
    QVERIFY(lines > 0);
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
    QVERIFY2(box.rect().contains(view) && view.bottom() < band, qPrintable(where));
    QCOMPARE(scrolled.y(), 0);

    for (const char* name : {"pButtonOk", "pButtonCancel"}) {
        const auto* button = box.findChild<QPushButton*>(name);
        const QRect onBox(button->mapTo(&box, QPoint()), button->size());
        QVERIFY2(box.rect().contains(onBox) && onBox.top() > band, qPrintable(where));
    }

    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(screen.contains(box.frameGeometry()), qPrintable(where));
    QVERIFY(box.frameGeometry().width() <= 1366 && box.frameGeometry().height() <= 768);
    if (formSize)
        QCOMPARE(box.size(), QSize(400, 245));
}

// A box given a short text after a long one goes back to the form's size,
// its text centred above the band again.
void TestMessageBoxFit::shortTextAfterLongKeepsTheForm()
{
    MyMessageBox box;
    box.setContentText(QStringLiteral("无法写入文件：") + pathOf(140));
    box.setButtonType(BUTTON_OK);
    QVERIFY(box.width() > 400);
    box.setContentText(QStringLiteral("已保存"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(400, 245));
    auto* area = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(qAbs(area->y() + area->height() / 2 - 80) <= 1);
    QCOMPARE(bandTop(box), 150);
}

void TestMessageBoxFit::unbrokenMegabytesShown_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    // Two megabytes with no place to break a line: minutes of layout if each
    // line looked for the end of its word.
    const QString unbroken(2 * 1024 * 1024, QLatin1Char('x'));
    QTest::newRow("release note") << true
                                  << QStringLiteral("检测到新版本!\n版本号：v3.0\n更新时间：2026-12-01\n更新说明：")
            + unbroken;
    QTest::newRow("message") << false << QStringLiteral("无法写入文件：") + unbroken;
}

// A text of megabytes with no break in it shows like any long text, and
// the box is answered: the text whole, from its first line, scrolling, the
// box on the screen.
void TestMessageBoxFit::unbrokenMegabytesShown()
{
    QFETCH(bool, question);
    QFETCH(QString, text);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* box = qobject_cast<MyMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("pButtonOk"));
        const auto answer = qScopeGuard([ok] { ok->click(); });
        auto* area = box->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        QVERIFY(area->toPlainText() == text);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
        const QTextLine first = area->document()->firstBlock().layout()->lineAt(0);
        QVERIFY(first.isValid() && first.textLength() > 0);
        QVERIFY(first.naturalTextWidth() <= area->viewport()->width());
        checked = true;
    });
    const int answer = question
        ? MyMessageBox::showLongQuestion(nullptr, QStringLiteral("检查更新"), text, QStringLiteral("去下载"),
            QStringLiteral("不更新"))
        : MyMessageBox::showMyMessageBox(
            nullptr, QStringLiteral("错误"), text, MESSAGE_WARNNING, BUTTON_OK_AND_CANCEL, true);
    QCOMPARE(answer, int(ID_OK));
    QVERIFY(checked);
}

void TestMessageBoxFit::longTextNeverLaidOutInTheForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("form");
    // A name as a web page or a word processor hands it on, zero-width
    // spaces and joiners and all: on screen as short as "Bella".
    const auto bella = [](int length) {
        QString text = QStringLiteral("Bella ");
        while (text.size() < length)
            text += text.size() % 2 ? QChar(0x200B) : QChar(0x200D);
        return text;
    };
    QTest::newRow("1,000 characters") << bella(1000) << true;
    QTest::newRow("1,001 characters") << bella(1001) << false;
    QTest::newRow("300 KB") << bella(300 * 1024) << false;
}

// A text of more characters than the form's room could ever hold takes the
// wider box without being laid out at the form's width to see whether it
// fits, even when it would look short there: at that width a few megabytes
// make a paragraph too tall for Qt's layout to end. Up to that many
// characters, a text that fits keeps the form.
void TestMessageBoxFit::longTextNeverLaidOutInTheForm()
{
    QFETCH(QString, text);
    QFETCH(bool, form);
    MyMessageBox box;
    box.setContentText(text);
    box.setButtonType(BUTTON_OK);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* area = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QCOMPARE(area->toPlainText(), text);
    if (form) {
        QCOMPARE(box.size(), QSize(400, 245));
        QCOMPARE(area->width(), 310);
    } else {
        QVERIFY2(box.width() > 400, qPrintable(QStringLiteral("box %1 wide").arg(box.width())));
        QCOMPARE(area->width(), 480);
    }
    QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
}

void TestMessageBoxFit::wordsKeptWhole_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    // A long address among words: broken anywhere itself, as it cannot fit
    // a line, while every word around it stays whole.
    QString note = QStringLiteral("更新说明：");
    for (int i = 0; i < 12; ++i)
        note += QStringLiteral("Improved the report layout for clinics printing on paper ");
    note += QStringLiteral("download:") + QString(400, QLatin1Char('x'));
    for (int i = 0; i < 12; ++i)
        note += QStringLiteral(" Faster cloud fetch with large stores");
    QTest::newRow("release note") << true << note;
    QTest::newRow("message") << false << note;
}

// Lines end where a line may break, except inside a word too long for a
// line of its own.
void TestMessageBoxFit::wordsKeptWhole()
{
    QFETCH(bool, question);
    QFETCH(QString, text);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* box = qobject_cast<MyMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("pButtonOk"));
        const auto answer = qScopeGuard([ok] { ok->click(); });
        auto* area = box->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        const QTextBlock block = area->document()->firstBlock();
        const QString shown = block.text();
        QCOMPARE(shown, text);
        const int wordStart = shown.indexOf(QStringLiteral("download:"));
        const int wordEnd = shown.indexOf(QLatin1Char(' '), wordStart);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
        QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() > 10);
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end > wordStart && end < wordEnd)
                continue;
            breaks.setPosition(end);
            QVERIFY2(breaks.isAtBoundary(), qPrintable(QStringLiteral("line %1 ends inside \"%2\"")
                                                           .arg(i + 1)
                                                           .arg(shown.mid(end - 10, 20))));
        }
        checked = true;
    });
    const int answer = question
        ? MyMessageBox::showLongQuestion(nullptr, QStringLiteral("检查更新"), text, QStringLiteral("去下载"),
            QStringLiteral("不更新"))
        : MyMessageBox::showMyMessageBox(
            nullptr, QStringLiteral("错误"), text, MESSAGE_WARNNING, BUTTON_OK_AND_CANCEL, true);
    QCOMPARE(answer, int(ID_OK));
    QVERIFY(checked);
}

QTEST_MAIN(TestMessageBoxFit)
#include "tst_messageboxfit.moc"
