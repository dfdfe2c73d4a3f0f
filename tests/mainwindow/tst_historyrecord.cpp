// The recycle bin on a real store: what it lists, and that a restore puts
// back exactly the chosen record or says that nothing was restored.

#include "currentlanguage.h"
#include "database.h"
#include "headingcheck.h"
#include "historyrecord.h"
#include "messageboxanswer.h"
#include "testdir.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

namespace {

// Adds a record by SQL and returns its id.
int addRecord(
    const QString& when, int state, int status, int panel, const QString& owner, const QString& patient = QString())
{
    // Uses the default connection, so it only works after init has opened the database through
    // DataBase.
    QSqlQuery query(QSqlDatabase::database());
    // Machine id 'DEV-7', test results '[]' and Errcode '101' are fixed, so the six bind calls
    // below must follow the remaining placeholders in order: chkdatetime, panelid, patientinfo,
    // mastername, state, status.
    query.prepare(
        QStringLiteral("INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, testresults, "
                       "mastername, state, Errcode, status) VALUES (?, 'DEV-7', ?, ?, '[]', ?, ?, '101', ?)"));
    query.addBindValue(when);
    query.addBindValue(panel);
    // An empty patient argument stores the empty JSON object "{}" rather than an empty string.
    query.addBindValue(patient.isEmpty() ? QStringLiteral("{}") : patient);
    query.addBindValue(owner);
    query.addBindValue(state);
    query.addBindValue(status);
    // A failed insert gives -1 instead of an id.
    if (!query.exec())
        return -1;
    return query.lastInsertId().toInt();
}

// Returns the first column of each row the query yields, joined by commas, e.g. "3:0:101,4:0:101";
// a failed query or no rows give an empty string.
QString column(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database());
    QStringList out;
    if (query.exec(sql))
        while (query.next())
            out << query.value(0).toString();
    return out.join(QLatin1Char(','));
}

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return out;
}

// Lists the record ids of column 0 from top to bottom; the tests use it to check which records the
// bin shows and in what order.
QStringList firstColumn(const QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, 0)->text();
    return out;
}

} // namespace

class TestHistoryrecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheBinNewestFirst();
    void restoresExactlyTheChosenRecord_data();
    void restoresExactlyTheChosenRecord();
    void nothingRestoredIsReported();
    void emptyBinDoesNothing();
    void languageChangeRetitlesAtOnce();
    void columnsFitWithoutScrolling_data();
    void columnsFitWithoutScrolling();

private:
    // Created anew in init and deleted in cleanup, so each test function gets its own TestDir.
    TestDir* m_dir = nullptr;
    // Ids of the two records init expects in the bin; the tests compare table ids and SQL
    // snapshots against them.
    int m_older = 0;
    int m_newer = 0;
};

// QtTest runs init before and cleanup after each test function, once per data row, so every run
// starts from the same four records.
void TestHistoryrecord::init()
{
    m_dir = new TestDir;
    QSettings settings(QStringLiteral("./saveFile/database.ini"), QSettings::IniFormat);
    // Synced to the ini file before openDatabase runs.
    settings.setValue(QStringLiteral("systemCfg/get"), QStringLiteral("2"));
    settings.sync();
    QVERIFY(DataBase::Instance()->openDatabase());
    // Of the four records only this one and the next have state 0 and status 1, and
    // listsTheBinNewestFirst expects only them; "NoResults" (status 0) and "Listed" (state 1) stay
    // out. Only the older record carries patient data, and the newer one's panel 999 is one the
    // reference database does not know.
    m_older = addRecord("2026-02-01 08:00:00", 0, 1, 1, "Older",
        R"({"division": "犬", "name": "Rex", "id": "P-1", "number": "S-9", "age": "400", "sex": "公"})");
    m_newer = addRecord("2026-03-01 09:30:15", 0, 1, 999, "Newer");
    addRecord("2026-04-01 00:00:00", 0, 0, 1, "NoResults");
    addRecord("2026-05-01 00:00:00", 1, 1, 1, "Listed");
}

void TestHistoryrecord::cleanup()
{
    // The database is closed before its TestDir is deleted.
    DataBase::Instance()->closeDatabase();
    delete m_dir;
    m_dir = nullptr;
}

void TestHistoryrecord::listsTheBinNewestFirst()
{
    Historyrecord bin;
    const auto* table = bin.findChild<QTableWidget*>("tableWidget");
    QVERIFY(table);
    // Columns in order: id, species, panel, name, owner, patient id, sample number, test time,
    // device id, as the comparison for row 1 spells out.
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(table->rowCount(), 2);
    // The March record comes before the February one, so rows follow test time, newest first.
    QCOMPARE(firstColumn(table), QStringList({QString::number(m_newer), QString::number(m_older)}));
    // No language is stored: data texts stay as stored, panel names in Chinese;
    // a panel the reference database does not know leaves its cell empty.
    QCOMPARE(rowTexts(table, 1),
        QStringList({QString::number(m_older), "犬", "术前11项盘片", "Rex", "Older", "P-1", "S-9",
            "2026-02-01 08:00:00", "DEV-7"}));
    QCOMPARE(table->item(0, 2)->text(), QString());
    QCOMPARE(table->item(0, 7)->text(), QString("2026-03-01 09:30:15"));
    QCOMPARE(int(table->item(1, 3)->textAlignment()), int(Qt::AlignCenter));
    QCOMPARE(table->horizontalHeaderItem(8)->text(), QString("设备ID"));
}

void TestHistoryrecord::restoresExactlyTheChosenRecord_data()
{
    // Rows of the table view: 0 is the newer record, 1 the older.
    QTest::addColumn<QList<int>>("selectRows"); // in selection order
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restoresNewer");
    QTest::addColumn<bool>("restoresOlder");
    QTest::newRow("first row, OK") << QList<int> {0} << "pButtonOk" << true << false;
    QTest::newRow("second row, OK") << QList<int> {1} << "pButtonOk" << false << true;
    // Selecting row 1 and then row 0 restores the older record, the one selected first.
    QTest::newRow("two rows, the first selected wins") << QList<int> {1, 0} << "pButtonOk" << false << true;
    // "close" closes the question without pressing either button; like cancel it must leave the
    // store untouched.
    QTest::newRow("cancel") << QList<int> {0} << "pButtonCancel" << false << false;
    QTest::newRow("closed by title bar") << QList<int> {0} << "close" << false << false;
}

void TestHistoryrecord::restoresExactlyTheChosenRecord()
{
    QFETCH(QList<int>, selectRows);
    QFETCH(QString, answer);
    QFETCH(bool, restoresNewer);
    QFETCH(bool, restoresOlder);

    // Snapshot of id, state and Errcode of each record, listed or not, so a change to any other
    // record shows up in the comparison below.
    const QString before = column("SELECT id || ':' || state || ':' || Errcode FROM PanelChkResult ORDER BY id");
    Historyrecord bin;
    bin.show();
    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    // Select with Rows extends the selection instead of replacing it, so the order of selectRows
    // is the order of selection.
    for (int row : selectRows)
        table->selectionModel()->select(
            table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // The answers go to the boxes in the order they appear: the first to the restore question,
    // "pButtonOk" to the success notice that only a confirmed restore brings.
    MessageBoxAnswer boxes({answer, "pButtonOk"});
    QTest::mouseClick(bin.findChild<QPushButton*>("pushButton_2"), Qt::LeftButton);
    const bool confirmed = answer == "pButtonOk";
    // Polled, because the boxes are answered while the dialog processes events; a confirmed
    // restore shows two boxes, a refused one only the question.
    QTRY_COMPARE(boxes.count(), confirmed ? 2 : 1);
    QCOMPARE(boxes.boxes().first().title, QString("恢复"));
    QCOMPARE(boxes.boxes().first().text, QString("确认恢复该记录？"));
    QCOMPARE(boxes.boxes().first().icon, QString("question"));
    if (confirmed) {
        QCOMPARE(boxes.last().title, QString("成功"));
        QCOMPARE(boxes.last().text, QString("恢复成功！"));
    }

    // Only the state of the chosen record changes.
    QString expected = before;
    const QString olderId = QString::number(m_older);
    const QString newerId = QString::number(m_newer);
    // Restoring turns state 0 into 1 and leaves Errcode as it was; with m_older 3, the entry
    // "3:0:101" becomes "3:1:101".
    if (restoresOlder)
        expected.replace(olderId + ":0:", olderId + ":1:");
    if (restoresNewer)
        expected.replace(newerId + ":0:", newerId + ":1:");
    QCOMPARE(column("SELECT id || ':' || state || ':' || Errcode FROM PanelChkResult ORDER BY id"), expected);

    // Restored records must leave the table at once, the rest keeping the newer-first order.
    QStringList listed;
    if (!restoresNewer)
        listed << newerId;
    if (!restoresOlder)
        listed << olderId;
    QCOMPARE(firstColumn(table), listed);
}

// A record that left the bin while the question was open (another window
// restored or removed it) must not be reported as restored.
void TestHistoryrecord::nothingRestoredIsReported()
{
    Historyrecord bin;
    bin.show();
    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    // Row 1 holds the older record, the one the timer below deletes.
    table->selectRow(1);

    MessageBoxAnswer boxes({"pButtonOk"});
    // The zero timer can only fire once an event loop runs after the click, which is while the
    // question is open, so the record vanishes between the question and the restore.
    QTimer::singleShot(0, [&] {
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec(QStringLiteral("DELETE FROM PanelChkResult WHERE id = %1").arg(m_older)));
    });
    QTest::mouseClick(bin.findChild<QPushButton*>("pushButton_2"), Qt::LeftButton);
    // The question plus the failure notice; the icon name "warnning" is compared as the dialog
    // reports it.
    QTRY_COMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QString("失败"));
    QCOMPARE(boxes.last().text, QString("恢复失败！"));
    QCOMPARE(boxes.last().icon, QString("warnning"));
    // The deleted record leaves the table even though nothing was restored.
    QCOMPARE(firstColumn(table), QStringList({QString::number(m_newer)}));
}

void TestHistoryrecord::emptyBinDoesNothing()
{
    QSqlQuery query(QSqlDatabase::database());
    // Removes each state 0 record, "NoResults" included; only "Listed" survives, and it never
    // shows in the bin.
    QVERIFY(query.exec("DELETE FROM PanelChkResult WHERE state = 0"));
    const QString before = column("SELECT id || ':' || state FROM PanelChkResult ORDER BY id");
    Historyrecord bin;
    bin.show();
    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), 0);
    // Headings are set even when the table has no rows.
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("序号"));

    MessageBoxAnswer boxes({"pButtonOk"});
    QTest::mouseClick(bin.findChild<QPushButton*>("pushButton_2"), Qt::LeftButton);
    // No box is expected, so there is nothing for QTRY to wait on; a fixed wait gives a stray box
    // time to appear before the count is checked.
    QTest::qWait(100);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(column("SELECT id || ':' || state FROM PanelChkResult ORDER BY id"), before);
}

// Headers and button follow the language at once; the cells keep their
// texts until the next refill.
void TestHistoryrecord::languageChangeRetitlesAtOnce()
{
    // Set explicitly so the window is built in Chinese whatever an earlier test left.
    CurrentLanguage::setLanguage("Chinese");
    Historyrecord bin;
    bin.show();
    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    const QString panel = table->item(1, 2)->text();
    // Titled after its launcher, not the form's placeholder.
    QCOMPARE(bin.windowTitle(), QString("报告回收站"));
    CurrentLanguage::setLanguage("English");
    // Lets the language change reach the open window before its texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(bin.windowTitle(), QString("Recycle bin"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("No."));
    QCOMPARE(table->horizontalHeaderItem(8)->text(), QString("Device ID"));
    QCOMPARE(bin.findChild<QPushButton*>("pushButton_2")->text(), QString("Restore report"));
    // The panel cell still holds the name read before the switch; only searchHistory refills it.
    QCOMPARE(table->item(1, 2)->text(), panel);
    bin.searchHistory();
    QVERIFY(table->item(1, 2)->text() != panel);
    // The species the analyzer stored ("犬") reads in the interface language.
    QCOMPARE(table->item(1, 1)->text(), QString("Dog"));
    // Back to Chinese so the tests that follow start from it.
    CurrentLanguage::setLanguage("Chinese");
}

void TestHistoryrecord::columnsFitWithoutScrolling_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language, named after it.
    for (const char* language :
        {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"})
        QTest::newRow(language) << language;
}

// On a 1366 pixel screen the bin shows all nine columns without scrolling,
// their headings whole; the species, IDs, sample numbers and test times of
// records as the analyzers store them whole too, the dialog growing from its
// form's width where that is too narrow for them, never past the screen.
void TestHistoryrecord::columnsFitWithoutScrolling()
{
    QFETCH(QString, language);
    // Six more bin records for i from 0 to 5: %1 is i+1, so dates run from 2026-06-01 to
    // 2026-06-06 and device ids end in 1 to 6; panels cycle 0, 1, 2 and species alternate "犬" and
    // "猫". With init's two, the bin lists eight rows.
    for (int i = 0; i < 6; ++i) {
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO PanelChkResult (chkdatetime, machineid, panelid, patientinfo, testresults, mastername, "
            "state, Errcode, status) VALUES ('2026-06-0%1 10:11:12', 'VC209910001%1', %2, "
            "'{\"division\": \"%3\", \"name\": \"Max %1\", \"id\": \"PET-001%1\", \"number\": \"S-00012%1\"}', "
            "'[]', 'Maria Gonzalez %1', 0, '101', 1)")
                                   .arg(i + 1)
                                   .arg(i % 3)
                                   .arg(i % 2 ? QStringLiteral("猫") : QStringLiteral("犬"))));
    }
    CurrentLanguage::setLanguage("Chinese");
    Historyrecord bin;
    bin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bin));
    // Shown in Chinese first and switched afterwards, so the fit must follow a language change on
    // an already exposed window, not just the first layout.
    CurrentLanguage::setLanguage(language);
    bin.searchHistory();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Offscreen screens are 800 pixels wide.
    const QRect screen(0, 0, 1366, 738);
    // Fits to the given rectangle instead of the real offscreen screen, which is too narrow.
    bin.fitTo(screen);
    QCoreApplication::processEvents();

    auto* table = bin.findChild<QTableWidget*>("tableWidget");
    // The dialog must be at least 720 pixels wide and, frame included, no wider than the 1366
    // pixel screen.
    QVERIFY(bin.width() >= 720);
    QVERIFY(bin.frameGeometry().width() <= screen.width());
    QHeaderView* header = table->horizontalHeader();
    // All columns together must fit the viewport; on failure the message gives both widths.
    QVERIFY2(header->length() <= table->viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(table->viewport()->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    for (int column = 0; column < table->columnCount(); ++column) {
        // headingProblem and cellProblem return an empty string when the text shows whole and a
        // message otherwise.
        const QString problem = headingProblem(table, column);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (column == 2 || column == 4)
            continue; // panel and owner may elide
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString cell = cellProblem(table, row, column);
            QVERIFY2(cell.isEmpty(), qPrintable(cell));
        }
    }
    // Back to Chinese for the tests that follow.
    CurrentLanguage::setLanguage("Chinese");
}

// QTEST_MAIN builds the application and runs the test slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestHistoryrecord)
#include "tst_historyrecord.moc"
