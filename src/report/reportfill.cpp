/*
 * Turns stored records into report rows and headers. resultRow reads a stored item as a number,
 * builds its range, converts its result to the chosen unit system and marks values at a measuring
 * limit through markedResult. recordRows maps every item of a JSON results text through resultRow.
 * mergeRecords checks that records agree on species and sex, pools their items and orders them
 * with regroup. parseRange and withSuffix serve text the user typed.
 */
#include "reportfill.h"

#include "commonfunc.h"
#include "fileending.h"
#include "rangemark.h"
#include "translateword.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QHash>

#include <limits>

namespace {
// The missing value, which also arrives as the result text "-1000".
const double kMissing = -1000;

// Six significant digits: 12.5 gives "12.5", 1234567 gives "1.23457e+06".
QString g6(double _value)
{
    return QString::number(_value, 'g', 6);
}

// The lower-limit value that stands for no limit at all.
const double kNoLimit = 100000;
} // namespace

namespace reportFill {

void applySettings(printReport<elementBase>& _report, const printSettings& _settings, const QString& _lang)
{
    _report.setEnable(_settings.enable);
    _report.setLang(_lang);
    _report.setChart(_settings.chartType == 0);
    _report.setPlateType(_settings.plateType);
    _report.setClinicalType(static_cast<printClinicalType>(_settings.clinicalType));
    // With autoSize 0 the report's font fitting is left as it was; otherwise it is on only for a
    // clinical type or format 0.
    if (_settings.autoSize != 0)
        _report.enableAdaptFont(_settings.clinicalType != nNone || _settings.plateType == nA5Horizontal);
}

QString markedResult(const QString& _resultText, double _value, double _lowLimit, double _highLimit)
{
    if (_resultText == QLatin1String("-1000"))
        return QStringLiteral("---");
    // A limit never set (missing, or 0 as the analyzer leaves an unset upper
    // limit) would put a bound sign on every result; a lower limit of 0 is
    // real only beside a real upper one.
    const bool highSet = _highLimit != kMissing && _highLimit != 0;
    const bool lowSet = _lowLimit != kMissing && !(_lowLimit == 0 && !highSet);
    // Upper first: with limits 2 and 10 a value of 1.5 gives "≤2", and 12 gives "≥10"; a lower
    // limit of 0 counts only when an upper limit is set.
    if (highSet && _value >= _highLimit)
        return QStringLiteral("≥") + g6(_highLimit);
    if (lowSet && _value <= _lowLimit)
        return QStringLiteral("≤") + g6(_lowLimit);
    return _resultText;
}

double resultValue(const QString& _text)
{
    double value = 0;
    // storedNumber reports whether the text holds a number; when it does not, the result is NaN.
    return commonFunc::storedNumber(QJsonValue(_text), value) ? value : std::numeric_limits<double>::quiet_NaN();
}

printResult resultRow(const TestResultItem& _item, int _unit, bool _keepAddType)
{
    // A copy, since storedNumber writes the parsed value into item.result.
    TestResultItem item = _item;
    const bool number = commonFunc::storedNumber(item.storedResult, item.result);
    // A value that is no number cannot be converted: its row stays in the
    // stored units.
    const int unit = number ? _unit : 0;
    const QString& name = item.name;
    printResult row;
    row.m_projectName = name;
    row.m_projectFullName = Translateword::instance()->getProjectFullName(name);
    row.m_organ = commonFunc::getOrgansByName(name);
    // m_target defaults to "0"; with _keepAddType false it keeps that default.
    if (_keepAddType)
        row.m_target = QString();
    row.m_addType = _keepAddType ? item.addType : 0;

    double down = item.down;
    double up = item.up;
    // Bounds both 0 (none set) or both missing are an item without a range:
    // an empty range cell, as the result table on screen shows it.
    const bool noRange = (down == 0 && up == 0) || (down == kMissing && up == kMissing);
    // Example: bounds -1000 and -1000 give an empty range cell and m_down, m_up of 0, so later
    // conversion uses 0 as the lower bound.
    if (!noRange)
        row.m_range = commonFunc::calcRange(name, down, up, unit);
    else
        down = up = 0;
    row.m_down = down;
    row.m_up = up;

    row.m_unit = commonFunc::getUnit(name, item.unit, unit);
    if (!number) {
        row.m_result = commonFunc::storedText(item.storedResult);
        row.m_dbresult = std::numeric_limits<double>::quiet_NaN();
        return row;
    }
    const QString resultText = commonFunc::calcResult(name, item.result, unit, down);
    // The number is read back from the converted text, so m_dbresult holds the printed, rounded
    // value.
    row.m_dbresult = resultText.toDouble();

    double lowLimit = item.downLimit;
    double highLimit = item.upLimit;
    // Set before the early returns so added and missing items still carry the raw upper limit;
    // replaced below by the converted one.
    row.m_upHide = highLimit;
    row.m_result = resultText;
    // Added items are printed as converted, never marked.
    if (row.m_addType != 0)
        return row;
    // Returned before calcLimit, which a missing value does not need.
    if (resultText == QLatin1String("-1000")) {
        row.m_result = QStringLiteral("---");
        return row;
    }
    commonFunc::calcLimit(name, unit, lowLimit, highLimit);
    row.m_upHide = highLimit;
    // The no-limit mark, zeroed by calcLimit, is no lower limit either.
    row.m_result
        = markedResult(resultText, row.m_dbresult, item.downLimit == kNoLimit ? kMissing : lowLimit, highLimit);
    return row;
}

bool recordRows(const QString& _testresults, int _unit, QVector<printResult>& _rows)
{
    bool ok = false;
    const QVector<TestResultItem> items = readTestResults(_testresults, &ok);
    if (!ok)
        return false;
    // Rows are appended after any already present; a failed parse leaves _rows as it was.
    _rows.reserve(_rows.size() + items.size());
    for (const TestResultItem& item : items)
        _rows.append(resultRow(item, _unit, true));
    return true;
}

reportMainInfo recordHeader(const PanelChkResult& _record)
{
    Translateword* words = Translateword::instance();
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    reportMainInfo info;
    info.m_species = words->trans(_record.speciesname);
    info.m_petLogo = words->getSpecies(_record.speciesname);
    info.m_petId = _record.patientinfoid;
    info.m_petName = _record.patientinfoname;
    info.m_masterName = _record.mastername;
    info.m_gender = words->trans(_record.animalsexname);
    info.m_patientInfoNumber = _record.patientinfonumber;
    info.m_samPletypeName = words->trans(_record.sampletypename);
    // A send date that is not valid prints as an empty cell.
    info.m_sendInspectorDate
        = _record.sendinspectordate.isValid() ? _record.sendinspectordate.toString(format) : QString();
    info.m_chkDateTime = _record.chkdatetime.toString(format);
    info.m_sendInspectorName = _record.sendinspectorname;
    info.m_inspectorName = _record.inspectorname;
    info.m_reviewerName = _record.reviewername;
    info.m_clinicalInformation = _record.clinicalinformation;
    info.m_machineid = _record.machineid;
    info.m_remarks = _record.remark;
    info.m_testType = _record.m_testType;
    return info;
}

mergeResult mergeRecords(const QVector<PanelChkResult>& _records)
{
    mergeResult result;
    // No records leave the status at NothingSelected.
    if (_records.isEmpty())
        return result;
    Translateword* words = Translateword::instance();
    QString species;
    QString sex;
    QJsonArray items;
    for (const PanelChkResult& record : _records) {
        const QString recordSpecies = words->trans(record.patientinfodivision);
        const QString recordSex = words->trans(record.animalsexname);
        // Species and sex are fixed by the first non-empty value; an empty value after that
        // differs and stops the merge.
        if (species.isEmpty())
            species = recordSpecies;
        if (sex.isEmpty())
            sex = recordSex;
        if (recordSpecies != species) {
            result.status = mergeResult::SpeciesDiffer;
            return result;
        }
        if (recordSex != sex) {
            result.status = mergeResult::SexDiffer;
            return result;
        }
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(record.testresults.toUtf8(), &error);
        // A record whose results are not valid JSON adds no items, but the merge continues.
        if (error.error != QJsonParseError::NoError) {
            qWarning() << "数据解析有误";
            continue;
        }
        for (const QJsonValue& item : doc.array())
            items.append(item);
    }
    result.status = mergeResult::Merged;
    // The last record supplies every field but the results, which become all pooled items.
    result.record = _records.last();
    result.record.testresults = QString::fromUtf8(QJsonDocument(regroup(items)).toJson());
    return result;
}

QJsonArray regroup(const QJsonArray& _items)
{
    QVector<QString> order;
    QHash<QString, QJsonArray> byName;
    for (const QJsonValue& item : _items) {
        // Items without an "N" key are grouped under the empty name; items A1, B1, A2 come out as
        // A1, A2, B1.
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

void parseRange(const QString& _text, double& _down, double& _up)
{
    // Zeroed first so every return below leaves defined bounds.
    _down = 0;
    _up = 0;
    // As the cell shows a range (one-sided too), else read leniently.
    if (readRangeText(_text, _down, _up))
        return;
    if (!_text.contains(QLatin1Char('-')))
        return;
    const QStringList parts = _text.split(QLatin1Char('-'));
    _down = parts.at(0).trimmed().toDouble();
    if (parts.size() >= 2)
        _up = parts.at(1).trimmed().toDouble();
}

QString withSuffix(const QString& _path, const QString& _suffix)
{
    return FileEnding::withEnding(_path, _suffix);
}

} // namespace reportFill
