#include "boundedreply.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

namespace {
const char kOversized[] = "vcd_oversized";
}

void BoundedReply::limit(QNetworkReply* reply, qint64 limit)
{
    if (!reply)
        return;
    // Nothing is read before the reply finishes, so what it holds is all it
    // has brought. The length a server announces is refused before its body.
    auto check = [reply, limit] {
        if (reply->isFinished() || oversized(reply))
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((announced.isValid() && announced.toLongLong() > limit) || reply->bytesAvailable() > limit) {
            qWarning().noquote() << "reply from" << reply->url().path() << "refused: longer than" << limit << "bytes";
            reply->setProperty(kOversized, true);
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
}

bool BoundedReply::oversized(const QNetworkReply* reply)
{
    return reply && reply->property(kOversized).toBool();
}
