#pragma once

#include "downloadexchange.h"
#include "portinfo.h"

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class PcComData;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// The main window's download controls: the connect button, the port combo
// box and the data-mode label. The widgets stay the form's; the panel sets
// their texts from the download exchange it owns, and asks the exchange
// whenever it needs the link's state, so nothing here can lag behind it.
//
// The texts keep the main window's translation context, where the
// translations of the button, the mode and the warnings live.
class DownloadPanel : public QObject
{
    Q_OBJECT

public:
    // Runs the exchange over link on the panel's own reply and count timers;
    // the port combo box follows the link's port scan.
    DownloadPanel(QPushButton* button, QComboBox* ports, QLabel* modeLabel, PcComData* link, QObject* parent = nullptr);

    DownloadExchange* exchange() const { return m_exchange; }

    // Starts and stops the link's port scan, which fills the combo box.
    void startPortScan();
    void stopPortScan();

    // Shows the data mode (the untranslated text, null for none) in the mode
    // label and keeps it for the next language.
    void showDataMode(const char* mode);
    // Sets the button's text and the mode label again after the form's
    // retranslation has put its own texts there. The button's style sheet is
    // no translated text and stays.
    void retranslate();
    // Ends the connection before the store is replaced; the button offers to
    // connect again, in the restore's own colours.
    void stopForRestore();

    static BaudRateType BAUDSpeed(int speed);

signals:
    // The list is read again from the store (a press of the button, the end
    // of a download).
    void reloadList();
    // A batch ended: the list takes the records stored since it was filled.
    void listGrew();

public slots:
    // The connect button: selects serial mode, reloads the list, then
    // connects or disconnects.
    void on_okButton_clicked();
    void receivemachineid(const QString& data);
    void receiveresultSize(int data);
    void receiveresultQuery(const QJsonObject& data, const QString& text = QString());
    void receiveunreadable(const QString& text);
    void receivedamaged();
    void CmdHandleTimeout();
    void ResultSizeHandleTimeout();
    // The link's port scan found ports: the current one stays current when
    // it is still listed.
    void slotUpdateComItem(const QStringList& ports);
    // The panel's own port listing below is kept as it stands but never
    // started: the port scan of the link fills the combo box.
    void RefreshTimeout();
    void RefreshTimer();

private:
    void showDownloadButton(DownloadExchange::Button button);
    void showDownloadButtonText(DownloadExchange::Button button);
    void showDownloadWarning(DownloadExchange::Warning warning);
    void showRecordsSkipped(const QVector<int>& rows);
    QStringList getComPort();

    QPushButton* m_button;
    QComboBox* m_ports;
    QLabel* m_modeLabel;
    PcComData* m_link;
    DownloadExchange* m_exchange = nullptr;
    QTimer* CmdTimeOut_pTimer = nullptr;
    QTimer* resultSize_pTimer = nullptr;
    QTimer* Refresh_pTimer = nullptr;
    // Held while the port is reopened after a reply time-out and while the
    // panel's own listing tries the ports; taken before the link's own port
    // mutex.
    QMutex m_mtxComPort;
    const char* m_dataMode = nullptr;
};
