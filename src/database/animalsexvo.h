#ifndef ANIMALSEXVO_H
#define ANIMALSEXVO_H

#include <QString>

// One entry of a dictionary list.
struct Animalsexvo
{
    int animalsexid = 0; // assigned by the store
    QString animalsexname;
};

#endif // ANIMALSEXVO_H
