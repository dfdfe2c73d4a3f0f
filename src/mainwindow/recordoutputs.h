#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Indexdb;
class QWidget;
struct PanelChkResult;
struct printResult;
class elementBase;
template <typename T>
class printReport;
struct reportOutcome;

// The main window's report outputs: print, print preview, PDF, spreadsheet
// and the combine of several records. The outputs read their record from the
// store again at the moment they need it (the list may have been reloaded
// while a box or file dialog was open); what they need of the window comes
// through its Window callbacks.
class RecordOutputs : public QObject
{
    Q_OBJECT

public:
    // What the outputs ask of the window that holds them.
    struct Window
    {
        // Parent of the boxes, the file dialogs and the combine windows.
        QWidget* widget = nullptr;
        // Whether the record list has any row selected.
        std::function<bool()> hasSelection;
        // Reads the record the single outputs write from the store open now;
        // false when there is none. Asked again after every box.
        std::function<bool(PanelChkResult*)> readShownRecord;
        // The ids of the selected rows, for the combine.
        std::function<QStringList()> selectedIds;
        // What the list shows the record of an id by: its pet name, sample
        // number and test time (empty when it shows no such record).
        std::function<QStringList(const QString&)> listedAs;
        // The age as the editors show it now (years, months), an unsaved
        // edit included.
        std::function<QString()> ageYears;
        std::function<QString()> ageMonths;
        // The clinic's unit system.
        std::function<int()> unitSystem;
        // Whether the store read last has been found busy (another program
        // holds it); the user has been told so then.
        std::function<bool()> saidStoreBusy;
    };

    RecordOutputs(Indexdb& store, Window window, QObject* parent = nullptr);

    // Fills a report from the print settings, the unit system and the shown
    // record, read again now; false when that record is no longer listed, its
    // store is busy or its results text cannot be read (the report then
    // carries no record). Given the output's request to select data, a false
    // is also shown: that request, that the store is busy, or that the
    // results cannot be read.
    bool fillReport(printReport<elementBase>& report, const QString& selectFirst = QString());

public slots:
    void print();
    void preview();
    void writePdf();
    void writeSpreadsheet();
    // Opens a combine window on the selected records; false when they cannot
    // be combined (the reason has been shown).
    bool combine();

private:
    // Reads the shown record and its result rows in unit; false when that
    // record is no longer listed, its store is busy, or its results text
    // cannot be read. Given the output's request to select data, the reason
    // is shown.
    bool readShownRecord(
        PanelChkResult& record, QVector<printResult>& rows, int unit, const QString& selectFirst);

    // Writes the shown record to the file askPath names (empty: the user
    // cancelled, nothing is written); asks with selectFirst for a selection
    // when none is made or the selected record has gone. A record whose
    // results cannot be read, or that a busy store cannot give, is refused
    // before askPath is asked, and again when the store changed meanwhile.
    void writeShownRecord(const QString& selectFirst, const std::function<QString()>& askPath,
        const std::function<reportOutcome(printReport<elementBase>&, const QString&)>& write);

    Indexdb& m_store;
    Window m_window;
};
