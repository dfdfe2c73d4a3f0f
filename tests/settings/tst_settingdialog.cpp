/*
 * Drives SettingDialog through its buttons and checks four things: what each click emits, that
 * closing only hides the dialog, that the pushButton_13 action asks first and then empties
 * PanelChkResult in the open store alone, and that open windows follow a language change. Each
 * test builds its own dialog. Tests that touch stores create a TestDir first, open the stores
 * through StoreSetup and close them at the end. Signals are watched with QSignalSpy.
 * MessageBoxAnswer is given the answers to use in order, and its count and last entry are compared
 * afterwards.
 */
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "clinical.h"
#include "currentlanguage.h"
#include "hospitalname.h"
#include "inspector.h"
#include "messageboxanswer.h"
#include "siunit.h"
#include "translate.h"
#include "settingdialog.h"
#include "storesetup.h"
#include "testdir.h"

class TestSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void eachButtonEmitsItsSignal_data();
    void eachButtonEmitsItsSignal();
    void reviewerHiddenAndClosingOnlyHides();
    void repairAsksThenEmptiesOnlyTheCurrentStore_data();
    void repairAsksThenEmptiesOnlyTheCurrentStore();
    void failedRepairShowsErrorAndEmitsNothing();
    void languageChangeRetranslatesOpenWindows();
};

// Every signal spied on in eachButtonEmitsItsSignal, in SIGNAL() form; spies[i] belongs to
// kSignals[i]. animalsex(), referencevalue(), species() and delandref() have no row in the button
// map, so every one of the 15 clicks must leave them at zero.
static const char* const kSignals[] = {
    SIGNAL(language()),
    SIGNAL(printpreview()),
    SIGNAL(upgrade()),
    SIGNAL(hospitalname()),
    SIGNAL(siunit()),
    SIGNAL(referencevalue()),
    SIGNAL(clinical()),
    SIGNAL(user()),
    SIGNAL(help()),
    SIGNAL(animalsex()),
    SIGNAL(clinicaldiagnosis()),
    SIGNAL(inspect()),
    SIGNAL(inspector()),
    SIGNAL(reviewer()),
    SIGNAL(sampletype()),
    SIGNAL(sendinspector()),
    SIGNAL(species()),
    SIGNAL(dbresource()),
    SIGNAL(delandref()),
};

void TestSettingDialog::eachButtonEmitsItsSignal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    // Each button's object name paired with the signature it must emit, written without the code
    // character that SIGNAL() puts in front, so it can be matched against kSignals[i] + 1.
    const QList<QPair<const char*, const char*>> map = {
        {"pushButton_5", "upgrade()"},
        {"pushButton_6", "printpreview()"},
        {"pushButton_7", "language()"},
        {"pushButton_8", "user()"},
        {"pushButton_14", "hospitalname()"},
        {"pushButton_15", "siunit()"},
        {"pushButton_4", "dbresource()"},
        {"pushButton_16", "clinical()"},
        {"pushButton_9", "sampletype()"},
        {"pushButton_10", "sendinspector()"},
        {"pushButton_11", "inspector()"},
        {"pushButton_2", "clinicaldiagnosis()"},
        {"pushButton_3", "inspect()"},
        {"pushButton_12", "reviewer()"},
        {"pushButton", "help()"},
    };
    for (const auto& m : map)
        QTest::newRow(m.first) << QString::fromLatin1(m.first) << QString::fromLatin1(m.second);
}

// Exactly one signal per click, and no other: a crossed wire would open the
// wrong window.
void TestSettingDialog::eachButtonEmitsItsSignal()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    SettingDialog hub(nullptr);
    QList<QSignalSpy*> spies;
    for (const char* s : kSignals)
        spies << new QSignalSpy(&hub, s);
    auto* b = hub.findChild<QPushButton*>(button);
    QVERIFY(b);
    b->click();
    for (int i = 0; i < spies.size(); ++i) {
        // SIGNAL() puts one code character before the signature; skipping it gives, for example,
        // "help()", the form used in the signal column.
        const QString name = QString::fromLatin1(kSignals[i] + 1);
        // For example, row pushButton_5 expects upgrade() at 1 and every other spy, help()
        // included, at 0.
        QCOMPARE(spies[i]->count(), name == signal ? 1 : 0);
    }
    qDeleteAll(spies);
}

void TestSettingDialog::reviewerHiddenAndClosingOnlyHides()
{
    QWidget parent;
    // QPointer turns null if the dialog is deleted, so the check after the deferred deletions are
    // flushed tells hiding apart from destruction; otherwise the QWidget parent owns it.
    QPointer<SettingDialog> hub = new SettingDialog(&parent);
    QVERIFY(hub->findChild<QPushButton*>("pushButton_12")->isHidden());
    QCOMPARE(hub->windowTitle(), QString("系统设置"));
    QVERIFY(!hub->isModal());
    hub->show();
    QVERIFY(hub->isVisible());
    hub->close();
    // Runs any pending deleteLater now, so a dialog that deleted itself on close would already be
    // gone when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hub);
    QVERIFY(hub->isHidden());
    // Still usable after being hidden.
    QSignalSpy spy(hub.data(), SIGNAL(help()));
    hub->findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(spy.count(), 1);
}

void TestSettingDialog::repairAsksThenEmptiesOnlyTheCurrentStore_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("answer");
    // Mode "2" pairs with database.db2 and "3" with database.db3, as the choice of the other file
    // below shows; the rows cover the OK answer, the cancel button and the escape answer.
    QTest::newRow("serial store, OK") << "2"
                                      << "pButtonOk";
    QTest::newRow("network store, OK") << "3"
                                       << "pButtonOk";
    QTest::newRow("serial store, cancel") << "2"
                                          << "pButtonCancel";
    QTest::newRow("serial store, escape") << "2"
                                          << "escape";
}

void TestSettingDialog::repairAsksThenEmptiesOnlyTheCurrentStore()
{
    QFETCH(QString, mode);
    QFETCH(QString, answer);
    TestDir dir;
    // Three rows in one statement, so an untouched table counts 3 and an emptied one 0.
    const QString insert
        = QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, testresults, state, status) VALUES "
                         "('2026-01-01 10:00:00', 'M1', '[]', 0, 1), ('2026-01-02 10:00:00', 'M1', '[]', 1, 1), "
                         "('2026-01-03 10:00:00', 'M2', '', 0, 0)");
    // Records in both stores, the other mode's written through a side connection.
    const QString other = mode == "2" ? "database.db3" : "database.db2";
    QVERIFY(StoreSetup::openStores(mode));
    QVERIFY(StoreSetup::exec(insert));
    {
        QSqlDatabase db = StoreFiles::open(other);
        QSqlQuery(db).exec(insert);
        StoreFiles::close(db);
    }
    // Snapshot of the other mode's file, compared again after closeStores to show the action left
    // it as it was.
    const QStringList otherBefore = StoreFiles::dump(other);

    SettingDialog hub(nullptr);
    QSignalSpy spy(&hub, SIGNAL(delandref()));
    MessageBoxAnswer boxes({answer});
    hub.findChild<QPushButton*>("pushButton_13")->click();
    // Exactly one box, a question with two buttons, comes up before anything is deleted.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QString("question"));
    QCOMPARE(boxes.last().buttons.size(), 2);

    // Only the OK answer emits delandref() and empties the table; cancel and escape leave all 3
    // rows.
    const bool ok = answer == "pButtonOk";
    QCOMPARE(spy.count(), ok ? 1 : 0);
    // The default connection is the store of the mode under test, opened by openStores.
    QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(StoreFiles::rowCount(db, "PanelChkResult"), ok ? 0 : 3);
    StoreSetup::closeStores();
    QCOMPARE(StoreFiles::dump(other), otherBefore);
}

void TestSettingDialog::failedRepairShowsErrorAndEmitsNothing()
{
    TestDir dir;
    QVERIFY(StoreSetup::openStores("2"));
    QVERIFY(StoreSetup::exec("INSERT INTO PanelChkResult (machineid, status) VALUES ('M1', 1)"));
    // The trigger makes every DELETE on the table abort, so the action's delete fails.
    QVERIFY(StoreSetup::exec("CREATE TRIGGER keep BEFORE DELETE ON PanelChkResult "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    SettingDialog hub(nullptr);
    QSignalSpy spy(&hub, SIGNAL(delandref()));
    // The first answer is for the question box, the second for the error box that follows the
    // failed delete.
    MessageBoxAnswer boxes({"pButtonOk", "pButtonOk"});
    hub.findChild<QPushButton*>("pushButton_13")->click();
    QCOMPARE(boxes.count(), 2);
    // The icon name is compared as the dialog spells it; after the failure no delandref() is
    // emitted and the single row remains.
    QCOMPARE(boxes.last().icon, QString("warnning"));
    QCOMPARE(boxes.last().title, QString("错误"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(StoreFiles::rowCount(QSqlDatabase::database(), "PanelChkResult"), 1);
    StoreSetup::closeStores();
}

// Hidden hubs and open dialogs follow a language change at once, titles
// included (the titles are set in code, not by the forms).
void TestSettingDialog::languageChangeRetranslatesOpenWindows()
{
    TestDir dir;
    QVERIFY(StoreSetup::openStores("2"));
    CurrentLanguage::setLanguage("Chinese");
    SettingDialog hub(nullptr);
    // Shown and then hidden, so the check covers a hub that is not visible when the language
    // changes.
    hub.show();
    hub.hide();
    Inspector inspector;
    Clinical clinical;
    Hospitalname hospital;
    SiUnit unit;
    CurrentLanguage::setLanguage("English");
    // Lets the change reach each window before titles and texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(hub.windowTitle(), QString("Settings"));
    QCOMPARE(hub.findChild<QPushButton*>("pushButton_7")->text(), QString("Language"));
    // Retranslating must not make pushButton_12 visible again.
    QVERIFY(hub.findChild<QPushButton*>("pushButton_12")->isHidden());
    QCOMPARE(inspector.windowTitle(), QString("Operators"));
    QCOMPARE(inspector.findChild<QPushButton*>("pushButton_4")->text(), QString("Discard"));
    QCOMPARE(clinical.windowTitle(), QString("Clinical significance"));
    QCOMPARE(hospital.windowTitle(), QString("Clinic details"));
    QCOMPARE(unit.windowTitle(), QString("Units"));
    // Restores Chinese, the language whose titles the other tests compare.
    translate::setLanguage(QStringLiteral("Chinese"));
    StoreSetup::closeStores();
}

QTEST_MAIN(TestSettingDialog)
#include "tst_settingdialog.moc"
