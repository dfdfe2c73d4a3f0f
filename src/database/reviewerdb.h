#pragma once

#include <QObject>
#include <QVector>

#include "reviewervo.h"

// Dictionary list of reviewers on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Reviewerdb : public QObject
{
    Q_OBJECT
public:
    explicit Reviewerdb(QObject* parent = nullptr);
    ~Reviewerdb() override;

    bool find(QVector<Reviewervo>& resultVec);
    bool insert(Reviewervo vo);
    bool deleteall();
};
