#ifndef REVIEWERVO_H
#define REVIEWERVO_H

#include <QString>

// One entry of a dictionary list.
struct Reviewervo
{
    int reviewerid = 0; // assigned by the store
    QString reviewername;
};

#endif // REVIEWERVO_H
