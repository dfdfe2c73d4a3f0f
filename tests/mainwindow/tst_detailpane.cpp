// The detail pane on its own: plain widgets standing for the form's, the
// store of the fixture, no main window.

#include "detailpane.h"
#include "hospitalsettings.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "resultsfixture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using ResultsFixture::itemNamed;
using ResultsFixture::kResults;

// The widgets a pane drives, in a window of their own, with a list of ids.
struct Form
{
    // Declared first so it is destroyed last: the widgets below are reparented into it by the
    // layout and are destroyed before it, each leaving its child list, so none is deleted twice.
    QWidget window;
    // One column holding each record's id as decimal text; results has five columns, which the
    // unreadable-results message spans whole.
    QTableWidget list {0, 1};
    QTableWidget results {0, 5};
    QDateTimeEdit chkdatetime;
    QDateTimeEdit sendinspectordate;
    // Indices 0 to 6 must match the order pane() hands them out in, with 5 the master name and 6
    // the species name as the accessors below assume.
    QLineEdit lines[7];
    // Editable so a test can type any text, not only an item already in the box.
    QComboBox boxes[6];
    // Counts how often the pane asked whether the store is busy.
    int busyAsked = 0;

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*> {&list, &results, &chkdatetime, &sendinspectordate})
            layout->addWidget(w);
        for (QLineEdit& line : lines)
            layout->addWidget(&line);
        for (QComboBox& box : boxes) {
            box.setEditable(true);
            layout->addWidget(&box);
        }
        // UTC, so the edit's dateTime() can be compared with the record's UTC chkdatetime without
        // a zone shift.
        for (QDateTimeEdit* edit : {&chkdatetime, &sendinspectordate})
            edit->setTimeSpec(Qt::UTC);
        window.show();
    }

    QLineEdit& mastername() { return lines[5]; }
    QLineEdit& speciesname() { return lines[6]; }

    // Each call builds a new pane over the same widgets; the pane keeps pointers to them, so the
    // Form must outlive it, as each test ensures by declaring the form before the pane.
    std::unique_ptr<DetailPane> pane(Indexdb& store)
    {
        DetailPane::Widgets w;
        w.window = &window;
        w.list = &list;
        w.results = &results;
        w.chkdatetime = &chkdatetime;
        w.sendinspectordate = &sendinspectordate;
        w.ageYears = &lines[0];
        w.ageMonths = &lines[1];
        w.patientinfoid = &lines[2];
        w.patientinfonumber = &lines[3];
        w.patientinfoname = &lines[4];
        w.mastername = &lines[5];
        w.speciesname = &lines[6];
        w.animalsexname = &boxes[0];
        w.sampletypename = &boxes[1];
        w.sendinspectorname = &boxes[2];
        w.inspectorname = &boxes[3];
        w.clinicalinformation = &boxes[4];
        w.remark = &boxes[5];
        // Always answers false, so the pane is never told the store is busy and every save goes on
        // to the store.
        w.saidStoreBusy = [this] {
            ++busyAsked;
            return false;
        };
        return std::make_unique<DetailPane>(store, std::move(w));
    }

    // A pane showing record id, the list's only row.
    std::unique_ptr<DetailPane> showing(Indexdb& store, int id)
    {
        // The id must be listed and its row made current before showCurrentRecord, which reads the
        // list's current row; without a current cell nothing would be shown.
        auto shown = pane(store);
        listIds({id});
        list.setCurrentCell(0, 0);
        shown->showCurrentRecord();
        return shown;
    }

    void listIds(const QList<int>& ids)
    {
        // Replaces the whole list, so earlier rows and the current cell's content do not survive a
        // call.
        list.setRowCount(ids.size());
        for (int row = 0; row < ids.size(); ++row)
            list.setItem(row, 0, new QTableWidgetItem(QString::number(ids.at(row))));
    }

    // Returns the first row whose column 0 reads name, or -1 when none does, e.g. for an item
    // shown under another name.
    int resultRow(const QString& name)
    {
        for (int r = 0; r < results.rowCount(); ++r)
            if (results.item(r, 0) && results.item(r, 0)->text() == name)
                return r;
        return -1;
    }
};

QString stored(IndexFixture& fx, const QString& column, int id)
{
    // Yields an empty string when no row has that id.
    return fx.storeRows(QString("SELECT %1 FROM PanelChkResult WHERE id = %2").arg(column).arg(id)).value(0);
}

} // namespace

class tst_detailpane : public QObject
{
    Q_OBJECT

private slots:
    void fillsFromTheCurrentRowAndClears();
    void editsAreSavedToTheShownRecord();
    void unreadableResultsAreShownAndNeverSaved();
    void typedValuesKeepTheirDigits();
};

void tst_detailpane::fillsFromTheCurrentRowAndClears()
{
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC), "王五");
    record.testresults = kResults;
    const int id = fx.addRecord(record);
    Indexdb store;
    Form form;
    auto pane = form.pane(store);

    // No current row: nothing is shown, and the pane has no record.
    form.listIds({id});
    pane->showCurrentRecord();
    QVERIFY(pane->shown().isNull());
    QCOMPARE(form.results.rowCount(), 0);

    form.list.setCurrentCell(0, 0);
    pane->showCurrentRecord();
    QCOMPARE(pane->shown().idText(), QString::number(id));
    QCOMPARE(pane->shown().machineid(), QStringLiteral("VCD-0001"));
    QVERIFY(pane->showsListedRecord());
    QCOMPARE(form.mastername().text(), QStringLiteral("王五"));
    QCOMPARE(form.chkdatetime.dateTime(), record.chkdatetime);
    // One row for each result item stored in kResults.
    QCOMPARE(form.results.rowCount(), 5);
    // "Ca2+" shows as "Ca".
    QVERIFY(form.resultRow("Ca") >= 0);

    // Emptied, nothing of the record is left to be saved: what is typed
    // into the empty pane is not saved, and each save says to select a
    // record first.
    pane->clear();
    QVERIFY(pane->shown().isNull());
    QVERIFY(!pane->showsListedRecord());
    QVERIFY(form.mastername().text().isEmpty());
    QCOMPARE(form.results.rowCount(), 0);
    form.mastername().setText(QStringLiteral("李四"));
    // Constructed before the saves so it records the boxes they raise: one for each of the two
    // saves.
    MessageBoxAnswer selectFirst;
    pane->savePatient();
    pane->saveResults();
    QCOMPARE(selectFirst.count(), 2);
    for (const MessageBoxAnswer::Box& box : selectFirst.boxes())
        QCOMPARE(box.text, QStringLiteral("请先选择需要保存的数据！"));
    // The typed name never reached the store.
    QCOMPARE(stored(fx, "mastername", id), QStringLiteral("王五"));
}

void tst_detailpane::editsAreSavedToTheShownRecord()
{
    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 1);
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
    record.testresults = kResults;
    const int shown = fx.addRecord(record);
    // A second record identical to the first but with its own id, so a save going to the wrong row
    // would show at 194.
    const int other = fx.addRecord(record);
    Indexdb store;
    Form form;
    auto pane = form.pane(store);
    // Counts list reloads: savePatient asks for one, while saveResults asks for none, so the count
    // stays 1 at 213.
    QSignalSpy reload(pane.get(), &DetailPane::reloadList);
    form.listIds({shown, other});
    form.list.setCurrentCell(0, 0);
    pane->showCurrentRecord();

    // The list's current row moves without a selection: the saves still
    // write the record the pane shows.
    form.list.setCurrentCell(1, 0);
    form.mastername().setText(QStringLiteral("李四"));
    pane->savePatient();
    QCOMPARE(stored(fx, "mastername", shown), QStringLiteral("李四"));
    QCOMPARE(stored(fx, "mastername", other), QStringLiteral("张三"));
    QCOMPARE(reload.count(), 1);
    QCOMPARE(form.mastername().text(), QStringLiteral("李四"));

    const int glu = form.resultRow("GLU");
    QVERIFY(glu >= 0);
    form.results.item(glu, 2)->setText("99");
    {
        MessageBoxAnswer saved;
        pane->saveResults();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().text, QStringLiteral("保存成功"));
    }
    const QString results = stored(fx, "testresults", shown);
    QCOMPARE(itemNamed(results, "GLU").value("I").toArray().at(0).toDouble(), 5.5);
    // What was not touched stays exactly as stored.
    QCOMPARE(itemNamed(results, "ALB"), itemNamed(kResults, "ALB"));
    QCOMPARE(itemNamed(results, "Ca2+"), itemNamed(kResults, "Ca2+"));
    QCOMPARE(stored(fx, "testresults", other), kResults);
    QCOMPARE(reload.count(), 1);

    // A value that is no number is refused and nothing is written.
    form.results.item(form.resultRow("ALB"), 2)->setText("abc");
    MessageBoxAnswer refused;
    pane->saveResults();
    QCOMPARE(refused.count(), 1);
    QVERIFY(refused.last().text.contains("ALB"));
    // The refused save leaves the stored results exactly as they were after the successful one.
    QCOMPARE(stored(fx, "testresults", shown), results);
}

void tst_detailpane::unreadableResultsAreShownAndNeverSaved()
{
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
    // Cut-off JSON that cannot be parsed as a results list.
    record.testresults = QStringLiteral(R"([{"N":"ALB","I":[30.5,25,40)");
    const int id = fx.addRecord(record);
    // Every row of the table, compared whole at 252 to prove neither save wrote anything.
    const QStringList before = fx.storeRows("SELECT * FROM PanelChkResult");
    Indexdb store;
    Form form;
    auto pane = form.pane(store);
    QSignalSpy reload(pane.get(), &DetailPane::reloadList);
    form.listIds({id});
    form.list.setCurrentCell(0, 0);
    pane->showCurrentRecord();

    const QString unreadable = QStringLiteral("检测结果无法读取，未作修改。");
    QCOMPARE(form.results.rowCount(), 1);
    QCOMPARE(form.results.item(0, 0)->text(), unreadable);
    QCOMPARE(form.results.columnSpan(0, 0), 5);
    QCOMPARE(form.mastername().text(), QStringLiteral("张三"));

    form.mastername().setText(QStringLiteral("李四"));
    MessageBoxAnswer refused;
    pane->savePatient();
    pane->saveResults();
    QCOMPARE(refused.count(), 2);
    for (const MessageBoxAnswer::Box& box : refused.boxes())
        QCOMPARE(box.text, unreadable);
    QCOMPARE(fx.storeRows("SELECT * FROM PanelChkResult"), before);
    // Nothing was saved, so no reload was asked for.
    QCOMPARE(reload.count(), 0);
}

// What is typed stays as typed through any number of unit and language
// changes, shown converted in another unit system, and a typed figure that
// happens to show as the stored value does is still what was typed.
void tst_detailpane::typedValuesKeepTheirDigits()
{
    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", 0);
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
    record.testresults = kResults;
    const int id = fx.addRecord(record);
    Indexdb store;
    Form form;
    auto pane = form.showing(store, id);
    // Looks up the result row by shown name; column 2 is the value and column 3 the range.
    auto cell = [&form](const char* item, int column) { return form.results.item(form.resultRow(item), column); };
    // Writes the unit system setting, then has the pane redraw the results from the stored values
    // and the edits it holds.
    auto showIn = [&pane](int unit) {
        QVERIFY(HospitalSettings::writeUnitSystem(unit));
        pane->showResultsAgain();
    };

    // GLU is stored as 7.33333 mmol/L: 7.31 shows as the same 132 mg/dL.
    cell("GLU", 2)->setText("7.31");
    cell("ALB", 3)->setText("25.5-40.5");
    showIn(1);
    QCOMPARE(cell("GLU", 2)->text(), QStringLiteral("132"));
    QCOMPARE(cell("ALB", 3)->text(), QStringLiteral("2.6-4.0"));
    // Typed over in g/dL, the range is typed anew in g/dL.
    cell("ALB", 3)->setText("2.6-4.2");

    // Taken before the language change and handed back, so redrawing the record keeps the unsaved
    // typing.
    const DetailPane::Edits edits = pane->unsavedEdits();
    CurrentLanguage::setLanguage(QStringLiteral("English"));
    pane->showRecordAgain(edits);
    QCOMPARE(cell("GLU", 2)->text(), QStringLiteral("132"));
    QCOMPARE(cell("ALB", 3)->text(), QStringLiteral("2.6-4.2"));
    showIn(0);
    // Back in unit 0 the typed 7.31 reappears, not the stored 7.33333, though both showed as 132;
    // the range typed as 2.6-4.2 now shows as 26-42.
    QCOMPARE(cell("GLU", 2)->text(), QStringLiteral("7.31"));
    QCOMPARE(cell("ALB", 3)->text(), QStringLiteral("26-42"));
    showIn(2);
    QCOMPARE(cell("GLU", 2)->text(), QStringLiteral("1.32"));

    MessageBoxAnswer saved;
    pane->saveResults();
    QCOMPARE(saved.count(), 1);
    // Compared with the translation, since the language is now English.
    QCOMPARE(saved.last().text, QCoreApplication::translate("Index", "保存成功"));
    const QString results = stored(fx, "testresults", id);
    // What is saved is what was typed: 7.31, and the range as 26 and 42 in the stored unit.
    QCOMPARE(itemNamed(results, "GLU").value("I").toArray().at(0).toDouble(), 7.31);
    const QJsonArray alb = itemNamed(results, "ALB").value("I").toArray();
    QCOMPARE(alb.at(1).toDouble(), 26.0);
    QCOMPARE(alb.at(2).toDouble(), 42.0);
}

// Supplies main(); the moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(tst_detailpane)
#include "tst_detailpane.moc"
