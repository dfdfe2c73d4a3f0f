#pragma once

#include <QObject>
#include <QVector>

#include "sampletypevo.h"

// Dictionary list of sample types on the default SQLite connection.
// The table follows the interface language, chosen anew at every call:
// "sampletype" for Chinese or no language, "sampletype_en" for every other
// known language (Spanish and French included, for reads and writes alike).
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Sampletypedb : public QObject
{
    Q_OBJECT
public:
    explicit Sampletypedb(QObject* parent = nullptr);
    ~Sampletypedb() override;

    bool find(QVector<Sampletypevo>& resultVec);
    bool insert(Sampletypevo vo);
    bool deleteall();
};
