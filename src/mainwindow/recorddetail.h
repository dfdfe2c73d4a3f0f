#pragma once

#include <QString>
#include <QVector>

#include "indexdb.h"

// What the detail pane shows of a record and what its editors write back,
// without widgets.
namespace RecordDetail {

// One row of the result table in the clinic's unit system.
struct ResultRow
{
    enum Mark { Normal, Low, High };

    int storedIndex = -1; // position of the item in the results text shown
    // The item is the occurrence-th (from 0) of the text's `occurrences`
    // items of its name: what finds it again in a text rewritten since.
    int occurrence = 0;
    int occurrences = 1;
    QString name;      // "N" as stored
    QString shownName; // "Ca2+" is shown as "Ca"
    QString fullName;
    // "---", "≥limit", "≤limit" or the converted value; a stored value that
    // is no number as received, its range and unit as stored, marked only
    // when it is a limit value beyond that range.
    QString result;
    QString range; // as rangeText writes it; empty when both stored bounds are 0
    QString unit;
    // Shown in the stored units whatever the unit system: the stored value
    // is no number, so nothing of the row is converted.
    bool storedUnits = false;
    Mark mark = Normal;
};

// Whether a stored results text can be shown and saved back: empty (no
// results) or a JSON array whose every item is an object with a text "N" and
// an array "I", or no "I" at all (null or absent: an item with no value).
// Anything else is never shown as values nor rewritten.
bool resultsReadable(const QString& testresults);

// The rows of a results text in display order (rank of the test item; equal
// ranks keep their stored order). A text that is not an array gives none.
QVector<ResultRow> resultRows(const QString& testresults, int unit);

// What the result table's editors hold for one row when it is saved.
struct EditedRow
{
    // Where the row's item stood in the results text the pane showed; -1
    // for a row added in the pane. Another program may have rewritten the
    // text since, in another order: the save finds the item by its name,
    // as the occurrence-th of `occurrences` items so named, never by this
    // position.
    int storedIndex = -1;
    int occurrence = 0;
    int occurrences = 1;
    QString name; // stored name when storedIndex >= 0, else the abbreviation cell
    QString result;
    QString range;
    QString unit;
    bool resultEdited = false;
    bool rangeEdited = false;
};

// Why saving the table wrote nothing: the row (from 0) and its fault.
struct Refusal
{
    enum Reason {
        ResultNotNumber,  // a result that is no number, limit value or "---"
        RangeNotReadable, // a range not written as the cell writes one
        RangeInverted,    // a range whose lower bound is above its upper one
        ItemChanged,      // the stored text no longer holds the row's item as shown
    };
    int row = -1;
    Reason reason = ResultNotNumber;
};

// The results text that saving the table writes over storedResults (the
// text stored now): untouched values stay exactly as stored, edited ones
// are converted back from the display unit system once, ratio items ("/"
// in the name) go last. A typed limit value (as readLimitValue reads one:
// ">45", "<5", ">=45", "≥45", "<=5", "≤5") is stored as the analyzer stores
// its own, a text of ASCII signs and the number in the stored units
// (">=45"); "---" is stored as no value. A range cell is read as
// readRangeText reads it (a one-sided range keeps the missing bound).
// False, with why in *refusal, when a typed value cannot be stored, or when
// an item the table showed is gone from the stored text or no longer told
// apart from others of its name.
bool savedResults(
    const QString& storedResults, const QVector<EditedRow>& rows, int unit, QString& out, Refusal* refusal = nullptr);

// What was typed into a result cell in unit system `from`, as it reads in
// unit system `to`: a number and the number of a limit value converted with
// the item, anything else as typed.
QString typedResultIn(const QString& name, const QString& typed, int from, int to);
// The same for a range cell: both bounds converted, a missing one kept
// missing; a text that is no range as typed.
QString typedRangeIn(const QString& name, const QString& typed, int from, int to);

// The values of the patient editors.
struct PatientEdits
{
    QDateTime chkdatetime;
    bool chkdatetimeEdited = false;
    QDateTime sendinspectordate;
    bool sendinspectordateEdited = false;
    QString years;
    QString months;
    QString patientinfoid;
    QString patientinfonumber;
    QString patientinfoname;
    QString mastername;
    QString speciesname;
    QString animalsexname;
    QString sampletypename;
    QString sendinspectorname;
    QString inspectorname;
    QString clinicalinformation;
    QString remark;
};

// The record that saving the patient editors writes over stored. What the
// editors still show as displayed keeps its stored value: the age in days,
// the stored wording of species, sex and sample type (shown translated),
// and NULL times. Unknown members of the patient text are kept, and so is its
// "sex". False (record untouched) when an age field is not a whole number.
bool savedPatient(const PanelChkResult& stored, const PatientEdits& edits, PanelChkResult& out);

} // namespace RecordDetail
