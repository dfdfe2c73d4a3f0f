#pragma once

#include "clinicaldiagnosisdb.h"
#include "indexdb.h"
#include "inspectdb.h"
#include "inspectordb.h"
#include "recorddetail.h"
#include "recordidentity.h"
#include "sendinspectordb.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QTableWidget;
class QWidget;

// The main window's detail pane: the patient editors and the result table
// filled from one record, their edits, and the two saves (patient, results)
// that write that record back. The pane remembers which record of which
// store it shows and reads it again from the store whenever it uses it,
// since the list may be reloaded, and the store switched or restored, while
// one of its boxes is open.
//
// The widgets stay the form's; the texts keep the main window's translation
// context, where their translations live.
class DetailPane : public QObject
{
    Q_OBJECT

public:
    // The form's widgets the pane drives, and what it asks of the window.
    struct Widgets
    {
        // Parent of the boxes that belong to the window.
        QWidget* window = nullptr;
        // The record list: a selection shows one of its highlighted rows.
        QTableWidget* list = nullptr;
        QTableWidget* results = nullptr;
        QDateTimeEdit* chkdatetime = nullptr;
        QDateTimeEdit* sendinspectordate = nullptr;
        QLineEdit* ageYears = nullptr;
        QLineEdit* ageMonths = nullptr;
        QLineEdit* patientinfoid = nullptr;
        QLineEdit* patientinfonumber = nullptr;
        QLineEdit* patientinfoname = nullptr;
        QLineEdit* mastername = nullptr;
        QLineEdit* speciesname = nullptr;
        QComboBox* animalsexname = nullptr;
        QComboBox* sampletypename = nullptr;
        QComboBox* sendinspectorname = nullptr;
        QComboBox* inspectorname = nullptr;
        QComboBox* clinicalinformation = nullptr;
        QComboBox* remark = nullptr;
        // Puts the list's selection back on the pane's record (none selected
        // when the list does not show it), without showing it afresh.
        std::function<void()> selectShownRow;
        // Tells the user when the last read failed because another program
        // holds the store; false (nothing shown) when it failed otherwise.
        std::function<bool()> saidStoreBusy;
    };

    // What the user has typed into the pane and not saved, taken before the
    // pane is shown again in another language or unit system and put back
    // after.
    struct Edits
    {
        // A patient editor: what it holds when the user changed it; for a
        // box of translated words, also the entry picked (-1: typed), which
        // is the same word in the next language.
        struct Text
        {
            bool edited = false;
            QString text;
            int entry = -1;
        };
        QVector<Text> patient; // in the order of patientLines() then patientBoxes()
        bool chkdatetimeEdited = false;
        QDateTime chkdatetime;
        bool sendinspectordateEdited = false;
        QDateTime sendinspectordate;
        // The table's rows, when it shows results; each typed cell with the
        // unit system it was typed in.
        bool hasRows = false;
        QVector<RecordDetail::EditedRow> rows;
    };

    DetailPane(Indexdb& store, Widgets widgets, QObject* parent = nullptr);

    // The record the pane shows (null when it shows none); the saves and
    // the outputs go by it, not by the list's current row.
    const RecordIdentity& shown() const { return m_shown; }
    // True when the pane shows a record of the store open now (a reload
    // then keeps it if the list still has it).
    bool showsListedRecord() const { return m_shown.isInOpenStore(); }
    // Reads the pane's record again from the store open now; false when the
    // pane shows none, or none of this store, or the store no longer lists
    // it.
    bool readShown(PanelChkResult* record);

    // Offers the dictionaries' entries in the boxes, none chosen.
    void refillBoxes();
    // The pane shows no record: every editor is emptied (the dates as at
    // start), so nothing of the previous record is left to be read or saved.
    void clear();
    // After a change of the list's selection: shows the current row when it
    // is highlighted, else keeps the pane's record while its row is, else
    // shows the first highlighted row; empties the pane when no row is
    // highlighted, or when the record to show can no longer be read. A row
    // the busy store cannot show leaves the pane as it is and its record's
    // row selected again.
    void showCurrentRecord();
    // What the user has typed into the pane and not saved. Taken before the
    // form's retranslation, which renames the sex box's entries under its
    // current text.
    Edits unsavedEdits();
    // Shows the pane's record again as it was read, in the current language
    // and unit system, its boxes' entries offered afresh, with edits (taken
    // by unsavedEdits) put back: what was typed stays in view for its save.
    void showRecordAgain(const Edits& edits);
    // Shows the results of the pane's record again, in the unit system set
    // now, leaving the patient editors as they are; a typed value stays,
    // converted with its item where the unit changed.
    void showResultsAgain();

signals:
    // The patient save has written the record: the list shows its new
    // patient texts once read again.
    void reloadList();

public slots:
    // Writes the patient editors into the pane's record; the result table
    // keeps its unsaved edits.
    void savePatient();
    // Writes the result table, an editor still open in it included, into
    // the pane's record; the patient editors keep their unsaved edits.
    void saveResults();
    // Adds an empty row to the result table.
    void addResultRow();
    // Removes the result table's current row.
    void removeResultRow();

private:
    void warnSpeciesChange();
    void warnSexChange();
    // The highlighted row whose record the pane is to show; -1 when no row
    // is highlighted.
    int rowToShow() const;
    // Reads the record of a row of the list into m_read; false when the row
    // has no id or the record is no longer listed.
    bool readListedRecord(int row);
    // Reads the record the pane shows; false when the pane shows none or the
    // record is no longer listed.
    bool readShownRecord();
    // The saves' checks on the record the pane shows, read again now; false
    // (after telling the user) when nothing may be written to it.
    bool readRecordToSave();
    // Fills the whole pane with a record and remembers it as the one both
    // saves write.
    void showRecord(const PanelChkResult& record);
    void showResults(const QString& testresults, int unit);
    // The result table's rows: each one's item as shown (-1: a row added in
    // the pane) and its cells, which of them were typed over.
    QVector<RecordDetail::EditedRow> tableRows() const;
    void showPatient(const PanelChkResult& record);
    // Puts the typed cells of edits back into the result table, which shows
    // the same results text again: rows the user removed stay removed, rows
    // added stay, typed values converted from the unit system they were
    // typed in.
    void restoreResultEdits(const Edits& edits);
    void restorePatientEdits(const Edits& edits);
    // The patient editors holding text, in a fixed order (the boxes of
    // translated words first).
    QVector<QLineEdit*> patientLines() const;
    QVector<QComboBox*> patientBoxes() const;
    QStringList patientTexts() const;

    Indexdb& m_store;
    Widgets m_w;
    Clinicaldiagnosisdb m_clinicaldiagnosisdb;
    Inspectdb m_inspectdb;
    Inspectordb m_inspectordb;
    Sendinspectordb m_sendinspectordb;

    // The record last read, as stored.
    PanelChkResult m_read;
    // Whether the user has agreed to change the species (asked once until
    // the next patient save).
    bool m_speciesChangeAgreed = false;

    // What the two date editors showed when the record was shown, so an
    // untouched editor saves the stored time (a missing one included).
    QDateTime m_shownChkdatetime;
    QDateTime m_shownSendinspectordate;
    // What the pane was filled from, and the patient editors' texts then:
    // shown again in another language or unit system, and what differs from
    // them is what the user typed.
    PanelChkResult m_shownPatient;
    QStringList m_shownPatientTexts;
    QString m_shownResults;
    int m_shownUnit = 0;
    RecordIdentity m_shown;
};
