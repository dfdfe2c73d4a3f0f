/*
 * Builds the paged report as three HTML texts. The page header holds the logo, clinic name,
 * species picture, title and patient table. The body holds the result table, the clinical section
 * when non-empty, the sign-off, the disclaimer note and the device table. The footer holds contact
 * details and the maker's logo. Each text is built as an element tree under getBody's div, turned
 * into a string with getLabelEx, and the tree is freed on return. makeTool hands the three texts
 * to a printTool. exec, print and pdf own that tool only for the call, while show hands its tool
 * to setPrintTool for the preview.
 */
#include "printreportex.h"

#include "printtool.h"

#include <QFile>
#include <QImage>

#include <memory>

namespace {
// Accent colour shared by the clinic name, title, footer text and clinical heading.
const QString kAccent = QStringLiteral("#4996aa");

QString blanks(int n)
{
    // A run of n spaces, used only to pad the clinical heading's style text.
    return QString(n, QLatin1Char(' '));
}
} // namespace

template <typename T>
printReportEx<T>::printReportEx() : printReport<T>(nullptr)
{ }

template <typename T>
printReportEx<T>::~printReportEx() = default;

template <typename T>
elementBase* printReportEx<T>::getBody()
{
    // Each of the three page texts starts from this div, so they all share the font families
    // chosen for m_lang.
    const QString family = QStringLiteral("font-family: %1;").arg(reportFontFamilies(this->m_lang, false));
    return reportHtml::createElement<T>(
        QStringLiteral("div"), attrs({{"style", QStringLiteral("'") + family + QStringLiteral("'")}}));
}

template <typename T>
QString printReportEx<T>::getHtmlPageHeader()
{
    const QString hospital = hospitalInfo::read().hospital;
    // The tree is freed on return; only the text from getLabelEx outlives this call.
    std::unique_ptr<elementBase> root(getBody());

    // The layout has three rows. The logo cell spans rows 1 and 2, and the species cell spans rows
    // 1 to 3. Row 2 therefore holds only the title, and the patient cell in row 3 spans the two
    // columns the logo leaves free.
    elementBase* title = root->add(reportHtml::createElement<elementBase>(QStringLiteral("table"),
        attrs({{"style", QStringLiteral("'text-align: center;'")}, {"width", QStringLiteral("'100%'")}})));
    elementBase* row1 = title->add(reportHtml::createElement<elementBase>(QStringLiteral("tr"), {}));

    // Clinic logo.
    elementBase* logoCell = row1->add(reportHtml::createElement<elementBase>(
        QStringLiteral("td"), attrs({{"rowspan", QStringLiteral("'2'")}, {"width", QStringLiteral("'20%'")}})));
    elementBase* logoHolder = logoCell->add(reportHtml::createElement<T>(QString(), {}));
    elementBase* logo = logoHolder->add(reportHtml::createElement<T>(QStringLiteral("img"), {}));
    logoHolder->setTemplateId(this->getIndex());
    const bool logoShown = this->getEnable(nlogo);
    logoHolder->enable(logoShown, QString());
    logo->enable(logoShown, QStringLiteral("logo"));
    // The clinic's own logo, else the one the program ships.
    const QString logoPath = clinicLogoPath();
    // Without a logo file, the holder and the image are both disabled, whatever nlogo says. The
    // width comes from logoSize.
    if (!logoPath.isEmpty()) {
        const QSize size = logoSize(logoPath);
        logo->m_mapAttr
            = attrs({{"src", QStringLiteral("'%1'").arg(logoPath)}, {"width", QStringLiteral("%1").arg(size.width())}});
    } else {
        logoHolder->enable(false, QString());
        logo->enable(false, QString());
    }

    // Clinic name.
    elementBase* nameCell = row1->add(reportHtml::createElement<elementBase>(QStringLiteral("td"),
        attrs({{"width", QStringLiteral("'60%'")},
            {"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold; '")}})));
    // An empty clinic name leaves the name cell empty.
    if (!hospital.isEmpty())
        nameCell->add(reportHtml::createElement<elementBase>(QStringLiteral("p"), hospital,
            attrs({{"style", QStringLiteral("'width:100%;font-size: 30px; color:%1'").arg(kAccent)}})));

    // Species picture.
    elementBase* petCell = row1->add(reportHtml::createElement<elementBase>(QStringLiteral("td"),
        attrs({{"rowspan", QStringLiteral("'3'")}, {"width", QStringLiteral("'20%'")},
            {"style", QStringLiteral("'text-align: center; vertical-align: middle; '")}})));
    // The species picture is a resource named after m_petLogo. For example "cat" gives
    // ":/images/petlogo/cat.png". It is shown only when that resource exists and nPetLogo is
    // enabled. The path is kept in m_pathBk.
    this->m_pathBk = QStringLiteral(":/images/petlogo/%1.png").arg(this->m_reportMainInfo.m_petLogo);
    elementBase* petHolder = petCell->add(reportHtml::createElement<T>(QString(), {}));
    elementBase* pet = petHolder->add(reportHtml::createElement<T>(
        QStringLiteral("img"), attrs({{"width", QStringLiteral("70")}, {"src", this->m_pathBk}})));
    petHolder->setTemplateId(this->getIndex());
    const bool petShown = QFile::exists(this->m_pathBk) && this->getEnable(nPetLogo);
    petHolder->enable(petShown, QString());
    pet->enable(petShown, reportTr(QT_TRANSLATE_NOOP("T", "动物种类")) + QStringLiteral("logo"));

    // Report title.
    elementBase* row2 = title->add(reportHtml::createElement<elementBase>(QStringLiteral("tr"), {}));
    elementBase* titleCell = row2->add(reportHtml::createElement<elementBase>(QStringLiteral("td"),
        attrs({{"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold;'")}})));
    titleCell->add(
        reportHtml::createElement<elementBase>(QStringLiteral("p"), reportTr(QT_TRANSLATE_NOOP("T", "生化检验报告单")),
            attrs({{"style", QStringLiteral("'width:100%; font-size: 18px; color:%1'").arg(kAccent)}})));

    // Patient and sample data.
    elementBase* row3 = title->add(reportHtml::createElement<elementBase>(QStringLiteral("tr"), {}));
    elementBase* infoCell = row3->add(reportHtml::createElement<elementBase>(QStringLiteral("td"),
        attrs({{"colspan", QStringLiteral("'2'")},
            {"style", QStringLiteral("'vertical-align: bottom; text-align:left; '")}})));
    infoCell->add(this->patientTable(QStringLiteral("'vertical-align: top; text-align:left; '")));

    return root->getLabelEx();
}

template <typename T>
QString printReportEx<T>::getHtmlPageFooter()
{
    const hospitalInfo clinic = hospitalInfo::read();
    std::unique_ptr<elementBase> root(getBody());
    const QString style = QStringLiteral("'font-size: 12px; color:%1; font-weight:bold;'").arg(kAccent);
    const QString colon = QStringLiteral(":");

    elementBase* makerHolder = reportHtml::createElement<T>(QString(), {});
    makerHolder->add(reportHtml::createElement<T>(QStringLiteral("img"),
        attrs({{"width", QStringLiteral("120")}, {"src", QStringLiteral("'./print_logo_zb.png'")}})));

    // The cells fill a fixed three-column table. Row 1 holds the phone, the e-mail and the maker's
    // logo, whose cell spans two rows. Row 2 holds the address, spanning two columns, and then an
    // empty filler item.
    QVector<itemInfo> items = {
        itemInfo(nphone, reportTr(QT_TRANSLATE_NOOP("T", "电话")) + colon + clinic.phone, attrs({{"style", style}})),
        itemInfo(nemail, reportTr(QT_TRANSLATE_NOOP("T", "邮箱")) + colon + clinic.email, attrs({{"style", style}})),
        itemInfo(ndefault, QString(),
            attrs({{"rowspan", QStringLiteral("'2'")},
                {"style", QStringLiteral("'vertical-align: middle; text-align:right;'")}}),
            makerHolder),
        itemInfo(naddress, reportTr(QT_TRANSLATE_NOOP("T", "地址")) + colon + clinic.address,
            attrs({{"style", style}, {"colspan", QStringLiteral("'2'")}})),
        itemInfo(ndefault, QString()),
    };
    root->add(this->createTable(items, 3, 100, printReport<T>::cellFlow::Fixed));
    return root->getLabelEx();
}

template <typename T>
QString printReportEx<T>::getHtmlResult(const QVector<printResult>& _printResults)
{
    std::unique_ptr<elementBase> root(getBody());
    elementBase* table = root->add(reportHtml::createElement<elementBase>(QStringLiteral("table"),
        attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("' border-collapse: collapse; '")}})));
    // A heading the page layout repeats on every page the table continues on.
    table->add(reportHtml::createElement<elementBase>(QStringLiteral("thead"), {}))
        ->add(this->getResultHead(this->m_blchart));
    // The result rows go into a holder with an empty tag, after the thead.
    elementBase* rows = table->add(reportHtml::createElement<T>(QString(), {}));

    this->addResultRows(rows, _printResults, true, 20);

    elementBase* clinical = this->getClinicals(_printResults);
    // A null result (no clinical section chosen) and an empty root both skip the heading, table
    // and rule. The tree joins the page only when it is added, so otherwise it is deleted here.
    if (clinical && !clinical->isEmpty()) {
        // The spaces fall between CSS declarations, where CSS ignores them.
        const QString sep = blanks(37);
        root->add(
            reportHtml::createElement<elementBase>(QStringLiteral("div"), reportTr(QT_TRANSLATE_NOOP("T", "临床意义")),
                attrs({{"style",
                    QStringLiteral("'width:100%;") + sep + QStringLiteral("text-align: center;") + sep
                        + QStringLiteral("font-size: 18px;") + sep + QStringLiteral("font-weight:bold;") + sep
                        + QStringLiteral("margin:5px;") + blanks(36) + QStringLiteral("color:%1;'").arg(kAccent)}})));
        elementBase* clinicalTable = root->add(reportHtml::createElement<elementBase>(QStringLiteral("table"),
            attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("'margin:4px;'")}})));
        clinicalTable->add(clinical);
        root->add(reportHtml::createElement<elementBase>(QStringLiteral("hr"), {}));
    } else {
        delete clinical;
    }

    this->addSignOff(root.get());
    // The disclaimer appears whenever a clinical section is chosen, even when no item produced any
    // text.
    if (this->m_clinicalType != nNone)
        root->add(reportHtml::createElement<T>(QStringLiteral("p"),
            reportTr(QT_TRANSLATE_NOOP("T",
                "注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据"
                "！")),
            attrs({{"style", QStringLiteral("'font-style: italic;border: 2px solid black;'")}})));
    root->add(this->deviceTable());
    return root->getLabelEx();
}

template <typename T>
elementBase* printReportEx<T>::getClinicalHead()
{
    elementBase* row
        = reportHtml::createElement<T>(QStringLiteral("tr"), attrs({{"style", QStringLiteral("padding:0px;")}}));
    // This override leaves the cells empty and checks m_clinicalType rather than m_blclinical. The
    // widths match the clinical rows.
    if (this->m_clinicalType != nNone) {
        for (const char* width : {"15%", "10%", "75%"})
            row->add(
                reportHtml::createElement<T>(QStringLiteral("td"), attrs({{"width", QString::fromLatin1(width)}})));
    }
    return row;
}

template <typename T>
printTool* printReportEx<T>::makeTool(bool _adaptFont, bool _bodyBeforeFooter)
{
    // The caller owns the returned tool. The header is always set first, and the flag only swaps
    // the order of body and footer.
    auto* tool = new printTool(this->m_plateType, nullptr);
    tool->enableAdaptFont(_adaptFont);
    tool->setPageHeader(getHtmlPageHeader());
    if (_bodyBeforeFooter) {
        tool->setMainBody(getHtmlResult(this->m_printResults));
        tool->setPageFooter(getHtmlPageFooter());
    } else {
        tool->setPageFooter(getHtmlPageFooter());
        tool->setMainBody(getHtmlResult(this->m_printResults));
    }
    return tool;
}

template <typename T>
void printReportEx<T>::exec()
{
    // The tool is deleted when exec returns.
    std::unique_ptr<printTool> tool(makeTool(this->m_adaptFont, false));
    tool->exec();
}

template <typename T>
reportOutcome printReportEx<T>::print()
{
    std::unique_ptr<printTool> tool(makeTool(this->m_adaptFont, false));
    return tool->print();
}

template <typename T>
reportOutcome printReportEx<T>::pdf(const QString& _pdfPath)
{
    // PDF output always turns font adapting off, whatever m_adaptFont says.
    std::unique_ptr<printTool> tool(makeTool(false, false));
    return tool->pdf(_pdfPath);
}

template <typename T>
void printReportEx<T>::show(QWidget* _parent)
{
    // iniIndex runs before the texts are built, since the header's image holders take their
    // template ids from getIndex.
    this->iniIndex();
    // The previous preview tool is detached before the new one is built. The new tool is kept as
    // the preview (previewTool) rather than deleted, and here the body is set before the footer.
    this->setPrintTool(nullptr);
    printTool* tool = makeTool(this->m_adaptFont, true);
    this->setPrintTool(tool);
    tool->show(_parent);
}

// These definitions match the extern template declarations in printreportex.h.
template class printReportEx<elementBase>;
template class printReportEx<elementTemplate>;
