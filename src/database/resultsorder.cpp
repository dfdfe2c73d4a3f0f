#include "resultsorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <utility>
#include <vector>

#include "commonfunc.h"

QString orderTestResults(const QString &testresults)
{
    const QJsonDocument document = QJsonDocument::fromJson(testresults.toUtf8());
    const QJsonArray items = document.array(); // no document or an object: empty
    if (items.isEmpty())
        return QString();

    // Look every rank up once; an element that is no object, or has no text
    // "N", reads as the empty name, which the table does not list: rank 0.
    std::vector<std::pair<int, QJsonValue>> ranked;
    ranked.reserve(size_t(items.size()));
    for (const QJsonValue &item : items) {
        const QString name = item.toObject().value(QLatin1String("N")).toString();
        ranked.emplace_back(commonFunc::m_mapProject.value(name, 0), item);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    QJsonArray sorted;
    for (const auto &entry : ranked)
        sorted.append(entry.second);
    return QString::fromUtf8(QJsonDocument(sorted).toJson());
}
