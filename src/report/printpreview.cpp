/*
 * Runs the print-settings window beside a sample report that is redrawn after every change. It
 * loads the stored settings and builds the option checkboxes and the per-project clinical boxes.
 * Each handler updates a member (the m_enable bit mask or the high and low hidden sets) or a
 * button group, then calls refresh(). refresh() pushes all these choices into m_pt, reloads the
 * built-in sample results and draws them into the preview widget. Saving gathers the same state
 * into printSettings and writes it, and the logo upload copies a checked picture to the file name
 * the report looks for first.
 */
#include "printpreview.h"
#include "ui_printpreview.h"

#include "commonfunc.h"
#include "currentlanguage.h"
#include "mymessagebox.h"
#include "printsettings.h"
#include "reportfill.h"
#include "reporterror.h"
#include "translateword.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>

namespace {
const QString kSamplePath = QStringLiteral(":/printSetTemplate.json");

// The built-in sample results, read from the resource at each refresh; the
// working folder gets no copy. False (with the logs) when it cannot be used.
bool readSample(QVector<printResult>& _results)
{
    QFile file(kSamplePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "数据解析有误";
        qDebug() << "PrintPreview::updatePrintReportData:" << content;
        return false;
    }
    if (!document.isObject()) {
        qDebug() << "!object";
        return false;
    }
    // Entries that are not objects are skipped; a missing field reads as an empty string, and an
    // empty bound converts to 0.
    const QJsonArray items = document.object().value(QStringLiteral("result")).toArray();
    for (const QJsonValue& value : items) {
        if (!value.isObject())
            continue;
        const QJsonObject item = value.toObject();
        const QString chemistry = item.value(QStringLiteral("chemistry")).toString();
        const QString result = item.value(QStringLiteral("result")).toString();
        const QString down = item.value(QStringLiteral("down")).toString();
        const QString up = item.value(QStringLiteral("up")).toString();
        printResult r;
        r.m_dbresult = reportFill::resultValue(result);
        r.m_down = down.toDouble();
        r.m_up = up.toDouble();
        // The hidden upper limit is twice the upper bound: a range of 0 to 10 gives m_upHide 20.
        r.m_upHide = 2 * r.m_up;
        r.m_projectName = chemistry;
        r.m_projectFullName = Translateword::instance()->getProjectFullName(chemistry);
        // The range text keeps the JSON strings as written: "5" and "10" give "5-10".
        r.m_range = down + QStringLiteral("-") + up;
        r.m_result = result;
        r.m_unit = item.value(QStringLiteral("unit")).toString();
        r.m_organ = item.value(QStringLiteral("organ")).toString();
        _results.append(r);
    }
    return true;
}
} // namespace

PrintPreview::PrintPreview(QWidget* parent) : baseDlg(parent), ui(new Ui::PrintPreview)
{
    ui->setupUi(this);
    initDialog();
}

PrintPreview::~PrintPreview()
{
    delete ui;
}

void PrintPreview::initDialog()
{
    setWindowTitle(tr("打印设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/setting.png")));

    // This read seeds the option mask and the custom text; initClinical reads the settings again
    // for its own fields.
    const printSettings stored = printSettings::read();
    m_enable = stored.enable;
    m_customText = stored.customText;

    // Any stored chart type other than narrow shows as the chart style.
    initRadioBtn(stored.chartType == narrow ? narrow : nchart, static_cast<printFormat>(stored.plateType));

    // A stored 0 shows as unchecked, 1 as partly checked and any other value as checked; the save
    // writes the check state back as that number.
    ui->checkBox_auto->setCheckState(stored.autoSize == 0 ? Qt::Unchecked
            : stored.autoSize == 1                        ? Qt::PartiallyChecked
                                                          : Qt::Checked);
    // The connection is made after the state is set, so restoring the stored state does not
    // trigger a redraw.
    connect(ui->checkBox_auto, &QCheckBox::stateChanged, this, &PrintPreview::slot_autoFont);

    ui->frame_set_sub->setFixedWidth(300);

    auto* optLayout = new QGridLayout(ui->groupBox_select_opt);
    // There is one box per option from nlogo to naddress, five to a grid row: option n sits at row
    // (n-1)/5, column (n-1)%5, so option 7 lands at row 1, column 1.
    for (int n = nlogo; n <= naddress; ++n) {
        auto* box = new QCheckBox(QStringLiteral("%1)").arg(n), ui->groupBox_select_opt);
        box->setObjectName(QStringLiteral("checkBox_opt_%1").arg(n));
        // A set bit in m_enable hides an option, so a box starts checked when its bit is clear.
        box->setChecked(((m_enable >> n) & 1) == 0);
        optLayout->addWidget(box, (n - 1) / 5, (n - 1) % 5);
        connect(box, &QCheckBox::clicked, this, [this, n](bool checked) { optChange(n, checked); });
    }

    initClinical();
    // The first sample is drawn from the stored types; later redraws read the button groups.
    updatePrintReportData(stored.chartType, stored.plateType, m_enable);
}

void PrintPreview::initRadioBtn(PrintPreview::levelType _elt, printFormat _epf)
{
    // The button ids are the enum values, so checkedId() returns the level or format directly.
    levelTypeBtnGroup.addButton(ui->radioButton, nchart);
    levelTypeBtnGroup.addButton(ui->radioButton_2, narrow);
    (_elt == narrow ? ui->radioButton_2 : ui->radioButton)->setChecked(true);

    printFormatBtnGroup.addButton(ui->radioButton_3, nA5Horizontal);
    printFormatBtnGroup.addButton(ui->radioButton_4, nA4);
    printFormatBtnGroup.addButton(ui->radioButton_5, nA4clinical);
    if (_epf == nA5Horizontal) {
        ui->radioButton_3->setChecked(true);
        ui->groupBox_clinical->setEnabled(false);
    } else {
        // A stored 1 or 3 shows as A4 and is saved back as 2.
        ui->radioButton_4->setChecked(true);
    }

    // Both groups share this handler. It ignores the unchecking half of each switch, so one change
    // redraws once.
    auto toggled = [this](int, bool checked) {
        if (!checked)
            return;
        // The clinical section applies only to A4, so it is disabled while A5 landscape is chosen.
        ui->groupBox_clinical->setEnabled(printFormatBtnGroup.checkedId() != nA5Horizontal);
        refresh();
    };
    connect(&levelTypeBtnGroup, &QButtonGroup::idToggled, this, toggled);
    connect(&printFormatBtnGroup, &QButtonGroup::idToggled, this, toggled);
}

void PrintPreview::initClinical()
{
    // The separate clinical-A4 button is hidden; the group's title marks the section as A4 only.
    ui->radioButton_5->hide();
    ui->groupBox_clinical->setTitle(tr("临床意义") + tr("(A4)"));

    const printSettings stored = printSettings::read();
    m_setHighProject = stored.highHidden;
    m_setLowProject = stored.lowHidden;

    m_clinicalGroup.addButton(ui->radioButton_clinical_none, nNone);
    m_clinicalGroup.addButton(ui->radioButton_clinical_abnormal, nAbNormal);
    m_clinicalGroup.addButton(ui->radioButton_clinical_all, nAll);
    // The stored type is already 0..2: anything else reads as none.
    m_clinicalGroup.button(stored.clinicalType)->setChecked(true);
    // The per-item list is shown only when a clinical type other than none is chosen.
    ui->scrollArea->setVisible(stored.clinicalType != nNone);

    connect(&m_clinicalGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        ui->scrollArea->setVisible(id != nNone);
        refresh();
    });

    // Without a grid layout on the group box the item list is not built and the scroll area gets
    // no content.
    if (!qobject_cast<QGridLayout*>(ui->groupBox_clinical->layout()))
        return;
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("widget_clinical_items"));
    auto* grid = new QGridLayout(content);
    auto* note = new QLabel(tr("注:取消勾选可以隐藏其临床意义"), content);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("全选"), content), 1, 0);
    auto* allHigh = new QCheckBox(tr("高"), content);
    auto* allLow = new QCheckBox(tr("低"), content);
    allHigh->setObjectName(QStringLiteral("checkBox_all_high"));
    allLow->setObjectName(QStringLiteral("checkBox_all_low"));
    grid->addWidget(allHigh, 1, 1);
    grid->addWidget(allLow, 1, 2);

    // Before the per-item connections: the sets change and the sample
    // refreshes before the item boxes follow.
    auto fillAll = [this](QSet<QString>& set, int state) {
        // Unchecking a select-all box hides every project in commonFunc::m_mapProject; the checked
        // and partly checked states both leave the set empty, so nothing is hidden.
        set.clear();
        if (state == Qt::Unchecked)
            for (auto it = commonFunc::m_mapProject.cbegin(); it != commonFunc::m_mapProject.cend(); ++it)
                set.insert(it.key());
        refresh();
    };
    connect(allHigh, &QCheckBox::stateChanged, this, [this, fillAll](int state) { fillAll(m_setHighProject, state); });
    connect(allLow, &QCheckBox::stateChanged, this, [this, fillAll](int state) { fillAll(m_setLowProject, state); });

    int line = 2;
    // There is one row per project, starting at row 2 below the note and the select-all row, in
    // the key order of m_mapProject.
    for (auto it = commonFunc::m_mapProject.cbegin(); it != commonFunc::m_mapProject.cend(); ++it, ++line) {
        const QString name = it.key();
        grid->addWidget(new QLabel(name, content), line, 0);
        auto* high = new QCheckBox(tr("高"), content);
        auto* low = new QCheckBox(tr("低"), content);
        high->setObjectName(QStringLiteral("checkBox_high_") + name);
        low->setObjectName(QStringLiteral("checkBox_low_") + name);
        // A box starts checked when its project is not in the hidden set.
        high->setChecked(!m_setHighProject.contains(name));
        low->setChecked(!m_setLowProject.contains(name));
        grid->addWidget(high, line, 1);
        grid->addWidget(low, line, 2);
        // The select-all boxes move the item boxes with setChecked, which does not emit clicked.
        // The item handlers below therefore do not run, and the sets stay as fillAll left them.
        connect(allHigh, &QCheckBox::stateChanged, high, [high](int state) { high->setChecked(state != 0); });
        connect(allLow, &QCheckBox::stateChanged, low, [low](int state) { low->setChecked(state != 0); });
        auto follow = [this, name](QSet<QString>& set, bool checked) {
            // Checking a box shows that project's text (it leaves the hidden set); unchecking
            // hides it.
            if (checked)
                set.remove(name);
            else
                set.insert(name);
            refresh();
        };
        connect(high, &QCheckBox::clicked, this, [this, follow](bool checked) { follow(m_setHighProject, checked); });
        connect(low, &QCheckBox::clicked, this, [this, follow](bool checked) { follow(m_setLowProject, checked); });
    }
    // The scroll area takes ownership of the content widget.
    ui->scrollArea->setWidget(content);
}

void PrintPreview::optChange(int _opt, bool _checked)
{
    qDebug() << "PrintPreview::optChange: opt:" << _opt << " check:" << _checked;
    // Checking an option clears its bit (shown) and unchecking sets it: unchecking option 3 turns
    // mask 0 into 8.
    if (_checked)
        m_enable &= ~(1 << _opt);
    else
        m_enable |= 1 << _opt;
    refresh();
}

bool PrintPreview::adaptFont() const
{
    // checkedId() is -1 when no button in the group is checked.
    const int clinical = m_clinicalGroup.checkedId();
    return ui->checkBox_auto->checkState() != Qt::Unchecked
        && ((clinical != nNone && clinical != -1) || printFormatBtnGroup.checkedId() == nA5Horizontal);
}

void PrintPreview::refresh()
{
    // The types come from the current button groups, not from the stored settings.
    updatePrintReportData(levelTypeBtnGroup.checkedId(), printFormatBtnGroup.checkedId(), m_enable);
}

void PrintPreview::updatePrintReportData(int _chartType, int _plateType, int _enable)
{
    m_pt.setEnable(_enable);
    m_pt.setLang(CurrentLanguage::getLanguage());
    m_pt.setChart(_chartType == nchart);
    m_pt.setPlateType(_plateType);
    // The checked id goes through printSettings::clinicalTypeOf, the same mapping the saved value
    // goes through.
    m_pt.setClinicalType(printSettings::clinicalTypeOf(m_clinicalGroup.checkedId()));
    m_pt.setHighProjectHide(m_setHighProject);
    m_pt.setLowProjectHide(m_setLowProject);
    // On A4 without a clinical section the font never shrinks.
    m_pt.enableAdaptFont(adaptFont());

    QVector<printResult> results;
    // If the sample cannot be read, the preview keeps its last drawing even though m_pt already
    // holds the new settings.
    if (!readSample(results))
        return;
    m_pt.setPrintResult(results);

    reportMainInfo info;
    // The sample always shows a cat, with the user's custom text.
    info.m_species = Translateword::instance()->trans(QStringLiteral("猫"));
    info.m_petLogo = Translateword::ncat;
    info.m_customText = m_customText;
    m_pt.setReportMainInfo(info);
    m_pt.setAge(QString(), QString());

    // The report is drawn into the preview widget, replacing the previous drawing there.
    m_pt.show(ui->wgt_print_template);
}

void PrintPreview::slot_autoFont(int arg1)
{
    Q_UNUSED(arg1)
    refresh();
}

void PrintPreview::on_pushButton_clicked()
{
    // Every value comes from the controls and members as they stand now, not from the file.
    printSettings s;
    s.chartType = levelTypeBtnGroup.checkedId();
    s.plateType = printFormatBtnGroup.checkedId();
    s.enable = m_enable;
    s.customText = m_customText;
    // The check state is written as 0, 1 or 2, the numbers initDialog maps back to a state.
    s.autoSize = ui->checkBox_auto->checkState();
    s.clinicalType = m_clinicalGroup.checkedId();
    s.highHidden = m_setHighProject;
    s.lowHidden = m_setLowProject;
    // The settings folder is created first, so a missing folder does not make the write fail.
    QDir().mkpath(QFileInfo(printSettings::path()).absolutePath());
    // A failed write keeps the window open, so nothing chosen is lost unseen.
    if (!s.write()) {
        reportError::show(
            reportTr(QT_TRANSLATE_NOOP("T", "无法写入文件：")) + QDir::toNativeSeparators(printSettings::path()));
        return;
    }
    close();
}

bool PrintPreview::replaceLogo(const QString& _chosen)
{
    // An empty path or a missing file changes nothing.
    if (_chosen.isEmpty() || !QFileInfo::exists(_chosen))
        return false;
    // The report shows whatever it finds under the logo name: a file that
    // does not decode would leave the header without a logo.
    QImageReader reader(_chosen);
    // The format is judged from the file's bytes, not its extension, so a renamed file of another
    // kind is still checked for what it is.
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull()) {
        qWarning() << "PrintPreview: not a picture:" << _chosen << reader.errorString();
        return false;
    }
    // The copy goes to print_logoo.png in the working folder, the name clinicLogoPath tries before
    // print_logo.png.
    commonFunc::replaceFile(_chosen, QDir::currentPath() + QStringLiteral("/print_logoo.png"));
    return true;
}

void PrintPreview::on_pushButton_upload_logo_clicked()
{
    const QString chosen
        = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), QStringLiteral("Images (*.png *.jpg)"));
    // A cancelled dialog returns an empty path, and nothing happens.
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    if (!replaceLogo(chosen)) {
        MyMessageBox::showMyMessageBox(
            this, tr("错误"), tr("所选文件不是可以显示的图片，logo 未更换。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return;
    }
    // The sample is redrawn so the new logo shows at once.
    refresh();
}
