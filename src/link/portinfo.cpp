/*
 * Translates the stored line settings into the matching QSerialPort setter calls, one call per
 * setting.
 */
#include "portinfo.h"

void portInfo::applyTo(QSerialPort& port) const
{
    port.setPortName(m_name);
    port.setBaudRate(m_baudRate);
    // The cast works because each DataBitsType value is the bit count itself, so DATA_8 (8)
    // becomes QSerialPort::Data8.
    port.setDataBits(static_cast<QSerialPort::DataBits>(m_dataBits));
    switch (m_parity) {
    case PAR_ODD:
        port.setParity(QSerialPort::OddParity);
        break;
    case PAR_EVEN:
        port.setParity(QSerialPort::EvenParity);
        break;
    // PAR_NONE and any value outside the enum give no parity.
    default:
        port.setParity(QSerialPort::NoParity);
        break;
    }
    // Every value other than STOP_2 gives one stop bit.
    port.setStopBits(m_stopBits == STOP_2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    switch (m_flowType) {
    case FLOW_HARDWARE:
        port.setFlowControl(QSerialPort::HardwareControl);
        break;
    case FLOW_XONXOFF:
        port.setFlowControl(QSerialPort::SoftwareControl);
        break;
    // FLOW_OFF and any unlisted value turn flow control off.
    default:
        port.setFlowControl(QSerialPort::NoFlowControl);
        break;
    }
}
