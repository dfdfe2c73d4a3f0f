#include "index.h"
#include "ui_index.h"

#include "ageunits.h"
#include "animalsex.h"
#include "boundedreply.h"
#include "clinical.h"
#include "clinicaldiagnosis.h"
#include "cloudpanel.h"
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
#include "recordlist.h"
#include "recordoutputs.h"
#include "referencevalue.h"
#include "resultsorder.h"
#include "reviewer.h"
#include "sampletype.h"
#include "screenfit.h"
#include "sendinspector.h"
#include "settingdialog.h"
#include "singleinstance.h"
#include "siunit.h"
#include "species.h"
#include "storeactions.h"
#include "translateword.h"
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

#include <cstdio>

// ---- Shell ----

Index::Index(QWidget* parent) : QMainWindow(parent), ui(new Ui::Index)
{
    // A large store's list takes as long to read as the window to build:
    // both at once.
    auto listPrefetch = std::make_unique<ListPrefetch>();
    ui->setupUi(this);

    reopenCheck();
    connect(this, &Index::signal_reopenApp, this, &Index::slot_reopenApp);

    commonFunc::replaceFile(QStringLiteral(":/images/logo_board.png"), QDir::currentPath() + "/print_logo.png");
    commonFunc::replaceFile(QStringLiteral(":/images/logo_zb.png"), QDir::currentPath() + "/print_logo_zb.png");

    setDateLocale();
    // The form is drawn larger than the 1366 x 768 screens of many clinics.
    // Fitted to the screen before it is maximised, the window comes back
    // whole when the user restores it.
    ScreenFit::shrinkToScreen(this);
    window()->setWindowState(Qt::WindowMaximized);
    setWindowTitle(tr("禾岚生化管理平台"));
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.ico")));

    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &Index::replyFinished);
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

    makeRecordList(std::move(listPrefetch));
    makeResultColumnFit();

    patientfind = new Patientfind(this);
    connect(patientfind, &Patientfind::sendresult, m_recordList, &RecordList::showSearchResult);

    makeDownloadPanel();
    makeCloudPanel();
    makeDetailPane();

    ui->tableWidget_2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget_2->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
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
    // Staff start the program again when it seems slow, often while a
    // question or dialog waits for them: the window comes forward as it
    // stands. Minimising it on the way, even for a moment, lets the window
    // manager take the dialog with it and the window is not mapped again.
    auto bringForward = [](QWidget* w) {
        // A minimised window keeps its maximised or normal state beside the
        // minimised one, and returns to it.
        if (w->windowState() & Qt::WindowMinimized)
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
    };
    bringForward(this);
    // The dialog waiting for an answer goes above the window, so the answer
    // is not hidden behind it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        bringForward(modal);
}

void Index::translateglobal() { }

void Index::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Taken before the form renames the sex box's entries under its current
    // text: what the user has typed and not saved stays in view.
    const DetailPane::Edits edits = m_pane->unsavedEdits();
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
    if (!m_recordList->isCurrentWholeList())
        querysearchResult();
    // The pane's words are the last language's, and the form has just
    // renamed the sex box's entries under its current text: the record is
    // shown again with the user's unsaved edits, an empty pane's boxes
    // offered afresh with none chosen.
    if (showsListedRecord())
        m_pane->showRecordAgain(edits);
    else
        comboxfind();
    fitColumns();
}

// The headings take the style sheet's font only once the window is shown:
// the columns are measured again then.
void Index::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_recordList->scheduleFit();
    m_resultColumns->schedule();
}

// The record list fits its own columns. In the result table the full name
// gives way and takes the spare width; a cell shown elided shows its whole
// text as a tool tip. With a vertical scroll bar the pane is too narrow for
// some languages' headings on one line ("Intervallo di riferimento"): they
// take two rather than push the unit out of view.
void Index::makeResultColumnFit()
{
    QVector<ColumnFit::Column> results(5);
    for (ColumnFit::Column& column : results)
        column.headingMayWrap = true;
    results[1].mayElide = true;
    m_resultColumns = new ColumnFit(ui->tableWidget_2, results, 1);
    ui->tableWidget_2->setItemDelegate(new ElidedTipDelegate(ui->tableWidget_2));
}

// Measured now rather than at the next turn of the event loop: the headings
// of a new language would otherwise show clipped for a moment.
void Index::fitColumns()
{
    m_recordList->fitColumns();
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

void Index::querysearchResult()
{
    m_recordList->reload();
}

void Index::makeRecordList(std::unique_ptr<ListPrefetch> prefetch)
{
    RecordList::Pane pane;
    pane.shown = [this] { return m_pane->shown(); };
    pane.clear = [this] { clearPatientEditors(); };
    pane.refillEntries = [this] { comboxfind(); };
    m_recordList = new RecordList(ui->tableWidget, indexdb, std::move(prefetch), std::move(pane), this);
}

bool Index::showsListedRecord() const
{
    return m_pane->showsListedRecord();
}

bool Index::saidStoreBusy()
{
    return m_recordList->saidStoreBusy();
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
    AgeUnits::follow(ui->patientinfoage, ui->label_39, ui->patientinfoage1, ui->label_8);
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
    widgets.saidStoreBusy = [this] { return saidStoreBusy(); };
    widgets.selectShownRow = [this] { m_recordList->selectShownRecord(); };
    m_pane = new DetailPane(indexdb, std::move(widgets), this);

    connect(m_pane, &DetailPane::reloadList, m_recordList, &RecordList::reloadKeepingView);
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
    connect(m_downloadPanel, &DownloadPanel::listGrew, m_recordList, &RecordList::addStoredRecords);
}

// ---- Cloud fetch and update check ----

void Index::sendUpdateRequest()
{
    QNetworkRequest request;
    // Without an update server there is nothing to ask; the start stays quiet.
    if (UpdateInfo::makeRequest(&request))
        BoundedReply::get(manager, request);
}

void Index::makeCloudPanel()
{
    CloudPanel::Window window;
    window.widget = this;
    window.reloadList = [this] { return m_recordList->reload(); };
    window.saidStoreBusy = [this] { return saidStoreBusy(); };
    auto* cloud = new CloudPanel(m_downloadPanel, std::move(window), this);
    connect(ui->dataButton, &QPushButton::clicked, cloud, &CloudPanel::fetch);
    connect(Rabbitmq::Instance(), &Rabbitmq::reciveRabbit, cloud, &CloudPanel::fetchNotified);
}

void Index::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const QByteArray body = BoundedReply::body(reply);
    if (BoundedReply::oversized(reply)) {
        // Refused as a text that is no description, once the abort has
        // stopped the transfer (this runs from within it).
        QMetaObject::invokeMethod(this, [this] { parse_UpdateJSON(QString()); }, Qt::QueuedConnection);
        return;
    }
    // A failed check, the time bound's included, is silent at start.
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
    // The record the pane shows: the outputs read it again after each of
    // their boxes.
    window.readShownRecord = [this](PanelChkResult* record) { return m_pane->readShown(record); };
    window.selectedIds = [this] { return selectedListIds(*ui->tableWidget); };
    window.listedAs = [this](const QString& id) { return m_recordList->listedAs(id); };
    window.ageYears = [this] { return ui->patientinfoage->text(); };
    window.ageMonths = [this] { return ui->patientinfoage1->text(); };
    window.unitSystem = [] { return HospitalSettings::readUnitSystem(); };
    window.saidStoreBusy = [this] { return saidStoreBusy(); };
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
    // children of the window.
    m_setdialog = new SettingDialog(this);
    connect(m_setdialog, &SettingDialog::language, this, &Index::slot_languageUI);
    connect(m_setdialog, &SettingDialog::dbresource, this, &Index::slot_dbresourceUI);
    connect(m_setdialog, &SettingDialog::printpreview, this, &Index::slot_printpreviewUI);
    connect(m_setdialog, &SettingDialog::hospitalname, this, &Index::slot_hospitalnameUI);
    connect(m_setdialog, &SettingDialog::siunit, this, &Index::slot_siunitUI);
    connect(m_setdialog, &SettingDialog::referencevalue, this, &Index::slot_referencevalueUI);
    connect(m_setdialog, &SettingDialog::clinical, this, &Index::slot_clinicalUI);
    connect(m_setdialog, &SettingDialog::user, this, &Index::slot_userUI);
    connect(m_setdialog, &SettingDialog::help, this, &Index::slot_helpUI);
    connect(m_setdialog, &SettingDialog::animalsex, this, &Index::slot_animalsexUI);
    connect(m_setdialog, &SettingDialog::clinicaldiagnosis, this, &Index::slot_clinicaldiagnosisUI);
    connect(m_setdialog, &SettingDialog::inspect, this, &Index::slot_inspectUI);
    connect(m_setdialog, &SettingDialog::inspector, this, &Index::slot_inspectorUI);
    connect(m_setdialog, &SettingDialog::reviewer, this, &Index::slot_reviewerUI);
    connect(m_setdialog, &SettingDialog::sampletype, this, &Index::slot_sampletypeUI);
    connect(m_setdialog, &SettingDialog::sendinspector, this, &Index::slot_sendinspectorUI);
    connect(m_setdialog, &SettingDialog::species, this, &Index::slot_speciesUI);
    connect(m_setdialog, &SettingDialog::upgrade, this, &Index::slot_upgradeUI);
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
    // the dialog may have changed; the pane keeps what the user typed.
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
