#pragma once

// A stored results text with an unlisted, a hand-added, a renamed and a
// missing item, and a way to pick one item out of a results text.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace ResultsFixture {

const QString kResults = QStringLiteral(R"([{"N":"ALB","I":[30.123456789,25.05,40.07,10,60,"g/L"]},)"
                                        R"({"N":"A/G","I":[0.87654321,0.6,1.2,0.1,5,""]},)"
                                        R"({"N":"GLU","I":[7.33333,3.9,6.1,0.5,30,"mmol/L"],"addType":1},)"
                                        R"({"N":"Ca2+","I":[1.23456,1.1,1.4,0.2,4,"mmol/L"]},)"
                                        R"({"N":"TP","I":[-1000,52,82,20,120,"g/L"]}])");

inline QJsonObject itemNamed(const QString& results, const QString& name)
{
    for (const QJsonValue& v : QJsonDocument::fromJson(results.toUtf8()).array())
        if (v.toObject().value("N").toString() == name)
            return v.toObject();
    return {};
}

} // namespace ResultsFixture
