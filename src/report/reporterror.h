#pragma once

#include <QString>

// Tells the user that an output failed (no printer, a file that cannot be
// written, a painter that cannot begin): a modal MyMessageBox titled "错误".
namespace reportError {
void show(const QString& _text);
}
