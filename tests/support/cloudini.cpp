/*
 * Builds cloud settings for tests from the peers' environment. peer reads one variable, havePeers
 * checks a set of them, and write fills a settings file for the "cn" and "en" regions, then points
 * VETCHEMDESK_CLOUD_INI at it. Only the MySQL host differs between the regions.
 */
#include "cloudini.h"

#include <QSettings>

namespace CloudIni {

QString peer(const char* name)
{
    return qEnvironmentVariable(name);
}

bool havePeers(std::initializer_list<const char*> names, QString* missing)
{
    for (const char* n : names) {
        // An unset variable and one set to empty both count as missing.
        if (peer(n).isEmpty()) {
            if (missing)
                *missing = QString::fromLatin1(n);
            return false;
        }
    }
    return true;
}

void write(const QString& path, const QVariantMap& overrides)
{
    QVariantMap v;
    const struct
    {
        const char* group;
        const char* mysqlHost;
    } regions[] = {{"cn", "VCD_MYSQL_HOST"}, {"en", "VCD_MYSQL_HOST2"}};
    for (const auto& r : regions) {
        const QString g = QString::fromLatin1(r.group) + QLatin1Char('/');
        v[g + "mysql_host"] = peer(r.mysqlHost);
        v[g + "mysql_port"] = peer("VCD_MYSQL_PORT");
        v[g + "mysql_user"] = peer("VCD_MYSQL_USER");
        v[g + "mysql_password"] = peer("VCD_MYSQL_PASSWORD");
        v[g + "mysql_database"] = peer("VCD_MYSQL_DATABASE");
        v[g + "amqp_host"] = peer("VCD_AMQP_HOST");
        v[g + "amqp_port"] = peer("VCD_AMQP_PORT");
        v[g + "amqp_user"] = peer("VCD_AMQP_USER");
        v[g + "amqp_password"] = peer("VCD_AMQP_PASSWORD");
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // Applied after the defaults: a valid value wins, and an invalid QVariant, such as
        // {"en/mysql_host", QVariant()}, deletes the key.
        if (it.value().isValid())
            v[it.key()] = it.value();
        else
            v.remove(it.key());
    }
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        // Clears keys left over from an earlier write to the same path.
        ini.clear();
        for (auto it = v.begin(); it != v.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
    }
    qputenv("VETCHEMDESK_CLOUD_INI", path.toLocal8Bit());
}

} // namespace CloudIni
