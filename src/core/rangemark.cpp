#include "rangemark.h"

#include <cmath>

namespace {
constexpr double kMissing = -1000.0;

bool isSet(double bound)
{
    return bound != kMissing && !std::isnan(bound);
}
} // namespace

bool hasRange(double low, double high)
{
    return (isSet(low) || isSet(high)) && !(low == 0 && high == 0);
}

RangeMark rangeMark(double value, double low, double high)
{
    if (value == kMissing || std::isnan(value) || !hasRange(low, high))
        return RangeMark::None;
    const bool lowSet = isSet(low);
    const bool highSet = isSet(high);
    // Read either way, an inverted range would call the same value high on
    // one page and low on another.
    if (lowSet && highSet && low > high)
        return RangeMark::None;
    if (highSet && value > high)
        return RangeMark::High;
    if (lowSet && value < low)
        return RangeMark::Low;
    return RangeMark::Within;
}
