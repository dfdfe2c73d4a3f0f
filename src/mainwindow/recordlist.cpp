#include "recordlist.h"

#include "columnfit.h"
#include "currentlanguage.h"
#include "database.h"
#include "mymessagebox.h"
#include "recordlisttexts.h"
#include "threadstart.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QDir>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace {

// The columns of the pet name, the sample number, the test time and the
// device ID.
constexpr int kPetNameColumn = 3;
constexpr int kSampleColumn = 6;
constexpr int kTestTimeColumn = 7;
constexpr int kDeviceColumn = 8;

// A cell of the list: its text and the centred alignment without a table
// of values of its own. A plain item keeps both in a table allocated per
// cell, and a long list has a million cells; the texts are the row read's
// own (repeated ones shared). Whatever is set on a cell later is kept by the
// item as usual and read before these.
class ListItem : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 1;

    explicit ListItem(QString text) : QTableWidgetItem(Type), m_text(std::move(text)) { }

    QTableWidgetItem* clone() const override { return new ListItem(*this); }

    QVariant data(int role) const override
    {
        QVariant value = QTableWidgetItem::data(role);
        if (value.isValid())
            return value;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return value;
    }

    // The cell of a list being filled takes its new text quietly: the fill
    // tells the view of all changed cells at its end. A cell whose text is
    // unchanged keeps its own string and the read's copy goes with the read:
    // taking it would move every text of the list into the heaps of the
    // threads that read it at every reload, the old texts' memory left
    // behind as holes the allocator keeps (a list's worth more per list).
    void fillText(const QString& text)
    {
        if (QTableWidgetItem::data(Qt::DisplayRole).isValid())
            setText(text);
        else if (m_text != text)
            m_text = text;
    }

private:
    QString m_text;
};

// Makes the list's cells, or gives a listed cell its new text.
class ListCells
{
public:
    void put(QTableWidget* table, int row, int column, const QString& text)
    {
        if (QTableWidgetItem* item = table->item(row, column)) {
            if (item->type() == ListItem::Type)
                static_cast<ListItem*>(item)->fillText(text);
            else
                item->setText(text); // nothing changes when the text is the same
            return;
        }
        table->setItem(row, column, new ListItem(text));
    }
};

// How often a refused reload looks whether the store can be read again.
constexpr int kRetryMs = 500;

// Whether another program's lock still keeps the store from being read,
// asked on a connection of its own that gives up at once where the store's
// own would wait for the lock (in the window's thread).
bool storeLocked()
{
    const QString file = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).databaseName();
    if (file.isEmpty())
        return false;
    const QString name = QStringLiteral("vcd-recordlist-lockprobe");
    bool locked = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Read-only: a store that has gone is not created empty here.
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        probe.setDatabaseName(QDir::current().absoluteFilePath(file));
        if (probe.open()) {
            QSqlQuery query(probe);
            if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
                // SQLITE_BUSY, SQLITE_LOCKED; any other failure is the
                // reload's to find and tell.
                bool ok = false;
                const int code = query.lastError().nativeErrorCode().toInt(&ok) & 0xff;
                locked = ok && (code == 5 || code == 6);
            }
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return locked;
}

// Runs work(from, to) over first..end-1 in ranges on several threads when
// there are enough to share, else on this one.
void onAllCores(int first, int end, const std::function<void(int, int)>& work)
{
    const int count = end - first;
    const int parts = std::max(1, std::min({QThread::idealThreadCount(), 8, count / 2048}));
    std::vector<std::thread> threads;
    std::vector<std::pair<int, int>> unshared;
    for (int i = 1; i < parts; ++i) {
        const int from = first + int(qint64(count) * i / parts);
        const int to = first + int(qint64(count) * (i + 1) / parts);
        if (!tryStartThread(threads, [&work, from, to] { work(from, to); }))
            unshared.emplace_back(from, to);
    }
    work(first, first + count / parts);
    for (const auto& range : unshared)
        work(range.first, range.second);
    for (std::thread& t : threads)
        t.join();
}

} // namespace

// The cells of one row of the list, in column order.
struct RecordList::Texts
{
    explicit Texts(RecordList* list) : m_texts(list->m_panels, list->m_panelScratch, RecordListTexts::PanelsTranslated)
    { }

    void put(QTableWidget* table, int row, const RecordListRow& r)
    {
        const RecordListTexts::Row texts = m_texts.texts(r);
        for (int column = 0; column < RecordListTexts::kColumns; ++column)
            m_cells.put(table, row, column, texts[column]);
    }

    // Rows first..end-1 of the table are new, without cells. A cell is two
    // allocations of its own, a million for a large store: the cells are
    // made on all cores and handed to the table here.
    void putNew(QTableWidget* table, const QVector<RecordListRow>& rows, int first, int end)
    {
        constexpr int columns = RecordListTexts::kColumns;
        m_texts.lookUp(rows, first, end);
        std::vector<QTableWidgetItem*> cells(size_t(end - first) * columns);
        onAllCores(first, end, [&](int from, int to) {
            for (int row = from; row < to; ++row) {
                RecordListTexts::Row texts = m_texts.knownTexts(rows.at(row));
                QTableWidgetItem** cell = &cells[size_t(row - first) * columns];
                for (int column = 0; column < columns; ++column)
                    cell[column] = new ListItem(std::move(texts[column]));
            }
        });
        for (int row = first; row < end; ++row)
            for (int column = 0; column < columns; ++column)
                table->setItem(row, column, cells[size_t(row - first) * columns + column]);
    }

    RecordListTexts m_texts;
    ListCells m_cells;
};

namespace {

// The list while it is filled: no repaint, no sorting, no selection signal,
// and the view told of the changed cells once at the end instead of once per
// cell.
class ListFill
{
public:
    explicit ListFill(QTableWidget* table) : m_table(table), m_quiet(table), m_sorting(table->isSortingEnabled())
    {
        m_table->setSortingEnabled(false);
        m_table->setUpdatesEnabled(false);
        // No row is current after the fill; a reload selects the row of the
        // pane's record again.
        m_table->selectionModel()->clear();
    }
    ~ListFill()
    {
        if (m_firstChanged >= 0) {
            QAbstractItemModel* model = m_table->model();
            emit model->dataChanged(
                model->index(m_firstChanged, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
        }
        m_table->setSortingEnabled(m_sorting);
        m_table->setUpdatesEnabled(true);
    }
    // Cells of the rows from `row` on are about to change.
    void changing(int row)
    {
        if (row < m_table->rowCount() && (m_firstChanged < 0 || row < m_firstChanged))
            m_firstChanged = row;
    }

private:
    QTableWidget* m_table;
    const QSignalBlocker m_quiet;
    const bool m_sorting;
    int m_firstChanged = -1;
};

} // namespace

RecordList::RecordList(
    QTableWidget* table, Indexdb& store, std::unique_ptr<ListPrefetch> prefetch, Pane pane, QObject* parent)
    : QObject(parent), m_table(table), m_store(store), m_prefetch(std::move(prefetch)), m_pane(std::move(pane))
{
    m_table->setColumnHidden(0, true);

    // The columns take the width of their headings and contents rather than
    // Qt's resize-to-contents, which reads every row of a long list at each
    // fill and each change of the view. When the list is narrow, panel,
    // species, device ID and the owner's and the pet's names give way,
    // sharing what is short, none below its heading; pet ID, sample number
    // and test time stay whole, so that pet name to test time show without
    // scrolling. Headings take two lines before a common text is cut. A cell
    // shown elided shows its whole text as a tool tip.
    m_columns = fitRecordColumns(m_table);

    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));

    m_retry = new QTimer(this);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &RecordList::retryWhenReadable);
}

RecordList::~RecordList() = default;

void RecordList::fitColumns()
{
    m_columns->fit();
}

void RecordList::scheduleFit()
{
    m_columns->schedule();
}

bool RecordList::isCurrentWholeList() const
{
    return m_listed.isWhole() && m_listed.language() == CurrentLanguage::getLanguage();
}

bool RecordList::reload()
{
    QVector<RecordListRow> rows;
    bool read = m_prefetch && m_prefetch->take(rows);
    m_prefetch.reset();
    if (!read)
        read = m_store.queryListRows(rows);
    const QString store = DataBase::storeIdentity();
    // Another program holds the store: the list keeps what it shows, as long
    // as that is this store's. Rows of another store (the mode was switched,
    // the store restored) would be read by their ids from this one.
    // Emptied before the user is told: once the box has closed, the next
    // read would wait for the lock again (the boxes' entries are left as
    // they are for that reason).
    if (!read && DataBase::storeBusy()) {
        if (m_listStore != store) {
            m_pane.clear();
            fill({});
            m_listed.clear();
            m_listStore = store;
        }
        m_retry->start();
        if (!m_quiet)
            saidStoreBusy();
        return false;
    }
    m_retry->stop();
    // The record the pane shows stays, with whatever the user has typed into
    // it, when the list of its store still has it; else the pane empties.
    int shownRow = -1;
    const RecordIdentity shown = m_pane.shown();
    if (shown.isInOpenStore()) {
        for (int row = 0; row < rows.size() && shownRow < 0; ++row)
            if (rows.at(row).key.id == shown.id() && rows.at(row).machineid == shown.machineid())
                shownRow = row;
    }
    if (shownRow < 0)
        emptyPane();
    fill(rows);
    m_listStore = store;
    // Only a whole list that was read can take new records later.
    if (read)
        m_listed.setWhole(rows, store, CurrentLanguage::getLanguage());
    else
        m_listed.clear();
    if (shownRow >= 0)
        selectShownRow(shownRow);
    return true;
}

void RecordList::retryWhenReadable()
{
    if (storeLocked())
        return;
    m_retry->stop();
    m_quiet = true;
    reloadKeepingView();
    m_quiet = false;
}

void RecordList::reloadKeepingView()
{
    QSet<QString> highlighted;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        highlighted.insert(listedId(index.row()));
    const QModelIndex current = m_table->currentIndex();
    const QString currentId = current.isValid() ? listedId(current.row()) : QString();
    const int across = m_table->horizontalScrollBar()->value();
    const int down = m_table->verticalScrollBar()->value();

    if (!reload())
        return;
    const int shown = shownRow();
    if (shown < 0)
        return;
    // The pane's record stays highlighted whatever else was.
    highlighted.insert(listedId(shown));
    const QAbstractItemModel* model = m_table->model();
    const int lastColumn = m_table->columnCount() - 1;
    QItemSelection rows;
    int currentRow = -1;
    int runStart = -1;
    for (int row = 0; row <= m_table->rowCount(); ++row) {
        const QString id = row < m_table->rowCount() ? listedId(row) : QString();
        const bool kept = row < m_table->rowCount() && highlighted.contains(id);
        if (kept && runStart < 0)
            runStart = row;
        if (!kept && runStart >= 0) {
            rows.select(model->index(runStart, 0), model->index(row - 1, lastColumn));
            runStart = -1;
        }
        if (!currentId.isEmpty() && id == currentId)
            currentRow = row;
    }
    // Quietly: selecting would show a record afresh over the user's edits.
    const QSignalBlocker quiet(m_table);
    QItemSelectionModel* selection = m_table->selectionModel();
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
    if (currentRow >= 0)
        selection->setCurrentIndex(model->index(currentRow, current.column()), QItemSelectionModel::NoUpdate);
    m_table->horizontalScrollBar()->setValue(across);
    m_table->verticalScrollBar()->setValue(down);
}

int RecordList::shownRow() const
{
    const RecordIdentity shown = m_pane.shown();
    if (!shown.isInOpenStore() || m_listStore != DataBase::storeIdentity())
        return -1;
    const QString id = shown.idText();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* device = m_table->item(row, kDeviceColumn);
        if (listedId(row) == id && device && device->text() == shown.machineid())
            return row;
    }
    return -1;
}

void RecordList::selectShownRecord()
{
    const int row = shownRow();
    if (row >= 0) {
        selectShownRow(row);
        return;
    }
    const QSignalBlocker quiet(m_table);
    m_table->selectionModel()->clear();
}

void RecordList::selectShownRow(int row)
{
    // Quietly: selecting would show the record afresh over the user's edits.
    const QSignalBlocker quiet(m_table);
    m_table->selectionModel()->setCurrentIndex(
        m_table->model()->index(row, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordList::showSearchResult(const QueryFilter& filter)
{
    QVector<RecordListRow> rows;
    if (!m_store.conditionsfindRows(filter, rows) && saidStoreBusy())
        return;
    // The search is what the list shows now, not the whole list a refused
    // reload was still to read.
    m_retry->stop();
    m_pane.clear();
    fill(rows);
    m_listStore = DataBase::storeIdentity();
    m_listed.clear();
}

bool RecordList::saidStoreBusy()
{
    if (!DataBase::storeBusy())
        return false;
    MyMessageBox::showMyMessageBox(m_table->window(), QCoreApplication::translate("Index", "警告"),
        QCoreApplication::translate("Index", "数据库正被其他程序占用，请稍后再试。"), MESSAGE_WARNNING, BUTTON_OK,
        true);
    return true;
}

void RecordList::fill(const QVector<RecordListRow>& rows)
{
    ListFill fill(m_table);
    // Cells of the rows that stay are given their new texts in place:
    // replacing every item of a long list costs more than reading it.
    const int kept = std::min(m_table->rowCount(), rows.size());
    m_table->setRowCount(rows.size());
    fill.changing(0);
    Texts texts(this);
    const QSignalBlocker quietModel(m_table->model());
    for (int row = 0; row < kept; ++row)
        texts.put(m_table, row, rows.at(row));
    texts.putNew(m_table, rows, kept, rows.size());
}

void RecordList::addStoredRecords()
{
    // Only a whole list of this store and language, whose records nothing
    // has rewritten since, is completed in place; anything else is read
    // again, as the reload would.
    int storedMax = 0;
    const bool usable = m_store.maxId(storedMax)
        && m_listed.canTakeNewer(
            m_table->rowCount(), DataBase::storeIdentity(), CurrentLanguage::getLanguage(), storedMax);
    QVector<RecordListRow> added;
    if (!usable || !m_store.queryListRows(added, m_listed.maxId())) {
        reload();
        return;
    }

    // The pane's record is listed, if at all, at or below the row it had:
    // rows are only added.
    int shownRow = -1;
    const RecordIdentity shown = m_pane.shown();
    const QString shownId = shown.idText();
    if (shown.isInOpenStore()) {
        const QModelIndexList selected = m_table->selectionModel()->selectedRows();
        for (const QModelIndex& index : selected)
            if (listedId(index.row()) == shownId)
                shownRow = index.row();
        for (int row = 0; row < m_table->rowCount() && shownRow < 0; ++row)
            if (listedId(row) == shownId)
                shownRow = row;
    }
    if (shownRow < 0)
        emptyPane();
    insertRows(added);
    if (shownRow < 0)
        return;
    for (int row = shownRow; row <= shownRow + added.size(); ++row) {
        if (listedId(row) == shownId) {
            selectShownRow(row);
            return;
        }
    }
    emptyPane();
}

void RecordList::emptyPane()
{
    m_pane.clear();
    m_pane.refillEntries();
}

QString RecordList::listedId(int row) const
{
    const QTableWidgetItem* idCell = m_table->item(row, 0);
    return idCell ? idCell->text() : QString();
}

QStringList RecordList::listedAs(const QString& id) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (listedId(row) != id)
            continue;
        QStringList texts;
        for (int column : {kPetNameColumn, kSampleColumn, kTestTimeColumn}) {
            const QTableWidgetItem* cell = m_table->item(row, column);
            texts << (cell ? cell->text() : QString());
        }
        return texts;
    }
    return {};
}

void RecordList::insertRows(const QVector<RecordListRow>& added)
{
    ListFill fill(m_table);
    if (added.isEmpty())
        return;

    // Each new row goes where the whole list would have it. Rows landing at
    // the same place are inserted together, from the end up, so positions
    // found stay right.
    const QVector<int> places = m_listed.places(added);

    Texts texts(this);
    int i = added.size();
    while (i > 0) {
        int first = i - 1;
        while (first > 0 && places.at(first - 1) == places.at(i - 1))
            --first;
        // The new rows before this group are not in yet: the group's place
        // counts listed rows only.
        const int at = places.at(first);
        m_table->model()->insertRows(at, i - first);
        {
            const QSignalBlocker quietModel(m_table->model());
            for (int k = first; k < i; ++k)
                texts.put(m_table, at + k - first, added.at(k));
        }
        fill.changing(at);
        i = first;
    }

    m_listed.add(added, places);
}

ColumnFit* RecordList::fitRecordColumns(QTableView* view)
{
    QVector<ColumnFit::Column> columns(RecordListTexts::kColumns);
    for (ColumnFit::Column& column : columns)
        column.headingMayWrap = true;
    // Species, pet and owner names keep their start.
    for (int column : {1, 3, 4})
        columns[column].mayElide = true;
    // Pet ID, sample number and device ID keep their end, where serials and
    // sequential numbers differ ("VC2A07001583", "VC2A02000377"); the panel
    // keeps its whole number of tests, wherever a language puts it ("Đĩa
    // chẩn… 22 thông số"), and as much of its kind as fits. These tell
    // records apart.
    for (int column : {2, 5, 6, 8}) {
        columns[column].mayElide = true;
        columns[column].keepsApart = true;
        columns[column].elide = column == 2 ? Qt::ElideMiddle : Qt::ElideLeft;
    }
    columns[2].keepsCount = true;
    columns[7].widest = QStringLiteral("0000-00-00 00:00:00");
    auto* fit = new ColumnFit(view, columns, 8);
    view->setItemDelegate(new ElidedTipDelegate(fit->columns(), view));
    return fit;
}
