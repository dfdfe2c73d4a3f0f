// The report as an .xlsx workbook: the printed report's blocks in cells.
#include "printreport.h"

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
} // namespace

template <typename T>
reportOutcome printReport<T>::excel(const QString& _path)
{
    const hospitalInfo clinic = hospitalInfo::read();
    const QString colon = QStringLiteral(":");
    const reportMainInfo& info = m_reportMainInfo;
    auto labelled = [colon](const char* label, const QString& value) { return reportTr(label) + colon + value; };

    xlsxSheet sheet;

    xlsxFormat base;
    base.hAlign = xlsxFormat::AlignLeft;
    base.vTop = true;
    base.wrap = true;
    base.fontSize = 10;
    base.fontName = QStringLiteral("SimHei");
    sheet.setColumns(0, 8, 10.5, base);

    xlsxFormat clinicName = base;
    clinicName.hAlign = xlsxFormat::AlignCenter;
    clinicName.fontSize = base.fontSize * 2;
    clinicName.bold = true;
    clinicName.fontColor = kAccent;
    xlsxFormat title = clinicName;
    title.fontSize = int(base.fontSize) * 3 / 2;
    xlsxFormat headerLine = base;
    headerLine.bottomBorderThin = true;
    xlsxFormat headerLineRight = headerLine;
    headerLineRight.hAlign = xlsxFormat::AlignRight;
    xlsxFormat closingLine = base;
    closingLine.topBorderThin = true;
    xlsxFormat clinicalTitle = base;
    clinicalTitle.hAlign = xlsxFormat::AlignCenter;
    clinicalTitle.bold = true;
    clinicalTitle.fontColor = kAccent;
    clinicalTitle.fontSize = int(base.fontSize) * 3 / 2;
    xlsxFormat bandLeft;
    bandLeft.fillColor = kAccent;
    xlsxFormat bandRight = bandLeft;
    bandRight.fillColor = kGrey;
    bandRight.leftBorderColor = Qt::white;
    bandRight.leftBorderThick = true;
    xlsxFormat closingNote = base;
    closingNote.italic = true;
    closingNote.hAlign = xlsxFormat::AlignRight;
    xlsxFormat footer = base;
    footer.fontColor = kAccent;
    footer.bold = true;

    auto col = [](char letter) { return letter - 'A'; };
    int iline = 1;

    // Head rows: logo, clinic name, title.
    sheet.mergeCells('A', 1, 2, 2, base);
    if (getEnable(nlogo) && QFile::exists(QStringLiteral("./print_logoo.png"))) {
        const QImage logo(QStringLiteral("./print_logoo.png"));
        if (!logo.isNull())
            sheet.insertImage(0, 0, logo.scaled(120, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    sheet.write(1, col('C'), clinic.hospital);
    sheet.mergeCells('C', 1, 5, 1, clinicName);
    sheet.write(2, col('C'), reportTr(QT_TRANSLATE_NOOP("T", "生化检验报告单")));
    sheet.mergeCells('C', 2, 5, 1, title);
    iline += 2;

    // Patient rows, three slots each.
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
        const int row = iline + i / 3;
        sheet.mergeCells(start, row, 3, 1, base);
        sheet.write(row, col(start), patient[i]);
    }
    iline += 3;

    auto band = [&]() {
        sheet.mergeCells('A', iline, 3, 1, bandLeft);
        sheet.mergeCells('D', iline, 6, 1, bandRight);
        sheet.setRowHeight(iline, 5.0);
        ++iline;
    };
    auto closing = [&]() {
        sheet.mergeCells('A', iline, 9, 1, closingLine);
        sheet.setRowHeight(iline, 5.0);
        ++iline;
    };
    band();

    // Result table.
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
        sheet.write(iline, col(c), QString(), &headerLine);
    sheet.write(iline, col('A'), reportTr(QT_TRANSLATE_NOOP("T", "项目缩写")), &headerLine);
    sheet.write(iline, col('B'), reportTr(QT_TRANSLATE_NOOP("T", "全称")), &headerLine);
    sheet.write(iline, col('E'), reportTr(QT_TRANSLATE_NOOP("T", "检验结果")), &headerLine);
    if (organLayout) {
        sheet.write(iline, col('F'), reportTr(QT_TRANSLATE_NOOP("T", "提示")), &headerLine);
        sheet.write(iline, col('G'), reportTr(QT_TRANSLATE_NOOP("T", "参考范围")), &headerLine);
    } else {
        sheet.write(iline, col('G'), reportTr(QT_TRANSLATE_NOOP("T", "提示")), &headerLine);
        sheet.write(iline, col('H'), reportTr(QT_TRANSLATE_NOOP("T", "参考范围")), &headerLineRight);
    }
    ++iline;
    for (const printResult& result : qAsConst(m_printResults)) {
        QString image;
        QString arrow;
        const QString color = getResultStyleAsChart(result.m_dbresult, result.m_down, result.m_up, image, arrow);
        xlsxFormat cellFormat = base;
        if (!color.isEmpty())
            cellFormat.fontColor = QColor(color);
        xlsxFormat rightFormat = cellFormat;
        rightFormat.hAlign = xlsxFormat::AlignRight;
        const bool hasRange = result.m_up != 0 || result.m_down != 0;
        sheet.write(iline, col('A'), result.m_projectName, &cellFormat);
        sheet.write(iline, col('B'), result.m_projectFullName, &cellFormat);
        sheet.write(iline, col('E'), resultText(result), &cellFormat);
        if (organLayout) {
            sheet.write(iline, col('F'), arrow, &cellFormat);
            if (hasRange)
                sheet.write(iline, col('G'), result.m_range, &cellFormat);
            sheet.write(iline, col('I'), result.m_organ, &rightFormat);
        } else {
            sheet.write(iline, col('G'), arrow, &cellFormat);
            if (hasRange)
                sheet.write(iline, col('H'), result.m_range, &rightFormat);
        }
        ++iline;
    }
    closing();

    // Clinical block.
    std::unique_ptr<elementBase> clinical(getClinicals(m_printResults));
    if (clinical && !clinical->isEmpty()) {
        sheet.write(iline, col('A'), reportTr(QT_TRANSLATE_NOOP("T", "临床意义")));
        sheet.mergeCells('A', iline, 9, 1, clinicalTitle);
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
        closing();
    }
    clinical.reset();

    // Slot rows: items side by side in A:C, D:F, G:I.
    char start = 'A';
    auto slot = [&](const QString& text, const xlsxFormat& format) {
        sheet.write(iline, col(start), text);
        sheet.mergeCells(start, iline, 3, 1, format);
        start = char(start + 3);
    };
    auto endSlotRow = [&]() {
        if (start != 'A')
            ++iline;
        start = 'A';
    };

    QVector<itemInfo> serum;
    getIcteruss(m_errcode, serum);
    for (const itemInfo& item : qAsConst(serum))
        slot(item.m_text, base);
    endSlotRow();

    if (getEnable(nOperator))
        slot(labelled(QT_TRANSLATE_NOOP("T", "检验者"), info.m_inspectorName), base);
    if (getEnable(nsubmitter))
        slot(labelled(QT_TRANSLATE_NOOP("T", "送检者"), info.m_sendInspectorName), base);
    if (getEnable(nPrintTime))
        slot(labelled(QT_TRANSLATE_NOOP("T", "打印时间"),
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))),
             base);
    endSlotRow();

    auto fullLine = [&](const QString& text, const xlsxFormat& format) {
        sheet.write(iline, col('A'), text);
        sheet.setRowHeight(iline, wrappedHeight(text, 94.5));
        sheet.mergeCells('A', iline, 9, 1, format);
        ++iline;
    };
    if (getEnable(nDiagnosis))
        fullLine(labelled(QT_TRANSLATE_NOOP("T", "临床诊断"), info.m_clinicalInformation), base);
    if (getEnable(nRemark))
        fullLine(labelled(QT_TRANSLATE_NOOP("T", "诊断备注"), info.m_remarks), base);
    // The printed report carries this note whenever a clinical section is
    // chosen; the sheet does the same.
    if (m_clinicalType != nNone) {
        xlsxFormat note = base;
        note.italic = true;
        fullLine(reportTr(QT_TRANSLATE_NOOP("T", "注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！")),
                 note);
    }

    if (getEnable(nDevSN))
        slot(labelled(QT_TRANSLATE_NOOP("T", "序列号"), info.m_machineid), base);
    if (getEnable(nResponsible)) {
        sheet.write(iline, col(start), reportTr(QT_TRANSLATE_NOOP("T", "本次检验仅对该样本负责!")));
        sheet.mergeCells(start, iline, 'J' - start, 1, closingNote);
        start = 'J';
    }
    endSlotRow();

    band();

    if (getEnable(nphone))
        slot(labelled(QT_TRANSLATE_NOOP("T", "电话"), clinic.phone), footer);
    if (getEnable(nemail))
        slot(labelled(QT_TRANSLATE_NOOP("T", "邮箱"), clinic.email), footer);
    start = 'A';
    const QImage maker(QStringLiteral(":/images/logo_zb.png"));
    if (!maker.isNull())
        sheet.insertImage(iline, 7, maker.scaledToWidth(120, Qt::SmoothTransformation));
    ++iline;

    if (getEnable(naddress)) {
        sheet.write(iline, col('A'), labelled(QT_TRANSLATE_NOOP("T", "地址"), clinic.address));
        sheet.mergeCells('A', iline, 6, 1, footer);
        ++iline;
    }

    QString error;
    if (!sheet.saveAs(_path, &error)) {
        qWarning() << "excel export failed:" << _path << error;
        return reportOutcome::failure(reportTr(QT_TRANSLATE_NOOP("T", "无法写入文件："))
                                      + QDir::toNativeSeparators(_path));
    }
    return reportOutcome::success();
}

template class printReport<elementBase>;
template class printReport<elementTemplate>;
