#pragma once

#include <QString>

// One entry of a dictionary list.
struct Sendinspectorvo
{
    int sendinspectorid = 0; // assigned by the store
    QString sendinspectorname;
};
