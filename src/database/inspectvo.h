#ifndef INSPECTVO_H
#define INSPECTVO_H

#include <QString>

// One entry of a dictionary list.
struct Inspectvo
{
    int inspectid = 0; // assigned by the store
    QString remark;
};

#endif // INSPECTVO_H
