// The manual's window is drawn for a large screen; on a smaller one it must
// still show whole, so every chapter can be scrolled to and read.

#include "help.h"
#include "screenfit.h"
#include "testdir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheAvailableScreen_data();
    void fitsTheAvailableScreen();
};

void TestHelpWindow::fitsTheAvailableScreen_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("as the launcher runs it") << true;
    QTest::newRow("on its own") << false;
}

void TestHelpWindow::fitsTheAvailableScreen()
{
    QFETCH(bool, withParent);
    TestDir dir;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The test screen must be smaller than the form for the check to mean anything.
    QVERIFY(available.height() < 856);

    QWidget parent;
    parent.resize(available.size());
    Help* help = new Help;
    std::unique_ptr<Help> owner(help);
    if (withParent) {
        parent.show();
        help->setParent(&parent);
        help->setWindowFlags(help->windowFlags() | Qt::Dialog);
    }
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCoreApplication::processEvents();

    QVERIFY2(available.contains(help->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(help->frameGeometry().x())
                       .arg(help->frameGeometry().y())
                       .arg(help->frameGeometry().width())
                       .arg(help->frameGeometry().height())));
    // The manual scrolls to its end inside the window.
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(browser->verticalScrollBar()->maximum() > 0);
    QVERIFY(help->rect().contains(QRect(browser->mapTo(help, QPoint()), browser->size())));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
