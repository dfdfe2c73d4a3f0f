#pragma once

#include "indexdb.h"

#include <QString>
#include <QVector>

#include <functional>

// Brings the reports of the clinic's registered devices from the cloud
// database into the network-mode store, on the application's default
// connection. No widgets: the main window shows the outcome.
//
// Each account's reports are stored in one transaction that is rolled back
// on the first refused insert, so a device never keeps half a fetch and the
// next pass (fetching from the number of records stored) completes it.
class CloudFetch
{
public:
    enum Outcome {
        Completed,      // every account done; received tells whether anything came
        NoAccounts,     // no device account stored
        NetworkFailure, // a remote read or write failed
        AccountChanged, // device holds the serial whose registration no longer matches
        StoreClosed,    // the default connection is closed (a restore is running)
        StoreFailure    // a local store refused the accounts' read, a count or the reports
    };

    struct Result
    {
        Outcome outcome = Completed;
        QString device;    // the serial of an AccountChanged outcome
        int accounts = 0;  // accounts stored
        int completed = 0; // accounts fetched and stored
        int received = 0;  // reports stored
    };

    // The pass of the fetch button. Per account in table order: registration
    // check (password compared with the stored hash), clinic data written to
    // the device's cloud row when any of name, address or phone is set, the
    // device's reports after the number stored locally, stored in order.
    // The first failure ends the pass; accounts before it keep their reports.
    // registerDevice, when set, is called after each stored account.
    Result fetch();

    // The quiet pass of a notification: only when network mode is stored;
    // no clinic data, no password check, no registration. A failed remote
    // read ends it; a store that refuses an account's reports skips that
    // account. stored, when set, is called after each account's commit that
    // stored reports.
    void fetchQuietly();

    std::function<void(const QString& serial)> registerDevice;
    std::function<void()> stored;

    // False while a restore has the store closed.
    static bool storeOpen();

private:
    enum DeviceResult { DeviceStored, RemoteFailed, StoreFailed };
    // Fetches the device's missing reports and stores them in one
    // transaction; on a failure nothing of the device is kept.
    DeviceResult fetchDevice(const QString& serial, int* received);

    Indexdb m_indexdb;
};
