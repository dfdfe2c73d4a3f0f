// The record list completed in place at a batch end must come out exactly as
// a full reload makes it, whatever happened to the store since it was read.
#include "indexfixture.h"
#include "downloadexchange.h"
#include "downloadpanel.h"
#include "indexdb.h"
#include "nonewthreads.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Every cell of the list: its text, and whether it is centred.
QStringList cells(Index& w)
{
    auto* list = w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column) {
            const QTableWidgetItem* item = list->item(row, column);
            if (!item) {
                texts << QStringLiteral("<no item>");
                continue;
            }
            const bool centred = item->textAlignment() == int(Qt::AlignHCenter | Qt::AlignVCenter);
            texts << item->text() + (centred ? QString() : QStringLiteral("<not centred>"));
        }
        rows << texts.join(QLatin1Char('|'));
    }
    return rows;
}

enum Change { NewRecords, AfterSearch, Restored, EditedElsewhere };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestIndexList : public QObject
{
    Q_OBJECT

private slots:
    void batchEndListEqualsReload_data();
    void batchEndListEqualsReload();
    void reloadKeepsThePaneAndItsEdits_data();
    void reloadKeepsThePaneAndItsEdits();
    void largeListCellsAsReload();
    void reloadKeepsUnchangedTexts();
};

void TestIndexList::batchEndListEqualsReload_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("new records only") << NewRecords;
    QTest::newRow("after a search") << AfterSearch;
    QTest::newRow("a record restored from the recycle bin") << Restored;
    QTest::newRow("a record rewritten by another window") << EditedElsewhere;
}

void TestIndexList::batchEndListEqualsReload()
{
    QFETCH(Change, change);
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    int recycled = 0;
    for (int i = 0; i < 30; ++i) {
        PanelChkResult r = IndexFixture::record(base.addSecs(3600 * (i % 10)), QStringLiteral("Owner %1").arg(i),
            i % 4 ? QStringLiteral("VCD-0001") : QStringLiteral("VCD-0002"));
        r.panelid = i % 3;
        r.state = i == 7 ? 0 : 1;
        const int id = fx.addRecord(r);
        if (i == 7)
            recycled = id;
    }
    auto w = fx.window();
    QCOMPARE(cells(*w).size(), 29);

    Indexdb other;
    switch (change) {
    case NewRecords:
        break;
    case AfterSearch: {
        QueryFilter filter;
        filter.machineid = QStringLiteral("VCD-0002");
        IndexFixture::search(*w, filter);
        QVERIFY(cells(*w).size() < 29);
        break;
    }
    case Restored:
        QVERIFY(other.recoveryByid(QString::number(recycled)));
        break;
    case EditedElsewhere: {
        QVector<PanelChkResult> records;
        QVERIFY(other.queryAll(records));
        records.first().mastername = QStringLiteral("Changed");
        records.first().chkdatetime = base.addDays(-3);
        QVERIFY(other.update(records.first()));
        break;
    }
    }

    // Two batches: newest, oldest, ties with listed times (before and after
    // the tie), a record in the recycle bin and one without results.
    for (int batch = 0; batch < 2; ++batch) {
        const QList<int> hours = {20, -20, 0, 3, 3, 9, 5};
        for (int i = 0; i < hours.size(); ++i) {
            PanelChkResult r
                = IndexFixture::record(base.addSecs(3600 * hours.at(i)), QStringLiteral("New %1-%2").arg(batch).arg(i));
            r.patientinfo
                = QStringLiteral(R"({"name":"N%1","id":"I%1","number":"%2","division":"猫"})").arg(i).arg(batch);
            r.state = i == 5 ? 0 : 1;
            r.status = i == 6 ? 0 : 1;
            r.panelid = 2;
            QVERIFY(fx.addRecord(r) > 0);
        }
        emit w->findChild<DownloadPanel*>()->listGrew();
        const QStringList grown = cells(*w);
        w->querysearchResult();
        QCOMPARE(grown, cells(*w));
    }
}

// A reload, whoever asks for it, keeps the record the pane shows and what
// the user has typed into it while the list still has that record, its row
// selected again; a search is replaced by the whole list all the same.
void TestIndexList::reloadKeepsThePaneAndItsEdits_data()
{
    QTest::addColumn<QString>("reload");
    QTest::addColumn<bool>("kept");
    QTest::newRow("download batch end") << "batch end" << true;
    QTest::newRow("reply time-out") << "time-out" << true;
    QTest::newRow("refresh button") << "refresh" << true;
    QTest::newRow("batch end after a search") << "search then batch end" << true;
    QTest::newRow("record moved to the bin elsewhere") << "gone" << false;
}

void TestIndexList::reloadKeepsThePaneAndItsEdits()
{
    QFETCH(QString, reload);
    QFETCH(bool, kept);
    IndexFixture fx;
    QList<int> ids;
    for (int i = 0; i < 25; ++i)
        ids << fx.addRecord(
            IndexFixture::record(QDateTime(QDate(2024, 3, 5), QTime(10, i)), QStringLiteral("Owner %1").arg(i)));
    const int shown = ids.at(12);
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    auto* results = w->findChild<QTableWidget*>(QStringLiteral("tableWidget_2"));
    auto* owner = w->findChild<QLineEdit*>(QStringLiteral("mastername"));
    auto* remark = w->findChild<QComboBox*>(QStringLiteral("remark"));
    if (reload == "search then batch end") {
        QueryFilter filter;
        filter.mastername = QStringLiteral("Owner 12");
        IndexFixture::search(*w, filter);
        QCOMPARE(list->rowCount(), 1);
    }
    QVERIFY(IndexFixture::selectRecord(*w, shown));
    owner->setFocus();
    owner->selectAll();
    QTest::keyClicks(owner, QStringLiteral("Ann"));
    results->item(0, 2)->setText(QStringLiteral("33"));
    remark->setCurrentText(QStringLiteral("复查"));

    auto* exchange = w->findChild<DownloadExchange*>();
    if (reload.endsWith("batch end")) {
        fx.addRecord(IndexFixture::record(QDateTime(QDate(2024, 3, 6), QTime(9, 0)), QStringLiteral("新")));
        fx.addRecord(IndexFixture::record(QDateTime(QDate(2024, 3, 4), QTime(9, 0)), QStringLiteral("旧")));
        emit exchange->listGrew();
    } else if (reload == "time-out") {
        emit exchange->reloadList();
    } else if (reload == "refresh") {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    } else {
        QSqlDatabase other = StoreFiles::open(fx.storePath());
        QVERIFY(QSqlQuery(other).exec(QString("UPDATE PanelChkResult SET state = 0 WHERE id = %1").arg(shown)));
        StoreFiles::close(other);
        emit exchange->reloadList();
    }
    QCoreApplication::processEvents();

    const int expectedRows = reload.endsWith("batch end") ? 27 : kept ? 25 : 24;
    QCOMPARE(list->rowCount(), expectedRows);
    if (!kept) {
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(results->rowCount(), 0);
        QVERIFY(owner->text().isEmpty());
        QVERIFY(remark->currentText().isEmpty());
        return;
    }
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(list->item(selected.first().row(), 0)->text(), QString::number(shown));
    QCOMPARE(list->currentRow(), selected.first().row());
    QCOMPARE(owner->text(), QStringLiteral("Ann"));
    QCOMPARE(remark->currentText(), QStringLiteral("复查"));
    QCOMPARE(results->item(0, 2)->text(), QStringLiteral("33"));

    // What was typed is saved to that record.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("pushButton_14")), Qt::LeftButton);
    QCOMPARE(fx.storeRows(QString("SELECT mastername, remark FROM PanelChkResult WHERE id = %1").arg(shown)),
        QStringList {"Ann|复查"});
    QCOMPARE(fx.storeRows("SELECT count(*) FROM PanelChkResult WHERE mastername = 'Ann'"), QStringList {"1"});
}

// A large list's cells are made on several threads (at start from the list
// read while the window was built, and for rows a reload adds); they must
// read as the cells a reload writes in place, row for row.
void TestIndexList::largeListCellsAsReload()
{
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    QVector<PanelChkResult> records;
    for (int i = 0; i < 6000; ++i) {
        PanelChkResult r = IndexFixture::record(base.addSecs(61 * (i % 997)), QStringLiteral("Owner %1").arg(i % 13),
            i % 4 ? QStringLiteral("VCD-0001") : QStringLiteral("VCD-0002"));
        r.panelid = i % 3;
        r.patientinfo = QStringLiteral(R"({"name":"P%1","id":"I%1","number":"%2","division":"%3"})")
                            .arg(i)
                            .arg(i % 7)
                            .arg(i % 2 ? QStringLiteral("猫") : QStringLiteral("犬"));
        records.append(r);
    }
    QVERIFY(QSqlDatabase::database().transaction());
    QVERIFY(Indexdb().insertAll(records));
    QVERIFY(QSqlDatabase::database().commit());

    auto w = fx.window();
    const QStringList atStart = cells(*w);
    QCOMPARE(atStart.size(), 6000);
    w->querysearchResult();
    QCOMPARE(atStart, cells(*w));

    // A search leaves a quarter of the rows; the reload after it makes the
    // other rows' cells anew.
    QueryFilter filter;
    filter.machineid = QStringLiteral("VCD-0002");
    IndexFixture::search(*w, filter);
    QCOMPARE(cells(*w).size(), 1500);
    w->querysearchResult();
    const QStringList grown = cells(*w);
    w->querysearchResult();
    QCOMPARE(grown, cells(*w));
    QCOMPARE(grown, atStart);

    // With no thread to be had, the window's thread makes every cell.
    IndexFixture::search(*w, filter);
    {
        const NoNewThreads noThreads;
        QVERIFY(noThreads.holds());
        w->querysearchResult();
    }
    QCOMPARE(cells(*w), atStart);
}

// A reload gives a cell a new text only where the text changed: the other
// cells keep their own strings, so the memory of a long list stays where it
// is instead of moving into the heaps of the threads that read the store.
void TestIndexList::reloadKeepsUnchangedTexts()
{
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    QVector<int> ids;
    for (int i = 0; i < 30; ++i)
        ids << fx.addRecord(IndexFixture::record(base.addSecs(60 * i), QStringLiteral("Owner %1").arg(i)));
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    auto buffers = [list] {
        QVector<const QChar*> out;
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                out << list->item(row, column)->text().constData();
        return out;
    };
    const QVector<const QChar*> before = buffers();
    const QStringList texts = cells(*w);

    QSqlQuery rename(QSqlDatabase::database());
    QVERIFY(rename.exec(QStringLiteral("UPDATE PanelChkResult SET mastername = 'Renamed' WHERE id = %1").arg(ids[7])));
    w->querysearchResult();

    // The renamed owner's cell alone holds a new string.
    const QVector<const QChar*> after = buffers();
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < after.size(); ++i)
        changed += after[i] != before[i];
    QCOMPARE(changed, 1);
    QStringList expected = texts;
    for (QString& row : expected)
        if (row.startsWith(QString::number(ids[7]) + QLatin1Char('|')))
            row.replace(QStringLiteral("Owner 7"), QStringLiteral("Renamed"));
    QCOMPARE(cells(*w), expected);
}

QTEST_MAIN(TestIndexList)
#include "tst_index_list.moc"
