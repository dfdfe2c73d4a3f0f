/*
 * A search dialog for records. It fills both date editors with today and the project and machine
 * combo boxes from the stores, each list headed by an empty entry. The search button gathers every
 * editor into the filter and emits it through sendresult. The date editors take the current
 * language's locale, both at construction and after each language change.
 */
#include "patientfind.h"
#include "ui_patientfind.h"

#include "currentlanguage.h"
#include "referencevaluevo.h"
#include "wallclock.h"

#include <QEvent>
#include <QIcon>

Patientfind::Patientfind(QWidget* parent) : QDialog(parent), ui(new Ui::Patientfind)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setDateLocale();
    setWindowTitle(tr("条件查询"));
    setWindowIcon(QIcon(QStringLiteral(":/images/find.png")));
    // Fixes the dialog at the size the form gave it after setup, so it cannot be resized.
    setFixedSize(width(), height());

    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {ui->startchkdate, ui->endchkdate}) {
        edit->setDate(today);
        edit->setCalendarPopup(true);
        edit->setStyleSheet(QStringLiteral("alternate-background-color: rgb(19, 166, 149);"));
    }

    QVector<Referencevaluevo> items;
    referencevaluedb.find(items);
    // The empty first entry is the one selected by default, so the filter's project name stays
    // empty unless the user picks one.
    ui->projectname->addItem(QString());
    for (const Referencevaluevo& item : qAsConst(items))
        ui->projectname->addItem(item.projectname);

    resultVec.clear();
    indexdb.queryAllMachineid(resultVec);
    // Machine ids come from queryAllMachineid; any duplicates it returns are listed as they come.
    ui->machineid->addItem(QString());
    for (const PanelChkResult& record : qAsConst(resultVec))
        ui->machineid->addItem(record.machineid);
}

Patientfind::~Patientfind()
{
    delete ui;
}

QLocale Patientfind::dateLocale(const QString& language)
{
    static const QList<QPair<QString, QLocale::Language>> languages = {
        {QStringLiteral("English"), QLocale::English},
        {QStringLiteral("Spanish"), QLocale::Spanish},
        {QStringLiteral("French"), QLocale::French},
        {QStringLiteral("Vietnamese"), QLocale::Vietnamese},
        {QStringLiteral("Portuguese"), QLocale::Portuguese},
        {QStringLiteral("Italian"), QLocale::Italian},
        {QStringLiteral("Russian"), QLocale::Russian},
        {QStringLiteral("Ukrainian"), QLocale::Ukrainian},
    };
    for (const auto& entry : languages)
        if (entry.first == language)
            return QLocale(entry.second, QLocale::AnyCountry);
    // Any language not in the table, the empty one included, gets the Chinese locale.
    return QLocale(QLocale::Chinese, QLocale::AnyCountry);
}

void Patientfind::setDateLocale()
{
    const QLocale locale = dateLocale(CurrentLanguage::getLanguage());
    ui->startchkdate->setLocale(locale);
    ui->endchkdate->setLocale(locale);
}

void Patientfind::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QDialog::changeEvent(event);
        return;
    }
    // Retranslating resets the form's texts and its title, so the title and the date locale are
    // set again after it.
    ui->retranslateUi(this);
    // The form's own title is a placeholder; the dialog keeps its real one.
    setWindowTitle(tr("条件查询"));
    setDateLocale();
}

void Patientfind::on_pushButton_clicked()
{
    // Both bounds are taken at midnight of their chosen days, so picking the same day for each
    // gives two equal times.
    m_filter.startchkdate = WallClock::at(ui->startchkdate->date(), QTime(0, 0));
    m_filter.endchkdate = WallClock::at(ui->endchkdate->date(), QTime(0, 0));
    m_filter.mastername = ui->mastername->text();
    m_filter.patientinfoname = ui->patientinfoname->text();
    m_filter.speciesname = ui->speciesname->text();
    m_filter.patientinfoid = ui->patientinfoid->text();
    m_filter.projectname = ui->projectname->currentText();
    m_filter.machineid = ui->machineid->currentText();
    // Each click emits the whole filter again, even if no editor has changed.
    emit sendresult(m_filter);
}
