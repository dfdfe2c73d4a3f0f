#pragma once

#include <QString>

// One entry of a dictionary list.
struct Speciesvo
{
    int speciesid = 0; // assigned by the store
    QString speciesname;
};
