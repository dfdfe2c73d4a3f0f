/*
 * Decides whether a result lies above, below or within a reference range, and converts ranges and
 * limit values to and from text. A bound of -1000 or NaN is unset, and a range whose bounds are
 * both 0 counts as none. A number is compared directly; a NaN result falls back to its text, read
 * as a limit value such as "<5" or "≥10". For plain numeric bounds, rangeText writes the forms
 * that readRangeText reads back.
 */
#include "rangemark.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace {
constexpr double kMissing = -1000.0;

const QChar kAtLeast(0x2265); // ≥
const QChar kAtMost(0x2264);  // ≤

bool isSet(double bound)
{
    return bound != kMissing && !std::isnan(bound);
}
} // namespace

bool hasRange(double low, double high)
{
    // Low 0 with high -1000 is a range (at least 0); low 0 with high 0 is none.
    return (isSet(low) || isSet(high)) && !(low == 0 && high == 0);
}

bool rangeInverted(double low, double high)
{
    return isSet(low) && isSet(high) && low > high;
}

RangeMark rangeMark(double value, double low, double high)
{
    if (value == kMissing || std::isnan(value) || !hasRange(low, high))
        return RangeMark::None;
    // Read either way, an inverted range would call the same value high on
    // one page and low on another.
    if (rangeInverted(low, high))
        return RangeMark::None;
    // The bounds count as within: range 3.5-10 marks 10 as Within and 12 as High.
    if (isSet(high) && value > high)
        return RangeMark::High;
    if (isSet(low) && value < low)
        return RangeMark::Low;
    return RangeMark::Within;
}

RangeMark rangeMark(double value, const QString& text, double low, double high)
{
    // A NaN value means the result is no number, so its text decides.
    if (!std::isnan(value))
        return rangeMark(value, low, high);
    LimitValue limit;
    if (!readLimitValue(text, limit) || !hasRange(low, high) || rangeInverted(low, high))
        return RangeMark::None;
    // Marked only when no value it may stand for lies within the range: a
    // limit on the bound itself is beyond it only when the bound is excluded.
    if (limit.above && isSet(high) && (limit.limit > high || (limit.limit == high && !limit.orEqual)))
        return RangeMark::High;
    // With low 3, "<3" is Low, but "<=3" is None because 3 itself is within.
    if (!limit.above && isSet(low) && (limit.limit < low || (limit.limit == low && !limit.orEqual)))
        return RangeMark::Low;
    return RangeMark::None;
}

bool readLimitValue(const QString& text, LimitValue& value)
{
    // The number as a range bound is written: no exponent, no "nan".
    static const QRegularExpression limitValue(
        QStringLiteral(R"(^\s*(>=?|<=?|\x{2265}|\x{2264})\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*$)"));
    const QRegularExpressionMatch match = limitValue.match(text);
    if (!match.hasMatch())
        return false;
    const QString sign = match.captured(1);
    value.limit = match.captured(2).toDouble();
    value.above = sign.startsWith(QLatin1Char('>')) || sign == kAtLeast;
    // ">=", "<=", "≥" and "≤" include the limit; ">" and "<" exclude it.
    value.orEqual = sign.size() == 2 || sign == kAtLeast || sign == kAtMost;
    return true;
}

double placedValue(double value, const QString& text)
{
    if (!std::isnan(value))
        return value;
    LimitValue limit;
    // Text that does not read as a limit keeps the NaN.
    return readLimitValue(text, limit) ? limit.limit : value;
}

QString rangeText(const QString& low, const QString& high)
{
    if (low.isEmpty() && high.isEmpty())
        return QString();
    // For example, ("3.5", "") gives "≥3.5" and ("", "10") gives "≤10".
    if (high.isEmpty())
        return kAtLeast + low;
    if (low.isEmpty())
        return kAtMost + high;
    return low + QLatin1Char('-') + high;
}

bool readRangeText(const QString& text, double& low, double& high)
{
    // Each bound with its own sign: "-2-2" is -2 to 2, "-5--1" -5 to -1.
    static const QRegularExpression twoBounds(
        QStringLiteral(R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*-\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*$)"));
    static const QRegularExpression oneBound(
        QStringLiteral(R"(^\s*(\x{2265}|>=|\x{2264}|<=)\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+))\s*$)"));
    const QRegularExpressionMatch both = twoBounds.match(text);
    // Tried first, so two bounds win; the one-bound form accepts only inclusive signs, not ">" or
    // "<".
    if (both.hasMatch()) {
        low = both.captured(1).toDouble();
        high = both.captured(2).toDouble();
        return true;
    }
    const QRegularExpressionMatch one = oneBound.match(text);
    if (!one.hasMatch())
        return false;
    const QString sign = one.captured(1);
    const double bound = one.captured(2).toDouble();
    const bool atLeast = sign == kAtLeast || sign == QLatin1String(">=");
    // The absent side gets -1000, the unset mark: "≤10" gives low -1000 and high 10.
    low = atLeast ? bound : kMissing;
    high = atLeast ? kMissing : bound;
    return true;
}
