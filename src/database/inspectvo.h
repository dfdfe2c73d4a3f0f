#pragma once

#include <QString>

// One entry of a dictionary list.
struct Inspectvo
{
    int inspectid = 0; // assigned by the store
    QString remark;
};
