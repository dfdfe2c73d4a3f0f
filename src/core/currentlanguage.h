#pragma once

#include <QString>

#include <functional>

// Static access to the interface language and the cloud region, both kept in
// "./saveFile/systemsetting.ini" (group "ChangeLanguage") of the working
// directory. The file is opened afresh at every access, never cached.
class CurrentLanguage
{
public:
    // Receives the region after it is stored; the program's entry connects it
    // to the remote database (which also restarts the AMQP client).
    using DbsourceHandler = std::function<void(const QString& region)>;
    // Receives the language after it is stored; the interface layer loads its
    // style sheet and translations (the data layer has no widgets to dress).
    using LanguageHandler = std::function<void(const QString& language)>;

    // The stored language name; the legacy text "Español." reads as "Spanish".
    static QString getLanguage();
    // Stores the language and hands it to the connected handler, which loads
    // its style sheet and translation at once.
    static void setLanguage(QString str);
    // Start-up: applies the stored language and writes it back (a legacy name
    // in its plain form). With none stored the program starts as Chinese does
    // and keeps Chinese, so every window and dialog agrees from the start.
    static void applyStoredLanguage();

    // The stored cloud region: "cn" for the China server, anything else overseas.
    static QString getDbsource();
    // Stores the region and hands it to the connected handler.
    static void setDbsource(QString str);

    static void setDbsourceHandler(DbsourceHandler handler);
    static void setLanguageHandler(LanguageHandler handler);

private:
    static DbsourceHandler& dbsourceHandler();
    static LanguageHandler& languageHandler();
};
