#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QVector>

#include <memory>

#include "animalsexdb.h"
#include "clinicaldb.h"
#include "clinicaldiagnosisdb.h"
#include "devicevo.h"
#include "indexdb.h"
#include "inspectdb.h"
#include "inspectordb.h"
#include "mysqldatadb.h"
#include "projectnamedb.h"
#include "projectnamevo.h"
#include "referencevaluedb.h"
#include "referencevaluevo.h"
#include "reviewerdb.h"
#include "sampletypedb.h"
#include "sendinspectordb.h"
#include "speciesdb.h"
#include "userdb.h"
#include "uservo.h"

class QAction;
class QJsonValueRef;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;

class Animalsex;
class Clinical;
class ColumnFit;
class Clinicaldiagnosis;
class DetailPane;
class CloudPanel;
class DownloadPanel;
class Help;
class Hospitalname;
class Inspect;
class Inspector;
class Language;
class Login;
class Patientfind;
class PrintPreview;
class Referencevalue;
class ReopenListener;
class RecordList;
class RecordOutputs;
class Reviewer;
class Sampletype;
class Sendinspector;
class StoreActions;
class SettingDialog;
class SiUnit;
class Species;
class Upgrade;
class User;
class dbresource;

namespace Ui {
class Index;
}

// Exchanges two elements of one JSON array through their references; the
// ordering sorts the array in place with it.
void swap(QJsonValueRef first, QJsonValueRef second);

// The main window: the record list, the detail pane with its editors and the
// result table, and the hub of the analyzer download, the cloud fetch, the
// report outputs and the launchers of every other window. Each concern keeps
// its members in its own section below.
class Index : public QMainWindow
{
    Q_OBJECT

public:
    explicit Index(QWidget* parent = nullptr);
    ~Index() override;

    // ---- Shell ----
    // Starts listening for second starts of the program.
    void reopenCheck();

    // ---- Record list and search ----
    // The one reload of the record list; the pane keeps its record while the
    // list still has it, else it empties.
    void querysearchResult();

    // ---- Record detail and editing ----
    void comboxfind();

    // ---- Results-text ordering ----
    // The items of a results text in display order, as indented JSON; the
    // empty text when it holds no items.
    QString orderBy(const QString& testresults);

    // ---- Analyzer download ----

    // ---- Cloud fetch and update check ----
    // Reads the update description of the start-up check; offers a newer
    // version than the one the program shows as its own.
    void parse_UpdateJSON(QString text);

    // ---- Launchers ----

signals:
    void signal_reopenApp();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // ---- Shell ----
private slots:
    void slot_reopenApp();
    void translateglobal();

    // ---- Record list and search ----
private slots:
    void on_pushButton_clicked();
    void on_pushButton_11_clicked();

    // ---- Record detail and editing ----
private slots:
    void on_tableWidget_itemSelectionChanged();

    // ---- Update check ----
private slots:
    void replyFinished(QNetworkReply* reply);
    // Construction step: asks the update server for its description.
    void sendUpdateRequest();

    // ---- Launchers ----
private slots:
    void on_pushButton_12_clicked();
    void slot_languageUI();
    void slot_dbresourceUI();
    void slot_hospitalnameUI();
    void slot_siunitUI();
    void slot_referencevalueUI();
    void slot_clinicalUI();
    void slot_userUI();
    void slot_helpUI();
    void slot_animalsexUI();
    void slot_clinicaldiagnosisUI();
    void slot_inspectUI();
    void slot_inspectorUI();
    void slot_reviewerUI();
    void slot_sampletypeUI();
    void slot_sendinspectorUI();
    void slot_speciesUI();
    void slot_upgradeUI();
    void slot_printpreviewUI();

private:
    // ---- Shell ----
    void setDateLocale();
    void makeDataMenu();
    void retranslateDataMenu();
    void importLegacyAccount();
    void storeReportOptionDefault();
    // The retranslation of the form resets the buttons' shortcuts.
    void applyShortcuts();

    // ---- Record list and search ----
    void clearPatientEditors();
    // Tells the user when the last read failed because another program holds
    // the store; false (nothing shown) when it failed otherwise.
    bool saidStoreBusy();
    // Makes the list on the table widget, its first reload taking the rows
    // of prefetch (read while the window is built).
    void makeRecordList(std::unique_ptr<ListPrefetch> prefetch);
    RecordList* m_recordList = nullptr;
    // Column widths of the result table (construction step 14); both tables
    // are fitted again after each language change.
    void makeResultColumnFit();
    void fitColumns();
    ColumnFit* m_resultColumns = nullptr;

    // ---- Record detail and editing ----
    // Makes the detail pane on the form's editors and result table and
    // connects its buttons.
    void makeDetailPane();
    DetailPane* m_pane = nullptr;
    // True when the pane shows a record of the store open now (a reload
    // then keeps it if the list still has it).
    bool showsListedRecord() const;

    // ---- Analyzer download ----
    // Makes the download panel on the connect button, the port combo box
    // and the mode label, and reloads or extends the list when it asks.
    void makeDownloadPanel();
    DownloadPanel* m_downloadPanel = nullptr;

    // ---- Cloud fetch ----
    // Makes the cloud fetch on the data button and the notifications.
    void makeCloudPanel();

    // ---- Report outputs ----
    // Makes the outputs on the window's record and selection and connects
    // their buttons.
    void connectOutputs();
    RecordOutputs* m_outputs = nullptr;

    // ---- Store actions ----
    // Makes the store actions on the window's selection and list and
    // connects the delete button and the data menu's actions to them
    // (construction step 21).
    void connectStoreActions();
    StoreActions* m_storeActions = nullptr;

    // ---- Fields ----
    Indexdb indexdb;
    Ui::Index* ui;
    QList<PanelChkResult> list;
    QVector<UserVo> resultVecuser;
    QVector<DeviceVo> resultVecdevice;
    QDate m_date;
    Patientfind* patientfind = nullptr;
    Language* language = nullptr;
    dbresource* dbresourc = nullptr;
    SettingDialog* m_setdialog = nullptr;
    Animalsexdb animalsexdb;
    Clinicaldb clinicaldb;
    Referencevaluedb referencevaluedb;
    Reviewerdb reviewerdb;
    Sampletypedb sampletypedb;
    Speciesdb speciesdb;
    MysqlDatadb mysqldatadb;
    Userdb userdb;
    Referencevalue* referencevalue = nullptr;
    Hospitalname* hospitalname = nullptr;
    SiUnit* siunit = nullptr;
    PrintPreview* printpreview = nullptr;
    Clinical* clinical = nullptr;
    Upgrade* upgrade = nullptr;
    Animalsex* animalsex = nullptr;
    Clinicaldiagnosis* clinicaldiagnosis = nullptr;
    Inspect* inspect = nullptr;
    Inspector* inspector = nullptr;
    Reviewer* reviewer = nullptr;
    Sampletype* sampletype = nullptr;
    Sendinspector* sendinspector = nullptr;
    Species* species = nullptr;
    User* user = nullptr;
    Help* help = nullptr;
    Login* login = nullptr;
    QNetworkAccessManager* manager = nullptr;
    QString CurVerison = QStringLiteral("1.5v");

    // The data menu of pushButton_10; built once, its texts follow the language.
    QMenu* backUpMenu = nullptr;
    QAction* backupsql = nullptr;
    QAction* restoresql = nullptr;
    QAction* historyr = nullptr;
    ReopenListener* m_reopenListener = nullptr;
};
