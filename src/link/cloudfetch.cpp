#include "cloudfetch.h"

#include "database.h"
#include "devicevo.h"
#include "hospitalsettings.h"
#include "mysqldatadb.h"
#include "resultsorder.h"
#include "userdb.h"
#include "uservo.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtConcurrent>

namespace {

// Reports ordered and stored at a time by a fetch.
const int kStoreBatch = 500;

struct ClinicData
{
    QString name;
    QString address;
    QString phone;
    bool isSet() const { return !name.isEmpty() || !address.isEmpty() || !phone.isEmpty(); }
};

ClinicData readClinicData()
{
    const HospitalSettings::Clinic clinic = HospitalSettings::readClinic();
    return {clinic.hospital, clinic.address, clinic.phone};
}

QSqlDatabase store()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

} // namespace

bool CloudFetch::storeOpen()
{
    return store().isOpen();
}

CloudFetch::DeviceResult CloudFetch::fetchDevice(const QString& serial, int* received)
{
    // Everything stored for the device counts, recycle bin and records without
    // results included, so a deleted record is not fetched again.
    QueryFilter filter;
    filter.machineid = serial;
    int stored = 0;
    if (!m_indexdb.countForWeb(filter, stored))
        return StoreFailed;

    QSqlDatabase db = store();
    if (!db.transaction()) {
        qWarning().noquote() << "cloud fetch: no transaction on the store:" << db.lastError().text();
        return StoreFailed;
    }
    auto rollBack = [&db] {
        if (!db.rollback())
            qWarning().noquote() << "cloud fetch: rollback failed:" << db.lastError().text();
    };

    // The reports are ordered and stored a batch at a time, all in the one
    // transaction: the memory of one batch serves the next, where holding
    // every report of a large fetch at once (results texts twice, before
    // and after ordering) costs more than storing them. Ordering parses and
    // rewrites every results text: a batch is ordered on the other cores
    // while the next one is read.
    int taken = 0;
    bool storedAll = true;
    QVector<PanelChkResult> ordering;
    QFuture<void> ordered;
    auto storeOrdered = [&] {
        ordered.waitForFinished();
        if (storedAll && !ordering.isEmpty()) {
            storedAll = m_indexdb.insertAll(ordering);
            taken += ordering.size();
        }
        ordering.clear();
    };
    MysqlDatadb remote;
    const bool fetched = remote.findReport(serial, stored, kStoreBatch, [&](QVector<PanelChkResult>& reports) {
        storeOrdered();
        if (!storedAll)
            return false;
        ordering.swap(reports);
        ordered = QtConcurrent::map(ordering, [](PanelChkResult& r) {
            if (r.testresults.isEmpty()) {
                r.status = 0;
            } else {
                r.testresults = orderTestResults(r.testresults);
                r.status = 1;
            }
        });
        return true;
    });
    storeOrdered();
    if (!storedAll) {
        rollBack();
        qWarning().noquote() << "cloud fetch: device" << serial << "not stored, rolled back";
        return StoreFailed;
    }
    if (!fetched) {
        rollBack();
        return RemoteFailed;
    }
    if (!db.commit()) {
        qWarning().noquote() << "cloud fetch: commit failed:" << db.lastError().text();
        rollBack();
        return StoreFailed;
    }
    if (received)
        *received += taken;
    return DeviceStored;
}

CloudFetch::Result CloudFetch::fetch()
{
    Result result;
    if (!storeOpen()) {
        result.outcome = StoreClosed;
        return result;
    }
    const ClinicData clinic = readClinicData();

    QVector<DeviceVo> accounts;
    Userdb userdb;
    if (!userdb.find(accounts)) {
        result.outcome = StoreFailure;
        return result;
    }
    result.accounts = accounts.size();
    if (accounts.isEmpty()) {
        result.outcome = NoAccounts;
        return result;
    }
    qDebug().noquote() << "cloud fetch: accounts" << accounts.size() << "first" << accounts.first().devicename;

    MysqlDatadb remote;
    for (const DeviceVo& account : accounts) {
        const QString& serial = account.devicename;

        QVector<UserVo> registrations;
        if (!remote.findUser(serial, registrations)) {
            result.outcome = NetworkFailure;
            return result;
        }
        if (registrations.isEmpty() || !userdb.checkPassword(account, registrations.first().devicepassword)) {
            result.outcome = AccountChanged;
            result.device = serial;
            return result;
        }
        // Only a device whose account still holds goes on to carry the
        // clinic's data.
        if (clinic.isSet() && !remote.updateInfomation(clinic.name, clinic.phone, clinic.address, serial)) {
            result.outcome = NetworkFailure;
            return result;
        }
        switch (fetchDevice(serial, &result.received)) {
        case DeviceStored:
            break;
        case RemoteFailed:
            result.outcome = NetworkFailure;
            return result;
        case StoreFailed:
            result.outcome = StoreFailure;
            return result;
        }
        ++result.completed;
        if (registerDevice)
            registerDevice(serial);
    }
    result.outcome = Completed;
    return result;
}

void CloudFetch::fetchQuietly()
{
    qDebug() << "--------自动获取网络数据--------";
    if (DataBase::storeMode() != QLatin1String("3"))
        return;
    if (!storeOpen())
        return;

    QVector<DeviceVo> accounts;
    if (!Userdb().find(accounts) || accounts.isEmpty())
        return;

    for (const DeviceVo& account : accounts) {
        const DeviceResult r = fetchDevice(account.devicename, nullptr);
        if (r == RemoteFailed)
            return;
        if (r == DeviceStored && stored)
            stored();
        qDebug().noquote() << "---设备：" + account.devicename + "已完成数据同步";
    }
}
