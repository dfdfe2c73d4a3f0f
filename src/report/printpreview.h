#pragma once

#include "basedlg.h"
#include "printreportex.h"

#include <QButtonGroup>
#include <QSet>
#include <QString>

class QCheckBox;

namespace Ui {
class PrintPreview;
}

// The print-settings window: result style, paper format, the thirteen
// optional report items, the clinical section and its per-item texts, font
// fitting and the clinic logo, beside a live sample report redrawn after
// every change. "保存" writes "./saveFile/printsetting.ini".
class PrintPreview : public baseDlg
{
    Q_OBJECT

public:
    enum levelType {
        nchart = 0,
        narrow = 1,
    };

    explicit PrintPreview(QWidget* parent = nullptr);
    ~PrintPreview() override;

    void initDialog();
    void initRadioBtn(PrintPreview::levelType _elt, printFormat _epf);
    void initClinical();
    void optChange(int _opt, bool _checked);
    void updatePrintReportData(int _chartType, int _plateType, int _enable);

    // The state the save would write, for the tests and the save itself.
    int enableMask() const { return m_enable; }
    QSet<QString> highHidden() const { return m_setHighProject; }
    QSet<QString> lowHidden() const { return m_setLowProject; }
    // The sample report as last drawn.
    const printReportEx<elementTemplate>& sample() const { return m_pt; }

    // Replaces the clinic logo with a copy of the chosen picture; a file that
    // is not a picture leaves the old logo. False when nothing changed.
    static bool replaceLogo(const QString& _chosen);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_upload_logo_clicked();
    void slot_autoFont(int arg1);

private:
    void refresh();
    bool adaptFont() const;

    Ui::PrintPreview* ui = nullptr;
    printReportEx<elementTemplate> m_pt;
    QButtonGroup printFormatBtnGroup;
    QButtonGroup levelTypeBtnGroup;
    QButtonGroup m_clinicalGroup;
    int m_enable = 0;
    QString m_customText;
    QSet<QString> m_setHighProject;
    QSet<QString> m_setLowProject;
};
