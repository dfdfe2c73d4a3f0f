/*
 * Resolves where each cloud service is reached by reading an INI file afresh at every call.
 * endpoint picks the key prefix and the default port from the service, then reads host and port
 * from the region's group. It adds the account only for the services that have one. A missing file
 * or an empty host returns false and fills reason, when given, with the path and key names only.
 */
#include "cloudsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString CloudSettings::filePath()
{
    const QString fromEnv = qEnvironmentVariable("VETCHEMDESK_CLOUD_INI");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cloud.ini"));
}

QString CloudSettings::group(const QString& region)
{
    return region == QLatin1String("cn") ? QStringLiteral("cn") : QStringLiteral("en");
}

bool CloudSettings::endpoint(Service service, const QString& region, Endpoint* out, QString* reason)
{
    const QString path = filePath();
    if (!QFileInfo(path).isFile()) {
        if (reason)
            *reason = QStringLiteral("cloud settings file %1 not found").arg(path);
        return false;
    }

    QString prefix;
    int defaultPort = 0;
    QString grp = group(region);
    switch (service) {
    case Mysql:
        prefix = QStringLiteral("mysql");
        defaultPort = 3306;
        break;
    case Amqp:
        prefix = QStringLiteral("amqp");
        defaultPort = 5672;
        break;
    case Registration:
        prefix = QStringLiteral("register");
        // Registration alone has a port default that depends on the region: 8080 for cn, 8089 for
        // en.
        defaultPort = grp == QLatin1String("cn") ? 8080 : 8089;
        break;
    case Update:
        // The update file and the WebSocket endpoint live on the China server only.
        prefix = QStringLiteral("update");
        defaultPort = 8080;
        grp = QStringLiteral("cn");
        break;
    case WebSocket:
        prefix = QStringLiteral("websocket");
        defaultPort = 8090;
        grp = QStringLiteral("cn");
        break;
    }

    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(grp);
    Endpoint e;
    e.host = ini.value(prefix + QStringLiteral("_host")).toString().trimmed();
    bool ok = false;
    const int port = ini.value(prefix + QStringLiteral("_port")).toInt(&ok);
    // A port that is missing, not a number or outside 1 to 65535 takes the default: "0" or "70000"
    // for mysql gives 3306.
    e.port = ok && port > 0 && port < 65536 ? port : defaultPort;
    if (service == Mysql || service == Amqp) {
        e.user = ini.value(prefix + QStringLiteral("_user")).toString();
        e.password = ini.value(prefix + QStringLiteral("_password")).toString();
    }
    if (service == Mysql)
        e.database = ini.value(QStringLiteral("mysql_database"), QStringLiteral("quib")).toString();
    ini.endGroup();

    if (e.host.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("no %1_host in group %2 of %3").arg(prefix, grp, path);
        return false;
    }
    // out is written only on success, so a failure leaves the caller's Endpoint as it was.
    if (out)
        *out = e;
    return true;
}
