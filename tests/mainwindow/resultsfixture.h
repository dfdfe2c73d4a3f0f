#pragma once

// A stored results text with an unlisted, a hand-added, a renamed and a
// missing item; a full 25-item panel, long enough for a vertical scroll bar
// in the result pane; single items to build a text of; and a way to pick one
// item out of a results text.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ResultsFixture {

const QString kResults = QStringLiteral(R"([{"N":"ALB","I":[30.123456789,25.05,40.07,10,60,"g/L"]},)"
                                        R"({"N":"A/G","I":[0.87654321,0.6,1.2,0.1,5,""]},)"
                                        R"({"N":"GLU","I":[7.33333,3.9,6.1,0.5,30,"mmol/L"],"addType":1},)"
                                        R"({"N":"Ca2+","I":[1.23456,1.1,1.4,0.2,4,"mmol/L"]},)"
                                        R"({"N":"TP","I":[-1000,52,82,20,120,"g/L"]}])");

const QString kResults25 = QStringLiteral(
    R"([{"N":"ALB","I":[30.1,25,40,0,10000,"g/L"]},{"N":"TP","I":[70.2,52,82,0,10000,"g/L"]},)"
    R"({"N":"GLOB","I":[40.1,25,45,0,10000,"g/L"]},{"N":"A/G","I":[0.75,0.6,1.2,0,10000,""]},)"
    R"({"N":"ALT","I":[45,10,100,0,10000,"U/L"]},{"N":"AST","I":[30,0,50,0,10000,"U/L"]},)"
    R"({"N":"AST/ALT","I":[0.67,0.3,1.5,0,10000,""]},{"N":"GGT","I":[5,0,10,0,10000,"U/L"]},)"
    R"({"N":"TBIL","I":[4.2,0,15,0,10000,"μmol/L"]},{"N":"DBIL","I":[1.1,0,4,0,10000,"μmol/L"]},)"
    R"({"N":"ALP","I":[120,23,212,0,10000,"U/L"]},{"N":"CRE","I":[110,44,159,0,10000,"μmol/L"]},)"
    R"({"N":"BUN","I":[6.2,2.5,9.6,0,10000,"mmol/L"]},{"N":"BUN/CRE","I":[14.1,4,27,0,10000,""]},)"
    R"({"N":"CHE","I":[5200,4000,8000,0,10000,"U/L"]},{"N":"TBA","I":[3.3,0,10,0,10000,"μmol/L"]},)"
    R"({"N":"CK","I":[150,10,200,0,10000,"U/L"]},{"N":"LDH","I":[120,40,400,0,10000,"U/L"]},)"
    R"({"N":"GLU","I":[5.4,3.9,6.1,0,10000,"mmol/L"]},{"N":"Ca2+","I":[2.45,2.1,3.0,0,10000,"mmol/L"]},)"
    R"({"N":"PHOS","I":[1.3,0.8,2.2,0,10000,"mmol/L"]},{"N":"tCO2","I":[22,17,24,0,10000,"mmol/L"]},)"
    R"({"N":"K+","I":[4.4,3.5,5.8,0,10000,"mmol/L"]},{"N":"Na+","I":[145,144,160,0,10000,"mmol/L"]},)"
    R"({"N":"Cl-","I":[110,109,122,0,10000,"mmol/L"]}])");

// Single items, and a results text of them, as another program might store
// them meanwhile.
const QString kAlb30 = QStringLiteral(R"({"N":"ALB","I":[30,25,40,10,60,"g/L"]})");
const QString kAlb45 = QStringLiteral(R"({"N":"ALB","I":[45,25,40,10,60,"g/L"]})");
const QString kAlb46 = QStringLiteral(R"({"N":"ALB","I":[46,25,40,10,60,"g/L"]})");
const QString kTp = QStringLiteral(R"({"N":"TP","I":[80.2,52,82,20,120,"g/L"]})");
const QString kGlu = QStringLiteral(R"({"N":"GLU","I":[2.1,3.9,6.1,0.5,30,"mmol/L"]})");

inline QString itemList(const QStringList& items)
{
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

inline QJsonObject itemNamed(const QString& results, const QString& name)
{
    for (const QJsonValue& v : QJsonDocument::fromJson(results.toUtf8()).array())
        if (v.toObject().value("N").toString() == name)
            return v.toObject();
    return {};
}

} // namespace ResultsFixture
