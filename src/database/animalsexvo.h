#pragma once

#include <QString>

// One entry of a dictionary list.
struct Animalsexvo
{
    int animalsexid = 0; // assigned by the store
    QString animalsexname;
};
