#pragma once

#include "indexdb.h"

#include <QString>
#include <QVector>

// What the record list shows, without widgets: whether it is a whole list
// (every listed record of a store, in one language) and, for such a list,
// the order keys of its rows, so that records stored later can be put where
// a full reload would put them.
class ListedRecords
{
public:
    // The list now shows rows, a whole list of that store and language.
    void setWhole(const QVector<RecordListRow>& rows, const QString& store, const QString& language);
    // The list shows something else (a search result, an unread list).
    void clear();

    bool isWhole() const { return m_whole; }
    const QString& language() const { return m_language; }
    // The highest id listed (0 for none).
    int maxId() const { return m_maxId; }

    // True when records stored since can be added in place: a whole list of
    // this store and language, shown with all its rows, whose records
    // nothing has rewritten since, and the store's highest id not below the
    // list's.
    bool canTakeNewer(int shownRows, const QString& store, const QString& language, int storedMaxId) const;

    // For each new row (in list order), the number of listed rows that
    // come before it: where the whole list would have it.
    QVector<int> places(const QVector<RecordListRow>& added) const;
    // Records the new rows at their places (as places() gave them).
    void add(const QVector<RecordListRow>& added, const QVector<int>& places);

private:
    bool m_whole = false;
    QString m_store;
    QString m_language;
    quint64 m_rewrites = 0;
    int m_maxId = 0;
    QVector<RecordListKey> m_keys;
};
