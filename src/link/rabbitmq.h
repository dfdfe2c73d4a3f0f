#pragma once

#include <QObject>
#include <QString>

class RabbitWorker;

// The process-wide AMQP client of the cloud notifications. The broker
// connection (rabbitmq-c) lives on a worker thread; every wait there has a
// time-out, and the results come back to the GUI thread as queued calls.
// A message on any consumed queue emits reciveRabbit() in the GUI thread.
class Rabbitmq : public QObject
{
    Q_OBJECT
public:
    static Rabbitmq* Instance();
    ~Rabbitmq() override;

    // Drops the current connection and connects to the broker of the region
    // stored now (CurrentLanguage::getDbsource()); queues consumed before are
    // not consumed again until createQueue asks for them. A missing setting
    // fails at once with a log line. A broker that cannot be reached, or is
    // lost later, is tried again after pauses of 1 s doubling to 60 s; the
    // queues asked for are then declared and consumed again. One log line
    // when the broker is lost, one when it is back.
    void start();
    // Declares the queue msg + run UUID (durable, auto-delete) and consumes
    // it without acknowledgement. A name the protocol cannot carry (over 255
    // bytes) is refused with a log line.
    void createQueue(QString msg);

    // Stops and joins the worker thread (also done by the destructor and when
    // the application quits); a later start() runs a new one.
    void stop();

    // State as last reported by the worker.
    bool isConnected() const;
    bool isConsuming(const QString& queue) const;

    static QString deviceid; // the text of the last registration reply

signals:
    void reciveRabbit();

private slots:
    void queueDeclared(const QString& queue, bool quiet = false);
    // body: the part of the message body the log keeps (log::outsideText);
    // the body itself is never held.
    void messageReceived(const QString& queue, const QString& body);
    // note: empty for a connection asked for, else what the reconnection
    // after a broker loss took.
    void onConnected(const QString& note = QString());

private:
    explicit Rabbitmq(QObject* parent = nullptr);
    friend class RabbitWorker;
    void onDisconnected();
    static void stopAtExit();

    static Rabbitmq* rabbit;
    RabbitWorker* m_client = nullptr;
    bool m_connected = false;
    QStringList m_consuming;
};
