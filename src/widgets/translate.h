#pragma once

#include <QString>

class QTranslator;

// The single owner of the application's interface translators: loads the
// translation file of a language from the program's folder, Qt's own
// translation of that language from the system, and applies the language's
// style sheet from the resources.
class translate
{
public:
    // The single instance, created on first call with no language loaded;
    // from then on every CurrentLanguage::setLanguage comes here.
    static translate* getTranslate();
    // Loads the language unless it is the one already in force.
    static void setLanguage(QString lang);

    // Applies style sheet and translation file of the current language.
    void loadTranslate();

private:
    translate();
    translate(const translate&) = delete;
    translate& operator=(const translate&) = delete;

    static translate* curTanslate;
    QTranslator* qtTranslate;
    QTranslator* qtBaseTranslate; // Qt's own dialogs and buttons
    QString language;
};
