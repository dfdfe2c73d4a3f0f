/*
 * Reads the langs table once into two maps of whole rows, one keyed by every non-empty cell text
 * and one by numeric id. Text lookups use the first and id lookups the second; both pick the cell
 * through cellFor, with the language read at each call. The fixed abbreviation and species tables
 * resolve through langs ids.
 */
#include "translateword.h"

#include "commonfunc.h"
#include "currentlanguage.h"
#include "dataaccess.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

Translateword* Translateword::m_instance = nullptr;

// Abbreviation as the analyzer and the results text write it -> `langs` id of
// its full name. "CRP"/"cCRP" and "SAA"/"fSAA" are two names of one test;
// "α-HBDH" (Greek alpha) and "a-HBDH" (Latin a) are separate rows.
const QMap<QString, int> Translateword::m_mapprojectFullName = {
    {QStringLiteral("TP"), 29},
    {QStringLiteral("ALB"), 30},
    {QStringLiteral("GLOB"), 31},
    {QStringLiteral("A/G"), 32},
    {QStringLiteral("ALT"), 33},
    {QStringLiteral("AST"), 34},
    {QStringLiteral("AST/ALT"), 35},
    {QStringLiteral("GGT"), 36},
    {QStringLiteral("TBIL"), 37},
    {QStringLiteral("DBIL"), 38},
    {QStringLiteral("ALP"), 39},
    {QStringLiteral("CRE"), 40},
    {QStringLiteral("UREA"), 41},
    {QStringLiteral("UA"), 42},
    {QStringLiteral("CHE"), 43},
    {QStringLiteral("CK"), 44},
    {QStringLiteral("LDH"), 45},
    {QStringLiteral("CK-MB"), 46},
    {QStringLiteral("α-HBDH"), 47},
    {QStringLiteral("a-HBDH/LDH"), 121},
    {QStringLiteral("GLU"), 48},
    {QStringLiteral("FRUC"), 49},
    {QStringLiteral("Ca2+"), 50},
    {QStringLiteral("Ca"), 51},
    {QStringLiteral("PHOS"), 52},
    {QStringLiteral("tCO2"), 53},
    {QStringLiteral("K+"), 54},
    {QStringLiteral("Na+"), 55},
    {QStringLiteral("Cl-"), 56},
    {QStringLiteral("Mg2+"), 57},
    {QStringLiteral("AG"), 58},
    {QStringLiteral("AMY"), 59},
    {QStringLiteral("TC"), 60},
    {QStringLiteral("TG"), 61},
    {QStringLiteral("HDL-C"), 62},
    {QStringLiteral("LDL-C"), 63},
    {QStringLiteral("HCY"), 64},
    {QStringLiteral("CO2"), 65},
    {QStringLiteral("P"), 66},
    {QStringLiteral("CHOL"), 67},
    {QStringLiteral("IBIL"), 68},
    {QStringLiteral("a-HBDH"), 69},
    {QStringLiteral("eGFR"), 70},
    {QStringLiteral("BUN"), 98},
    {QStringLiteral("BUN/CRE"), 99},
    {QStringLiteral("UREA/CRE"), 120},
    {QStringLiteral("TBA"), 100},
    {QStringLiteral("pH"), 101},
    {QStringLiteral("NH3"), 102},
    {QStringLiteral("CRP"), 103},
    {QStringLiteral("cCRP"), 103},
    {QStringLiteral("SAA"), 104},
    {QStringLiteral("fSAA"), 104},
    {QStringLiteral("LPS"), 105},
    {QStringLiteral("Na/K"), 106},
    {QStringLiteral("Ca*P"), 107},
    {QStringLiteral("PT"), 108},
    {QStringLiteral("APTT"), 109},
    {QStringLiteral("TT"), 110},
    {QStringLiteral("FIB"), 111},
    {QStringLiteral("LAC"), 112},
    {QStringLiteral("Osm"), 126},
    {QStringLiteral("C-Ca"), 127},
};

// 128 and 129 are the analyzer's own words for dog and rabbit ("犬", "兔").
const QMap<int, Translateword::tranSpecies> Translateword::m_mapSpecies = {
    {71, ncat},
    {72, ndog},
    {73, nhorse},
    {74, nrabbit},
    {75, ncattle},
    {76, ncattle},
    {77, nsheep},
    {78, npig},
    {79, nbirds},
    {80, nrodents},
    {81, nfish},
    {82, nturtle},
    {83, nsnake},
    {84, nreptile},
    {85, nferret},
    {86, nhedgehog},
    {87, nhorse},
    {128, ndog},
    {129, nrabbit},
};

Translateword::Translateword()
{
    initTrans();
}

Translateword* Translateword::instance()
{
    // Built on the first call, and the maps are filled only then, so a failed read of langs leaves
    // them empty for good.
    if (!m_instance)
        m_instance = new Translateword;
    return m_instance;
}

void Translateword::initTrans()
{
    QSqlQuery query(dataAccess::instance()->getDb(QStringLiteral("configStatic")));
    // On failure both maps stay empty: text lookups then return their input and id lookups an
    // empty text.
    if (!query.exec(QStringLiteral("SELECT * FROM langs"))) {
        qDebug().noquote() << "Translateword::initTrans exec fail!!! " + query.lastError().text();
        return;
    }

    const QSqlRecord columns = query.record();
    const int idColumn = columns.indexOf(QStringLiteral("id"));
    while (query.next()) {
        Row row;
        for (int c = 0; c < columns.count(); ++c)
            row.insert(columns.fieldName(c), query.value(c).toString());
        // QSqlRecord::indexOf ignores case, so a column spelled, say, ID is also stored under the
        // exact key id that getSpecies reads; its text then serves as a lookup key like any other
        // cell.
        if (idColumn >= 0)
            row.insert(QStringLiteral("id"), query.value(idColumn).toString());

        // Every non-empty cell leads to the row, the id text included; a text
        // met again in a later row leads to the later row.
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            if (!it.value().isEmpty())
                m_mapTrans.insert(it.value(), row);
        }
        // A non-numeric id becomes 0, and a repeated id keeps the later row.
        if (idColumn >= 0)
            m_mapNewTrans.insert(query.value(idColumn).toInt(), row);
    }
}

const QString* Translateword::cellFor(const Row& row, const QString& language)
{
    const auto cell = row.constFind(language);
    // nullptr lets each caller choose its own fallback: the input text, the map key, or the
    // Chinese cell.
    if (cell == row.cend())
        return nullptr;
    if (!cell->isEmpty())
        return &*cell;
    const auto english = row.constFind(QStringLiteral("English"));
    // With no English column the empty cell itself is returned, so the caller gives an empty text.
    // Example: a row with English Dog and an empty French cell gives Dog for French.
    return english == row.cend() ? &*cell : &*english;
}

QString Translateword::trans(QString str)
{
    if (str.isEmpty())
        return str;
    const auto row = m_mapTrans.constFind(str);
    if (row == m_mapTrans.cend())
        return str;
    const QString* text = cellFor(*row, CurrentLanguage::getLanguage());
    return text ? *text : str;
}

QStringList Translateword::textsShownAs(const QString& shown, Comparison comparison)
{
    QStringList texts;
    if (shown.isEmpty())
        return texts;
    const QString folded = comparison == Exact ? QString() : commonFunc::foldAscii(shown);
    // trans() of every text of the table, the language read once.
    const QString language = CurrentLanguage::getLanguage();
    for (auto row = m_mapTrans.cbegin(); row != m_mapTrans.cend(); ++row) {
        const QString* text = cellFor(*row, language);
        // Rows the language has no column for show as their key, as trans() returns its input; one
        // row can match through several keys, such as both its Chinese and English texts, and the
        // list follows key order.
        const QString& rowShown = text ? *text : row.key();
        if (comparison == Exact ? rowShown == shown : commonFunc::foldAscii(rowShown) == folded)
            texts.append(row.key());
    }
    return texts;
}

QString Translateword::trans(int _key)
{
    if (_key < 0)
        return QString();
    const auto row = m_mapNewTrans.constFind(_key);
    if (row == m_mapNewTrans.cend())
        return QString();
    // Panel and test names must never come out blank: like trans(QString),
    // an empty cell gives the English text, and with no language stored (or a
    // name that is no column) the Chinese source text.
    if (const QString* text = cellFor(*row, CurrentLanguage::getLanguage()))
        return *text;
    // value() gives an empty text when the table has no Chinese column.
    return row->value(QStringLiteral("Chinese"));
}

QString Translateword::getTrans(const QString& _langId, const QMap<int, int>& _mapTrans)
{
    QString result;
    bool isNumber = false;
    const int n = _langId.toInt(&isNumber);
    // Example: _langId "7" with {7: 40} gives row 40's text; an unmapped or non-numeric id goes to
    // trans(QString), where a bare number still finds the row whose id cell holds it, since id
    // texts are keys too.
    if (isNumber && _mapTrans.contains(n))
        result = trans(_mapTrans.value(n));
    if (result.isEmpty())
        result = trans(_langId);
    // trans(QString) is empty only for a row whose chosen cell and English fallback are both
    // empty; the input is then returned.
    return result.isEmpty() ? _langId : result;
}

QString Translateword::getProjectFullName(const QString& _projectName)
{
    const auto id = m_mapprojectFullName.constFind(_projectName);
    // The match is exact and case-sensitive, so CRP and crp differ; a known abbreviation can still
    // give an empty text when its id has no row.
    if (id == m_mapprojectFullName.cend())
        return QString();
    return trans(*id);
}

Translateword::tranSpecies Translateword::getSpecies(const QString& _trans)
{
    // The text may sit in any language's cell; example: a text of the row with id 72 gives id 72,
    // which maps to ndog, 2.
    const auto row = m_mapTrans.constFind(_trans);
    if (row == m_mapTrans.cend())
        return ndefault;
    bool isNumber = false;
    const int id = row->value(QStringLiteral("id")).toInt(&isNumber);
    if (!isNumber)
        return ndefault;
    return m_mapSpecies.value(id, ndefault);
}
