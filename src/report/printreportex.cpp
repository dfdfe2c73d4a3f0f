#include "printreportex.h"

#include "printtool.h"

#include <QDateTime>
#include <QFile>
#include <QImage>

#include <memory>

namespace {
const QString kAccent = QStringLiteral("#4996aa");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Cell styles of the result rows: the first row opens, the last one closes
// with the black line under the results.
QString rowStyle(int _row, int _count)
{
    const QString sep = blanks(20);
    const QString top = QStringLiteral("border-top: 1px solid transparent;");
    const QString clear = QStringLiteral("border-bottom: 1px solid transparent;");
    const QString valign = QStringLiteral("vertical-align: top;");
    if (_row == _count - 1)
        return top + sep + QStringLiteral("border-bottom: 1px solid black;") + sep + valign + sep
               + QStringLiteral("padding-bottom:5px;");
    if (_row == 0)
        return top + sep + clear + sep + valign + sep + QStringLiteral("padding-top:5px;");
    return top + sep + clear + sep + valign;
}

QMap<QString, QString> attrs(std::initializer_list<std::pair<const char*, QString>> list)
{
    QMap<QString, QString> map;
    for (const auto& entry : list)
        map.insert(QString::fromLatin1(entry.first), entry.second);
    return map;
}
} // namespace

template <typename T>
printReportEx<T>::printReportEx()
    : printReport<T>(nullptr)
{
}

template <typename T>
printReportEx<T>::~printReportEx() = default;

template <typename T>
elementBase* printReportEx<T>::getBody()
{
    const QString family = this->m_lang == QLatin1String("Chinese") ? QStringLiteral("font-family: 黑体;")
                                                                     : QStringLiteral("font-family: Times New Roman;");
    return reportHtml::createElement<T>(QStringLiteral("div"),
                                        attrs({{"style", QStringLiteral("'") + family + QStringLiteral("'")}}));
}

template <typename T>
QString printReportEx<T>::getHtmlPageHeader()
{
    const QString hospital = hospitalInfo::read().hospital;
    std::unique_ptr<elementBase> root(getBody());

    elementBase* title = root->add(reportHtml::createElement<elementBase>(
        QStringLiteral("table"),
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
    const QString logoPath = QStringLiteral("./print_logoo.png");
    if (QFile::exists(logoPath)) {
        const QImage image = QImage(logoPath).scaled(120, 80, Qt::KeepAspectRatio, Qt::FastTransformation);
        logo->m_mapAttr = attrs({{"src", QStringLiteral("'./print_logoo.png'")},
                                 {"width", QStringLiteral("%1").arg(image.width())}});
    } else {
        logoHolder->enable(false, QString());
        logo->enable(false, QString());
    }

    // Clinic name.
    elementBase* nameCell = row1->add(reportHtml::createElement<elementBase>(
        QStringLiteral("td"),
        attrs({{"width", QStringLiteral("'60%'")},
               {"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold; '")}})));
    if (!hospital.isEmpty())
        nameCell->add(reportHtml::createElement<elementBase>(
            QStringLiteral("p"), hospital,
            attrs({{"style", QStringLiteral("'width:100%;font-size: 30px; color:%1'").arg(kAccent)}})));

    // Species picture.
    elementBase* petCell = row1->add(reportHtml::createElement<elementBase>(
        QStringLiteral("td"), attrs({{"rowspan", QStringLiteral("'3'")},
                                     {"width", QStringLiteral("'20%'")},
                                     {"style", QStringLiteral("'text-align: center; vertical-align: middle; '")}})));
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
    elementBase* titleCell = row2->add(reportHtml::createElement<elementBase>(
        QStringLiteral("td"),
        attrs({{"style", QStringLiteral("'text-align: center; vertical-align: middle; font-weight:bold;'")}})));
    titleCell->add(reportHtml::createElement<elementBase>(
        QStringLiteral("p"), reportTr(QT_TRANSLATE_NOOP("T", "生化检验报告单")),
        attrs({{"style", QStringLiteral("'width:100%; font-size: 18px; color:%1'").arg(kAccent)}})));

    // Patient and sample data.
    elementBase* row3 = title->add(reportHtml::createElement<elementBase>(QStringLiteral("tr"), {}));
    elementBase* infoCell = row3->add(reportHtml::createElement<elementBase>(
        QStringLiteral("td"), attrs({{"colspan", QStringLiteral("'2'")},
                                     {"style", QStringLiteral("'vertical-align: bottom; text-align:left; '")}})));
    const reportMainInfo& info = this->m_reportMainInfo;
    const QString colon = QStringLiteral(":");
    QVector<itemInfo> items = {
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物昵称")) + colon + info.m_petName),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "主人姓名")) + colon + info.m_masterName),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物ID")) + colon + info.m_petId),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "动物种类")) + colon + info.m_species),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物畜别")) + colon + info.m_gender),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "宠物年龄")) + colon + this->m_age),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "样本编号")) + colon + info.m_patientInfoNumber),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "样本类型")) + colon + info.m_samPletypeName),
        itemInfo(ndefault, reportTr(QT_TRANSLATE_NOOP("T", "检验时间")) + colon + info.m_chkDateTime),
    };
    elementBase* infoTable = infoCell->add(this->createTable(items, 3, 100));
    infoTable->m_mapAttr.insert(QStringLiteral("style"), QStringLiteral("'vertical-align: top; text-align:left; '"));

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
    makerHolder->add(reportHtml::createElement<T>(
        QStringLiteral("img"),
        attrs({{"width", QStringLiteral("120")}, {"src", QStringLiteral("'./print_logo_zb.png'")}})));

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
    root->add(this->createFixTable(items, 3));
    return root->getLabelEx();
}

template <typename T>
QString printReportEx<T>::getHtmlResult(const QVector<printResult>& _printResults)
{
    std::unique_ptr<elementBase> root(getBody());
    const reportMainInfo& info = this->m_reportMainInfo;
    const bool chinese = this->m_lang == QLatin1String("Chinese");

    elementBase* table = root->add(reportHtml::createElement<elementBase>(
        QStringLiteral("table"),
        attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("' border-collapse: collapse; '")}})));
    table->add(this->getResultHead(this->m_blchart));
    elementBase* rows = table->add(reportHtml::createElement<T>(QString(), {}));

    const int noIndex = this->getIndex();
    for (int r = 0; r < _printResults.size(); ++r) {
        const printResult& result = _printResults.at(r);
        QString image;
        QString arrow;
        const QString color = this->getResultStyleAsChartEx(result.m_dbresult, result.m_down, result.m_up,
                                                            result.m_upHide, image, arrow);
        elementBase* row = rows->add(reportHtml::createElement<T>(
            QStringLiteral("tr"),
            color.isEmpty() ? QMap<QString, QString>() : attrs({{"style", QStringLiteral("'color: %1;'").arg(color)}})));
        const QString tdStyle = rowStyle(r, _printResults.size());
        const QMap<QString, QString> cellAttr = attrs({{"style", QStringLiteral("'") + tdStyle + QStringLiteral("'")}});
        auto cell = [&](const QString& text) {
            return row->add(reportHtml::createElement<T>(QStringLiteral("td"), text, cellAttr));
        };
        cell(result.m_projectName);
        cell(result.m_projectFullName);
        cell(result.m_result + result.m_unit);
        if (!this->m_blchart)
            cell(arrow);
        if (info.m_testType == 1)
            cell(result.m_target);
        cell(result.m_up != 0 || result.m_down != 0 ? result.m_range : QString());
        if (this->m_blchart) {
            QMap<QString, QString> barAttr = cellAttr;
            barAttr.insert(QStringLiteral("colspan"), QStringLiteral("'3'"));
            elementBase* bar = row->add(reportHtml::createElement<T>(QStringLiteral("td"), image, barAttr));
            bar->setRawHtml(true);
        }
        if (chinese) {
            elementBase* organCell = row->add(reportHtml::createElement<T>(
                QStringLiteral("td"), result.m_organ,
                attrs({{"style", QStringLiteral("'") + tdStyle + QStringLiteral(" text-align:right; ") + QStringLiteral("'")}})));
            organCell->setTemplateId(noIndex);
            organCell->enable(this->getEnable(nOrgans), QString());
        }
    }

    elementBase* clinical = this->getClinicals(_printResults);
    if (clinical && !clinical->isEmpty()) {
        const QString sep = blanks(37);
        root->add(reportHtml::createElement<elementBase>(
            QStringLiteral("div"), reportTr(QT_TRANSLATE_NOOP("T", "临床意义")),
            attrs({{"style", QStringLiteral("'width:100%;") + sep + QStringLiteral("text-align: center;") + sep
                                 + QStringLiteral("font-size: 18px;") + sep + QStringLiteral("font-weight:bold;") + sep
                                 + QStringLiteral("margin:5px;") + blanks(36) + QStringLiteral("color:%1;'").arg(kAccent)}})));
        elementBase* clinicalTable = root->add(reportHtml::createElement<elementBase>(
            QStringLiteral("table"), attrs({{"width", QStringLiteral("'100%'")}, {"style", QStringLiteral("'margin:4px;'")}})));
        clinicalTable->add(clinical);
        root->add(reportHtml::createElement<elementBase>(QStringLiteral("hr"), {}));
    } else {
        delete clinical;
    }

    root->add(this->getIcteruss(this->m_errcode));

    const QString colon = QStringLiteral(":");
    root->add(this->createTable(
        {itemInfo(nOperator, reportTr(QT_TRANSLATE_NOOP("T", "检验者")) + colon + info.m_inspectorName),
         itemInfo(nsubmitter, reportTr(QT_TRANSLATE_NOOP("T", "送检者")) + colon + info.m_sendInspectorName),
         itemInfo(nPrintTime, reportTr(QT_TRANSLATE_NOOP("T", "打印时间")) + colon
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")))},
        3, 100));
    root->add(this->createDivText(nDiagnosis,
                                  reportTr(QT_TRANSLATE_NOOP("T", "临床诊断")) + colon + info.m_clinicalInformation));
    root->add(this->createDivText(nRemark, reportTr(QT_TRANSLATE_NOOP("T", "诊断备注")) + colon + info.m_remarks));
    if (this->m_clinicalType != nNone)
        root->add(reportHtml::createElement<T>(
            QStringLiteral("p"),
            reportTr(QT_TRANSLATE_NOOP("T", "注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！")),
            attrs({{"style", QStringLiteral("'font-style: italic;border: 2px solid black;'")}})));
    root->add(this->createFixTable(
        {itemInfo(nDevSN, reportTr(QT_TRANSLATE_NOOP("T", "序列号")) + colon + info.m_machineid),
         itemInfo(nResponsible, reportTr(QT_TRANSLATE_NOOP("T", "本次检验仅对该样本负责!")),
                  attrs({{"style", QStringLiteral("'font-style:italic;'")}, {"align", QStringLiteral("right")}}))},
        2));
    return root->getLabelEx();
}

template <typename T>
elementBase* printReportEx<T>::getClinicalHead()
{
    elementBase* row =
        reportHtml::createElement<T>(QStringLiteral("tr"), attrs({{"style", QStringLiteral("padding:0px;")}}));
    if (this->m_clinicalType != nNone) {
        for (const char* width : {"15%", "10%", "75%"})
            row->add(reportHtml::createElement<T>(QStringLiteral("td"), attrs({{"width", QString::fromLatin1(width)}})));
    }
    return row;
}

template <typename T>
printTool* printReportEx<T>::makeTool(bool _adaptFont, bool _bodyBeforeFooter)
{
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
    std::unique_ptr<printTool> tool(makeTool(this->m_adaptFont, false));
    tool->exec();
}

template <typename T>
void printReportEx<T>::print()
{
    std::unique_ptr<printTool> tool(makeTool(this->m_adaptFont, false));
    tool->print();
}

template <typename T>
void printReportEx<T>::pdf(const QString& _pdfPath)
{
    std::unique_ptr<printTool> tool(makeTool(false, false));
    tool->pdf(_pdfPath);
}

template <typename T>
void printReportEx<T>::show(QWidget* _parent)
{
    this->iniIndex();
    this->setPrintTool(nullptr);
    printTool* tool = makeTool(this->m_adaptFont, true);
    this->setPrintTool(tool);
    tool->show(_parent);
}

template class printReportEx<elementBase>;
template class printReportEx<elementTemplate>;
