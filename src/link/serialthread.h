#pragma once

#include <QByteArray>
#include <QThread>
#include <QVector>

#include <atomic>

class QSerialPort;

// Reader of a short measurement frame: FD, a command code, the value as two
// bytes (high first) and a check byte, the XOR of the four before it. Polls
// its port every 50 ms while running; it neither names, sets up nor opens
// the port itself.
class serialThread : public QThread
{
    Q_OBJECT

public:
    serialThread();
    ~serialThread() override;

    // Ends the loop after its current pass.
    void stop();

    static uchar GetCK(const QByteArray& data);
    // One parse pass over newly read bytes.
    void unpack(QByteArray& data);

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
    std::atomic_bool isStopped{true};

signals:
    void RevSpeed(ushort speed);
    void bufFull();

protected:
    void run() override;
};
