#pragma once

#include <QObject>
#include <QVector>

#include "clinicaldiagnosisvo.h"

// Dictionary list of clinical diagnoses on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Clinicaldiagnosisdb : public QObject
{
    Q_OBJECT
public:
    explicit Clinicaldiagnosisdb(QObject* parent = nullptr);
    ~Clinicaldiagnosisdb() override;

    bool find(QVector<Clinicaldiagnosisvo>& resultVec);
    bool insert(Clinicaldiagnosisvo vo);
    bool deleteall();
};
