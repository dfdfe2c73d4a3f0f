#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One dictionary list of the store seen as rows of texts (one text per
// column), without widgets, so the editors' load and save can be driven
// directly.
class DictionaryTable
{
public:
    virtual ~DictionaryTable() = default;

    // Every stored row in store order; false when the read failed.
    virtual bool read(QVector<QStringList>& rows) = 0;

    // Replaces the whole list by rows, in their order, as one transaction:
    // on any failure the stored list is left exactly as it was.
    bool replaceAll(const QVector<QStringList>& rows);

    // Indexes of the rows whose first text repeats that of an earlier row
    // (exact text: case and blanks count), in row order.
    static QVector<int> repeatedKeys(const QVector<QStringList>& rows);

protected:
    virtual bool clear() = 0;
    virtual bool insert(const QStringList& row) = 0;
};

// A list kept by one of the data-access classes whose value record carries
// a single text.
template <typename Db, typename Vo, QString Vo::*Text>
class TextDictionary : public DictionaryTable
{
public:
    bool read(QVector<QStringList>& rows) override
    {
        QVector<Vo> found;
        if (!m_db.find(found))
            return false;
        for (const Vo& vo : qAsConst(found))
            rows.append(QStringList {vo.*Text});
        return true;
    }

protected:
    bool clear() override { return m_db.deleteall(); }
    bool insert(const QStringList& row) override
    {
        Vo vo;
        vo.*Text = row.value(0);
        return m_db.insert(vo);
    }

private:
    Db m_db;
};
