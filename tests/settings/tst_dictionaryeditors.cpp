/*
 * Drives each dictionary editor, all of them DictionaryEditor subclasses, against the store that
 * StoreSetup opens, and compares the editor's grid with the table rows. The tests work the editors
 * through their buttons: pushButton appends a row, which the test then fills on the last grid row;
 * pushButton_2 deletes the current row; pushButton_3 saves; pushButton_4 discards the edits and
 * reloads. init and cleanup give each test a fresh TestDir and freshly opened stores in Chinese.
 * The helpers turn both sides into lists of '|'-joined strings so the two can be compared
 * directly.
 */
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

#include "animalsex.h"
#include "clinicaldiagnosis.h"
#include "inspect.h"
#include "inspector.h"
#include "messageboxanswer.h"
#include "referencevalue.h"
#include "reviewer.h"
#include "sampletype.h"
#include "sendinspector.h"
#include "species.h"
#include "storesetup.h"
#include "testdir.h"

using Factory = std::function<DictionaryEditor*()>;
// Registering the factory type lets a std::function that builds an editor be a QTest data column,
// so one test body can cover every editor class.
Q_DECLARE_METATYPE(Factory)

namespace {

QTableWidget* grid(QWidget* editor)
{
    // Every editor names its grid "tableWidget"; the tests edit it directly, as a user would.
    return editor->findChild<QTableWidget*>("tableWidget");
}

void click(QWidget* editor, const char* button)
{
    editor->findChild<QPushButton*>(button)->click();
}

void setText(QTableWidget* table, int row, int column, const QString& text)
{
    // Replaces any item already in the cell; the table takes ownership of the new item.
    table->setItem(row, column, new QTableWidgetItem(text));
}

QStringList storedRows(const QString& table, const QString& columns)
{
    // Table names are double-quoted and rows are ordered by rowid, which is insertion order, so a
    // save must write the rows in grid order for the comparisons to hold. Its strings are compared
    // with gridRows, so they come out in the same "a|b" form.
    return StoreFiles::rows(
        QSqlDatabase::database(), QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table));
}

QStringList gridRows(DictionaryEditor* editor)
{
    // Joins each grid row with '|'; for example, the row {"ALT", "谷丙转氨酶"} becomes "ALT|谷丙转氨酶", and
    // an empty two-column row becomes "|".
    QStringList out;
    for (const QStringList& row : editor->rows())
        out << row.join('|');
    return out;
}

} // namespace

class TestDictionaryEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsPersistInDisplayOrder_data();
    void editsPersistInDisplayOrder();
    void failedInsertKeepsStoredRows_data();
    void failedInsertKeepsStoredRows();
    void saveAfterFailedLoadIsRefused();
    void repeatedAbbreviationsReportedInOrderAndSkipped();
    void emptiedItemListComesBackAsDefaults();
    void sampleTypesFollowTheLanguage_data();
    void sampleTypesFollowTheLanguage();
    void discardAndUnsavedCloseLeaveTheStore();

private:
    // Created in init and deleted in cleanup, so each test runs in its own directory.
    TestDir* m_dir = nullptr;
};

void TestDictionaryEditors::init()
{
    m_dir = new TestDir;
    // The language is set before the stores open, so every test starts from the same state;
    // sampleTypesFollowTheLanguage changes it later.
    StoreSetup::setLanguage("Chinese");
    QVERIFY(StoreSetup::openStores("2"));
}

void TestDictionaryEditors::cleanup()
{
    // Closes the stores before the directory goes, so that no file is still open when TestDir is
    // deleted.
    StoreSetup::closeStores();
    delete m_dir;
    m_dir = nullptr;
}

void TestDictionaryEditors::editsPersistInDisplayOrder_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("title");
    // Columns: the factory, the table, the column or columns that the editor shows, and the
    // expected window title. Referencevalue gives two columns as a comma list, and the test body
    // uses the comma to tell two-column lists apart.
    QTest::newRow("Clinicaldiagnosis") << Factory([] { return new Clinicaldiagnosis; }) << "clinicaldiagnosis"
                                       << "clinicalinformation"
                                       << "临床诊断";
    QTest::newRow("Inspect") << Factory([] { return new Inspect; }) << "inspectremark"
                             << "remark"
                             << "诊断备注";
    QTest::newRow("Inspector") << Factory([] { return new Inspector; }) << "inspector"
                               << "inspectorname"
                               << "检验者";
    QTest::newRow("Sendinspector") << Factory([] { return new Sendinspector; }) << "sendinspector"
                                   << "sendinspectorname"
                                   << "送检者";
    QTest::newRow("Sampletype") << Factory([] { return new Sampletype; }) << "sampletype"
                                << "sampletypename"
                                << "样本类型";
    QTest::newRow("Reviewer") << Factory([] { return new Reviewer; }) << "reviewer"
                              << "reviewername"
                              << "审核者";
    QTest::newRow("Animalsex") << Factory([] { return new Animalsex; }) << "animalsex"
                               << "animalsexname"
                               << "畜别";
    QTest::newRow("Species") << Factory([] { return new Species; }) << "species"
                             << "speciesname"
                             << "动物种类";
    QTest::newRow("Referencevalue") << Factory([] { return new Referencevalue; }) << "referencevalue"
                                    << "projectname, projectchnname"
                                    << "新增项目";
}

// Rename the first row, delete the second, add two rows (one left empty,
// one with a repeated text where the list allows it): the store then holds
// exactly the grid, in grid order, and a new editor shows the same.
void TestDictionaryEditors::editsPersistInDisplayOrder()
{
    QFETCH(Factory, make);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, title);
    // Lists that start empty in the seed get two rows first.
    StoreSetup::exec(QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM \"%1\")")
                         .arg(table, column, column.contains(',') ? "'A1', '甲'" : "'一'"));
    // The first insert runs only on an empty table and the second only while there are fewer than
    // two rows, so every list ends up with at least two rows, e.g. 'A1','甲' and 'A2','乙' for
    // reference items.
    StoreSetup::exec(QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 WHERE (SELECT COUNT(*) FROM \"%1\") < 2")
                         .arg(table, column, column.contains(',') ? "'A2', '乙'" : "'二'"));

    std::unique_ptr<DictionaryEditor> editor(make());
    QCOMPARE(editor->windowTitle(), title);
    // The window must not carry the context-help button.
    QCOMPARE(editor->windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    QTableWidget* t = grid(editor.get());
    const QStringList before = storedRows(table, column);
    // Right after opening, the grid must show the stored rows in stored order.
    QCOMPARE(gridRows(editor.get()), before);
    QVERIFY(before.size() >= 2);

    // The quote and semicolon in the new text check that the value is stored exactly as typed.
    const bool two = t->columnCount() == 2;
    setText(t, 0, 0, "O'Brien; DROP TABLE x");
    // Makes row 1 current, so pushButton_2 deletes the second row.
    t->setCurrentCell(1, 0);
    click(editor.get(), "pushButton_2");
    // Two new rows: the first stays empty, and the second is filled below.
    click(editor.get(), "pushButton");
    click(editor.get(), "pushButton");
    const int last = t->rowCount() - 1;
    // Single-column lists accept a repeat of the renamed text. The reference list refuses repeated
    // abbreviations, so it gets a new pair instead.
    setText(t, last, 0, two ? "NEW" : "O'Brien; DROP TABLE x");
    if (two)
        setText(t, last, 1, "新项目");
    // What the edits above must give, worked out from the stored rows, not
    // from the grid under test.
    const QString renamed = "O'Brien; DROP TABLE x";
    QStringList expected = before;
    // Example for the reference list: before {"A1|甲","A2|乙"} gives {"O'Brien; DROP TABLE
    // x|甲","|","NEW|新项目"}; a single-column list {"一","二"} gives {renamed, "", renamed}.
    expected[0] = two ? renamed + '|' + before[0].section('|', 1) : renamed;
    expected.removeAt(1);
    expected << (two ? "|" : "") << (two ? "NEW|新项目" : renamed);
    QCOMPARE(gridRows(editor.get()), expected);
    click(editor.get(), "pushButton_3");

    QCOMPARE(storedRows(table, column), expected);
    QCOMPARE(gridRows(editor.get()), expected);
    // A new editor reloads from the store, which proves that the saved rows, not only the grid,
    // hold the edits.
    std::unique_ptr<DictionaryEditor> again(make());
    QCOMPARE(gridRows(again.get()), expected);
}

void TestDictionaryEditors::failedInsertKeepsStoredRows_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // Referencevalue is named by projectname alone here, because the trigger below compares a
    // single column.
    QTest::newRow("Clinicaldiagnosis") << Factory([] { return new Clinicaldiagnosis; }) << "clinicaldiagnosis"
                                       << "clinicalinformation";
    QTest::newRow("Referencevalue") << Factory([] { return new Referencevalue; }) << "referencevalue"
                                    << "projectname";
}

// The save deletes every row before it inserts: an insert refused half-way
// must not leave the list emptied or half written.
void TestDictionaryEditors::failedInsertKeepsStoredRows()
{
    QFETCH(Factory, make);
    QFETCH(QString, table);
    QFETCH(QString, column);
    StoreSetup::exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES ('kept 1'), ('kept 2')").arg(table, column));
    // The trigger aborts any insert whose value is 'boom'; the test needs its creation to succeed,
    // or the save would not fail.
    QVERIFY(StoreSetup::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" WHEN NEW.%2 = 'boom' "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(table, column)));
    // SELECT * captures every column, so a change to any column, not only the edited one, would
    // show in the final compare.
    const QStringList before
        = StoreFiles::rows(QSqlDatabase::database(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));

    std::unique_ptr<DictionaryEditor> editor(make());
    QTableWidget* t = grid(editor.get());
    // Adds "boom" and then "after", so the refusal comes after the earlier rows were already
    // inserted again.
    click(editor.get(), "pushButton");
    setText(t, t->rowCount() - 1, 0, "boom");
    click(editor.get(), "pushButton");
    setText(t, t->rowCount() - 1, 0, "after");
    const QStringList edited = gridRows(editor.get());

    MessageBoxAnswer boxes;
    click(editor.get(), "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    // The store must match its earlier state in full, with neither the delete nor the earlier
    // inserts kept.
    QCOMPARE(
        StoreFiles::rows(QSqlDatabase::database(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)),
        before);
    // The user's edits are still there to try again.
    QCOMPARE(gridRows(editor.get()), edited);
}

// A list that could not be read shows empty; saving it would wipe the
// stored list the user never saw.
void TestDictionaryEditors::saveAfterFailedLoadIsRefused()
{
    QVERIFY(StoreSetup::exec("INSERT INTO inspector (inspectorname) VALUES ('张三'), ('李四')"));
    // Moving the table away makes the editor's load fail while stored rows still exist.
    QVERIFY(StoreSetup::exec("ALTER TABLE inspector RENAME TO inspector_away"));
    Inspector editor;
    // The failed read leaves the grid empty.
    QCOMPARE(grid(&editor)->rowCount(), 0);
    QVERIFY(StoreSetup::exec("ALTER TABLE inspector_away RENAME TO inspector"));
    const QStringList before = storedRows("inspector", "*");
    QVERIFY(!before.isEmpty());

    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    // The refused save must leave every stored row in place.
    QCOMPARE(storedRows("inspector", "*"), before);

    // After a successful read (discard reloads) the save works again.
    click(&editor, "pushButton_4");
    QCOMPARE(gridRows(&editor).size(), before.size());
    click(&editor, "pushButton");
    setText(grid(&editor), grid(&editor)->rowCount() - 1, 0, "新检验者");
    click(&editor, "pushButton_3");
    // The count is still 1, so the second save raised no box.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(storedRows("inspector", "inspectorname").last(), QString("新检验者"));
}

void TestDictionaryEditors::repeatedAbbreviationsReportedInOrderAndSkipped()
{
    Referencevalue editor;
    QTableWidget* t = grid(&editor);
    // Empties the grid so that only the rows below are saved.
    t->setRowCount(0);
    // ALT, AST and the empty abbreviation each appear twice; "alt" differs only in case and is
    // kept. The third, sixth and seventh rows are repeats, and each gives one warning in the order
    // met.
    const QList<QStringList> rows = {{"ALT", "谷丙转氨酶"}, {"AST", "谷草转氨酶"}, {"ALT", "另一个"}, {"alt", "小写"},
        {"", "空一"}, {"AST", "重复"}, {"", "空二"}};
    for (const QStringList& row : rows) {
        click(&editor, "pushButton");
        setText(t, t->rowCount() - 1, 0, row[0]);
        setText(t, t->rowCount() - 1, 1, row[1]);
    }
    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 3);
    const QStringList expectedTexts
        = {"已存在项目：ALT,不可重复添加", "已存在项目：AST,不可重复添加", "已存在项目：,不可重复添加"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(boxes.boxes()[i].title, QString("警告"));
        QCOMPARE(boxes.boxes()[i].icon, QString("warnning"));
        QCOMPARE(boxes.boxes()[i].text, expectedTexts[i]);
    }
    // The first occurrence of each abbreviation keeps its place, and the repeats are dropped from
    // both the store and the grid.
    const QStringList expected = {"ALT|谷丙转氨酶", "AST|谷草转氨酶", "alt|小写", "|空一"};
    QCOMPARE(storedRows("referencevalue", "projectname, projectchnname"), expected);
    QCOMPARE(gridRows(&editor), expected);
}

void TestDictionaryEditors::emptiedItemListComesBackAsDefaults()
{
    Referencevalue editor;
    grid(&editor)->setRowCount(0);
    // Saves a list with no rows at all.
    click(&editor, "pushButton_3");
    // After saving an empty list, the editor shows these six default items, in this order.
    const QStringList defaults
        = {"Ca*P|钙磷乘积", "APTT|部分凝血活酶时间", "PT|凝血酶原时间", "TT|凝血酶时间", "FIB|纤维蛋白原", "LAC|乳酸"};
    QCOMPARE(gridRows(&editor), defaults);
}

void TestDictionaryEditors::sampleTypesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("first");
    QTest::newRow("Chinese") << "Chinese"
                             << "sampletype"
                             << "血清";
    // No language behaves like Chinese; Russian, Spanish and French all use the English table
    // sampletype_en.
    QTest::newRow("none") << ""
                          << "sampletype"
                          << "血清";
    QTest::newRow("English") << "English"
                             << "sampletype_en"
                             << "serum";
    QTest::newRow("Russian") << "Russian"
                             << "sampletype_en"
                             << "serum";
    QTest::newRow("Spanish") << "Spanish"
                             << "sampletype_en"
                             << "serum";
    QTest::newRow("French") << "French"
                            << "sampletype_en"
                            << "serum";
}

// The list shown is the list saved: a save under Spanish or French must
// land in the table those languages read.
void TestDictionaryEditors::sampleTypesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, table);
    QFETCH(QString, first);
    StoreSetup::setLanguage(language);
    // The table that the current language does not read must not change on save.
    const QString other = table == "sampletype" ? "sampletype_en" : "sampletype";
    const QStringList otherBefore = storedRows(other, "*");

    Sampletype editor;
    // value(0) gives an empty string on an empty grid, so a missing list fails the compare instead
    // of crashing.
    QCOMPARE(gridRows(&editor).value(0), first);
    QCOMPARE(gridRows(&editor), storedRows(table, "sampletypename"));
    click(&editor, "pushButton");
    setText(grid(&editor), grid(&editor)->rowCount() - 1, 0, "urine");
    click(&editor, "pushButton_3");
    QCOMPARE(storedRows(table, "sampletypename").last(), QString("urine"));
    QCOMPARE(gridRows(&editor).last(), QString("urine"));
    QCOMPARE(storedRows(other, "*"), otherBefore);
}

void TestDictionaryEditors::discardAndUnsavedCloseLeaveTheStore()
{
    const QStringList before = storedRows("species", "*");
    {
        Species editor;
        const QStringList shown = gridRows(&editor);
        // Renames row 0 and deletes row 1; the discard must undo both and reload the list that was
        // shown.
        setText(grid(&editor), 0, 0, "changed");
        grid(&editor)->setCurrentCell(1, 0);
        click(&editor, "pushButton_2");
        click(&editor, "pushButton_4");
        QCOMPARE(gridRows(&editor), shown);
        // Delete with no current row changes nothing.
        grid(&editor)->setCurrentCell(-1, -1);
        click(&editor, "pushButton_2");
        QCOMPARE(gridRows(&editor), shown);
        // Adds a row and closes without saving; the editor is destroyed when the block ends.
        click(&editor, "pushButton");
        editor.close();
    }
    // Nothing that happened in the block reached the store.
    QCOMPARE(storedRows("species", "*"), before);
}

QTEST_MAIN(TestDictionaryEditors)
#include "tst_dictionaryeditors.moc"
