#ifndef CLINICALDIAGNOSISVO_H
#define CLINICALDIAGNOSISVO_H

#include <QString>

// One entry of a dictionary list.
struct Clinicaldiagnosisvo
{
    int clinicalid = 0; // assigned by the store
    QString clinicalinformation;
};

#endif // CLINICALDIAGNOSISVO_H
