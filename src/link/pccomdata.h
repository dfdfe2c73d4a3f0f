#pragma once

#include "framecodec.h"
#include "portinfo.h"

#include <QByteArray>
#include <QFuture>
#include <QPair>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>

class QSerialPort;

// The link to the analyzer's serial port.
//
// The object is itself the reader thread: run() polls the port every 100 ms,
// cuts frames out of what arrived and emits the decoded replies. The data
// port is a QSerialPort owned by a separate I/O thread with an event loop
// (a QSerialPort must stay in one thread); opening, closing and writing are
// posted to it, and what it receives is collected there until the next pass
// of the reader takes it. Beside them, the port scan runs as a task on the
// global thread pool.
class PcComData : public QThread
{
    Q_OBJECT

public:
    static PcComData* Instance();

    explicit PcComData(QObject* parent = nullptr);
    // Stops the scan and the reader, closes the port and joins every thread.
    ~PcComData() override;

    // Opens the data port with the given settings and pauses the scan while
    // it is open. A reader that was told to stop is waited for first, so its
    // closing cannot undo this open. Returns whether the port opened; a failed
    // open lets the scan run again.
    bool initComInfo(const portInfo& info);
    // The same with the settings of the last open and another port name (the
    // reopen after a reply time-out).
    bool reopenCom(const QString& name);

    void startCom();
    // Tells the reader to stop; it closes the port when it ends. When no
    // reader runs, the port is closed here and the scan runs again.
    void stopCom();
    void ClearLeaveData();
    // Writes one frame carrying comdata (posted to the port's thread), then
    // pauses 5 ms so requests written back to back are paced.
    void writeMyCom(const QByteArray& comdata);

    void startCheckCom();
    // Ends the scan and waits for its task; returns within about a second.
    void stopCheckCom();

    // Parser steps of the reader; public so they can be driven directly.
    void unpack(const QByteArray& data);
    // Frames with a wrong check byte seen by the last unpack.
    int damagedFrames() const { return m_damagedFrames; }
    static uchar GetCK(const QByteArray& data) { return FrameCodec::GetCK(data); }
    bool parseJSON(const QString& json);
    // The payloads completed by the last unpack, in arrival order.
    const QVector<QString>& completedPayloads() const { return vec_resultJson; }

    static constexpr uchar HEAD_CODE0 = FrameCodec::HEAD_CODE0;
    static constexpr uchar HEAD_CODE1 = FrameCodec::HEAD_CODE1;
    static constexpr uchar HEAD_CODE2 = FrameCodec::HEAD_CODE2;
    static constexpr uchar HEAD_CODE3 = FrameCodec::HEAD_CODE3;

    // Scan passes between two new tries of the ports that would not open.
    static constexpr int RetryPasses = 10;

    // Milliseconds between two reads of the reader.
    static constexpr int PassInterval = 100;
    // A shorter one, for tests; set before the reader starts.
    void setPassInterval(int ms) { m_passMs = ms; }
    // Reads without a complete frame after which kept bytes are dropped.
    static constexpr int IdleReads = 100;
    // Received bytes kept between two reader passes at most: one largest frame
    // and then some.
    static constexpr int MaxReceived = int(FrameCodec::MaxPayload) + 64 * 1024;

    // Whether the data port is open right now (it closes by itself when its
    // device goes away).
    bool isPortOpen();
    // Bytes received and not yet taken by the reader.
    int pendingBytes();

signals:
    void sendmachineid(QString);
    void sendresultSize(int);
    // One record, with the payload it came in as received (two records that
    // agree byte for byte were sent alike).
    void sendresultQuery(QJsonObject, QString);
    // A whole frame arrived (its check byte right) holding the given text,
    // which is no reply the link can read.
    void sendunreadable(QString);
    // A frame arrived damaged: its check byte is wrong (bits flipped on the
    // line, or stray bytes inside it). Emitted once per read pass that saw
    // one, before the replies completed in that pass.
    void senddamaged();
    void slgnalUpdateComItem(QStringList);
    // The open data port closed by itself: its device went away (adapter
    // pulled, far end of a pty closed). Emitted from the port's thread.
    void portLost();

protected:
    void run() override;

private:
    QByteArray readMyCom();
    void closeCOM();
    void getComPort();
    // One pass of the scan: lists the ports and trial-opens those whose
    // device node changed (all of them when reopenAll). False when it was
    // paused or stopped on its way.
    bool scanPorts(bool reopenAll);
    // Tries again the listed ports that would not open (another program held
    // them), without listing.
    void retryClosedPorts();
    void reportPorts();
    // Names the scan tries with their device paths: the system's listing,
    // then VETCHEMDESK_EXTRA_PORTS.
    static QVector<QPair<QString, QString>> candidatePorts();
    // What a cheap look at the devices sees now: /dev itself, the extra
    // ports named, and each port the last listing gave. Changes whenever a
    // device node comes, goes or changes its owner or mode.
    QByteArray deviceStamp() const;

    static PcComData* _instance;

    // I/O thread and the objects living in it.
    QThread m_ioThread;
    QObject* m_ioContext = nullptr;
    QSerialPort* MainSerial = nullptr; // created and used in m_ioThread only
    portInfo m_lastInfo;

    // Bytes received since the reader's last pass.
    QMutex m_rxMutex;
    QByteArray m_rxBuffer;

    // Parser state; the GUI thread's ClearLeaveData and the reader meet here.
    QMutex m_parseMutex;
    FrameCodec m_codec;
    QVector<QString> vec_resultJson;
    int m_damagedFrames = 0;
    int ReadNum = 0;
    std::atomic_int m_passMs {PassInterval};

    std::atomic_bool m_exitthread {false};
    std::atomic_bool m_blcomPortCheck {true};
    std::atomic_bool m_blexitComCheckThr {false};
    QStringList m_lstPorts;
    std::mutex m_comPort;

    // Scan state, used by the scan task only. Listing the ports costs far
    // more than looking at their device nodes, and a trial open of a real
    // serial port toggles its modem lines: both happen only when a node
    // changed. A port another program lets go changes no node: the ports
    // that would not open are tried again every RetryPasses passes.
    struct ScannedPort
    {
        QString name;
        QString path;
        QByteArray stamp;
        bool openable = false;
    };
    QVector<ScannedPort> m_scanned; // in listing order
    QByteArray m_scanStamp;
    bool m_scanFresh = true;

    // Lets stopCheckCom wake the scan from its one-second pause at once.
    std::mutex m_scanSleepMutex;
    std::condition_variable m_scanWake;
    QFuture<void> m_scanFuture;
    std::mutex m_scanControl;
};
