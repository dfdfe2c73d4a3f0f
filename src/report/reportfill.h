#pragma once

#include "indexdb.h"
#include "printreport.h"
#include "printsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// What the main window and the combine window share when they turn stored
// records into a report: the print settings, the unit system, one report
// row per stored result item, the merge of several records' items, and the
// texts the forms let the user edit (age, range). No widgets here, so each
// rule can be checked on its own.
namespace reportFill {

// Hands the settings to a report in the order the report needs (the clinical
// type after the format, since format 0 drops it). The settings are read
// afresh for every output so a change made in the print-settings window
// reaches the next one.
void applySettings(printReport<elementBase>& _report, const printSettings& _settings, const QString& _lang);

// One report row from one stored result item in unit system _unit. With
// _keepAddType false the item is treated as measured (addType 0), as the
// combine window does. A result that is no number (commonFunc::storedNumber)
// is printed as received, unmarked (m_dbresult NaN), with its range and unit
// as stored.
printResult resultRow(const TestResultItem& _item, int _unit, bool _keepAddType);

// The number a result cell's text reads as; NaN for a text that is none.
double resultValue(const QString& _text);

// The text shown for a measured result: "---" for the missing value, else
// "≥"/"≤" and the limit when the value reaches a measuring limit, upper
// first. Only limits that were set mark: neither the missing value nor an
// upper limit of 0, nor a lower limit of 0 without an upper limit.
QString markedResult(const QString& _resultText, double _value, double _lowLimit, double _highLimit);

// The report rows of a stored results text; false (no rows) when the text
// is not a JSON array.
bool recordRows(const QString& _testresults, int _unit, QVector<printResult>& _rows);

// The report header of a stored record: species and sex in the interface
// language, the species picture from the stored wording, dates as printed.
reportMainInfo recordHeader(const PanelChkResult& _record);

// Several records joined into one for the combine window: a copy of the last
// record whose results are every record's items, regrouped by name. All must
// share species (of the patient text) and sex, as translated; an empty one
// before the first that is set is no difference, an empty one after it is.
struct mergeResult
{
    enum outcome { Merged, NothingSelected, SpeciesDiffer, SexDiffer };
    outcome status = NothingSelected;
    PanelChkResult record;
};
mergeResult mergeRecords(const QVector<PanelChkResult>& _records);

// The items of several records, regrouped: each name's items together, the
// names in the order they first appear, every item kept.
QJsonArray regroup(const QJsonArray& _items);

// A range cell as the user may have typed it: "3.5-6", "-2-2", "-5--1", or
// one-sided as shown, "≥3.5" (upper bound missing, -1000) and "≤6". Each
// bound may carry its own sign. Text that is no range gives 0 and 0 (a
// single number, an empty cell, words).
void parseRange(const QString& _text, double& _down, double& _up);

// A chosen file name that does not end with "." + _suffix ("pdf", "xlsx")
// gets it, whatever other dots it holds (FileEnding::withEnding).
QString withSuffix(const QString& _path, const QString& _suffix);

} // namespace reportFill
