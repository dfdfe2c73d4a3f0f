#pragma once

class QString;

// A result past what could be measured, as an analyzer or a user writes it:
// ">120", "<5", with "=" or as "≥"/"≤" for one that may equal the limit.
struct LimitValue
{
    double limit = 0;
    bool above = false;   // ">", ">=", "≥"; else "<", "<=", "≤"
    bool orEqual = false; // the value may be the limit itself
};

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
// A result as a surface holds it: its number, NaN for one that is no number,
// and the text shown for it. A number is marked as above; a text is marked
// only when it is a limit value (readLimitValue) that lies wholly beyond the
// range: ">82" against 52-82 is High, "<52" Low, while "≥82", "≤52", "<60"
// and ">60" may lie within and mark nothing (None: a value not known is not
// placed within either). Any other text marks nothing.
RangeMark rangeMark(double value, const QString& text, double low, double high);
// False for an item without a range: both bounds 0, or both missing.
bool hasRange(double low, double high);
// True when both bounds are set and the lower one is above the upper one.
bool rangeInverted(double low, double high);

// Reads a limit value: the sign, then a number ("+" or "-" allowed, no
// exponent), blanks around either. False for any other text: a plain
// number, a sign alone, a sign before words or a range (">3-7").
bool readLimitValue(const QString& text, LimitValue& value);
// Where a bar places a result: its number, or the limit of a limit value
// (the nearest the value is known to be). NaN for any other text.
double placedValue(double value, const QString& text);

// A range as every surface writes it: "25-40". A missing bound (-1000) is no
// bound, and the range says what the one that is set allows: "≥25" with no
// upper bound, "≤40" with no lower one; nothing when both are missing. The
// bounds come as they are shown (converted, rounded), a missing one empty.
QString rangeText(const QString& low, const QString& high);
// Reads a range cell written as rangeText writes it ("25-40", "-5--1",
// "≥25", "≤40"; ">=" and "<=" for the signs a keyboard lacks; blanks
// around the numbers). The bound a one-sided range lacks reads as missing
// (-1000), as does a bound typed as -1000. False, bounds untouched, for any
// other text (an empty one included).
bool readRangeText(const QString& text, double& low, double& high);
