#pragma once

#include <QObject>
#include <QVector>

#include "speciesvo.h"

// Dictionary list of animal species on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Speciesdb : public QObject
{
    Q_OBJECT
public:
    explicit Speciesdb(QObject* parent = nullptr);
    ~Speciesdb() override;

    bool find(QVector<Speciesvo>& resultVec);
    bool insert(Speciesvo vo);
    bool deleteall();
};
