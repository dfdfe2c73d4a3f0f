#ifndef SPECIESVO_H
#define SPECIESVO_H

#include <QString>

// One entry of a dictionary list.
struct Speciesvo
{
    int speciesid = 0; // assigned by the store
    QString speciesname;
};

#endif // SPECIESVO_H
