#pragma once

#include <QString>

// One test item: abbreviation and its Chinese name.
struct Referencevaluevo
{
    int projectid = 0; // assigned by the store
    QString projectname;
    QString projectchnname;
};
