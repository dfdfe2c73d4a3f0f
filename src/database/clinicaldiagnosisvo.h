#pragma once

#include <QString>

// One entry of a dictionary list.
struct Clinicaldiagnosisvo
{
    int clinicalid = 0; // assigned by the store
    QString clinicalinformation;
};
