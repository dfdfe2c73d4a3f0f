#include "language.h"
#include "ui_language.h"

#include "currentlanguage.h"

#include <QDebug>
#include <QEvent>
#include <QStyledItemDelegate>

namespace {

struct LanguageItem
{
    const char* item; // as the combo box shows it, never translated
    const char* name; // as CurrentLanguage stores it
};

// In the combo box's order.
const LanguageItem kLanguages[] = {
    {"English", "English"},
    {"Українська", "Ukrainian"},
    {"Italiano", "Italian"},
    {"Français", "French"},
    {"Español", "Spanish"},
    {"简体中文", "Chinese"},
    {"Русский", "Russian"},
    {"Tiếng Việt", "Vietnamese"},
    {"Português", "Portuguese"},
};

} // namespace

Language::Language(QWidget* parent) : QDialog(parent), ui(new Ui::Language)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("请选择语言"));
    // The style sheet's item height only reaches the open list through a
    // styled delegate.
    ui->curlanguage->setItemDelegate(new QStyledItemDelegate(this));
    ui->curlanguage->setCurrentIndex(itemIndexOf(CurrentLanguage::getLanguage()));
}

Language::~Language()
{
    delete ui;
}

QString Language::languageForItem(const QString& item)
{
    for (const LanguageItem& language : kLanguages) {
        if (item == QString::fromUtf8(language.item))
            return QString::fromLatin1(language.name);
    }
    return QString();
}

int Language::itemIndexOf(const QString& language)
{
    // Nothing stored: the program runs in Chinese, so that is the choice shown.
    if (language.isEmpty())
        return itemIndexOf(QStringLiteral("Chinese"));
    for (int i = 0; i < int(sizeof kLanguages / sizeof kLanguages[0]); ++i) {
        if (language == QLatin1String(kLanguages[i].name))
            return i;
    }
    return -1;
}

void Language::on_pushButton_clicked()
{
    curlanguage = ui->curlanguage->currentText();
    qDebug() << curlanguage;
    const QString language = languageForItem(curlanguage);
    if (!language.isEmpty())
        CurrentLanguage::setLanguage(language);
    qDebug() << "翻译按钮点击执行";
    close();
}

void Language::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("请选择语言"));
        return;
    }
    QDialog::changeEvent(event);
}
