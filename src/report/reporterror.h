#pragma once

#include "reportoutcome.h"

#include <QString>

// How a window tells the user that an output failed (no printer, a file that
// cannot be written, a painter that cannot begin): a modal MyMessageBox titled
// "错误".
namespace reportError {
void show(const QString& _text);
// Shows the outcome's text when the output failed; true when it succeeded.
bool showIfFailed(const reportOutcome& _outcome);
} // namespace reportError
