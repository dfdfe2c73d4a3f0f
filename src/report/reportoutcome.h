#pragma once

#include <QString>

// What an output of the report did: written, or not, with the text that tells
// the user why. The report engine shows nothing itself; the window that asked
// for the output shows a failure (reportError::showIfFailed).
struct [[nodiscard]] reportOutcome
{
    bool ok = true;
    QString error;

    static reportOutcome success() { return {}; }
    static reportOutcome failure(const QString& _error) { return {false, _error}; }
    explicit operator bool() const { return ok; }
};
