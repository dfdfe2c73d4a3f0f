#pragma once

#include <QDialog>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class Upgrade;
}

// The software-information dialog: the program's title, its version and its
// information text (lines of the "info" group of the cloud settings file),
// and the check for a newer version on the press of "检测更新".
class Upgrade : public QDialog
{
    Q_OBJECT
public:
    explicit Upgrade(QWidget* parent = nullptr);
    ~Upgrade() override;

    // Reads the update description and answers the user.
    void parse_UpdateJSON(QString text);

    enum UpdateOffer { NoDescription, UpToDate, NewerOffered };
    // What an update description says, as the dialog and the start-up check
    // both tell it: a text that is not JSON is reported under "检查失败"; a
    // version newer than currentVersion is described under questionTitle with
    // the offer to open its download page. Nothing is shown for UpToDate.
    static UpdateOffer offerUpdate(
        QWidget* parent, const QString& text, const QString& currentVersion, const QString& questionTitle);

private slots:
    void on_pushButton_clicked();
    void replyFinished(QNetworkReply* reply);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::Upgrade* ui;
    QNetworkAccessManager* manager = nullptr;
    QString CurVerison;
};
