// The single-document report: the whole report in one flowing document with
// no page header or footer, optionally divided into pieces of a page share.
#include "printreport.h"

#include "concurrenttool.h"
#include "printtool.h"

#include <QDebug>
#include <QFile>
#include <QImage>

#include <memory>

// Builds the report as an HTML element tree in getHtmlText, where the type picks the parts: the
// full report, only the fixed title and column heading, or the rows and closing sections with no
// title. The plain output methods pass the full text to a printTool, and deliver sends it to the
// preview, the printer or a PDF. The split variants first measure the full text. When it is taller
// than its share of the page, splitHtml cuts the results into pieces that each carry the title.
// getHtmlText also sets m_pathBk from the pet picture, so it must run before the tool gets its
// background.
template <typename T>
QString printReport<T>::getHtmlText(const QVector<printResult>& _results, reportType _type)
{
    // Runs before any getIndex call below, which gives the template ids of the title's logo and
    // pet holders.
    iniIndex();
    const hospitalInfo clinic = hospitalInfo::read();

    std::unique_ptr<elementBase> root(reportHtml::createElement<T>(QStringLiteral("body"),
        attrs({{"style", QStringLiteral("'font-family: %1;'").arg(reportFontFamilies(m_lang, true))}})));

    // Only the full and fixed kinds get the title block and the column heading. nAdapt, which
    // splitHtml uses to measure pieces, gets neither, so its height covers only the rows and
    // closing sections.
    const bool titled = _type == nFull || _type == nFixed;
    if (titled)
        root->add(singleTitle(clinic));

    elementBase* table = root->add(reportHtml::createElement<T>(QStringLiteral("table"),
        attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("' border-collapse: collapse;'")}})));
    if (titled)
        table->add(reportHtml::createElement<elementBase>(QStringLiteral("thead"), {}))->add(getResultHead(m_blchart));
    // The fixed kind stops here, with the title plus an empty table under its heading; outputSplit
    // measures it once and subtracts it from the page share.
    if (_type == nFixed) {
        const QString html = root->getLabelEx();
        qDebug().noquote() << html;
        return html;
    }

    addResultRows(table, _results, false, 24);
    // A container with no tag name, built even when clinical output is off; addSingleClinical
    // takes ownership and frees it when it goes unused.
    elementBase* clinicalRows = reportHtml::createElement<T>(QString(), {});
    if (m_blclinical) {
        for (const printResult& result : _results)
            clinicalRows->add(getClinical(result));
    }

    // The document order is sign-off, then the clinical section, then the device table, then the
    // contacts.
    addSignOff(root.get());
    addSingleClinical(root.get(), clinicalRows);
    root->add(deviceTable());
    root->add(singleContacts(clinic));

    const QString html = root->getLabelEx();
    qDebug().noquote() << html;
    return html;
}

// The title block: logo, clinic name, report title, species picture and the
// patient table.
template <typename T>
elementBase* printReport<T>::singleTitle(const hospitalInfo& _clinic)
{
    const reportMainInfo& info = m_reportMainInfo;
    elementBase* title = reportHtml::createElement<T>(QStringLiteral("table"),
        attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("'text-align: center;'")}}));
    // There are three rows. The logo spans rows one and two of the first column, the pet picture
    // spans rows two and three of the last column, and the patient table fills the first two
    // columns of row three.
    elementBase* row1 = title->add(reportHtml::createElement<T>(QStringLiteral("tr"), {}));
    elementBase* logoCell = row1->add(reportHtml::createElement<T>(
        QStringLiteral("td"), attrs({{"width", QStringLiteral("'20%'")}, {"rowspan", QStringLiteral("'2'")}})));
    elementBase* logoHolder = logoCell->add(reportHtml::createElement<T>(QString(), {}));
    elementBase* logo = logoHolder->add(reportHtml::createElement<T>(QStringLiteral("img"), {}));
    // print_logoo.png wins when present, and its width attribute comes from the image scaled into
    // 120 by 80 with its aspect kept. For example, 600x200 becomes 120x40 with width 120, and
    // 200x400 becomes 40x80 with width 40. Otherwise print_logo.png is used at width 120.
    if (QFile::exists(QStringLiteral("./print_logoo.png"))) {
        const QImage image
            = QImage(QStringLiteral("./print_logoo.png")).scaled(120, 80, Qt::KeepAspectRatio, Qt::FastTransformation);
        logo->m_mapAttr = attrs(
            {{"src", QStringLiteral("'./print_logoo.png'")}, {"width", QStringLiteral("%1").arg(image.width())}});
    } else {
        logo->m_mapAttr = attrs({{"src", QStringLiteral("'./print_logo.png'")}, {"width", QStringLiteral("120")}});
    }
    logoHolder->setTemplateId(getIndex());
    logoHolder->enable(getEnable(nlogo), QString());
    logo->enable(getEnable(nlogo), QStringLiteral("logo"));

    elementBase* nameCell = row1->add(reportHtml::createElement<T>(QStringLiteral("td"),
        attrs({{"width", QStringLiteral("'60%'")},
            {"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold;'")}})));
    nameCell->add(reportHtml::createElement<T>(
        QStringLiteral("p"), _clinic.hospital, attrs({{"style", QStringLiteral("'font-size: 18pt;'")}})));
    row1->add(reportHtml::createElement<T>(QStringLiteral("td"), attrs({{"width", QStringLiteral("'20%'")}})));

    elementBase* row2 = title->add(reportHtml::createElement<T>(QStringLiteral("tr"), {}));
    elementBase* titleCell = row2->add(reportHtml::createElement<T>(QStringLiteral("td"),
        attrs({{"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold;'")}})));
    titleCell->add(reportHtml::createElement<T>(QStringLiteral("p"), reportTr(QT_TRANSLATE_NOOP("T", "生化检验报告单")),
        attrs({{"style", QStringLiteral("'width:100%;font-size: 14pt;'")}})));
    elementBase* petCell = row2->add(reportHtml::createElement<T>(QStringLiteral("td"),
        attrs({{"rowspan", QStringLiteral("'2'")},
            {"style", QStringLiteral("'text-align: center; vertical-align: middle;'")}})));
    // Kept in the member because the output methods pass m_pathBk to the tool as its background
    // after this call.
    m_pathBk = QStringLiteral(":/images/petlogo/%1.png").arg(info.m_petLogo);
    elementBase* petHolder = petCell->add(reportHtml::createElement<T>(QString(), {}));
    elementBase* pet = petHolder->add(reportHtml::createElement<T>(
        QStringLiteral("img"), attrs({{"width", QStringLiteral("60")}, {"src", m_pathBk}})));
    petHolder->setTemplateId(getIndex());
    // The picture shows only when the resource for this species exists and the item is enabled;
    // the holder and the image are switched together.
    const bool petShown = QFile::exists(m_pathBk) && getEnable(nPetLogo);
    petHolder->enable(petShown, QString());
    pet->enable(petShown, reportTr(QT_TRANSLATE_NOOP("T", "动物种类")) + QStringLiteral("logo"));

    elementBase* row3 = title->add(reportHtml::createElement<T>(QStringLiteral("tr"), {}));
    elementBase* infoCell = row3->add(reportHtml::createElement<T>(QStringLiteral("td"),
        attrs({{"width", QStringLiteral("'80%'")}, {"colspan", QStringLiteral("'2'")},
            {"style", QStringLiteral("'vertical-align: bottom; text-align:left;'")}})));
    infoCell->add(patientTable(QStringLiteral("'vertical-align: top; text-align:left;'")));
    return title;
}

// The clinical section under the sign-off, when the report has one: the
// rows (owned from here on) under their heading, the note and a rule.
template <typename T>
void printReport<T>::addSingleClinical(elementBase* _root, elementBase* _rows)
{
    // Taken into a unique_ptr first, so the early return deletes the rows; release hands them to
    // the table only on the path that uses them.
    std::unique_ptr<elementBase> rows(_rows);
    if (!m_blclinical || rows->isEmpty())
        return;
    elementBase* clinicalTable = _root->add(
        reportHtml::createElement<T>(QStringLiteral("table"), attrs({{"width", QStringLiteral("'100%'")}})));
    clinicalTable->add(getClinicalHead());
    clinicalTable->add(rows.release());
    _root->add(reportHtml::createElement<T>(QStringLiteral("p"),
        reportTr(QT_TRANSLATE_NOOP("T",
            "注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！")),
        attrs({{"style", QStringLiteral("'font-style: italic;border: 2px solid black;'")}})));
    _root->add(reportHtml::createElement<T>(QStringLiteral("hr"), {}));
}

// Phone and e-mail, then the address, in four fixed columns.
template <typename T>
elementBase* printReport<T>::singleContacts(const hospitalInfo& _clinic)
{
    const QString colon = QStringLiteral(":");
    // The blank items pad the first row so that phone and e-mail take the middle two of its four
    // columns.
    return createTable({itemInfo(ndefault, QString()),
                           itemInfo(nphone, reportTr(QT_TRANSLATE_NOOP("T", "电话")) + colon + _clinic.phone),
                           itemInfo(nemail, reportTr(QT_TRANSLATE_NOOP("T", "邮箱")) + colon + _clinic.email),
                           itemInfo(ndefault, QString()), itemInfo(ndefault, QString()),
                           itemInfo(naddress, reportTr(QT_TRANSLATE_NOOP("T", "地址")) + colon + _clinic.address,
                               attrs({{"colspan", QStringLiteral("'2'")}})),
                           itemInfo(ndefault, QString()), itemInfo(ndefault, QString())},
        4, 100, cellFlow::Fixed);
}

// Cuts the results from _istart into pieces whose rows and closing sections fit in _freeSpace,
// renders each piece as a full report with its title, and joins them; each recursion level emits
// one piece. Example: A and B fit together but A, B and C do not. The loop measures [A], then
// [A,B], then [A,B,C] overflows, so [A,B] becomes a piece, and the call from C returns [C] on
// reaching the end.
template <typename T>
QString printReport<T>::splitHtml(
    int _istart, const QVector<printResult>& _results, int _freeSpace, int _pageHeight, int _count)
{
    // Reached when the previous piece ended at the last result.
    if (_istart >= _results.size())
        return QString();
    QVector<printResult> before;
    QVector<printResult> current;
    for (int i = _istart;; ++i) {
        if (i >= _results.size())
            return getHtmlText(current, nFull);
        current.append(_results.at(i));
        // Each growing candidate is rendered without its title and measured on a new tool; the
        // call overwrites the local _pageHeight with the printer's page height.
        printTool tool(getHtmlText(current, nAdapt), m_plateType);
        if (tool.calcHeight(_pageHeight) > _freeSpace) {
            // A result that does not fit even alone becomes a piece of its
            // own, so the division always moves on.
            int next = i;
            if (before.isEmpty()) {
                before = current;
                next = i + 1;
            }
            QString separator;
            // A count of -1 turns separators off. Otherwise the first cut adds nothing, the second
            // adds an empty paragraph and the third adds nothing, so one paragraph follows every
            // second piece.
            if (_count != -1) {
                if (_count % 2 == 1)
                    separator = QStringLiteral("<p></p>");
                ++_count;
            }
            return getHtmlText(before, nFull) + separator + splitHtml(next, _results, _freeSpace, _pageHeight, _count);
        }
        before.append(_results.at(i));
    }
}

// Preview blocks in the dialog and then reports success. Printer and PDF return the tool's own
// outcome, and any other kind also ends in success.
template <typename T>
reportOutcome printReport<T>::deliver(printTool& _tool, outputKind _kind, const QString& _pdfPath)
{
    switch (_kind) {
    case outputKind::Preview:
        _tool.exec();
        break;
    case outputKind::Printer:
        return _tool.print();
    case outputKind::Pdf:
        return _tool.pdf(_pdfPath);
    }
    return reportOutcome::success();
}

// The caller builds _html before this body runs, so m_pathBk already holds that build's pet
// picture when it becomes the background.
template <typename T>
reportOutcome printReport<T>::outputOnce(
    outputKind _kind, const QString& _pdfPath, const QString& _html, bool _adaptFont)
{
    printTool tool(_html, m_plateType);
    tool.appendBk(m_pathBk);
    tool.enableAdaptFont(_adaptFont);
    return deliver(tool, _kind, _pdfPath);
}

template <typename T>
reportOutcome printReport<T>::outputSplit(outputKind _kind, const QString& _pdfPath, int _split)
{
    // A share below one would divide by zero or go negative, so it is clamped to one.
    if (_split < 1)
        _split = 1;
    printTool tool(getHtmlText(m_printResults, nFull), m_plateType);
    tool.appendBk(m_pathBk);
    int pageHeight = 0;
    // Fills pageHeight with the printer's page height and returns the full report's height.
    const int fullHeight = tool.calcHeight(pageHeight);
    // Only a report taller than its share is split; otherwise the full text stays. Example: a page
    // of 1000 with split 2 gives a share of 500, and a fixed part of 150 leaves 350 per piece. A
    // fixed part taller than the share makes freeSpace negative, so every result becomes its own
    // piece.
    if (fullHeight > pageHeight / _split) {
        tool.updatePrintText(getHtmlText(m_printResults, nFixed));
        const int fixedHeight = tool.calcHeight(pageHeight);
        const int freeSpace = pageHeight / _split - fixedHeight;
        // Split 1 adds no separators; any other split starts counting cuts at zero.
        const int count = _split == 1 ? -1 : 0;
        // The results are copied into the lambda, and the string returned by concurrentTool::run
        // becomes the tool's text.
        const QVector<printResult> results = m_printResults;
        tool.updatePrintText(concurrentTool::run<QString>([this, results, freeSpace, pageHeight, count]() {
            return splitHtml(0, results, freeSpace, pageHeight, count);
        }));
    }
    return deliver(tool, _kind, _pdfPath);
}

template <typename T>
void printReport<T>::exec()
{
    // A preview writes nothing, so it has nothing to report.
    static_cast<void>(outputOnce(outputKind::Preview, QString(), getHtmlText(m_printResults, nFull), m_adaptFont));
}

template <typename T>
reportOutcome printReport<T>::print()
{
    return outputOnce(outputKind::Printer, QString(), getHtmlText(m_printResults, nFull), m_adaptFont);
}

template <typename T>
reportOutcome printReport<T>::pdf(const QString& _pdfPath)
{
    return outputOnce(outputKind::Pdf, _pdfPath, getHtmlText(m_printResults, nFull), false);
}

template <typename T>
void printReport<T>::show(QWidget* _parent)
{
    // The tool is created on the first call only, so later calls show the same tool without
    // rebuilding the HTML.
    if (!m_pPt) {
        m_pPt = new printTool(getHtmlText(m_printResults, nFull), m_plateType);
        m_pPt->appendBk(m_pathBk);
    }
    m_pPt->show(_parent);
}

template <typename T>
void printReport<T>::exec(int _split)
{
    static_cast<void>(outputSplit(outputKind::Preview, QString(), _split));
}

template <typename T>
reportOutcome printReport<T>::print(int _split)
{
    return outputSplit(outputKind::Printer, QString(), _split);
}

template <typename T>
reportOutcome printReport<T>::pdf(const QString& _pdfPath, int _split)
{
    return outputSplit(outputKind::Pdf, _pdfPath, _split);
}

// The template bodies are in this file, so only these two instantiations exist; a printReport with
// any other T would not link.
template class printReport<elementBase>;
template class printReport<elementTemplate>;
