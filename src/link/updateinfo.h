#pragma once

#include <QString>
#include <QUrl>

class QNetworkRequest;

// The update description the cloud publishes ("/qt/software_update.json" on
// the China server): member "Vendabrix" holding the newest version, the
// download page, the release date and the release notes.
struct UpdateInfo
{
    enum ParseResult { Parsed, NotJson, NotObject };

    QString LatestVerison;
    QString Url;
    QString UpdateTime;
    QString ReleaseNote;

    // Reads the description. A missing member reads as empty; a "Vendabrix"
    // that is not an object reads as an empty object.
    static ParseResult parse(const QString& text, UpdateInfo* out);

    // The running version as the software-information dialog shows it; the
    // start-up check compares against the same text, so both agree on what
    // is newer.
    static QString programVersion();

    // Plain text order of the version texts (code unit by code unit, case
    // counts, no numeric reading): only a strictly greater text is newer.
    bool isNewerThan(const QString& currentVersion) const;

    // The download page when it is an http or https address; an empty URL
    // otherwise (nothing else is handed to the desktop).
    QUrl downloadUrl() const;

    // The request for the description (User-Agent "RT-Thread ART"; sent
    // through BoundedReply, which bounds its time and size); false, with a
    // log line, when the update host is not set.
    static bool makeRequest(QNetworkRequest* request);
};
