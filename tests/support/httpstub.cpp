/*
 * Serves canned HTTP replies to tests over local TCP. Each connection's bytes are buffered until a
 * full head and its Content-Length body have arrived; the request is then recorded and signalled,
 * and one reply goes out, either whole, trickled on a timer, or streamed endlessly as the socket
 * drains. setReply and setEndlessReply only change members that are read when the next request
 * arrives, so they must be called before the client sends. A socket flagged done before it
 * disconnects counts as a complete reply, and any other disconnect counts as cut. ThreadedHttpStub
 * builds the stub on a thread of its own and runs every access to it there through a blocking
 * queued call.
 */
#include "httpstub.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

namespace {
// Set on a connection once the stub has sent all it meant to send on it.
const char kDone[] = "vcd_done";
} // namespace

HttpStub::HttpStub(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpStub::onNewConnection);
}

bool HttpStub::listen(const QHostAddress& address, quint16 port)
{
    // With port 0 the system picks a free port, which port() then reports.
    return m_server.listen(address, port);
}

void HttpStub::setReply(int status, const QByteArray& body, const QByteArray& contentType)
{
    setReply(status, body, contentType, Delivery());
}

void HttpStub::setReply(int status, const QByteArray& body, const QByteArray& contentType, const Delivery& delivery)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
    m_delivery = delivery;
    // Clearing the endless flag sends the next request down the answer() path instead of the
    // streaming one.
    m_endless = false;
}

void HttpStub::setEndlessReply(int status, const QByteArray& piece, qint64 total, qint64 announcedLength, bool chunked)
{
    m_status = status;
    m_endless = true;
    m_piece = piece;
    m_total = total;
    // A chunked stream never announces a length, so no Content-Length header is written for it.
    // The Content-Type kept is the one from the last setReply, or the default.
    m_announced = chunked ? -1 : announcedLength;
    m_chunkedStream = chunked;
}

void HttpStub::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Parenting the socket to the stub deletes it with the stub even if the client never
        // disconnects.
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Only the paths that finished sending set kDone before closing. Any other disconnect
            // counts as a cut reply, including a client closing a held or trickling reply.
            if (!socket->property(kDone).toBool())
                ++m_cutReplies;
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpStub::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Takes requests from the buffer one after another. Only silent mode goes on to the next one,
    // because every answer ends by returning.
    for (;;) {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        // A head that is not complete yet waits for the next readyRead.
        if (headEnd < 0)
            return;
        Request request;
        // The lines are split on '\n' and trimmed, which drops each '\r'. A first line such as
        // "GET /a?b=1 HTTP/1.1" gives method "GET" and path "/a?b=1".
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            // Lines with no name before the colon are skipped.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing or non-numeric Content-Length gives 0, which means an empty body.
        const int length = request.headers.value("content-length", "0").toInt();
        // For example, with the head ending at 40 and a length of 10, the code waits until 54
        // bytes are buffered.
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        // Removing the consumed bytes puts the next pipelined request at the start of the buffer.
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
            if (m_chunkedStream)
                head += "Transfer-Encoding: chunked\r\n";
            head += "Connection: close\r\n\r\n";
            socket->write(head);
            // These counters are reset for each endless reply, so bytesStreamed and
            // streamCutByClient describe only the latest one.
            m_streamed = 0;
            m_streamCut = false;
            // Kept at most a few pieces ahead of what the connection took.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
            // A disconnect before total bytes were handed over marks the stream as cut.
            connect(socket, &QTcpSocket::disconnected, this, [this] {
                if (m_streamed < m_total)
                    m_streamCut = true;
            });
            stream(socket);
            return;
        }
        answer(socket);
        return;
    }
}

void HttpStub::answer(QTcpSocket* socket)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) + " Stub\r\n";
    head += "Content-Type: " + m_contentType + "\r\n";
    if (!m_delivery.contentEncoding.isEmpty())
        head += "Content-Encoding: " + m_delivery.contentEncoding + "\r\n";
    if (m_delivery.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: "
            + QByteArray::number(m_delivery.announcedLength >= 0 ? m_delivery.announcedLength : m_body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // A held reply announces more than it sends. For example, announcedLength 100 with a 10-byte
    // body keeps the connection open after the body.
    const bool held = !m_delivery.chunked && m_delivery.announcedLength > m_body.size();

    // What goes out after the head, in the pieces it is written in: a byte
    // (or a chunk of one byte) per interval when trickling. A body sent at
    // once is handed over whole, so the stub keeps no second copy of it.
    const int pieceSize = m_delivery.trickleMs > 0 ? 1 : 16 * 1024;
    // Frames a chunk as its hex size, the bytes and a CRLF. For example, 16384 bytes go out as
    // "4000\r\n" followed by the data and "\r\n".
    auto frame = [this](const QByteArray& piece) {
        return m_delivery.chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
    };
    const QByteArray last = m_delivery.chunked ? QByteArrayLiteral("0\r\n\r\n") : QByteArray();

    if (m_delivery.trickleMs <= 0) {
        socket->write(head);
        if (m_delivery.chunked) {
            for (int at = 0; at < m_body.size(); at += pieceSize)
                socket->write(frame(m_body.mid(at, pieceSize)));
        } else {
            socket->write(m_body);
        }
        socket->write(last);
        // A held reply neither sets kDone nor closes, so the client's eventual close is counted as
        // cut.
        if (!held) {
            socket->setProperty(kDone, true);
            socket->disconnectFromHost();
        }
        return;
    }
    // All framed pieces are built up front and captured by value in the timer's lambda.
    QList<QByteArray> pieces;
    for (int at = 0; at < m_body.size(); at += pieceSize)
        pieces.append(frame(m_body.mid(at, pieceSize)));
    if (!last.isEmpty())
        pieces.append(last);
    socket->write(head);
    // The timer is parented to the socket, so it dies with it.
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, timer, pieces, held, next = 0]() mutable {
        // Stops trickling once the client has gone.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return timer->stop();
        if (next < pieces.size())
            socket->write(pieces.at(next++));
        // With an empty, unchunked body, pieces is empty, so the first tick already closes the
        // connection.
        if (next == pieces.size()) {
            timer->stop();
            if (held)
                return;
            socket->setProperty(kDone, true);
            socket->disconnectFromHost();
        }
    });
    timer->start(m_delivery.trickleMs);
}

void HttpStub::stream(QTcpSocket* socket)
{
    // An empty piece would never advance m_streamed, so streaming stops here instead of looping.
    if (socket->state() != QAbstractSocket::ConnectedState || m_piece.isEmpty())
        return;
    // Backpressure: pieces are queued only while fewer than four pieces plus 64 KiB are pending.
    // With 1000-byte pieces, queueing stops at 69536 pending bytes, and bytesWritten resumes it.
    while (m_streamed < m_total && socket->bytesToWrite() < 4 * m_piece.size() + 65536) {
        // The last piece is trimmed to what remains. For example, total 2500 with 1000-byte pieces
        // sends 1000, 1000, then 500.
        const QByteArray piece = m_piece.left(int(qMin<qint64>(m_piece.size(), m_total - m_streamed)));
        const QByteArray framed
            = m_chunkedStream ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
        // A short write is treated as the connection being cut.
        if (socket->write(framed) != framed.size()) {
            m_streamCut = true;
            return;
        }
        m_streamed += piece.size();
        // The zero-length terminating chunk follows the last data chunk.
        if (m_chunkedStream && m_streamed >= m_total)
            socket->write("0\r\n\r\n");
    }
    // The stub closes only after everything is flushed; otherwise a later bytesWritten call
    // reaches this point again.
    if (m_streamed >= m_total && socket->bytesToWrite() == 0) {
        socket->setProperty(kDone, true);
        socket->disconnectFromHost();
    }
}

QByteArray HttpStub::compressedZeros(qint64 n, const QByteArray& encoding)
{
    // Results are cached per size and encoding for the life of the process.
    static QHash<QPair<qint64, QByteArray>, QByteArray> made;
    const auto key = qMakePair(n, encoding);
    if (made.contains(key))
        return made.value(key);
    // zlib's window bits: 15 plus 16 writes the gzip wrapper, 15 alone the
    // zlib one that HTTP's "deflate" names. Run-length matching packs zeros
    // as tightly as the best level, in half the time.
    z_stream z {};
    // On an init failure an empty array is returned, and it is not cached.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, encoding == "gzip" ? 15 + 16 : 15, 9, Z_RLE) != Z_OK)
        return QByteArray();
    // One MiB of zeros is fed repeatedly, so memory stays at that MiB plus the compressed output.
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    char buffer[64 * 1024];
    qint64 left = n;
    int flush = Z_NO_FLUSH;
    do {
        // For example, 2.5 MiB is fed as 1, 1 and 0.5 MiB, with Z_FINISH on the third step. With n
        // = 0, the first step already finishes an empty stream.
        const qint64 step = qMin<qint64>(left, zeros.size());
        left -= step;
        flush = left > 0 ? Z_NO_FLUSH : Z_FINISH;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = uInt(step);
        // A completely filled buffer means deflate may have more output pending, so draining
        // repeats until room is left.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    made.insert(key, out);
    return out;
}

ThreadedHttpStub::ThreadedHttpStub()
{
    m_thread.start();
    // Moving m_inThread makes invokeMethod run the lambdas on the stub's thread. The HttpStub is
    // created there, so its sockets belong to that thread. m_port stays 0 if listen fails.
    m_inThread.moveToThread(&m_thread);
    onStubThread([this] {
        m_stub = new HttpStub;
        if (m_stub->listen())
            m_port = m_stub->port();
    });
}

ThreadedHttpStub::~ThreadedHttpStub()
{
    // The stub is deleted on its own thread, before that thread's event loop is quit.
    onStubThread([this] { delete m_stub; });
    m_thread.quit();
    m_thread.wait();
}

void ThreadedHttpStub::setEndlessReply(
    int status, const QByteArray& piece, qint64 total, qint64 announcedLength, bool chunked)
{
    onStubThread([=] { m_stub->setEndlessReply(status, piece, total, announcedLength, chunked); });
}

qint64 ThreadedHttpStub::bytesStreamed()
{
    qint64 n = 0;
    // The counter is read on the stub's thread, where it is written.
    onStubThread([&] { n = m_stub->bytesStreamed(); });
    return n;
}

void ThreadedHttpStub::holdCallerWhileSending(qint64 bytes, int ms)
{
    // A client that reads only so far ahead stops the stub within moments;
    // one that does not keeps it sending, the slower the busier the machine.
    const int stalledMs = 500;
    QElapsedTimer held;
    held.start();
    QElapsedTimer stalled;
    stalled.start();
    qint64 sent = bytesStreamed();
    // For example, with bytes = 1e9 and ms = 10000, the loop ends after 500 ms with no progress
    // even if far less was sent.
    while (sent < bytes && held.elapsed() < ms && stalled.elapsed() < stalledMs) {
        // Sleeping rather than processing events leaves the caller's own event loop unturned.
        QThread::msleep(20);
        const qint64 now = bytesStreamed();
        if (now != sent)
            stalled.restart();
        sent = now;
    }
}

void ThreadedHttpStub::onStubThread(const std::function<void()>& run)
{
    // The caller blocks until run has finished. This must not be called from the stub's thread,
    // where a blocking queued call would deadlock.
    QMetaObject::invokeMethod(&m_inThread, run, Qt::BlockingQueuedConnection);
}
