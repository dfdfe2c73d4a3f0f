#pragma once

#include <QString>

// One clinical-significance text of a test item for High or Low.
struct Clinicalvo
{
    int id = 0;           // assigned by the store
    QString projectname;  // test-item abbreviation, e.g. "ALT"
    QString projectvalue; // the table language's word for High or Low
    QString remark;       // the text
};
