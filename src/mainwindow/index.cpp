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
#include "deviceaccounts.h"
#include "downloadpanel.h"
#include "help.h"
#include "historyrecord.h"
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
#include "recorddetail.h"
#include "recordlist.h"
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
#include "storebackup.h"
#include "translateword.h"
#include "updateinfo.h"
#include "upgrade.h"
#include "user.h"
#include "wallclock.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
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

    makeRecordList(std::move(listPrefetch));
    makeResultColumnFit();

    patientfind = new Patientfind(this);
    connect(patientfind, &Patientfind::sendresult, m_recordList, &RecordList::showSearchResult);

    makeDownloadPanel();

    ui->tableWidget_2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget_2->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    ui->tableWidget_2->setCornerButtonEnabled(false);

    applyShortcuts();

    m_date = QDate::currentDate();

    makeDataMenu();
    connectDataMenu();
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
    if (!m_recordList->isCurrentWholeList())
        querysearchResult();
    // The pane's words are the last language's, and the form has just
    // renamed the sex box's entries under its current text: the record is
    // shown again as stored.
    if (showsListedRecord())
        showRecordAgain();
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

// The pane shows no record: every editor is emptied (the dates as at start),
// so nothing of the previous record is left to be read or saved.
void Index::clearPatientEditors()
{
    m_shownId.clear();
    m_shownMachineid.clear();
    m_shownStore.clear();
    for (QLineEdit* edit : {ui->patientinfoage, ui->patientinfoage1, ui->patientinfoname, ui->patientinfoid,
             ui->patientinfonumber, ui->mastername, ui->speciesname})
        edit->clear();
    for (QComboBox* box : {ui->animalsexname1, ui->sampletypename, ui->sendinspectorname, ui->inspectorname,
             ui->clinicalinformation, ui->remark})
        box->setCurrentText(QString());
    const QDateTime startOfToday = WallClock::at(QDate::currentDate(), QTime(0, 0));
    ui->chkdatetime->setDateTime(startOfToday);
    ui->sendinspectordate->setDateTime(startOfToday);
    ui->tableWidget_2->clearSpans();
    ui->tableWidget_2->setRowCount(0);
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
    m_recordList->reload();
}

void Index::makeRecordList(std::unique_ptr<ListPrefetch> prefetch)
{
    RecordList::Pane pane;
    pane.shownRecord = [this](QString* id, QString* machineid) {
        if (!showsListedRecord())
            return false;
        *id = m_shownId;
        *machineid = m_shownMachineid;
        return true;
    };
    pane.clear = [this] { clearPatientEditors(); };
    pane.refillEntries = [this] { comboxfind(); };
    m_recordList = new RecordList(ui->tableWidget, indexdb, std::move(prefetch), std::move(pane), this);
}

bool Index::showsListedRecord() const
{
    return !m_shownId.isEmpty() && m_shownStore == storeName();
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

namespace {

// Roles of the result table's cells: the stored item and what was shown.
constexpr int kStoredIndexRole = Qt::UserRole;
constexpr int kStoredNameRole = Qt::UserRole + 1;
constexpr int kShownTextRole = Qt::UserRole + 2;

const QColor kLowColour(QStringLiteral("#00afd6"));
const QColor kHighColour(QStringLiteral("#eb1c30"));

void refill(QComboBox* box, const QStringList& entries)
{
    box->clear();
    box->addItem(QString());
    box->addItems(entries);
    box->setCurrentIndex(0);
}

// Offers one field of every row of a dictionary table.
template <typename Db, typename Vo>
void refillFrom(QComboBox* box, Db& db, QString Vo::*field)
{
    QVector<Vo> rows;
    db.find(rows);
    QStringList texts;
    for (const Vo& vo : qAsConst(rows))
        texts << vo.*field;
    refill(box, texts);
}

// Offers the fixed words in the reference language.
void refillTranslated(QComboBox* box, std::initializer_list<const char*> words)
{
    Translateword* dictionary = Translateword::instance();
    QStringList texts;
    for (const char* word : words)
        texts << dictionary->trans(QString::fromUtf8(word));
    refill(box, texts);
}

} // namespace

void Index::comboxfind()
{
    refillTranslated(ui->animalsexname1, {"雄性", "雌性", "中性"});
    refillTranslated(ui->sampletypename, {"血浆", "全血", "血清"});
    refillFrom(ui->clinicalinformation, clinicaldiagnosisdb, &Clinicaldiagnosisvo::clinicalinformation);
    refillFrom(ui->remark, inspectdb, &Inspectvo::remark);
    refillFrom(ui->inspectorname, inspectordb, &Inspectorvo::inspectorname);
    refillFrom(ui->sendinspectorname, sendinspectordb, &Sendinspectorvo::sendinspectorname);
}

bool Index::readCurrentRecord()
{
    const int row = ui->tableWidget->currentRow();
    QTableWidgetItem* idCell = row < 0 ? nullptr : ui->tableWidget->item(row, 0);
    if (!idCell)
        return false;
    m_filter = idCell->text();
    resultVec.clear();
    indexdb.queryById(m_filter, resultVec);
    return !resultVec.isEmpty();
}

bool Index::readShownRecord()
{
    if (m_shownId.isEmpty())
        return false;
    m_filter = m_shownId;
    resultVec.clear();
    indexdb.queryById(m_filter, resultVec);
    return !resultVec.isEmpty();
}

bool Index::readRecordToSave()
{
    // An empty pane has nothing to save.
    if (m_shownId.isEmpty())
        return false;
    if (!readShownRecord()) {
        if (!saidStoreBusy())
            MyMessageBox::showMyMessageBox(
                nullptr, tr("错误"), tr("请先选择需要保存的数据！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        return false;
    }
    // Whatever the editors hold, a results text that cannot be read is not
    // written over.
    if (!RecordDetail::resultsReadable(resultVec.first().testresults)) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("检测结果无法读取，未作修改。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return false;
    }
    return true;
}

void Index::on_tableWidget_itemSelectionChanged()
{
    ui->pushButton_14->setEnabled(true);
    // Without a record to show the pane keeps what it showed, the entries
    // of its boxes included, so a later save writes none of them emptied.
    if (!readCurrentRecord()) {
        saidStoreBusy();
        return;
    }
    comboxfind();
    resultVec1.clear();
    showRecord(resultVec.first());
}

void Index::showRecordAgain()
{
    if (!readShownRecord())
        return;
    comboxfind();
    showRecord(resultVec.first());
}

void Index::showRecord(const PanelChkResult& record)
{
    m_shownId = QString::number(record.id);
    m_shownMachineid = record.machineid;
    m_shownStore = storeName();
    showResults(record, HospitalSettings::readUnitSystem());
    showPatient(record);
}

void Index::showResults(const PanelChkResult& record, int unit)
{
    QTableWidget* table = ui->tableWidget_2;
    table->clearContents();
    table->clearSpans();
    if (!RecordDetail::resultsReadable(record.testresults)) {
        // One row across the table says why no value is shown.
        table->setRowCount(1);
        auto* note = new QTableWidgetItem(tr("检测结果无法读取，未作修改。"));
        note->setFlags(Qt::ItemIsEnabled);
        note->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        table->setItem(0, 0, note);
        table->setSpan(0, 0, 1, table->columnCount());
        return;
    }
    const QVector<RecordDetail::ResultRow> rows = RecordDetail::resultRows(record.testresults, unit);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const RecordDetail::ResultRow& row = rows.at(r);
        const QString texts[] = {row.shownName, row.fullName, row.result, row.range, row.unit};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kShownTextRole, texts[column]);
            if (column == 0 || column == 1 || column == 4)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column != 1)
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            if (row.mark == RecordDetail::ResultRow::Low)
                item->setForeground(kLowColour);
            else if (row.mark == RecordDetail::ResultRow::High)
                item->setForeground(kHighColour);
            table->setItem(r, column, item);
        }
        table->item(r, 0)->setData(kStoredIndexRole, row.storedIndex);
        table->item(r, 0)->setData(kStoredNameRole, row.name);
    }
}

void Index::showPatient(const PanelChkResult& record)
{
    Translateword* words = Translateword::instance();
    ui->chkdatetime->setDateTime(record.chkdatetime);
    ui->patientinfoid->setText(record.patientinfoid);
    ui->patientinfonumber->setText(record.patientinfonumber);
    ui->patientinfoname->setText(record.patientinfoname);
    ui->mastername->setText(record.mastername);
    ui->animalsexname1->setCurrentText(words->trans(record.animalsexname));
    ui->speciesname->setText(words->trans(record.speciesname));
    int years = 0;
    int months = 0;
    splitAge(record.patientinfoage, years, months);
    ui->patientinfoage->setText(QString::number(years));
    ui->patientinfoage1->setText(QString::number(months));
    ui->sampletypename->setCurrentText(words->trans(record.sampletypename));
    ui->sendinspectorname->setCurrentText(record.sendinspectorname);
    ui->sendinspectordate->setDateTime(
        record.sendinspectordate.isNull() ? WallClock::at(QDate(2020, 1, 1), QTime(0, 0)) : record.sendinspectordate);
    ui->inspectorname->setCurrentText(record.inspectorname);
    ui->clinicalinformation->setCurrentText(record.clinicalinformation);
    ui->remark->setCurrentText(record.remark);
    m_shownChkdatetime = ui->chkdatetime->dateTime();
    m_shownSendinspectordate = ui->sendinspectordate->dateTime();
}

void Index::on_pushButton_14_clicked()
{
    if (!readRecordToSave())
        return;
    RecordDetail::PatientEdits edits;
    edits.chkdatetime = ui->chkdatetime->dateTime();
    edits.chkdatetimeEdited = edits.chkdatetime != m_shownChkdatetime;
    edits.sendinspectordate = ui->sendinspectordate->dateTime();
    edits.sendinspectordateEdited = edits.sendinspectordate != m_shownSendinspectordate;
    edits.years = ui->patientinfoage->text();
    edits.months = ui->patientinfoage1->text();
    edits.patientinfoid = ui->patientinfoid->text();
    edits.patientinfonumber = ui->patientinfonumber->text();
    edits.patientinfoname = ui->patientinfoname->text();
    edits.mastername = ui->mastername->text();
    edits.speciesname = ui->speciesname->text();
    edits.animalsexname = ui->animalsexname1->currentText();
    edits.sampletypename = ui->sampletypename->currentText();
    edits.sendinspectorname = ui->sendinspectorname->currentText();
    edits.inspectorname = ui->inspectorname->currentText();
    edits.clinicalinformation = ui->clinicalinformation->currentText();
    edits.remark = ui->remark->currentText();

    PanelChkResult record;
    if (!RecordDetail::savedPatient(resultVec.first(), edits, record)) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("动物年龄请填写整数年和月。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    if (!indexdb.update(record)) {
        MyMessageBox::showMyMessageBox(this, tr("错误"), tr("保存失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    ui->pushButton_14->setEnabled(false);
    speciesnamechanged = 0;
    querysearchResult();
    // The pane keeps the record, now as stored.
    if (showsListedRecord())
        showRecordAgain();
}

void Index::on_pushButton_5_clicked()
{
    // The records confirmed are the ones selected now: a reload while the
    // question is open changes the list's selection, not the answer. Any
    // of them gone meanwhile is left out by the move.
    QStringList ids;
    for (const QTableWidgetSelectionRange& range : ui->tableWidget->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            if (QTableWidgetItem* idCell = ui->tableWidget->item(row, 0))
                ids << idCell->text();
    if (ids.isEmpty())
        return;
    if (MyMessageBox::showMyMessageBox(
            nullptr, tr("删除"), tr("确认删除吗？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;

    int moved = 0;
    if (!indexdb.moveToBin(ids, &moved)) {
        querysearchResult();
        MyMessageBox::showMyMessageBox(this, tr("错误"), tr("删除失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    querysearchResult();
    if (moved == 0)
        MyMessageBox::showMyMessageBox(
            this, tr("删除"), tr("所选报告已不在列表中，未删除任何报告。"), MESSAGE_WARNNING, BUTTON_OK, true);
}

void Index::on_speciesname_selectionChanged() { }

void Index::on_speciesname_inputRejected() { }

void Index::on_speciesname_textEdited(const QString&)
{
    if (ui->tableWidget->currentRow() < 0 || speciesnamechanged != 0)
        return;
    const int answer = MyMessageBox::showMyMessageBox(nullptr, tr("警告"),
        tr("若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？"), MESSAGE_INFORMATION,
        BUTTON_OK_AND_CANCEL, true);
    if (answer == ID_OK) {
        speciesnamechanged = 1;
        return;
    }
    // The list may have been reloaded while the box was open.
    if (readShownRecord())
        ui->speciesname->setText(Translateword::instance()->trans(resultVec.first().speciesname));
    speciesnamechanged = 0;
}

void Index::on_speciesname_customContextMenuRequested(const QPoint&) { }

void Index::on_speciesname_textChanged(const QString&) { }

void Index::on_speciesname_editingFinished() { }

void Index::on_animalsexname1_activated(const QString&)
{
    if (ui->tableWidget->currentRow() < 0)
        return;
    const int answer = MyMessageBox::showMyMessageBox(nullptr, tr("警告"),
        tr("若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？"), MESSAGE_INFORMATION,
        BUTTON_OK_AND_CANCEL, true);
    if (answer == ID_OK)
        return;
    if (readShownRecord())
        ui->animalsexname1->setCurrentText(Translateword::instance()->trans(resultVec.first().animalsexname));
}

// ---- Result editing ----

void Index::on_pushButton_6_clicked()
{
    const int unit = HospitalSettings::readUnitSystem();
    if (!readRecordToSave())
        return;
    const PanelChkResult stored = resultVec.first();

    QTableWidget* table = ui->tableWidget_2;
    QVector<RecordDetail::EditedRow> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        auto text = [table, r](int column) {
            QTableWidgetItem* item = table->item(r, column);
            return item ? item->text() : QString();
        };
        // A cell that no longer shows what the pane put there was edited.
        auto edited = [table, r](int column) {
            QTableWidgetItem* item = table->item(r, column);
            return !item || item->text() != item->data(kShownTextRole).toString();
        };
        RecordDetail::EditedRow row;
        QTableWidgetItem* nameCell = table->item(r, 0);
        const QVariant storedIndex = nameCell ? nameCell->data(kStoredIndexRole) : QVariant();
        row.storedIndex = storedIndex.isValid() ? storedIndex.toInt() : -1;
        row.name = row.storedIndex >= 0 ? nameCell->data(kStoredNameRole).toString() : text(0);
        row.result = text(2);
        row.range = text(3);
        row.unit = text(4);
        row.resultEdited = edited(2);
        row.rangeEdited = edited(3);
        rows.append(row);
    }

    QString results;
    int badRow = 0;
    int badColumn = 0;
    if (!RecordDetail::savedResults(stored.testresults, rows, unit, results, &badRow, &badColumn)) {
        const QString name = table->item(badRow, 0) ? table->item(badRow, 0)->text() : QString();
        const QString text = badColumn == 2 ? tr("%1 的检测结果不是数字，未保存。").arg(name)
                                            : tr("%1 的参考范围应写作“下限-上限”，未保存。").arg(name);
        MyMessageBox::showMyMessageBox(this, tr("错误"), text, MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }

    PanelChkResult record = stored;
    record.testresults = results;
    record.state = 1;
    if (!indexdb.update(record)) {
        MyMessageBox::showMyMessageBox(this, tr("错误"), tr("保存失败"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    // The saved record again, whichever row of the list is current now.
    ui->pushButton_14->setEnabled(true);
    showRecordAgain();
    MyMessageBox::showMyMessageBox(this, tr("成功"), tr("保存成功"), MESSAGE_WARNNING, BUTTON_OK, true);
}

void Index::on_pushButton_7_clicked()
{
    QTableWidget* table = ui->tableWidget_2;
    const int row = table->rowCount();
    table->insertRow(row);
    table->scrollToBottom();
    auto* fullName = new QTableWidgetItem;
    fullName->setFlags(fullName->flags() & ~Qt::ItemIsEnabled);
    table->setItem(row, 1, fullName);
}

void Index::on_pushButton_15_clicked()
{
    const int row = ui->tableWidget_2->currentRow();
    if (row < 0)
        return;
    ui->tableWidget_2->removeRow(row);
    qDebug() << "result row removed:" << row;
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

void Index::connectOutputs()
{
    RecordOutputs::Window window;
    window.widget = this;
    window.hasSelection = [this] { return !ui->tableWidget->selectedRanges().isEmpty(); };
    // The record the pane was last filled from or checked against, by id:
    // the outputs read it again after each of their boxes.
    window.shownId = [this] { return m_filter; };
    window.selectedIds = [this] {
        QStringList ids;
        for (const QTableWidgetSelectionRange& range : ui->tableWidget->selectedRanges()) {
            qDebug() << "topRow:" << range.topRow() << "bottomRow:" << range.bottomRow();
            for (int row = range.topRow(); row <= range.bottomRow(); ++row)
                if (const QTableWidgetItem* idCell = ui->tableWidget->item(row, 0))
                    ids << idCell->text();
        }
        return ids;
    };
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
    connect(m_setdialog, SIGNAL(delandref()), this, SLOT(slot_delandrefUI()));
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
    if (showsListedRecord() && readShownRecord())
        showResults(resultVec.first(), HospitalSettings::readUnitSystem());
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

void Index::slot_delandrefUI()
{
    MyMessageBox::showMyMessageBox(
        nullptr, tr("成功"), tr("本地检测数据已清除，请重新获取！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
    querysearchResult();
}

void Index::slot_printpreviewUI()
{
    PrintPreview preview(this);
    preview.showMaximized();
    preview.exec();
}

// ---- Backup, restore and recycle bin ----

namespace {

QString storeFilter()
{
    return DataBase::storeMode() == QLatin1String("3") ? QStringLiteral("*.db3") : QStringLiteral("*.db2");
}

} // namespace

void Index::connectDataMenu()
{
    connect(backupsql, &QAction::triggered, this, &Index::slot_backupsqlUI);
    connect(restoresql, &QAction::triggered, this, &Index::slot_restoresqlUI);
    connect(historyr, &QAction::triggered, this, &Index::slot_historyrecordUI);
}

void Index::slot_backupsqlUI()
{
    // A name typed without a suffix gets the store's, so the restore dialog's
    // filter shows the file; the dialog adds it before it asks about
    // replacing a file, so the question is about the file really written.
    QFileDialog dialog(this, tr("文件保存"), QStringLiteral("E:/4.23/"), storeFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(StoreBackup::storeSuffix());
    const QString target = dialog.exec() == QDialog::Accepted
        ? StoreBackup::withStoreSuffix(dialog.selectedFiles().value(0))
        : QString();
    qDebug().noquote() << StoreBackup::storePath();
    if (target.isEmpty())
        return;
    if (StoreBackup::backup(target))
        MyMessageBox::showMyMessageBox(this, tr("成功"), tr("备份成功"), MESSAGE_INFORMATION, BUTTON_OK, true);
    else
        MyMessageBox::showMyMessageBox(this, tr("失败"), tr("备份失败"), MESSAGE_WARNNING, BUTTON_OK, true);
}

void Index::slot_restoresqlUI()
{
    const QString filter = storeFilter();

    // No record may be downloaded into the store while it is being replaced.
    m_downloadPanel->stopForRestore();
    qDebug() << "串口在打开状态，串口关闭2";

    // Closed while the dialog is open: the handlers of late serial replies and
    // of notifications see a closed store and do nothing.
    DataBase::Instance()->closeDatabase();
    const QString source = QFileDialog::getOpenFileName(this, tr("文件打开"), QStringLiteral("E:/4.23/"), filter);

    if (!source.isEmpty()) {
        // The restore opens the store again whatever its outcome.
        if (StoreBackup::restore(source))
            MyMessageBox::showMyMessageBox(this, tr("成功"), tr("恢复成功"), MESSAGE_INFORMATION, BUTTON_OK, true);
        else
            MyMessageBox::showMyMessageBox(this, tr("失败"), tr("恢复失败"), MESSAGE_WARNNING, BUTTON_OK, true);
    }
    if (!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        DataBase::Instance()->openDatabase();
    querysearchResult();
}

void Index::slot_historyrecordUI()
{
    historyrecord = new Historyrecord(nullptr);
    historyrecord->setParent(this);
    historyrecord->setWindowFlags(historyrecord->windowFlags() | Qt::Dialog);
    historyrecord->exec();
    delete historyrecord;
    historyrecord = nullptr;
}
