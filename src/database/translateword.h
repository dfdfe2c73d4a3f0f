#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Translates data texts (species, sexes, sample types, departments, panel and
// test names) through the table `langs` of the reference database: a text
// found in any cell of a row becomes that row's text in the current interface
// language. The table is read once; the language is read afresh at each lookup.
class Translateword
{
public:
    // The value is also the number of the species picture of the report.
    enum tranSpecies {
        ndefault = 0,
        nhedgehog = 1,
        ndog = 2,
        nturtle = 3,
        nhorse = 4,
        ncat = 5,
        nrodents = 6,
        ncattle = 7,
        nreptile = 8,
        nbirds = 9,
        nsnake = 10,
        nrabbit = 11,
        nferret = 12,
        nsheep = 13,
        nfish = 14,
        npig = 15,
        nMaxSpecies = 16
    };

    static Translateword* instance();

    // The text in the current language; an empty cell gives the English text;
    // a text not in the table, or no stored language, gives the text unchanged.
    QString trans(QString str);
    // Every text of the table that trans() gives as `shown` in the current
    // language: the stored words a list shows as that text (shown itself
    // only when trans() keeps it). AsciiCaseInsensitive compares as SQLite's
    // LIKE does: ASCII letters in either case, every other character exactly.
    enum Comparison { Exact, AsciiCaseInsensitive };
    QStringList textsShownAs(const QString& shown, Comparison comparison = Exact);
    // The current-language text of the row with this id, with the same English
    // fallback; with no (known) language the Chinese text. Empty for no row.
    QString trans(int _key);
    // Translation through an id map, falling back to the text itself.
    QString getTrans(const QString& _langId, const QMap<int, int>& _mapTrans);
    // The full name of a test-item abbreviation, or an empty text.
    QString getProjectFullName(const QString& _projectName);
    tranSpecies getSpecies(const QString& _trans);

private:
    using Row = QMap<QString, QString>; // column name -> cell text

    Translateword();
    Translateword(const Translateword&) = delete;
    Translateword& operator=(const Translateword&) = delete;
    void initTrans();
    // The row's text for the language, English when that cell is empty;
    // nullptr when the language is no column of the table.
    static const QString* cellFor(const Row& row, const QString& language);

    static Translateword* m_instance;
    QMap<QString, Row> m_mapTrans;
    QMap<int, Row> m_mapNewTrans;
    static const QMap<QString, int> m_mapprojectFullName;
    static const QMap<int, tranSpecies> m_mapSpecies;
};
