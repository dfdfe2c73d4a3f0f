#include "recordoutputs.h"

#include "consolidatedreport.h"
#include "currentlanguage.h"
#include "indexdb.h"
#include "mymessagebox.h"
#include "printreportex.h"
#include "printsettings.h"
#include "recorddetail.h"
#include "reportdialogs.h"
#include "reporterror.h"
#include "reportfill.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QVector>

// The texts are translated in the main window's context: the buttons are the
// window's, and so are their words in every language file.

namespace {
// The request to select data first, in the words of each output.
void askForSelection(const QString& _text)
{
    MyMessageBox::showMyMessageBox(
        nullptr, QCoreApplication::translate("Index", "错误"), _text, MESSAGE_INFORMATION, BUTTON_CLOSE, true);
}
} // namespace

RecordOutputs::RecordOutputs(Indexdb& store, Window window, QObject* parent)
    : QObject(parent), m_store(store), m_window(std::move(window))
{ }

bool RecordOutputs::readShownRecord(
    PanelChkResult& record, QVector<printResult>& rows, int unit, const QString& selectFirst)
{
    if (!m_window.readShownRecord(&record)) {
        // A store another program holds is named as such: the user did
        // select the record.
        if (!selectFirst.isEmpty() && !(m_window.saidStoreBusy && m_window.saidStoreBusy()))
            askForSelection(selectFirst);
        return false;
    }

    // A report without the results would read as a test with nothing found.
    if (!RecordDetail::resultsReadable(record.testresults) || !reportFill::recordRows(record.testresults, unit, rows)) {
        qWarning() << "数据解析有误" << record.id;
        if (!selectFirst.isEmpty())
            MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "检测结果无法读取。"), MESSAGE_WARNNING, BUTTON_OK, true);
        return false;
    }
    return true;
}

bool RecordOutputs::fillReport(printReport<elementBase>& report, const QString& selectFirst)
{
    reportFill::applySettings(report, printSettings::read(), CurrentLanguage::getLanguage());
    const int unit = m_window.unitSystem();

    PanelChkResult record;
    QVector<printResult> rows;
    if (!readShownRecord(record, rows, unit, selectFirst))
        return false;
    report.setErrcode(record.Errcode);
    report.setPrintResult(rows);
    report.setReportMainInfo(reportFill::recordHeader(record));
    report.setAge(m_window.ageYears(), m_window.ageMonths());
    return true;
}

void RecordOutputs::print()
{
    const QString selectFirst = QCoreApplication::translate("Index", "请先选择需要打印的数据！");
    if (!m_window.hasSelection()) {
        askForSelection(selectFirst);
        return;
    }
    if (MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "打印"),
            QCoreApplication::translate("Index", "确认打印吗？"), MESSAGE_QUESTION, BUTTON_OK_AND_CANCEL, true)
        != ID_OK)
        return;
    printReportEx<elementBase> report;
    // The list may have been reloaded while the question was open.
    if (!fillReport(report, selectFirst))
        return;
    // A print that could not be spooled is not confirmed.
    if (!reportError::showIfFailed(report.print()))
        return;
    QThread::sleep(1);
    MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("Index", "打印"),
        QCoreApplication::translate("Index", "已打印！"), MESSAGE_INFORMATION, BUTTON_CLOSE, true);
}

void RecordOutputs::preview()
{
    const QString selectFirst = QCoreApplication::translate("Index", "请先选择需要打印预览的数据！");
    if (!m_window.hasSelection()) {
        askForSelection(selectFirst);
        return;
    }
    printReportEx<elementBase> report;
    if (!fillReport(report, selectFirst))
        return;
    report.exec();
}

void RecordOutputs::writeShownRecord(const QString& selectFirst, const std::function<QString()>& askPath,
    const std::function<reportOutcome(printReport<elementBase>&, const QString&)>& write)
{
    if (!m_window.hasSelection()) {
        askForSelection(selectFirst);
        return;
    }
    // A record no report can be made of is refused before the user picks
    // a file for it.
    {
        PanelChkResult record;
        QVector<printResult> rows;
        if (!readShownRecord(record, rows, m_window.unitSystem(), selectFirst))
            return;
    }
    const QString path = askPath();
    if (path.isEmpty())
        return;
    printReportEx<elementBase> report;
    if (!fillReport(report, selectFirst))
        return;
    reportError::showIfFailed(write(report, path));
}

void RecordOutputs::writePdf()
{
    writeShownRecord(
        QCoreApplication::translate("Index", "请先选择需要生成PDF的数据！"),
        [this] {
            return reportDialogs::askReportPath(m_window.widget, QCoreApplication::translate("Index", "Save Text"),
                QString(), QCoreApplication::translate("Index", "Text Files (*.pdf)"), QStringLiteral("pdf"));
        },
        [](printReport<elementBase>& report, const QString& path) { return report.pdf(path); });
}

void RecordOutputs::writeSpreadsheet()
{
    writeShownRecord(
        QCoreApplication::translate("Index", "请先选择需要生成excel的数据！"),
        [this] { return reportDialogs::askExcelPath(m_window.widget); },
        [](printReport<elementBase>& report, const QString& path) { return report.excel(path); });
}

bool RecordOutputs::combine()
{
    const QStringList ids = m_window.selectedIds();
    QVector<PanelChkResult> records;
    const bool read = m_store.queryByIds(ids, records);
    if (!read && m_window.saidStoreBusy && m_window.saidStoreBusy())
        return false;
    // A highlighted record another program has moved to the bin or deleted
    // meanwhile is no longer listed in the store: the user is told which
    // ones the combined report leaves out, named as their rows still show
    // them (the id the rows hold is never shown), rather than finding fewer
    // results without a word.
    QStringList leftOut = read ? ids : QStringList();
    for (const PanelChkResult& record : qAsConst(records))
        leftOut.removeAll(QString::number(record.id));
    if (!leftOut.isEmpty()) {
        QStringList named;
        for (const QString& id : qAsConst(leftOut)) {
            QStringList texts = m_window.listedAs(id);
            for (QString& text : texts)
                if (text.trimmed().isEmpty())
                    text = QStringLiteral("-");
            named << texts.join(QLatin1String(" / "));
        }
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "警告"),
            QCoreApplication::translate("Index", "以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：\n%1")
                .arg(named.join(QLatin1Char('\n'))),
            MESSAGE_WARNNING, BUTTON_OK, true);
        if (records.isEmpty())
            return false;
    }
    // Such a record would drop out of the combined report without a word.
    for (const PanelChkResult& record : qAsConst(records)) {
        if (!RecordDetail::resultsReadable(record.testresults)) {
            MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "错误"),
                QCoreApplication::translate("Index", "检测结果无法读取。"), MESSAGE_WARNNING, BUTTON_OK, true);
            return false;
        }
    }

    const reportFill::mergeResult merged = reportFill::mergeRecords(records);
    switch (merged.status) {
    case reportFill::mergeResult::NothingSelected:
        askForSelection(QCoreApplication::translate("Index", "请先选择需要合并的数据！"));
        return false;
    case reportFill::mergeResult::SpeciesDiffer:
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "警告"),
            QCoreApplication::translate("Index", "请选择相同动物种类的数据！"), MESSAGE_WARNNING, BUTTON_OK, true);
        return false;
    case reportFill::mergeResult::SexDiffer:
        MyMessageBox::showMyMessageBox(m_window.widget, QCoreApplication::translate("Index", "警告"),
            QCoreApplication::translate("Index", "请选择相同畜别的数据！"), MESSAGE_WARNNING, BUTTON_OK, true);
        return false;
    case reportFill::mergeResult::Merged:
        break;
    }

    auto* window = new ConsolidatedReport(merged.record, m_window.widget);
    // Closed combine windows go at once instead of piling up hidden.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return true;
}
