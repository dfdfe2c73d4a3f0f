/*
 * Keeps the order keys of a whole record list, so that records stored later can be merged in where
 * a full reload would put them. setWhole records the keys, store, language and rewrite count, and
 * canTakeNewer checks that none of these has changed since. Then places finds each new row's
 * position by binary search, and add merges the rows in. The places that add takes must come from
 * places() on the same keys.
 */
#include "listedrecords.h"

#include <algorithm>

void ListedRecords::setWhole(const QVector<RecordListRow>& rows, const QString& store, const QString& language)
{
    // Clearing first resets the highest id to 0, so the loop's maximum covers only these rows.
    clear();
    m_whole = true;
    m_store = store;
    m_language = language;
    m_rewrites = Indexdb::rewrites();
    m_keys.reserve(rows.size());
    for (const RecordListRow& row : rows) {
        m_keys.append(row.key);
        m_maxId = qMax(m_maxId, row.key.id);
    }
}

void ListedRecords::clear()
{
    *this = ListedRecords();
}

bool ListedRecords::canTakeNewer(int shownRows, const QString& store, const QString& language, int storedMaxId) const
{
    return m_whole && shownRows == m_keys.size() && m_rewrites == Indexdb::rewrites() && m_store == store
        && m_language == language && storedMaxId >= m_maxId;
}

QVector<int> ListedRecords::places(const QVector<RecordListRow>& added) const
{
    // After every listed row that sorts before it.
    QVector<int> places(added.size());
    for (int i = 0; i < added.size(); ++i)
        places[i]
            = int(std::lower_bound(m_keys.cbegin(), m_keys.cend(), added.at(i).key, listsBefore) - m_keys.cbegin());
    return places;
}

void ListedRecords::add(const QVector<RecordListRow>& added, const QVector<int>& places)
{
    QVector<RecordListKey> merged;
    merged.reserve(m_keys.size() + added.size());
    int k = 0;
    for (int j = 0; j < added.size(); ++j) {
        // Each place must be no lower than the one before it and at most the number of listed
        // keys; listed keys are moved over up to the place, then the new key follows.
        for (; k < places.at(j); ++k)
            merged.append(std::move(m_keys[k]));
        merged.append(added.at(j).key);
        m_maxId = qMax(m_maxId, added.at(j).key.id);
    }
    for (; k < m_keys.size(); ++k)
        merged.append(std::move(m_keys[k]));
    m_keys = std::move(merged);
}
