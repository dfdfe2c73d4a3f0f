/*
 * Keeps one running copy per user and passes a later start's knock to it. tryAcquire takes a lock
 * file in the runtime folder. A start that cannot take it calls the static handOver, which only
 * connects to the local server and disconnects again. The running copy's ReopenListener listens on
 * that same name, turns each connection into an activated() signal and reads nothing.
 */
#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

static QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With no runtime folder the temp folder takes its place, so the lock and the socket still
    // share one folder.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

QString SingleInstance::lockFilePath()
{
    return runtimeFolder() + QStringLiteral("/%1-%2.lock").arg(QCoreApplication::applicationName()).arg(getuid());
}

QString SingleInstance::serverName()
{
    return runtimeFolder() + QStringLiteral("/QuibTeskD%1").arg(getuid());
}

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // Never stale by age: a lock is stale only when its holder is gone.
    m_lock->setStaleLockTime(0);
    // The lock stays held for as long as m_lock lives; a zero timeout makes an already taken lock
    // fail at once instead of waiting.
    return m_lock->tryLock(0);
}

bool SingleInstance::handOver()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::WriteOnly);
    if (!socket.waitForConnected(2000))
        return false;
    socket.disconnectFromServer();
    return true;
}

ReopenListener::ReopenListener(QObject* parent) : QObject(parent) { }

ReopenListener::~ReopenListener() = default;

bool ReopenListener::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock holder gets here, so a socket file left by a crashed copy
    // can go.
    QLocalServer::removeServer(SingleInstance::serverName());
    if (!m_server->listen(SingleInstance::serverName()))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Several knocks may be pending at once; each is dropped unread and yields its own
        // activated().
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->abort();
            socket->deleteLater();
            emit activated();
        }
    });
    return true;
}
