#pragma once

// Qt's file system model writes file dates and sizes in the locale of the
// process's environment, not in the one the program sets for its interface
// language. Once installed, every widget-based file dialog of the
// application shows them in the default locale (QLocale::setDefault).
namespace FileDialogLocale {
// Installs the application-wide hook; later calls do nothing. Needs the
// application object.
void install();
} // namespace FileDialogLocale
