#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkRequest;

// The client registration with the cloud's HTTP service: after a device's
// fetch, POST "/quib/rabbit/syc" with the form "machine_id=<serial>&uuid=<run
// UUID>" to the current region's server; a reply with status 200 and a JSON
// object names the prefix of the notification queue in its member "msg".
class Registration
{
public:
    // The form body, both values percent-encoded (the UUID's braces kept, as
    // the service expects them), so '&', '=' or '+' in a serial cannot add
    // or change a field.
    static QByteArray formBody(const QString& machineId, const QString& uuid);

    // The request and body for the region; false, with a log line, when the
    // region's registration host is not configured.
    static bool makeRequest(const QString& region, const QString& machineId, const QString& uuid,
        QNetworkRequest* request, QByteArray* body);

    // Posts the registration of machineId for the stored region and the run
    // UUID through manager; nullptr when not configured. A reply longer than
    // BoundedReply::kJsonReplyLimit is aborted as it arrives, and one not
    // whole within BoundedReply::deadlineMs() when that time is up.
    static QNetworkReply* post(QNetworkAccessManager* manager, const QString& machineId);

    // The reply rule: true, with the queue prefix in *msg ("msg" as text, a
    // missing or non-text member reads as empty), only for a transfer without
    // error, status 200 and a body that is a JSON object. Anything else is
    // logged and gives false; a reply aborted for its length counts as a
    // body that is no JSON, one aborted for its time as no answer. Reads the
    // reply's body.
    static bool queuePrefix(QNetworkReply* reply, QString* msg);
    static bool queuePrefix(
        QNetworkReply::NetworkError error, const QVariant& status, const QByteArray& body, QString* msg);
};
