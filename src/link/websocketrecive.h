#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;
class QWebSocket;

// WebSocket listener for report announcements from the China-region server
// (path "/quib-ry/websocket"): sends the device identifier after each
// connection, emits reciveReport() for every text message, and tries again
// every 10 s while the connection is down.
class websocketRecive : public QObject
{
    Q_OBJECT
public:
    static websocketRecive* Instance();
    explicit websocketRecive(QObject* parent = nullptr);
    ~websocketRecive() override;

    // Time between reconnection attempts while the connection is down
    // (10 s unless a test shortens it).
    void setReconnectInterval(int ms) { m_reconnectMs = ms; }

public slots:
    void createDataRecvWS(QString id);

signals:
    void reciveReport();

private slots:
    void onConnected();
    void onTextReceived(QString msg);
    void onDisConnected();
    void onStatechanged(QAbstractSocket::SocketState state);

private:
    void reconnect();
    // Opens the socket on the configured endpoint; false (logged) when the
    // settings name none.
    bool open();

    static websocketRecive* websktr;
    QWebSocket* dataRecvWS;
    bool connectStatus = false;
    QTimer* m_timer;
    int m_reconnectMs = 10000;
    QString deviceid;
};
