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
    QString name;         // "N" as stored
    QString shownName;    // "Ca2+" is shown as "Ca"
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
    // Where the row's item stood in the results text the pane was filled
    // from; -1 for a row added in the pane. Another program may have
    // rewritten the text since: the save finds the item again in the text
    // stored now, never by this position alone.
    int storedIndex = -1;
    QString name; // stored name when storedIndex >= 0, else the abbreviation cell
    QString result;
    QString range;
    QString unit;
    bool resultEdited = false;
    bool rangeEdited = false;
    // The unit system the result and the range were typed in, when not the
    // one the table shows (-1): what was typed before a change of unit
    // system is kept as typed, and converted from its own unit system once.
    int resultUnit = -1;
    int rangeUnit = -1;
};

// Why saving the table wrote nothing: the row (from 0) and its fault.
struct Refusal
{
    enum Reason {
        ResultNotNumber,  // a result that is no number, limit value or "---"
        RangeNotReadable, // a range not written as the cell writes one
        RangeInverted,    // a range whose lower bound is above its upper one
        ItemChanged,      // the row's item changed or went since it was shown
        // A number whose value in the stored units is no finite number
        // (beyond what a double holds, typed or once converted).
        ResultOutOfRange,
        RangeOutOfRange,
    };
    int row = -1; // -1: an item of a row the user removed
    QString name; // the item as the table names it
    Reason reason = ResultNotNumber;
};

// The results text that saving the table, filled from shownResults, writes
// over storedResults (the text stored now, which another program may have
// rewritten since). Only what the user changed changes: a row left as shown
// keeps its item exactly as stored now, an item the table did not show
// stays where it stands, the item of a removed row goes, a typed value is
// converted once from the unit system it was typed in (else `unit`, the
// table's), and a row added in the table comes after the stored items;
// ratio items ("/" in the name) go last. A typed limit value (as
// readLimitValue reads one: ">45", "<5", ">=45", "≥45", "<=5", "≤5") is
// stored as the analyzer stores its own, a text of ASCII signs and the
// number in the stored units (">=45"), its digits those a stored number has
// (the digits typed, or their exact conversion) but never an exponent;
// "---" is stored as no value. A range cell is read as readRangeText reads
// it (a one-sided range keeps the missing bound).
// False, with why in *refusal, when a typed value cannot be stored (a
// number whose value in the stored units is no finite number included), or
// when a row was typed over or removed whose item changed since it was
// shown, is gone, or can no longer be told apart from others just like it.
bool savedResults(const QString& shownResults, const QString& storedResults, const QVector<EditedRow>& rows, int unit,
    QString& out, Refusal* refusal = nullptr);

// What was typed into a result cell in unit system `from`, as it is shown in
// unit system `to` (at that system's decimals; the typed text itself is
// what is kept and saved): a number and the number of a limit value
// converted with the item, anything else as typed.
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

// The patient fields, each with its editor (the age has two).
enum class PatientField {
    TestTime,
    SubmittedDate,
    Age,
    PetId,
    SampleNumber,
    PetName,
    Owner,
    Species,
    Sex,
    SampleType,
    Submitter,
    Operator,
    Diagnosis,
    Remark,
};

// Why saving the patient editors wrote nothing.
struct PatientRefusal
{
    enum Reason {
        AgeNotWhole, // an age field that is not a whole number
        // An age whose count of days is more than a record holds (the
        // patient text's "age" is read as an int).
        AgeTooLarge,
        FieldChanged, // a field typed over that another program changed since it was shown
    };
    Reason reason = AgeNotWhole;
    PatientField field = PatientField::Age;
};

// The record that saving the patient editors, filled from shown, writes
// over stored (the record stored now, which another program may have
// rewritten since). An editor that still shows what the pane showed keeps
// the field as stored now: the age in days (computed from the editors only
// when they changed), the stored wording of species, sex and sample type
// (shown translated), and NULL times. Unknown members of the patient text
// are kept, and so is its "sex".
// False (record untouched), with why in *refusal, when an age field is not
// a whole number or the age's count of days (a year 365 of them, a month
// 30) is more than a record holds, or when a field was typed over that
// another program has changed since it was shown (to anything but what was
// typed).
bool savedPatient(const PanelChkResult& shown, const PanelChkResult& stored, const PatientEdits& edits,
    PanelChkResult& out, PatientRefusal* refusal = nullptr);

} // namespace RecordDetail
