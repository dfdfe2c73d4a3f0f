#pragma once

#include "indexdb.h"
#include "listedrecords.h"
#include "projectnamedb.h"
#include "projectnamevo.h"
#include "recordidentity.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class ColumnFit;
class QTableView;
class QTableWidget;
class QTimer;

// The main window's record list: its fill, newest first, from the store or
// a search, the records of a batch added in place, the widths of its
// columns, and the row of the detail pane's record selected again after a
// reload. The table stays the form's; what the list needs of the pane comes
// through the Pane callbacks.
//
// The texts keep the main window's translation context.
class RecordList : public QObject
{
    Q_OBJECT

public:
    // What the list asks of the detail pane beside it.
    struct Pane
    {
        // The record the pane shows (null when none).
        std::function<RecordIdentity()> shown;
        // Empties the pane: the list no longer has its record.
        std::function<void()> clear;
        // Reads the entries of the pane's boxes again; a reload does after
        // emptying the pane, a search leaves them.
        std::function<void()> refillEntries;
    };

    // Drives table from store; the first reload takes prefetch's rows when
    // it still holds the store's list (may be null).
    RecordList(QTableWidget* table, Indexdb& store, std::unique_ptr<ListPrefetch> prefetch, Pane pane,
        QObject* parent = nullptr);
    ~RecordList() override;

    // The fit of a record list's nine columns, as this list and the recycle
    // bin show them: every column but the number and the test time may elide
    // (shown whole in a tool tip), names keeping their start, IDs their end
    // and panels their whole number of tests, IDs and panels cut no further
    // than records stay told apart; every heading may wrap and the device ID
    // takes the spare width.
    static ColumnFit* fitRecordColumns(QTableView* view);

    // Tells the user when the last read failed because another program holds
    // the store; false (nothing shown) when it failed otherwise.
    bool saidStoreBusy();

    // The id text of a row; empty when the row has none.
    QString listedId(int row) const;
    // What the row of the record id shows the user it by: its pet name,
    // sample number and test time; empty when no row shows it.
    QStringList listedAs(const QString& id) const;

    // Puts the selection back on the pane's record without showing it
    // afresh; none is selected when the list does not show it.
    void selectShownRecord();

    // Fits the columns now rather than at the next turn of the event loop
    // (the headings of a new language would otherwise show clipped for a
    // moment); schedule() fits them at the next turn.
    void fitColumns();
    void scheduleFit();

    // Whether the list shows every listed record in the current language.
    bool isCurrentWholeList() const;

public slots:
    // The one reload of the list; the pane keeps its record (and the user's
    // edits) while the list of the same store still has it, else it is
    // emptied. False when another program holds the store (the user has
    // been told): a list of another store is emptied then, the pane too,
    // and the list is read again as soon as the lock is gone.
    bool reload();
    // What reload() does, leaving the view as the user left it while the
    // pane keeps its record: the rows highlighted and the current row stay
    // so where still listed, and the list keeps its scroll position (a save
    // changes what records say, not which are listed).
    void reloadKeepingView();
    // What reload() does, reading only the records stored since the list
    // was last read (the list ends up as the reload would make it).
    void addStoredRecords();
    // Shows the records the search dialog's filter finds; the pane empties.
    void showSearchResult(const QueryFilter& filter);

private:
    struct Texts;
    void fill(const QVector<RecordListRow>& rows);
    void insertRows(const QVector<RecordListRow>& added);
    // The reload's emptying of the pane, its boxes' entries read again.
    void emptyPane();
    // Selects a row without showing its record afresh.
    void selectShownRow(int row);
    // A reload another program's lock refused: the list is read again, its
    // view kept, as soon as the store can be read (a download stopped by
    // the lock would otherwise leave its records unlisted until the user
    // asks).
    void retryWhenReadable();
    // The row of the pane's record, -1 when the list does not show it.
    int shownRow() const;

    QTableWidget* m_table;
    Indexdb& m_store;
    std::unique_ptr<ListPrefetch> m_prefetch;
    Pane m_pane;
    // What the list shows, and whether later records can be added in place.
    ListedRecords m_listed;
    // The store the listed rows were read from (DataBase::storeIdentity()).
    QString m_listStore;
    ColumnFit* m_columns = nullptr;
    // Runs while a refused reload waits for the store.
    QTimer* m_retry = nullptr;
    // The retry's reload tells no one the store is busy: nobody asked.
    bool m_quiet = false;
    Projectnamedb m_panels;
    QVector<Projectnamevo> m_panelScratch;
};
