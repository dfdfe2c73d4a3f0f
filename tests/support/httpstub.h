#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QThread>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server for tests: records every request and answers each
// with the status and body chosen last (or not at all, when silent).
class HttpStub : public QObject
{
    Q_OBJECT
public:
    // How a reply's body travels. The body given to setReply() is sent as it
    // stands: with an encoding named, it must already be encoded so.
    struct Delivery
    {
        QByteArray contentEncoding; // the Content-Encoding header; none when empty
        bool chunked = false;       // chunked transfer, no Content-Length
        int trickleMs = 0;          // one body byte per interval instead of all at once
        // A Content-Length other than the body's (not chunked). When it
        // announces more than the body, the connection is held open after
        // the body until the client closes it.
        qint64 announcedLength = -1;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;                      // as sent, query included
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit HttpStub(QObject* parent = nullptr);

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }

    void setReply(
        int status, const QByteArray& body, const QByteArray& contentType = QByteArrayLiteral("application/json"));
    void setReply(int status, const QByteArray& body, const QByteArray& contentType, const Delivery& delivery);
    // Silent: requests are read and recorded but never answered.
    void setSilent(bool silent) { m_silent = silent; }
    // A body that keeps coming: `piece` repeated as fast as the client takes
    // it, until `total` body bytes were sent (then the stub closes, so it
    // stops by itself) or the client closes first. No Content-Length, unless
    // announcedLength is 0 or more; chunked, every piece goes as a chunk of
    // its own. Replaced by the next setReply().
    void setEndlessReply(
        int status, const QByteArray& piece, qint64 total, qint64 announcedLength = -1, bool chunked = false);
    // Body bytes handed to the connection of the last endless reply so far,
    // and whether its client closed the connection before `total`.
    qint64 bytesStreamed() const { return m_streamed; }
    bool streamCutByClient() const { return m_streamCut; }

    const QList<Request>& requests() const { return m_requests; }

    // Connections the client closed before the whole reply was sent (the
    // endless and the trickling replies count here), so far.
    int repliesCutByClient() const { return m_cutReplies; }

    // n bytes of zeros compressed as a server sends them for the encoding
    // "gzip" or "deflate" (a zlib stream): a gigabyte takes about a megabyte.
    // Made without holding the n bytes; kept for the next call.
    static QByteArray compressedZeros(qint64 n, const QByteArray& encoding);

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void stream(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QList<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "application/json";
    Delivery m_delivery;
    int m_cutReplies = 0;
    bool m_silent = false;
    // The endless reply, when chosen.
    bool m_endless = false;
    QByteArray m_piece;
    qint64 m_total = 0;
    qint64 m_announced = -1;
    bool m_chunkedStream = false;
    qint64 m_streamed = 0;
    bool m_streamCut = false;
};

// An HttpStub on 127.0.0.1 living on a thread of its own, so it sends as fast
// as the client takes its bytes however busy the thread that made it is.
class ThreadedHttpStub
{
public:
    ThreadedHttpStub();
    ~ThreadedHttpStub();
    // 0 when the stub could not listen.
    quint16 port() const { return m_port; }
    void setEndlessReply(
        int status, const QByteArray& piece, qint64 total, qint64 announcedLength = -1, bool chunked = false);
    qint64 bytesStreamed();
    // Holds the calling thread without turning its event loop until the stub
    // has sent `bytes`, has sent nothing for half a second, or `ms` have
    // passed: what arrives meanwhile is taken only by threads other than the
    // caller's.
    void holdCallerWhileSending(qint64 bytes, int ms);

private:
    void onStubThread(const std::function<void()>& run);
    QThread m_thread;
    QObject m_inThread;
    HttpStub* m_stub = nullptr;
    quint16 m_port = 0;
};
