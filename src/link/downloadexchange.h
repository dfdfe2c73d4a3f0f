#pragma once

#include "indexdb.h"
#include "portinfo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class PcComData;
class QTimer;

// The program's side of the download from the analyzer: the requests, the
// replies, the two exchange timers, the batches and the recovery after a
// reply that never came. No widgets: the main window forwards its button,
// reply and timer slots here and shows what the signals ask for.
//
// One download: connect -> machine ID -> record count -> batches of at most
// 100 rows, each row but the batch's last acknowledged, each row stored when
// it is the device's next one. A batch end is counted before its last row is
// stored, so every later batch starts with the previous batch's last row.
class DownloadExchange : public QObject
{
    Q_OBJECT

public:
    // What the connect button should read.
    enum Button { ButtonConnect, ButtonDisconnect, ButtonReconnect };
    // The warnings the exchange asks the window to show.
    enum Warning {
        WarnNoPort,        // no port in the combo box
        WarnDisconnected,  // the port did not reopen, or the analyzer stays silent
        WarnStoreFailed,   // the store refused a count or an insert; the download stopped
        WarnPortLost       // the port went away while the exchange rested
    };

    // Reply timer intervals, milliseconds.
    static constexpr int FirstReplyTimeout = 2000;
    static constexpr int ReplyTimeout = 3000;
    // Rows asked for in one batch at most.
    static constexpr int BatchRows = 100;
    // Reopens after reply time-outs before the exchange gives up.
    static constexpr int MaxReopens = 3;

    explicit DownloadExchange(PcComData* link, QObject* parent = nullptr);

    // The exchange's state. The main window keeps these as its own fields,
    // which other parts of it read (the cloud fetch asks isComOpen).
    struct State
    {
        bool* isComOpen;
        int* countDisconnect;
        QString* machineid;
        int* idStart;
        int* idTemp;
        int* idEnd;
        int* timeout1;
    };
    // Works on the given fields from now on; without this call on its own.
    void bindState(const State& state);

    // Runs on the window's timers (it connects their time-outs to its own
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
    void receiveresultQuery(const QJsonObject& record);
    void CmdHandleTimeout();
    void ResultSizeHandleTimeout();
    // The link's port closed by itself (its device went away).
    void portLost();

    bool isComOpen() const { return *m_state->isComOpen; }
    int countDisconnect() const { return *m_state->countDisconnect; }
    const QString& machineid() const { return *m_state->machineid; }
    int idStart() const { return *m_state->idStart; }
    int idTemp() const { return *m_state->idTemp; }
    int idEnd() const { return *m_state->idEnd; }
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

signals:
    // The list is read again from the store.
    void reloadList();
    // A batch ended: the list takes the records stored since it was filled.
    void listGrew();
    void buttonChanged(DownloadExchange::Button button);
    void warning(DownloadExchange::Warning warning);

private:
    // Replies count only while connected and while the store is open (a
    // restore closes it for a moment), and not after the store failed.
    bool acceptsReplies() const;
    bool& comOpen() const { return *m_state->isComOpen; }
    int& reopens() const { return *m_state->countDisconnect; }
    QString& deviceId() const { return *m_state->machineid; }
    int& rowsStored() const { return *m_state->idStart; }
    int& batchEnd() const { return *m_state->idTemp; }
    int& analyzerRows() const { return *m_state->idEnd; }
    int& countWait() const { return *m_state->timeout1; }
    bool countStored(const QString& machineid, int& count);
    void stopOnStoreFailure();
    void startReader();
    void send(const QByteArray& payload);

    PcComData* m_link;
    QTimer* m_replyTimer = nullptr;
    QTimer* m_countTimer = nullptr;
    std::function<QString()> m_portSource;
    ClinicWriter m_clinicWriter;
    Indexdb m_indexdb;

    bool m_storeFailed = false;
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
    State m_ownState{&m_own.isComOpen, &m_own.countDisconnect, &m_own.machineid, &m_own.idStart,
                     &m_own.idTemp,    &m_own.idEnd,           &m_own.timeout1};
    const State* m_state = &m_ownState;
    State m_boundState{};
};
