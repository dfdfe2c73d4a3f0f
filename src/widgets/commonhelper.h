#pragma once

#include <QString>

class CommonHelper
{
public:
    // Replaces the application's style sheet by the contents of a file; a file
    // that cannot be opened clears it.
    static void setStyle(const QString& style);

    // A tool tip that shows text exactly as it reads. A tool tip decides by
    // itself whether its text is markup, so a pet name from the cloud or the
    // analyzer such as "<img src=...>" would be drawn as a picture loaded
    // from a local file. Escaped inside a paragraph that keeps its spaces and
    // line breaks, it reads as a plain tip would, and a text wider than the
    // screen wraps onto lines.
    static QString plainToolTip(const QString& text);
};
