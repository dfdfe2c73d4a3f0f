#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include "referencevaluevo.h"

// The test items (table referencevalue) on the default SQLite connection.
class Referencevaluedb : public QObject
{
    Q_OBJECT
public:
    explicit Referencevaluedb(QObject* parent = nullptr);
    ~Referencevaluedb() override;

    // Appends every row; when the table is empty it seeds it (initData) and
    // reads again. False when the query fails.
    bool find(QVector<Referencevaluevo>& resultVec);
    // Appends the rows whose projectname equals projectname exactly.
    bool findByprojectchnname(QString projectname, QVector<Referencevaluevo>& resultVec);
    bool insert(Referencevaluevo vo);
    bool deleteall();
    // Inserts six test items; true when at least one insert succeeded.
    bool initData();
};
