#include "rabbitmq.h"

#include "cloudsettings.h"
#include "currentlanguage.h"
#include "log.h"
#include "uuidgene.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMetaObject>

#include <amqp.h>
#include <amqp_tcp_socket.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
const timeval kConnectTimeout {5, 0}; // TCP connect
const timeval kRpcTimeout {10, 0};    // login and every RPC
// A read once the socket has something: the rest of a frame in transit. Not
// zero: only a wait that reaches the library's heartbeat deadline lets it
// notice a broker gone silent.
const timeval kReadTimeout {0, 1000};
const int kHeartbeatSeconds = 30; // a silent broker is noticed within a minute
// The longest sleep while connected: the library sends its heartbeats and
// checks the broker's only when called, so it is called at least this often.
const int kHeartbeatCheckMs = 5000;
// The longest sleep with no connection and no attempt due (commands wake the
// worker at once).
const int kRestMs = 60000;
const int kMaxQueueName = 255; // AMQP short string
// Pauses between reconnection attempts after the broker was lost: doubling
// from the first to the last, which then repeats.
const std::chrono::milliseconds kFirstRetryPause {1000};
const std::chrono::milliseconds kLastRetryPause {60000};

amqp_bytes_t bytesOf(const std::string& s)
{
    amqp_bytes_t b;
    b.len = s.size();
    b.bytes = const_cast<char*>(s.data());
    return b;
}

std::string stringOf(const amqp_bytes_t& b)
{
    return std::string(static_cast<const char*>(b.bytes), b.len);
}

QString describe(const amqp_rpc_reply_t& r)
{
    switch (r.reply_type) {
    case AMQP_RESPONSE_NORMAL:
        return QStringLiteral("ok");
    case AMQP_RESPONSE_NONE:
        return QStringLiteral("no reply");
    case AMQP_RESPONSE_LIBRARY_EXCEPTION:
        return QString::fromUtf8(amqp_error_string2(r.library_error));
    case AMQP_RESPONSE_SERVER_EXCEPTION:
        if (r.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
            const auto* m = static_cast<const amqp_connection_close_t*>(r.reply.decoded);
            return QStringLiteral("connection closed by the broker: %1 %2")
                .arg(m->reply_code)
                .arg(QString::fromStdString(stringOf(m->reply_text)));
        }
        if (r.reply.id == AMQP_CHANNEL_CLOSE_METHOD) {
            const auto* m = static_cast<const amqp_channel_close_t*>(r.reply.decoded);
            return QStringLiteral("channel closed by the broker: %1 %2")
                .arg(m->reply_code)
                .arg(QString::fromStdString(stringOf(m->reply_text)));
        }
        return QStringLiteral("broker error, method %1").arg(r.reply.id);
    }
    return QStringLiteral("unknown reply");
}
} // namespace

// The broker connection on its own thread. Everything named m_conn... is
// touched by the worker thread only; commands arrive through m_commands.
class RabbitWorker
{
public:
    struct Broker
    {
        std::string host;
        int port = 0;
        std::string user;
        std::string password;
    };

    explicit RabbitWorker(Rabbitmq* owner) : m_owner(owner), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        if (m_wake < 0)
            qFatal("rabbitmq: no eventfd for the worker");
    }
    ~RabbitWorker()
    {
        stop();
        ::close(m_wake);
    }

    void ensureRunning()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_stop = false;
        m_commands.clear();
        m_thread = std::thread([this] { run(); });
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable())
                return;
            m_stop = true;
        }
        wake();
        m_thread.join();
    }

    bool running()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread.joinable();
    }

    using Clock = std::chrono::steady_clock;

    void connectTo(const Broker& broker) { post(Command {Command::Connect, broker, {}}); }
    void disconnect() { post(Command {Command::Disconnect, {}, {}}); }
    void declare(const std::string& queue) { post(Command {Command::Declare, {}, queue}); }

private:
    struct Command
    {
        enum Kind { Connect, Disconnect, Declare } kind;
        Broker broker;
        std::string queue;
    };

    void post(Command c)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands.push_back(std::move(c));
        }
        wake();
    }

    void wake()
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one); // cannot overflow
    }

    // Sleeps until a command is posted, the broker sends something, the next
    // reconnection attempt is due or a heartbeat check is, whichever comes
    // first. Nothing else wakes an idle worker.
    void waitForWork()
    {
        int timeoutMs = kRestMs;
        pollfd fds[2] = {{m_wake, POLLIN, 0}, {-1, POLLIN, 0}};
        if (m_conn) {
            // Frames the library has read ahead are not seen by poll().
            if (amqp_frames_enqueued(m_conn) || amqp_data_in_buffer(m_conn))
                return;
            fds[1].fd = amqp_get_sockfd(m_conn);
            timeoutMs = kHeartbeatCheckMs;
        } else if (m_outage) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_nextAttempt - Clock::now()).count();
            timeoutMs = int(std::clamp<decltype(left)>(left, 0, kRestMs));
        }
        if (::poll(fds, 2, timeoutMs) > 0 && (fds[0].revents & POLLIN)) {
            uint64_t count;
            while (::read(m_wake, &count, sizeof count) > 0) { }
        }
    }

    template <typename F>
    void toOwner(F f)
    {
        QMetaObject::invokeMethod(m_owner, std::move(f), Qt::QueuedConnection);
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "rabbitmq");
        for (;;) {
            std::deque<Command> commands;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    break;
                commands.swap(m_commands);
            }
            for (const Command& c : commands) {
                switch (c.kind) {
                case Command::Connect:
                    closeConnection(true);
                    // A new broker starts afresh: no outage, and its queues
                    // are the ones asked for from now on.
                    m_broker = c.broker;
                    m_haveBroker = true;
                    m_wanted.clear();
                    m_outage = false;
                    if (!openConnection(c.broker))
                        beginOutage();
                    break;
                case Command::Disconnect:
                    closeConnection(true);
                    m_haveBroker = false;
                    m_wanted.clear();
                    m_outage = false;
                    break;
                case Command::Declare:
                    m_wanted.insert(c.queue);
                    if (m_conn || !m_outage)
                        declareAndConsume(c.queue);
                    break;
                }
            }
            if (!m_conn && m_outage && Clock::now() >= m_nextAttempt)
                reconnect();
            if (m_conn)
                consumeOnce();
            waitForWork();
        }
        closeConnection(true);
    }

    bool openConnection(const Broker& b)
    {
        m_conn = amqp_new_connection();
        amqp_set_handshake_timeout(m_conn, &kRpcTimeout);
        amqp_set_rpc_timeout(m_conn, &kRpcTimeout);
        amqp_socket_t* socket = amqp_tcp_socket_new(m_conn);
        if (!socket)
            return failConnection(QStringLiteral("no socket"));
        const int rc = amqp_socket_open_noblock(socket, b.host.c_str(), b.port, &kConnectTimeout);
        if (rc != AMQP_STATUS_OK)
            return failConnection(QString::fromUtf8(amqp_error_string2(rc)));
        const amqp_rpc_reply_t login = amqp_login(m_conn, "/", 0, AMQP_DEFAULT_FRAME_SIZE, kHeartbeatSeconds,
            AMQP_SASL_METHOD_PLAIN, b.user.c_str(), b.password.c_str());
        if (login.reply_type != AMQP_RESPONSE_NORMAL)
            return failConnection(describe(login));
        if (!openChannel())
            return false;
        if (!m_outage)
            toOwner([o = m_owner] { o->onConnected(QString()); });
        return true;
    }

    bool failConnection(const QString& why)
    {
        // During an outage only its first and its last line are logged.
        if (!m_outage)
            qWarning().noquote() << "rabbitmq: connection failed:" << why;
        destroyConnection();
        return false;
    }

    // The broker is gone (or never answered): try again after a pause.
    void beginOutage()
    {
        if (!m_haveBroker || m_outage)
            return;
        m_outage = true;
        m_outageStart = Clock::now();
        m_attempts = 0;
        m_pause = kFirstRetryPause;
        m_nextAttempt = m_outageStart + m_pause;
    }

    // One attempt; on success the queues asked for are declared and consumed
    // again (the broker has dropped them with the connection).
    void reconnect()
    {
        ++m_attempts;
        if (!openConnection(m_broker)) {
            m_pause = std::min(m_pause * 2, kLastRetryPause);
            m_nextAttempt = Clock::now() + m_pause;
            return;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_outageStart).count();
        int queues = 0;
        for (const std::string& q : m_wanted) {
            if (!m_conn)
                break;
            if (declareAndConsume(q, /*quiet*/ true))
                ++queues;
        }
        if (!m_conn)
            return; // lost again at once: the outage goes on, still logged once
        m_outage = false;
        const QString note = QStringLiteral("(reconnected after %1 s, %2 attempt(s), %3 queue(s) consumed again)")
                                 .arg(seconds)
                                 .arg(m_attempts)
                                 .arg(queues);
        toOwner([o = m_owner, note] { o->onConnected(note); });
    }

    bool openChannel()
    {
        ++m_channel;
        amqp_channel_open(m_conn, m_channel);
        const amqp_rpc_reply_t r = amqp_get_rpc_reply(m_conn);
        if (r.reply_type != AMQP_RESPONSE_NORMAL)
            return failConnection(QStringLiteral("channel: ") + describe(r));
        return true;
    }

    void closeConnection(bool graceful)
    {
        if (!m_conn)
            return;
        if (graceful) {
            amqp_channel_close(m_conn, m_channel, AMQP_REPLY_SUCCESS);
            amqp_connection_close(m_conn, AMQP_REPLY_SUCCESS);
        }
        destroyConnection();
        toOwner([o = m_owner] { o->onDisconnected(); });
    }

    void destroyConnection()
    {
        if (m_conn)
            amqp_destroy_connection(m_conn);
        m_conn = nullptr;
        m_channel = 0;
        m_consumed.clear();
    }

    void connectionLost(const QString& why)
    {
        if (!m_outage)
            qWarning().noquote() << "rabbitmq: connection lost:" << why;
        closeConnection(false);
        beginOutage();
        if (m_outage && m_attempts > 0) {
            // Lost again while the queues were being declared after a
            // reconnection: keep doubling.
            m_pause = std::min(m_pause * 2, kLastRetryPause);
            m_nextAttempt = Clock::now() + m_pause;
        }
    }

    // The broker closed the channel (a refused declaration, say): confirm,
    // and carry the remaining consumers over to a fresh channel.
    void channelClosed(const QString& why)
    {
        qWarning().noquote() << "rabbitmq:" << why;
        amqp_channel_close_ok_t ok {};
        if (amqp_send_method(m_conn, m_channel, AMQP_CHANNEL_CLOSE_OK_METHOD, &ok) != AMQP_STATUS_OK) {
            connectionLost(QStringLiteral("cannot confirm the channel close"));
            return;
        }
        const std::set<std::string> queues = m_consumed;
        m_consumed.clear();
        if (!openChannel()) {
            toOwner([o = m_owner] { o->onDisconnected(); });
            beginOutage();
            return;
        }
        for (const std::string& q : queues)
            declareAndConsume(q);
    }

    // After an RPC that did not succeed.
    void rpcFailed(const amqp_rpc_reply_t& r, const QString& what)
    {
        if (r.reply_type == AMQP_RESPONSE_SERVER_EXCEPTION && r.reply.id == AMQP_CHANNEL_CLOSE_METHOD) {
            channelClosed(what + QStringLiteral(": ") + describe(r));
            return;
        }
        if (r.reply_type == AMQP_RESPONSE_SERVER_EXCEPTION && r.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
            amqp_connection_close_ok_t ok {};
            amqp_send_method(m_conn, 0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
        }
        connectionLost(what + QStringLiteral(": ") + describe(r));
    }

    // quiet: the queue is consumed again after a reconnection, which logs
    // one line for all of them. Returns whether the queue is consumed.
    bool declareAndConsume(const std::string& queue, bool quiet = false)
    {
        const QString name = QString::fromStdString(queue);
        if (!m_conn) {
            qWarning().noquote() << "rabbitmq: not connected, queue not declared:" << name;
            return false;
        }
        const amqp_bytes_t q = bytesOf(queue);
        amqp_queue_declare(m_conn, m_channel, q, /*passive*/ 0, /*durable*/ 1, /*exclusive*/ 0,
            /*auto_delete*/ 1, amqp_empty_table);
        amqp_rpc_reply_t r = amqp_get_rpc_reply(m_conn);
        if (r.reply_type != AMQP_RESPONSE_NORMAL) {
            rpcFailed(r, QStringLiteral("declare ") + name);
            return false;
        }
        // One consumer per queue and connection (tagged with the queue's
        // name), however often the queue is asked for again.
        if (!m_consumed.count(queue)) {
            amqp_basic_consume(m_conn, m_channel, q, /*consumer tag*/ q, /*no_local*/ 0, /*no_ack*/ 1,
                /*exclusive*/ 0, amqp_empty_table);
            r = amqp_get_rpc_reply(m_conn);
            if (r.reply_type != AMQP_RESPONSE_NORMAL) {
                rpcFailed(r, QStringLiteral("consume ") + name);
                return false;
            }
            m_consumed.insert(queue);
        }
        toOwner([o = m_owner, name, quiet] { o->queueDeclared(name, quiet); });
        return true;
    }

    // Frames are read one by one rather than through amqp_consume_message,
    // which holds a whole message body twice (its copy, and every frame
    // until the next release). A body is only logged, so its start is kept
    // and the rest counted.
    void consumeOnce()
    {
        amqp_maybe_release_buffers(m_conn);
        amqp_frame_t frame;
        const int rc = amqp_simple_wait_frame_noblock(m_conn, &frame, &kReadTimeout);
        if (rc == AMQP_STATUS_TIMEOUT)
            return;
        if (rc != AMQP_STATUS_OK) {
            connectionLost(QString::fromUtf8(amqp_error_string2(rc)));
            return;
        }
        if (frame.frame_type != AMQP_FRAME_METHOD)
            return;
        switch (frame.payload.method.id) {
        case AMQP_BASIC_DELIVER_METHOD: {
            const auto* m = static_cast<const amqp_basic_deliver_t*>(frame.payload.method.decoded);
            const QString queue = QString::fromStdString(stringOf(m->consumer_tag));
            QString body;
            if (readContent(frame.channel, &body))
                toOwner([o = m_owner, queue, body] { o->messageReceived(queue, body); });
            break;
        }
        case AMQP_CHANNEL_CLOSE_METHOD: {
            const auto* m = static_cast<const amqp_channel_close_t*>(frame.payload.method.decoded);
            channelClosed(QStringLiteral("channel closed by the broker: %1 %2")
                              .arg(m->reply_code)
                              .arg(QString::fromStdString(stringOf(m->reply_text))));
            break;
        }
        case AMQP_CONNECTION_CLOSE_METHOD: {
            const auto* m = static_cast<const amqp_connection_close_t*>(frame.payload.method.decoded);
            const QString why = QStringLiteral("closed by the broker: %1 %2")
                                    .arg(m->reply_code)
                                    .arg(QString::fromStdString(stringOf(m->reply_text)));
            amqp_connection_close_ok_t ok {};
            amqp_send_method(m_conn, 0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
            connectionLost(why);
            break;
        }
        case AMQP_BASIC_RETURN_METHOD: {
            QString body;
            readContent(frame.channel, &body);
            break;
        }
        default:
            break;
        }
    }

    // The content of the message whose method was just read: its header,
    // then body frames up to the size the header gives. logged: the part of
    // the body a log line keeps (log::outsideText). Each frame's memory is
    // given back to the library before the next is read, so a message of any
    // size costs about one frame. False when the connection was lost on the
    // way (logged).
    bool readContent(amqp_channel_t channel, QString* logged)
    {
        amqp_frame_t frame;
        if (!nextContentFrame(channel, AMQP_FRAME_HEADER, &frame))
            return false;
        const uint64_t size = frame.payload.properties.body_size;
        QByteArray start;
        uint64_t read = 0;
        while (read < size) {
            amqp_maybe_release_buffers_on_channel(m_conn, channel);
            if (!nextContentFrame(channel, AMQP_FRAME_BODY, &frame))
                return false;
            const amqp_bytes_t& part = frame.payload.body_fragment;
            if (part.len > size - read) {
                connectionLost(QStringLiteral("a message body longer than its header says"));
                return false;
            }
            const size_t room = size_t(log::kOutsideTextBytes - start.size());
            start.append(static_cast<const char*>(part.bytes), int(std::min(part.len, room)));
            read += part.len;
        }
        amqp_maybe_release_buffers_on_channel(m_conn, channel);
        *logged = log::outsideText(start, qint64(size));
        return true;
    }

    // The frames of one message follow each other on its channel; anything
    // else there, or a broker silent in the middle, ends the connection.
    bool nextContentFrame(amqp_channel_t channel, uint8_t type, amqp_frame_t* frame)
    {
        const int rc = amqp_simple_wait_frame_noblock(m_conn, frame, &kRpcTimeout);
        if (rc != AMQP_STATUS_OK) {
            connectionLost(QStringLiteral("in a message: ") + QString::fromUtf8(amqp_error_string2(rc)));
            return false;
        }
        if (frame->channel != channel || frame->frame_type != type) {
            connectionLost(QStringLiteral("a message broken off by a frame of type %1 on channel %2")
                               .arg(frame->frame_type)
                               .arg(frame->channel));
            return false;
        }
        return true;
    }

    Rabbitmq* const m_owner;

    std::mutex m_mutex;
    std::deque<Command> m_commands;
    bool m_stop = false;
    std::thread m_thread;
    const int m_wake; // eventfd: posted commands and stop() wake the worker

    amqp_connection_state_t m_conn = nullptr;
    amqp_channel_t m_channel = 0;
    std::set<std::string> m_consumed;

    // The broker last asked for and the queues asked for on it, kept for
    // reconnecting after an outage.
    Broker m_broker;
    bool m_haveBroker = false;
    std::set<std::string> m_wanted;
    bool m_outage = false;
    Clock::time_point m_outageStart;
    Clock::time_point m_nextAttempt;
    std::chrono::milliseconds m_pause = kFirstRetryPause;
    int m_attempts = 0;
};

Rabbitmq* Rabbitmq::rabbit = nullptr;
QString Rabbitmq::deviceid = QStringLiteral("0");

Rabbitmq* Rabbitmq::Instance()
{
    if (!rabbit) {
        rabbit = new Rabbitmq;
        // The worker must be joined before the application object goes.
        qAddPostRoutine(&Rabbitmq::stopAtExit);
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, rabbit, &Rabbitmq::stop);
    }
    return rabbit;
}

Rabbitmq::Rabbitmq(QObject* parent) : QObject(parent), m_client(new RabbitWorker(this)) { }

Rabbitmq::~Rabbitmq()
{
    delete m_client; // stops and joins the worker first
    if (rabbit == this)
        rabbit = nullptr;
}

void Rabbitmq::start()
{
    m_client->ensureRunning();
    CloudSettings::Endpoint e;
    QString reason;
    if (!CloudSettings::endpoint(CloudSettings::Amqp, CurrentLanguage::getDbsource(), &e, &reason)) {
        qWarning().noquote() << "rabbitmq: no broker configured:" << reason;
        m_client->disconnect();
        return;
    }
    RabbitWorker::Broker b;
    b.host = e.host.toStdString();
    b.port = e.port;
    b.user = e.user.toStdString();
    b.password = e.password.toStdString();
    m_client->connectTo(b);
}

void Rabbitmq::createQueue(QString msg)
{
    deviceid = msg;
    const QString name = msg + uuidgene::getInstance()->getuuid();
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kMaxQueueName) {
        qWarning() << "rabbitmq: queue name of" << utf8.size() << "bytes is too long, not declared";
        return;
    }
    if (!m_client->running()) {
        qWarning() << "rabbitmq: client not started, queue not declared";
        return;
    }
    m_client->declare(utf8.toStdString());
}

void Rabbitmq::stopAtExit()
{
    if (rabbit)
        rabbit->stop();
}

void Rabbitmq::stop()
{
    m_client->stop();
    // Reports the worker queued before it ended are stale now.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_connected = false;
    m_consuming.clear();
}

bool Rabbitmq::isConnected() const
{
    return m_connected;
}

bool Rabbitmq::isConsuming(const QString& queue) const
{
    return m_consuming.contains(queue);
}

void Rabbitmq::queueDeclared(const QString& queue, bool quiet)
{
    if (!m_consuming.contains(queue))
        m_consuming.append(queue);
    if (!quiet)
        qDebug().noquote() << " 开始监听消息[*]" << queue;
}

void Rabbitmq::messageReceived(const QString& queue, const QString& body)
{
    qDebug().noquote() << queue << "-- 收到消息[x]" << body;
    emit reciveRabbit();
}

void Rabbitmq::onConnected(const QString& note)
{
    m_connected = true;
    // After a reconnection the queues consumed again were reported first.
    if (note.isEmpty())
        m_consuming.clear();
    if (note.isEmpty())
        qDebug() << "已连接至rabbitmq";
    else
        qDebug().noquote() << "已连接至rabbitmq" << note;
}

void Rabbitmq::onDisconnected()
{
    m_connected = false;
    m_consuming.clear();
}
