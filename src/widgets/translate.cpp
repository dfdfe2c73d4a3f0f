#include "translate.h"

#include "commonhelper.h"
#include "currentlanguage.h"
#include "filedialoglocale.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct LanguageFiles
{
    const char* language;
    const char* styleSheet;
    const char* translationFile;
    const char* locale; // names Qt's own translation of the standard dialogs
};

// Italian and Vietnamese share the Spanish sheet, Ukrainian the Russian one.
const LanguageFiles kLanguageFiles[] = {
    {"English", ":/style_en.qss", "Translate_EN.qm", "en"},
    {"Chinese", ":/style.qss", "Translate_CN.qm", "zh_CN"},
    {"French", ":/style_fr.qss", "Translate_FR.qm", "fr"},
    {"Spanish", ":/style_sp.qss", "Translate_SP.qm", "es"},
    {"Russian", ":/style_ru.qss", "Translate_RU.qm", "ru"},
    {"Italian", ":/style_sp.qss", "Translate_IT.qm", "it"},
    {"Vietnamese", ":/style_sp.qss", "Translate_VI.qm", "vi"},
    {"Portuguese", ":/style_po.qss", "Translate_PO.qm", "pt_BR"},
    {"Ukrainian", ":/style_ru.qss", "Translate_UK.qm", "uk"},
};

// Qt's own texts (file dialogs, print preview, standard buttons) come from
// the system's Qt translations. The locale's fallbacks are tried in turn
// (pt_BR, then pt). A language the system has no file for (Vietnamese) takes
// the program's own translation of those dialogs from the program's folder.
bool loadQtTranslation(QTranslator& translator, const char* locale)
{
    if (!locale)
        return false;
    const QLocale qtLocale {QLatin1String(locale)};
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
    return translator.load(qtLocale, name, prefix, QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || translator.load(qtLocale, name, prefix, QCoreApplication::applicationDirPath());
}

// The report finds the clinical-significance rows of a result by the High and
// Low words of its language; naming them here keeps them in every translation.
[[maybe_unused]] const char* const kReportLevelWords[] = {
    QT_TRANSLATE_NOOP("T", "高"),
    QT_TRANSLATE_NOOP("T", "低"),
};

} // namespace

translate* translate::curTanslate = nullptr;

translate::translate()
    : qtTranslate(new QTranslator) // both live as long as the process, like the instance
      ,
      qtBaseTranslate(new QTranslator)
{
    CurrentLanguage::setLanguageHandler(&translate::setLanguage);
}

translate* translate::getTranslate()
{
    if (!curTanslate)
        curTanslate = new translate;
    return curTanslate;
}

void translate::setLanguage(QString lang)
{
    translate* instance = getTranslate();
    if (lang == instance->language)
        return;
    instance->language = lang;
    instance->loadTranslate();
}

void translate::loadTranslate()
{
    QString path;
    const char* locale = nullptr;
    for (const LanguageFiles& files : kLanguageFiles) {
        if (language == QLatin1String(files.language)) {
            CommonHelper::setStyle(QLatin1String(files.styleSheet));
            path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(files.translationFile);
            locale = files.locale;
            break;
        }
    }

    // Dates and month names of Qt's widgets (calendars, file dialogs) follow
    // the interface language. Stored and printed numbers do not depend on it:
    // they are written with QString::number and fixed formats.
    if (locale) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        FileDialogLocale::install();
    }

    // Installed before the program's own translator, so that one is asked
    // first. Each install sends the language-change event to every window.
    QCoreApplication::removeTranslator(qtBaseTranslate);
    if (loadQtTranslation(*qtBaseTranslate, locale))
        QCoreApplication::installTranslator(qtBaseTranslate);

    // A failed load (unknown language, missing file) leaves the translator
    // empty, so the windows fall back to their Chinese source texts.
    if (!qtTranslate->load(path))
        return;

    // Taking the translator out first keeps it in the application's list
    // only once, and after Qt's own.
    QCoreApplication::removeTranslator(qtTranslate);
    QCoreApplication::installTranslator(qtTranslate);
    qDebug().noquote() << "加载语言：installTranslator " + language;
}
