#pragma once

#include <QString>

// The ending of a file the program writes (".pdf", ".xlsx", ".db2"): the
// desktop opens a file by it, and the restore dialog lists a backup by it.
namespace FileEnding {

// path with "." + ending added unless its name already ends so. Only the
// ending itself counts, so a name holding dots of its own (a date,
// "Pet47.2026.12.16") gets it too. Compared without case, as file managers
// and the file dialogs' filters do: "Report.PDF" is taken as it is. Blanks
// around the name are dropped ("report.pdf " is "report.pdf"). Empty stays
// empty (no file chosen).
QString withEnding(const QString& path, const QString& ending);

} // namespace FileEnding
