#include "downloadexchange.h"

#include "database.h"
#include "hospitalsettings.h"
#include "log.h"
#include "mysqldatadb.h"
#include "pccomdata.h"
#include "resultsorder.h"
#include "wallclock.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QTimer>

namespace {

// The machine ID as it stands inside a JSON string: an ID holding a quote or
// a backslash must not change the request's shape. Ordinary IDs come out
// unchanged.
QString jsonEscaped(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    // ["..."]
    return QString::fromUtf8(array.mid(2, array.size() - 4));
}

// Every member of a record reply that the program stores or checks, and
// nothing else of a reply is read: two copies of a row agree when these
// agree (readValues), so what is stored cannot differ between copies taken
// as agreeing. The patient and the results are stored whole, with every
// member the analyzer put in them, so every member inside them counts too.
QJsonObject readMembers(const QJsonObject& reply)
{
    static const char* const read[] = {"rowid", "machineid", "chkdatetime", "errcode", "softversion", "panelid",
        "panelindex", "panellot", "patientinfo", "testresults"};
    QJsonObject members;
    for (const char* member : read) {
        const auto it = reply.constFind(QLatin1String(member));
        if (it != reply.constEnd())
            members.insert(it.key(), it.value());
    }
    return members;
}

} // namespace

DownloadExchange::DownloadExchange(PcComData* link, QObject* parent) : QObject(parent), m_link(link)
{
    m_clinicWriter
        = [](const QString& hospital, const QString& phone, const QString& address, const QString& machineid) {
              MysqlDatadb remote;
              return remote.updateInfomation(hospital, phone, address, machineid);
          };
    qRegisterMetaType<QVector<int>>();
    m_replyTimer = new QTimer(this);
    m_countTimer = new QTimer(this);
    connect(m_replyTimer, &QTimer::timeout, this, &DownloadExchange::CmdHandleTimeout);
    connect(m_countTimer, &QTimer::timeout, this, &DownloadExchange::ResultSizeHandleTimeout);
    if (m_link)
        connect(m_link, &PcComData::portLost, this, &DownloadExchange::portLost);
}

void DownloadExchange::useTimers(QTimer* replyTimer, QTimer* countTimer)
{
    delete m_replyTimer;
    delete m_countTimer;
    m_replyTimer = replyTimer;
    m_countTimer = countTimer;
}

BaudRateType DownloadExchange::BAUDSpeed(int speed)
{
    switch (speed) {
    case 19200:
        return BAUD19200;
    case 38400:
        return BAUD38400;
    case 115200:
        return BAUD115200;
    default:
        return BAUD9600;
    }
}

bool DownloadExchange::selectSerialMode()
{
    return DataBase::Instance()->selectMode(2);
}

QByteArray DownloadExchange::machineIdRequest()
{
    return QByteArrayLiteral(R"({"CMD":"MachineID"})");
}

QByteArray DownloadExchange::firstCountRequest(const QString& machineid)
{
    return QStringLiteral(R"({"receivemachineidCMD":"ResultSize","MachineID":"%1"})")
        .arg(jsonEscaped(machineid))
        .toUtf8();
}

QByteArray DownloadExchange::countRequest(const QString& machineid)
{
    return QStringLiteral(R"({"CMD":"ResultSize","MachineID":"%1"})").arg(jsonEscaped(machineid)).toUtf8();
}

QByteArray DownloadExchange::batchRequest(const QString& machineid, int idStart, int idEnd)
{
    // One multi-argument arg(): a "%2" inside the ID is not filled in again.
    return QStringLiteral(R"({"CMD":"ResultQuery","MachineID":"%1","IDStart":%2,"IDEnd":%3})")
        .arg(jsonEscaped(machineid), QString::number(idStart), QString::number(idEnd))
        .toUtf8();
}

QByteArray DownloadExchange::acknowledgement()
{
    return QByteArrayLiteral("**AA##");
}

PanelChkResult DownloadExchange::recordFromReply(const QJsonObject& reply)
{
    const QJsonObject data = readMembers(reply);
    PanelChkResult record;
    // "yyyyMMdd-hhmmss", the analyzer's clock: read without the local zone,
    // in which that hour may not exist.
    const QString time = data.value(QStringLiteral("chkdatetime")).toString();
    const int dash = time.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        record.chkdatetime = WallClock::at(QDate::fromString(time.left(dash), QStringLiteral("yyyyMMdd")),
            QTime::fromString(time.mid(dash + 1), QStringLiteral("hhmmss")));
    record.machineid = data.value(QStringLiteral("machineid")).toString();
    record.panelid = data.value(QStringLiteral("panelid")).toInt();
    record.panelindex = data.value(QStringLiteral("panelindex")).toInt();
    // A lot sent as a JSON number is not a decimal text: 0, as the analyzer's
    // own software has it.
    record.panellot = data.value(QStringLiteral("panellot")).toString().toInt();
    const QJsonObject patient = data.value(QStringLiteral("patientinfo")).toObject();
    record.patientinfo = QString::fromUtf8(QJsonDocument(patient).toJson());
    record.Errcode = makeErrcode(data.value(QStringLiteral("errcode")).toVariant().toLongLong(),
        data.value(QStringLiteral("softversion")).toString());
    record.speciesname = patient.value(QStringLiteral("division")).toString();
    record.animalsexname = patient.value(QStringLiteral("sex")).toString();
    const QJsonArray results = data.value(QStringLiteral("testresults")).toArray();
    record.testresults = orderTestResults(QString::fromUtf8(QJsonDocument(results).toJson()));
    record.state = 1;
    record.status = 1;
    return record;
}

PanelChkResult DownloadExchange::unreadableRecord(const QString& machineid, const QString& text)
{
    PanelChkResult record;
    record.machineid = machineid;
    // Panel 0 is a real panel: the record would be listed as one.
    record.panelid = -1;
    record.patientinfo = QString::fromUtf8(QJsonDocument(QJsonObject()).toJson());
    record.testresults = text;
    record.state = 1;
    record.status = 1;
    return record;
}

QString DownloadExchange::readValues(const QJsonObject& record)
{
    // Written anew: keys sorted, each number in one spelling.
    return QString::fromUtf8(QJsonDocument(readMembers(record)).toJson(QJsonDocument::Compact));
}

bool DownloadExchange::isWholeRecord(const QJsonObject& reply)
{
    const QJsonObject record = readMembers(reply);
    const QString time = record.value(QStringLiteral("chkdatetime")).toString();
    const int dash = time.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return false;
    return !record.value(QStringLiteral("machineid")).toString().isEmpty()
        && QDate::fromString(time.left(dash), QStringLiteral("yyyyMMdd")).isValid()
        && QTime::fromString(time.mid(dash + 1), QStringLiteral("hhmmss")).isValid()
        && record.value(QStringLiteral("patientinfo")).isObject()
        && record.value(QStringLiteral("testresults")).isArray();
}

bool DownloadExchange::acceptsReplies() const
{
    return comOpen() && !m_storeFailed && QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen();
}

bool DownloadExchange::countStored(const QString& machineid, int& count)
{
    QueryFilter filter;
    filter.machineid = machineid;
    count = 0;
    return m_indexdb.countByMachineidAll(filter, count);
}

void DownloadExchange::startReplyTimer(int ms)
{
    m_replyTimer->start(ms);
}

void DownloadExchange::act(RowAttempt::Step step, const RowAttempt::Frame& frame)
{
    switch (step) {
    case RowAttempt::Step::Ignore:
        return;
    case RowAttempt::Step::WaitShort:
        // Long enough for the rest of a write already on its way; the row's
        // attempts start it once per request, so frames that keep coming do
        // not put the question off.
        m_replyTimer->start(qMin(int(DamagedReplyWait), m_replyMs));
        return;
    case RowAttempt::Step::Acknowledge:
        acknowledgeRepeat();
        return;
    case RowAttempt::Step::AskAgain:
        m_replyTimer->stop();
        qDebug() << "核对记录，重新请求:" << m_attempt.row();
        askAgain();
        return;
    case RowAttempt::Step::PassOver:
        m_replyTimer->stop();
        qDebug() << "记录的副本始终不一致:" << m_attempt.row();
        passOver(m_attempt.row(), frame);
        return;
    case RowAttempt::Step::GiveUp:
        qDebug() << "记录多次未能完整收到，停止下载:" << m_attempt.row();
        giveUp();
        return;
    }
}

void DownloadExchange::acknowledgeRepeat()
{
    // The analyzer did not see the acknowledgement of the record before (or
    // the line doubled its frame): acknowledging it again moves on an
    // analyzer that waits for it, and what it sends next is checked as any
    // reply. Asking for the awaited row instead would never move on one
    // that answers nothing until it is acknowledged.
    qDebug() << "收到上一条记录的重复，再次确认:" << m_attempt.awaited();
    send(acknowledgement());
    if (m_attempt.awaited() > 0) {
        m_attempt.ask(m_attempt.awaited());
        startReplyTimer(m_replyMs);
    }
}

bool DownloadExchange::handleRecordTimeout()
{
    const int row = m_attempt.awaited();
    const RowAttempt::Frame unusable = m_attempt.unusableFrame();
    // A port gone with its device is no fault of one record: the reopen
    // below finds it gone and says so.
    if (row <= 0 || !acceptsReplies() || !m_link->isPortOpen()) {
        m_attempt.pause();
        return false;
    }
    switch (m_attempt.timedOut()) {
    case RowAttempt::Timeout::AskAgain:
        qDebug() << "记录未能使用，重新请求:" << row << m_attempt.lineFaults();
        askAgain();
        return true;
    case RowAttempt::Timeout::PassOver:
        passOver(row, unusable);
        return true;
    case RowAttempt::Timeout::AskWho:
        // The analyzer's own record, or another analyzer on the line after a
        // hang-up: its machine ID tells, and the count that follows asks for
        // the row again of whichever analyzer it is.
        qDebug() << "记录来自另一台仪器，询问机器号:" << row;
        m_link->ClearLeaveData();
        askMachineIdAgain();
        return true;
    case RowAttempt::Timeout::GiveUp:
        qDebug() << "记录多次未能完整收到，停止下载:" << row;
        giveUp();
        return true;
    case RowAttempt::Timeout::Reopen:
        // Nothing came: the port is reopened and the analyzer asked who it is.
        return false;
    }
    return false;
}

void DownloadExchange::askAgain()
{
    // What is left of a damaged frame would swallow the reply asked for now.
    m_link->ClearLeaveData();
    requestRows(analyzerRows(), true);
    // The batch that would have ended the download (and shown its last
    // record) was the one lost: nothing is asked for any more, so the list
    // takes what was stored now.
    if (m_attempt.awaited() == 0 && !m_storeFailed && comOpen())
        emit listGrew();
}

void DownloadExchange::passOver(int row, const RowAttempt::Frame& frame)
{
    m_attempt.taken(frame);
    int stored = 0;
    if (!countStored(deviceId(), stored)) {
        stopOnStoreFailure();
        return;
    }
    set(m_own.countDisconnect, 0);
    // Kept only in the place the count gives it; otherwise the count asks
    // for the device's next row again below.
    if (row == stored + 1) {
        qDebug() << "记录无法读取，已跳过:" << row;
        if (!m_indexdb.insert(unreadableRecord(deviceId(), frame.text))) {
            stopOnStoreFailure();
            return;
        }
        m_passedOver.append(row);
    }
    askAgain();
}

void DownloadExchange::giveUp()
{
    m_replyTimer->stop();
    m_countTimer->stop();
    m_attempt.pause();
    m_idAwaited = false;
    m_countAwaited = false;
    m_link->stopCom();
    set(m_own.isComOpen, false);
    showButton(ButtonReconnect);
    // The records stored before the stop are listed.
    emit listGrew();
    emit warning(WarnDisconnected);
    reportPassedOver();
}

void DownloadExchange::reportPassedOver()
{
    if (m_passedOver.isEmpty())
        return;
    const QVector<int> rows = m_passedOver;
    m_passedOver.clear();
    QMetaObject::invokeMethod(
        this, [this, rows] { emit recordsSkipped(rows); }, Qt::QueuedConnection);
}

void DownloadExchange::stopOnStoreFailure()
{
    // Asking again would fail again and download the same rows for ever: stop
    // here, leave the port and the mode as they are, and say so once.
    m_replyTimer->stop();
    m_countTimer->stop();
    m_storeFailed = true;
    m_attempt.pause();
    m_idAwaited = false;
    m_countAwaited = false;
    qDebug() << "数据库读写失败，停止下载";
    // The records stored before the failure are listed.
    emit listGrew();
    emit warning(WarnStoreFailed);
    reportPassedOver();
}

void DownloadExchange::showButton(Button button)
{
    m_button = button;
    emit buttonChanged(button);
}

void DownloadExchange::send(const QByteArray& payload)
{
    m_link->writeMyCom(payload);
}

void DownloadExchange::startReader()
{
    m_link->startCom();
    m_link->start(QThread::InheritPriority);
}

bool DownloadExchange::agrees(
    AgreedValue& value, const QString& reply, const char* what, void (DownloadExchange::*ask)())
{
    switch (value.reply(reply)) {
    case AgreedValue::Take:
        return true;
    case AgreedValue::AskAgain:
        qDebug() << "核对" << what << "，重新请求:" << log::outsideText(reply);
        // What is left of the reply would be read as the next one.
        m_link->ClearLeaveData();
        (this->*ask)();
        return false;
    case AgreedValue::GiveUp: {
        // Replies are the analyzer's texts: each kept bounded in the log.
        QStringList copies;
        for (const QString& copy : value.copies())
            copies << log::outsideText(copy);
        qDebug() << what << "多次不一致，停止下载:" << copies << log::outsideText(reply);
        giveUp();
        return false;
    }
    }
    return false;
}

void DownloadExchange::askMachineIdAgain()
{
    askMachineId();
    startReplyTimer(m_replyMs);
}

void DownloadExchange::askMachineId()
{
    m_idAwaited = true;
    m_id.asked();
    send(machineIdRequest());
    qDebug() << "发送指令:" << machineIdRequest();
}

void DownloadExchange::toggleConnection()
{
    if (comOpen()) {
        stop();
        qDebug() << "串口在打开状态，串口关闭1";
        emit reloadList();
        return;
    }

    const QString port = m_portSource ? m_portSource() : QString();
    if (port.isEmpty()) {
        emit warning(WarnNoPort);
        return;
    }

    portInfo info;
    info.m_name = port;
    info.m_baudRate = BAUDSpeed(115200);
    info.m_dataBits = DATA_8;
    info.m_parity = PAR_NONE;
    info.m_stopBits = STOP_1;
    info.m_flowType = FLOW_OFF;
    info.m_timeOut = -1;
    info.mode = Polling;
    info.m_dtr = false;
    info.m_rts = false;
    set(m_own.isComOpen, m_link->initComInfo(info));
    if (!comOpen())
        return;

    // A new connection starts afresh: earlier time-outs, a store failure and
    // the machine IDs heard belong to the last one.
    set(m_own.countDisconnect, 0);
    m_storeFailed = false;
    m_attempt = RowAttempt();
    m_id.forget();
    m_countAwaited = false;
    m_count.forget();
    m_unreadableCounts = 0;
    m_passedOver.clear();
    showButton(ButtonDisconnect);
    startReader();
    qDebug() << "串口在关闭状态，现在打开了" << port;
    m_link->ClearLeaveData();
    askMachineId();
    startReplyTimer(m_firstReplyMs);
}

void DownloadExchange::receivemachineid(const QString& id)
{
    if (!acceptsReplies())
        return;
    // A machine-ID reply alone is no progress: an analyzer that answers it
    // and nothing after would be reopened without end. The reopens count on
    // until the count or a record is taken.
    if (!m_idAwaited) {
        // A copy still on its way, or the answer to a request asked once more.
        qDebug() << "未请求的机器号:" << log::outsideText(id);
        return;
    }
    // One frame cannot vouch for the ID: two bit errors in one bit position
    // pass the check byte, and a phantom device would take the records.
    if (!agrees(m_id, id, "机器号", &DownloadExchange::askMachineIdAgain))
        return;
    m_idAwaited = false;
    // Another analyzer on the line: what failed, and the count, belong to the
    // one before.
    if (id != deviceId()) {
        m_attempt = RowAttempt();
        m_count.forget();
    } else {
        m_attempt.pause();
    }

    const HospitalSettings::Clinic clinic = HospitalSettings::readClinic();
    const QString& hospital = clinic.hospital;
    const QString& address = clinic.address;
    const QString& phone = clinic.phone;
    // Nothing to write when the clinic has entered nothing; the remote write
    // is bounded by the cloud database's time-outs and its result not needed.
    if (!hospital.isEmpty() || !address.isEmpty() || !phone.isEmpty())
        m_clinicWriter(hospital, phone, address, id);

    set(m_own.machineid, id);
    m_replyTimer->stop();
    m_countTimer->start(countWait());
    m_countAwaited = true;
    m_count.asked();
    send(firstCountRequest(deviceId()));
}

void DownloadExchange::ResultSizeHandleTimeout()
{
    askCount();
    qDebug() << "超时！发送指令获取设备数据总数";
}

void DownloadExchange::askCount()
{
    m_countTimer->stop();
    startReplyTimer(m_replyMs);
    m_attempt.pause();
    m_countAwaited = true;
    m_count.asked();
    send(countRequest(deviceId()));
}

void DownloadExchange::receiveresultSize(int size)
{
    if (!acceptsReplies()) {
        m_replyTimer->stop();
        m_attempt.pause();
        return;
    }
    if (!m_countAwaited) {
        // A copy still on its way, or the answer to a count asked once more:
        // the rows asked for meanwhile stay asked for.
        qDebug() << "未请求的记录总数:" << size;
        return;
    }
    m_replyTimer->stop();
    // One frame cannot vouch for the count either: read short it would end
    // the download with rows left, read long it would wait for rows that
    // never come.
    if (!agrees(m_count, QString::number(size), "记录总数", &DownloadExchange::askCount))
        return;
    m_countAwaited = false;
    m_unreadableCounts = 0;
    set(m_own.countDisconnect, 0);
    requestRows(size, false);
}

void DownloadExchange::requestRows(int size, bool sameBatch)
{
    m_attempt.pause();
    int stored = 0;
    if (!countStored(deviceId(), stored)) {
        stopOnStoreFailure();
        return;
    }
    set(m_own.idStart, stored);
    set(m_own.idEnd, size);
    const int first = stored + 1;
    if (first > size) {
        // Nothing left to ask for: no reply is awaited, so no time-out may
        // reopen the port.
        m_replyTimer->stop();
        reportPassedOver();
        return;
    }

    // A row asked for again keeps the batch's end: its rows are still the
    // batch's, and the list takes them when it ends.
    if (!sameBatch || batchEnd() < first || batchEnd() > size)
        set(m_own.idTemp, qMin(first + BatchRows - 1, size));
    m_countTimer->stop();
    startReplyTimer(m_replyMs);
    m_attempt.ask(first);
    const QByteArray request = batchRequest(deviceId(), first, batchEnd());
    send(request);
    qDebug() << "发送第3条命令：" << request;
}

void DownloadExchange::receiveresultQuery(const QJsonObject& data, const QString& payload)
{
    if (!acceptsReplies()) {
        m_replyTimer->stop();
        return;
    }
    // The link hands on only records with a usable "rowid", as a number
    // (ComReply::decode); any other reply came as unreadable.
    const int row = data.value(QStringLiteral("rowid")).toInt();
    const RowAttempt::Frame frame {
        payload.isEmpty() ? QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)) : payload,
        readValues(data)};
    const int awaited = m_attempt.awaited();
    const QString machineid = data.value(QStringLiteral("machineid")).toString();
    if (awaited <= 0 || row != awaited || machineid != deviceId() || !isWholeRecord(data)) {
        if (awaited <= 0 && !m_attempt.repeats(frame))
            // Nothing asks for a record now: a copy still on its way from a
            // request before a reopen or a count.
            qDebug() << "未请求的记录:" << row;
        else if (!m_attempt.repeats(frame))
            qDebug() << "记录不是所请求的记录:" << row << awaited << log::outsideText(machineid);
        act(m_attempt.unusable(frame, !machineid.isEmpty() && machineid != deviceId()), frame);
        return;
    }

    int stored = 0;
    if (!countStored(deviceId(), stored)) {
        stopOnStoreFailure();
        return;
    }
    // Copies that agree on their values store the same record whichever of
    // them is read: the one in hand.
    if (const auto step = m_attempt.record(frame, row == stored + 1))
        act(*step, frame);
    else
        take(row, data, frame, stored);
}

void DownloadExchange::take(int row, const QJsonObject& data, const RowAttempt::Frame& frame, int stored)
{
    m_replyTimer->stop();
    m_attempt.taken(frame);
    set(m_own.countDisconnect, 0);
    if (row < batchEnd()) {
        startReplyTimer(m_replyMs);
        m_attempt.ask(row + 1);
        qDebug() << "定时器启动" << row;
        send(acknowledgement());
    } else {
        // The batch's last row: counted before it is stored, so the next
        // batch starts with it. The analyzer's count is the one taken.
        requestRows(analyzerRows(), false);
        if (m_storeFailed)
            return;
        emit listGrew();
    }

    qDebug() << row << "******" << stored + 1 << "***" << deviceId();
    if (row != stored + 1)
        return;
    if (!m_indexdb.insert(recordFromReply(data)))
        stopOnStoreFailure();
}

void DownloadExchange::receiveunreadable(const QString& text)
{
    if (!acceptsReplies())
        return;
    const RowAttempt::Frame frame {text, QString()};
    if (m_attempt.awaited() > 0 || m_attempt.repeats(frame)) {
        // Most likely the awaited record; the analyzer now waits for an
        // acknowledgement that does not come, and the short wait asks again
        // or passes the record over.
        qDebug() << "记录无法读取:" << m_attempt.awaited();
        act(m_attempt.unusable(frame), frame);
    } else if (m_countAwaited) {
        // A count that is no count cannot be downloaded against; asking again
        // gives the same.
        qDebug() << "记录总数无法读取";
        if (++m_unreadableCounts >= MaxRecordTries) {
            m_unreadableCounts = 0;
            giveUp();
        }
    }
}

void DownloadExchange::receivedamaged()
{
    if (!acceptsReplies())
        return;
    if (m_attempt.awaited() <= 0 && (m_idAwaited || m_countAwaited)) {
        // Most likely the machine ID or the count: asked again once the rest
        // of the write is in, not after the full time-out, which would reopen
        // the port. The ID's short wait ends in CmdHandleTimeout, the count's
        // in the count timer's asking.
        switch (m_idAwaited ? m_id.damaged() : m_count.damaged()) {
        case AgreedValue::TooOften:
            qDebug() << "机器号或记录总数多次未能完整收到，停止下载";
            giveUp();
            return;
        case AgreedValue::WaitShort:
            m_replyTimer->stop();
            (m_idAwaited ? m_replyTimer : m_countTimer)->start(qMin(int(DamagedReplyWait), m_replyMs));
            return;
        case AgreedValue::Ignore:
            return;
        }
    }
    act(m_attempt.damaged(), RowAttempt::Frame());
}

void DownloadExchange::CmdHandleTimeout()
{
    qDebug() << "指令超时:Enter timeout processing function\n";
    if (m_idAwaited && m_id.waitingShort() && acceptsReplies() && m_link->isPortOpen()) {
        qDebug() << "机器号未能完整收到，重新请求";
        m_link->ClearLeaveData();
        askMachineIdAgain();
        return;
    }
    if (handleRecordTimeout())
        return;
    m_replyTimer->stop();
    m_countTimer->stop();
    set(m_own.isComOpen, false);
    m_link->stopCom();
    emit reloadList();

    const QString port = m_portSource ? m_portSource() : QString();
    if (port.isEmpty()) {
        emit warning(WarnNoPort);
        return;
    }

    qDebug() << "重新打开串口";
    set(m_own.isComOpen, m_link->reopenCom(port));
    if (!comOpen()) {
        giveUp();
        return;
    }
    if (reopens() < MaxReopens) {
        showButton(ButtonDisconnect);
        startReader();
        qDebug() << "串口现在打开了" << port;
        m_link->ClearLeaveData();
        set(m_own.countDisconnect, reopens() + 1);
        askMachineId();
        startReplyTimer(m_replyMs);
        return;
    }
    qDebug() << "3次未响应数据，串口线仪器端被拔掉";
    giveUp();
}

void DownloadExchange::portLost()
{
    // While a reply or a count is awaited, its time-out finds the port gone
    // and says so; a port reopened since then is not the one lost.
    if (!comOpen() || m_replyTimer->isActive() || m_countTimer->isActive() || m_link->isPortOpen())
        return;
    // At rest nothing else would notice: back to the disconnected state, and
    // the reader's end lets the port scan run again.
    qDebug() << "串口已断开";
    stop();
    emit warning(WarnPortLost);
}

void DownloadExchange::stop()
{
    m_replyTimer->stop();
    m_attempt.pause();
    m_idAwaited = false;
    m_countAwaited = false;
    m_countTimer->stop();
    set(m_own.isComOpen, false);
    m_link->stopCom();
    set(m_own.machineid, QString());
    showButton(ButtonConnect);
    reportPassedOver();
}

void DownloadExchange::requestMachineId()
{
    if (!m_link)
        return;
    if (!m_link->isRunning())
        startReader();
    m_link->ClearLeaveData();
    askMachineId();
}
