#pragma once

#include "indexdb.h"
#include "portinfo.h"
#include "rowattempt.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class PcComData;
class QTimer;

// The program's side of the download from the analyzer: the requests, the
// replies, the two exchange timers, the batches and the recovery after a
// reply that never came. No widgets: the main window's download panel
// forwards its button, reply and timer slots here, shows what the signals ask
// for and reads the state below whenever it needs it.
//
// One download: connect -> machine ID -> record count -> batches of at most
// 100 rows, each row but the batch's last acknowledged, each row stored when
// it is the device's next one. A batch end is counted before its last row is
// stored, so every later batch starts with the previous batch's last row.
//
// Silence (no reply within the time-out) is recovered by reopening the port
// and asking the analyzer for its machine ID again, at most MaxReopens times
// without progress, then the disconnect warning; that brings back an
// analyzer that restarted or a cable put back, and finds out which analyzer
// is on the line now. Progress is the record count or a record taken: a
// machine-ID reply alone is none, so an analyzer that answers it and never
// the count is not reopened without end.
//
// Every record, from the first of every connect on, the machine ID and the
// record count are taken only when two whole frames of them agree on what
// the program reads from them (readValues; the ID and the count are values
// already): the check byte is a plain XOR, so two bit errors in one bit
// position pass it, and damage cannot be known before it shows. A clean line
// so asks for every record twice; the count needs a second reply only when
// it differs from the one taken before in this connection. What one row's
// replies mean (damage, unusable texts, copies, the record before coming
// again) is decided by RowAttempt; the exchange sends, times and stores.
//
// What the line delivers damaged (a wrong check byte, stray bytes) is asked
// for again as soon as it is seen. None of this ever passes a record over;
// when one record fails on the line MaxLineFaults times in a row the
// download stops with the disconnect warning, and the next connect asks for
// it again.
//
// A whole frame that is no usable record of the row asked for (no JSON, no
// usable "rowid", another row, another machine ID or none) is asked for
// again too. The record is passed over only on whole frames with their
// check byte right (RowAttempt has the rules): when the same frame has come
// MaxRecordTries times (the analyzer's own bad record, which the line would
// not repeat: byte for byte when it cannot be read, by its values when it
// can), or when its whole tries all brought frames that are no usable
// record of it (they cannot be read, or read as another row or another
// analyzer's), or all brought readable copies no two of which agree (an
// analyzer that varies its members sends its own record differently each
// time). It is then kept in the store as a record of its device holding
// the analyzer's text as received (counted like any other, so the stored
// count still finds the right next row wherever the store goes), and named
// to the user with the other rows passed over when the download ends.
class DownloadExchange : public QObject
{
    Q_OBJECT

public:
    // What the connect button should read.
    enum Button { ButtonConnect, ButtonDisconnect, ButtonReconnect };
    // The warnings the exchange asks the window to show.
    enum Warning {
        WarnNoPort,       // no port in the combo box
        WarnDisconnected, // the port did not reopen, or the analyzer stays silent
        WarnStoreFailed,  // the store refused a count or an insert; the download stopped
        WarnPortLost      // the port went away while the exchange rested
    };

    // Reply timer intervals, milliseconds.
    static constexpr int FirstReplyTimeout = 2000;
    static constexpr int ReplyTimeout = 3000;
    // Rows asked for in one batch at most.
    static constexpr int BatchRows = 100;
    // Reopens after reply time-outs without a count or a record taken,
    // before the exchange gives up.
    static constexpr int MaxReopens = 3;
    // Whole replies of one record with the same unusable text; after the
    // last of them the record is passed over. Also the record-count replies
    // that are no count, in a row, after which the download stops.
    static constexpr int MaxRecordTries = RowAttempt::MaxRecordTries;
    // Requests for one record (or for the machine ID) lost on the line in a
    // row, after which the download stops.
    static constexpr int MaxLineFaults = RowAttempt::MaxLineFaults;
    // Milliseconds the exchange waits after a damaged or unusable frame
    // before asking again: long enough for the rest of a write already on
    // its way (two reads of the link), far shorter than a reply time-out.
    static constexpr int DamagedReplyWait = 250;

    explicit DownloadExchange(PcComData* link, QObject* parent = nullptr);

    // Shorter reply time-outs, for tests; FirstReplyTimeout and ReplyTimeout stay the defaults.
    void setReplyTimeouts(int firstMs, int laterMs)
    {
        m_firstReplyMs = firstMs;
        m_replyMs = laterMs;
    }

    // Runs on the panel's timers (it connects their time-outs to its own
    // slots, which forward to CmdHandleTimeout / ResultSizeHandleTimeout).
    // Without this call the exchange makes two timers and handles them itself.
    void useTimers(QTimer* replyTimer, QTimer* countTimer);
    // The current text of the port combo box, empty when it has no entry.
    void setPortSource(std::function<QString()> source) { m_portSource = std::move(source); }
    // Writes the clinic's data to the device's remote row; by default the
    // cloud database. Arguments: hospital, phone, address, machine ID.
    using ClinicWriter = std::function<bool(const QString&, const QString&, const QString&, const QString&)>;
    void setClinicWriter(ClinicWriter writer) { m_clinicWriter = std::move(writer); }

    // 19200, 38400 and 115200 as themselves, any other speed 9600.
    static BaudRateType BAUDSpeed(int speed);

    // Writes serial mode ("2") into the store-mode file and reopens the store.
    static bool selectSerialMode();

    // The connect button after the mode switch: disconnects when the port is
    // open, else connects to the current port.
    void toggleConnection();
    // Ends the connection whether or not the port is open: both timers stop,
    // the reader ends and closes the port, the machine ID is forgotten and
    // the button offers to connect. The list is not reloaded.
    void stop();
    // Asks the analyzer for its machine ID on the open port, starting the
    // reader first when it has ended; no timer is started, so the exchange
    // goes on only when the reply comes.
    void requestMachineId();

    void receivemachineid(const QString& id);
    void receiveresultSize(int size);
    // One record reply; `text` is its payload as received (empty: the
    // record written as compact JSON stands for it).
    void receiveresultQuery(const QJsonObject& record, const QString& text = QString());
    // A whole frame that holds no readable reply (PcComData::sendunreadable).
    void receiveunreadable(const QString& text);
    // A frame arrived with a wrong check byte (PcComData::senddamaged).
    void receivedamaged();
    void CmdHandleTimeout();
    void ResultSizeHandleTimeout();
    // The link's port closed by itself (its device went away).
    void portLost();

    bool isComOpen() const { return m_own.isComOpen; }
    int countDisconnect() const { return m_own.countDisconnect; }
    const QString& machineid() const { return m_own.machineid; }
    int idStart() const { return m_own.idStart; }
    int idTemp() const { return m_own.idTemp; }
    int idEnd() const { return m_own.idEnd; }
    int timeout1() const { return m_own.timeout1; }
    // What the connect button reads now (the last buttonChanged; "connect"
    // before any).
    Button button() const { return m_button; }
    QTimer* replyTimer() const { return m_replyTimer; }
    QTimer* countTimer() const { return m_countTimer; }

    // The payloads, as sent.
    static QByteArray machineIdRequest();
    static QByteArray firstCountRequest(const QString& machineid);
    static QByteArray countRequest(const QString& machineid);
    static QByteArray batchRequest(const QString& machineid, int idStart, int idEnd);
    static QByteArray acknowledgement();
    // The stored test record of one "ReResultQuery" reply.
    static PanelChkResult recordFromReply(const QJsonObject& record);
    // The stored record of a record passed over: the device's, of no panel,
    // holding the analyzer's text as received as its results, which no
    // reader takes for a list of results.
    static PanelChkResult unreadableRecord(const QString& machineid, const QString& text);
    // The values of a record reply that the program reads (every member it
    // stores or uses, whole), in one form: numbers as numbers, members in
    // one order. Two sends of one row agree when these agree, whatever their
    // member order, spacing, number spelling or unused members ("KBWay",
    // "summary", "zipname").
    static QString readValues(const QJsonObject& record);
    // Whether a record reply holds what every record of the analyzer holds:
    // its machine ID, a test time that can be read, the patient and the
    // results. A reply without them was damaged on the way.
    static bool isWholeRecord(const QJsonObject& record);

signals:
    // The list is read again from the store.
    void reloadList();
    // A batch ended: the list takes the records stored since it was filled.
    void listGrew();
    void buttonChanged(DownloadExchange::Button button);
    void warning(DownloadExchange::Warning warning);
    // One of the state values above changed.
    void stateChanged();
    // The analyzer's records `rows` stayed unreadable and were passed over in
    // the download that just ended (or rests). Queued: the exchange goes on
    // before anything shown for them is answered.
    void recordsSkipped(const QVector<int>& rows);

private:
    // Replies count only while connected and while the store is open (a
    // restore closes it for a moment), and not after the store failed.
    bool acceptsReplies() const;
    bool comOpen() const { return m_own.isComOpen; }
    int reopens() const { return m_own.countDisconnect; }
    const QString& deviceId() const { return m_own.machineid; }
    int batchEnd() const { return m_own.idTemp; }
    int analyzerRows() const { return m_own.idEnd; }
    int countWait() const { return m_own.timeout1; }
    // Every change of the state goes through here, so stateChanged never misses one.
    template <typename T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit stateChanged();
    }
    bool countStored(const QString& machineid, int& count);
    void startReplyTimer(int ms);
    // Does what the row's attempts ask for after a reply, `frame` the whole
    // frame it brought (a pass-over keeps its text).
    void act(RowAttempt::Step step, const RowAttempt::Frame& frame);
    // The awaited record's reply timed out: asks for it again, passes it
    // over or stops. False when the line stayed silent (or no record was
    // awaited): the port is then reopened.
    bool handleRecordTimeout();
    // The awaited record came whole and readable, and may be taken: it is
    // acknowledged (or the next batch asked for), and stored when it is the
    // device's next row after the `stored` ones.
    void take(int row, const QJsonObject& record, const RowAttempt::Frame& frame, int stored);
    // Stores the awaited record as passed over and asks for the next.
    void passOver(int row, const RowAttempt::Frame& frame);
    // The analyzer sent the record before again: acknowledged once more.
    void acknowledgeRepeat();
    // Asks the analyzer for its machine ID; its reply is awaited.
    void askMachineId();
    // The same, within the reply time-out.
    void askMachineIdAgain();
    // Whether a reply stating `reply` takes the value (`what`, for the log);
    // otherwise `ask` asks for it again, or the download stops.
    bool agrees(AgreedValue& value, const QString& reply, const char* what, void (DownloadExchange::*ask)());
    // Asks the analyzer for its record count (the repeated request); its
    // reply is awaited.
    void askCount();
    // The download cannot go on: the reader ends, the port closes, the
    // button offers to reconnect and the window warns.
    void giveUp();
    // Asks for the device's next row again, within the batch under way.
    void askAgain();
    // Asks for the device's rows from the next one the store lacks, of an
    // analyzer holding `size`; a new batch unless `sameBatch`.
    void requestRows(int size, bool sameBatch);
    // Names the rows passed over since the last time, if any.
    void reportPassedOver();
    void stopOnStoreFailure();
    void startReader();
    void send(const QByteArray& payload);
    void showButton(Button button);

    PcComData* m_link;
    QTimer* m_replyTimer = nullptr;
    QTimer* m_countTimer = nullptr;
    std::function<QString()> m_portSource;
    ClinicWriter m_clinicWriter;
    Indexdb m_indexdb;

    bool m_storeFailed = false;
    // The attempts at the row asked for (or last asked for), and the record
    // taken just before it. Begun afresh at a connect and for another device.
    RowAttempt m_attempt;
    // A machine-ID reply is awaited, and the replies that came for it in
    // this connection.
    bool m_idAwaited = false;
    AgreedValue m_id;
    // A record count is awaited; the replies that came for it in this
    // connection from the device; and the unreadable count replies in a row.
    bool m_countAwaited = false;
    AgreedValue m_count;
    int m_unreadableCounts = 0;
    // Rows passed over in this download, not yet named.
    QVector<int> m_passedOver;
    Button m_button = ButtonConnect;
    int m_firstReplyMs = FirstReplyTimeout;
    int m_replyMs = ReplyTimeout;
    // The exchange's state, written only here; the window reads it through
    // the accessors above and keeps no copy.
    struct Fields
    {
        bool isComOpen = false;
        int countDisconnect = 0;
        QString machineid;
        int idStart = 0;
        int idTemp = 0;
        int idEnd = 0;
        int timeout1 = 3000;
    } m_own;
};
