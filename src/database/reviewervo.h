#pragma once

#include <QString>

// One entry of a dictionary list.
struct Reviewervo
{
    int reviewerid = 0; // assigned by the store
    QString reviewername;
};
