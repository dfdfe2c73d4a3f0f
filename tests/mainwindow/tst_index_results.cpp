// Editing the result table and saving it back into the record.

#include "celltyping.h"
#include "indexfixture.h"
#include "messageboxanswer.h"
#include "printreportex.h"
#include "recorddetail.h"
#include "recordoutputs.h"
#include "reportdoubles.h"
#include "resultsfixture.h"
#include "settingdialog.h"
#include "siunit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

namespace {

using namespace ResultsFixture;

QString storedResults(IndexFixture& fx, int id)
{
    const QStringList rows = fx.storeRows(QString("SELECT testresults FROM PanelChkResult WHERE id = %1").arg(id));
    return rows.value(0);
}

int rowOf(QTableWidget* table, const QString& name)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == name)
            return r;
    return -1;
}

struct Edited
{
    IndexFixture fx;
    int id = 0;
    std::unique_ptr<Index> w;
    QTableWidget* table = nullptr;

    explicit Edited(int unit, const QString& results = kResults)
    {
        IndexFixture::setSetting("hospital.ini", "getModeSelect", unit);
        PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        record.testresults = results;
        id = fx.addRecord(record);
        w = fx.window();
        IndexFixture::selectRecord(*w, id);
        table = w->findChild<QTableWidget*>("tableWidget_2");
    }

    // Saves; returns the boxes shown.
    QVector<MessageBoxAnswer::Box> save()
    {
        MessageBoxAnswer answer;
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
        return answer.boxes();
    }

    // Types into an item's result cell with the keyboard, as a user does,
    // and leaves the cell with Enter.
    bool type(const QString& item, const QString& text, int column = 2)
    {
        return type(rowOf(table, item), column, text);
    }

    bool type(int row, int column, const QString& text)
    {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        QLineEdit* editor = typeIntoCell(table, row, column, text);
        if (!editor)
            return false;
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    }

    // Picks a unit system as a user does: 系统设置, 单位设置, a click on
    // the choice (0 国际单位, 1 英制单位, 2 其它单位) and one on 保存.
    bool chooseUnits(int unit)
    {
        const char* const choices[] = {"radioButton", "radioButton_2", "radioButton_3"};
        bool chosen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<SiUnit*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            QTest::mouseClick(dialog->findChild<QRadioButton*>(choices[unit]), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
            chosen = true;
        });
        poll.start(20);
        MessageBoxAnswer saved;
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton_12"), Qt::LeftButton);
        // Each click makes a new hub.
        const QList<SettingDialog*> hubs = w->findChildren<SettingDialog*>();
        if (hubs.isEmpty())
            return false;
        SettingDialog* hub = hubs.last();
        QTest::mouseClick(hub->findChild<QPushButton*>("pushButton_15"), Qt::LeftButton);
        hub->close();
        return chosen;
    }
};

// The results text of kResults holding its items in the order named.
QString itemsInOrder(const QStringList& names)
{
    QJsonArray items;
    for (const QString& name : names)
        items.append(itemNamed(kResults, name));
    return QString::fromUtf8(QJsonDocument(items).toJson());
}

// Another program writes a record's results text, as the store's user sees
// the file.
bool rewriteResults(IndexFixture& fx, int id, const QString& results)
{
    QSqlDatabase other = StoreFiles::open(fx.storePath());
    bool ok = false;
    {
        QSqlQuery update(other);
        update.prepare("UPDATE PanelChkResult SET testresults = ? WHERE id = ?");
        update.addBindValue(results);
        update.addBindValue(id);
        ok = update.exec() && update.numRowsAffected() == 1;
    }
    StoreFiles::close(other);
    return ok;
}

} // namespace

class TestIndexResults : public QObject
{
    Q_OBJECT
private slots:
    void untouchedRowsKeepTheirStoredValues_data();
    void untouchedRowsKeepTheirStoredValues();
    void editedValueIsConvertedBackOnce_data();
    void editedValueIsConvertedBackOnce();
    void editedRange_data();
    void editedRange();
    void notANumberIsRefused_data();
    void notANumberIsRefused();
    void beyondANumberIsRefused_data();
    void beyondANumberIsRefused();
    void removedRowIsGoneAfterSave();
    void orderByRank();
    void resultsReadable_data();
    void resultsReadable();
    void unreadableResultsAreNeverRewritten_data();
    void unreadableResultsAreNeverRewritten();
    void itemWithoutValueHidesNothing();
    void cellStillBeingTypedIsSaved_data();
    void cellStillBeingTypedIsSaved();
    void resultsRewrittenMeanwhile_data();
    void resultsRewrittenMeanwhile();
    void typedLimitValueIsStored_data();
    void typedLimitValueIsStored();
    void typedDigitsSurviveUnitChanges_data();
    void typedDigitsSurviveUnitChanges();
    void saveChangesOnlyWhatWasTyped_data();
    void saveChangesOnlyWhatWasTyped();
};

void TestIndexResults::untouchedRowsKeepTheirStoredValues_data()
{
    QTest::addColumn<int>("unit");
    // Every unit system is checked in tst_recorddetail; this is the window.
    QTest::newRow("unit system 1") << 1;
}

void TestIndexResults::untouchedRowsKeepTheirStoredValues()
{
    QFETCH(int, unit);
    Edited e(unit);
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("成功"));
    QCOMPARE(boxes[0].text, QStringLiteral("保存成功"));

    const QString saved = storedResults(e.fx, e.id);
    for (const char* name : {"ALB", "A/G", "GLU", "Ca2+", "TP"})
        QCOMPARE(itemNamed(saved, name), itemNamed(kResults, name));
    // Ratio items go last.
    const QJsonArray items = QJsonDocument::fromJson(saved.toUtf8()).array();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.last().toObject().value("N").toString(), QStringLiteral("A/G"));
    // The table shows the saved record again.
    QCOMPARE(e.table->rowCount(), 5);
}

void TestIndexResults::editedValueIsConvertedBackOnce_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // The conversions are checked in tst_recorddetail; this is the window.
    QTest::newRow("unit 1, GLU mg/dL") << 1 << "GLU"
                                       << "99" << 5.5;
}

void TestIndexResults::editedValueIsConvertedBackOnce()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    Edited e(unit);
    const int row = rowOf(e.table, item);
    QVERIFY(row >= 0);
    e.table->item(row, 2)->setText(typed);
    e.save();
    const QJsonObject saved = itemNamed(storedResults(e.fx, e.id), item);
    QCOMPARE(saved.value("I").toArray().at(0).toDouble(), stored);
    // Its bounds and limits were not touched.
    const QJsonArray before = itemNamed(kResults, item).value("I").toArray();
    for (int k = 1; k < 6; ++k)
        QCOMPARE(saved.value("I").toArray().at(k), before.at(k));
}

void TestIndexResults::editedRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The range forms are checked in tst_recorddetail; this is the window.
    QTest::newRow("bounds") << "3.5-7.2" << 3.5 << 7.2;
}

void TestIndexResults::editedRange()
{
    QFETCH(QString, typed);
    QFETCH(double, low);
    QFETCH(double, high);
    Edited e(0);
    const int row = rowOf(e.table, "ALB");
    e.table->item(row, 3)->setText(typed);
    e.save();
    const QJsonArray values = itemNamed(storedResults(e.fx, e.id), "ALB").value("I").toArray();
    QCOMPARE(values.at(0).toDouble(), 30.123456789);
    QCOMPARE(values.at(1).toDouble(), low);
    QCOMPARE(values.at(2).toDouble(), high);
}

void TestIndexResults::notANumberIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Which input is refused is checked in tst_recorddetail; this is the
    // window's box for each fault.
    QTest::newRow("result abc") << 2 << "abc"
                                << "GLU 的检测结果不是数字，未保存。";
    QTest::newRow("range words") << 3 << "low-high"
                                 << "GLU 的参考范围应写作“下限-上限”，未保存。";
    QTest::newRow("range inverted") << 3 << "6.1-3.9"
                                    << "GLU 的参考范围下限大于上限，未保存。";
}

void TestIndexResults::notANumberIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Edited e(0);
    e.table->item(rowOf(e.table, "GLU"), column)->setText(typed);
    const QStringList before = e.fx.storeRows("SELECT * FROM PanelChkResult");
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("错误"));
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(e.fx.storeRows("SELECT * FROM PanelChkResult"), before);
}

void TestIndexResults::beyondANumberIsRefused_data()
{
    QTest::addColumn<int>("unit"); // the unit system typed in
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    const QString huge = QStringLiteral("1") + QString(307, QLatin1Char('0')); // 1e307
    const QString result = QStringLiteral("CRE 的检测结果超出可保存的数值范围，未保存。");
    // 1 mg/dL of CRE is 90.9 μmol/L: 1e307 mg/dL is beyond a double.
    QTest::newRow("result in mg/dL") << 1 << 2 << "1e307" << result;
    QTest::newRow("limit value in mg/dL") << 1 << 2 << ">" + huge << result;
    QTest::newRow("range in mg/dL") << 1 << 3 << "0-" + huge << "CRE 的参考范围超出可保存的数值范围，未保存。";
    QTest::newRow("limit value beyond a double as typed") << 0 << 2 << ">" + huge + "000" << result;
}

// A typed number whose value in the stored units is no finite number is
// refused in words, nothing written and the typed text left in view: stored,
// it would read as no value (JSON has no infinity) or as ">inf".
void TestIndexResults::beyondANumberIsRefused()
{
    QFETCH(int, unit);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Edited e(unit, R"([{"N":"CRE","I":[110,44,159,0,10000,"μmol/L"]}])");
    QVERIFY(e.type("CRE", typed, column));
    const QStringList before = e.fx.storeRows("SELECT * FROM PanelChkResult");
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("错误"));
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(e.fx.storeRows("SELECT * FROM PanelChkResult"), before);
    QCOMPARE(e.table->item(rowOf(e.table, "CRE"), column)->text(), typed);
}

void TestIndexResults::removedRowIsGoneAfterSave()
{
    Edited e(0);
    e.table->setCurrentCell(rowOf(e.table, "GLU"), 2);
    QTest::mouseClick(e.w->findChild<QPushButton*>("pushButton_15"), Qt::LeftButton);
    QCOMPARE(rowOf(e.table, "GLU"), -1);

    // A reload keeps the unsaved removal; picking the record anew shows it
    // as stored, until saved.
    const int other = e.fx.addRecord(IndexFixture::record(QDateTime(QDate(2024, 3, 2), QTime(8, 0))));
    QTest::mouseClick(e.w->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(rowOf(e.table, "GLU"), -1);
    QVERIFY(IndexFixture::selectRecord(*e.w, other));
    QVERIFY(IndexFixture::selectRecord(*e.w, e.id));
    QVERIFY(rowOf(e.table, "GLU") >= 0);

    e.table->setCurrentCell(rowOf(e.table, "GLU"), 2);
    QTest::mouseClick(e.w->findChild<QPushButton*>("pushButton_15"), Qt::LeftButton);
    e.save();
    const QString saved = storedResults(e.fx, e.id);
    QVERIFY(itemNamed(saved, "GLU").isEmpty());
    QCOMPARE(itemNamed(saved, "ALB"), itemNamed(kResults, "ALB"));
    QCOMPARE(rowOf(e.table, "GLU"), -1);
}

void TestIndexResults::orderByRank()
{
    IndexFixture fx;
    auto w = fx.window();
    QCOMPARE(w->orderBy("[]"), QString());
    QCOMPARE(w->orderBy("{\"N\":\"ALB\"}"), QString());
    QCOMPARE(w->orderBy("not json"), QString());
    const QString sorted = w->orderBy(R"([{"N":"GLU","I":[1]},{"N":"ALB","I":[2],"addType":1},{"N":"TP","I":[3]}])");
    QStringList names;
    for (const QJsonValue& v : QJsonDocument::fromJson(sorted.toUtf8()).array())
        names << v.toObject().value("N").toString();
    QCOMPARE(names, (QStringList {"ALB", "TP", "GLU"}));
    QCOMPARE(itemNamed(sorted, "ALB").value("addType").toInt(), 1);
    QVERIFY(sorted.contains('\n'));

    QJsonArray pair {1, "two"};
    swap(pair[0], pair[1]);
    QCOMPARE(pair, (QJsonArray {"two", 1}));
}

void TestIndexResults::resultsReadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::newRow("items") << kResults << true;
    QTest::newRow("no items") << "[]" << true;
    QTest::newRow("empty text") << "" << true;
    QTest::newRow("short value list") << R"([{"N":"ALB","I":[30]}])" << true;
    QTest::newRow("not JSON") << "ALB=30.5" << false;
    QTest::newRow("cut short") << kResults.left(40) << false;
    QTest::newRow("an object") << R"({"N":"ALB","I":[30,25,40,10,60,"g/L"]})" << false;
    QTest::newRow("null") << "null" << false;
    QTest::newRow("item not an object") << R"([{"N":"ALB","I":[30]},42])" << false;
    // An item without values is an item with no value, beside readable ones.
    QTest::newRow("item without values") << R"([{"N":"ALB"}])" << true;
    QTest::newRow("item with null values") << R"([{"N":"ALB","I":null}])" << true;
    QTest::newRow("item with values that are no list") << R"([{"N":"ALB","I":30}])" << false;
    QTest::newRow("item without name") << R"([{"I":[30,25,40,10,60,"g/L"]}])" << false;
}

void TestIndexResults::resultsReadable()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QCOMPARE(RecordDetail::resultsReadable(text), readable);
}

void TestIndexResults::unreadableResultsAreNeverRewritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not JSON") << "ALB=30.5;TP=80";
    QTest::newRow("an object") << R"({"N":"ALB","I":[30,25,40,10,60,"g/L"]})";
    QTest::newRow("item with values that are no list")
        << R"([{"N":"ALB","I":"30"},{"N":"TP","I":[80,52,82,20,120,"g/L"]}])";
}

// The pane says so, and neither save writes the record (patient edits
// included), so the stored text stays for whoever can mend it.
void TestIndexResults::unreadableResultsAreNeverRewritten()
{
    QFETCH(QString, text);
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    record.testresults = text;
    const int id = fx.addRecord(record);
    const QString whole = QString("SELECT hex(testresults), * FROM PanelChkResult WHERE id = %1").arg(id);
    const QStringList before = fx.storeRows(whole);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    const QString unreadable = QStringLiteral("检测结果无法读取，未作修改。");
    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), unreadable);
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The patient data are shown as usual.
    QCOMPARE(w->findChild<QLineEdit*>("mastername")->text(), QStringLiteral("张三"));

    w->findChild<QLineEdit*>("mastername")->setText("王五");
    for (const char* button : {"pushButton_6", "pushButton_14"}) {
        MessageBoxAnswer answer;
        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.last().title, QStringLiteral("错误"));
        QCOMPARE(answer.last().text, unreadable);
        QCOMPARE(fx.storeRows(whole), before);
    }
}

// An item stored without its value (as a cloud record may hold it) reads as
// no value: the record's other results are shown and reported, and a save
// keeps that item as stored.
void TestIndexResults::itemWithoutValueHidesNothing()
{
    IndexFixture fx;
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    record.testresults = R"([{"N":"BUN"},{"N":"ALT","I":[80,5,70,0,0,"U/L"]},)"
                         R"({"N":"TP","I":[null,52,82,20,120,"g/L"]}])";
    const int id = fx.addRecord(record);
    auto w = fx.window();
    QVERIFY(IndexFixture::selectRecord(*w, id));

    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(rowOf(table, "BUN"), 2)->text(), QStringLiteral("---"));
    QCOMPARE(table->item(rowOf(table, "TP"), 2)->text(), QStringLiteral("---"));
    QCOMPARE(table->item(rowOf(table, "ALT"), 2)->text(), QStringLiteral("80"));

    ProbeReportOf<printReportEx<elementBase>> report;
    QVERIFY(w->findChild<RecordOutputs*>()->fillReport(report));
    QCOMPARE(report.row("BUN").m_result, QStringLiteral("---"));
    QCOMPARE(report.row("TP").m_result, QStringLiteral("---"));
    QCOMPARE(report.row("ALT").m_result, QStringLiteral("80"));

    MessageBoxAnswer answer;
    QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
    QCOMPARE(answer.count(), 1);
    QCOMPARE(answer.last().text, QStringLiteral("保存成功"));
    const QString saved = storedResults(fx, id);
    for (const char* name : {"BUN", "ALT", "TP"})
        QCOMPARE(itemNamed(saved, name), itemNamed(record.testresults, name));
}

void TestIndexResults::cellStillBeingTypedIsSaved_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown"); // what the cell showed before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byKey");     // Ctrl+S, else a click on "保存"
    QTest::addColumn<QString>("stored"); // "I" of the item once saved
    QTest::newRow("result, Ctrl+S") << 0 << "ALB" << 2 << "39.29"
                                    << "55" << true << R"([55,25,-1000,10,60,"g/L"])";
    QTest::newRow("result, click") << 0 << "ALB" << 2 << "39.29"
                                   << "55" << false << R"([55,25,-1000,10,60,"g/L"])";
    // A range with a missing bound, typed as the cell shows it.
    QTest::newRow("range without upper bound, Ctrl+S") << 0 << "ALB" << 3 << "≥25"
                                                       << "≥20" << true << R"([39.29,20,-1000,10,60,"g/L"])";
    QTest::newRow("range without upper bound, g/dL, click") << 1 << "ALB" << 3 << "≥2.5"
                                                            << "≥2.0" << false << R"([39.29,20,-1000,10,60,"g/L"])";
    QTest::newRow("range without lower bound, mg/dL, Ctrl+S")
        << 1 << "GLU" << 3 << "≤110"
        << "≤120" << true << R"([5.5,-1000,6.66666666666667,0.5,30,"mmol/L"])";
}

// A cell whose editor is still open when the results are saved, by Ctrl+S
// or a click, is saved as typed, and the pane shows it saved.
void TestIndexResults::cellStillBeingTypedIsSaved()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(bool, byKey);
    QFETCH(QString, stored);
    IndexFixture fx;
    IndexFixture::setSetting("hospital.ini", "getModeSelect", unit);
    PanelChkResult record = IndexFixture::record(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    record.testresults = R"([{"N":"ALB","I":[39.29,25,-1000,10,60,"g/L"]},)"
                         R"({"N":"GLU","I":[5.5,-1000,6.1,0.5,30,"mmol/L"]}])";
    const int id = fx.addRecord(record);
    auto w = fx.window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(IndexFixture::selectRecord(*w, id));
    auto* table = w->findChild<QTableWidget*>("tableWidget_2");
    const int row = rowOf(table, item);
    QCOMPARE(table->item(row, column)->text(), shown);

    QLineEdit* editor = typeIntoCell(table, row, column, typed);
    QVERIFY(editor);
    MessageBoxAnswer answer;
    if (byKey)
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    else
        QTest::mouseClick(w->findChild<QPushButton*>("pushButton_6"), Qt::LeftButton);
    QTRY_COMPARE(answer.count(), 1);
    QCOMPARE(answer.last().text, QStringLiteral("保存成功"));
    const QJsonArray expected = QJsonDocument::fromJson(stored.toUtf8()).array();
    QCOMPARE(itemNamed(storedResults(fx, id), item).value("I").toArray(), expected);
    QCOMPARE(table->item(rowOf(table, item), column)->text(), typed);
}

void TestIndexResults::resultsRewrittenMeanwhile_data()
{
    QTest::addColumn<QStringList>("rewritten"); // the items another program stores, in order
    QTest::addColumn<bool>("saves");
    QTest::newRow("same items, another order") << QStringList {"TP", "Ca2+", "GLU", "A/G", "ALB"} << true;
    QTest::newRow("TP gone") << QStringList {"Ca2+", "GLU", "A/G", "ALB"} << false;
}

// With the record shown, another program writes its results again: the
// value typed for TP is stored as TP's and nothing else changes, in
// whatever order the items now stand; an item gone since is refused in
// words, nothing written and the typed value left in view.
void TestIndexResults::resultsRewrittenMeanwhile()
{
    QFETCH(QStringList, rewritten);
    QFETCH(bool, saves);
    Edited e(1); // TP shown in g/dL
    const QString now = itemsInOrder(rewritten);
    QVERIFY(rewriteResults(e.fx, e.id, now));
    QVERIFY(e.type("TP", "7.5"));
    const QStringList before = e.fx.storeRows("SELECT * FROM PanelChkResult");
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    if (!saves) {
        QCOMPARE(boxes[0].title, QStringLiteral("错误"));
        QCOMPARE(boxes[0].text, QStringLiteral("TP 的检测结果已被其他程序更改，未保存。"));
        QCOMPARE(e.fx.storeRows("SELECT * FROM PanelChkResult"), before);
        QCOMPARE(e.table->item(rowOf(e.table, "TP"), 2)->text(), QStringLiteral("7.5"));
        return;
    }
    QCOMPARE(boxes[0].text, QStringLiteral("保存成功"));
    const QString saved = storedResults(e.fx, e.id);
    QCOMPARE(QJsonDocument::fromJson(saved.toUtf8()).array().size(), rewritten.size());
    for (const QString& name : rewritten) {
        QJsonObject expected = itemNamed(now, name);
        if (name == QLatin1String("TP")) {
            QJsonArray values = expected.value("I").toArray();
            values[0] = 75.0;
            expected.insert("I", values);
        }
        QCOMPARE(itemNamed(saved, name), expected);
    }
}

void TestIndexResults::typedLimitValueIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("≥45") << "≥45"
                         << ">=45";
    QTest::newRow(">45") << ">45"
                         << ">45";
    QTest::newRow("≤5") << "≤5"
                        << "<=5";
    QTest::newRow("<=5") << "<=5"
                         << "<=5";
    QTest::newRow("<0.0000004, every decimal") << "<0.0000004"
                                               << "<0.0000004";
}

// A limit value typed over a result is stored as the analyzer stores its
// own (">500" as a text), said saved, and shown as stored.
void TestIndexResults::typedLimitValueIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Edited e(0);
    QVERIFY(e.type("ALB", typed));
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("保存成功"));
    const QString saved = storedResults(e.fx, e.id);
    QCOMPARE(itemNamed(saved, "ALB").value("I").toArray().at(0), QJsonValue(stored));
    for (const char* name : {"A/G", "GLU", "Ca2+", "TP"})
        QCOMPARE(itemNamed(saved, name), itemNamed(kResults, name));
    QCOMPARE(e.table->item(rowOf(e.table, "ALB"), 2)->text(), stored);
}

void TestIndexResults::typedDigitsSurviveUnitChanges_data()
{
    QTest::addColumn<int>("unit"); // the unit system typed in
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("column"); // 2 result, 3 range
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("units");  // chosen one after the other
    QTest::addColumn<QStringList>("shown"); // the cell after each choice
    QTest::addColumn<QString>("stored");    // the item's "I" from the typed cell on, once saved
    QTest::newRow("CRE range, 英制单位 and back")
        << 0 << "CRE" << 3 << "50-150" << QList<int> {1, 0} << QStringList {"0.5-1.6", "50-150"} << "[50,150]";
    QTest::newRow("CRE range, saved in mg/dL")
        << 0 << "CRE" << 3 << "50-150" << QList<int> {1} << QStringList {"0.5-1.6"} << "[50,150]";
    QTest::newRow("GLU, 英制单位 and back")
        << 0 << "GLU" << 2 << "5.53" << QList<int> {1, 0} << QStringList {"100", "5.53"} << "[5.53]";
    QTest::newRow("TP g/dL, 国际单位 and back")
        << 1 << "TP" << 2 << "7.53" << QList<int> {0, 1} << QStringList {"75.3", "7.53"} << "[75.3]";
    QTest::newRow("GLU range, 英制单位 and back")
        << 0 << "GLU" << 3 << "3.91-6.13" << QList<int> {1, 0} << QStringList {"70-110", "3.91-6.13"} << "[3.91,6.13]";
    QTest::newRow("GLU range without upper bound, three changes")
        << 0 << "GLU" << 3 << "≥3.91" << QList<int> {1, 2, 0} << QStringList {"≥70", "≥0.70", "≥3.91"}
        << "[3.91,-1000]";
    QTest::newRow("limit value, three changes") << 0 << "GLU" << 2 << "≥5.53" << QList<int> {1, 2, 0}
                                                << QStringList {"≥100", "≥1.00", "≥5.53"} << R"([">=5.53"])";
    QTest::newRow("limit value in mg/dL, 国际单位 and back")
        << 1 << "GLU" << 2 << "≥100" << QList<int> {0, 1} << QStringList {"≥5.55556", "≥100"}
        << R"([">=5.55555555555556"])";
}

// What is typed stays what was typed through the unit settings: shown
// converted in another unit system, the typed digits again in their own,
// and saved, in whichever unit system, as the typed number in the store's
// units.
void TestIndexResults::typedDigitsSurviveUnitChanges()
{
    QFETCH(int, unit);
    QFETCH(QString, item);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QList<int>, units);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    Edited e(unit,
        R"([{"N":"TP","I":[80.2,52,82,20,120,"g/L"]},{"N":"CRE","I":[110,44,159,0,10000,"μmol/L"]},)"
        R"({"N":"GLU","I":[5.55,3.89,7.95,0.5,30,"mmol/L"]}])");
    QVERIFY(e.type(item, typed, column));
    for (int step = 0; step < units.size(); ++step) {
        QVERIFY(e.chooseUnits(units.at(step)));
        QCOMPARE(e.table->item(rowOf(e.table, item), column)->text(), shown.at(step));
    }
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("保存成功"));
    const QJsonArray values = itemNamed(storedResults(e.fx, e.id), item).value("I").toArray();
    const QJsonArray expected = QJsonDocument::fromJson(stored.toUtf8()).array();
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(values.at(column - 2 + k), expected.at(k));
}

void TestIndexResults::saveChangesOnlyWhatWasTyped_data()
{
    // The table is filled from `shown`; another program then stores `now`,
    // and the result of row `row` is typed over. `saved` is the text then
    // stored, empty when the save is refused.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    const QString tp75 = R"({"N":"TP","I":[75,52,82,20,120,"g/L"]})";
    const QString tp81 = R"({"N":"TP","I":[81,52,82,20,120,"g/L"]})";
    QTest::newRow("an item added meanwhile stays")
        << itemList({kAlb30, kTp}) << itemList({kAlb30, kTp, kGlu}) << 1 << "75" << itemList({kAlb30, tp75, kGlu});
    QTest::newRow("items of one name swapped: the typed one takes it")
        << itemList({kAlb30, kAlb45}) << itemList({kAlb45, kAlb30}) << 1 << "46" << itemList({kAlb46, kAlb30});
    QTest::newRow("another item changed meanwhile keeps its value")
        << itemList({kAlb30, kTp}) << itemList({kAlb45, kTp}) << 1 << "75" << itemList({kAlb45, tp75});
    QTest::newRow("the typed item changed meanwhile")
        << itemList({kAlb30, kTp}) << itemList({kAlb30, tp81}) << 1 << "75"
        << "";
}

// A save writes what was typed, and only that, into the text stored now:
// items the table did not show stay, each typed value lands on the item it
// was typed over, and one typed over a value changed since it was shown is
// refused in words, nothing written and the typed value left in view.
void TestIndexResults::saveChangesOnlyWhatWasTyped()
{
    QFETCH(QString, shown);
    QFETCH(QString, now);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Edited e(0, shown);
    QVERIFY(rewriteResults(e.fx, e.id, now));
    QVERIFY(e.type(row, 2, typed));
    const QString name = e.table->item(row, 0)->text();
    const auto boxes = e.save();
    QCOMPARE(boxes.size(), 1);
    if (saved.isEmpty()) {
        QCOMPARE(boxes[0].text, QStringLiteral("%1 的检测结果已被其他程序更改，未保存。").arg(name));
        QCOMPARE(storedResults(e.fx, e.id), now);
        QCOMPARE(e.table->item(row, 2)->text(), typed);
        return;
    }
    QCOMPARE(boxes[0].text, QStringLiteral("保存成功"));
    QCOMPARE(QJsonDocument::fromJson(storedResults(e.fx, e.id).toUtf8()), QJsonDocument::fromJson(saved.toUtf8()));
}

QTEST_MAIN(TestIndexResults)
#include "tst_index_results.moc"
