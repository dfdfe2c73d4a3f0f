/*
 * Registers the running client with the cloud's HTTP service and reads the notification queue
 * prefix from its reply. makeRequest looks up the region's endpoint and builds the form POST, post
 * fills in the stored region and run UUID and sends it through BoundedReply, which caps the
 * reply's size and time. The reply-side queuePrefix first checks BoundedReply's abort reasons,
 * then hands error, status and body to the other overload, which alone decides the result.
 */
#include "registration.h"

#include "boundedreply.h"
#include "cloudsettings.h"
#include "currentlanguage.h"
#include "uuidgene.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

QByteArray Registration::formBody(const QString& machineId, const QString& uuid)
{
    // For example, a serial "a&b=c" becomes "machine_id=a%26b%3Dc"; only '{' and '}' are left
    // unencoded in the UUID.
    return QByteArrayLiteral("machine_id=") + QUrl::toPercentEncoding(machineId) + QByteArrayLiteral("&uuid=")
        + QUrl::toPercentEncoding(uuid, QByteArrayLiteral("{}"));
}

bool Registration::makeRequest(
    const QString& region, const QString& machineId, const QString& uuid, QNetworkRequest* request, QByteArray* body)
{
    CloudSettings::Endpoint e;
    QString reason;
    // The endpoint lookup gives its own reason text, which the log line repeats.
    if (!CloudSettings::endpoint(CloudSettings::Registration, region, &e, &reason)) {
        qWarning().noquote() << "registration not sent:" << reason;
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(e.host);
    url.setPort(e.port);
    url.setPath(QStringLiteral("/quib/rabbit/syc"));
    // An empty or malformed host makes the URL invalid, so nothing is sent to a partial address.
    if (!url.isValid()) {
        qWarning() << "registration not sent: the registration host setting is not a host name";
        return false;
    }
    const QByteArray form = formBody(machineId, uuid);
    QNetworkRequest r(url);
    r.setRawHeader("User-Agent", "RT-Thread ART");
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The length is that of the encoded form.
    r.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    *request = r;
    *body = form;
    return true;
}

QNetworkReply* Registration::post(QNetworkAccessManager* manager, const QString& machineId)
{
    QNetworkRequest request;
    QByteArray body;
    if (!makeRequest(CurrentLanguage::getDbsource(), machineId, uuidgene::getInstance()->getuuid(), &request, &body))
        return nullptr;
    return BoundedReply::post(manager, request, body);
}

bool Registration::queuePrefix(QNetworkReply* reply, QString* msg)
{
    if (!reply)
        return false;
    // The body is read before the abort checks.
    const QByteArray body = BoundedReply::body(reply);
    if (BoundedReply::oversized(reply)) {
        qWarning() << "registration reply ignored: the body is not a JSON object";
        return false;
    }
    if (BoundedReply::timedOut(reply)) {
        qWarning() << "registration reply ignored: no whole answer in time";
        return false;
    }
    return queuePrefix(reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute), body, msg);
}

bool Registration::queuePrefix(
    QNetworkReply::NetworkError error, const QVariant& status, const QByteArray& body, QString* msg)
{
    if (error != QNetworkReply::NoError) {
        qWarning() << "registration reply ignored: network error" << error;
        return false;
    }
    // No status at all (no HTTP answer) is refused too; it is logged as 0.
    if (!status.isValid() || status.toInt() != 200) {
        qWarning() << "registration reply ignored: HTTP status" << status.toInt();
        return false;
    }
    QJsonParseError parseError;
    // Decoding and re-encoding turns invalid UTF-8 bytes into replacement characters before
    // parsing.
    const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "registration reply ignored: the body is not a JSON object";
        return false;
    }
    // A missing or non-text "msg" still succeeds, leaving *msg empty.
    if (msg)
        *msg = doc.object().value(QStringLiteral("msg")).toString();
    return true;
}
