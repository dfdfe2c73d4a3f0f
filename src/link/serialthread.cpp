/*
 * Runs a polling reader thread. run() owns the serial port, reads whatever has arrived every 50 ms
 * and hands it to unpack(). unpack() joins the new bytes to those left from the previous pass and
 * walks a four-state parser over them. A frame whose check byte matches updates the speed, which
 * also emits RevSpeed(), or one of the three temperatures. An unfinished frame is kept in
 * m_leavedata and parsed again next pass.
 */
#include "serialthread.h"

#include <QDebug>
#include <QSerialPort>

serialThread::serialThread() = default;

serialThread::~serialThread()
{
    // Clearing the flag first lets wait() return once the loop's current pass ends; on a thread
    // never started, wait() returns at once.
    stop();
    wait();
}

void serialThread::stop()
{
    // run() loops only while this flag is true, so setting it false ends the loop.
    isStopped = false;
}

uchar serialThread::GetCK(const QByteArray& data)
{
    // XOR of every byte: FD 1A 01 02 gives E7, then E6, then E4; empty data gives 0.
    uchar ck = 0;
    for (char c : data)
        ck ^= uchar(c);
    return ck;
}

void serialThread::run()
{
    qDebug() << "serialThread !";
    QSerialPort port;
    MainSerial = &port;
    // With no port name the loop still runs, passing empty data to unpack() each pass.
    if (!m_portInfo.m_name.isEmpty()) {
        m_portInfo.applyTo(port);
        if (!port.open(QIODevice::ReadWrite))
            qDebug() << "串口打开失败:" << m_portInfo.m_name << port.errorString();
    }
    while (isStopped) {
        QThread::msleep(50);
        QByteArray data;
        if (port.isOpen()) {
            // No event loop runs here: ask the port for what arrived.
            port.waitForReadyRead(0);
            data = port.readAll();
            // A port whose device went away fails every read from now on.
            if (port.error() == QSerialPort::ReadError || port.error() == QSerialPort::ResourceError) {
                qDebug() << "串口读取错误，关闭串口:" << port.errorString();
                // Once closed, isOpen() is false, so every later pass of this run reads nothing.
                port.close();
            }
        }
        unpack(data);
    }
    MainSerial = nullptr;
}

void serialThread::unpack(QByteArray& data)
{
    enum State { Start, Command, Data, Check };

    // A partial frame from the last pass comes first, so a frame split across two reads is parsed
    // whole.
    receive = m_leavedata;
    for (char c : qAsConst(data))
        receive.append(uchar(c));

    QByteArray pack_sum;
    // Each call restarts at Start; the kept bytes begin with their FD, so replaying them rebuilds
    // the same parser state.
    m_DATAcount = 2;
    State state = Start;
    for (const uchar byte : qAsConst(receive)) {
        switch (state) {
        case Start:
            if (byte == 0xFD) {
                pack_sum.append(char(byte));
                qDebug() << "add 0xfD";
                state = Command;
            }
            break;
        case Command:
            if (byte == CMD_GET_BLDC_SPEED) {
                pack_sum.append(char(byte));
                qDebug() << "add CMD_DATA";
                state = Data;
            } else if (byte == CMD_GET_TEMP || byte == CMD_GET_PT100_TEMP || byte == CMD_GET_NTC1_TEMP
                || byte == CMD_GET_NTC2_TEMP) {
                pack_sum.append(char(byte));
                state = Data;
            } else {
                // An unknown command drops the frame, and that byte is not tried again as a new
                // FD.
                pack_sum.clear();
                state = Start;
            }
            break;
        case Data:
            pack_sum.append(char(byte));
            qDebug() << byte;
            --m_DATAcount;
            if (m_DATAcount != 0)
                qDebug() << "add DATA";
            else
                state = Check;
            break;
        case Check: {
            // A wrong check byte drops the whole frame without a log line; either way the next
            // byte is looked at as a possible FD.
            if (byte == GetCK(pack_sum)) {
                qDebug() << "CHECK ";
                const uchar cmd = uchar(pack_sum.at(1));
                const uchar high = uchar(pack_sum.at(2));
                const uchar low = uchar(pack_sum.at(3));
                // High byte first: 01 02 reads 258; temperatures are signed hundredths, so FF 38
                // reads -200, stored as -2.00.
                const ushort raw = ushort(high << 8 | low);
                if (cmd == CMD_GET_BLDC_SPEED) {
                    last_BLDC_Speed = raw;
                    BLDC_Speed = last_BLDC_Speed;
                    qDebug("speed 1 : %02x", high);
                    qDebug("speed 2 : %02x", low);
                    emit RevSpeed(BLDC_Speed);
                } else if (cmd == CMD_GET_PT100_TEMP) {
                    temp_pt100 = qint16(raw) / 100.0;
                } else if (cmd == CMD_GET_NTC1_TEMP) {
                    temp_ntcup = qint16(raw) / 100.0;
                } else if (cmd == CMD_GET_NTC2_TEMP) {
                    temp_ntcdown = qint16(raw) / 100.0;
                }
            }
            m_DATAcount = 2;
            pack_sum.clear();
            state = Start;
            break;
        }
        }
    }

    // Only the bytes of an unfinished frame survive; non-FD bytes seen outside a frame are gone
    // for good.
    m_leavedata.clear();
    for (char c : qAsConst(pack_sum))
        m_leavedata.append(uchar(c));
}
