#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DownloadPanel;
class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The main window's cloud fetch: the press of "获取网络数据" (while the
// analyzer's port is open, the analyzer is asked for its records instead),
// the registration of every fetched device for new-record notifications, and
// the quiet fetch the notifications start. The fetch itself is CloudFetch's;
// here it is started and its outcome told.
class CloudPanel : public QObject
{
    Q_OBJECT

public:
    // What the fetch asks of the window that holds it.
    struct Window
    {
        // Parent of the boxes.
        QWidget* widget = nullptr;
        // Reads the record list again; false when another program holds the
        // store (the user has been told).
        std::function<bool()> reloadList;
        // Tells the user when the last read or write failed because another
        // program holds the store; false (nothing shown) when it failed
        // otherwise.
        std::function<bool()> saidStoreBusy;
    };

    CloudPanel(DownloadPanel* download, Window window, QObject* parent = nullptr);

public slots:
    // The button: a fetch of every registered device, in the window's thread.
    void fetch();
    // A notification arrived: the new records are fetched without a word.
    // The quiet pass runs once the window's thread has taken the
    // notifications already waiting for it, so a burst is served by one pass;
    // notifications that come while a pass runs get exactly one more.
    void fetchNotified();

private:
    void runNotifiedPass();
    void postNotifiedPass();

    void registerDevice(const QString& serial);
    void registrationAnswered(QNetworkReply* reply);

    DownloadPanel* m_download;
    Window m_window;
    // One manager carries every registration; its replies are handled one by one.
    QNetworkAccessManager* m_registrations = nullptr;
    // A notification came that no pass started since has served.
    bool m_notified = false;
    bool m_passPosted = false;
    bool m_passRunning = false;
};
