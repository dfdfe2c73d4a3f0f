#include "httpstub.h"

#include <QTcpSocket>

HttpStub::HttpStub(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpStub::onNewConnection);
}

bool HttpStub::listen(const QHostAddress& address, quint16 port)
{
    return m_server.listen(address, port);
}

void HttpStub::setReply(int status, const QByteArray& body, const QByteArray& contentType)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
    m_endless = false;
}

void HttpStub::setEndlessReply(int status, const QByteArray& piece, qint64 total, qint64 announcedLength)
{
    m_status = status;
    m_endless = true;
    m_piece = piece;
    m_total = total;
    m_announced = announcedLength;
}

void HttpStub::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpStub::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        m_requests.append(request);
        emit requestReceived();
        if (m_silent)
            continue;
        if (m_endless) {
            QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) + " Stub\r\n";
            head += "Content-Type: " + m_contentType + "\r\n";
            if (m_announced >= 0)
                head += "Content-Length: " + QByteArray::number(m_announced) + "\r\n";
            head += "Connection: close\r\n\r\n";
            socket->write(head);
            m_streamed = 0;
            m_streamCut = false;
            // Kept at most a few pieces ahead of what the connection took.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this] {
                if (m_streamed < m_total)
                    m_streamCut = true;
            });
            stream(socket);
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Stub\r\n";
        reply += "Content-Type: " + m_contentType + "\r\n";
        reply += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n";
        reply += m_body;
        socket->write(reply);
        socket->disconnectFromHost();
        return;
    }
}

void HttpStub::stream(QTcpSocket* socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState || m_piece.isEmpty())
        return;
    while (m_streamed < m_total && socket->bytesToWrite() < 4 * m_piece.size() + 65536) {
        const QByteArray piece = m_piece.left(int(qMin<qint64>(m_piece.size(), m_total - m_streamed)));
        if (socket->write(piece) != piece.size()) {
            m_streamCut = true;
            return;
        }
        m_streamed += piece.size();
    }
    if (m_streamed >= m_total && socket->bytesToWrite() == 0)
        socket->disconnectFromHost();
}
