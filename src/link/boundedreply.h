#pragma once

#include <QByteArray>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// A network request whose reply is read only up to what its content can be,
// and which ends within a time bound. The program reads its replies whole
// once they have finished; without a bound, a reply that keeps growing (the
// requests are plain HTTP, so anything on the way can send one) is held in
// memory until the process runs out of it, and one that trickles or never
// comes keeps the request open for days.
class BoundedReply
{
public:
    // The update description and the registration answer are JSON objects
    // of a few kilobytes; a release note of a few thousand lines still fits.
    static constexpr qint64 kJsonReplyLimit = 256 * 1024;

    // The whole exchange, from the request to the reply's last byte.
    static constexpr int kDeadlineMs = 30000;
    // The bound given to requests sent from now on: kDeadlineMs unless a
    // test that waits it out has shortened it.
    static int deadlineMs();
    static void setDeadlineMs(int ms);

    // Sends the request and watches its reply: its body is taken as it
    // arrives, so Qt holds no more than a small buffer of it; once the
    // length the reply announces or the bytes it brought pass limit, the
    // request is aborted and oversized() answers true; once deadlineMs() have
    // passed without the whole reply, it is aborted and timedOut() answers
    // true. Either abort emits finished() from within it. The reply is asked
    // for as it stands (no compression), so the bytes counted are the bytes
    // held. Read the body with body(), not from the reply.
    static QNetworkReply* get(QNetworkAccessManager* manager, QNetworkRequest request, qint64 limit = kJsonReplyLimit);
    static QNetworkReply* post(QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body,
        qint64 limit = kJsonReplyLimit);

    // The body the reply brought, whole once it has finished.
    static QByteArray body(QNetworkReply* reply);

    // True when the reply was aborted for its length: its body was cut
    // short and is no reply at all.
    static bool oversized(const QNetworkReply* reply);

    // True when the reply was aborted because it had not come whole within
    // its deadline: the check failed, nobody cancelled it.
    static bool timedOut(const QNetworkReply* reply);

private:
    BoundedReply() = delete;
    static void ownBody(QNetworkRequest* request);
    static QNetworkReply* watch(QNetworkReply* reply, qint64 limit);
};
