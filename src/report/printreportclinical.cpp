// The clinical-significance section: stored texts of abnormal or all items.
#include "printreport.h"

#include "clinicaldb.h"
#include "printsettings.h"
#include "rangemark.h"

#include <QMap>

namespace {
bool isRatioItem(const QString& _name)
{
    return _name.contains(QLatin1Char('/')) || _name.contains(QLatin1Char('*'));
}

QStringList ratioComponents(const QString& _name)
{
    // Only "A/G" is mapped to other item names (ALB and GLOB), so it is not split into "A" and
    // "G". Any other name splits on '/' if it has one, else on '*'. For example "BUN/CREA" gives
    // BUN and CREA, and "X/Y*Z" gives X and "Y*Z". Empty parts are kept, so "ALB/" gives ALB and
    // an empty name that no result will match.
    if (_name == QLatin1String("A/G"))
        return {QStringLiteral("ALB"), QStringLiteral("GLOB")};
    const QChar separator = _name.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('*');
    return _name.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// "Аланинаминотрансфераза (ALT)": a space lets a name in letters wrap
// before its abbreviation; Chinese names wrap anywhere and take none.
QString displayName(const QString& _name, const QString& _fullName)
{
    if (_fullName.isEmpty())
        return _name;
    // The name is known not to be empty here. Only its last character decides the spacing. A full
    // name ending in a digit, bracket or other Common-script character gets no space, the same as
    // a Chinese one.
    const QChar last = _fullName.at(_fullName.size() - 1);
    const bool letters = last.script() != QChar::Script_Han && last.script() != QChar::Script_Common;
    return _fullName + (letters ? QStringLiteral(" (") : QStringLiteral("(")) + _name + QStringLiteral(")");
}

// The first stored text of an item for a value word, or false when none.
bool findClinical(const QString& _name, const QString& _value, Clinicalvo& _found)
{
    // A database object is made for each lookup. A failed query and an empty result both count as
    // "none". When several rows match, only the first is used.
    Clinicaldb db(nullptr);
    Clinicalvo key;
    key.projectname = _name;
    key.projectvalue = _value;
    QVector<Clinicalvo> rows;
    if (!db.findByName(key, rows) || rows.isEmpty())
        return false;
    _found = rows.first();
    return true;
}

// An item prints only when both its High and its Low text are stored; the
// Low one is asked for only after the High one was found.
bool findHighLow(const QString& _name, Clinicalvo& _high, Clinicalvo& _low)
{
    // The value words go through reportTr, so the stored projectvalue must equal the text reportTr
    // returns for them.
    return findClinical(_name, reportTr(QT_TRANSLATE_NOOP("T", "高")), _high)
        && findClinical(_name, reportTr(QT_TRANSLATE_NOOP("T", "低")), _low);
}
} // namespace

template <typename T>
elementBase* printReport<T>::getClinicals(const QVector<printResult>& _results)
{
    // With no clinical section chosen, there is no tree at all. Otherwise the root is an element
    // with an empty tag that gets one child per printed item. The caller takes over the returned
    // tree.
    if (m_clinicalType == nNone)
        return nullptr;
    elementBase* root = reportHtml::createElement<T>(QString(), {});

    // The hidden-item sets saved in the print settings are added to the member sets and never
    // removed. An item in m_setHighProject never gets its High text, and an item in
    // m_setLowProject never gets its Low text.
    if (!m_blClinicalMem) {
        const printSettings stored = printSettings::read();
        m_setHighProject.unite(stored.highHidden);
        m_setLowProject.unite(stored.lowHidden);
    }

    // Holds one entry per item name: its full name and whether its High and Low texts should
    // print.
    QMap<QString, HighLow> mapDuplicate;
    if (m_clinicalType == nAbNormal) {
        for (const printResult& r : _results) {
            const QString& n = r.m_projectName;
            QString fullName = r.m_projectFullName;
            const bool wantHigh = !m_setHighProject.contains(n);
            const bool wantLow = !m_setLowProject.contains(n);
            const RangeMark mark = resultMark(r);
            const bool high = wantHigh && mark == RangeMark::High;
            const bool low = wantLow && mark == RangeMark::Low;
            // Ratio items keep every side not hidden, whatever their own result. The second pass
            // decides whether they keep them. An item with both sides hidden is stored as
            // false/false.
            if ((!wantHigh && !wantLow) || isRatioItem(n)) {
                mapDuplicate[n] = HighLow(fullName, wantHigh, wantLow);
            } else if (!mapDuplicate.contains(n)) {
                mapDuplicate[n] = HighLow(fullName, high, low);
            } else {
                // A repeated item ORs in its later results. For example, ALT first Normal and then
                // High ends with High set.
                HighLow& record = mapDuplicate[n];
                record.m_blHigh = record.m_blHigh || high;
                record.m_blLow = record.m_blLow || low;
            }
        }
        // This needs the complete first pass, since a ratio's components may come after it in
        // _results. A ratio item survives only if at least one of its components is flagged High
        // or Low. For example, A/G stays when ALB is High, and is cleared when neither ALB nor
        // GLOB is flagged or present.
        for (const printResult& r : _results) {
            if (!isRatioItem(r.m_projectName))
                continue;
            bool flagged = false;
            for (const QString& component : ratioComponents(r.m_projectName)) {
                const auto it = mapDuplicate.constFind(component);
                if (it != mapDuplicate.cend() && (it->m_blHigh || it->m_blLow)) {
                    flagged = true;
                    break;
                }
            }
            if (!flagged) {
                HighLow& record = mapDuplicate[r.m_projectName];
                record.m_blHigh = false;
                record.m_blLow = false;
            }
        }
    } else if (m_clinicalType == nAll) {
        // In "all" mode the flags come only from the hidden sets, never from the result. The first
        // occurrence of a name sets its entry.
        for (const printResult& r : _results) {
            if (mapDuplicate.contains(r.m_projectName))
                continue;
            QString fullName = r.m_projectFullName;
            mapDuplicate[r.m_projectName] = HighLow(
                fullName, !m_setHighProject.contains(r.m_projectName), !m_setLowProject.contains(r.m_projectName));
        }
    }

    QString prev;
    for (const printResult& r : _results) {
        // Only adjacent repeats are skipped. A name that comes back later in the list is printed
        // again.
        if (r.m_projectName == prev)
            continue;
        prev = r.m_projectName;
        const HighLow record = mapDuplicate.value(r.m_projectName);
        // These are copies, because getClinical overwrites its flag arguments.
        bool high = record.m_blHigh;
        bool low = record.m_blLow;
        root->add(getClinical(r.m_projectName, record.m_projectFullName, high, low));
    }
    return root;
}

template <typename T>
elementBase* printReport<T>::getClinical(const QString& _name, const QString& _fullName, bool& _high, bool& _low)
{
    // On entry the flags say which sides are wanted; on return they say which sides were printed.
    // Clearing them first means that a null return reports neither side.
    const bool wantHigh = _high;
    const bool wantLow = _low;
    _high = false;
    _low = false;
    if (!wantHigh && !wantLow)
        return nullptr;

    Clinicalvo highRow;
    Clinicalvo lowRow;
    // Both stored texts are needed even when only one side is wanted.
    if (!findHighLow(_name, highRow, lowRow))
        return nullptr;

    const QString name = displayName(_name, _fullName);
    elementBase* container = nullptr;
    if (wantHigh) {
        container = reportHtml::createElement<T>(QString(), {});
        // When a Low row follows, the name cell spans 2 rows. The Low row then passes an empty
        // name, so it has no name cell of its own. Result with both sides: [name, high value, high
        // text] followed by [low value, low text].
        container->add(addClinical(name, highRow.projectvalue, highRow.remark, wantLow ? 2 : 1));
        _high = true;
    }
    if (wantLow) {
        if (!container)
            container = reportHtml::createElement<T>(QString(), {});
        container->add(addClinical(wantHigh ? QString() : name, lowRow.projectvalue, lowRow.remark, 1));
        _low = true;
    }
    return container;
}

template <typename T>
elementBase* printReport<T>::getClinical(
    const QString& _name, const QString& _fullName, double _result, double _up, double _down)
{
    // rangeMark takes the result, then the lower bound, then the upper bound.
    return clinicalFor(_name, _fullName, rangeMark(_result, _down, _up));
}

template <typename T>
elementBase* printReport<T>::getClinical(const printResult& _result)
{
    return clinicalFor(_result.m_projectName, _result.m_projectFullName, resultMark(_result));
}

template <typename T>
elementBase* printReport<T>::clinicalFor(const QString& _name, const QString& _fullName, RangeMark mark)
{
    // Any mark other than High or Low gives no clinical text.
    if (mark != RangeMark::High && mark != RangeMark::Low)
        return nullptr;
    // A ratio item out of range shows both of its texts, any other item the
    // text of the side its result is on.
    const bool ratio = isRatioItem(_name);
    bool high = ratio || mark == RangeMark::High;
    bool low = ratio || mark == RangeMark::Low;
    return getClinical(_name, _fullName, high, low);
}

template <typename T>
elementBase* printReport<T>::addClinical(const QString& _name, const QString& _value, const QString& _remark, int _rows)
{
    elementBase* row = reportHtml::createElement<T>(QStringLiteral("tr"), {});
    // An empty name leaves out the first cell, so the row has only its value and text cells. This
    // relies on the name cell of the row above spanning it.
    if (!_name.isEmpty()) {
        QMap<QString, QString> attr;
        attr[QStringLiteral("width")] = QStringLiteral("15%");
        if (_rows > 1)
            attr[QStringLiteral("rowspan")] = QStringLiteral("'%1'").arg(_rows);
        row->add(reportHtml::createElement<T>(QStringLiteral("td"), _name, attr));
    }
    QMap<QString, QString> valueAttr;
    valueAttr[QStringLiteral("width")] = QStringLiteral("10%");
    valueAttr[QStringLiteral("align")] = QStringLiteral("center");
    row->add(reportHtml::createElement<T>(QStringLiteral("td"), _value, valueAttr));
    QMap<QString, QString> remarkAttr;
    remarkAttr[QStringLiteral("width")] = QStringLiteral("75%");
    row->add(reportHtml::createElement<T>(QStringLiteral("td"), _remark, remarkAttr));
    return row;
}

template <typename T>
elementBase* printReport<T>::getClinicalHead()
{
    elementBase* row = reportHtml::createElement<T>(QStringLiteral("tr"), {});
    // With m_blclinical false the row stays empty. The widths are those of the rows addClinical
    // makes.
    if (m_blclinical) {
        const struct
        {
            const char* width;
            const char* text;
        } cells[] = {
            {"15%", QT_TRANSLATE_NOOP("T", "项目名称")},
            {"10%", QT_TRANSLATE_NOOP("T", "值(高/低)")},
            {"75%", QT_TRANSLATE_NOOP("T", "临床意义")},
        };
        for (const auto& cell : cells) {
            QMap<QString, QString> attr;
            attr[QStringLiteral("width")] = QString::fromLatin1(cell.width);
            // QT_TRANSLATE_NOOP only marks the texts; they are translated here, when the row is
            // built.
            row->add(reportHtml::createElement<T>(QStringLiteral("td"), reportTr(cell.text), attr));
        }
    }
    return row;
}

// Explicit instantiations for the two element types the report is built with.
template class printReport<elementBase>;
template class printReport<elementTemplate>;
