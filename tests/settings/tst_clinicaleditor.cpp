/*
 * Tests the Clinical editor, a grid of one row per stored record, loaded from the table of the
 * chosen language and written back by a save that, as the tests show, deletes the table before it
 * inserts the rows again. init gives each test a fresh working folder, the Chinese language and
 * the serial-mode store, whose Chinese table is "clinical"; cleanup closes the store and resets
 * the translation. The checks click the editor's buttons, count and read the message boxes through
 * MessageBoxAnswer, and compare the stored rows either byte for byte or as joined text.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "clinical.h"
#include "clinicaldb.h"
#include "currentlanguage.h"
#include "messageboxanswer.h"
#include "storesetup.h"
#include "translate.h"
#include "testdir.h"

namespace {

const QStringList kLanguages
    = {"Chinese", "English", "Spanish", "French", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};

// The tests use column 0 for the name, column 1 hidden, column 2 for the value's combo box and
// column 3 for the remark.
QTableWidget* grid(QWidget* editor)
{
    return editor->findChild<QTableWidget*>("tableWidget");
}

QComboBox* valueBox(QWidget* editor, int row)
{
    return qobject_cast<QComboBox*>(grid(editor)->cellWidget(row, 2));
}

void click(QWidget* editor, const char* button)
{
    editor->findChild<QPushButton*>(button)->click();
}

// Every stored byte of a clinical table: content columns with their storage
// class, in table order.
QStringList tableBytes(const QString& table)
{
    // hex() and typeof() make a value that is rewritten with other bytes, such as a lost trailing
    // blank, or with another storage class, differ from the copy taken before.
    return StoreFiles::rows(QSqlDatabase::database(),
        QStringLiteral("SELECT hex(projectname), typeof(projectname), hex(projectvalue), "
                       "typeof(projectvalue), hex(remark), typeof(remark) FROM \"%1\" "
                       "ORDER BY id")
            .arg(table));
}

// Each row comes back as "name|value|remark", the form the expected lists below are written in.
QStringList tableRows(const QString& table)
{
    return StoreFiles::rows(QSqlDatabase::database(),
        QStringLiteral("SELECT projectname, projectvalue, remark FROM \"%1\" ORDER BY id").arg(table));
}

} // namespace

class TestClinicalEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void untouchedSaveKeepsEveryTable_data();
    void untouchedSaveKeepsEveryTable();
    void calciumShownShortButKeptWhenUntouched();
    void editsPersist();
    void abortedInsertRollsBackWithoutSuccess();
    void saveAfterFailedLoadIsRefused();

private:
    TestDir* m_dir = nullptr;
};

void TestClinicalEditor::init()
{
    m_dir = new TestDir;
    // The language must be set before the stores open, so the editor picks the Chinese table.
    StoreSetup::setLanguage("Chinese");
    QVERIFY(StoreSetup::openStores("2"));
}

void TestClinicalEditor::cleanup()
{
    StoreSetup::closeStores();
    delete m_dir;
    m_dir = nullptr;
    // untouchedSaveKeepsEveryTable switches the translation through CurrentLanguage, so it is set
    // back to Chinese for the next test.
    translate::setLanguage(QStringLiteral("Chinese"));
}

void TestClinicalEditor::untouchedSaveKeepsEveryTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    // Both lists follow the order of kLanguages: entry i is the High or Low word of language i.
    const QStringList high = {"高", "High", "Alto", "Élevé", "Высокие показатели", "Alto", "Cao", "Alto", "Високий"};
    const QStringList low = {"低", "Low", "Bajo", "Faible", "Низкие показатели", "Basso", "Thấp", "Baixo", "Низький"};
    for (int i = 0; i < kLanguages.size(); ++i)
        QTest::newRow(qPrintable(kLanguages[i])) << kLanguages[i] << high[i] << low[i];
}

// With the language's translation loaded, each shipped row preselects its
// own word (the editor's words equal the stored ones), and a save that
// changes nothing leaves every byte of all nine tables as it was. Rows with
// a word that is neither High nor Low keep that word.
void TestClinicalEditor::untouchedSaveKeepsEveryTable()
{
    QFETCH(QString, language);
    QFETCH(QString, high);
    QFETCH(QString, low);
    CurrentLanguage::setLanguage(language);
    const QString table = Clinicaldb::tableForLanguage(language);
    // Two rows are added to the 98 shipped ones: a stored word with a trailing blank, and a word
    // that is neither High nor Low, giving 100 rows.
    QVERIFY(StoreSetup::exec(QStringLiteral("INSERT INTO \"%1\" (projectname, projectvalue, remark) VALUES "
                                            "('ALT', '%2 ', 'trailing blank'), ('AST', 'Alta', 'other word')")
                                 .arg(table, high)));
    QMap<QString, QStringList> before;
    // All nine tables are kept, so a save that touches another language's table fails too.
    for (const QString& l : kLanguages)
        before[l] = tableBytes(Clinicaldb::tableForLanguage(l));
    QCOMPARE(before[language].size(), 100);

    Clinical editor;
    QTableWidget* t = grid(&editor);
    QCOMPARE(t->rowCount(), 100);
    QVERIFY(t->isColumnHidden(1));
    // Only the 98 shipped rows are checked for the two words; rows 98 and 99 are checked by their
    // shown text.
    for (int r = 0; r < 98; ++r) {
        QComboBox* box = valueBox(&editor, r);
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), high);
        QCOMPARE(box->itemText(1), low);
    }
    // The stored word is shown as it is, trailing blank included, and is not matched to High.
    QCOMPARE(valueBox(&editor, 98)->currentText(), high + " ");
    QCOMPARE(valueBox(&editor, 99)->currentText(), QString("Alta"));

    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QCoreApplication::translate("Clinical", "保存成功"));
    QCOMPARE(boxes.last().icon, QString("warnning"));
    for (const QString& l : kLanguages)
        QVERIFY2(tableBytes(Clinicaldb::tableForLanguage(l)) == before[l], qPrintable(l));
}

void TestClinicalEditor::calciumShownShortButKeptWhenUntouched()
{
    QVERIFY(StoreSetup::exec("INSERT INTO clinical (projectname, projectvalue, remark) VALUES "
                             "('Ca2+', '高', 'a'), ('Ca2+', '低', 'b')"));
    Clinical editor;
    QTableWidget* t = grid(&editor);
    const int n = t->rowCount();
    // The Chinese table shows "Ca" for a stored "Ca2+"; the save must still write the stored name,
    // not the shown one.
    QCOMPARE(t->item(n - 2, 0)->text(), QString("Ca"));
    QCOMPARE(t->item(n - 1, 0)->text(), QString("Ca"));
    // The second row's text is edited; its name is not.
    t->item(n - 1, 3)->setText("b2");
    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    const QStringList rows = tableRows("clinical");
    QCOMPARE(rows.mid(rows.size() - 2), QStringList({"Ca2+|高|a", "Ca2+|低|b2"}));

    StoreSetup::setLanguage("English");
    QVERIFY(
        StoreSetup::exec("INSERT INTO clinical_en (projectname, projectvalue, remark) VALUES ('Ca2+', 'High', 'x')"));
    Clinical english;
    // In English the name is shown unchanged.
    QCOMPARE(grid(&english)->item(grid(&english)->rowCount() - 1, 0)->text(), QString("Ca2+"));
}

void TestClinicalEditor::editsPersist()
{
    Clinical editor;
    QTableWidget* t = grid(&editor);
    QStringList expected = tableRows("clinical");
    // Row 0: new text; row 1: High instead of Low; row 2 removed; two rows
    // added, the last left empty.
    t->item(0, 3)->setText("新的说明");
    valueBox(&editor, 1)->setCurrentIndex(0);
    // The current cell picks row 2 as the row that pushButton_2 removes.
    t->setCurrentCell(2, 0);
    click(&editor, "pushButton_2");
    click(&editor, "pushButton");
    t->setItem(t->rowCount() - 1, 0, new QTableWidgetItem("NEW"));
    valueBox(&editor, t->rowCount() - 1)->setCurrentIndex(1);
    t->setItem(t->rowCount() - 1, 3, new QTableWidgetItem("新项目"));
    // A second added row is left empty; its combo box starts on the first word, 高.
    click(&editor, "pushButton");
    QCOMPARE(valueBox(&editor, t->rowCount() - 1)->currentText(), QString("高"));

    expected[0] = expected[0].section('|', 0, 1) + "|新的说明";
    expected[1] = expected[1].section('|', 0, 0) + "|高|" + expected[1].section('|', 2);
    expected.removeAt(2);
    // The empty row is stored as empty strings; the COUNT below shows that no NULL is written.
    expected << "NEW|低|新项目"
             << "|高|";
    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(tableRows("clinical"), expected);
    QCOMPARE(StoreFiles::scalar(QSqlDatabase::database(),
                 "SELECT COUNT(*) FROM clinical WHERE remark IS NULL "
                 "OR projectname IS NULL")
                 .toInt(),
        0);
    // The grid shows what is stored now.
    QCOMPARE(t->rowCount(), expected.size());
    QCOMPARE(t->item(t->rowCount() - 2, 0)->text(), QString("NEW"));

    // Discard after further edits brings back the stored rows.
    t->item(0, 3)->setText("不保存");
    // pushButton_4 reloads the grid from the store, dropping the unsaved remark.
    click(&editor, "pushButton_4");
    QCOMPARE(t->item(0, 3)->text(), QString("新的说明"));
    QCOMPARE(tableRows("clinical"), expected);
}

// The save deletes the table before it inserts: an insert refused half-way
// must leave all 98 texts and report the failure, never success.
void TestClinicalEditor::abortedInsertRollsBackWithoutSuccess()
{
    // The trigger aborts only the insert of the row with remark 'boom', which runs after the
    // delete.
    QVERIFY(StoreSetup::exec("CREATE TRIGGER refuse BEFORE INSERT ON clinical WHEN NEW.remark = 'boom' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = tableBytes("clinical");
    Clinical editor;
    grid(&editor)->item(50, 3)->setText("boom");
    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QVERIFY(boxes.last().text != QString("保存成功"));
    // The unchanged bytes show that the delete was rolled back together with the refused insert.
    QCOMPARE(tableBytes("clinical"), before);
    // The grid is not reloaded after the failure, so the edit stays on screen.
    QCOMPARE(grid(&editor)->item(50, 3)->text(), QString("boom"));
}

void TestClinicalEditor::saveAfterFailedLoadIsRefused()
{
    // With the table renamed, loading fails and the grid is empty. Once it is renamed back, only
    // the editor's record of the failed load can stop a save from replacing the 98 rows with none.
    QVERIFY(StoreSetup::exec("ALTER TABLE clinical RENAME TO clinical_away"));
    Clinical editor;
    QCOMPARE(grid(&editor)->rowCount(), 0);
    QVERIFY(StoreSetup::exec("ALTER TABLE clinical_away RENAME TO clinical"));
    MessageBoxAnswer boxes;
    click(&editor, "pushButton_3");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("错误"));
    QCOMPARE(tableRows("clinical").size(), 98);
}

QTEST_MAIN(TestClinicalEditor)
#include "tst_clinicaleditor.moc"
