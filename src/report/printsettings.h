#pragma once

#include "reporttypes.h"

#include <QSet>
#include <QString>

// The report settings of "./saveFile/printsetting.ini", group "systemCfg":
// what the print-settings window writes and every report reads again.
struct printSettings
{
    int chartType = 0;        // "getModeSelect": 0 bar, 1 arrow
    int plateType = 0;        // "getModeSelect1": printFormat
    int enable = 0;           // "optEnable": mask of hidden report items
    QString customText;       // "customText"
    int autoSize = 0;         // "autoSize": check state, 0 or 2
    int clinicalType = nNone; // "clinicalType", always 0..2 once read
    QSet<QString> highHidden; // "clinicalUpDis"
    QSet<QString> lowHidden;  // "clinicalDownDis"

    static QString path();

    // Missing file or keys give the defaults; a stored format 3 without a
    // clinical type means the abnormal items; a clinical type outside 0..2
    // means none.
    static printSettings read();
    // False when the file could not be written.
    bool write() const;
    // Gives a file without "optEnable" the items hidden by default; the file
    // is then rewritten as UTF-8 text, as it always has been at start-up.
    static void storeDefaultEnable();

    static printClinicalType clinicalTypeOf(int _stored);
};
