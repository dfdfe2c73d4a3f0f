#include "translate.h"

#include "commonhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace {

struct LanguageFiles
{
    const char* language;
    const char* styleSheet;
    const char* translationFile;
};

// Italian and Vietnamese share the Spanish sheet, Ukrainian the Russian one.
const LanguageFiles kLanguageFiles[] = {
    {"English", ":/style_en.qss", "Translate_EN.qm"},
    {"Chinese", ":/style.qss", "Translate_CN.qm"},
    {"French", ":/style_fr.qss", "Translate_FR.qm"},
    {"Spanish", ":/style_sp.qss", "Translate_SP.qm"},
    {"Russian", ":/style_ru.qss", "Translate_RU.qm"},
    {"Italian", ":/style_sp.qss", "Translate_IT.qm"},
    {"Vietnamese", ":/style_sp.qss", "Translate_VI.qm"},
    {"Portuguese", ":/style_po.qss", "Translate_PO.qm"},
    {"Ukrainian", ":/style_ru.qss", "Translate_UK.qm"},
};

// The report finds the clinical-significance rows of a result by the High and
// Low words of its language; naming them here keeps them in every translation.
[[maybe_unused]] const char* const kReportLevelWords[] = {
    QT_TRANSLATE_NOOP("T", "高"),
    QT_TRANSLATE_NOOP("T", "低"),
};

} // namespace

translate* translate::curTanslate = nullptr;

translate::translate()
    : qtTranslate(new QTranslator) // lives as long as the process, like the instance
{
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
    for (const LanguageFiles& files : kLanguageFiles) {
        if (language == QLatin1String(files.language)) {
            CommonHelper::setStyle(QLatin1String(files.styleSheet));
            path = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                   + QLatin1String(files.translationFile);
            break;
        }
    }

    // A failed load (unknown language, missing file) leaves the translator
    // empty, so the windows fall back to their Chinese source texts.
    if (!qtTranslate->load(path))
        return;

    // Installing sends the language-change event to every window. Taking the
    // translator out first keeps it in the application's list only once.
    QCoreApplication::removeTranslator(qtTranslate);
    QCoreApplication::installTranslator(qtTranslate);
    qDebug().noquote() << "加载语言：installTranslator " + language;
}
