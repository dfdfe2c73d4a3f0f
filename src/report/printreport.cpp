/*
 * Builds a report as a tree of HTML elements, together with the parts it is made of. These parts
 * are the patient, sign-off and device tables, coloured result rows with an arrow or a 30-step
 * bar, and grades read from an error code. printReport<T> exists for elementBase (real reports)
 * and elementTemplate (the settings sample). The same build code therefore either drops a hidden
 * option or strikes it through and numbers it, depending on T. setPrintResult sorts the results
 * into project order, and getEnable reads the m_enable mask, where a set bit hides an option. Each
 * element built is added to a parent that owns it.
 */
#include "printreport.h"

#include "commonfunc.h"
#include "hospitalsettings.h"
#include "printtool.h"
#include "rangemark.h"

#include <QDateTime>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// These borders draw the top and bottom lines of every bar cell.
const QString kBorder = QStringLiteral("border-top: 1px solid black; border-bottom: 1px solid black;");
// The room between a cell's text and the next cell's: the result table's
// cells touch, and a heading or a name that fills its column would run into
// the next one ("Valeurs de référenceBas").
const QString kCellGap = QStringLiteral("padding-right: 6px;");
} // namespace

// Relative column widths for the chart layout; End1 to End3 carry the low, middle and high
// headings over the three thirds of the bar.
const headList s_mapheadChart = {
    {Project, headInfo(20, true, QStringLiteral("left"))},
    {ProjectFull, headInfo(30, true, QStringLiteral("left"))},
    {Result, headInfo(21, true, QStringLiteral("left"))},
    {Target, headInfo(16, true, QStringLiteral("left"))},
    {Range, headInfo(20, true, QStringLiteral("left"))},
    {End1, headInfo(12, true, QStringLiteral("left"))},
    {End2, headInfo(12, true, QStringLiteral("center"))},
    {End3, headInfo(12, true, QStringLiteral("right"))},
    {organ, headInfo(20, true, QStringLiteral("left"))},
};

// Relative column widths for the arrow layout; End4 is the column of the arrow signs.
const headList s_mapheadArrow = {
    {Project, headInfo(20, true, QStringLiteral("left"))},
    {ProjectFull, headInfo(40, true, QStringLiteral("left"))},
    {Result, headInfo(16, true, QStringLiteral("left"))},
    {End4, headInfo(10, true, QStringLiteral("left"))},
    {Target, headInfo(16, true, QStringLiteral("left"))},
    {Range, headInfo(15, true, QStringLiteral("left"))},
    {organ, headInfo(15, true, QStringLiteral("left"))},
};

// Returns the column's share, in percent, of the summed ratios of the shown columns, rounded down.
// With every chart column shown the sum is 163, so Project gets 20*100/163 = 12. An unknown
// column, or a sum of 0, gives 0.
int getRatio(int _index, const headList& _maphead)
{
    auto found = std::find_if(
        _maphead.cbegin(), _maphead.cend(), [_index](const QPair<int, headInfo>& row) { return row.first == _index; });
    if (found == _maphead.cend())
        return 0;
    int sum = 0;
    for (const auto& row : _maphead)
        if (row.second.show)
            sum += row.second.ratio;
    return sum == 0 ? 0 : found->second.ratio * 100 / sum;
}

QString reportFontFamilies(const QString& _lang, bool _serif)
{
    // Only Chinese distinguishes serif from sans; every other language gets the serif list
    // whatever _serif is.
    if (_lang == QLatin1String("Chinese"))
        return _serif ? QStringLiteral("Liberation Serif, Droid Sans Fallback, 宋体, SimSun")
                      : QStringLiteral("Liberation Sans, Droid Sans Fallback, 黑体");
    return QStringLiteral("Times New Roman, Liberation Serif, Droid Sans Fallback");
}

QString clinicLogoPath()
{
    // The uploaded print_logoo.png wins over print_logo.png; with neither file present the result
    // is empty.
    for (const char* path : {"./print_logoo.png", "./print_logo.png"})
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    return QString();
}

QSize logoSize(const QString& _path)
{
    // An unreadable or empty size falls back to 120x80. Otherwise the size is scaled to fit 120x80
    // with its aspect kept, so 600x200 becomes 120x40.
    const QSize size = QImageReader(_path).size();
    if (!size.isValid() || size.isEmpty())
        return QSize(120, 80);
    return size.scaled(120, 80, Qt::KeepAspectRatio);
}

QString resultText(const printResult& _result)
{
    // A stored value of -1000, or a result text of "---", prints as "---" with no unit.
    if (_result.m_dbresult == -1000 || _result.m_result == QLatin1String("---"))
        return QStringLiteral("---");
    // An empty value that is no number gets no unit of its own either.
    if (_result.m_result.isEmpty())
        return QString();
    // The unit follows the value with no space: "5.2" and "mmol/L" give "5.2mmol/L".
    return _result.m_result + _result.m_unit;
}

RangeMark resultMark(const printResult& _result)
{
    return rangeMark(_result.m_dbresult, _result.m_result, _result.m_down, _result.m_up);
}

hospitalInfo hospitalInfo::read()
{
    // The clinic's fields are copied in the order hospital, address, phone, email.
    const HospitalSettings::Clinic clinic = HospitalSettings::readClinic();
    return {clinic.hospital, clinic.address, clinic.phone, clinic.email};
}

namespace {
// The translated heading of a column. The low and high words over the bar
// carry a disambiguation of their own: the plain "低" / "高" must match the
// clinical tables' value words, which are far too long for a bar column in
// some languages ("Высокие показатели").
QString headingText(int _type)
{
    struct sourceText
    {
        const char* source;
        const char* comment;
    };
    // QT_TRANSLATE_NOOP3 yields a {source, comment} pair, so the disambiguation reaches
    // translate() below.
    static const sourceText low = QT_TRANSLATE_NOOP3("T", "低", "result bar heading");
    static const sourceText high = QT_TRANSLATE_NOOP3("T", "高", "result bar heading");
    switch (_type) {
    case ProjectFull:
        return reportTr(QT_TRANSLATE_NOOP("T", "全称"));
    case Project:
        return reportTr(QT_TRANSLATE_NOOP("T", "项目缩写"));
    case Result:
        return reportTr(QT_TRANSLATE_NOOP("T", "检验结果"));
    case Range:
        return reportTr(QT_TRANSLATE_NOOP("T", "参考范围"));
    case End1:
        return QCoreApplication::translate("T", low.source, low.comment);
    case End2:
        return reportTr(QT_TRANSLATE_NOOP("T", "中"));
    case End3:
        return QCoreApplication::translate("T", high.source, high.comment);
    case End4:
        return reportTr(QT_TRANSLATE_NOOP("T", "提示"));
    default:
        return QString();
    }
}

// The bar: 30 equal steps in three bordered thirds (low, normal, high), one
// step filled. Steps without a mark of their own are joined into one cell per
// run: the page shows the same bar, and a report of many rows lays out and
// draws several times faster than with thirty cells a row.
// kNoMark, a step outside the bar, draws the frame alone.
constexpr int kNoMark = -1;

QString barHtml(int _ipos, const QString& _color)
{
    QMap<QString, QString> tableAttr;
    // Values carry their own quotes because getAttr adds none.
    tableAttr[QStringLiteral("style")] = QStringLiteral("'border-collapse: collapse;'");
    tableAttr[QStringLiteral("width")] = QStringLiteral("'100%'");
    std::unique_ptr<elementBase> table(reportHtml::createElement<elementBase>(QStringLiteral("table"), tableAttr));
    elementBase* row = table->add(reportHtml::createElement<elementBase>(QStringLiteral("tr"), {}));
    // A cell covers steps _first to _last inclusive; an empty span (_last below _first) adds
    // nothing.
    auto cell = [row, &_color, _ipos](int _first, int _last) {
        if (_last < _first)
            return;
        QString rule = kBorder;
        // A left border opens each third and a right border closes it: steps 0, 10 and 20 start
        // thirds, and 9, 19 and 29 end them.
        if (_first % 10 == 0)
            rule += QStringLiteral(" border-left: 1px solid black;");
        if ((_last + 1) % 10 == 0)
            rule += QStringLiteral(" border-right: 1px solid black;");
        // Only the cell that starts at _ipos is filled; with kNoMark no cell starts at -1, so none
        // is filled.
        if (_first == _ipos)
            rule += QStringLiteral("background-color:") + _color + QStringLiteral(";");
        QMap<QString, QString> attr;
        attr[QStringLiteral("style")] = QStringLiteral("'") + rule + QStringLiteral("'");
        // The width is the run's share of 30 steps: 7 steps give 23.3333%.
        attr[QStringLiteral("width")] = QStringLiteral("'%1%'").arg((_last - _first + 1) * 100.0 / 30, 0, 'g', 6);
        row->add(reportHtml::createElement<elementBase>(QStringLiteral("td"), attr));
    };
    // For _ipos 14, third 0 is one cell (0-9); third 10 splits into 10-13, the filled 14, and
    // 15-19; third 20 is one cell. That makes five cells. With kNoMark each third stays a single
    // cell.
    for (int third = 0; third < 30; third += 10) {
        const int last = third + 9;
        if (_ipos < third || _ipos > last) {
            cell(third, last);
            continue;
        }
        cell(third, _ipos - 1);
        cell(_ipos, _ipos);
        cell(_ipos + 1, last);
    }
    // The table is freed on return; only its HTML text leaves this function.
    return table->getLabelEx();
}
} // namespace

template <typename T>
printReport<T>::printReport(QObject* parent) : QObject(parent)
{ }

template <typename T>
printReport<T>::~printReport()
{
    // The report owns its print tool.
    delete m_pPt;
}

template <typename T>
void printReport<T>::setPrintTool(printTool* _pt)
{
    // Setting a new tool deletes the one held before.
    delete m_pPt;
    m_pPt = _pt;
}

template <typename T>
void printReport<T>::setPrintResult(const QVector<printResult>& _printResults)
{
    m_printResults = _printResults;
    // stable_sort by each project's value in commonFunc::m_mapProject. An unknown project counts
    // as 0, and results with equal values keep their input order.
    std::stable_sort(m_printResults.begin(), m_printResults.end(), [](const printResult& a, const printResult& b) {
        return commonFunc::m_mapProject.value(a.m_projectName, 0) < commonFunc::m_mapProject.value(b.m_projectName, 0);
    });
}

template <typename T>
void printReport<T>::setAge(const QString& _age, const QString& _month)
{
    // A count (a whole number, not negative) takes its unit in the number's
    // own form ("1 anno", "3 anni", "2 года"); any other text keeps the
    // plain unit word. Qt leaves "%n" unreplaced for a negative number.
    bool wholeYears = false;
    // " 3 " trims to 3 and counts as whole; "3.5" or "abc" fails and keeps the text with the plain
    // unit word.
    const int years = _age.trimmed().toInt(&wholeYears);
    m_age = wholeYears && years >= 0 ? QCoreApplication::translate("T", "%n年", nullptr, years)
                                     : _age + reportTr(QT_TRANSLATE_NOOP("T", "年"));
    // An empty month leaves the age in years only.
    if (_month.isEmpty())
        return;
    bool wholeMonths = false;
    const int months = _month.trimmed().toInt(&wholeMonths);
    m_age += wholeMonths && months >= 0 ? QCoreApplication::translate("T", "%n月", nullptr, months)
                                        : _month + reportTr(QT_TRANSLATE_NOOP("T", "月"));
}

template <typename T>
void printReport<T>::setHighProjectHide(QSet<QString> _set)
{
    m_setHighProject = std::move(_set);
    m_blClinicalMem = true;
}

template <typename T>
void printReport<T>::setLowProjectHide(QSet<QString> _set)
{
    m_setLowProject = std::move(_set);
    m_blClinicalMem = true;
}

template <typename T>
bool printReport<T>::getEnable(reportOption _opt) const
{
    // A set bit hides the option: with m_enable 8, option 3 is off and every other option is on.
    // The shift is masked to 0..31, so any option value gives a defined shift.
    const unsigned shift = static_cast<unsigned>(_opt) & 31u;
    return ((m_enable >> shift) & 1) == 0;
}

template <typename T>
elementBase* printReport<T>::createTable(QVector<itemInfo> _vecInfo, int _columnMax, int _imaxWidth, cellFlow _flow)
{
    QMap<QString, QString> tableAttr;
    // The attribute value carries its own quotes.
    tableAttr[QStringLiteral("width")] = QStringLiteral("'%1%'").arg(_imaxWidth);
    elementBase* table = reportHtml::createElement<T>(QStringLiteral("table"), tableAttr);
    if (_vecInfo.isEmpty())
        return table;

    const bool fixed = _flow == cellFlow::Fixed;
    // Integer division: three columns get 33% each, so a full row adds up to 99%.
    const int columnWidth = 100 / _columnMax;
    int column = 0;
    elementBase* row = table->add(reportHtml::createElement<T>(QStringLiteral("tr"), {}));
    // Items are taken by value, so the width set below does not touch the caller's vector.
    for (itemInfo item : _vecInfo) {
        // A new row starts once _columnMax columns are filled.
        if (column >= _columnMax) {
            row = table->add(reportHtml::createElement<T>(QStringLiteral("tr"), {}));
            column = 0;
        }
        item.m_attr[QStringLiteral("width")] = QStringLiteral("'%1%'").arg(columnWidth);
        elementBase* cell = row->add(
            reportHtml::createElement<T>(QStringLiteral("td"), fixed ? QString() : item.m_text, item.m_attr));
        // An item that brings its own element gets it as the cell's child, with no numbering or
        // hiding.
        if (item.m_pItem) {
            cell->add(item.m_pItem);
            ++column;
            continue;
        }
        elementBase* shown
            = fixed ? cell->add(reportHtml::createElement<T>(QStringLiteral("p"), item.m_text, {})) : cell;
        bool enabled = true;
        // Only real options are numbered and can be hidden; ndefault items always show.
        if (item.m_opt != ndefault) {
            enabled = getEnable(item.m_opt);
            shown->setTemplateId(getIndex());
        }
        shown->enable(enabled, QString());
        // A hidden cell of a real report gives its place to the next one;
        // the sample keeps it, struck through.
        if (fixed || enabled || cell->getType() != nBase)
            ++column;
    }
    return table;
}

template <typename T>
elementBase* printReport<T>::createDivText(reportOption _opt, const QString& _text, QMap<QString, QString> _mapAttr)
{
    // Each div takes an item number, whether or not it ends up shown.
    elementBase* div = reportHtml::createElement<T>(QStringLiteral("div"), _text, _mapAttr);
    div->setTemplateId(getIndex());
    div->enable(getEnable(_opt), QString());
    return div;
}

template <typename T>
elementBase* printReport<T>::getResultHead(bool _blChart)
{
    elementBase* row = reportHtml::createElement<T>(QStringLiteral("tr"), {});
    // A copy of the list, so the changes below leave the shared list untouched.
    headList columns = _blChart ? s_mapheadChart : s_mapheadArrow;
    for (auto& column : columns) {
        // The organ column exists only in Chinese. The sample widens it by 2 and always keeps it
        // (struck through when hidden), while a real report drops it when nOrgans is off.
        if (column.first == organ) {
            if (m_lang != QLatin1String("Chinese"))
                column.second.show = false;
            else if (row->getType() == ntemplate)
                column.second.ratio += 2;
            else if (!getEnable(nOrgans))
                column.second.show = false;
        } else if (column.first == Target) {
            // The target column shows only for test type 1, matching the target cell in
            // addResultRows.
            column.second.show = m_reportMainInfo.m_testType == 1;
        }
    }

    // The rounding remainder goes to the first widest column. In Chinese chart mode without the
    // target column the sum is 147, and the widths come to 13, 20, 14, 13, 8, 8, 8 and 13, which
    // total 97. The 3 left over go to the full-name column, making it 23.
    int residueWidth = 100;
    int imaxWidth = 0;
    int imaxWidthIndex = 0;
    QVector<int> vecWidth;
    for (const auto& column : qAsConst(columns)) {
        if (!column.second.show)
            continue;
        const int width = getRatio(column.first, columns);
        vecWidth.append(width);
        residueWidth -= width;
        if (imaxWidth < width) {
            imaxWidth = width;
            imaxWidthIndex = vecWidth.size() - 1;
        }
    }
    if (!vecWidth.isEmpty())
        vecWidth[imaxWidthIndex] += residueWidth;

    int position = 0;
    for (const auto& column : qAsConst(columns)) {
        if (!column.second.show)
            continue;
        const QString heading = headingText(column.first);
        QMap<QString, QString> attr;
        // position counts only the shown columns, in the same order as vecWidth.
        attr[QStringLiteral("width")] = QStringLiteral("'%1%'").arg(vecWidth.at(position));
        // Every heading but the last keeps its room before the next one.
        const bool last = ++position == vecWidth.size();
        attr[QStringLiteral("style")]
            = QStringLiteral("'vertical-align: middle;        text-align:%1;        padding-bottom: 2;        "
                             "border-bottom: 1px solid black;%2'")
                  .arg(column.second.textAlign, last ? QString() : QStringLiteral("        ") + kCellGap);
        // Headings are always plain elementBase cells, never numbered or struck, even in the
        // sample.
        row->add(reportHtml::createElement<elementBase>(QStringLiteral("td"), heading, attr));
    }
    return row;
}

template <typename T>
QString printReport<T>::getResultStyleAsChart(
    double _result, double _down, double _up, QString& _image, QString& _arrow)
{
    // These overloads judge the numbers alone through rangeMark.
    return markStyle(rangeMark(_result, _down, _up), _result, _down, _up, _image, _arrow);
}

template <typename T>
QString printReport<T>::getResultStyleAsChartEx(
    double _result, double _down, double _up, double _upEx, QString& _image, QString& _arrow)
{
    return markStyleEx(rangeMark(_result, _down, _up), _result, _down, _up, _upEx, _image, _arrow);
}

template <typename T>
QString printReport<T>::getResultStyle(
    const printResult& _result, bool _measuringLimit, QString& _image, QString& _arrow)
{
    const RangeMark mark = resultMark(_result);
    const double placed = placedValue(_result.m_dbresult, _result.m_result);
    // With a measuring limit, a high value is placed on the scale that markStyleEx builds from
    // m_upHide.
    return _measuringLimit ? markStyleEx(mark, placed, _result.m_down, _result.m_up, _result.m_upHide, _image, _arrow)
                           : markStyle(mark, placed, _result.m_down, _result.m_up, _image, _arrow);
}

template <typename T>
QString printReport<T>::markStyle(
    RangeMark mark, double _result, double _down, double _up, QString& _image, QString& _arrow)
{
    QString color;
    // Nothing to judge (no range, an inverted one, no value, a value that is
    // no number nor a limit value beyond the range): no mark at all.
    if (mark == RangeMark::None) {
        // Both outputs are cleared so the caller shows neither a bar nor an arrow.
        _image.clear();
        _arrow.clear();
        return color;
    }
    int ipos = 0;
    // High values take steps 20 to 29. With _up 10 and a result of 13, i=2 gives 13*10/10 = 13,
    // which is not below 13, so ipos is 22. Results above twice _up stay at 29.
    if (mark == RangeMark::High) {
        _arrow = QStringLiteral("↑");
        color = QStringLiteral("#ff0000");
        ipos = 29;
        for (int i = 0; i <= 9; ++i) {
            if ((i + 11) * _up / 10 >= _result) {
                ipos = 20 + i;
                break;
            }
        }
    } else if (mark == RangeMark::Low) {
        // Low values take steps 0 to 9. With _down 10 and a result of 6, e counts down to 6, where
        // 6 >= 6 holds, so ipos is 6. A result below _down/10 ends at 0.
        _arrow = QStringLiteral("↓");
        color = QStringLiteral("#0db9ef");
        ipos = 0;
        for (int e = 9; e >= 0; --e) {
            if (_result >= e * _down / 10) {
                ipos = e;
                break;
            }
        }
    } else {
        // In-range values take steps 10 to 19. With a range of 0 to 10 and a result of 4.5, (i+1)
        // first reaches 4.5 at i=4, so ipos is 14.
        color = QStringLiteral("#000000");
        ipos = 19;
        for (int i = 0; i <= 9; ++i) {
            if (_down + (_up - _down) * (i + 1) / 10 >= _result) {
                ipos = 10 + i;
                break;
            }
        }
    }
    _image = barHtml(ipos, color);
    return color;
}

template <typename T>
QString printReport<T>::markStyleEx(
    RangeMark _mark, double _result, double _down, double _up, double _upEx, QString& _image, QString& _arrow)
{
    // Only a high mark uses the extended scale.
    if (_mark != RangeMark::High)
        return markStyle(_mark, _result, _down, _up, _image, _arrow);

    _arrow = QStringLiteral("↑");
    const QString color = QStringLiteral("#ff0000");
    int ipos = 20;
    // The span above _up is cut into ten integer steps, counting down from 29. With _up 10 and
    // _upEx 20, distance is 30 and step 3, and a result of 34 first meets 10+30-3f at f=2, giving
    // ipos 27. A result below 13 stays at 20. A distance of 0 or less falls back to the plain high
    // scale.
    const int distance = static_cast<int>(2 * _upEx - _up);
    const int step = distance / 10;
    for (int f = 0; f <= 9; ++f) {
        if (distance <= 0) {
            if ((f + 11) * _up / 10 >= _result) {
                ipos = 20 + f;
                break;
            }
        } else if (_result >= _up + (distance - f * step)) {
            ipos = 29 - f;
            break;
        }
    }
    _image = barHtml(ipos, color);
    return color;
}

template <typename T>
void printReport<T>::getIcteruss(const QString& _errcode, QVector<itemInfo>& _vecInfo)
{
    int code = 0;
    // The first nine characters are read as binary digits, most significant first, and any
    // character but '1' counts as 0: "100000000" gives 256.
    for (const QChar c : _errcode.left(9))
        code = code * 2 + (c == QLatin1Char('1') ? 1 : 0);

    // The strongest grade present wins: +++ over ++ over +.
    auto grade = [code](int p2, int p1, int p0) -> QString {
        if (code & p2)
            return QStringLiteral("+++");
        if (code & p1)
            return QStringLiteral("++");
        if (code & p0)
            return QStringLiteral("+");
        return QString();
    };
    const QString icterus = grade(IcterusP2, IcterusP1, Icterus);
    const QString hemolysis = grade(HemolysisP2, HemolysisP1, Hemolysis);
    const QString turbidity = grade(TurbidityP2, TurbidityP1, Turbidity);
    // Only a non-empty grade adds an item, so an error code with no grades yields an empty table.
    if (!icterus.isEmpty())
        _vecInfo.append(
            itemInfo(ndefault, QStringLiteral("Icterus:") + reportTr(QT_TRANSLATE_NOOP("T", "黄疸")) + icterus));
    if (!hemolysis.isEmpty())
        _vecInfo.append(
            itemInfo(ndefault, QStringLiteral("Hemolysis:") + reportTr(QT_TRANSLATE_NOOP("T", "溶血")) + hemolysis));
    if (!turbidity.isEmpty())
        _vecInfo.append(
            itemInfo(ndefault, QStringLiteral("Turbidity:") + reportTr(QT_TRANSLATE_NOOP("T", "脂血")) + turbidity));
}

template <typename T>
elementBase* printReport<T>::getIcteruss(const QString& _errcode)
{
    QVector<itemInfo> items;
    getIcteruss(_errcode, items);
    // Three items to a row, at full width.
    return createTable(items, 3, 100);
}

template <typename T>
elementBase* printReport<T>::patientTable(const QString& _style)
{
    const reportMainInfo& info = m_reportMainInfo;
    const QString colon = QStringLiteral(":");
    // Nine items fill three rows of three, none of them maskable.
    elementBase* table = createTable(
        {itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物昵称")) + colon + info.m_petName),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "主人姓名")) + colon + info.m_masterName),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物ID")) + colon + info.m_petId),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "动物种类")) + colon + info.m_species),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物畜别")) + colon + info.m_gender),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物年龄")) + colon + m_age),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "样本编号")) + colon + info.m_patientInfoNumber),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "样本类型")) + colon + info.m_samPletypeName),
            itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "检验时间")) + colon + info.m_chkDateTime)},
        3, 100);
    // The caller's style replaces any style the table held.
    table->m_mapAttr.insert(QStringLiteral("style"), _style);
    return table;
}

namespace {
// Cell styles of the result rows: the first row opens, the last one closes
// with the black line under the results.
QString resultRowStyle(int _row, int _count, int _gap)
{
    const QString sep(_gap, QLatin1Char(' '));
    const QString top = QStringLiteral("border-top: 1px solid transparent;");
    const QString clear = QStringLiteral("border-bottom: 1px solid transparent;");
    const QString valign = QStringLiteral("vertical-align: top;");
    // A single result is both first and last, and gets only the last row's style.
    if (_row == _count - 1)
        return top + sep + QStringLiteral("border-bottom: 1px solid black;") + sep + valign + sep
            + QStringLiteral("padding-bottom:5px;");
    if (_row == 0)
        return top + sep + clear + sep + valign + sep + QStringLiteral("padding-top:5px;");
    return top + sep + clear + sep + valign;
}
} // namespace

template <typename T>
void printReport<T>::addResultRows(
    elementBase* _parent, const QVector<printResult>& _results, bool _measuringLimit, int _styleGap)
{
    const bool chinese = m_lang == QLatin1String("Chinese");
    // One item number for the whole organ column.
    const int noIndex = getIndex();
    for (int r = 0; r < _results.size(); ++r) {
        const printResult& result = _results.at(r);
        QString image;
        QString arrow;
        // color stays empty when there is nothing to judge, and the row then gets no colour style.
        const QString color = getResultStyle(result, _measuringLimit, image, arrow);
        // A row with a range whose value is not placed on the scale (text
        // such as "溶血", a limit value that may lie within the range, no
        // value, an inverted range) keeps the bar's empty frame: as tall as
        // its neighbours, and read as "not placed" rather than as a row
        // without range.
        if (m_blchart && image.isEmpty() && hasRange(result.m_down, result.m_up))
            image = barHtml(kNoMark, QString());
        elementBase* row = _parent->add(reportHtml::createElement<T>(QStringLiteral("tr"),
            color.isEmpty() ? QMap<QString, QString>()
                            : attrs({{"style", QStringLiteral("'color: %1;'").arg(color)}})));
        const QString tdStyle = resultRowStyle(r, _results.size(), _styleGap);
        // Text cells keep their room before the next column; the organ
        // column, last on the row, needs none.
        const QString gapStyle = tdStyle + QString(_styleGap, QLatin1Char(' ')) + kCellGap;
        const QMap<QString, QString> cellAttr
            = attrs({{"style", QStringLiteral("'") + gapStyle + QStringLiteral("'")}});
        auto cell = [&](const QString& text) {
            return row->add(reportHtml::createElement<T>(QStringLiteral("td"), text, cellAttr));
        };
        cell(result.m_projectName);
        cell(result.m_projectFullName);
        // Number and unit stay on one line.
        QMap<QString, QString> resultAttr = cellAttr;
        resultAttr.insert(
            QStringLiteral("style"), QStringLiteral("'") + gapStyle + QStringLiteral(" white-space: nowrap;'"));
        row->add(reportHtml::createElement<T>(QStringLiteral("td"), resultText(result), resultAttr));
        // The arrow cell exists only in the arrow layout, under the End4 heading.
        if (!m_blchart)
            cell(arrow);
        if (m_reportMainInfo.m_testType == 1)
            cell(result.m_target);
        // The range text is left blank when both bounds are 0.
        cell(result.m_up != 0 || result.m_down != 0 ? result.m_range : QString());
        if (m_blchart) {
            // Last but for the organ column.
            QMap<QString, QString> barAttr
                = chinese ? cellAttr : attrs({{"style", QStringLiteral("'") + tdStyle + QStringLiteral("'")}});
            // The bar spans the three heading columns End1 to End3.
            barAttr.insert(QStringLiteral("colspan"), QStringLiteral("'3'"));
            // The bar is markup of our own.
            row->add(reportHtml::createElement<T>(QStringLiteral("td"), image, barAttr))->setRawHtml(true);
        }
        if (chinese) {
            elementBase* organCell = row->add(reportHtml::createElement<T>(QStringLiteral("td"), result.m_organ,
                attrs({{"style", QStringLiteral("'") + tdStyle + QStringLiteral(" text-align:right; '")}})));
            organCell->setTemplateId(noIndex);
            // A hidden organ cell vanishes from a real report and is struck through in the sample.
            organCell->enable(getEnable(nOrgans), QString());
        }
    }
}

template <typename T>
void printReport<T>::addSignOff(elementBase* _parent)
{
    const reportMainInfo& info = m_reportMainInfo;
    const QString colon = QStringLiteral(":");
    // The grades table comes first in the sign-off.
    _parent->add(getIcteruss(m_errcode));
    _parent->add(createTable(
        {itemInfo(nOperator, reportTr(QT_TRANSLATE_NOOP("T", "检验者")) + colon + info.m_inspectorName),
            itemInfo(nsubmitter, reportTr(QT_TRANSLATE_NOOP("T", "送检者")) + colon + info.m_sendInspectorName),
            itemInfo(nPrintTime,
                reportTr(QT_TRANSLATE_NOOP("T", "打印时间")) + colon
                    + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")))},
        3, 100));
    _parent->add(
        createDivText(nDiagnosis, reportTr(QT_TRANSLATE_NOOP("T", "临床诊断")) + colon + info.m_clinicalInformation));
    _parent->add(createDivText(nRemark, reportTr(QT_TRANSLATE_NOOP("T", "诊断备注")) + colon + info.m_remarks));
}

template <typename T>
elementBase* printReport<T>::deviceTable()
{
    // The Fixed flow keeps both columns in place even when one item is hidden.
    return createTable(
        {itemInfo(
             nDevSN, reportTr(QT_TRANSLATE_NOOP("T", "序列号")) + QStringLiteral(":") + m_reportMainInfo.m_machineid),
            itemInfo(nResponsible, reportTr(QT_TRANSLATE_NOOP("T", "本次检验仅对该样本负责!")),
                attrs({{"style", QStringLiteral("'font-style:italic;'")}, {"align", QStringLiteral("right")}}))},
        2, 100, cellFlow::Fixed);
}

// Only these two element types are built here; printReport is available for no other T.
template class printReport<elementBase>;
template class printReport<elementTemplate>;
