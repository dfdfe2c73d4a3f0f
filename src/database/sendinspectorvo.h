#ifndef SENDINSPECTORVO_H
#define SENDINSPECTORVO_H

#include <QString>

// One entry of a dictionary list.
struct Sendinspectorvo
{
    int sendinspectorid = 0; // assigned by the store
    QString sendinspectorname;
};

#endif // SENDINSPECTORVO_H
