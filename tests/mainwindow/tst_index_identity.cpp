// Which record the main window writes, prints and highlights when the store
// under the pane changes: another mode's store that is locked, a restored
// file of the same name, a click the busy store cannot answer. A save must
// only ever land in the record the pane was filled from.

#include "../database/storefiles.h"
#include "currentlanguage.h"
#include "fileanswer.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "storebackup.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableWidget>

#include <algorithm>

namespace {

const QString kBusy = QStringLiteral("数据库正被其他程序占用，请稍后再试。");

QDateTime day(int d)
{
    return QDateTime(QDate(2026, 3, d), QTime(9, 30), Qt::UTC);
}

PanelChkResult patient(const QDateTime& when, const QString& owner, const QString& pet, const QString& petId)
{
    PanelChkResult r = IndexFixture::record(when, owner);
    r.patientinfo
        = QStringLiteral(R"({"age":"400","id":"%1","division":"狗","sex":"雄性","name":"%2","number":"S-12"})")
              .arg(petId, pet);
    return r;
}

QLineEdit* owner(Index& w)
{
    return w.findChild<QLineEdit*>(QStringLiteral("mastername"));
}

void click(Index& w, const char* button)
{
    w.findChild<QPushButton*>(QLatin1String(button))->click();
}

const QString kSelectFirst = QStringLiteral("请先选择需要保存的数据！");

// Both saves pressed on the empty pane after typing into it: each asks for
// a record to be selected first, and nothing is written.
void pressBothSavesOnTheEmptyPane(Index& w, MessageBoxAnswer& answer)
{
    const int before = answer.count();
    owner(w)->setText(QStringLiteral("刘洋"));
    click(w, "pushButton_14");
    click(w, "pushButton_6");
    QCoreApplication::processEvents();
    QCOMPARE(answer.count(), before + 2);
    for (int i = before; i < answer.count(); ++i)
        QCOMPARE(answer.boxes().at(i).text, kSelectFirst);
}

// The rows the list highlights, top to bottom.
QList<int> selectedRows(Index& w)
{
    QList<int> rows;
    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int rowOf(Index& w, int id)
{
    return IndexFixture::listedIds(w).indexOf(id);
}

// One click on a record's row, as the user picks it; Ctrl or Shift held
// as modifiers say.
void clickRecord(Index& w, int id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    const QRect cell = list->visualItemRect(list->item(rowOf(w, id), 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Another program's connection to a store file, holding a lock until it ends.
class Lock
{
public:
    Lock(const QString& file, const char* begin) : m_db(StoreFiles::open(file)), m_query(m_db)
    {
        m_held = m_query.exec(QLatin1String(begin));
    }
    ~Lock() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_held)
            m_query.exec(QStringLiteral("COMMIT"));
        m_held = false;
        m_query = QSqlQuery();
        if (m_db.isValid()) {
            StoreFiles::close(m_db);
            m_db = QSqlDatabase();
        }
    }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_held = false;
};

} // namespace

class TestIndexIdentity : public QObject
{
    Q_OBJECT

private slots:
    void dataButtonOnALockedNetworkStore();
    void restoreEmptiesThePane();
    void busyClickKeepsTheShownRowSelected();
    void writeLockedStoreSaysBusy_data();
    void writeLockedStoreSaysBusy();
    void recordWithoutTestTimeAndLongTexts();
    void emptyPaneAfterLanguageChange();
    void paneShowsAHighlightedRow_data();
    void paneShowsAHighlightedRow();
    void outputsAndDeleteFollowTheHighlight();
    void everyPatientSaveIsWritten();
    void busyKeyMoveWaitsOnce();
    void saveKeepsTheListAsItWas_data();
    void saveKeepsTheListAsItWas();
    void clickedRowThatCannotBeReadEmptiesThePane();
};

// The data button switches to the network store, which another program
// holds: one wait, one box, and the serial store's record shown before is
// never written into the network store's record of the same id.
void TestIndexIdentity::dataButtonOnALockedNetworkStore()
{
    IndexFixture fx("2");
    const int annaId = fx.addRecord(IndexFixture::record(day(2), QStringLiteral("Anna")));
    // The network store's record under the same id is another patient's.
    QVERIFY(DataBase::Instance()->selectMode(3));
    PanelChkResult zed = IndexFixture::record(day(1), QStringLiteral("Zed"));
    zed.testresults = QStringLiteral(R"([{"N":"TP","I":[60,52,82,20,120,"g/L"]}])");
    const int zedId = fx.addRecord(zed);
    QVERIFY(QSqlQuery(QSqlDatabase::database())
                .exec(QStringLiteral("UPDATE PanelChkResult SET id = %1 WHERE id = %2").arg(annaId).arg(zedId)));
    QVERIFY(DataBase::Instance()->selectMode(2));
    const QString networkStore = fx.dir().filePath("database.db3");
    const QStringList before = StoreFiles::dump(networkStore);

    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, annaId));
    QCOMPARE(owner(*w)->text(), QStringLiteral("Anna"));

    MessageBoxAnswer answer;
    QElapsedTimer waited;
    {
        Lock lock(networkStore, "BEGIN EXCLUSIVE");
        QVERIFY(lock.held());
        waited.start();
        click(*w, "dataButton");
        QVERIFY(answer.waitForCount(1, 20000));
        const qint64 ms = waited.elapsed();
        QTest::qWait(200);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().text, kBusy);
        // A wait for the lock lasts 5 s: one, not one per step of the fetch.
        QVERIFY2(ms < 9000, qPrintable(QString::number(ms)));
    }
    // Nothing of the serial store is left to be saved into this one.
    QVERIFY(owner(*w)->text().isEmpty());
    QVERIFY(IndexFixture::listedIds(*w).isEmpty());
    pressBothSavesOnTheEmptyPane(*w, answer);
    QCOMPARE(StoreFiles::dump(networkStore), before);
}

// A restored file has the store's name but other records: the pane empties,
// and a save of what is typed into it writes nothing over the restored
// record.
void TestIndexIdentity::restoreEmptiesThePane()
{
    IndexFixture fx("2");
    fx.addRecord(patient(day(1), "Alice", "咪咪", "PET-1"));
    const int id = fx.addRecord(patient(day(2), "Carol", "Fluffy", "PET-9"));
    const QString backup = fx.dir().filePath("copies/saved.db2");
    QVERIFY(QDir().mkpath(fx.dir().filePath("copies")));
    QVERIFY(StoreBackup::backup(backup));
    {
        QSqlQuery rewrite(QSqlDatabase::database());
        QVERIFY(rewrite.exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'Bob', patientinfo = "
                                            "'{\"age\":\"400\",\"id\":\"PET-7\",\"division\":\"狗\",\"sex\":\"雄性\","
                                            "\"name\":\"旺财\",\"number\":\"S-12\"}' WHERE id = %1")
                                 .arg(id)));
    }
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    QCOMPARE(owner(*w)->text(), QStringLiteral("Bob"));

    FileDialogAnswer files(backup);
    MessageBoxAnswer boxes;
    QMenu* menu = w->findChild<QPushButton*>(QStringLiteral("pushButton_10"))->menu();
    menu->actions().value(1)->trigger();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("恢复成功"));
    QVERIFY(owner(*w)->text().isEmpty());
    const QStringList restored = StoreFiles::dump(fx.storePath());
    pressBothSavesOnTheEmptyPane(*w, boxes);
    QCOMPARE(StoreFiles::dump(fx.storePath()), restored);
    QCOMPARE(fx.storeRows(QStringLiteral("SELECT mastername FROM PanelChkResult WHERE id = %1").arg(id)),
        QStringList {"Carol"});
}

// A click the busy store cannot answer leaves the highlight on the record
// the pane shows, which the saves and outputs act on; once the store is free
// the same click shows the clicked record.
void TestIndexIdentity::busyClickKeepsTheShownRowSelected()
{
    IndexFixture fx("2");
    const int gap = fx.addRecord(IndexFixture::record(day(1), QStringLiteral("CloudGap")));
    const int cafe = fx.addRecord(IndexFixture::record(day(2), QStringLiteral("Café")));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, gap));
    QCOMPARE(owner(*w)->text(), QStringLiteral("CloudGap"));

    MessageBoxAnswer answer;
    {
        Lock lock(fx.storePath(), "BEGIN EXCLUSIVE");
        QVERIFY(lock.held());
        clickRecord(*w, cafe);
        QVERIFY(answer.waitForCount(1, 20000));
        QCOMPARE(answer.last().text, kBusy);
    }
    QCOMPARE(owner(*w)->text(), QStringLiteral("CloudGap"));
    QTRY_COMPARE(selectedRows(*w), QList<int> {rowOf(*w, gap)});
    QCOMPARE(w->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->currentRow(), rowOf(*w, gap));

    QCoreApplication::processEvents();
    clickRecord(*w, cafe);
    QCOMPARE(owner(*w)->text(), QStringLiteral("Café"));
    QCOMPARE(selectedRows(*w), QList<int> {rowOf(*w, cafe)});
    QCOMPARE(answer.count(), 1);
}

void TestIndexIdentity::writeLockedStoreSaysBusy_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("patient") << "pushButton_14";
    QTest::newRow("results") << "pushButton_6";
}

// Another program writing (reads still allowed): the save is refused with
// the busy message, not a bare failure.
void TestIndexIdentity::writeLockedStoreSaysBusy()
{
    QFETCH(QString, save);
    IndexFixture fx("2");
    const int id = fx.addRecord(IndexFixture::record(day(1), QStringLiteral("Anna")));
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));
    owner(*w)->setText(QStringLiteral("Anna Maria"));
    const QStringList before = fx.storeRows(QStringLiteral("SELECT mastername, testresults FROM PanelChkResult"));

    MessageBoxAnswer answer;
    Lock lock(fx.storePath(), "BEGIN IMMEDIATE");
    QVERIFY(lock.held());
    click(*w, qPrintable(save));
    QVERIFY(answer.waitForCount(1, 20000));
    QTest::qWait(100);
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().text, kBusy);
    lock.release();
    QCOMPARE(fx.storeRows(QStringLiteral("SELECT mastername, testresults FROM PanelChkResult")), before);
}

// A record without a test time shows none (not the time of the record shown
// before), and a save keeps it without one. Long texts show from their start.
void TestIndexIdentity::recordWithoutTestTimeAndLongTexts()
{
    IndexFixture fx("2");
    const QString longOwner = QStringLiteral("María José García-Villanueva de la Torre y Fernández de Córdoba");
    PanelChkResult timed = patient(day(3), longOwner, "Luna", "PID-20240315-0087");
    timed.sendinspectorname = QStringLiteral("Jean-Baptiste Moreau de la Fontaine-Saint-Hilaire");
    timed.inspectorname = QStringLiteral("Anna Kowalczyk-Wiśniewska-Zielińska-Dąbrowska");
    const int timedId = fx.addRecord(timed);
    const int untimedId = fx.addRecord(IndexFixture::record(QDateTime(), QStringLiteral("NoTime")));
    QCOMPARE(
        fx.storeRows(QStringLiteral("SELECT chkdatetime IS NULL FROM PanelChkResult WHERE id = %1").arg(untimedId)),
        QStringList {"1"});
    auto w = fx.window();
    auto* when = w->findChild<QDateTimeEdit*>(QStringLiteral("chkdatetime"));

    QVERIFY(IndexFixture::selectRecord(*w, timedId));
    QCOMPARE(when->dateTime(), day(3));
    // The start of each long text is what shows.
    for (const char* name : {"mastername", "patientinfoid"})
        QCOMPARE(w->findChild<QLineEdit*>(QLatin1String(name))->cursorPosition(), 0);
    for (const char* name : {"sendinspectorname", "inspectorname"}) {
        QComboBox* box = w->findChild<QComboBox*>(QLatin1String(name));
        QVERIFY(box->lineEdit());
        QVERIFY(!box->currentText().isEmpty());
        QCOMPARE(box->lineEdit()->cursorPosition(), 0);
    }

    QVERIFY(IndexFixture::selectRecord(*w, untimedId));
    QCOMPARE(owner(*w)->text(), QStringLiteral("NoTime"));
    QVERIFY2(when->text().trimmed().isEmpty(), qPrintable(when->text()));
    MessageBoxAnswer answer;
    owner(*w)->setText(QStringLiteral("NoTime Again"));
    click(*w, "pushButton_14");
    QCoreApplication::processEvents();
    QCOMPARE(
        fx.storeRows(
            QStringLiteral("SELECT mastername, chkdatetime IS NULL FROM PanelChkResult WHERE id = %1").arg(untimedId)),
        QStringList {"NoTime Again|1"});
    QCOMPARE(answer.count(), 0);
}

// The form renames the sex box's entries at a language change: an empty pane
// still shows no sex chosen.
void TestIndexIdentity::emptyPaneAfterLanguageChange()
{
    IndexFixture fx("2");
    fx.addRecord(IndexFixture::record(day(1), QStringLiteral("Anna")));
    auto w = fx.window();
    auto* sex = w->findChild<QComboBox*>(QStringLiteral("animalsexname1"));
    QCOMPARE(sex->currentText(), QString());
    for (const char* language : {"English", "Chinese"}) {
        CurrentLanguage::setLanguage(QLatin1String(language));
        QCoreApplication::processEvents();
        // Qt's translator and the program's each announce the change; the
        // later one finds the list already in the new language.
        QEvent again(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w.get(), &again);
        QCOMPARE(sex->currentText(), QString());
        QVERIFY(owner(*w)->text().isEmpty());
    }
}

// Dan, Bob and Carol, listed in that order (newest first).
struct ThreePatients
{
    explicit ThreePatients(IndexFixture& fx)
    {
        for (const char* name : {"Carol", "Bob", "Dan"})
            ids[QLatin1String(name)] = fx.addRecord(
                IndexFixture::record(day(ids.size() + 1), QLatin1String(name), QStringLiteral("VCD-0001")));
    }
    // The owners of the highlighted rows, top to bottom.
    QStringList highlighted(Index& w) const
    {
        QStringList owners;
        for (int row : selectedRows(w))
            owners << ids.key(IndexFixture::listedIds(w).value(row));
        return owners;
    }
    QHash<QString, int> ids;
};

void TestIndexIdentity::paneShowsAHighlightedRow_data()
{
    // Steps: "Dan" a click, "^Dan" a Ctrl+click, "+Dan" a Shift+click,
    // "key:<sequence>" keys typed on the list.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("highlighted");

    QTest::newRow("ctrl+click adds a row: it is shown")
        << QStringList {"Dan", "^Carol"} << "Carol" << QStringList {"Dan", "Carol"};
    QTest::newRow("ctrl+click takes the shown row off again")
        << QStringList {"Dan", "^Carol", "^Carol"} << "Dan" << QStringList {"Dan"};
    QTest::newRow("ctrl+click takes another row off")
        << QStringList {"Dan", "^Carol", "^Dan"} << "Carol" << QStringList {"Carol"};
    QTest::newRow("ctrl+click takes the only row off") << QStringList {"Dan", "^Dan"} << "" << QStringList {};
    QTest::newRow("shift+click, then ctrl+click its end")
        << QStringList {"Dan", "+Carol", "^Carol"} << "Dan" << QStringList {"Dan", "Bob"};
    QTest::newRow("keyboard: ctrl+space toggles the moved current row")
        << QStringList {"Dan", "key:Ctrl+Down", "key:Ctrl+Space"} << "Bob" << QStringList {"Dan", "Bob"};
    QTest::newRow("keyboard: ctrl+space takes the shown row off")
        << QStringList {"Dan", "key:Ctrl+Down", "key:Ctrl+Space", "key:Ctrl+Space"} << "Dan" << QStringList {"Dan"};
    QTest::newRow("keyboard: shift+down, then ctrl+space")
        << QStringList {"Dan", "key:Shift+Down", "key:Ctrl+Space"} << "Dan" << QStringList {"Dan"};
    // "edit" types into the pane: a record kept shown keeps what was typed.
    QTest::newRow("ctrl+click takes off a row above the shown one, not the first highlighted")
        << QStringList {"Dan", "^Bob", "^Carol", "edit", "^Dan"} << "Carol*" << QStringList {"Bob", "Carol"};
    QTest::newRow("ctrl+a keeps the shown record as typed")
        << QStringList {"Bob", "edit", "key:Ctrl+A"} << "Bob*" << QStringList {"Dan", "Bob", "Carol"};
}

// Whatever changes the highlight, the pane shows one of the highlighted
// rows (the current one when it is highlighted, else the one it shows while
// that stays highlighted), or none when none is.
void TestIndexIdentity::paneShowsAHighlightedRow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QStringList, highlighted);
    IndexFixture fx("2");
    const ThreePatients patients(fx);
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    auto* results = w->findChild<QTableWidget*>(QStringLiteral("tableWidget_2"));
    list->setFocus();
    for (const QString& step : steps) {
        if (step == "edit") {
            owner(*w)->setText(owner(*w)->text() + '*');
            results->item(0, 2)->setText("33");
        } else if (step.startsWith("key:")) {
            const QKeySequence keys(step.mid(4));
            QTest::keySequence(list, keys);
        } else if (step.startsWith('^')) {
            clickRecord(*w, patients.ids.value(step.mid(1)), Qt::ControlModifier);
        } else if (step.startsWith('+')) {
            clickRecord(*w, patients.ids.value(step.mid(1)), Qt::ShiftModifier);
        } else {
            clickRecord(*w, patients.ids.value(step));
        }
    }
    QCOMPARE(patients.highlighted(*w), highlighted);
    QCOMPARE(owner(*w)->text(), shown);
    if (shown.isEmpty())
        QCOMPARE(results->rowCount(), 0);
    if (steps.contains("edit"))
        QCOMPARE(results->item(0, 2)->text(), QStringLiteral("33"));
}

// Dan, Ctrl+click Carol, Ctrl+click Carol again: Dan alone is highlighted,
// so "生成PDF" writes Dan's report and "删除报告" moves Dan alone.
void TestIndexIdentity::outputsAndDeleteFollowTheHighlight()
{
    IndexFixture fx("2");
    const ThreePatients patients(fx);
    const int dan = patients.ids.value("Dan");
    const int carol = patients.ids.value("Carol");
    auto w = fx.window();
    clickRecord(*w, dan);
    clickRecord(*w, carol, Qt::ControlModifier);
    clickRecord(*w, carol, Qt::ControlModifier);
    QCOMPARE(patients.highlighted(*w), QStringList {"Dan"});

    const QString pdf = fx.dir().filePath("report.pdf");
    {
        FileDialogAnswer files(pdf);
        MessageBoxAnswer boxes;
        click(*w, "pushButton_9");
        QCOMPARE(files.seen.size(), 1);
    }
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("Dan") && !text.contains("Carol"), qPrintable(text));

    MessageBoxAnswer confirm;
    click(*w, "pushButton_5");
    QCOMPARE(confirm.count(), 1);
    QCOMPARE(
        fx.storeRows(QStringLiteral("SELECT mastername FROM PanelChkResult WHERE state = 0")), QStringList {"Dan"});
}

// A second and third change of the owner, each saved with a real click, are
// written, listed and shown again when the row is picked anew.
void TestIndexIdentity::everyPatientSaveIsWritten()
{
    IndexFixture fx("2");
    const ThreePatients patients(fx);
    const int bob = patients.ids.value("Bob");
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    auto* save = w->findChild<QPushButton*>(QStringLiteral("pushButton_14"));
    clickRecord(*w, bob);
    MessageBoxAnswer none;
    for (const QString& typed : {QStringLiteral("刘洋A"), QStringLiteral("刘洋AB"), QStringLiteral("刘洋ABC")}) {
        owner(*w)->setText(typed);
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(fx.storeRows(QStringLiteral("SELECT mastername FROM PanelChkResult WHERE id = %1").arg(bob)),
            QStringList {typed});
        QCOMPARE(list->item(rowOf(*w, bob), 4)->text(), typed);
    }
    clickRecord(*w, patients.ids.value("Dan"));
    clickRecord(*w, bob);
    QCOMPARE(owner(*w)->text(), QStringLiteral("刘洋ABC"));
    QCOMPARE(none.count(), 0);
}

// The arrow key moves the row while another program holds the store: one
// wait, one box, and the highlight goes back to the record shown; once the
// store is free the same key shows the next record.
void TestIndexIdentity::busyKeyMoveWaitsOnce()
{
    IndexFixture fx("2");
    const ThreePatients patients(fx);
    auto w = fx.window();
    clickRecord(*w, patients.ids.value("Dan"));
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    list->setFocus();

    MessageBoxAnswer answer;
    {
        Lock lock(fx.storePath(), "BEGIN EXCLUSIVE");
        QVERIFY(lock.held());
        QTest::keyClick(list, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().text, kBusy);
        QTRY_COMPARE(patients.highlighted(*w), QStringList {"Dan"});
        QCOMPARE(list->currentRow(), rowOf(*w, patients.ids.value("Dan")));
        QCOMPARE(owner(*w)->text(), QStringLiteral("Dan"));
    }
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(owner(*w)->text(), QStringLiteral("Bob"));
    QCOMPARE(answer.count(), 1);
}

void TestIndexIdentity::saveKeepsTheListAsItWas_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("patient") << "pushButton_14";
    QTest::newRow("results") << "pushButton_6";
}

// A save leaves the list where the user had it: scrolled as it was, with the
// same rows highlighted, so the next click at the same place picks the same
// patient.
void TestIndexIdentity::saveKeepsTheListAsItWas()
{
    QFETCH(QString, save);
    IndexFixture fx("2");
    for (int i = 0; i < 60; ++i)
        fx.addRecord(IndexFixture::record(day(1).addSecs(60 * i), QStringLiteral("Owner%1").arg(i)));
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QScrollBar* down = list->verticalScrollBar();
    QScrollBar* across = list->horizontalScrollBar();
    QVERIFY(down->maximum() > 30);
    down->setValue(20);
    const int first = IndexFixture::listedIds(*w).value(25);
    const int second = IndexFixture::listedIds(*w).value(27);
    clickRecord(*w, first);
    clickRecord(*w, second, Qt::ControlModifier);
    // Scrolled on, the shown row out of view, and sideways.
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    const int downAt = down->value();
    const int acrossAt = across->value();
    const QList<int> highlighted = selectedRows(*w);
    QCOMPARE(highlighted.size(), 2);

    owner(*w)->setText(QStringLiteral("刘洋"));
    w->findChild<QTableWidget*>(QStringLiteral("tableWidget_2"))->item(0, 2)->setText("33");
    MessageBoxAnswer answer;
    click(*w, qPrintable(save));
    QCoreApplication::processEvents();
    QCOMPARE(down->value(), downAt);
    QCOMPARE(across->value(), acrossAt);
    QCOMPARE(selectedRows(*w), highlighted);
    QCOMPARE(list->currentRow(), rowOf(*w, second));
}

// Another program moves the clicked record to the bin: the row is
// highlighted, but the pane, which cannot show it, no longer shows the
// record it showed before either, so neither a save nor an output acts on
// that one.
void TestIndexIdentity::clickedRowThatCannotBeReadEmptiesThePane()
{
    IndexFixture fx("2");
    const int charlie = fx.addRecord(patient(day(1), "Charlie", "Rex", "PET-3"));
    const int delta = fx.addRecord(patient(day(2), "Delta", "Bella", "PET-4"));
    auto w = fx.window();
    clickRecord(*w, charlie);
    QCOMPARE(owner(*w)->text(), QStringLiteral("Charlie"));
    const QStringList before = StoreFiles::dump(fx.storePath());
    {
        QSqlDatabase other = StoreFiles::open(fx.storePath());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(delta)));
        StoreFiles::close(other);
    }
    const QStringList binned = StoreFiles::dump(fx.storePath());
    QVERIFY(binned != before);

    MessageBoxAnswer answer;
    clickRecord(*w, delta);
    QCOMPARE(selectedRows(*w), QList<int> {rowOf(*w, delta)});
    QVERIFY(owner(*w)->text().isEmpty());
    QCOMPARE(w->findChild<QTableWidget*>(QStringLiteral("tableWidget_2"))->rowCount(), 0);
    QCOMPARE(answer.count(), 0);
    pressBothSavesOnTheEmptyPane(*w, answer);

    // The PDF of the shown record: there is none, so none is written.
    const QString pdf = fx.dir().filePath("report.pdf");
    {
        FileDialogAnswer files(pdf);
        click(*w, "pushButton_9");
        QCoreApplication::processEvents();
    }
    QCOMPARE(answer.count(), 3);
    QVERIFY(answer.last().text.startsWith(QStringLiteral("请先选择")));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(StoreFiles::dump(fx.storePath()), binned);
}

QTEST_MAIN(TestIndexIdentity)
#include "tst_index_identity.moc"
