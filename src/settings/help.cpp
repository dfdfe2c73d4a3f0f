#include "help.h"
#include "ui_help.h"

#include "currentlanguage.h"
#include "screenfit.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTimer>

Help::Help(QWidget* parent) : QDialog(parent), ui(new Ui::Help)
{
    ui->setupUi(this);
    setWindowTitle(tr("帮助文档"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/help.png")));

    const QString language = CurrentLanguage::getLanguage();
    const QString text = loadDocument(documentFor(language));
    if (language != QLatin1String("Chinese"))
        ui->textBrowser->setFont(QFont(QStringLiteral("Calibri"), 12));
    ui->textBrowser->setMarkdown(text);
    // The form is taller than a 768-line screen; the manual scrolls instead.
    ScreenFit::shrinkToScreen(this);
}

void Help::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The launcher gives the dialog its parent after construction, and the
    // window manager's frame is known only once the window is up.
    ScreenFit::shrinkToScreen(this);
    QTimer::singleShot(0, this, [this] { ScreenFit::shrinkToScreen(this); });
}

Help::~Help()
{
    delete ui;
}

QString Help::documentFor(const QString& language)
{
    if (language == QLatin1String("Chinese"))
        return QStringLiteral(":/README.md");
    if (language == QLatin1String("Italian"))
        return QStringLiteral(":/README.it.md");
    return QStringLiteral(":/README.en.md");
}

QString Help::loadDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString text = QString::fromUtf8(file.readAll());

    // Only the targets of image links are touched: a backslash elsewhere in
    // the text is Markdown's own escape.
    static const QRegularExpression imageLink(QStringLiteral(R"((!\[[^\]]*\]\()([^)\s]+))"));
    QString out;
    out.reserve(text.size());
    int last = 0;
    auto it = imageLink.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(last, m.capturedStart(2) - last);
        out += m.captured(2).replace(QLatin1Char('\\'), QLatin1Char('/'));
        last = m.capturedEnd(2);
    }
    out += text.midRef(last);
    return out;
}

void Help::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The manual stays in the language it was opened in.
        ui->retranslateUi(this);
        setWindowTitle(tr("帮助文档"));
        return;
    }
    QDialog::changeEvent(event);
}
