#pragma once

#include <QtGlobal>

class QNetworkReply;

// A network reply read only up to what its content can be. The program reads
// its replies whole once they have finished; without a bound, a reply that
// keeps growing (the requests are plain HTTP, so anything on the way can
// send one) is held in memory until the process runs out of it.
class BoundedReply
{
public:
    // The update description and the registration answer are JSON objects
    // of a few kilobytes; a release note of a few thousand lines still fits.
    static constexpr qint64 kJsonReplyLimit = 256 * 1024;

    // Watches reply from now on: once its announced length or the bytes it
    // holds pass limit, the request is aborted (finished() is emitted from
    // within that abort) and oversized() answers true. Call it right after
    // the request is sent, before events are processed.
    static void limit(QNetworkReply* reply, qint64 limit = kJsonReplyLimit);

    // True when limit() aborted the reply: its body was cut short and is
    // no reply at all.
    static bool oversized(const QNetworkReply* reply);

private:
    BoundedReply() = delete;
};
