/*
 * Keeps one lazily created listener that owns its socket and retry timer outright.
 * createDataRecvWS() stores the identifier and opens the socket. Once connected, the state handler
 * sends the identifier and stops the timer. Each disconnect starts the timer, whose repeated ticks
 * abort and reopen the socket until a connection holds. When no endpoint is configured, open()
 * stops the timer, so the retries end.
 */
#include "websocketrecive.h"

#include "cloudsettings.h"
#include "log.h"

#include <QDebug>
#include <QTimer>
#include <QWebSocket>

websocketRecive* websocketRecive::websktr = nullptr;

websocketRecive* websocketRecive::Instance()
{
    if (!websktr)
        websktr = new websocketRecive;
    return websktr;
}

websocketRecive::websocketRecive(QObject* parent)
    : QObject(parent), dataRecvWS(new QWebSocket(QString(), QWebSocketProtocol::Version13)), m_timer(new QTimer)
{
    connect(dataRecvWS, &QWebSocket::disconnected, this, &websocketRecive::onDisConnected);
    connect(dataRecvWS, &QWebSocket::textMessageReceived, this, &websocketRecive::onTextReceived);
    connect(dataRecvWS, &QWebSocket::connected, this, &websocketRecive::onConnected);
    connect(m_timer, &QTimer::timeout, this, &websocketRecive::reconnect);
    connect(dataRecvWS, &QWebSocket::stateChanged, this, &websocketRecive::onStatechanged);
}

websocketRecive::~websocketRecive()
{
    m_timer->stop();
    // Cut off first so abort() cannot run onDisConnected and restart the timer on an object being
    // destroyed.
    dataRecvWS->disconnect(this);
    dataRecvWS->abort();
    delete dataRecvWS;
    delete m_timer;
    // Only the instance that Instance() made clears the pointer, so a separately built listener
    // leaves it alone.
    if (websktr == this)
        websktr = nullptr;
}

bool websocketRecive::open()
{
    CloudSettings::Endpoint e;
    QString reason;
    if (!CloudSettings::endpoint(CloudSettings::WebSocket, QStringLiteral("cn"), &e, &reason)) {
        qWarning().noquote() << "websocket not opened:" << reason;
        m_timer->stop();
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(e.host);
    url.setPort(e.port);
    url.setPath(QStringLiteral("/quib-ry/websocket"));
    dataRecvWS->open(url);
    return true;
}

void websocketRecive::createDataRecvWS(QString id)
{
    qDebug() << "创建 websocket连接!";
    open();
    // Set after open() yet in time: open returns at once, and ConnectedState, which sends
    // deviceid, arrives later through the event loop.
    deviceid = id;
}

void websocketRecive::onStatechanged(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::ConnectedState:
        qDebug() << "websocket连接已建立，向服务器同步设备号";
        m_timer->stop();
        // The peer's address is a deployment setting: not logged.
        dataRecvWS->sendTextMessage(deviceid);
        break;
    case QAbstractSocket::ClosingState:
        qDebug() << "websocket连接即将关闭";
        break;
    case QAbstractSocket::UnconnectedState:
        qDebug() << "websocket未连接";
        break;
    case QAbstractSocket::BoundState:
        qDebug() << "websocket已经绑定到一个地址和端口号";
        break;
    default:
        break;
    }
}

void websocketRecive::onTextReceived(QString msg)
{
    qDebug() << "----------------data-----------------";
    qDebug().noquote() << log::outsideText(msg);
    emit reciveReport();
}

void websocketRecive::onDisConnected()
{
    qDebug() << "DataReceive websocket is disconnected!!!";
    connectStatus = false;
    m_timer->start(m_reconnectMs);
}

void websocketRecive::reconnect()
{
    qDebug() << "try to reconnect!";
    // Drops any attempt still pending before opening anew.
    dataRecvWS->abort();
    open();
}

void websocketRecive::onConnected() { }
