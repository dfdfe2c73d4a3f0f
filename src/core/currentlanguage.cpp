/*
 * Reads and writes two keys of the "ChangeLanguage" group in an INI file, through a new QSettings
 * object at each call. Each setter stores its value first and then passes it to a handler kept in
 * a function-local static, which is skipped while no handler has been set. applyStoredLanguage is
 * the path that feeds the stored language back through setLanguage.
 */
#include "currentlanguage.h"

#include <QDebug>
#include <QSettings>

namespace {

const char* const kSettingsFile = "./saveFile/systemsetting.ini";

// UTF-8 so that a name such as "Español." written by hand or by an earlier
// version reads back as the same text.
class SystemSettings : public QSettings
{
public:
    SystemSettings() : QSettings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat) { setIniCodec("UTF-8"); }
};

QString readKey(const char* key)
{
    SystemSettings settings;
    settings.beginGroup(QStringLiteral("ChangeLanguage"));
    return settings.value(QLatin1String(key), QString()).toString();
}

void writeKey(const char* key, const QString& value)
{
    SystemSettings settings;
    // QSettings drops the leading slash, so this writes the same key that readKey reaches through
    // beginGroup.
    settings.setValue(QStringLiteral("/ChangeLanguage/") + QLatin1String(key), value);
    // The value is flushed to the file before the handler runs.
    settings.sync();
}

} // namespace

QString CurrentLanguage::getLanguage()
{
    const QString language = readKey("Language");
    if (language == QStringLiteral("Español."))
        return QStringLiteral("Spanish");
    return language;
}

void CurrentLanguage::setLanguage(QString str)
{
    writeKey("Language", str);
    // The handler gets the value read back, not str, so writing "Español." hands it "Spanish".
    if (const LanguageHandler& handler = languageHandler())
        handler(getLanguage());
    qDebug() << "全局翻译完成";
}

void CurrentLanguage::applyStoredLanguage()
{
    const QString stored = getLanguage();
    // With nothing stored this passes "Chinese"; a stored "Español." is written back as "Spanish".
    setLanguage(stored.isEmpty() ? QStringLiteral("Chinese") : stored);
}

QString CurrentLanguage::getDbsource()
{
    return readKey("Dbsource");
}

void CurrentLanguage::setDbsource(QString str)
{
    writeKey("Dbsource", str);
    if (const DbsourceHandler& handler = dbsourceHandler())
        handler(str);
    qDebug() << "数据库节点切换成功";
}

void CurrentLanguage::setDbsourceHandler(DbsourceHandler handler)
{
    dbsourceHandler() = std::move(handler);
}

CurrentLanguage::DbsourceHandler& CurrentLanguage::dbsourceHandler()
{
    // Empty until set; an empty std::function tests false, so the setters skip the call.
    static DbsourceHandler handler;
    return handler;
}

void CurrentLanguage::setLanguageHandler(LanguageHandler handler)
{
    languageHandler() = std::move(handler);
}

CurrentLanguage::LanguageHandler& CurrentLanguage::languageHandler()
{
    static LanguageHandler handler;
    return handler;
}
