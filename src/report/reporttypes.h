#pragma once

#include <QMap>
#include <QString>

class elementBase;

// Optional report items; each value is the number of its bit in the hide mask.
enum reportOption {
    ndefault = -1,
    nlogo = 1,
    nPetLogo = 2,
    nOrgans = 3,
    nOperator = 4,
    nsubmitter = 5,
    nPrintTime = 6,
    nDiagnosis = 7,
    nRemark = 8,
    nDevSN = 9,
    nResponsible = 10,
    nphone = 11,
    nemail = 12,
    naddress = 13,
    nMax = 14,
};

// Report format (plate type): 0 prints on A5 landscape, the rest on A4 portrait.
enum printFormat {
    nA5Horizontal = 0,
    nA5Vertical = 1,
    nA4 = 2,
    nA4clinical = 3,
};

enum printClinicalType {
    nNone = 0,
    nAbNormal = 1,
    nAll = 2,
};

// Serum-index bits of a record's quality code.
enum iQCERRType {
    Icterus = 1,
    Hemolysis = 2,
    Turbidity = 4,
    IcterusP1 = 8,
    HemolysisP1 = 16,
    TurbidityP1 = 32,
    IcterusP2 = 64,
    HemolysisP2 = 128,
    TurbidityP2 = 256,
};

// Columns of the result table.
enum headType {
    No = 0,
    ProjectFull = 1,
    Project = 2,
    Result = 3,
    Target = 4,
    Unit = 5,
    Range = 6,
    End1 = 7,
    End2 = 8,
    End3 = 9,
    End4 = 10,
    organ = 11,
};

// One test item of a report, already in the units and texts to print.
struct printResult
{
    double m_dbresult = 0; // NaN for a result that is no number (never marked)
    double m_down = 0;
    double m_up = 0;
    double m_upHide = 0;
    QString m_projectName;
    QString m_projectFullName;
    QString m_result;
    QString m_unit;
    QString m_range;
    int m_addType = 0;
    QString m_target = QStringLiteral("0");
    QString m_organ;
};

// Patient and sample data of the page header.
struct reportMainInfo
{
    QString m_species;
    QString m_petId;
    QString m_petName;
    QString m_samPletypeName;
    QString m_gender;
    QString m_patientInfoNumber;
    QString m_sampleTime;
    QString m_sendInspectorName;
    QString m_inspectorName;
    QString m_reviewerName;
    QString m_sendInspectorDate;
    QString m_chkDateTime;
    QString m_clinicalInformation;
    QString m_customText;
    QString m_machineid;
    QString m_birthday;
    int m_testType = 0;
    QString m_masterName;
    QString m_remarks;
    int m_petLogo = 0;
};

// One cell handed to the table builders. m_pItem passes to the table.
struct itemInfo
{
    itemInfo(reportOption _opt, QString _text, QMap<QString, QString> _attr = {}, elementBase* _pItem = nullptr)
        : m_opt(_opt), m_text(std::move(_text)), m_pItem(_pItem), m_attr(std::move(_attr))
    { }

    reportOption m_opt = ndefault;
    QString m_text;
    elementBase* m_pItem = nullptr;
    QMap<QString, QString> m_attr;
};

// Which clinical texts of one item to print.
struct HighLow
{
    HighLow() = default;
    HighLow(QString& _projectFullName, bool _blHigh, bool _blLow)
        : m_blHigh(_blHigh), m_blLow(_blLow), m_projectFullName(_projectFullName)
    { }

    bool m_blHigh = false;
    bool m_blLow = false;
    QString m_projectFullName;
};

// One column of the result table.
struct headInfo
{
    headInfo(int _ratio = 0, bool _show = true, QString _textAlign = QStringLiteral("left"))
        : ratio(_ratio), show(_show), textAlign(std::move(_textAlign))
    { }

    int ratio;
    bool show;
    QString textAlign;
};
