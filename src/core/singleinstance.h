#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// One running copy per user. The guard is a lock file keyed by the
// application name and the user id in the runtime folder: a copy that died
// leaves a stale lock that the next start takes over, so only a live holder
// makes a start the second one. Hand-over to the running copy goes through a
// local socket named "QuibTeskD" plus the user id; nothing is read from it.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();

    // True when this process is the running copy.
    bool tryAcquire();

    // A second start: asks the running copy to come to the front. False when
    // no running copy listens (it is still starting, or it could not listen).
    static bool handOver();

    static QString lockFilePath();
    static QString serverName();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The running copy's half of the hand-over: emits activated() whenever a
// second start knocks.
class ReopenListener : public QObject
{
    Q_OBJECT
public:
    explicit ReopenListener(QObject* parent = nullptr);
    ~ReopenListener() override;

    bool listen();

signals:
    void activated();

private:
    QLocalServer* m_server = nullptr;
};
