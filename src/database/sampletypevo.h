#pragma once

#include <QString>

// One entry of a dictionary list.
struct Sampletypevo
{
    int sampletypeid = 0; // assigned by the store
    QString sampletypename;
};
