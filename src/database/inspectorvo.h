#pragma once

#include <QString>

// One entry of a dictionary list.
struct Inspectorvo
{
    int inspectorid = 0; // assigned by the store
    QString inspectorname;
};
