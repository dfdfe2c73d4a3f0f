#pragma once

// Test doubles around the report: the outputs' save question answered, and
// read access to what a window handed to a report. Header only, for tests
// linked with the report library.

#include "printreport.h"
#include "reportdialogs.h"

#include <QString>
#include <QStringList>

// Answers the outputs' save question with a path (an empty one cancels)
// and records how it was asked.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(const QString& path)
    {
        reportDialogs::setSaveFileAsker(
            [this, path](QWidget*, const QString& caption_, const QString& dir, const QString& filter) {
                ++count;
                caption = caption_;
                directory = dir;
                filters = QStringList {filter};
                return path;
            });
    }
    ~FileDialogAnswer() { reportDialogs::setSaveFileAsker(nullptr); }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

    int count = 0;
    QString caption;
    QString directory;
    QStringList filters;
};

// Read access to what the window handed to the report (Report is
// printReport<...> or a class derived from it).
template <class Report>
class ProbeReportOf : public Report
{
public:
    const reportMainInfo& info() const { return this->m_reportMainInfo; }
    bool chart() const { return this->m_blchart; }
    int enable() const { return this->m_enable; }
    bool adaptFont() const { return this->m_adaptFont; }
    QString errcode() const { return this->m_errcode; }

    printResult row(const QString& name) const
    {
        for (const printResult& r : this->m_printResults)
            if (r.m_projectName == name)
                return r;
        return printResult();
    }
};
