#pragma once

#include <QString>

// Where the cloud service of each region is reached: an INI file named by the
// environment variable VETCHEMDESK_CLOUD_INI, else "cloud.ini" beside the
// executable. Groups "cn" (China) and "en" (overseas); the file is read afresh
// at every call. Hosts, accounts and passwords exist only there: nothing of it
// is built into the program, and none of it may be logged.
//
// Keys of each group (port defaults in brackets):
//   mysql_host, mysql_port [3306], mysql_user, mysql_password, mysql_database [quib]
//   amqp_host, amqp_port [5672], amqp_user, amqp_password
//   register_host, register_port [8080 in cn, 8089 in en]
//   update_host, update_port [8080]          (read from "cn" whatever the region)
//   websocket_host, websocket_port [8090]    (read from "cn" whatever the region)
// Group "info": label_3, label_4, label_6, label_7, label_5, the lines of the
// program's information text in the software-information dialog.
class CloudSettings
{
public:
    enum Service { Mysql, Amqp, Registration, Update, WebSocket };

    struct Endpoint
    {
        QString host;
        int port = 0;
        QString user;     // Mysql and Amqp only
        QString password; // Mysql and Amqp only
        QString database; // Mysql only
    };

    // The file in force: $VETCHEMDESK_CLOUD_INI when set, else cloud.ini in
    // the program's folder.
    static QString filePath();

    // The group a region reads: "cn" for exactly "cn", else "en".
    static QString group(const QString& region);

    // Reads the endpoint of one service for the region. False, with a reason
    // fit for the log (it names the missing key, never a value), when the
    // file is missing or the host is empty.
    static bool endpoint(Service service, const QString& region, Endpoint* out, QString* reason);
};
