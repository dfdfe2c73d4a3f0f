#pragma once

#include <QObject>
#include <QVector>

#include "sendinspectorvo.h"

// Dictionary list of submitters on the default SQLite connection.
// find appends every row in insertion order and returns false (vector
// unchanged, driver error logged) when the query fails; insert and deleteall
// return the statement's result and log the driver error on failure.
class Sendinspectordb : public QObject
{
    Q_OBJECT
public:
    explicit Sendinspectordb(QObject* parent = nullptr);
    ~Sendinspectordb() override;

    bool find(QVector<Sendinspectorvo>& resultVec);
    bool insert(Sendinspectorvo vo);
    bool deleteall();
};
