/*
 * Shows the software-information dialog and checks for a newer version. The constructor fills in
 * the version line and the deployment's information lines from the cloud settings file. The button
 * sends a bounded request, and replyFinished sorts the reply into oversized, timed out, network
 * error or usable body. A usable body goes through parse_UpdateJSON to the static offerUpdate,
 * which takes its parent and title as arguments and so needs no dialog instance. The messages for
 * an oversized or timed-out reply are queued, because replyFinished can run from within the abort.
 */
#include "upgrade.h"
#include "ui_upgrade.h"

#include "boundedreply.h"
#include "cloudsettings.h"
#include "mymessagebox.h"
#include "updateinfo.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <algorithm>

Upgrade::Upgrade(QWidget* parent) : QDialog(parent), ui(new Ui::Upgrade), CurVerison(UpdateInfo::programVersion())
{
    ui->setupUi(this);
    setWindowTitle(tr("软件信息"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));
    ui->label_2->setText(tr("版本：%1").arg(CurVerison));

    // The information text belongs to the deployment.
    const QString path = CloudSettings::filePath();
    if (QFileInfo(path).isFile()) {
        QSettings ini(path, QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.beginGroup(QStringLiteral("info"));
        // Each label takes the value of the ini key named by its object name; label_5 is filled
        // the same way but is left out of the hiding below.
        for (QLabel* label : {ui->label_3, ui->label_4, ui->label_6, ui->label_7, ui->label_5})
            label->setText(ini.value(label->objectName()).toString());
    }
    // Lines the deployment leaves empty take no room between the version and
    // the button.
    for (QLabel* label : {ui->label_3, ui->label_4, ui->label_6, ui->label_7})
        label->setVisible(!label->text().isEmpty());
    // The form's size, or taller when the information text needs it.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    setFixedSize(width(), std::max(height(), needed));
}

Upgrade::~Upgrade()
{
    delete ui;
}

void Upgrade::on_pushButton_clicked()
{
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &Upgrade::replyFinished);
    QNetworkRequest request;
    // A request that makeRequest cannot fill is reported as no network, and nothing is sent.
    if (!UpdateInfo::makeRequest(&request)) {
        MyMessageBox::showMyMessageBox(
            this, tr("检查失败"), tr("未连接到网络,请检查网络状态"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    BoundedReply::get(manager, request);
}

void Upgrade::replyFinished(QNetworkReply* reply)
{
    // Deferred deletion frees the reply after this slot returns, whichever branch is taken.
    reply->deleteLater();
    const QByteArray body = BoundedReply::body(reply);
    // The oversize and time-out checks come before error(), because the aborts behind them also
    // set an error that would otherwise be shown as a network failure.
    if (BoundedReply::oversized(reply)) {
        // Refused as a text that is no description, once the abort has
        // stopped the transfer (this runs from within it).
        QMetaObject::invokeMethod(this, [this] { parse_UpdateJSON(QString()); }, Qt::QueuedConnection);
        return;
    }
    if (BoundedReply::timedOut(reply)) {
        // Qt's text for the abort reads as if the user had cancelled.
        QMetaObject::invokeMethod(
            this,
            [this] {
                MyMessageBox::showMyMessageBox(
                    this, tr("检查失败"), tr("更新服务器未及时应答,请检查网络状态"), MESSAGE_WARNNING, BUTTON_OK, true);
            },
            Qt::QueuedConnection);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        // Only Qt's exact text "Host unreachable" is replaced by the no-network message; any other
        // error string is shown as Qt gives it.
        const QString text = error == QLatin1String("Host unreachable") ? tr("未连接到网络,请检查网络状态") : error;
        MyMessageBox::showMyMessageBox(this, tr("检查失败"), text, MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    parse_UpdateJSON(QString::fromUtf8(body));
}

void Upgrade::parse_UpdateJSON(QString text)
{
    // NoDescription and NewerOffered have already shown whatever message applies, so only UpToDate
    // gets the latest-version notice here.
    if (offerUpdate(this, text, CurVerison, tr("检查更新")) == UpToDate)
        MyMessageBox::showMyMessageBox(
            this, tr("检查更新"), tr("当前已经是最新版本!"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
}

Upgrade::UpdateOffer Upgrade::offerUpdate(
    QWidget* parent, const QString& text, const QString& currentVersion, const QString& questionTitle)
{
    UpdateInfo info;
    switch (UpdateInfo::parse(text, &info)) {
    case UpdateInfo::NotJson:
        MyMessageBox::showMyMessageBox(parent, tr("检查失败"), tr("JSON格式错误!"), MESSAGE_WARNNING, BUTTON_OK, true);
        return NoDescription;
    // A JSON text that is not an object returns quietly; only text that is not JSON at all is
    // reported.
    case UpdateInfo::NotObject:
        return NoDescription;
    case UpdateInfo::Parsed:
        break;
    }

    if (!info.isNewerThan(currentVersion))
        return UpToDate;
    const QString question = tr("检测到新版本!\n版本号：") + info.LatestVerison + QLatin1Char('\n') + tr("更新时间：")
        + info.UpdateTime + QLatin1Char('\n') + tr("更新说明：") + info.ReleaseNote;
    // The note can be long: shown whole from its first line, scrolling.
    const int answer = MyMessageBox::showLongQuestion(parent, questionTitle, question, tr("去下载"), tr("不更新"));
    // Declining the offer, or a download address that cannot be opened, still returns
    // NewerOffered, so the caller shows no up-to-date message.
    if (answer != ID_OK)
        return NewerOffered;
    const QUrl url = info.downloadUrl();
    if (url.isEmpty()) {
        qWarning() << "update: the download address is not an http or https address, not opened";
        return NewerOffered;
    }
    QDesktopServices::openUrl(url);
    return NewerOffered;
}

void Upgrade::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi restores the form's own texts, so the title and the version line are set
        // again after it.
        ui->retranslateUi(this);
        setWindowTitle(tr("软件信息"));
        ui->label_2->setText(tr("版本：%1").arg(CurVerison));
    } else {
        QWidget::changeEvent(event);
    }
}
