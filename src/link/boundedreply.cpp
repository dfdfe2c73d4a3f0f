#include "boundedreply.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>

namespace {

const char kOversized[] = "vcd_oversized";
const char kTimedOut[] = "vcd_timedout";
const char kHeld[] = "vcd_held";

// What Qt may hold of a body before it is taken: Qt stops reading the
// connection until it is.
const qint64 kQtBuffer = 64 * 1024;

int deadline = BoundedReply::kDeadlineMs;

// The body taken from a reply so far; a child of the reply, so it goes with it.
class HeldBody : public QObject
{
public:
    HeldBody(QObject* reply, qint64 limit) : QObject(reply), limit(limit) { setObjectName(QLatin1String(kHeld)); }
    const qint64 limit;
    QByteArray bytes;
};

HeldBody* held(QNetworkReply* reply)
{
    return static_cast<HeldBody*>(reply->findChild<QObject*>(QLatin1String(kHeld), Qt::FindDirectChildrenOnly));
}

// Takes what the reply has brought since the last call, and refuses it once
// it is longer than its bound: the announced length before the body.
void take(QNetworkReply* reply, HeldBody* body)
{
    if (BoundedReply::oversized(reply) || BoundedReply::timedOut(reply))
        return;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    bool over = announced.isValid() && announced.toLongLong() > body->limit;
    if (!over) {
        body->bytes += reply->read(body->limit + 1 - body->bytes.size());
        over = body->bytes.size() > body->limit;
    }
    if (!over)
        return;
    qWarning().noquote() << "reply from" << reply->url().path() << "refused: longer than" << body->limit << "bytes";
    body->bytes = QByteArray();
    reply->setProperty(kOversized, true);
    if (!reply->isFinished())
        reply->abort();
}

} // namespace

int BoundedReply::deadlineMs()
{
    return deadline;
}

void BoundedReply::setDeadlineMs(int ms)
{
    deadline = ms;
}

QNetworkReply* BoundedReply::get(QNetworkAccessManager* manager, QNetworkRequest request, qint64 limit)
{
    ownBody(&request);
    return watch(manager->get(request), limit);
}

QNetworkReply* BoundedReply::post(
    QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body, qint64 limit)
{
    ownBody(&request);
    return watch(manager->post(request, body), limit);
}

void BoundedReply::ownBody(QNetworkRequest* request)
{
    // Left to itself, Qt asks for gzip or deflate and inflates whatever
    // arrives in its network thread, before any count here sees it: a
    // megabyte of zeros becomes a gigabyte. Named by the caller, the
    // encoding is not undone, so a server that compresses anyway sends bytes
    // that are counted as they came and are no JSON.
    request->setRawHeader("Accept-Encoding", "identity");
}

QNetworkReply* BoundedReply::watch(QNetworkReply* reply, qint64 limit)
{
    if (!reply)
        return reply;
    // The network thread reads no further ahead than this until the body is
    // taken, and it is taken here as it comes: nothing runs ahead of the count.
    reply->setReadBufferSize(kQtBuffer);
    // A request with a body is handed to the network thread only once this
    // thread's events turn (Qt starts it from the queue), and a limit set
    // before then never gets there: the network thread would read all that
    // comes and queue it here, where it piles up while this thread is busy.
    // Set again from the queue, behind the start, the limit reaches the
    // network thread right after the request, before any byte of the reply.
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(kQtBuffer); }, Qt::QueuedConnection);
    auto* body = new HeldBody(reply, limit);
    auto takeNow = [reply, body] { take(reply, body); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, takeNow);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, takeNow);
    // The last bytes can come with the end; this is emitted before
    // finished(), so the bound is decided before anyone hears of the end.
    QObject::connect(reply, &QNetworkReply::readChannelFinished, reply, takeNow);

    // An idle time-out alone lets a byte a second go on for days.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    const int ms = deadline;
    QObject::connect(timer, &QTimer::timeout, reply, [reply, ms] {
        if (reply->isFinished() || oversized(reply))
            return;
        qWarning().noquote() << "reply from" << reply->url().path() << "ended: not whole within" << ms << "ms";
        reply->setProperty(kTimedOut, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(ms);
    return reply;
}

QByteArray BoundedReply::body(QNetworkReply* reply)
{
    if (!reply)
        return QByteArray();
    HeldBody* body = held(reply);
    if (!body)
        return reply->readAll();
    take(reply, body);
    if (oversized(reply) || timedOut(reply))
        return QByteArray();
    return body->bytes;
}

bool BoundedReply::oversized(const QNetworkReply* reply)
{
    return reply && reply->property(kOversized).toBool();
}

bool BoundedReply::timedOut(const QNetworkReply* reply)
{
    return reply && reply->property(kTimedOut).toBool();
}
