#pragma once

#include <QObject>
#include <QVector>

#include "animalsexvo.h"

// Dictionary list of animal sexes on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Animalsexdb : public QObject
{
    Q_OBJECT
public:
    explicit Animalsexdb(QObject* parent = nullptr);
    ~Animalsexdb() override;

    bool find(QVector<Animalsexvo>& resultVec);
    bool insert(Animalsexvo vo);
    bool deleteall();
};
