#pragma once

#include <QObject>
#include <QVector>

#include "inspectorvo.h"

// Dictionary list of operators on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Inspectordb : public QObject
{
    Q_OBJECT
public:
    explicit Inspectordb(QObject* parent = nullptr);
    ~Inspectordb() override;

    bool find(QVector<Inspectorvo>& resultVec);
    bool insert(Inspectorvo vo);
    bool deleteall();
};
