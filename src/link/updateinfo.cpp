/*
 * Turns the cloud's update description into an UpdateInfo, compares its version with the running
 * one and vets its download address. It also builds the request that fetches the description,
 * taking host and port from CloudSettings.
 */
#include "updateinfo.h"

#include "cloudsettings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>

UpdateInfo::ParseResult UpdateInfo::parse(const QString& text, UpdateInfo* out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return NotJson;
    if (!doc.isObject())
        return NotObject;
    const QJsonObject v = doc.object().value(QStringLiteral("Vendabrix")).toObject();
    UpdateInfo info;
    info.LatestVerison = v.value(QStringLiteral("LatestVerison")).toString();
    info.Url = v.value(QStringLiteral("Url")).toString();
    info.UpdateTime = v.value(QStringLiteral("UpdateTime")).toString();
    info.ReleaseNote = v.value(QStringLiteral("ReleaseNote")).toString();
    // With a null out only the result is given; on NotJson or NotObject, out is left untouched.
    if (out)
        *out = info;
    return Parsed;
}

QString UpdateInfo::programVersion()
{
    return QStringLiteral("v2.9c1");
}

bool UpdateInfo::isNewerThan(const QString& currentVersion) const
{
    // QString order: "v2.10" is not newer than "v2.9c1", since '1' sorts before '9'.
    return LatestVerison > currentVersion;
}

QUrl UpdateInfo::downloadUrl() const
{
    const QUrl url(Url, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

bool UpdateInfo::makeRequest(QNetworkRequest* request)
{
    CloudSettings::Endpoint e;
    QString reason;
    if (!CloudSettings::endpoint(CloudSettings::Update, QStringLiteral("cn"), &e, &reason)) {
        qWarning().noquote() << "update check not sent:" << reason;
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(e.host);
    url.setPort(e.port);
    url.setPath(QStringLiteral("/qt/software_update.json"));
    // A host text that is not a valid host name makes the URL invalid; request is then left
    // untouched.
    if (!url.isValid()) {
        qWarning() << "update check not sent: the update host setting is not a host name";
        return false;
    }
    QNetworkRequest r(url);
    r.setRawHeader("User-Agent", "RT-Thread ART");
    *request = r;
    return true;
}
