#pragma once

#include <QSerialPort>
#include <QString>

// Line-setting names as the download exchange writes them; the values map
// one to one onto QSerialPort's settings.
enum QueryMode { Polling, EventDriven };
enum BaudRateType { BAUD9600 = 9600, BAUD19200 = 19200, BAUD38400 = 38400, BAUD115200 = 115200 };
enum DataBitsType { DATA_5 = 5, DATA_6 = 6, DATA_7 = 7, DATA_8 = 8 };
enum ParityType { PAR_NONE, PAR_ODD, PAR_EVEN };
enum StopBitsType { STOP_1, STOP_2 };
enum FlowType { FLOW_OFF, FLOW_HARDWARE, FLOW_XONXOFF };

// Settings of the data port. The defaults are the analyzer's line:
// 115200 baud, 8 data bits, no parity, 1 stop bit, no flow control,
// DTR and RTS off; only the name has to be filled in.
struct portInfo
{
    QString m_name;
    QueryMode mode = Polling;
    BaudRateType m_baudRate = BAUD115200;
    DataBitsType m_dataBits = DATA_8;
    ParityType m_parity = PAR_NONE;
    StopBitsType m_stopBits = STOP_1;
    FlowType m_flowType = FLOW_OFF;
    long m_timeOut = -1;
    bool m_dtr = false;
    bool m_rts = false;

    // Applies everything but DTR and RTS, which a port only takes once open.
    void applyTo(QSerialPort& port) const;
};
