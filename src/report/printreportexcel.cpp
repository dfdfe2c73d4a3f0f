// The report as an .xlsx workbook: the printed report's blocks in cells.
#include "printreport.h"

#include "wordfit.h"
#include "xlsxsheet.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>
#include <memory>

namespace {
const QColor kAccent(73, 150, 170);
const QColor kGrey(128, 128, 128);
} // namespace

namespace {
// Height in points of a row whose merged cell of `_widthChars` column units
// shows `_text` wrapped in the 10-point font: spreadsheet programs size such
// rows to one line, which would hide the rest of a clinical text.
double wrappedHeight(const QString& _text, double _widthChars)
{
    const double perLine = qMax(1.0, _widthChars * 0.92);
    int lines = 0;
    for (const QString& paragraph : _text.split(QLatin1Char('\n'))) {
        double units = 0;
        for (const QChar c : paragraph)
            units += c.unicode() >= 0x1100 ? 2.0 : 1.1;
        lines += qMax(1, int(std::ceil(units / perLine)));
    }
    return qMax(15.0, lines * 13.5 + 2);
}

// Width in column units of the merged cell that holds a result's range.
constexpr double kRangeWidth = 21;

// A range as its cell shows it, and the height its row needs. A spreadsheet
// program breaks a range wider than its cell inside a number (a hyphen
// before a digit offers no break): such a range breaks after the hyphen
// between its bounds instead, on a row tall enough for both lines.
QString rangeCell(const QString& _range, double& _rowHeight)
{
    _rowHeight = 0;
    const QString broken = wordFit::breakableRange(_range);
    const int at = broken.indexOf(QChar(0x200B));
    if (at < 0 || wrappedHeight(_range, kRangeWidth) <= wrappedHeight(QString(), kRangeWidth))
        return _range;
    _rowHeight = wrappedHeight(broken.left(at) + QLatin1Char('\n') + broken.mid(at + 1), kRangeWidth);
    return broken;
}
} // namespace

namespace {
QString labelled(const char* _label, const QString& _value)
{
    return reportTr(_label) + QStringLiteral(":") + _value;
}

int col(char _letter)
{
    return _letter - 'A';
}
} // namespace

// The sheet being written, its cell formats, and where the next row goes.
struct excelPage
{
    excelPage();

    // The coloured band between blocks.
    void band();
    // The thin line under a block.
    void closing();
    // Slot rows: items side by side in A:C, D:F, G:I.
    void slot(const QString& _text, const xlsxFormat& _format);
    void endSlotRow();
    // A text across the whole width, its row as tall as the wrapped text.
    void fullLine(const QString& _text, const xlsxFormat& _format);

    xlsxSheet sheet;
    xlsxFormat base;
    xlsxFormat clinicName;
    xlsxFormat title;
    xlsxFormat headerLine;
    xlsxFormat headerLineRight;
    xlsxFormat closingLine;
    xlsxFormat clinicalTitle;
    xlsxFormat bandLeft;
    xlsxFormat bandRight;
    xlsxFormat closingNote;
    xlsxFormat footer;
    int iline = 1;
    // The slot the next item of a slot row takes.
    char start = 'A';
};

excelPage::excelPage()
{
    base.hAlign = xlsxFormat::AlignLeft;
    base.vTop = true;
    base.wrap = true;
    base.fontSize = 10;
    base.fontName = QStringLiteral("SimHei");
    sheet.setColumns(0, 8, 10.5, base);

    clinicName = base;
    clinicName.hAlign = xlsxFormat::AlignCenter;
    clinicName.fontSize = base.fontSize * 2;
    clinicName.bold = true;
    clinicName.fontColor = kAccent;
    title = clinicName;
    title.fontSize = int(base.fontSize) * 3 / 2;
    headerLine = base;
    headerLine.bottomBorderThin = true;
    headerLineRight = headerLine;
    headerLineRight.hAlign = xlsxFormat::AlignRight;
    closingLine = base;
    closingLine.topBorderThin = true;
    clinicalTitle = base;
    clinicalTitle.hAlign = xlsxFormat::AlignCenter;
    clinicalTitle.bold = true;
    clinicalTitle.fontColor = kAccent;
    clinicalTitle.fontSize = int(base.fontSize) * 3 / 2;
    bandLeft.fillColor = kAccent;
    bandRight = bandLeft;
    bandRight.fillColor = kGrey;
    bandRight.leftBorderColor = Qt::white;
    bandRight.leftBorderThick = true;
    closingNote = base;
    closingNote.italic = true;
    closingNote.hAlign = xlsxFormat::AlignRight;
    footer = base;
    footer.fontColor = kAccent;
    footer.bold = true;
}

void excelPage::band()
{
    sheet.mergeCells('A', iline, 3, 1, bandLeft);
    sheet.mergeCells('D', iline, 6, 1, bandRight);
    sheet.setRowHeight(iline, 5.0);
    ++iline;
}

void excelPage::closing()
{
    sheet.mergeCells('A', iline, 9, 1, closingLine);
    sheet.setRowHeight(iline, 5.0);
    ++iline;
}

void excelPage::slot(const QString& _text, const xlsxFormat& _format)
{
    sheet.write(iline, col(start), _text);
    sheet.mergeCells(start, iline, 3, 1, _format);
    start = char(start + 3);
}

void excelPage::endSlotRow()
{
    if (start != 'A')
        ++iline;
    start = 'A';
}

void excelPage::fullLine(const QString& _text, const xlsxFormat& _format)
{
    sheet.write(iline, col('A'), _text);
    sheet.setRowHeight(iline, wrappedHeight(_text, 94.5));
    sheet.mergeCells('A', iline, 9, 1, _format);
    ++iline;
}

template <typename T>
reportOutcome printReport<T>::excel(const QString& _path)
{
    const hospitalInfo clinic = hospitalInfo::read();
    excelPage page;
    excelHead(page, clinic);
    excelPatient(page);
    page.band();
    excelResults(page);
    excelClinical(page);
    excelSignOff(page);
    page.band();
    excelFooter(page, clinic);

    QString error;
    if (!page.sheet.saveAs(_path, &error)) {
        qWarning() << "excel export failed:" << _path << error;
        return reportOutcome::failure(
            reportTr(QT_TRANSLATE_NOOP("T", "无法写入文件：")) + QDir::toNativeSeparators(_path));
    }
    return reportOutcome::success();
}

// Head rows: logo, clinic name, title.
template <typename T>
void printReport<T>::excelHead(excelPage& _page, const hospitalInfo& _clinic)
{
    xlsxSheet& sheet = _page.sheet;
    sheet.mergeCells('A', 1, 2, 2, _page.base);
    if (getEnable(nlogo) && QFile::exists(QStringLiteral("./print_logoo.png"))) {
        const QImage logo(QStringLiteral("./print_logoo.png"));
        if (!logo.isNull())
            sheet.insertImage(0, 0, logo.scaled(120, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    sheet.write(1, col('C'), _clinic.hospital);
    sheet.mergeCells('C', 1, 5, 1, _page.clinicName);
    sheet.write(2, col('C'), reportTr(QT_TRANSLATE_NOOP("T", "生化检验报告单")));
    sheet.mergeCells('C', 2, 5, 1, _page.title);
    _page.iline += 2;
}

// Patient rows, three slots each.
template <typename T>
void printReport<T>::excelPatient(excelPage& _page)
{
    const reportMainInfo& info = m_reportMainInfo;
    const QString patient[9] = {
        labelled(QT_TRANSLATE_NOOP("T", "宠物昵称"), info.m_petName),
        labelled(QT_TRANSLATE_NOOP("T", "主人姓名"), info.m_masterName),
        labelled(QT_TRANSLATE_NOOP("T", "宠物ID"), info.m_petId),
        labelled(QT_TRANSLATE_NOOP("T", "动物种类"), info.m_species),
        labelled(QT_TRANSLATE_NOOP("T", "宠物畜别"), info.m_gender),
        labelled(QT_TRANSLATE_NOOP("T", "宠物年龄"), m_age),
        labelled(QT_TRANSLATE_NOOP("T", "样本编号"), info.m_patientInfoNumber),
        labelled(QT_TRANSLATE_NOOP("T", "样本类型"), info.m_samPletypeName),
        labelled(QT_TRANSLATE_NOOP("T", "检验时间"), info.m_chkDateTime),
    };
    for (int i = 0; i < 9; ++i) {
        const char start = char('A' + (i % 3) * 3);
        const int row = _page.iline + i / 3;
        _page.sheet.mergeCells(start, row, 3, 1, _page.base);
        _page.sheet.write(row, col(start), patient[i]);
    }
    _page.iline += 3;
}

// Result table, closed by a line.
template <typename T>
void printReport<T>::excelResults(excelPage& _page)
{
    xlsxSheet& sheet = _page.sheet;
    const xlsxFormat& base = _page.base;
    int& iline = _page.iline;
    const bool organLayout = m_lang == QLatin1String("Chinese") && getEnable(nOrgans);
    const int n = m_printResults.size();
    for (int row = iline; row <= iline + n; ++row) {
        sheet.mergeCells('B', row, 3, 1, base);
        if (organLayout) {
            sheet.mergeCells('G', row, 2, 1, base);
        } else {
            sheet.mergeCells('E', row, 2, 1, base);
            sheet.mergeCells('H', row, 2, 1, base);
        }
    }
    for (char c = 'A'; c <= 'I'; ++c)
        sheet.write(iline, col(c), QString(), &_page.headerLine);
    sheet.write(iline, col('A'), reportTr(QT_TRANSLATE_NOOP("T", "项目缩写")), &_page.headerLine);
    sheet.write(iline, col('B'), reportTr(QT_TRANSLATE_NOOP("T", "全称")), &_page.headerLine);
    sheet.write(iline, col('E'), reportTr(QT_TRANSLATE_NOOP("T", "检验结果")), &_page.headerLine);
    if (organLayout) {
        sheet.write(iline, col('F'), reportTr(QT_TRANSLATE_NOOP("T", "提示")), &_page.headerLine);
        sheet.write(iline, col('G'), reportTr(QT_TRANSLATE_NOOP("T", "参考范围")), &_page.headerLine);
    } else {
        sheet.write(iline, col('G'), reportTr(QT_TRANSLATE_NOOP("T", "提示")), &_page.headerLine);
        sheet.write(iline, col('H'), reportTr(QT_TRANSLATE_NOOP("T", "参考范围")), &_page.headerLineRight);
    }
    ++iline;
    for (const printResult& result : qAsConst(m_printResults)) {
        QString image;
        QString arrow;
        const QString color = getResultStyle(result, false, image, arrow);
        xlsxFormat cellFormat = base;
        if (!color.isEmpty())
            cellFormat.fontColor = QColor(color);
        xlsxFormat rightFormat = cellFormat;
        rightFormat.hAlign = xlsxFormat::AlignRight;
        const bool hasRange = result.m_up != 0 || result.m_down != 0;
        double rangeHeight = 0;
        const QString range = hasRange ? rangeCell(result.m_range, rangeHeight) : QString();
        if (rangeHeight > 0)
            sheet.setRowHeight(iline, rangeHeight);
        sheet.write(iline, col('A'), result.m_projectName, &cellFormat);
        sheet.write(iline, col('B'), result.m_projectFullName, &cellFormat);
        sheet.write(iline, col('E'), resultText(result), &cellFormat);
        if (organLayout) {
            sheet.write(iline, col('F'), arrow, &cellFormat);
            if (hasRange)
                sheet.write(iline, col('G'), range, &cellFormat);
            sheet.write(iline, col('I'), result.m_organ, &rightFormat);
        } else {
            sheet.write(iline, col('G'), arrow, &cellFormat);
            if (hasRange)
                sheet.write(iline, col('H'), range, &rightFormat);
        }
        ++iline;
    }
    _page.closing();
}

// Clinical block, when the report has one, closed by a line.
template <typename T>
void printReport<T>::excelClinical(excelPage& _page)
{
    std::unique_ptr<elementBase> clinical(getClinicals(m_printResults));
    if (!clinical || clinical->isEmpty())
        return;
    xlsxSheet& sheet = _page.sheet;
    const xlsxFormat& base = _page.base;
    int& iline = _page.iline;
    sheet.write(iline, col('A'), reportTr(QT_TRANSLATE_NOOP("T", "临床意义")));
    sheet.mergeCells('A', iline, 9, 1, _page.clinicalTitle);
    ++iline;
    for (elementBase* group : qAsConst(clinical->m_childs)) {
        qDebug() << group->label();
        for (elementBase* row : qAsConst(group->m_childs)) {
            qDebug() << row->label();
            const QVector<elementBase*>& cells = row->m_childs;
            if (cells.size() < 2)
                continue;
            sheet.mergeCells('A', iline, 2, 1, base);
            sheet.mergeCells('C', iline, 1, 1, base);
            sheet.mergeCells('D', iline, 6, 1, base);
            const int first = cells.size() > 2 ? 1 : 0;
            if (cells.size() > 2)
                sheet.write(iline, col('A'), cells.at(0)->m_text);
            sheet.write(iline, col('C'), cells.at(first)->m_text);
            sheet.write(iline, col('D'), cells.at(first + 1)->m_text);
            // A group's name spans two rows on paper but sits on the
            // first row here, so it sizes that row too.
            double height = wrappedHeight(cells.at(first)->m_text, 10.5);
            height = qMax(height, wrappedHeight(cells.at(first + 1)->m_text, 63));
            if (cells.size() > 2)
                height = qMax(height, wrappedHeight(cells.at(0)->m_text, 21));
            sheet.setRowHeight(iline, height);
            ++iline;
        }
    }
    _page.closing();
}

// Serum indices, operator / submitter / print time, diagnosis, remarks, the
// clinical note, device serial number and the closing note.
template <typename T>
void printReport<T>::excelSignOff(excelPage& _page)
{
    const reportMainInfo& info = m_reportMainInfo;
    const xlsxFormat& base = _page.base;

    QVector<itemInfo> serum;
    getIcteruss(m_errcode, serum);
    for (const itemInfo& item : qAsConst(serum))
        _page.slot(item.m_text, base);
    _page.endSlotRow();

    if (getEnable(nOperator))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "检验者"), info.m_inspectorName), base);
    if (getEnable(nsubmitter))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "送检者"), info.m_sendInspectorName), base);
    if (getEnable(nPrintTime))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "打印时间"),
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))),
            base);
    _page.endSlotRow();

    if (getEnable(nDiagnosis))
        _page.fullLine(labelled(QT_TRANSLATE_NOOP("T", "临床诊断"), info.m_clinicalInformation), base);
    if (getEnable(nRemark))
        _page.fullLine(labelled(QT_TRANSLATE_NOOP("T", "诊断备注"), info.m_remarks), base);
    // The printed report carries this note whenever a clinical section is
    // chosen; the sheet does the same.
    if (m_clinicalType != nNone) {
        xlsxFormat note = base;
        note.italic = true;
        _page.fullLine(reportTr(QT_TRANSLATE_NOOP("T",
                           "注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断"
                           "的片面依据！")),
            note);
    }

    if (getEnable(nDevSN))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "序列号"), info.m_machineid), base);
    if (getEnable(nResponsible)) {
        _page.sheet.write(_page.iline, col(_page.start), reportTr(QT_TRANSLATE_NOOP("T", "本次检验仅对该样本负责!")));
        _page.sheet.mergeCells(_page.start, _page.iline, 'J' - _page.start, 1, _page.closingNote);
        _page.start = 'J';
    }
    _page.endSlotRow();
}

// Footer rows under the band: phone, e-mail and the maker's logo, then the
// address.
template <typename T>
void printReport<T>::excelFooter(excelPage& _page, const hospitalInfo& _clinic)
{
    if (getEnable(nphone))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "电话"), _clinic.phone), _page.footer);
    if (getEnable(nemail))
        _page.slot(labelled(QT_TRANSLATE_NOOP("T", "邮箱"), _clinic.email), _page.footer);
    _page.start = 'A';
    const QImage maker(QStringLiteral(":/images/logo_zb.png"));
    if (!maker.isNull())
        _page.sheet.insertImage(_page.iline, 7, maker.scaledToWidth(120, Qt::SmoothTransformation));
    ++_page.iline;

    if (getEnable(naddress)) {
        _page.sheet.write(_page.iline, col('A'), labelled(QT_TRANSLATE_NOOP("T", "地址"), _clinic.address));
        _page.sheet.mergeCells('A', _page.iline, 6, 1, _page.footer);
        ++_page.iline;
    }
}

template class printReport<elementBase>;
template class printReport<elementTemplate>;
