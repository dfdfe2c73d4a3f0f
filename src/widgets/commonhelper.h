#pragma once

#include <QString>

class CommonHelper
{
public:
    // Replaces the application's style sheet by the contents of a file; a file
    // that cannot be opened clears it.
    static void setStyle(const QString& style);
};
