#include "recorddetail.h"

#include "commonfunc.h"
#include "rangemark.h"
#include "translateword.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace RecordDetail {

namespace {

constexpr double kMissing = -1000.0;
constexpr double kNoLimit = 100000.0;

const QLatin1String kN("N");
const QLatin1String kI("I");

// A stored value that is absent reads as 0, as every reader of the text does.
QJsonValue storedValue(const QJsonArray& values, int index)
{
    const QJsonValue value = values.at(index);
    return value.isUndefined() || value.isNull() ? QJsonValue(0) : value;
}

bool isRatio(const QJsonObject& item)
{
    return item.value(kN).toString().contains(QLatin1Char('/'));
}

// "Ca2+" is shown as "Ca".
QString shownName(const QString& name)
{
    return name == QLatin1String("Ca2+") ? QStringLiteral("Ca") : name;
}

ResultRow::Mark shownMark(RangeMark mark)
{
    switch (mark) {
    case RangeMark::Low:
        return ResultRow::Low;
    case RangeMark::High:
        return ResultRow::High;
    case RangeMark::None:
    case RangeMark::Within:
        break;
    }
    return ResultRow::Normal;
}

} // namespace

bool resultsReadable(const QString& testresults)
{
    if (testresults.trimmed().isEmpty())
        return true;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(testresults.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    const QJsonArray items = document.array();
    return std::all_of(items.begin(), items.end(), [](const QJsonValue& item) {
        const QJsonObject object = item.toObject();
        const QJsonValue values = object.value(kI);
        // An item without its values is an item with no value, not a reason
        // to hide the record's other results.
        return item.isObject() && object.value(kN).isString()
            && (values.isArray() || values.isUndefined() || values.isNull());
    });
}

QVector<ResultRow> resultRows(const QString& testresults, int unit)
{
    const QJsonArray items = QJsonDocument::fromJson(testresults.toUtf8()).array();
    std::vector<std::pair<int, int>> order; // rank, stored index
    order.reserve(size_t(items.size()));
    for (int i = 0; i < items.size(); ++i)
        order.emplace_back(commonFunc::m_mapProject.value(items.at(i).toObject().value(kN).toString(), 0), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Translateword* words = Translateword::instance();
    QVector<ResultRow> rows;
    rows.reserve(int(order.size()));
    for (const auto& entry : order) {
        const QJsonObject item = items.at(entry.second).toObject();
        const QJsonArray values = item.value(kI).toArray();
        ResultRow row;
        row.storedIndex = entry.second;
        row.name = item.value(kN).toString();
        row.shownName = shownName(row.name);
        row.fullName = words->getProjectFullName(row.name);

        double storedResult = kMissing;
        const bool number = commonFunc::storedNumber(values.at(0), storedResult);
        const double storedLow = values.at(1).toDouble();
        const double storedHigh = values.at(2).toDouble();
        const double storedLowLimit = values.at(3).toDouble();
        const double storedHighLimit = values.at(4).toDouble();
        const bool noRange = storedLow == 0 && storedHigh == 0;

        if (!number) {
            // Shown as received, and the whole row in the stored units, since
            // the value cannot be converted; a limit value is judged there.
            double low = storedLow;
            double high = storedHigh;
            row.result = commonFunc::storedText(values.at(0));
            row.range = noRange ? QString() : commonFunc::calcRange(row.name, low, high, 0);
            row.unit = values.at(5).toString();
            row.mark = shownMark(rangeMark(std::numeric_limits<double>::quiet_NaN(), row.result, low, high));
            row.storedUnits = true;
            rows.append(row);
            continue;
        }

        double low = storedLow;
        double high = storedHigh;
        const QString range = commonFunc::calcRange(row.name, low, high, unit);
        const QString result = commonFunc::calcResult(row.name, storedResult, unit, low);
        const double value = result.toDouble();
        row.unit = commonFunc::getUnit(row.name, values.at(5).toString(), unit);
        double lowLimit = storedLowLimit;
        double highLimit = storedHighLimit;
        commonFunc::calcLimit(row.name, unit, lowLimit, highLimit);

        // A limit that was never set (missing, the no-limit mark, or an upper
        // limit of 0) would put a bound sign on every result.
        const bool missing = storedResult == kMissing;
        const bool highLimitSet = storedHighLimit != kMissing && highLimit != 0;
        const bool lowLimitSet
            = storedLowLimit != kMissing && storedLowLimit != kNoLimit && !(lowLimit == 0 && !highLimitSet);
        if (missing)
            row.result = QStringLiteral("---");
        else if (highLimitSet && value >= highLimit)
            row.result = QStringLiteral("≥") + QString::number(highLimit, 'g', 6);
        else if (lowLimitSet && value <= lowLimit)
            row.result = QStringLiteral("≤") + QString::number(lowLimit, 'g', 6);
        else
            row.result = result;

        row.range = noRange ? QString() : range;
        row.mark = shownMark(rangeMark(value, low, high));
        rows.append(row);
    }
    return rows;
}

namespace {

// A finite number: QString also reads "nan" and "inf", which are no result
// a store can keep.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// Whether the item's values are converted in the unit system.
bool converts(const QString& name, int unit)
{
    return !commonFunc::getUnit(name, QString(), unit).isEmpty();
}

// A typed value back in stored units, as the exact conversion (a save never
// rounds typed digits away); the missing value stays as it is, and so does
// a number already in the stored units, digit for digit.
double restored(const QString& name, double value, int unit)
{
    if (value == kMissing || !converts(name, unit))
        return value;
    return commonFunc::restoreExact(name, value, unit);
}

// A limit value's number with the digits a stored number has (the shortest
// that read back as the same double: the typed digits, or the conversion's
// fifteen), but no exponent, which would no longer read as a limit value.
QString limitNumber(double value)
{
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The sign a limit value was typed with ("≥", ">=", ">" ...).
QString typedSign(const QString& typed)
{
    const QString text = typed.trimmed();
    return text.left(text.size() > 1 && text.at(1) == QLatin1Char('=') ? 2 : 1);
}

// What is stored for a typed result shown in unit system `unit`; false,
// with why, when it cannot be stored.
bool storedResult(const QString& name, const QString& typed, int unit, QJsonValue& value, Refusal::Reason& why)
{
    // The pane shows no value as "---": typed, it means none.
    if (typed.trimmed() == QLatin1String("---")) {
        value = kMissing;
        return true;
    }
    double number = 0;
    LimitValue limit;
    const bool plain = readNumber(typed, number);
    if (!plain && !readLimitValue(typed, limit)) {
        why = Refusal::ResultNotNumber;
        return false;
    }
    // A figure too large for a double once in the stored units would be
    // stored as no value (JSON has no infinity) or as ">inf".
    const double inStored = restored(name, plain ? number : limit.limit, unit);
    if (!std::isfinite(inStored)) {
        why = Refusal::ResultOutOfRange;
        return false;
    }
    if (plain) {
        value = inStored;
        return true;
    }
    // As the analyzer writes its own (">500"): ASCII signs, a keyboard has
    // no "≥", and the stored units, so every surface reads it as it reads
    // the analyzer's.
    const QString sign = QLatin1String(limit.above ? ">" : "<") + QLatin1String(limit.orEqual ? "=" : "");
    value = sign + limitNumber(inStored);
    return true;
}

// Where each item of the shown text stands in the text stored now, -1 where
// that can no longer be told: the item changed since it was shown, went, or
// another program wrote one more just like it. Items just alike are taken
// in their order.
QVector<int> itemsNow(const QJsonArray& shown, const QJsonArray& stored)
{
    QVector<int> now(shown.size(), -1);
    for (int i = 0; i < shown.size(); ++i) {
        const QJsonValue item = shown.at(i);
        const auto alike = [&item](const QJsonValue& other) { return other == item; };
        const int before = int(std::count_if(shown.begin(), shown.begin() + i, alike));
        const int shownAlike = int(std::count_if(shown.begin(), shown.end(), alike));
        QVector<int> storedAlike;
        for (int k = 0; k < stored.size(); ++k)
            if (alike(stored.at(k)))
                storedAlike.append(k);
        if (storedAlike.size() == shownAlike)
            now[i] = storedAlike.at(before);
    }
    return now;
}

bool holdsItemNamed(const QJsonArray& items, const QString& name)
{
    return std::any_of(items.begin(), items.end(),
        [&name](const QJsonValue& item) { return item.toObject().value(kN).toString() == name; });
}

// The item a typed row writes over `stored` (its item as stored now; empty
// for a row added in the table); false, with why, when a typed value cannot
// be stored.
bool typedItem(
    const QJsonObject& stored, bool matched, const EditedRow& row, int unit, QJsonObject& item, Refusal::Reason& why)
{
    item = stored;
    const QJsonArray values = item.value(kI).toArray();

    // A stored result that is no number was shown, with its range and
    // unit, in the stored units: what is typed over it is in them too.
    // Anything else was typed in a unit system of its own.
    double storedNumber = 0;
    const bool storedUnits = matched && !commonFunc::storedNumber(values.at(0), storedNumber);
    const int resultUnit = storedUnits ? 0 : row.resultUnit >= 0 ? row.resultUnit : unit;
    const int rangeUnit = storedUnits ? 0 : row.rangeUnit >= 0 ? row.rangeUnit : unit;

    QJsonValue result;
    if (matched && !row.resultEdited) {
        // Kept as stored, whatever it holds; an absent one was shown missing.
        result = values.at(0).isUndefined() ? QJsonValue(kMissing) : values.at(0);
    } else if (!storedResult(row.name, row.result, resultUnit, result, why)) {
        return false;
    }

    QJsonValue low;
    QJsonValue high;
    if (matched && !row.rangeEdited) {
        low = storedValue(values, 1);
        high = storedValue(values, 2);
    } else if (row.range.trimmed().isEmpty()) {
        low = 0;
        high = 0;
    } else {
        // Read as the cell shows a range, a one-sided one included.
        double typedLow = 0;
        double typedHigh = 0;
        if (!readRangeText(row.range, typedLow, typedHigh)) {
            why = Refusal::RangeNotReadable;
            return false;
        }
        if (rangeInverted(typedLow, typedHigh)) {
            why = Refusal::RangeInverted;
            return false;
        }
        const double storedLow = restored(row.name, typedLow, rangeUnit);
        const double storedHigh = restored(row.name, typedHigh, rangeUnit);
        // JSON has no infinity: such a bound would be stored as none.
        if (!std::isfinite(storedLow) || !std::isfinite(storedHigh)) {
            why = Refusal::RangeOutOfRange;
            return false;
        }
        low = storedLow;
        high = storedHigh;
    }

    const QJsonValue lowLimit = matched ? storedValue(values, 3) : QJsonValue(0);
    const QJsonValue highLimit = matched ? storedValue(values, 4) : QJsonValue(0);
    QString unitText = matched ? values.at(5).toString() : QString();
    if (unitText.isEmpty())
        unitText = row.unit;

    if (!matched)
        item.insert(kN, row.name);
    item.insert(kI, QJsonArray {result, low, high, lowLimit, highLimit, unitText});
    return true;
}

} // namespace

bool savedResults(const QString& shownResults, const QString& storedResults, const QVector<EditedRow>& rows, int unit,
    QString& out, Refusal* refusal)
{
    auto fail = [&](int row, const QString& name, Refusal::Reason reason) {
        if (refusal) {
            refusal->row = row;
            refusal->name = name;
            refusal->reason = reason;
        }
        return false;
    };

    const QJsonArray shown = QJsonDocument::fromJson(shownResults.toUtf8()).array();
    const QJsonArray stored = QJsonDocument::fromJson(storedResults.toUtf8()).array();
    // Found again in the text stored now, never by position: another program
    // may have written the items in another order, or other items, since
    // the table showed them.
    const QVector<int> now = itemsNow(shown, stored);

    QHash<int, QJsonObject> typed; // stored index -> the item typed over
    QVector<bool> inTable(shown.size(), false);
    QJsonArray added;
    for (int r = 0; r < rows.size(); ++r) {
        const EditedRow& row = rows.at(r);
        const bool fromShown = row.storedIndex >= 0;
        if (fromShown && row.storedIndex < shown.size())
            inTable[row.storedIndex] = true;
        // Left as shown, the item stays as it is stored now, whatever another
        // program has written into it since.
        if (fromShown && !row.resultEdited && !row.rangeEdited)
            continue;
        const QString name = fromShown ? shownName(row.name) : row.name;
        // A value typed over one that has changed since would replace what
        // the user never saw.
        const int index = fromShown ? now.value(row.storedIndex, -1) : -1;
        if (fromShown && index < 0)
            return fail(r, name, Refusal::ItemChanged);
        QJsonObject item;
        Refusal::Reason why = Refusal::ResultNotNumber;
        if (!typedItem(fromShown ? stored.at(index).toObject() : QJsonObject(), fromShown, row, unit, item, why))
            return fail(r, name, why);
        if (fromShown)
            typed.insert(index, item);
        else
            added.append(item);
    }

    // The rows the user removed take their items along; one that has
    // changed since it was shown is not removed unseen.
    QVector<bool> removed(stored.size(), false);
    for (int i = 0; i < shown.size(); ++i) {
        if (inTable.at(i))
            continue;
        const QString name = shown.at(i).toObject().value(kN).toString();
        if (now.at(i) >= 0)
            removed[now.at(i)] = true;
        else if (holdsItemNamed(stored, name))
            return fail(-1, shownName(name), Refusal::ItemChanged);
    }

    QJsonArray plain;
    QJsonArray ratios;
    auto place = [&](const QJsonValue& item) { (isRatio(item.toObject()) ? ratios : plain).append(item); };
    for (int i = 0; i < stored.size(); ++i) {
        if (!removed.at(i))
            place(typed.contains(i) ? QJsonValue(typed.value(i)) : stored.at(i));
    }
    for (const QJsonValue& item : qAsConst(added))
        place(item);
    for (const QJsonValue& item : qAsConst(ratios))
        plain.append(item);
    out = QString::fromUtf8(QJsonDocument(plain).toJson());
    return true;
}

QString typedResultIn(const QString& name, const QString& typed, int from, int to)
{
    if (from == to)
        return typed;
    double number = 0;
    if (readNumber(typed, number))
        return number == kMissing ? typed : commonFunc::calcValue(name, restored(name, number, from), to);
    LimitValue limit;
    if (readLimitValue(typed, limit))
        return typedSign(typed) + commonFunc::calcValue(name, restored(name, limit.limit, from), to);
    return typed;
}

QString typedRangeIn(const QString& name, const QString& typed, int from, int to)
{
    double low = 0;
    double high = 0;
    if (from == to || !readRangeText(typed, low, high))
        return typed;
    low = restored(name, low, from);
    high = restored(name, high, from);
    return commonFunc::calcRange(name, low, high, to);
}

namespace {

enum class AgeField { Whole, NotWhole, TooLarge };

// A count of years or months as typed: empty is none; a whole number too
// large for any age is told apart from one that is no whole number.
AgeField readAgeField(const QString& text, qint64& value)
{
    const QString typed = text.trimmed();
    value = 0;
    if (typed.isEmpty())
        return AgeField::Whole;
    bool ok = false;
    value = typed.toLongLong(&ok);
    if (ok)
        return value >= 0 ? AgeField::Whole : AgeField::NotWhole;
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    return digits.match(typed).hasMatch() ? AgeField::TooLarge : AgeField::NotWhole;
}

// The days of an age typed in years and months, when a record holds them.
AgeField typedAgeDays(const QString& yearsText, const QString& monthsText, QString& days)
{
    qint64 years = 0;
    qint64 months = 0;
    const AgeField yearsRead = readAgeField(yearsText, years);
    const AgeField monthsRead = readAgeField(monthsText, months);
    if (yearsRead == AgeField::NotWhole || monthsRead == AgeField::NotWhole)
        return AgeField::NotWhole;
    // A reader takes the stored age for an int.
    constexpr qint64 most = std::numeric_limits<int>::max();
    if (yearsRead == AgeField::TooLarge || monthsRead == AgeField::TooLarge || years > most / 365 || months > most / 30
        || years * 365 + months * 30 > most)
        return AgeField::TooLarge;
    days = QString::number(years * 365 + months * 30);
    return AgeField::Whole;
}

// What one patient field saves: as stored now while its editor still shows
// what the pane showed; else what was typed, unless another program has
// changed the field since it was shown (to anything but what was typed).
template <typename T>
bool savedField(const T& shown, const T& stored, bool edited, const T& typed, T& out)
{
    if (!edited || typed == stored) {
        out = stored;
        return true;
    }
    if (stored != shown)
        return false;
    out = typed;
    return true;
}

} // namespace

bool savedPatient(const PanelChkResult& shown, const PanelChkResult& stored, const PatientEdits& edits,
    PanelChkResult& out, PatientRefusal* refusal)
{
    auto fail = [refusal](PatientRefusal::Reason reason, PatientField field) {
        if (refusal) {
            refusal->reason = reason;
            refusal->field = field;
        }
        return false;
    };

    int shownYears = 0;
    int shownMonths = 0;
    splitAge(shown.patientinfoage, shownYears, shownMonths);
    const bool ageEdited = edits.years != QString::number(shownYears) || edits.months != QString::number(shownMonths);
    QString typedDays;
    if (ageEdited) {
        switch (typedAgeDays(edits.years, edits.months, typedDays)) {
        case AgeField::Whole:
            break;
        case AgeField::NotWhole:
            return fail(PatientRefusal::AgeNotWhole, PatientField::Age);
        case AgeField::TooLarge:
            return fail(PatientRefusal::AgeTooLarge, PatientField::Age);
        }
    }

    PanelChkResult record = stored;
    bool kept = true;
    PatientField changed = PatientField::Age;
    auto save = [&](PatientField field, const auto& shownValue, const auto& storedValue, bool edited, const auto& typed,
                    auto& value) {
        if (kept && !savedField(shownValue, storedValue, edited, typed, value)) {
            kept = false;
            changed = field;
        }
    };
    // A text editor shows the field as it is: showing anything else is an
    // edit (an empty editor over a NULL is none).
    auto text = [&](PatientField field, QString PanelChkResult::*member, const QString& typed) {
        save(field, shown.*member, stored.*member, typed != shown.*member, typed, record.*member);
    };
    // Species, sex and sample type are shown translated; what still shows
    // the stored word translated keeps the stored word.
    Translateword* words = Translateword::instance();
    auto wording = [&](PatientField field, QString PanelChkResult::*member, const QString& typed) {
        const QString value = typed == words->trans(stored.*member) ? stored.*member : typed;
        save(field, shown.*member, stored.*member, typed != words->trans(shown.*member), value, record.*member);
    };

    save(PatientField::TestTime, shown.chkdatetime, stored.chkdatetime, edits.chkdatetimeEdited, edits.chkdatetime,
        record.chkdatetime);
    save(PatientField::SubmittedDate, shown.sendinspectordate, stored.sendinspectordate, edits.sendinspectordateEdited,
        edits.sendinspectordate, record.sendinspectordate);
    save(PatientField::Age, shown.patientinfoage, stored.patientinfoage, ageEdited, typedDays, record.patientinfoage);
    text(PatientField::PetId, &PanelChkResult::patientinfoid, edits.patientinfoid);
    text(PatientField::SampleNumber, &PanelChkResult::patientinfonumber, edits.patientinfonumber);
    text(PatientField::PetName, &PanelChkResult::patientinfoname, edits.patientinfoname);
    text(PatientField::Owner, &PanelChkResult::mastername, edits.mastername);
    wording(PatientField::Species, &PanelChkResult::speciesname, edits.speciesname);
    wording(PatientField::Sex, &PanelChkResult::animalsexname, edits.animalsexname);
    wording(PatientField::SampleType, &PanelChkResult::sampletypename, edits.sampletypename);
    text(PatientField::Submitter, &PanelChkResult::sendinspectorname, edits.sendinspectorname);
    text(PatientField::Operator, &PanelChkResult::inspectorname, edits.inspectorname);
    text(PatientField::Diagnosis, &PanelChkResult::clinicalinformation, edits.clinicalinformation);
    text(PatientField::Remark, &PanelChkResult::remark, edits.remark);
    if (!kept)
        return fail(PatientRefusal::FieldChanged, changed);

    record.state = 1;
    // The patient text's species follows the species editor; its sex stays.
    record.patientinfodivision
        = record.speciesname == stored.speciesname ? stored.patientinfodivision : edits.speciesname;
    record.patientinfosex = stored.patientinfosex;

    // Only the members that changed are written, so the stored text (its
    // unknown members and the form of its values included) stays as it was.
    const QJsonDocument document = QJsonDocument::fromJson(stored.patientinfo.toUtf8());
    QJsonObject object = document.object();
    bool changedText = false;
    auto update = [&](const char* key, const QString& before, const QString& after) {
        if (before == after)
            return;
        object.insert(QLatin1String(key), after);
        changedText = true;
    };
    update("age", stored.patientinfoage, record.patientinfoage);
    update("id", stored.patientinfoid, record.patientinfoid);
    update("division", stored.patientinfodivision, record.patientinfodivision);
    update("name", stored.patientinfoname, record.patientinfoname);
    update("number", stored.patientinfonumber, record.patientinfonumber);
    if (changedText) {
        record.patientinfo
            = document.isObject() ? QString::fromUtf8(QJsonDocument(object).toJson()) : packPatientInfo(record);
    }
    out = record;
    return true;
}

} // namespace RecordDetail
