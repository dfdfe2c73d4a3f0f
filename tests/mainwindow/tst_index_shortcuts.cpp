// The main window's keys, pressed as a user does: each clicks its button,
// also after the interface language has changed.

#include "indexfixture.h"
#include "messageboxanswer.h"
#include "patientfind.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestIndexShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void keyClicksItsButton_data();
    void keyClicksItsButton();
};

void TestIndexShortcuts::keyClicksItsButton_data()
{
    QTest::addColumn<QString>("language"); // empty: no change
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("button");

    // Each key with the button it should click, as the data columns that take these values hold
    // plain ints.
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* button;
    } keys[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "pushButton_15"},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "pushButton_6"},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, "pushButton_11"},
        {"F2", Qt::Key_F2, Qt::NoModifier, "pushButton_3"},
    };
    // Three languages times four keys give twelve rows; the empty language is named "at start" and
    // skips the language change.
    for (const char* language : {"", "English", "Russian"}) {
        for (const auto& k : keys) {
            QTest::addRow("%s, %s", k.name, *language ? language : "at start")
                << QString::fromLatin1(language) << int(k.key) << int(k.modifiers) << QString::fromLatin1(k.button);
        }
    }
}

void TestIndexShortcuts::keyClicksItsButton()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, button);
    IndexFixture fx;
    // One record gives the list and the result table a row to act on.
    const int id = fx.addRecord(IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0))));
    auto w = fx.window();
    w->activateWindow();
    // The keys are sent only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (!language.isEmpty()) {
        CurrentLanguage::setLanguage(language);
        // Every posted change reaches the window before the keys.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Before any key is pressed, the save button's text must already differ from the compared
        // one, which shows the change reached the window.
        QVERIFY(w->findChild<QPushButton*>("pushButton_6")->text() != QStringLiteral("保存"));
    }
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* results = w->findChild<QTableWidget*>("tableWidget_2");
    const int rows = results->rowCount();
    QVERIFY(rows > 0);
    // A current result cell gives the delete key a row to remove.
    results->setCurrentCell(0, 2);
    auto* list = w->findChild<QTableWidget*>("tableWidget");
    list->setFocus();

    QSignalSpy clicked(w->findChild<QPushButton*>(button), &QPushButton::clicked);
    // Boxes the buttons raise (print question, save result) are cancelled.
    MessageBoxAnswer answer({"pButtonCancel"});
    // The key goes to the list, not the button, so the click can only come from the window's
    // shortcut.
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QTRY_COMPARE keeps polling, so a click delivered later through the event loop still counts.
    QTRY_COMPARE(clicked.count(), 1);

    // Each button's own effect: delete drops one result row, find shows the search dialog, and the
    // other two raise a box.
    if (button == "pushButton_15") {
        QCOMPARE(results->rowCount(), rows - 1);
    } else if (button == "pushButton_11") {
        QVERIFY(w->findChild<Patientfind*>()->isVisible());
    } else {
        // The print question, or the save's message.
        QVERIFY(answer.waitForCount(1));
    }
    // Only save and print may raise a box; delete and find must raise none.
    QCOMPARE(answer.count(), button == "pushButton_6" || button == "pushButton_3" ? 1 : 0);
}

QTEST_MAIN(TestIndexShortcuts)
#include "tst_index_shortcuts.moc"
