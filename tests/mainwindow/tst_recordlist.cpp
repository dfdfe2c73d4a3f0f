// The record list driven through its own class on a bare table: the fill
// newest first (the prefetch only while the store is as it was read), the
// records of a batch added where a reload would put them, and the detail
// pane's record selected again by id across reloads.
#include "indexfixture.h"
#include "recordlist.h"
#include "recordlisttexts.h"

#include <QTableWidget>

namespace {

// The pane beside the list, as far as the list asks about it.
struct PaneStub
{
    QString id;
    QString machineid;
    int cleared = 0;
    int refilled = 0;

    RecordList::Pane pane()
    {
        RecordList::Pane pane;
        pane.shown = [this] {
            if (id.isEmpty())
                return RecordIdentity();
            PanelChkResult shown;
            shown.id = id.toInt();
            shown.machineid = machineid;
            return RecordIdentity::of(shown);
        };
        pane.clear = [this] {
            ++cleared;
            id.clear();
        };
        pane.refillEntries = [this] { ++refilled; };
        return pane;
    }
};

struct ListRig
{
    explicit ListRig(std::unique_ptr<ListPrefetch> prefetch = nullptr)
        : table(0, RecordListTexts::kColumns), list(&table, store, std::move(prefetch), stub.pane())
    { }

    QList<int> ids() const
    {
        QList<int> out;
        for (int row = 0; row < table.rowCount(); ++row)
            out << list.listedId(row).toInt();
        return out;
    }

    QStringList cells() const
    {
        QStringList rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < table.columnCount(); ++column)
                texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("<no item>"));
            rows << texts.join(QLatin1Char('|'));
        }
        return rows;
    }

    int selectedId() const
    {
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        if (rows.size() != 1 || table.currentRow() != rows.first().row())
            return -1;
        return list.listedId(rows.first().row()).toInt();
    }

    Indexdb store;
    PaneStub stub;
    QTableWidget table;
    RecordList list;
};

} // namespace

class TestRecordList : public QObject
{
    Q_OBJECT

private slots:
    void fillsNewestFirstPrefetchOnlyWhileCurrent();
    void batchEndAddsWhereReloadWould();
    void paneRecordKeptByIdAcrossReloads();
    void paneRecordKeptByIdAcrossReloads_data();
    void searchEmptiesPaneAndIsNotExtended();
};

void TestRecordList::fillsNewestFirstPrefetchOnlyWhileCurrent()
{
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    const int middle = fx.addRecord(IndexFixture::record(base, QStringLiteral("B")));
    const int newest = fx.addRecord(IndexFixture::record(base.addSecs(3600), QStringLiteral("C")));
    const int oldest = fx.addRecord(IndexFixture::record(base.addSecs(-3600), QStringLiteral("A")));

    // The list read at start is used while nothing has been stored since.
    {
        ListRig rig(std::make_unique<ListPrefetch>());
        rig.list.reload();
        QCOMPARE(rig.ids(), (QList<int> {newest, middle, oldest}));
        QVERIFY(rig.list.isCurrentWholeList());
        QCOMPARE(rig.table.item(0, 4)->text(), QStringLiteral("C"));
        QCOMPARE(rig.table.item(0, 4)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    // A record stored after the read began: the list is read again.
    {
        ListRig rig(std::make_unique<ListPrefetch>());
        const int later = fx.addRecord(IndexFixture::record(base.addDays(1), QStringLiteral("D")));
        rig.list.reload();
        QCOMPARE(rig.ids(), (QList<int> {later, newest, middle, oldest}));
    }
}

void TestRecordList::batchEndAddsWhereReloadWould()
{
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    for (int i = 0; i < 25; ++i)
        QVERIFY(fx.addRecord(IndexFixture::record(base.addSecs(600 * (i % 6)), QStringLiteral("Owner %1").arg(i))));
    ListRig rig;
    rig.list.reload();
    QCOMPARE(rig.table.rowCount(), 25);

    // Newest, oldest, and ties with listed times; one in the recycle bin.
    const QList<int> minutes = {120, -60, 0, 30, 50, 50};
    for (int i = 0; i < minutes.size(); ++i) {
        PanelChkResult r = IndexFixture::record(base.addSecs(60 * minutes.at(i)), QStringLiteral("New %1").arg(i));
        r.state = i == 4 ? 0 : 1;
        QVERIFY(fx.addRecord(r));
    }
    rig.list.addStoredRecords();
    QCOMPARE(rig.table.rowCount(), 30);

    ListRig fresh;
    fresh.list.reload();
    QCOMPARE(rig.cells(), fresh.cells());
}

// The pane's record keeps its row selected, found by id wherever new rows
// push it; a record the list no longer has empties the pane.
void TestRecordList::paneRecordKeptByIdAcrossReloads()
{
    QFETCH(bool, batchEnd);
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    QList<int> ids;
    for (int i = 0; i < 25; ++i)
        ids << fx.addRecord(IndexFixture::record(base.addSecs(60 * i), QStringLiteral("Owner %1").arg(i)));
    ListRig rig;
    rig.list.reload();
    rig.stub = PaneStub();
    const int shown = ids.at(10);
    rig.stub.id = QString::number(shown);
    rig.stub.machineid = QStringLiteral("VCD-0001");

    auto reload = [&] {
        if (batchEnd)
            rig.list.addStoredRecords();
        else
            rig.list.reload();
    };
    for (int i = 0; i < 3; ++i)
        QVERIFY(fx.addRecord(IndexFixture::record(base.addDays(1).addSecs(i), QStringLiteral("Later %1").arg(i))));
    reload();
    QCOMPARE(rig.table.rowCount(), 28);
    QCOMPARE(rig.selectedId(), shown);
    QCOMPARE(rig.stub.cleared, 0);

    // Another device's record under the same id is not the pane's.
    if (!batchEnd) {
        rig.stub.machineid = QStringLiteral("VCD-0002");
        reload();
        QCOMPARE(rig.stub.cleared, 1);
        QCOMPARE(rig.stub.refilled, 1);
        QCOMPARE(rig.selectedId(), -1);
        rig.stub.id = QString::number(shown);
        rig.stub.machineid = QStringLiteral("VCD-0001");
    }

    const int cleared = rig.stub.cleared;
    QVERIFY(Indexdb().moveToBin({QString::number(shown)}));
    QVERIFY(fx.addRecord(IndexFixture::record(base.addDays(2), QStringLiteral("Latest"))));
    reload();
    QVERIFY(!rig.ids().contains(shown));
    QCOMPARE(rig.stub.cleared, cleared + 1);
    QCOMPARE(rig.stub.refilled, cleared + 1);
    QVERIFY(rig.table.selectionModel()->selectedRows().isEmpty());
}

void TestRecordList::paneRecordKeptByIdAcrossReloads_data()
{
    QTest::addColumn<bool>("batchEnd");
    QTest::newRow("reload") << false;
    QTest::newRow("batch end") << true;
}

void TestRecordList::searchEmptiesPaneAndIsNotExtended()
{
    IndexFixture fx;
    const QDateTime base(QDate(2024, 3, 5), QTime(10, 0));
    QList<int> ids;
    for (int i = 0; i < 5; ++i)
        ids << fx.addRecord(IndexFixture::record(base.addSecs(60 * i), QStringLiteral("Owner %1").arg(i)));
    ListRig rig;
    rig.list.reload();
    rig.stub = PaneStub();
    rig.stub.id = QString::number(ids.at(2));
    rig.stub.machineid = QStringLiteral("VCD-0001");

    QueryFilter filter;
    filter.mastername = QStringLiteral("Owner 2");
    rig.list.showSearchResult(filter);
    QCOMPARE(rig.ids(), QList<int> {ids.at(2)});
    // The search empties the pane and leaves its boxes' entries.
    QCOMPARE(rig.stub.cleared, 1);
    QCOMPARE(rig.stub.refilled, 0);
    QVERIFY(!rig.list.isCurrentWholeList());

    // A batch end after a search shows the whole list again.
    const int added = fx.addRecord(IndexFixture::record(base.addDays(1), QStringLiteral("Later")));
    rig.list.addStoredRecords();
    QCOMPARE(rig.ids(), (QList<int> {added, ids.at(4), ids.at(3), ids.at(2), ids.at(1), ids.at(0)}));
}

QTEST_MAIN(TestRecordList)
#include "tst_recordlist.moc"
