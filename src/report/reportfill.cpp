#include "reportfill.h"

#include "commonfunc.h"
#include "translateword.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>

namespace {
const double kMissing = -1000;

QString g6(double _value)
{
    return QString::number(_value, 'g', 6);
}

// A measuring limit that can mark a result: one that was set.
bool isLimit(double _limit)
{
    return _limit != 0 && _limit != kMissing;
}
} // namespace

namespace reportFill {

printSettings printSettings::read()
{
    QSettings ini(QStringLiteral("./saveFile/printsetting.ini"), QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("systemCfg"));
    printSettings s;
    s.resultStyle = ini.value(QStringLiteral("getModeSelect"), 0).toInt();
    s.format = ini.value(QStringLiteral("getModeSelect1"), 0).toInt();
    s.optEnable = ini.value(QStringLiteral("optEnable"), 0).toInt();
    s.autoSize = ini.value(QStringLiteral("autoSize"), 0).toInt() != 0;
    s.clinicalType = s.format == nA4clinical ? nAbNormal : nNone;
    if (ini.contains(QStringLiteral("clinicalType")))
        s.clinicalType = ini.value(QStringLiteral("clinicalType")).toInt();
    // A hand-edited or foreign value is no clinical mode the report knows.
    if (s.clinicalType < nNone || s.clinicalType > nAll)
        s.clinicalType = nNone;
    return s;
}

void applySettings(printReport<elementBase>& _report, const printSettings& _settings, const QString& _lang)
{
    _report.setEnable(_settings.optEnable);
    _report.setLang(_lang);
    _report.setChart(_settings.resultStyle == 0);
    _report.setPlateType(_settings.format);
    _report.setClinicalType(static_cast<printClinicalType>(_settings.clinicalType));
    if (_settings.autoSize)
        _report.enableAdaptFont(_settings.clinicalType != nNone || _settings.format == nA5Horizontal);
}

int unitSystem()
{
    QSettings ini(QStringLiteral("./saveFile/hospital.ini"), QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    return ini.value(QStringLiteral("systemCfg/getModeSelect"), 0).toInt();
}

QString markedResult(const QString& _resultText, double _value, double _lowLimit, double _highLimit)
{
    if (_resultText == QLatin1String("-1000"))
        return QStringLiteral("---");
    if (isLimit(_highLimit) && _value >= _highLimit)
        return QStringLiteral("≥") + g6(_highLimit);
    if (isLimit(_lowLimit) && _value <= _lowLimit)
        return QStringLiteral("≤") + g6(_lowLimit);
    return _resultText;
}

printResult resultRow(const QJsonObject& _item, int _unit, bool _keepAddType)
{
    const QString name = _item.value(QStringLiteral("N")).toVariant().toString();
    const QJsonArray values = _item.value(QStringLiteral("I")).toArray();
    auto number = [&values](int i) { return values.at(i).toVariant().toDouble(); };

    printResult row;
    row.m_projectName = name;
    row.m_projectFullName = Translateword::instance()->getProjectFullName(name);
    row.m_organ = commonFunc::getOrgansByName(name);
    if (_keepAddType)
        row.m_target = QString();
    row.m_addType = _keepAddType ? _item.value(QStringLiteral("addType")).toVariant().toInt() : 0;

    double down = number(1);
    double up = number(2);
    // Both bounds 0 is an item without a range: an empty range cell, as the
    // result table on screen shows it, not "0-0".
    if (down != 0 || up != 0)
        row.m_range = commonFunc::calcRange(name, down, up, _unit);
    row.m_down = down;
    row.m_up = up;

    const QString resultText = commonFunc::calcResult(name, number(0), _unit, down);
    row.m_dbresult = resultText.toDouble();
    row.m_unit = commonFunc::getUnit(name, values.at(5).toVariant().toString(), _unit);

    double lowLimit = number(3);
    double highLimit = number(4);
    row.m_upHide = highLimit;
    row.m_result = resultText;
    if (row.m_addType != 0)
        return row;
    if (resultText == QLatin1String("-1000")) {
        row.m_result = QStringLiteral("---");
        return row;
    }
    commonFunc::calcLimit(name, _unit, lowLimit, highLimit);
    row.m_upHide = highLimit;
    row.m_result = markedResult(resultText, row.m_dbresult, lowLimit, highLimit);
    return row;
}

QJsonArray regroup(const QJsonArray& _items)
{
    QVector<QString> order;
    QHash<QString, QJsonArray> byName;
    for (const QJsonValue& item : _items) {
        const QString name = item.toObject().value(QStringLiteral("N")).toVariant().toString();
        auto it = byName.find(name);
        if (it == byName.end()) {
            order.append(name);
            it = byName.insert(name, QJsonArray());
        }
        it->append(item);
    }
    QJsonArray grouped;
    for (const QString& name : order)
        for (const QJsonValue& item : byName.value(name))
            grouped.append(item);
    return grouped;
}

void ageParts(const QString& _days, int& _years, int& _months)
{
    bool ok = false;
    int days = _days.toInt(&ok, 10);
    if (!ok)
        days = 0;
    _years = days / 365;
    _months = (days - _years * 365) / 30;
}

void parseRange(const QString& _text, double& _down, double& _up)
{
    _down = 0;
    _up = 0;
    // Two numbers, each with its own sign: "-2-2" is -2 to 2, not 0 to 2.
    static const QRegularExpression twoBounds(QStringLiteral(
        "^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))\\s*-\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))\\s*$"));
    const QRegularExpressionMatch m = twoBounds.match(_text);
    if (m.hasMatch()) {
        _down = m.captured(1).toDouble();
        _up = m.captured(2).toDouble();
        return;
    }
    if (!_text.contains(QLatin1Char('-')))
        return;
    const QStringList parts = _text.split(QLatin1Char('-'));
    _down = parts.at(0).trimmed().toDouble();
    if (parts.size() >= 2)
        _up = parts.at(1).trimmed().toDouble();
}

QString withSuffix(const QString& _path, const QString& _suffix)
{
    if (_path.isEmpty() || !QFileInfo(_path).suffix().isEmpty())
        return _path;
    return _path + QLatin1Char('.') + _suffix;
}

} // namespace reportFill
