// ColumnFit built with the undefined-behaviour sanitizer, which ends the test
// at any call into a view that is being destroyed: the filter on the
// viewport still sees the viewport's last events (QEvent::Destroy among
// them) while the view around it is already half gone.
#include "columnfit.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

class TstColumnFitTeardown : public QObject
{
    Q_OBJECT

private slots:
    void viewGoesWithItsWindow();
};

// A window closed (and so deleted) the way the program's windows close, and
// a view deleted on its own; between them, resizes that the fit follows.
void TstColumnFitTeardown::viewGoesWithItsWindow()
{
    QStandardItemModel model(25, 3);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("cell %1/%2").arg(row).arg(column)));

    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* view = new QTableView(window);
    view->setModel(&model);
    auto* fit = new ColumnFit(view, QVector<ColumnFit::Column>(3), 2);
    window->resize(400, 300);
    view->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    fit->fit();
    const int before = view->columnWidth(2);
    view->resize(600, 300);
    QTRY_VERIFY(view->columnWidth(2) > before); // the filler takes what the viewport gained

    QPointer<QWidget> gone(window);
    window->close();
    QTRY_VERIFY(gone.isNull());

    auto* alone = new QTableView;
    alone->setModel(&model);
    new ColumnFit(alone, QVector<ColumnFit::Column>(3), 2);
    alone->show();
    QVERIFY(QTest::qWaitForWindowExposed(alone));
    delete alone;
}

QTEST_MAIN(TstColumnFitTeardown)
#include "tst_columnfit_teardown.moc"
