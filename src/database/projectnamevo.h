#pragma once

#include <QString>

// One panel name: the panel id the analyzer reports and the panel's name in
// the interface language.
class Projectnamevo
{
public:
    Projectnamevo() = default;
    Projectnamevo(int id, const QString& projectname) : id(id), projectname(projectname) { }

    int id = 0;
    QString projectname;
};
