#pragma once

#include "portinfo.h"

#include <QByteArray>
#include <QThread>
#include <QVector>

#include <atomic>

class QSerialPort;

// Reader of a short measurement frame: FD, a command code, the value as two
// bytes (high first) and a check byte, the XOR of the four before it. Polls
// its port every 50 ms while running.
//
// A QSerialPort must be created, used and deleted in one thread, so the port
// exists only inside run(): made when the loop starts, opened there when
// setPort() named one, and closed and deleted when the loop ends.
class serialThread : public QThread
{
    Q_OBJECT

public:
    serialThread();
    ~serialThread() override;

    // Ends the loop after its current pass.
    void stop();
    // The port the next run() opens; call before start(). With no name the
    // loop runs without reading anything.
    void setPort(const portInfo& info) { m_portInfo = info; }

    static uchar GetCK(const QByteArray& data);
    // One parse pass over newly read bytes.
    void unpack(QByteArray& data);

    // Valid only inside run(), in the reader's own thread.
    QSerialPort* MainSerial = nullptr;

    static constexpr uchar CMD_GET_BLDC_SPEED = 0x1A;
    static constexpr uchar CMD_GET_TEMP = 0x33;
    static constexpr uchar CMD_GET_PT100_TEMP = 0x34;
    static constexpr uchar CMD_GET_NTC1_TEMP = 0x35;
    static constexpr uchar CMD_GET_NTC2_TEMP = 0x36;

    ushort BLDC_Speed = 0;
    ushort last_BLDC_Speed = 0;
    double temp_pt100 = 0;
    double temp_ntcup = 0;
    double temp_ntcdown = 0;

    QVector<unsigned char> receive;
    QVector<unsigned char> m_leavedata;
    uchar m_DATAcount = 2;
    std::atomic_bool isStopped {true};
    bool buff = false;

signals:
    void RevSpeed(ushort speed);
    void bufFull();

protected:
    void run() override;

private:
    portInfo m_portInfo;
};
