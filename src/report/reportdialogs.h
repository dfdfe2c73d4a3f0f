#pragma once

#include <QString>

#include <functional>

class QWidget;

// The questions the output buttons ask before writing a file: where it goes
// and whether it can be replaced. Shared by the windows that write reports
// (the main window and the combine window).
namespace reportDialogs {

// Where the spreadsheet save starts: the user's desktop folder, or the home
// folder when there is no desktop folder (the file dialog would otherwise
// offer the missing folder's name as the file name).
QString desktopFolder();

// The save-file question of the outputs: a file dialog that adds _suffix to
// a name not ending with it (dots of its own or none), so its own question
// about replacing a file is about the file really written; or the answerer
// set with setSaveFileAsker (tests answer through it, since the dialog reads
// its folders in the background and may reset a given name).
using saveFileAsker
    = std::function<QString(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;
QString askSaveFileName(
    QWidget* _parent, const QString& _caption, const QString& _dir, const QString& _filter, const QString& _suffix);
void setSaveFileAsker(saveFileAsker _asker);

// Where a report goes: the save-file question, then _suffix added when the
// name does not end with it. A file of that name that the dialog did not ask
// about (a platform's own dialog knows nothing of the suffix) is replaced
// only when the user agrees. Empty when the user cancelled or would not
// replace it.
QString askReportPath(
    QWidget* _parent, const QString& _caption, const QString& _dir, const QString& _filter, const QString& _suffix);

// Where a spreadsheet goes: asked as askReportPath does from the desktop
// folder, with ".xlsx". Empty as askReportPath says, or when another
// program holds the chosen file open (the user has been told then): the
// writer could not replace it.
QString askExcelPath(QWidget* _parent);

} // namespace reportDialogs
