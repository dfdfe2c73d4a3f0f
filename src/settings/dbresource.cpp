#include "dbresource.h"
#include "ui_dbresource.h"

#include "currentlanguage.h"

#include <QEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Combo positions, in the form's order.
const int kChina = 0;
const int kOverseas = 1;

// The form's least width of the region box.
const int kLeastBoxWidth = 100;
} // namespace

dbresource::dbresource(QWidget* parent) : QDialog(parent), ui(new Ui::dbresource)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->comboBox->setItemDelegate(new QStyledItemDelegate(this));
    ui->comboBox->setCurrentIndex(CurrentLanguage::getDbsource() == QLatin1String("cn") ? kChina : kOverseas);
    // The style sheet's font is the one the names are drawn in.
    ensurePolished();
    fitRegionBox();
}

// A least width fixed in the form lets the layout squeeze the box below its
// longest name ("Internationa"): the least width is raised to that name's.
void dbresource::fitRegionBox()
{
    ui->comboBox->setMinimumWidth(std::max(kLeastBoxWidth, ui->comboBox->minimumSizeHint().width()));
}

dbresource::~dbresource()
{
    delete ui;
}

void dbresource::on_pushButton_clicked()
{
    // Stored and applied on every save, so a save also reconnects to the
    // region already in force.
    const QString text = ui->comboBox->currentText();
    const bool china = ui->comboBox->currentIndex() == kChina || text == tr("中国") || text == QLatin1String("China");
    CurrentLanguage::setDbsource(china ? QStringLiteral("cn") : QStringLiteral("en"));
    close();
}

void dbresource::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int current = ui->comboBox->currentIndex();
        ui->retranslateUi(this);
        ui->comboBox->setCurrentIndex(current);
        fitRegionBox();
        return;
    }
    QDialog::changeEvent(event);
}
