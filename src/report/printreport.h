#pragma once

#include "elementhtml.h"
#include "rangemark.h"
#include "reporthtml.h"
#include "reportoutcome.h"
#include "reporttypes.h"

#include <QCoreApplication>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <utility>

class QWidget;
class printTool;
struct excelPage;

// A report text in the translation context "T".
inline QString reportTr(const char* s)
{
    return QCoreApplication::translate("T", s, nullptr, -1);
}

// An attribute map written in place: attrs({{"width", "'100%'"}}).
inline QMap<QString, QString> attrs(std::initializer_list<std::pair<const char*, QString>> _list)
{
    QMap<QString, QString> map;
    for (const auto& entry : _list)
        map.insert(QString::fromLatin1(entry.first), entry.second);
    return map;
}

// The report's font list. Latin text takes a Latin font and Chinese text a
// CJK font whose glyphs map back to one character each: with a font that
// shares a glyph between an ideograph and its radical (目 and ⽬), or draws
// digits with glyphs of no character, the PDF's text layer loses them.
QString reportFontFamilies(const QString& _lang, bool _serif);

// The clinic's logo "./print_logoo.png", else the shipped "./print_logo.png";
// empty when neither exists.
QString clinicLogoPath();
// The logo's printed size: at most 120 x 80, proportions kept; read from the
// file's header without decoding the picture.
QSize logoSize(const QString& _path);

// The result as printed: a missing value is "---" alone, without a unit.
QString resultText(const printResult& _result);
// How a row's result stands against its range, by the rule the screen uses:
// its number, or for one that is no number its text (a limit value).
RangeMark resultMark(const printResult& _result);

using headList = QVector<QPair<int, headInfo>>;

// Column tables of the result table, bar style and arrow style, in paper order.
extern const headList s_mapheadChart;
extern const headList s_mapheadArrow;

// Printed width in percent of one column of a column list.
int getRatio(int _index, const headList& _maphead);

// Clinic data of "./saveFile/hospital.ini", read afresh at each build.
struct hospitalInfo
{
    QString hospital;
    QString address;
    QString phone;
    QString email;

    static hospitalInfo read();
};

// A report: the data of one record, the print settings, and the builders
// that turn them into HTML (T = elementBase for real reports, T =
// elementTemplate for the print-settings sample).
template <typename T>
class printReport : public QObject
{
public:
    enum reportType {
        nFull = 0,
        nFixed = 1,
        nAdapt = 2,
    };

    explicit printReport(QObject* parent = nullptr);
    ~printReport() override;

    // Single-document outputs of the whole report in one flow. The outputs
    // that write show nothing: they return what happened.
    virtual void exec();
    virtual void show(QWidget* _parent);
    virtual void exec(int _split);
    virtual reportOutcome pdf(const QString& _pdfPath);
    virtual reportOutcome pdf(const QString& _pdfPath, int _split);
    virtual reportOutcome print();
    virtual reportOutcome print(int _split);
    // The report as an .xlsx workbook.
    virtual reportOutcome excel(const QString& _path);

    void setEnable(int _enable) { m_enable = _enable; }
    void setLang(const QString& _lang) { m_lang = _lang; }
    void setChart(bool _blchart) { m_blchart = _blchart; }
    void setPlateType(int _type) { m_plateType = _type; }
    // Format 0 (A5 landscape) has no room for clinical texts; a stored type
    // outside the three known ones means none.
    void setClinicalType(printClinicalType _type)
    {
        m_clinicalType = m_plateType == 0 || (_type != nAbNormal && _type != nAll) ? nNone : _type;
    }
    void enableAdaptFont(bool _enable) { m_adaptFont = _enable; }
    void setErrcode(const QString& _errcode) { m_errcode = _errcode; }
    void setPrintResult(const QVector<printResult>& _printResults);
    void setReportMainInfo(const reportMainInfo& _reportMainInfo) { m_reportMainInfo = _reportMainInfo; }
    void setAge(const QString& _age, const QString& _month);
    void setHighProjectHide(QSet<QString> _set);
    void setLowProjectHide(QSet<QString> _set);

    bool getEnable(reportOption _opt) const;
    int getIndex() { return ++m_index; }
    void iniIndex() { m_index = 0; }

    static QString tr(const char* s) { return reportTr(s); }

    // Read access for tests and the windows that show the state.
    const QVector<printResult>& printResults() const { return m_printResults; }
    QString age() const { return m_age; }
    printClinicalType clinicalType() const { return m_clinicalType; }
    int plateType() const { return m_plateType; }

    // Result table pieces (also used by the spreadsheet export).
    elementBase* getResultHead(bool _blChart);
    QString getResultStyleAsChart(double _result, double _down, double _up, QString& _image, QString& _arrow);
    QString getResultStyleAsChartEx(
        double _result, double _down, double _up, double _upEx, QString& _image, QString& _arrow);
    // The same for a whole row, a limit value ("<5", ">500") judged by its
    // text and placed at its limit; spread to the measuring limit when
    // _measuringLimit.
    QString getResultStyle(const printResult& _result, bool _measuringLimit, QString& _image, QString& _arrow);
    void getIcteruss(const QString& _errcode, QVector<itemInfo>& _vecInfo);
    elementBase* getIcteruss(const QString& _errcode);

    // Clinical-significance section.
    elementBase* getClinicals(const QVector<printResult>& _results);
    elementBase* getClinical(const QString& _name, const QString& _fullName, bool& _high, bool& _low);
    elementBase* getClinical(const QString& _name, const QString& _fullName, double _result, double _up, double _down);
    // The texts of one row as the single document prints them.
    elementBase* getClinical(const printResult& _result);
    elementBase* addClinical(const QString& _name, const QString& _value, const QString& _remark, int _rows);

    // Single-document report.
    QString getHtmlText(const QVector<printResult>& _results, reportType _type);
    QString splitHtml(int _istart, const QVector<printResult>& _results, int _freeSpace, int _pageHeight, int _count);

    // Pieces shared by the paged report and the single document.
    // The nine patient and sample cells, three to a row; _style goes on the table.
    elementBase* patientTable(const QString& _style);
    // One row per result: the cells, the mark (the bar spread to the
    // measuring limit when _measuringLimit) and the organ cell. _styleGap is
    // the number of blanks between the declarations of the cell styles.
    void addResultRows(elementBase* _parent, const QVector<printResult>& _results, bool _measuringLimit, int _styleGap);
    // Serum indices, operator / submitter / print time, diagnosis, remarks.
    void addSignOff(elementBase* _parent);
    // Device serial number and the closing note.
    elementBase* deviceTable();

    // Table builder: the items _columnMax to a row, each 100 / _columnMax
    // percent wide, in a table _imaxWidth percent wide. Flowing: the text
    // sits in the cell, and a hidden item of a real report frees its place.
    // Fixed: every item keeps its place, its text in a paragraph of the cell
    // that is hidden on its own.
    enum class cellFlow { Flowing, Fixed };
    elementBase* createTable(
        QVector<itemInfo> _vecInfo, int _columnMax, int _imaxWidth, cellFlow _flow = cellFlow::Flowing);
    elementBase* createDivText(reportOption _opt, const QString& _text, QMap<QString, QString> _mapAttr = {});

protected:
    virtual elementBase* getClinicalHead();

    // Replaces the owned page-layout object.
    void setPrintTool(printTool* _pt);
    // Runs one single-document output, splitting it into pieces when needed.
    enum class outputKind { Preview, Printer, Pdf };
    reportOutcome outputSplit(outputKind _kind, const QString& _pdfPath, int _split);
    reportOutcome outputOnce(outputKind _kind, const QString& _pdfPath, const QString& _html, bool _adaptFont);
    // Shows, prints or writes what the tool has laid out.
    static reportOutcome deliver(printTool& _tool, outputKind _kind, const QString& _pdfPath);

    bool m_blchart = true;
    QVector<printResult> m_printResults;
    QString m_errcode;
    bool m_blclinical = false;
    QString m_age;
    int m_plateType = 0;
    reportMainInfo m_reportMainInfo;
    printTool* m_pPt = nullptr;
    QString m_lang;
    int m_enable = 0;
    int m_index = 0;
    int m_indexStartResult = -1;
    QString m_pathBk;
    bool m_adaptFont = false;
    printClinicalType m_clinicalType = nNone;
    QSet<QString> m_setHighProject;
    QSet<QString> m_setLowProject;
    bool m_blClinicalMem = false;

private:
    // The colour, bar and arrow of a result already judged; _result is where
    // on the bar it goes.
    QString markStyle(RangeMark _mark, double _result, double _down, double _up, QString& _image, QString& _arrow);
    QString markStyleEx(
        RangeMark _mark, double _result, double _down, double _up, double _upEx, QString& _image, QString& _arrow);
    // The texts of the side a judged result is on.
    elementBase* clinicalFor(const QString& _name, const QString& _fullName, RangeMark _mark);

    // Pieces of the single document: the title block, the clinical section
    // (taking the rows it is given) and the contact rows.
    elementBase* singleTitle(const hospitalInfo& _clinic);
    void addSingleClinical(elementBase* _root, elementBase* _rows);
    elementBase* singleContacts(const hospitalInfo& _clinic);
    // The spreadsheet's blocks, top to bottom, each written from the page's
    // current row on.
    void excelHead(excelPage& _page, const hospitalInfo& _clinic);
    void excelPatient(excelPage& _page);
    void excelResults(excelPage& _page);
    void excelClinical(excelPage& _page);
    void excelSignOff(excelPage& _page);
    void excelFooter(excelPage& _page, const hospitalInfo& _clinic);
};

extern template class printReport<elementBase>;
extern template class printReport<elementTemplate>;
