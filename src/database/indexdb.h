#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <thread>

// One test record: one panel run on one patient sample.
// Every field but the six unpacked patient fields and m_testType is kept in
// the table PanelChkResult of the local store.
struct PanelChkResult
{
    enum testType { ndefault = 0, nQC = 1 };

    int id = 0;
    QDateTime chkdatetime; // a wall-clock reading (wallclock.h), as are all times here
    QString machineid;
    int panelid = 0;
    int panelindex = 0;
    int panellot = 0;
    QString patientinfo;
    // Unpacked from patientinfo on every read; never stored.
    QString patientinfoage;
    QString patientinfoname;
    QString patientinfodivision;
    QString patientinfoid;
    QString patientinfonumber;
    QString patientinfosex;
    QString testresults;
    QString mastername;
    QString speciesname;
    QString animalsexname;
    QString sampletypename;
    QString sendinspectorname;
    QDateTime sendinspectordate;
    QString inspectorname;
    QString reviewername;
    QString clinicalinformation;
    QString remark;
    int state = 0;   // 1 listed, 0 in the recycle bin
    QString Errcode; // quality flags as base-2 digits
    int status = 0;  // 1 with results, 0 without; written, never read back
    testType m_testType = ndefault;
};
Q_DECLARE_METATYPE(PanelChkResult)

// Search criteria of the record list. Empty texts and null date-times set no
// criterion; state is carried only. A species is taken as the list shows it
// in the interface language (or as stored); pet name and pet ID are searched
// in the fields as the list reads them from the patient text.
struct QueryFilter
{
    QDateTime startchkdate;
    QDateTime endchkdate;
    QString mastername;
    QString patientinfoname;
    QString speciesname;
    QString patientinfoid;
    QString projectname;
    QString machineid;
    int state = 0;
};
Q_DECLARE_METATYPE(QueryFilter)

// Where a record stands in the record list: ORDER BY chkdatetime DESC as
// SQLite sorts the stored value (texts after numbers after NULL), records of
// the same time in the order they were stored (ascending id).
struct RecordListKey
{
    qint8 storageClass = 0; // 0 NULL, 1 number, 2 text, 3 blob
    bool plain = false;     // a text "yyyy-MM-ddThh:mm:ss[.zzz]", held in `packed` alone
    qint64 packed = 0;      // its digits as a number that sorts as the text does
    double number = 0;
    QString text; // any other stored text (or blob bytes as Latin-1)
    int id = 0;
};
// True when a comes before b in the record list.
bool listsBefore(const RecordListKey& a, const RecordListKey& b);

// One row of the record list: the texts its columns show, read without the
// rest of the record (no results text, no unpacking in C++).
struct RecordListRow
{
    RecordListKey key;   // key.id is the record's id
    QString chkdatetime; // "yyyy-MM-dd hh:mm:ss"; empty when the time is missing or unreadable
    QString machineid;
    int panelid = 0;
    QString mastername;
    QString patientinfoname; // the four patient fields, as unpackPatientInfo gives them
    QString patientinfodivision;
    QString patientinfoid;
    QString patientinfonumber;
};

// ---- Record texts ---------------------------------------------------------

// Fills the six patientinfo* fields from record.patientinfo. A text that is
// not JSON logs "数据解析有误" and leaves the six fields empty; a JSON array
// leaves them empty silently; a value that is not a JSON string reads empty.
// Returns false only for the text that is not JSON.
bool unpackPatientInfo(PanelChkResult& record);

// The patient text as the patient editor writes it: a JSON object with the
// six string members "age", "id", "division", "sex", "name", "number" taken
// from the record's patientinfo* fields, in Qt's indented JSON form. Members
// of previousText that are not among the six are kept unchanged.
QString packPatientInfo(const PanelChkResult& record, const QString& previousText = QString());

// An age in days (the patient text's "age") as whole years and remaining
// months; a text that is not a whole number counts as 0 days.
void splitAge(const QString& days, int& years, int& months);

// One item of a results text: "N", "I" (result, lower and upper reference
// bound, lower and upper measuring limit, unit) and the optional "addType".
struct TestResultItem
{
    QString name;             // "N"
    double result = -1000;    // "I"[0]
    double down = -1000;      // "I"[1]
    double up = -1000;        // "I"[2]
    double downLimit = -1000; // "I"[3]
    double upLimit = -1000;   // "I"[4]
    QString unit;             // "I"[5]
    int addType = 0;          // "addType", 0 when absent
    // "I"[0] as stored (undefined when absent), as read: a text that is no
    // number reads as 0 in `result`. Not written.
    QJsonValue storedResult;
};

// Reads a results text. A text that is not a JSON array gives no items and
// *ok false (when ok is given); an empty text gives no items and *ok true.
QVector<TestResultItem> readTestResults(const QString& testresults, bool* ok = nullptr);

// Writes items as a results text with "N" and "I" only, Qt's indented form;
// no items give the empty text.
QString writeTestResults(const QVector<TestResultItem>& items);

// The quality-flags text: the low 9 bits of code in base 2 when
// "0.0.5.2b8" <= softversion in plain text order, else the low 3 bits.
QString makeErrcode(qint64 code, const QString& softversion);

// ---- Test-record store ----------------------------------------------------

// Data access of the table PanelChkResult on the application's default SQLite
// connection (the store of the current mode). Every criterion is a bound
// parameter. Reads append to the caller's vector and never clear it; every
// read returns false (and logs the driver error) when its statement fails;
// writes return the statement's real result and log the driver error.
class Indexdb : public QObject
{
    Q_OBJECT
public:
    explicit Indexdb(QObject* parent = nullptr);
    ~Indexdb() override;

    // Listed record (state 1, status 1) with that id; a text that is no
    // number finds nothing.
    bool queryById(QString id, QVector<PanelChkResult>& resultVec);
    // The listed records of the ids (decimal texts), in the order the ids
    // are given, as queryById gives each; ids that find nothing are skipped.
    bool queryByIds(const QStringList& ids, QVector<PanelChkResult>& resultVec);
    // Listed records meeting every criterion of the filter, newest first.
    // The end date includes the whole end day.
    bool conditionsfind(const QueryFilter& filter, QVector<PanelChkResult>& resultVec);
    // Record list: state 1, status 1, newest first.
    bool queryAll(QVector<PanelChkResult>& resultVec);

    // The rows of the record list that queryAll lists (only those with an id
    // above afterId when it is set), in list order (listsBefore).
    bool queryListRows(QVector<RecordListRow>& rows, int afterId = 0);
    // The rows of the record list that conditionsfind lists, in list order.
    bool conditionsfindRows(const QueryFilter& filter, QVector<RecordListRow>& rows);
    // Counts the rewrites (update, restore, delete) of stored records by any
    // Indexdb in this process: a list that saw the same number has missed
    // only new records.
    static quint64 rewrites();
    // The highest id stored (0 for none); false when the statement fails.
    bool maxId(int& id);
    // Recycle bin: state 0, status 1, newest first.
    bool queryHistory(QVector<PanelChkResult>& resultVec);
    // The rows of the records queryHistory lists, in list order.
    bool queryHistoryRows(QVector<RecordListRow>& rows);
    // status 1 whatever the state, of filter.machineid when it is not empty.
    bool queryByMachineidAll(const QueryFilter& filter, QVector<PanelChkResult>& resultVec);
    // Every row whatever state and status, of filter.machineid when not empty.
    bool queryForWeb(const QueryFilter& filter, QVector<PanelChkResult>& resultVec);
    // One record per distinct machineid among rows with status 1 (only
    // machineid set).
    bool queryAllMachineid(QVector<PanelChkResult>& resultVec);

    // The number of records queryByMachineidAll / queryForWeb would return,
    // counted by SELECT COUNT(*) with the same conditions. False (count
    // untouched) when the statement fails.
    bool countByMachineidAll(const QueryFilter& filter, int& count);
    bool countForWeb(const QueryFilter& filter, int& count);

    // Adds one row from every stored field (not id).
    bool insert(PanelChkResult panelChkResult);
    // Inserts the records in order and stops at the first failure (the
    // caller's transaction decides what becomes of the rows before it).
    bool insertAll(const QVector<PanelChkResult>& records);
    // Rewrites the row of panelChkResult.id; machineid, panelid, panelindex,
    // panellot and status keep their stored values. False also when no row
    // has that id.
    bool update(PanelChkResult panelChkResult);
    // Sets state 1 on the row with that id (restore from the recycle bin).
    bool recoveryByid(QString m_filter);
    // Moves the listed records of the ids (decimal texts) to the recycle bin
    // (state 0), all of them or, on a failure, none; ids of records that are
    // not listed are skipped. Nothing but the state is written. moved, when
    // given, takes the number of records moved.
    bool moveToBin(const QStringList& ids, int* moved = nullptr);
    bool deletebyid(int id);

private:
    QSqlDatabase m_DataBase; // never assigned: queries run on the default connection
};

// The record list (what Indexdb::queryListRows gives) read on other threads
// from the moment it is made, for a caller with other work to do meanwhile;
// it only reads the store. Made on the thread that owns the default
// connection, while that connection has no transaction open.
class ListPrefetch
{
public:
    ListPrefetch();
    ~ListPrefetch();
    ListPrefetch(const ListPrefetch&) = delete;
    ListPrefetch& operator=(const ListPrefetch&) = delete;

    // Waits for the read and gives its rows when the default connection is
    // still on the same store and nothing has been written to the store
    // since the read began; else false, rows untouched. Once only.
    bool take(QVector<RecordListRow>& rows);

private:
    struct Read;
    std::unique_ptr<Read> m_read;
};

// Adds records to PanelChkResult one after another, as Indexdb::insert
// stores them, on one prepared statement of the default connection's
// SQLite handle. Made on the thread that owns the connection; insert() may
// then run on one other thread while the owner leaves the store alone until
// the inserter is done with (the caller's transaction is the owner's).
class RecordInserter
{
public:
    RecordInserter();
    ~RecordInserter();
    RecordInserter(const RecordInserter&) = delete;
    RecordInserter& operator=(const RecordInserter&) = delete;

    // False when the store is not open or refused the statement (logged).
    bool isReady() const;
    // False (logged) when the store refuses the record, or when called on
    // a thread the inserter was not handed to.
    bool insert(const PanelChkResult& record);
    // The thread that inserts from now on; until the first call, the one
    // that made the inserter. The store's connection is that thread's.
    void handTo(std::thread::id user);

private:
    struct Statement;
    std::unique_ptr<Statement> m_statement;
};
