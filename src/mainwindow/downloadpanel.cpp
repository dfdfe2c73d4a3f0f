/*
 * Sits between the serial link, the download exchange and the main window's connect button, port
 * box and mode label. The link's signals and the panel's two reply and count timers are handed on
 * unchanged to the exchange. The exchange's state changes come back as button texts, warning boxes
 * and list signals. The port box is refilled from the link's scan. A reply time-out and the
 * panel's own port probe share m_mtxComPort, so they never try the ports at the same time.
 */
#include "downloadpanel.h"

#include "concurrenttool.h"
#include "mymessagebox.h"
#include "pccomdata.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStyledItemDelegate>
#include <QTimer>

DownloadPanel::DownloadPanel(QPushButton* button, QComboBox* ports, QLabel* modeLabel, PcComData* link, QObject* parent)
    : QObject(parent), m_button(button), m_ports(ports), m_modeLabel(modeLabel), m_link(link)
{
    // Each of these slots only forwards to the exchange; the panel keeps no download state of its
    // own.
    connect(m_link, &PcComData::sendmachineid, this, &DownloadPanel::receivemachineid);
    connect(m_link, &PcComData::sendresultSize, this, &DownloadPanel::receiveresultSize);
    connect(m_link, &PcComData::sendresultQuery, this, &DownloadPanel::receiveresultQuery);
    connect(m_link, &PcComData::sendunreadable, this, &DownloadPanel::receiveunreadable);
    connect(m_link, &PcComData::senddamaged, this, &DownloadPanel::receivedamaged);

    // All three timers are children of the panel. Nothing in this file starts Refresh_pTimer.
    CmdTimeOut_pTimer = new QTimer(this);
    resultSize_pTimer = new QTimer(this);
    Refresh_pTimer = new QTimer(this);
    connect(CmdTimeOut_pTimer, &QTimer::timeout, this, &DownloadPanel::CmdHandleTimeout);
    connect(resultSize_pTimer, &QTimer::timeout, this, &DownloadPanel::ResultSizeHandleTimeout);
    connect(Refresh_pTimer, &QTimer::timeout, this, &DownloadPanel::RefreshTimeout);

    // Made after the timers, so useTimers receives the two live timers rather than null pointers.
    m_exchange = new DownloadExchange(m_link, this);
    m_exchange->useTimers(CmdTimeOut_pTimer, resultSize_pTimer);
    // The exchange asks for the port name each time it needs one; an empty combo box gives an
    // empty name rather than the text of a stale entry.
    m_exchange->setPortSource([this] { return m_ports->count() > 0 ? m_ports->currentText() : QString(); });
    connect(m_exchange, &DownloadExchange::reloadList, this, &DownloadPanel::reloadList);
    connect(m_exchange, &DownloadExchange::listGrew, this, &DownloadPanel::listGrew);
    connect(m_exchange, &DownloadExchange::buttonChanged, this, &DownloadPanel::showDownloadButton);
    connect(m_exchange, &DownloadExchange::warning, this, &DownloadPanel::showDownloadWarning);
    connect(m_exchange, &DownloadExchange::recordsSkipped, this, &DownloadPanel::showRecordsSkipped);
    connect(m_link, &PcComData::slgnalUpdateComItem, this, &DownloadPanel::slotUpdateComItem);
    connect(m_button, &QPushButton::clicked, this, &DownloadPanel::on_okButton_clicked);
    // The style sheet reaches the drop-down's entries only through a styled delegate.
    m_ports->setItemDelegate(new QStyledItemDelegate(m_ports));
}

void DownloadPanel::startPortScan()
{
    m_link->startCheckCom();
}

void DownloadPanel::stopPortScan()
{
    m_link->stopCheckCom();
}

void DownloadPanel::on_okButton_clicked()
{
    // Every press selects serial mode first, whatever follows.
    DownloadExchange::selectSerialMode();
    // The list is read again before the connection toggles, so it reloads whether the press
    // connects or disconnects.
    emit reloadList();
    // QT_TRANSLATE_NOOP only marks the text; showDataMode keeps the untranslated literal and
    // translates it on display, so retranslate can show it again in a new language.
    showDataMode(QT_TRANSLATE_NOOP("Index", "当前获取数据模式为 串口模式..."));
    m_exchange->toggleConnection();
}

BaudRateType DownloadPanel::BAUDSpeed(int speed)
{
    return DownloadExchange::BAUDSpeed(speed);
}

void DownloadPanel::receivemachineid(const QString& data)
{
    m_exchange->receivemachineid(data);
}

void DownloadPanel::receiveresultSize(int data)
{
    m_exchange->receiveresultSize(data);
}

void DownloadPanel::receiveresultQuery(const QJsonObject& data, const QString& text)
{
    m_exchange->receiveresultQuery(data, text);
}

void DownloadPanel::receiveunreadable(const QString& text)
{
    m_exchange->receiveunreadable(text);
}

void DownloadPanel::receivedamaged()
{
    m_exchange->receivedamaged();
}

void DownloadPanel::ResultSizeHandleTimeout()
{
    m_exchange->ResultSizeHandleTimeout();
}

void DownloadPanel::CmdHandleTimeout()
{
    // Held for the whole reopen, its warning included; taken before the
    // link's own port mutex.
    QMutexLocker locker(&m_mtxComPort);
    // The reopen runs with the panel's mutex held, so getComPort waits instead of opening ports
    // mid-reopen.
    m_exchange->CmdHandleTimeout();
}

void DownloadPanel::showDownloadButton(DownloadExchange::Button button)
{
    showDownloadButtonText(button);
    // Replaces the coloured sheet that stopForRestore sets with one that sets no properties.
    m_button->setStyleSheet(QStringLiteral("QPushButton"));
}

void DownloadPanel::showDownloadButtonText(DownloadExchange::Button button)
{
    // There is no default case: an unlisted value leaves the button's last text in place.
    switch (button) {
    case DownloadExchange::ButtonConnect:
        m_button->setText(QCoreApplication::translate("Index", "串口连接"));
        break;
    case DownloadExchange::ButtonDisconnect:
        m_button->setText(QCoreApplication::translate("Index", "断开连接"));
        break;
    case DownloadExchange::ButtonReconnect:
        m_button->setText(QCoreApplication::translate("Index", "重新连接"));
        break;
    }
}

void DownloadPanel::showDataMode(const char* mode)
{
    // Only the pointer is kept, so mode must live as long as the panel, as a string literal does;
    // null blanks the label.
    m_dataMode = mode;
    m_modeLabel->setText(mode ? QCoreApplication::translate("Index", mode) : QString());
}

void DownloadPanel::retranslate()
{
    // The button's state is read from the exchange, so the text matches the link even if it
    // changed since the last signal.
    showDownloadButtonText(m_exchange->button());
    showDataMode(m_dataMode);
}

void DownloadPanel::stopForRestore()
{
    m_exchange->stop();
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:rgb(19, 166, 149);background-repeat: no-repeat;border:none;color:white;}"));
}

void DownloadPanel::showDownloadWarning(DownloadExchange::Warning warning)
{
    QString text;
    // An unlisted warning leaves text empty, and the box shows no message.
    switch (warning) {
    case DownloadExchange::WarnNoPort:
        text = QCoreApplication::translate("Index", "没有可用串口，请重新尝试扫描串口！");
        break;
    case DownloadExchange::WarnDisconnected:
        text = QCoreApplication::translate("Index", "串口已断开连接,请重新连接！");
        break;
    case DownloadExchange::WarnStoreFailed:
        text = QCoreApplication::translate("Index", "数据保存失败，下载已停止！");
        break;
    case DownloadExchange::WarnPortLost:
        text = QCoreApplication::translate("Index", "串口已断开，请检查连接。");
        break;
    }
    MyMessageBox::showMyMessageBox(
        m_button->window(), QCoreApplication::translate("Index", "警告"), text, MESSAGE_WARNNING, BUTTON_OK, true);
    // The download has stopped, but the exchange keeps the port open: the
    // button would offer to disconnect, and downloading again take two
    // presses. The connection ends here, so the button offers to connect
    // and one press downloads again once the store can be written.
    if (warning == DownloadExchange::WarnStoreFailed && m_exchange->isComOpen())
        m_exchange->stop();
}

void DownloadPanel::showRecordsSkipped(const QVector<int>& rows)
{
    // With no skipped rows, no box appears. Rows {3} give the single-record text with 3; rows {3,
    // 7} give the list text with "3, 7".
    if (rows.isEmpty())
        return;
    QString text;
    if (rows.size() == 1) {
        text = QCoreApplication::translate("Index", "第%1条记录无法读取，已跳过。").arg(rows.first());
    } else {
        QStringList numbers;
        for (int row : rows)
            numbers << QString::number(row);
        text = QCoreApplication::translate("Index", "以下记录无法读取，已跳过：%1").arg(numbers.join(QLatin1String(", ")));
    }
    MyMessageBox::showMyMessageBox(
        m_button->window(), QCoreApplication::translate("Index", "警告"), text, MESSAGE_WARNNING, BUTTON_OK, true);
}

void DownloadPanel::slotUpdateComItem(const QStringList& ports)
{
    const QString current = m_ports->currentText();
    m_ports->clear();
    m_ports->addItems(ports);
    // For example, current "COM3" and ports {COM1, COM3} select index 1. If COM3 is gone, the box
    // keeps the first entry that addItems selected.
    const int at = ports.indexOf(current);
    if (at >= 0)
        m_ports->setCurrentIndex(at);
}

void DownloadPanel::RefreshTimeout()
{
    // While a connection is open, the list is left as it stands.
    if (m_exchange->isComOpen())
        return;
    const QStringList ports = concurrentTool::run<QStringList>([this] { return getComPort(); });
    const QString current = m_ports->currentText();
    m_ports->clear();
    m_ports->addItems(ports);
    // Each match moves the selection, so with duplicate names the last one stays current.
    for (int i = 0; i < m_ports->count(); ++i)
        if (m_ports->itemText(i) == current)
            m_ports->setCurrentIndex(i);
}

QStringList DownloadPanel::getComPort()
{
    // The same mutex as CmdHandleTimeout: probing waits until a reply time-out's reopen has
    // finished.
    QMutexLocker locker(&m_mtxComPort);
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QSerialPort port(info);
        // Only ports that open for reading and writing are listed, so a port another program holds
        // is left out.
        if (port.open(QIODevice::ReadWrite)) {
            ports << info.portName();
            port.close();
        }
    }
    return ports;
}

void DownloadPanel::RefreshTimer()
{
    // The selection is not restored here. findText keeps a name from being added twice.
    m_ports->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QSerialPort port(info);
        if (port.open(QIODevice::ReadWrite)) {
            if (m_ports->findText(info.portName()) < 0)
                m_ports->addItem(info.portName());
            port.close();
        }
        // This runs once per reported port, opened or not: the button is enabled if any port is
        // reported at all, and left as it was if none is.
        m_button->setEnabled(true);
    }
}
