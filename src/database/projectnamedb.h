#pragma once

#include "projectnamevo.h"

#include <QObject>
#include <QVector>

// Turns a panel id of a test record into the panel's name in the interface
// language, through `projectInfo` of the reference database.
class Projectnamedb : public QObject
{
    Q_OBJECT

public:
    explicit Projectnamedb(QObject* parent = nullptr);
    virtual ~Projectnamedb();

    // Appends the panel with this id (at most one) to result; true when the
    // query ran, also when no panel has the id.
    bool find(int id, QVector<Projectnamevo>& result);
};
