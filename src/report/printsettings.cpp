/*
 * Loads and stores the report settings in an INI file under the working directory, in group
 * systemCfg. read opens the group with a UTF-8 codec, narrows the clinical type through
 * clinicalTypeOf and turns the two hidden-name lists into sets through readNames. write stores
 * every field under group-qualified keys, with the name sets as JSON arrays from toArray.
 * storeDefaultEnable touches only the hidden-item mask.
 */
#include "printsettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QVariant>

namespace {
// Written as a serialised QJsonArray; a hand-edited list or JSON text is
// accepted as well. Elements that are not strings are skipped.
QSet<QString> readNames(const QSettings& _settings, const QString& _key)
{
    // Text that is not a JSON array parses to an empty array and so gives an empty set; repeated
    // names collapse into one.
    const QVariant value = _settings.value(_key);
    QJsonArray array;
    if (value.userType() == qMetaTypeId<QJsonArray>())
        array = value.toJsonArray();
    else if (value.type() == QVariant::List)
        array = QJsonArray::fromVariantList(value.toList());
    else
        array = QJsonDocument::fromJson(value.toString().toUtf8()).array();
    QSet<QString> names;
    for (const QJsonValue& element : qAsConst(array))
        if (element.isString())
            names.insert(element.toString());
    return names;
}

QJsonArray toArray(const QSet<QString>& _names)
{
    QJsonArray array;
    // QSet has no fixed order, so the stored array's order can differ from one write to the next.
    for (const QString& name : _names)
        array.append(name);
    return array;
}
} // namespace

QString printSettings::path()
{
    return QStringLiteral("./saveFile/printsetting.ini");
}

printClinicalType printSettings::clinicalTypeOf(int _stored)
{
    // Any number other than the abnormal and all values gives nNone, negative numbers included.
    return _stored == nAbNormal || _stored == nAll ? static_cast<printClinicalType>(_stored) : nNone;
}

printSettings printSettings::read()
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("systemCfg"));
    printSettings s;
    s.chartType = settings.value(QStringLiteral("getModeSelect"), 0).toInt();
    s.plateType = settings.value(QStringLiteral("getModeSelect1"), 0).toInt();
    s.enable = settings.value(QStringLiteral("optEnable"), 0).toInt();
    s.customText = settings.value(QStringLiteral("customText")).toString();
    s.autoSize = settings.value(QStringLiteral("autoSize"), 0).toInt();
    // The fallback applies only when the key is absent; a stored value, even an out-of-range one,
    // replaces it before being narrowed.
    int clinical = s.plateType == nA4clinical ? nAbNormal : nNone;
    if (settings.contains(QStringLiteral("clinicalType")))
        clinical = settings.value(QStringLiteral("clinicalType")).toInt();
    s.clinicalType = clinicalTypeOf(clinical);
    s.highHidden = readNames(settings, QStringLiteral("clinicalUpDis"));
    s.lowHidden = readNames(settings, QStringLiteral("clinicalDownDis"));
    settings.endGroup();
    return s;
}

bool printSettings::write() const
{
    // No codec: other text goes in as the INI escapes the UTF-8 readers decode.
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("systemCfg/getModeSelect"), chartType);
    settings.setValue(QStringLiteral("systemCfg/getModeSelect1"), plateType);
    settings.setValue(QStringLiteral("systemCfg/optEnable"), enable);
    settings.setValue(QStringLiteral("systemCfg/customText"), customText);
    settings.setValue(QStringLiteral("systemCfg/autoSize"), autoSize);
    settings.setValue(QStringLiteral("systemCfg/clinicalType"), clinicalType);
    settings.setValue(QStringLiteral("systemCfg/clinicalUpDis"), QVariant(toArray(highHidden)));
    settings.setValue(QStringLiteral("systemCfg/clinicalDownDis"), QVariant(toArray(lowHidden)));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void printSettings::storeDefaultEnable()
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("systemCfg"));
    // A stored -1 counts as absent too, while text that does not parse as a number reads as 0 and
    // is left alone.
    if (settings.value(QStringLiteral("optEnable"), -1).toInt() == -1)
        settings.setValue(QStringLiteral("optEnable"), 4864);
}
