#include "pccomdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDebug>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>

#include <sys/stat.h>

PcComData* PcComData::_instance = nullptr;

PcComData* PcComData::Instance()
{
    if (!_instance) {
        _instance = new PcComData;
        // Runs first thing in the application object's destructor, before it
        // waits for the global thread pool: the scan, the reader and the I/O
        // thread are ended and joined there, whatever the windows did.
        qAddPostRoutine([] {
            delete _instance;
            _instance = nullptr;
        });
    }
    return _instance;
}

PcComData::PcComData(QObject* parent) : QThread(parent)
{
    m_ioThread.setObjectName(QStringLiteral("serial-io"));
    m_ioContext = new QObject;
    m_ioContext->moveToThread(&m_ioThread);
    connect(&m_ioThread, &QThread::finished, m_ioContext, &QObject::deleteLater);
    m_ioThread.start();
}

PcComData::~PcComData()
{
    stopCheckCom();
    m_exitthread = true;
    wait();
    QMetaObject::invokeMethod(
        m_ioContext,
        [this] {
            delete MainSerial;
            MainSerial = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_ioThread.quit();
    m_ioThread.wait();
}

bool PcComData::initComInfo(const portInfo& info)
{
    std::lock_guard<std::mutex> lock(m_comPort);
    // A reader told to stop closes the port and lets the scan run again when
    // it ends; let it end first, so neither undoes this open.
    if (m_exitthread && isRunning())
        wait();
    m_blcomPortCheck = false;
    m_lastInfo = info;

    bool opened = false;
    QMetaObject::invokeMethod(
        m_ioContext,
        [this, info] {
            if (!MainSerial) {
                MainSerial = new QSerialPort(m_ioContext);
                connect(MainSerial, &QSerialPort::readyRead, m_ioContext, [this] {
                    const QByteArray data = MainSerial->readAll();
                    QMutexLocker locker(&m_rxMutex);
                    m_rxBuffer.append(data);
                    // Nobody may be reading (the reader stopped with the port
                    // left open): keep only the newest bytes, enough for the
                    // largest frame.
                    if (m_rxBuffer.size() > MaxReceived)
                        m_rxBuffer.remove(0, m_rxBuffer.size() - MaxReceived);
                });
                connect(
                    MainSerial, &QSerialPort::errorOccurred, m_ioContext, [this](QSerialPort::SerialPortError error) {
                        // Unsupported modem-line requests are logged where they are made.
                        if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError)
                            return;
                        qDebug() << "串口错误:" << error << MainSerial->errorString();
                        // The device is gone (adapter pulled, far end of a
                        // pty closed): every further read fails at once, so
                        // close the port here, once. The exchange's reply
                        // time-out then reopens or gives up.
                        if ((error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
                            && MainSerial->isOpen()) {
                            MainSerial->close();
                            qDebug() << "串口已关闭";
                            emit portLost();
                        }
                    });
            }
            if (MainSerial->isOpen())
                MainSerial->close();
            info.applyTo(*MainSerial);
            if (!MainSerial->open(QIODevice::ReadWrite))
                return false;
            // A pseudo-terminal has no modem lines: those errors are not fatal.
            if (!MainSerial->setDataTerminalReady(info.m_dtr))
                qDebug() << "DTR 设置失败:" << MainSerial->errorString();
            if (!MainSerial->setRequestToSend(info.m_rts))
                qDebug() << "RTS 设置失败:" << MainSerial->errorString();
            MainSerial->clearError();
            // What waited in the line before this open belongs to no request.
            MainSerial->clear(QSerialPort::Input);
            QMutexLocker locker(&m_rxMutex);
            m_rxBuffer.clear();
            return true;
        },
        Qt::BlockingQueuedConnection, &opened);

    if (!opened) {
        qDebug() << "串口打开失败:" << info.m_name;
        m_blcomPortCheck = true;
    }
    return opened;
}

bool PcComData::reopenCom(const QString& name)
{
    portInfo info = m_lastInfo;
    info.m_name = name;
    return initComInfo(info);
}

void PcComData::startCom()
{
    m_exitthread = false;
    qDebug() << "开始PC通讯";
}

void PcComData::stopCom()
{
    m_exitthread = true;
    qDebug() << "结束PC通讯";
    // With a reader running, it closes the port when it ends. Without one (a
    // reopen that is given up at once) nothing else would close the port or
    // let the scan run again.
    if (!isRunning())
        closeCOM();
}

void PcComData::ClearLeaveData()
{
    qDebug() << "清除剩余数据";
    QMutexLocker locker(&m_parseMutex);
    m_codec.clear();
}

void PcComData::writeMyCom(const QByteArray& comdata)
{
    const QByteArray frame = FrameCodec::pack(comdata);
    QMetaObject::invokeMethod(
        m_ioContext,
        [this, frame] {
            if (MainSerial && MainSerial->isOpen())
                MainSerial->write(frame);
            else
                qDebug() << "串口未打开，未发送:" << frame.size() << "字节";
        },
        Qt::QueuedConnection);
    QThread::msleep(5);
}

QByteArray PcComData::readMyCom()
{
    QMutexLocker locker(&m_rxMutex);
    QByteArray data;
    data.swap(m_rxBuffer);
    return data;
}

void PcComData::unpack(const QByteArray& data)
{
    QMutexLocker locker(&m_parseMutex);
    m_damagedFrames = 0;
    m_codec.unpack(data, vec_resultJson, &m_damagedFrames);
}

bool PcComData::parseJSON(const QString& json)
{
    const ComReply reply = ComReply::decode(json);
    switch (reply.kind) {
    case ComReply::MachineId:
        emit sendmachineid(reply.machineid);
        return true;
    case ComReply::ResultSize:
        emit sendresultSize(reply.resultSize);
        return true;
    case ComReply::ResultQuery:
        emit sendresultQuery(reply.record, reply.text);
        return true;
    case ComReply::Unreadable:
        emit sendunreadable(reply.text);
        break;
    case ComReply::None:
        break;
    }
    return false;
}

void PcComData::run()
{
    qDebug() << "comData  running";
    // One pass every 100 ms on a fixed cadence: the time a pass takes (and a
    // busy machine's late wake-ups) is not added to the next pause.
    QElapsedTimer clock;
    clock.start();
    qint64 nextPass = 0;
    for (;;) {
        nextPass += m_passMs;
        const qint64 pause = nextPass - clock.elapsed();
        if (pause > 0)
            QThread::msleep(ulong(pause));
        else
            nextPass = clock.elapsed(); // fell behind: no burst of passes to catch up
        unpack(readMyCom());
        ++ReadNum;
        if (m_damagedFrames > 0)
            emit senddamaged();
        for (const QString& json : qAsConst(vec_resultJson)) {
            parseJSON(json);
            ReadNum = 0;
        }
        vec_resultJson.clear();
        if (ReadNum > IdleReads) {
            ReadNum = 0;
            ClearLeaveData();
        }
        if (m_exitthread)
            break;
    }
    closeCOM();
}

void PcComData::closeCOM()
{
    QMetaObject::invokeMethod(
        m_ioContext,
        [this] {
            if (MainSerial && MainSerial->isOpen())
                MainSerial->close();
        },
        Qt::BlockingQueuedConnection);
    m_blcomPortCheck = true;
}

void PcComData::startCheckCom()
{
    std::lock_guard<std::mutex> lock(m_scanControl);
    if (m_scanFuture.isRunning())
        return;
    // The window that starts the scan has not seen the last run's list yet:
    // its first pass reports the ports even when they have not changed.
    m_lstPorts.clear();
    m_scanFresh = true;
    m_blexitComCheckThr = false;
    m_scanFuture = QtConcurrent::run([this] { getComPort(); });
}

void PcComData::stopCheckCom()
{
    std::lock_guard<std::mutex> lock(m_scanControl);
    {
        std::lock_guard<std::mutex> sleepLock(m_scanSleepMutex);
        m_blexitComCheckThr = true;
    }
    m_scanWake.notify_all();
    m_scanFuture.waitForFinished();
}

namespace {

// What stat() says about a path's device node, as text: another node, owner,
// mode or link target under the same name gives another text. Reads and
// writes on a port do not change it (they touch only its times of access
// and modification).
QByteArray nodeStamp(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    QByteArray out;
    struct stat st
    { };
    if (::stat(local.constData(), &st) == 0) {
        out += QByteArray::number(quint64(st.st_dev)) + ',' + QByteArray::number(quint64(st.st_ino)) + ','
            + QByteArray::number(quint64(st.st_rdev)) + ',' + QByteArray::number(quint64(st.st_mode)) + ','
            + QByteArray::number(quint64(st.st_uid)) + ',' + QByteArray::number(quint64(st.st_gid)) + ','
            + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_ctim.tv_nsec));
    } else {
        out += '-';
    }
    // A symbolic link pointed elsewhere changes the link, not the node.
    struct stat lst
    { };
    if (::lstat(local.constData(), &lst) == 0 && S_ISLNK(lst.st_mode))
        out += ",l" + QByteArray::number(quint64(lst.st_ino)) + '.' + QByteArray::number(qint64(lst.st_ctim.tv_sec))
            + '.' + QByteArray::number(qint64(lst.st_ctim.tv_nsec));
    return out;
}

// /dev gains or loses an entry whenever a serial device comes or goes; the
// extra ports are named by the environment.
QByteArray devicesStamp()
{
    QByteArray out;
    struct stat st
    { };
    if (::stat("/dev", &st) == 0)
        out += QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec))
            + ',' + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.'
            + QByteArray::number(qint64(st.st_ctim.tv_nsec));
    out += '|' + qgetenv("VETCHEMDESK_EXTRA_PORTS") + '|';
    return out;
}

} // namespace

QVector<QPair<QString, QString>> PcComData::candidatePorts()
{
    QVector<QPair<QString, QString>> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos)
        ports.append({info.portName(), info.systemLocation()});
    const QString extra = qEnvironmentVariable("VETCHEMDESK_EXTRA_PORTS");
    for (const QString& path : extra.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const bool listed = std::any_of(
            ports.cbegin(), ports.cend(), [&path](const QPair<QString, QString>& p) { return p.first == path; });
        if (!listed)
            ports.append({path, path});
    }
    return ports;
}

QByteArray PcComData::deviceStamp() const
{
    QByteArray stamp = devicesStamp();
    for (const ScannedPort& port : m_scanned)
        stamp += port.name.toUtf8() + '=' + nodeStamp(port.path) + ';';
    return stamp;
}

void PcComData::getComPort()
{
    int passes = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_scanSleepMutex);
            m_scanWake.wait_for(lock, std::chrono::seconds(1), [this] { return m_blexitComCheckThr.load(); });
        }
        if (m_blexitComCheckThr)
            return;
        if (!m_blcomPortCheck)
            continue;

        // Idle passes only look at the device nodes; the listing and the
        // trial opens follow a change.
        if (m_scanFresh || deviceStamp() != m_scanStamp) {
            if (scanPorts(m_scanFresh))
                m_scanFresh = false;
        } else if (++passes >= RetryPasses) {
            passes = 0;
            retryClosedPorts();
        }
    }
}

void PcComData::retryClosedPorts()
{
    bool changed = false;
    for (ScannedPort& port : m_scanned) {
        if (port.openable || port.stamp.startsWith('-'))
            continue;
        if (m_blexitComCheckThr)
            return;
        std::lock_guard<std::mutex> lock(m_comPort);
        if (!m_blcomPortCheck)
            return;
        QSerialPort trial(port.name);
        if (trial.open(QIODevice::ReadWrite)) {
            port.openable = true;
            changed = true;
            trial.close();
        }
    }
    if (changed && m_blcomPortCheck)
        reportPorts();
}

bool PcComData::scanPorts(bool reopenAll)
{
    // Looked at before the listing, so a change during the pass shows at the
    // next one.
    QByteArray stamp = devicesStamp();
    QVector<ScannedPort> scanned;
    for (const auto& candidate : candidatePorts()) {
        if (m_blexitComCheckThr)
            return false;
        ScannedPort port;
        port.name = candidate.first;
        port.path = candidate.second;
        port.stamp = nodeStamp(port.path);
        stamp += port.name.toUtf8() + '=' + port.stamp + ';';
        const auto before = std::find_if(
            m_scanned.cbegin(), m_scanned.cend(), [&port](const ScannedPort& p) { return p.name == port.name; });
        if (!reopenAll && before != m_scanned.cend() && before->path == port.path && before->stamp == port.stamp) {
            port.openable = before->openable;
        } else if (!port.stamp.startsWith('-')) {
            std::lock_guard<std::mutex> lock(m_comPort);
            if (!m_blcomPortCheck)
                return false;
            QSerialPort trial(port.name);
            if (trial.open(QIODevice::ReadWrite)) {
                port.openable = true;
                trial.close();
            }
        }
        scanned.append(port);
    }
    if (!m_blcomPortCheck)
        return false;
    m_scanned = scanned;
    m_scanStamp = stamp;
    reportPorts();
    return true;
}

void PcComData::reportPorts()
{
    QStringList found;
    for (const ScannedPort& port : qAsConst(m_scanned))
        if (port.openable)
            found << port.name;
    std::sort(found.begin(), found.end());
    if (found != m_lstPorts) {
        m_lstPorts = found;
        emit slgnalUpdateComItem(QStringList(found));
    }
}

bool PcComData::isPortOpen()
{
    bool open = false;
    QMetaObject::invokeMethod(
        m_ioContext, [this] { return MainSerial && MainSerial->isOpen(); }, Qt::BlockingQueuedConnection, &open);
    return open;
}

int PcComData::pendingBytes()
{
    QMutexLocker locker(&m_rxMutex);
    return m_rxBuffer.size();
}
