#pragma once

#include "printreport.h"

// The paged report: page header, body and page footer as three HTML texts,
// laid out by printTool with header and footer on every page.
template <typename T>
class printReportEx : public printReport<T>
{
public:
    printReportEx();
    ~printReportEx() override;

    void exec() override;
    void show(QWidget* _parent) override;
    reportOutcome pdf(const QString& _pdfPath) override;
    reportOutcome print() override;
    using printReport<T>::exec;
    using printReport<T>::pdf;
    using printReport<T>::print;

    QString getHtmlPageHeader();
    QString getHtmlPageFooter();
    QString getHtmlResult(const QVector<printResult>& _printResults);
    elementBase* getBody();

    // The page-layout object of the embedded preview (null before show).
    printTool* previewTool() const { return this->m_pPt; }

protected:
    elementBase* getClinicalHead() override;

private:
    printTool* makeTool(bool _adaptFont, bool _bodyBeforeFooter);
};

extern template class printReportEx<elementBase>;
extern template class printReportEx<elementTemplate>;
