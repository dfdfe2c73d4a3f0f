#include "cloudfetch.h"

#include "database.h"
#include "devicevo.h"
#include "hospitalsettings.h"
#include "mysqldatadb.h"
#include "resultsorder.h"
#include "userdb.h"
#include "uservo.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtConcurrent>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Reports ordered and stored at a time by a fetch.
const int kStoreBatch = 500;

// Ordering parses and rewrites every results text; a report without
// results is stored with status 0, so no list shows it. A text that cannot
// be ordered (not a JSON array, e.g. cut short in transit) is stored as
// received: the fetch never asks for that report again, and the record
// then shows its results as unreadable rather than as none.
void orderReport(PanelChkResult& r)
{
    if (r.testresults.isEmpty()) {
        r.status = 0;
        return;
    }
    const QString ordered = orderTestResults(r.testresults);
    if (!ordered.isEmpty() || QJsonDocument::fromJson(r.testresults.toUtf8()).isArray())
        r.testresults = ordered;
    r.status = 1;
}

// The batches of a fetch, ordered on the pool's threads and stored in the
// order given on a thread of their own, while the window's thread reads the
// next ones from the cloud. The store's connection is the storing thread's
// from the first batch until finish() returns; the window's thread leaves
// it alone meanwhile.
class BatchStore
{
public:
    // The inserter is the storing thread's until finish() hands it back.
    explicit BatchStore(RecordInserter& inserter) : m_inserter(inserter), m_thread([this] { store(); })
    {
        m_inserter.handTo(m_thread.get_id());
    }
    ~BatchStore() { finish(); }
    BatchStore(const BatchStore&) = delete;
    BatchStore& operator=(const BatchStore&) = delete;

    // Takes the reports (leaving the vector empty) and queues them; false
    // once a report has been refused, and then they are not stored.
    bool add(QVector<PanelChkResult>& reports)
    {
        auto batch = std::make_shared<Batch>();
        batch->reports.swap(reports);
        batch->ordered = QtConcurrent::map(batch->reports, orderReport);
        std::unique_lock<std::mutex> lock(m_lock);
        m_room.wait(lock, [this] { return m_queue.size() < kQueued || m_refused; });
        if (m_refused) {
            lock.unlock();
            batch->ordered.waitForFinished();
            return false;
        }
        m_queue.push_back(std::move(batch));
        m_work.notify_one();
        return true;
    }

    // Waits until every queued batch is stored; true when all were.
    bool finish()
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_closed = true;
        }
        m_work.notify_one();
        if (m_thread.joinable()) {
            m_thread.join();
            m_inserter.handTo(std::this_thread::get_id());
        }
        return !m_refused;
    }

private:
    // Batches waiting to be stored: enough to keep both sides busy, few
    // enough to hold little memory.
    static constexpr size_t kQueued = 4;

    struct Batch
    {
        QVector<PanelChkResult> reports;
        QFuture<void> ordered;
    };

    void store()
    {
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_work.wait(lock, [this] { return !m_queue.empty() || m_closed; });
                if (m_queue.empty())
                    return;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_room.notify_one();
            batch->ordered.waitForFinished();
            if (m_refused)
                continue;
            for (const PanelChkResult& r : qAsConst(batch->reports)) {
                if (!m_inserter.insert(r)) {
                    {
                        const std::lock_guard<std::mutex> lock(m_lock);
                        m_refused = true;
                    }
                    m_room.notify_one();
                    break;
                }
            }
        }
    }

    RecordInserter& m_inserter;
    std::mutex m_lock;
    std::condition_variable m_work, m_room;
    std::deque<std::shared_ptr<Batch>> m_queue;
    bool m_closed = false;
    std::atomic<bool> m_refused {false};
    std::thread m_thread;
};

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
    // and after ordering) costs more than storing them.
    RecordInserter inserter;
    if (!inserter.isReady()) {
        rollBack();
        return StoreFailed;
    }
    int taken = 0;
    bool storedAll = false;
    MysqlDatadb remote;
    bool fetched = false;
    {
        BatchStore batches(inserter);
        fetched = remote.findReport(serial, stored, kStoreBatch, [&](QVector<PanelChkResult>& reports) {
            taken += reports.size();
            return batches.add(reports);
        });
        storedAll = batches.finish();
    }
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
        int received = 0;
        const DeviceResult r = fetchDevice(account.devicename, &received);
        if (r == RemoteFailed)
            return;
        // A list reload with nothing new would only cost the window its time.
        if (r == DeviceStored && received > 0 && stored)
            stored();
        qDebug().noquote() << "---设备：" + account.devicename + "已完成数据同步";
    }
}
