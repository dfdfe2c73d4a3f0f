#pragma once

#include <QString>
#include <QVariantMap>

// The test peers' coordinates come from the environment written by
// scripts/peers/*.sh (source $VCD_PEER_ENV to run a test by hand).
namespace CloudIni {

// The value of a peer variable; empty when the peer was not started.
QString peer(const char* name);

// True when every named peer variable is set; else names the first missing.
bool havePeers(std::initializer_list<const char*> names, QString* missing);

// Writes path as a cloud settings file whose "cn" region points at the peers
// on VCD_MYSQL_HOST / VCD_AMQP_HOST (127.0.0.1) and whose "en" region points
// at VCD_MYSQL_HOST2 (127.0.0.2), with the peers' accounts. Keys of
// overrides ("cn/register_port", ...) replace or add values; an invalid
// QVariant removes the key. Sets VETCHEMDESK_CLOUD_INI to path.
void write(const QString& path, const QVariantMap& overrides = {});

} // namespace CloudIni
