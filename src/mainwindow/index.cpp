#include "index.h"
#include "ui_index.h"

#include "animalsex.h"
#include "clinical.h"
#include "clinicaldiagnosis.h"
#include "cloudfetch.h"
#include "columnfit.h"
#include "commonfunc.h"
#include "currentlanguage.h"
#include "database.h"
#include "dbresource.h"
#include "detailpane.h"
#include "deviceaccounts.h"
#include "downloadpanel.h"
#include "help.h"
#include "hospitalname.h"
#include "hospitalsettings.h"
#include "inspect.h"
#include "inspector.h"
#include "language.h"
#include "mymessagebox.h"
#include "patientfind.h"
#include "pccomdata.h"
#include "printpreview.h"
#include "printsettings.h"
#include "rabbitmq.h"
#include "recordlisttexts.h"
#include "recordoutputs.h"
#include "referencevalue.h"
#include "registration.h"
#include "resultsorder.h"
#include "reviewer.h"
#include "sampletype.h"
#include "sendinspector.h"
#include "settingdialog.h"
#include "singleinstance.h"
#include "siunit.h"
#include "species.h"
#include "storeactions.h"
#include "threadstart.h"
#include "updateinfo.h"
#include "upgrade.h"
#include "user.h"
#include "wallclock.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QJsonValue>
#include <QKeySequence>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QTableWidgetItem>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

// ---- Shell ----

Index::Index(QWidget* parent) : QMainWindow(parent), ui(new Ui::Index)
{
    // A large store's list takes as long to read as the window to build:
    // both at once.
    m_listPrefetch.reset(new ListPrefetch);
    ui->setupUi(this);

    reopenCheck();
    connect(this, &Index::signal_reopenApp, this, &Index::slot_reopenApp);

    commonFunc::replaceFile(QStringLiteral(":/images/logo_board.png"), QDir::currentPath() + "/print_logo.png");
    commonFunc::replaceFile(QStringLiteral(":/images/logo_zb.png"), QDir::currentPath() + "/print_logo_zb.png");

    connect(Rabbitmq::Instance(), SIGNAL(reciveRabbit()), this, SLOT(reciveReport_slot()));

    setDateLocale();
    window()->setWindowState(Qt::WindowMaximized);
    setWindowTitle(tr("禾岚生化管理平台"));
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.ico")));

    manager = new QNetworkAccessManager(this);
    connect(manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(replyFinished(QNetworkReply*)));
    sendUpdateRequest();

    for (QDateTimeEdit* edit : {ui->sendinspectordate, ui->chkdatetime}) {
        // Test times are wall-clock readings, held in UTC: no local zone
        // moves them or refuses an hour of a daylight-saving change.
        const QTime shown = edit->time();
        edit->setTimeSpec(Qt::UTC);
        edit->setDateTime(WallClock::at(QDate::currentDate(), shown));
        edit->setCalendarPopup(true);
        edit->setStyleSheet(QStringLiteral("alternate-background-color: rgb(19, 166, 149);"));
    }

    ui->tableWidget->setColumnHidden(0, true);
    makeColumnFits();

    patientfind = new Patientfind(this);
    connect(patientfind, SIGNAL(sendresult(QueryFilter)), this, SLOT(receiveresult(QueryFilter)));

    makeDownloadPanel();
    makeDetailPane();

    const QString selection = QStringLiteral("selection-background-color:lightblue;");
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setStyleSheet(selection);
    ui->tableWidget_2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget_2->setStyleSheet(selection);
    ui->tableWidget_2->setCornerButtonEnabled(false);

    applyShortcuts();

    m_date = QDate::currentDate();

    makeDataMenu();
    connectStoreActions();
    connectOutputs();

    querysearchResult();
    importLegacyAccount();

    storeReportOptionDefault();
    ui->pushButton_7->hide();
    m_downloadPanel->startPortScan();
}

Index::~Index()
{
    m_downloadPanel->stopPortScan();
    delete ui;
    delete backUpMenu;
}

void Index::reopenCheck()
{
    m_reopenListener = new ReopenListener(this);
    if (!m_reopenListener->listen()) {
        // The program works on; later second starts end with their own error.
        std::fputs("无法创建事件对象\n", stderr);
        return;
    }
    connect(m_reopenListener, &ReopenListener::activated, this, &Index::signal_reopenApp);
}

void Index::slot_reopenApp()
{
    qDebug("reopen requested by a second start");
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        showMaximized();
    } else if (state & Qt::WindowMaximized) {
        showMinimized();
        showMaximized();
    } else {
        showMinimized();
        showNormal();
    }
}

void Index::translateglobal() { }

void Index::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    retranslateDataMenu();
    setDateLocale();
    ui->retranslateUi(this);
    applyShortcuts();
    // The form's texts are its own, not the link's: the connect button would
    // offer to connect an open port and the mode label go blank.
    m_downloadPanel->retranslate();
    // Qt's translator and the program's each announce a change, and the
    // announcements can reach the window in separate turns: the list is read
    // again only when its words are not yet the current language's, so a
    // record picked in between stays shown.
    if (!m_listed.isWhole() || m_listed.language() != CurrentLanguage::getLanguage())
        querysearchResult();
    // The pane's words are the last language's, and the form has just
    // renamed the sex box's entries under its current text: the record is
    // shown again as stored.
    if (showsListedRecord())
        showRecordAgain();
    fitRecordListColumns();
}

// The headings take the style sheet's font only once the window is shown:
// the columns are measured again then.
void Index::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_listColumns->schedule();
    m_resultColumns->schedule();
}

// The columns take the width of their headings and contents rather than
// Qt's resize-to-contents, which reads every row of a long list at each fill
// and each change of the view. When the list is narrow, panel, species,
// device ID and the owner's and the pet's names give way, sharing what is
// short, none below its heading; pet ID, sample number and test time stay
// whole, so that pet name to test time show without scrolling. Headings take
// two lines before a common text is cut. In the result table the full name
// gives way and takes the spare width. A cell shown elided shows its whole
// text as a tool tip.
void Index::makeColumnFits()
{
    QVector<ColumnFit::Column> list(9);
    for (ColumnFit::Column& column : list)
        column.headingMayWrap = true;
    for (int column : {1, 2, 3, 4, 8})
        list[column].mayElide = true;
    list[7].widest = QStringLiteral("0000-00-00 00:00:00");
    m_listColumns = new ColumnFit(ui->tableWidget, list, 8);
    ui->tableWidget->setItemDelegate(new ElidedTipDelegate(ui->tableWidget));

    // With a vertical scroll bar the pane is too narrow for some languages'
    // headings on one line ("Intervallo di riferimento"): they take two
    // rather than push the unit out of view.
    QVector<ColumnFit::Column> results(5);
    for (ColumnFit::Column& column : results)
        column.headingMayWrap = true;
    results[1].mayElide = true;
    m_resultColumns = new ColumnFit(ui->tableWidget_2, results, 1);
    ui->tableWidget_2->setItemDelegate(new ElidedTipDelegate(ui->tableWidget_2));
}

// Measured now rather than at the next turn of the event loop: the headings
// of a new language would otherwise show clipped for a moment.
void Index::fitRecordListColumns()
{
    m_listColumns->fit();
    m_resultColumns->fit();
}

void Index::setDateLocale()
{
    const QLocale locale = Patientfind::dateLocale(CurrentLanguage::getLanguage());
    ui->sendinspectordate->setLocale(locale);
    ui->chkdatetime->setLocale(locale);
}

void Index::makeDataMenu()
{
    backUpMenu = new QMenu;
    backupsql = new QAction(backUpMenu);
    restoresql = new QAction(backUpMenu);
    historyr = new QAction(backUpMenu);
    backUpMenu->addAction(backupsql);
    backUpMenu->addAction(restoresql);
    backUpMenu->addAction(historyr);
    retranslateDataMenu();
    backUpMenu->setWindowFlags(backUpMenu->windowFlags() | Qt::FramelessWindowHint);
    backUpMenu->setAttribute(Qt::WA_TranslucentBackground);
    ui->pushButton_10->setMenu(backUpMenu);
    ui->pushButton_10->show();
}

// The actions keep their connections across language changes, so each entry
// still runs its slot once per click.
void Index::retranslateDataMenu()
{
    backupsql->setText(tr("数据备份"));
    restoresql->setText(tr("数据恢复"));
    historyr->setText(tr("报告回收站"));
}

void Index::importLegacyAccount()
{
    const QString path = DeviceAccounts::legacyFilePath();
    const DeviceVo account = DeviceAccounts::readLegacyFile();
    if (account.devicename.isEmpty() || account.devicepassword.isEmpty()) {
        QFile::remove(path);
        return;
    }
    // An account already stored under that serial is not added twice; a file
    // whose account could not be stored stays for the next start.
    if (!userdb.findByname(account.devicename) && !userdb.insert(account)) {
        qWarning("legacy device account not imported; its file is kept");
        return;
    }
    QFile::remove(path);
}

void Index::storeReportOptionDefault()
{
    printSettings::storeDefaultEnable();
}

void Index::applyShortcuts()
{
    ui->pushButton_15->setShortcut(QKeySequence(QStringLiteral("Delete")));
    ui->pushButton_6->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->pushButton_11->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    ui->pushButton_3->setShortcut(QKeySequence(QStringLiteral("F2")));
}

// ---- Record list and search ----

void Index::clearPatientEditors()
{
    m_pane->clear();
}

namespace {

// The file of the store the list reads.
QString storeName()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).databaseName();
}

} // namespace

void Index::querysearchResult()
{
    QVector<RecordListRow> rows;
    bool read = m_listPrefetch && m_listPrefetch->take(rows);
    m_listPrefetch.reset();
    if (!read)
        read = indexdb.queryListRows(rows);
    // Another program holds the store: the list keeps what it shows.
    if (!read && saidStoreBusy())
        return;
    // The record the pane shows stays, with whatever the user has typed into
    // it, when the list still has it; else the pane empties.
    int shownRow = -1;
    if (showsListedRecord()) {
        const int id = m_pane->shownId().toInt();
        for (int row = 0; row < rows.size() && shownRow < 0; ++row)
            if (rows.at(row).key.id == id && rows.at(row).machineid == m_pane->shownMachineid())
                shownRow = row;
    }
    if (shownRow < 0) {
        clearPatientEditors();
        comboxfind();
    }
    fillRecordList(rows);
    // Only a whole list that was read can take new records later.
    if (read)
        m_listed.setWhole(rows, storeName(), CurrentLanguage::getLanguage());
    else
        m_listed.clear();
    if (shownRow < 0)
        ui->tableWidget_2->setRowCount(0);
    else
        selectShownRow(shownRow);
}

bool Index::showsListedRecord() const
{
    return m_pane->showsListedRecord();
}

void Index::selectShownRow(int row)
{
    // Quietly: selecting would show the record afresh over the user's edits.
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker quiet(table);
    table->selectionModel()->setCurrentIndex(
        table->model()->index(row, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Index::receiveresult(QueryFilter m_qureyFilter)
{
    QVector<RecordListRow> rows;
    if (!indexdb.conditionsfindRows(m_qureyFilter, rows) && saidStoreBusy())
        return;
    clearPatientEditors();
    ui->tableWidget_2->setRowCount(0);
    fillRecordList(rows);
    m_listed.clear();
}

bool Index::saidStoreBusy()
{
    if (!DataBase::storeBusy())
        return false;
    MyMessageBox::showMyMessageBox(
        this, tr("警告"), tr("数据库正被其他程序占用，请稍后再试。"), MESSAGE_WARNNING, BUTTON_OK, true);
    return true;
}

namespace {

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
struct Index::ListTexts
{
    explicit ListTexts(Index* window)
        : m_texts(window->projectnamedb, window->projectnameQvector, RecordListTexts::PanelsTranslated)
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

void Index::fillRecordList(const QVector<RecordListRow>& rows)
{
    QTableWidget* table = ui->tableWidget;
    ListFill fill(table);
    // Cells of the rows that stay are given their new texts in place:
    // replacing every item of a long list costs more than reading it.
    const int kept = std::min(table->rowCount(), rows.size());
    table->setRowCount(rows.size());
    fill.changing(0);
    ListTexts texts(this);
    const QSignalBlocker quietModel(table->model());
    for (int row = 0; row < kept; ++row)
        texts.put(table, row, rows.at(row));
    texts.putNew(table, rows, kept, rows.size());
}

void Index::addStoredRecords()
{
    // Only a whole list of this store and language, whose records nothing
    // has rewritten since, is completed in place; anything else is read
    // again, as the reload would.
    int storedMax = 0;
    const bool usable = indexdb.maxId(storedMax)
        && m_listed.canTakeNewer(ui->tableWidget->rowCount(), storeName(), CurrentLanguage::getLanguage(), storedMax);
    QVector<RecordListRow> added;
    if (!usable || !indexdb.queryListRows(added, m_listed.maxId())) {
        querysearchResult();
        return;
    }

    // The pane's record is listed, if at all, at or below the row it had:
    // rows are only added.
    QTableWidget* table = ui->tableWidget;
    int shownRow = -1;
    if (showsListedRecord()) {
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        for (const QModelIndex& index : selected)
            if (listedId(index.row()) == m_pane->shownId())
                shownRow = index.row();
        for (int row = 0; row < table->rowCount() && shownRow < 0; ++row)
            if (listedId(row) == m_pane->shownId())
                shownRow = row;
    }
    if (shownRow < 0) {
        clearPatientEditors();
        comboxfind();
    }
    insertListRows(added);
    if (shownRow < 0) {
        ui->tableWidget_2->setRowCount(0);
        return;
    }
    for (int row = shownRow; row <= shownRow + added.size(); ++row) {
        if (listedId(row) == m_pane->shownId()) {
            selectShownRow(row);
            return;
        }
    }
    clearPatientEditors();
    comboxfind();
}

QString Index::listedId(int row) const
{
    const QTableWidgetItem* idCell = ui->tableWidget->item(row, 0);
    return idCell ? idCell->text() : QString();
}

void Index::insertListRows(const QVector<RecordListRow>& added)
{
    QTableWidget* table = ui->tableWidget;
    ListFill fill(table);
    if (added.isEmpty())
        return;

    // Each new row goes where the whole list would have it. Rows landing at
    // the same place are inserted together, from the end up, so positions
    // found stay right.
    const QVector<int> places = m_listed.places(added);

    ListTexts texts(this);
    int i = added.size();
    while (i > 0) {
        int first = i - 1;
        while (first > 0 && places.at(first - 1) == places.at(i - 1))
            --first;
        // The new rows before this group are not in yet: the group's place
        // counts listed rows only.
        const int at = places.at(first);
        table->model()->insertRows(at, i - first);
        {
            const QSignalBlocker quietModel(table->model());
            for (int k = first; k < i; ++k)
                texts.put(table, at + k - first, added.at(k));
        }
        fill.changing(at);
        i = first;
    }

    m_listed.add(added, places);
}

void Index::on_pushButton_clicked()
{
    querysearchResult();
}

void Index::on_pushButton_11_clicked()
{
    patientfind->show();
}

// ---- Record detail and editing ----

void Index::makeDetailPane()
{
    DetailPane::Widgets widgets;
    widgets.window = this;
    widgets.list = ui->tableWidget;
    widgets.results = ui->tableWidget_2;
    widgets.chkdatetime = ui->chkdatetime;
    widgets.sendinspectordate = ui->sendinspectordate;
    widgets.ageYears = ui->patientinfoage;
    widgets.ageMonths = ui->patientinfoage1;
    widgets.patientinfoid = ui->patientinfoid;
    widgets.patientinfonumber = ui->patientinfonumber;
    widgets.patientinfoname = ui->patientinfoname;
    widgets.mastername = ui->mastername;
    widgets.speciesname = ui->speciesname;
    widgets.animalsexname = ui->animalsexname1;
    widgets.sampletypename = ui->sampletypename;
    widgets.sendinspectorname = ui->sendinspectorname;
    widgets.inspectorname = ui->inspectorname;
    widgets.clinicalinformation = ui->clinicalinformation;
    widgets.remark = ui->remark;
    widgets.savePatientButton = ui->pushButton_14;
    widgets.saidStoreBusy = [this] { return saidStoreBusy(); };
    m_pane = new DetailPane(indexdb, std::move(widgets), this);

    connect(m_pane, &DetailPane::reloadList, this, &Index::querysearchResult);
    connect(ui->pushButton_14, &QPushButton::clicked, m_pane, &DetailPane::savePatient);
    connect(ui->pushButton_6, &QPushButton::clicked, m_pane, &DetailPane::saveResults);
    connect(ui->pushButton_7, &QPushButton::clicked, m_pane, &DetailPane::addResultRow);
    connect(ui->pushButton_15, &QPushButton::clicked, m_pane, &DetailPane::removeResultRow);
}

void Index::comboxfind()
{
    m_pane->refillBoxes();
}

void Index::on_tableWidget_itemSelectionChanged()
{
    m_pane->showCurrentRecord();
}

void Index::showRecordAgain()
{
    m_pane->showRecordAgain();
}

// ---- Results-text ordering ----

void swap(QJsonValueRef first, QJsonValueRef second)
{
    const QJsonValue a = first;
    const QJsonValue b = second;
    first = b;
    second = a;
}

QString Index::orderBy(const QString& testresults)
{
    return orderTestResults(testresults);
}

// ---- Analyzer download ----

void Index::makeDownloadPanel()
{
    m_downloadPanel = new DownloadPanel(ui->okButton, ui->cmbPortName, ui->modelabel, PcComData::Instance(), this);
    connect(m_downloadPanel, &DownloadPanel::reloadList, this, &Index::querysearchResult);
    connect(m_downloadPanel, &DownloadPanel::listGrew, this, &Index::addStoredRecords);
}

// ---- Cloud fetch and update check ----

void Index::sendUpdateRequest()
{
    QNetworkRequest request;
    // Without an update server there is nothing to ask; the start stays quiet.
    if (UpdateInfo::makeRequest(&request))
        manager->get(request);
}

void Index::on_dataButton_clicked()
{
    if (m_downloadPanel->exchange()->isComOpen()) {
        qDebug() << "com request data";
        m_downloadPanel->exchange()->requestMachineId();
        return;
    }

    DataBase::Instance()->selectMode(3);
    querysearchResult();
    m_downloadPanel->showDataMode(QT_TR_NOOP("当前获取数据模式为 网络模式..."));

    CloudFetch fetch;
    fetch.registerDevice = [this](const QString& serial) { registerDevice(serial); };
    const CloudFetch::Result result = fetch.fetch();

    switch (result.outcome) {
    case CloudFetch::NoAccounts:
        MyMessageBox::showMyMessageBox(
            this, tr("失败"), tr("请先在账号管理页面录入账号信息！"), MESSAGE_WARNNING, BUTTON_CLOSE, true);
        return;
    case CloudFetch::AccountChanged:
        MyMessageBox::showMyMessageBox(this, tr("数据获取失败"),
            tr("设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！").arg(result.device), MESSAGE_INFORMATION,
            BUTTON_CLOSE, true);
        break;
    case CloudFetch::NetworkFailure:
        MyMessageBox::showMyMessageBox(
            this, tr("获取失败"), tr("未连接到网络，请检查网络状态!"), MESSAGE_WARNNING, BUTTON_OK, true);
        break;
    case CloudFetch::StoreClosed:
    case CloudFetch::StoreFailure:
        MyMessageBox::showMyMessageBox(
            this, tr("获取失败"), tr("本地数据保存失败，请重试。"), MESSAGE_WARNNING, BUTTON_OK, true);
        break;
    case CloudFetch::Completed:
        MyMessageBox::showMyMessageBox(this, tr("成功"),
            result.received > 0 ? tr("数据已获取完毕！") : tr("暂无数据！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        break;
    }
    querysearchResult();
}

void Index::registerDevice(const QString& serial)
{
    // One manager carries every registration; its replies are handled one by one.
    if (!rabbitmanager) {
        rabbitmanager = new QNetworkAccessManager(this);
        connect(rabbitmanager, &QNetworkAccessManager::finished, this, &Index::rabbitsycFinished);
    }
    Registration::post(rabbitmanager, serial);
}

void Index::rabbitsycFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    QString prefix;
    if (!Registration::queuePrefix(reply, &prefix))
        return;
    qDebug().noquote() << "registration answered with status 200, creating the queue" << prefix;
    Rabbitmq::Instance()->createQueue(prefix);
}

void Index::reciveReport_slot()
{
    CloudFetch fetch;
    fetch.stored = [this] { querysearchResult(); };
    fetch.fetchQuietly();
}

void Index::replyFinished(QNetworkReply* reply)
{
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    parse_UpdateJSON(QString::fromUtf8(body));
}

void Index::parse_UpdateJSON(QString text)
{
    // At start-up an up-to-date program says nothing.
    Upgrade::offerUpdate(this, text, UpdateInfo::programVersion(), tr("禾岚生化管理平台"));
}

// ---- Report outputs ----

namespace {

// The ids of the list's selected rows, top to bottom within each range.
QStringList selectedListIds(const QTableWidget& list)
{
    QStringList ids;
    for (const QTableWidgetSelectionRange& range : list.selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            if (const QTableWidgetItem* idCell = list.item(row, 0))
                ids << idCell->text();
    return ids;
}

} // namespace

void Index::connectOutputs()
{
    RecordOutputs::Window window;
    window.widget = this;
    window.hasSelection = [this] { return !ui->tableWidget->selectedRanges().isEmpty(); };
    // The record the pane was last filled from or checked against, by id:
    // the outputs read it again after each of their boxes.
    window.shownId = [this] { return m_pane->lastReadId(); };
    window.selectedIds = [this] { return selectedListIds(*ui->tableWidget); };
    window.ageYears = [this] { return ui->patientinfoage->text(); };
    window.ageMonths = [this] { return ui->patientinfoage1->text(); };
    window.unitSystem = [] { return HospitalSettings::readUnitSystem(); };
    m_outputs = new RecordOutputs(indexdb, std::move(window), this);

    connect(ui->pushButton_3, &QPushButton::clicked, m_outputs, &RecordOutputs::print);
    connect(ui->pushButton_2, &QPushButton::clicked, m_outputs, &RecordOutputs::preview);
    connect(ui->pushButton_9, &QPushButton::clicked, m_outputs, &RecordOutputs::writePdf);
    connect(ui->pushButton_excel, &QPushButton::clicked, m_outputs, &RecordOutputs::writeSpreadsheet);
    connect(ui->pushButton_4, &QPushButton::clicked, m_outputs, &RecordOutputs::combine);
}

// ---- Launchers ----

namespace {

// A launcher's dialog is made without a parent and then handed to the main
// window; the change of parent drops its window type, so Qt::Dialog is added
// again to keep it a window of its own. exec() blocks the window and any
// open hub until the dialog closes.
template <typename Dialog>
Dialog* runModal(Index* window, Dialog*& member)
{
    member = new Dialog(nullptr);
    member->setParent(window);
    member->setWindowFlags(member->windowFlags() | Qt::Dialog);
    member->exec();
    return member;
}

// Runs the dialog and deletes it once it has closed.
template <typename Dialog>
void runModalOnce(Index* window, Dialog*& member)
{
    delete runModal(window, member);
    member = nullptr;
}

} // namespace

void Index::on_pushButton_12_clicked()
{
    qDebug() << "系统设置";
    // Each click makes a new hub; earlier ones stay, hidden once closed, as
    // children of the window. The connections are by name so that a window
    // whose launcher is added later is reached without touching this list.
    m_setdialog = new SettingDialog(this);
    connect(m_setdialog, SIGNAL(language()), this, SLOT(slot_languageUI()));
    connect(m_setdialog, SIGNAL(dbresource()), this, SLOT(slot_dbresourceUI()));
    connect(m_setdialog, SIGNAL(printpreview()), this, SLOT(slot_printpreviewUI()));
    connect(m_setdialog, SIGNAL(hospitalname()), this, SLOT(slot_hospitalnameUI()));
    connect(m_setdialog, SIGNAL(siunit()), this, SLOT(slot_siunitUI()));
    connect(m_setdialog, SIGNAL(referencevalue()), this, SLOT(slot_referencevalueUI()));
    connect(m_setdialog, SIGNAL(clinical()), this, SLOT(slot_clinicalUI()));
    connect(m_setdialog, SIGNAL(user()), this, SLOT(slot_userUI()));
    connect(m_setdialog, SIGNAL(help()), this, SLOT(slot_helpUI()));
    connect(m_setdialog, SIGNAL(animalsex()), this, SLOT(slot_animalsexUI()));
    connect(m_setdialog, SIGNAL(clinicaldiagnosis()), this, SLOT(slot_clinicaldiagnosisUI()));
    connect(m_setdialog, SIGNAL(inspect()), this, SLOT(slot_inspectUI()));
    connect(m_setdialog, SIGNAL(inspector()), this, SLOT(slot_inspectorUI()));
    connect(m_setdialog, SIGNAL(reviewer()), this, SLOT(slot_reviewerUI()));
    connect(m_setdialog, SIGNAL(sampletype()), this, SLOT(slot_sampletypeUI()));
    connect(m_setdialog, SIGNAL(sendinspector()), this, SLOT(slot_sendinspectorUI()));
    connect(m_setdialog, SIGNAL(species()), this, SLOT(slot_speciesUI()));
    connect(m_setdialog, SIGNAL(upgrade()), this, SLOT(slot_upgradeUI()));
    connect(m_setdialog, &SettingDialog::delandref, m_storeActions, &StoreActions::reportCleared);
    m_setdialog->show();
}

void Index::slot_languageUI()
{
    runModalOnce(this, language);
}

void Index::slot_dbresourceUI()
{
    runModalOnce(this, dbresourc);
}

void Index::slot_hospitalnameUI()
{
    runModalOnce(this, hospitalname);
}

void Index::slot_siunitUI()
{
    runModal(this, siunit);
    // The list and the detail pane show results in the unit system, which
    // the dialog may have changed.
    querysearchResult();
    m_pane->showResultsAgain();
    delete siunit;
    siunit = nullptr;
}

void Index::slot_referencevalueUI()
{
    runModalOnce(this, referencevalue);
}

void Index::slot_clinicalUI()
{
    runModalOnce(this, clinical);
}

void Index::slot_userUI()
{
    // The account dialog stays, hidden, a child of the window.
    runModal(this, user);
}

void Index::slot_helpUI()
{
    runModalOnce(this, help);
}

void Index::slot_animalsexUI()
{
    runModalOnce(this, animalsex);
}

void Index::slot_clinicaldiagnosisUI()
{
    runModalOnce(this, clinicaldiagnosis);
}

void Index::slot_inspectUI()
{
    runModalOnce(this, inspect);
}

void Index::slot_inspectorUI()
{
    runModalOnce(this, inspector);
}

void Index::slot_reviewerUI()
{
    runModalOnce(this, reviewer);
}

void Index::slot_sampletypeUI()
{
    runModalOnce(this, sampletype);
}

void Index::slot_sendinspectorUI()
{
    runModalOnce(this, sendinspector);
}

void Index::slot_speciesUI()
{
    runModalOnce(this, species);
}

void Index::slot_upgradeUI()
{
    runModalOnce(this, upgrade);
}

void Index::slot_printpreviewUI()
{
    PrintPreview preview(this);
    preview.showMaximized();
    preview.exec();
}

// ---- Store actions ----

void Index::connectStoreActions()
{
    StoreActions::Window window;
    window.widget = this;
    window.selectedIds = [this] { return selectedListIds(*ui->tableWidget); };
    window.reloadList = [this] { querysearchResult(); };
    window.stopDownload = [this] {
        m_downloadPanel->stopForRestore();
        qDebug() << "串口在打开状态，串口关闭2";
    };
    m_storeActions = new StoreActions(indexdb, std::move(window), this);

    connect(ui->pushButton_5, &QPushButton::clicked, m_storeActions, &StoreActions::deleteSelected);
    connect(backupsql, &QAction::triggered, m_storeActions, &StoreActions::backUp);
    connect(restoresql, &QAction::triggered, m_storeActions, &StoreActions::restore);
    connect(historyr, &QAction::triggered, m_storeActions, &StoreActions::openBin);
}
