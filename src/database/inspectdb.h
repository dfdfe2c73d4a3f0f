#pragma once

#include <QObject>
#include <QVector>

#include "inspectvo.h"

// Dictionary list of diagnosis remarks (table inspectremark) on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Inspectdb : public QObject
{
    Q_OBJECT
public:
    explicit Inspectdb(QObject* parent = nullptr);
    ~Inspectdb() override;

    bool find(QVector<Inspectvo>& resultVec);
    bool insert(Inspectvo vo);
    bool deleteall();
};
