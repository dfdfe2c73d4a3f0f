#include "rangemark.h"

#include <cmath>

namespace {
constexpr double kMissing = -1000.0;
} // namespace

RangeMark rangeMark(double value, double low, double high)
{
    if (value == kMissing || std::isnan(value))
        return RangeMark::None;
    const bool lowSet = low != kMissing && !std::isnan(low);
    const bool highSet = high != kMissing && !std::isnan(high);
    if (!lowSet && !highSet)
        return RangeMark::None;
    if (low == 0 && high == 0)
        return RangeMark::None;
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
