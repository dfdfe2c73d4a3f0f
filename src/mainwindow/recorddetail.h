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

    int storedIndex = -1; // position of the item in the stored results text
    QString name;         // "N" as stored
    QString shownName;    // "Ca2+" is shown as "Ca"
    QString fullName;
    // "---", "≥limit", "≤limit" or the converted value; a stored value that
    // is no number as received, its range and unit as stored, marked only
    // when it is a limit value beyond that range.
    QString result;
    QString range; // as rangeText writes it; empty when both stored bounds are 0
    QString unit;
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
    int storedIndex = -1; // -1 for a row that matches no stored item
    QString name;         // stored name when storedIndex >= 0, else the abbreviation cell
    QString result;
    QString range;
    QString unit;
    bool resultEdited = false;
    bool rangeEdited = false;
};

// The results text that saving the table writes: untouched values stay
// exactly as stored, edited ones are converted back from the display unit
// system once, ratio items ("/" in the name) go last. A range cell is read
// as readRangeText reads it (a one-sided range keeps the missing bound). On
// input that is not a number, or a range typed with its lower bound above
// its upper one, returns false with the row (0-based) and the column
// (2 result, 3 range) in badRow / badColumn, and in *inverted whether it was
// such a range.
bool savedResults(const QString& storedResults, const QVector<EditedRow>& rows, int unit, QString& out,
    int* badRow = nullptr, int* badColumn = nullptr, bool* inverted = nullptr);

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
