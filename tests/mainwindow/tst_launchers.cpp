/*
 * Checks the settings hub that the main window opens: each hub button, or hub signal, must run its
 * dialog application-modal as a window of its own parented to the main window, while the hub stays
 * usable. ModalCloser polls every 20 ms for the active modal widget, notes its class, parent,
 * modality and window type, then closes it, so the blocked click returns and the test goes on.
 * openHub clicks the main window's pushButton_12 and returns the one new hub, and click presses a
 * hub button in code or invokes a hub signal by name. Further tests check that each click makes a
 * separate hub, that the list is reloaded after the unit dialog and that repair empties the store
 * once confirmed.
 */
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "indexfixture.h"
#include "messageboxanswer.h"
#include "mymessagebox.h"
#include "settingdialog.h"
#include "user.h"

namespace {

// Closes the next modal dialog (message boxes aside) once it runs, after
// noting what it was and how it was opened.
class ModalCloser : public QObject
{
public:
    // What the closer saw of the last dialog it closed.
    struct Seen
    {
        QString className;
        // A QPointer turns null once the dialog is deleted, which is how the test tells a kept
        // dialog from a deleted one.
        QPointer<QWidget> dialog;
        // Only compared with the main window, never dereferenced.
        QWidget* parent = nullptr;
        bool applicationModal = false;
        bool ownWindow = false;
        bool visible = false;
    };

    ModalCloser()
    {
        // The timer fires inside the modal dialog's own event loop, which is how it closes a
        // dialog the test is blocked on.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Message boxes are left to MessageBoxAnswer; a dialog already noted is skipped, so
            // one that stays the active modal widget for a tick after closing is counted once.
            if (!modal || qobject_cast<MyMessageBox*>(modal) || m_seen.dialog == modal)
                return;
            m_seen.className = QString::fromLatin1(modal->metaObject()->className());
            m_seen.dialog = modal;
            m_seen.parent = modal->parentWidget();
            m_seen.applicationModal = modal->windowModality() == Qt::ApplicationModal;
            // Qt::Dialog as the window type means a top-level window, not a widget inside another.
            m_seen.ownWindow = modal->windowType() == Qt::Dialog;
            m_seen.visible = modal->isVisible();
            ++m_count;
            modal->close();
        });
        m_timer.start(20);
    }

    const Seen& seen() const { return m_seen; }
    int count() const { return m_count; }

private:
    QTimer m_timer;
    Seen m_seen;
    int m_count = 0;
};

SettingDialog* openHub(Index& window)
{
    // Counted before the click, since earlier hubs stay behind after closing and would otherwise
    // be taken for the new one.
    const int before = window.findChildren<SettingDialog*>().size();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("pushButton_12")), Qt::LeftButton);
    const QList<SettingDialog*> hubs = window.findChildren<SettingDialog*>();
    // Null when the click made no hub or more than one.
    return hubs.size() == before + 1 ? hubs.last() : nullptr;
}

void click(QWidget* parent, const char* button)
{
    // Names not starting with pushButton are hub signals that no button emits, so they are invoked
    // by name; the name is printed on failure.
    if (!QByteArray(button).startsWith("pushButton")) {
        QVERIFY2(QMetaObject::invokeMethod(parent, button), button);
        return;
    }
    auto* b = parent->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    // The hub's buttons are clicked in code: a hidden one (the reviewer's)
    // still emits, as the launcher must work for it too.
    b->click();
}

} // namespace

class TestLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void eachHubButtonRunsItsDialogModally_data();
    void eachHubButtonRunsItsDialogModally();
    void everyClickMakesAHubOfItsOwn();
    void theListIsReloadedAfterTheUnitDialog();
    void repairIsConfirmedAndTheListReloaded();
};

void TestLaunchers::eachHubButtonRunsItsDialogModally_data()
{
    // A hub button, or the name of a hub signal that no button emits.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    // Whether the dialog must outlive its closing, hidden; only the account dialog is expected to.
    QTest::addColumn<bool>("kept");
    QTest::newRow("language") << "pushButton_7"
                              << "Language" << false;
    QTest::newRow("region") << "pushButton_4"
                            << "dbresource" << false;
    QTest::newRow("clinic details") << "pushButton_14"
                                    << "Hospitalname" << false;
    QTest::newRow("units") << "pushButton_15"
                           << "SiUnit" << false;
    QTest::newRow("clinical texts") << "pushButton_16"
                                    << "Clinical" << false;
    QTest::newRow("accounts") << "pushButton_8"
                              << "User" << true;
    QTest::newRow("help") << "pushButton"
                          << "Help" << false;
    QTest::newRow("diagnoses") << "pushButton_2"
                               << "Clinicaldiagnosis" << false;
    QTest::newRow("remarks") << "pushButton_3"
                             << "Inspect" << false;
    QTest::newRow("operators") << "pushButton_11"
                               << "Inspector" << false;
    QTest::newRow("reviewers") << "pushButton_12"
                               << "Reviewer" << false;
    QTest::newRow("sample types") << "pushButton_9"
                                  << "Sampletype" << false;
    QTest::newRow("submitters") << "pushButton_10"
                                << "Sendinspector" << false;
    QTest::newRow("software information") << "pushButton_5"
                                          << "Upgrade" << false;
    QTest::newRow("item names") << "referencevalue"
                                << "Referencevalue" << false;
    QTest::newRow("sexes") << "animalsex"
                           << "Animalsex" << false;
    QTest::newRow("species") << "species"
                             << "Species" << false;
}

// The dialog runs application-modal as a window of its own whose parent is
// the main window, and is gone once it closes; only the account dialog
// stays behind, hidden.
void TestLaunchers::eachHubButtonRunsItsDialogModally()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, kept);
    IndexFixture fx;
    auto window = fx.window();
    SettingDialog* hub = openHub(*window);
    QVERIFY(hub);
    QVERIFY(hub->isVisible());
    // The hub itself must be modeless.
    QVERIFY(!hub->isModal());

    // A dialog that asks on closing is answered "取消".
    MessageBoxAnswer boxes({QStringLiteral("pButtonCancel")});
    // Made before the click, because the click blocks in the dialog's loop until the closer closes
    // it.
    ModalCloser closer;
    click(hub, qPrintable(button));
    // The click has returned, so exactly one dialog ran and closed.
    QCOMPARE(closer.count(), 1);
    const ModalCloser::Seen& seen = closer.seen();
    QCOMPARE(seen.className, dialog);
    QVERIFY(seen.visible);
    QVERIFY(seen.applicationModal);
    QVERIFY(seen.ownWindow);
    QCOMPARE(seen.parent, window.get());
    // Pending events get a turn before the dialog's survival is checked.
    QCoreApplication::processEvents();
    QCOMPARE(seen.dialog.isNull(), !kept);
    if (kept) {
        QVERIFY(!seen.dialog->isVisible());
        QCOMPARE(seen.dialog->parentWidget(), window.get());
    }

    // The hub is still there to open it again.
    QVERIFY(hub->isVisible());
    click(hub, qPrintable(button));
    QCOMPARE(closer.count(), 2);
    QCOMPARE(closer.seen().className, dialog);
    // A kept dialog is not reused: the second click leaves a second User child.
    if (kept)
        QCOMPARE(window->findChildren<User*>().size(), 2);
}

// Each click opens a new hub, and every hub is wired to the launchers;
// closing one only hides it.
void TestLaunchers::everyClickMakesAHubOfItsOwn()
{
    IndexFixture fx;
    auto window = fx.window();
    // QPointer, so the check after closing can tell a hidden hub from a deleted one.
    QPointer<SettingDialog> first = openHub(*window);
    QPointer<SettingDialog> second = openHub(*window);
    QVERIFY(first && second && first != second);
    QVERIFY(first->isVisible() && second->isVisible());

    ModalCloser closer;
    click(first, "pushButton_7");
    // Both hubs launch, giving two closed dialogs.
    click(second, "pushButton_7");
    QCOMPARE(closer.count(), 2);

    first->close();
    QCoreApplication::processEvents();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // A closed hub is only hidden and must still launch dialogs.
    click(first, "pushButton_4");
    QCOMPARE(closer.count(), 3);
    QCOMPARE(closer.seen().className, QStringLiteral("dbresource"));
}

// Closing the unit dialog, even without saving, reloads the list: a record
// that reached the store meanwhile shows up.
void TestLaunchers::theListIsReloadedAfterTheUnitDialog()
{
    IndexFixture fx;
    const QDateTime now = QDateTime::currentDateTime();
    // A nonzero id means the record was added.
    QVERIFY(fx.addRecord(IndexFixture::record(now)));
    auto window = fx.window();
    QCOMPARE(IndexFixture::listedIds(*window).size(), 1);
    // Added after the window loaded its list, so it shows up only after a reload.
    const int later = fx.addRecord(IndexFixture::record(now.addSecs(60)));
    QVERIFY(later);
    SettingDialog* hub = openHub(*window);

    ModalCloser closer;
    click(hub, "pushButton_16");
    QCOMPARE(closer.seen().className, QStringLiteral("Clinical"));
    // Closing the clinical dialog must not reload: the list still has one record.
    QCOMPARE(IndexFixture::listedIds(*window).size(), 1);

    click(hub, "pushButton_15");
    QCOMPARE(closer.seen().className, QStringLiteral("SiUnit"));
    // After the unit dialog the later record is listed, first as the newest.
    QCOMPARE(IndexFixture::listedIds(*window).first(), later);
    QCOMPARE(IndexFixture::listedIds(*window).size(), 2);
}

void TestLaunchers::repairIsConfirmedAndTheListReloaded()
{
    IndexFixture fx;
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(fx.addRecord(IndexFixture::record(now)));
    QVERIFY(fx.addRecord(IndexFixture::record(now.addSecs(-60))));
    auto window = fx.window();
    QCOMPARE(IndexFixture::listedIds(*window).size(), 2);
    SettingDialog* hub = openHub(*window);

    // Every box is answered with OK: first the repair question, then the confirmation.
    MessageBoxAnswer answer({QStringLiteral("pButtonOk")});
    click(hub, "pushButton_13");
    // Two boxes are expected, the last being the confirmation checked below.
    QVERIFY(answer.waitForCount(2));
    const MessageBoxAnswer::Box confirmation = answer.last();
    QCOMPARE(confirmation.title, QStringLiteral("成功"));
    QCOMPARE(confirmation.text, QStringLiteral("本地检测数据已清除，请重新获取！"));
    QCOMPARE(confirmation.icon, QStringLiteral("information"));
    QCOMPARE(confirmation.buttons, QStringList({"确定"}));
    // Both the list and the store must be empty after the repair.
    QVERIFY(IndexFixture::listedIds(*window).isEmpty());
    QCOMPARE(fx.storeRows(QStringLiteral("SELECT count(*) FROM PanelChkResult")), QStringList({"0"}));
}

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
