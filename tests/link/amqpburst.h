#pragma once

// Messages published to the RabbitMQ peer the way a busy cloud sends them:
// back to back on one connection, as fast as the broker takes them.
#include "cloudini.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <amqp.h>
#include <amqp_tcp_socket.h>

namespace AmqpBurst {

// Declares the queue as the program's client does (durable, auto-delete)
// and publishes the bodies to it through the default exchange; true once
// the broker has taken every one of them.
inline bool publish(const QString& queue, const QList<QByteArray>& bodies)
{
    amqp_connection_state_t conn = amqp_new_connection();
    const auto end = qScopeGuard([conn] {
        amqp_connection_close(conn, AMQP_REPLY_SUCCESS);
        amqp_destroy_connection(conn);
    });
    amqp_socket_t* socket = amqp_tcp_socket_new(conn);
    const timeval timeout {10, 0};
    if (!socket
        || amqp_socket_open_noblock(
               socket, qPrintable(CloudIni::peer("VCD_AMQP_HOST")), CloudIni::peer("VCD_AMQP_PORT").toInt(), &timeout)
            != AMQP_STATUS_OK)
        return false;
    const QByteArray user = CloudIni::peer("VCD_AMQP_USER").toUtf8();
    const QByteArray password = CloudIni::peer("VCD_AMQP_PASSWORD").toUtf8();
    if (amqp_login(
            conn, "/", 0, AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN, user.constData(), password.constData())
            .reply_type
        != AMQP_RESPONSE_NORMAL)
        return false;
    amqp_channel_open(conn, 1);
    if (amqp_get_rpc_reply(conn).reply_type != AMQP_RESPONSE_NORMAL)
        return false;
    const QByteArray name = queue.toUtf8();
    const amqp_bytes_t q {size_t(name.size()), const_cast<char*>(name.constData())};
    amqp_queue_declare(conn, 1, q, 0, /*durable*/ 1, 0, /*auto_delete*/ 1, amqp_empty_table);
    if (amqp_get_rpc_reply(conn).reply_type != AMQP_RESPONSE_NORMAL)
        return false;
    for (const QByteArray& body : bodies) {
        const amqp_bytes_t b {size_t(body.size()), const_cast<char*>(body.constData())};
        if (amqp_basic_publish(conn, 1, amqp_empty_bytes, q, 0, 0, nullptr, b) != AMQP_STATUS_OK)
            return false;
    }
    // The broker answers this only after the publishes before it.
    amqp_queue_declare(conn, 1, q, /*passive*/ 1, 0, 0, 0, amqp_empty_table);
    if (amqp_get_rpc_reply(conn).reply_type != AMQP_RESPONSE_NORMAL)
        return false;
    amqp_channel_close(conn, 1, AMQP_REPLY_SUCCESS);
    return true;
}

// The arguments of amqp-publish (amqp-tools) that publish one message to
// the queue through the default exchange, its body given by "-b" or read
// from the standard input.
inline QStringList publishArguments(const QString& queue)
{
    const QString url = QStringLiteral("amqp://%1:%2@%3:%4")
                            .arg(CloudIni::peer("VCD_AMQP_USER"), CloudIni::peer("VCD_AMQP_PASSWORD"),
                                CloudIni::peer("VCD_AMQP_HOST"), CloudIni::peer("VCD_AMQP_PORT"));
    return {"--url", url, "-r", queue};
}

// Writes a body of size bytes, start then 'x' to the end, for amqp-publish
// to read: the process that waits for it holds none of it.
inline bool writeBody(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
        return false;
    const QByteArray filler(1 << 20, 'x');
    for (qint64 left = size - start.size(); left > 0; left -= filler.size()) {
        if (file.write(filler.constData(), qMin(left, qint64(filler.size()))) <= 0)
            return false;
    }
    return file.flush() && file.size() == size;
}

// count bodies "new report 1", "new report 2", ...
inline QList<QByteArray> reports(int count)
{
    QList<QByteArray> bodies;
    for (int i = 1; i <= count; ++i)
        bodies << "new report " + QByteArray::number(i);
    return bodies;
}

} // namespace AmqpBurst
