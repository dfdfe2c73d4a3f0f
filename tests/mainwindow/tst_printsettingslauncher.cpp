// The main window opens the print-settings window modally, maximised, as its
// own child, and lets it go when it closes.
#include "indexfixture.h"
#include "printpreview.h"

#include <QPointer>
#include <QtTest>

class tst_printsettingslauncher : public QObject
{
    Q_OBJECT
private slots:
    void opensModalMaximised();
};

void tst_printsettingslauncher::opensModalMaximised()
{
    IndexFixture fx;
    auto w = fx.window();
    QPointer<PrintPreview> seen;
    bool maximised = false;
    bool modal = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* preview = w->findChild<PrintPreview*>();
        if (!preview || !preview->isVisible())
            return;
        seen = preview;
        maximised = preview->windowState() & Qt::WindowMaximized;
        modal = preview->isModal();
        preview->reject();
    });
    poll.start(20);
    QVERIFY(QMetaObject::invokeMethod(w.get(), "slot_printpreviewUI"));
    poll.stop();
    QVERIFY(maximised);
    QVERIFY(modal);
    QVERIFY(!seen); // gone once the call returns
}

QTEST_MAIN(tst_printsettingslauncher)
#include "tst_printsettingslauncher.moc"
