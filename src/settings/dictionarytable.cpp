/*
 * Base of the dictionary stores: replaceAll clears and reinserts through the subclass inside one
 * StoreTransaction; repeatedKeys finds repeated first texts.
 */
#include "dictionarytable.h"

#include <QSet>

#include "storetransaction.h"

bool DictionaryTable::replaceAll(const QVector<QStringList>& rows)
{
    return StoreTransaction::run([&] {
        if (!clear())
            return false;
        for (const QStringList& row : rows)
            if (!insert(row))
                return false;
        return true;
    });
}

QVector<int> DictionaryTable::repeatedKeys(const QVector<QStringList>& rows)
{
    QVector<int> repeated;
    QSet<QString> seen;
    for (int i = 0; i < rows.size(); ++i) {
        const QString key = rows[i].value(0);
        // Example: keys a, b, a, a give {2, 3}; row 0 is the one kept.
        if (seen.contains(key))
            repeated.append(i);
        else
            seen.insert(key);
    }
    return repeated;
}
