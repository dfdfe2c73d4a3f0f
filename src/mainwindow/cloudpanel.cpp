#include "cloudpanel.h"

#include "cloudfetch.h"
#include "database.h"
#include "downloadexchange.h"
#include "downloadpanel.h"
#include "log.h"
#include "mymessagebox.h"
#include "rabbitmq.h"
#include "registration.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

CloudPanel::CloudPanel(DownloadPanel* download, Window window, QObject* parent)
    : QObject(parent), m_download(download), m_window(std::move(window))
{ }

void CloudPanel::fetch()
{
    if (m_download->exchange()->isComOpen()) {
        qDebug() << "com request data";
        m_download->exchange()->requestMachineId();
        return;
    }

    DataBase::Instance()->selectMode(3);
    m_download->showDataMode(QT_TRANSLATE_NOOP("Index", "当前获取数据模式为 网络模式..."));
    // A store another program holds is not fetched into: the list has said
    // so once, and every step of the fetch would wait for the lock again.
    if (!m_window.reloadList())
        return;

    CloudFetch fetch;
    fetch.registerDevice = [this](const QString& serial) { registerDevice(serial); };
    const CloudFetch::Result result = fetch.fetch();

    QWidget* parent = m_window.widget;
    switch (result.outcome) {
    case CloudFetch::NoAccounts:
        MyMessageBox::showMyMessageBox(parent, QCoreApplication::translate("Index", "失败"),
            QCoreApplication::translate("Index", "请先在账号管理页面录入账号信息！"), MESSAGE_WARNNING, BUTTON_CLOSE,
            true);
        return;
    case CloudFetch::AccountChanged:
        MyMessageBox::showMyMessageBox(parent, QCoreApplication::translate("Index", "数据获取失败"),
            QCoreApplication::translate("Index", "设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！")
                .arg(result.device),
            MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        break;
    case CloudFetch::NetworkFailure:
        MyMessageBox::showMyMessageBox(parent, QCoreApplication::translate("Index", "获取失败"),
            QCoreApplication::translate("Index", "未连接到网络，请检查网络状态!"), MESSAGE_WARNNING, BUTTON_OK, true);
        break;
    case CloudFetch::StoreClosed:
    case CloudFetch::StoreFailure:
        if (m_window.saidStoreBusy())
            return;
        MyMessageBox::showMyMessageBox(parent, QCoreApplication::translate("Index", "获取失败"),
            QCoreApplication::translate("Index", "本地数据保存失败，请重试。"), MESSAGE_WARNNING, BUTTON_OK, true);
        break;
    case CloudFetch::Completed:
        MyMessageBox::showMyMessageBox(parent, QCoreApplication::translate("Index", "成功"),
            result.received > 0 ? QCoreApplication::translate("Index", "数据已获取完毕！")
                                : QCoreApplication::translate("Index", "暂无数据！"),
            MESSAGE_INFORMATION, BUTTON_CLOSE, true);
        break;
    }
    m_window.reloadList();
}

void CloudPanel::fetchNotified()
{
    // Each pass reads everything the cloud holds beyond what is stored, so
    // one pass that starts after a notification serves it, and every
    // notification before it. An analyzer sending its backlog notifies once
    // per record: a pass each would hold the window for all of them.
    m_notified = true;
    if (!m_passRunning && !m_passPosted)
        postNotifiedPass();
}

// Posted behind the notifications the window's thread has not taken yet:
// they are taken first and find this pass waiting.
void CloudPanel::postNotifiedPass()
{
    m_passPosted = true;
    QMetaObject::invokeMethod(this, &CloudPanel::runNotifiedPass, Qt::QueuedConnection);
}

void CloudPanel::runNotifiedPass()
{
    m_passPosted = false;
    m_notified = false;
    // A box the pass opens (a busy store) turns the event loop: notifications
    // taken meanwhile wait for this pass to end, never start one inside it.
    m_passRunning = true;
    CloudFetch fetch;
    fetch.stored = [this] { m_window.reloadList(); };
    fetch.fetchQuietly();
    m_passRunning = false;
    // A record notified while the pass ran may have reached the cloud after
    // the pass read it.
    if (m_notified)
        postNotifiedPass();
}

void CloudPanel::registerDevice(const QString& serial)
{
    if (!m_registrations) {
        m_registrations = new QNetworkAccessManager(this);
        connect(m_registrations, &QNetworkAccessManager::finished, this, &CloudPanel::registrationAnswered);
    }
    Registration::post(m_registrations, serial);
}

void CloudPanel::registrationAnswered(QNetworkReply* reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    QString prefix;
    if (!Registration::queuePrefix(reply, &prefix))
        return;
    qDebug().noquote() << "registration answered with status 200, creating the queue" << log::outsideText(prefix);
    Rabbitmq::Instance()->createQueue(prefix);
}
