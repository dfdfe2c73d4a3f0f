#ifndef SAMPLETYPEVO_H
#define SAMPLETYPEVO_H

#include <QString>

// One entry of a dictionary list.
struct Sampletypevo
{
    int sampletypeid = 0; // assigned by the store
    QString sampletypename;
};

#endif // SAMPLETYPEVO_H
