#ifndef UPGRADE_H
#define UPGRADE_H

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
    explicit Upgrade(QWidget *parent = nullptr);
    ~Upgrade() override;

    // Reads the update description and answers the user.
    void parse_UpdateJSON(QString text);

private slots:
    void on_pushButton_clicked();
    void replyFinished(QNetworkReply *reply);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::Upgrade *ui;
    QNetworkAccessManager *manager = nullptr;
    QString CurVerison;
};

#endif // UPGRADE_H
