#pragma once

// How a result stands against its reference range. The detail pane, the
// combine window, every report and the spreadsheet mark a result by this one
// rule, so the screen and the paper never disagree.
enum class RangeMark {
    None,   // nothing to judge: no mark at all, not even "within"
    Within, // between the bounds, both included
    Low,
    High,
};

// None for the missing value (-1000), a value that is no number (NaN), an
// item without a range (both bounds 0, or both missing) and a range whose
// lower bound is above its upper one. A missing bound (-1000) marks nothing
// on its own side. Value and bounds are in the same unit system.
RangeMark rangeMark(double value, double low, double high);
// False for an item without a range: both bounds 0, or both missing.
bool hasRange(double low, double high);
