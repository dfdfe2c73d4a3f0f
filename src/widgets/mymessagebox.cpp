#include "mymessagebox.h"
#include "ui_mymessagebox.h"

#include "screenfit.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// The text's width in the form's box, in the wider box of a text too tall
// for the form, and in a long question's box.
constexpr int kFormTextWidth = 310;
constexpr int kWideTextWidth = 480;
constexpr int kLongTextWidth = 480;
// Far more characters than the form's room above the band holds: a text
// this long goes to the wider box without being measured in the form.
constexpr int kFormTextMaxLength = 1000;

// Every change of a document's width lays its whole text out again.
void setTextWidth(QTextDocument* document, int width)
{
    if (document->textWidth() != width)
        document->setTextWidth(width);
}

// Far longer than any word, number or address a box shows, and than a line.
constexpr int kLongestWord = 512;

// True when text holds a run of more than kLongestWord characters with no
// place to break a line in it (spaces at its end aside).
bool holdsOverlongWord(const QString& text)
{
    if (text.size() <= kLongestWord)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int from = 0;
    for (int at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        int end = at;
        while (end > from && text.at(end - 1).isSpace())
            --end;
        if (end - from > kLongestWord)
            return true;
        from = at;
    }
    return false;
}

} // namespace

MyMessageBox::MyMessageBox(QWidget* parent)
    : QDialog(parent), ui(new Ui::MyMessageBox), m_chooseResult(ID_CANCEL), m_eventLoop(nullptr)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    m_formSize = size();
    m_formMinimumSize = minimumSize();
    m_formMaximumSize = maximumSize();
    m_formIconGeometry = ui->MessageIcon->geometry();

    QFile css(QStringLiteral(":/MessageBox/images/MyMessageBox.css"));
    if (css.open(QIODevice::ReadOnly)) {
        const QString sheet = styleSheet() + QString::fromLatin1(css.readAll());
        // Replacing the form's sheet directly leaves the buttons, made while
        // it was in force, with their old look; clearing it first restyles them.
        setStyleSheet(QString());
        setStyleSheet(sheet);
    }

    connect(ui->pButtonOk, SIGNAL(clicked()), this, SLOT(onOkClicked()));
    connect(ui->pButtonCancel, SIGNAL(clicked()), this, SLOT(onCancelClicked()));
    connect(ui->textBrowser, SIGNAL(textChanged()), this, SLOT(textAreaChanged()));

    ui->textBrowser->setReadOnly(true);
    ui->textBrowser->setOpenLinks(false);
    ui->textBrowser->setOpenExternalLinks(false);
    // The family is named here as well: the box's sheet gives every widget
    // Microsoft YaHei, which would override the text's SimSun font.
    ui->textBrowser->setStyleSheet(
        QStringLiteral("QTextBrowser{border:0px;background: transparent; font-family:SimSun; }"));
    // Kept by the document across every new text, so each text is centred.
    QTextOption option = ui->textBrowser->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    ui->textBrowser->document()->setDefaultTextOption(option);
    ui->textBrowser->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Resolve the style sheets' fonts now, so that the text is measured with
    // the font it is shown in (textAreaChanged runs before the first show).
    ensurePolished();
}

MyMessageBox::~MyMessageBox()
{
    // A box destroyed while a caller waits (its parent went away) ends the wait.
    endWait();
    delete ui;
}

int MyMessageBox::runModal(MyMessageBox* box)
{
    QPointer<MyMessageBox> guard(box);
    const int result = box->exec();
    delete guard.data();
    return result;
}

int MyMessageBox::showMyMessageBox(QWidget* parent, const QString& title, const QString& contentText,
    MessageType messageType, MessageButtonType messageButtonType, bool isModelWindow)
{
    MyMessageBox* box = new MyMessageBox(parent);
    box->setWindowTitle(title);
    box->setContentText(contentText);
    box->setMessageType(messageType);
    box->setButtonType(messageButtonType);
    if (isModelWindow)
        return runModal(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return ID_CANCEL;
}

int MyMessageBox::showMyMessageBox(QWidget* parent, const QString& title, const QString& contentText,
    const QString& OKButtonText, const QString& CANCELText, bool isModelWindow)
{
    MyMessageBox* box = new MyMessageBox(parent);
    box->setWindowTitle(title);
    box->setContentText(contentText);
    box->setMessageType(MESSAGE_QUESTION);
    box->ui->pButtonOk->setText(OKButtonText);
    box->ui->pButtonCancel->setText(CANCELText);
    if (isModelWindow)
        return runModal(box);
    // Nobody could act on the answer, so nothing is asked.
    delete box;
    return ID_CANCEL;
}

int MyMessageBox::showLongQuestion(QWidget* parent, const QString& title, const QString& contentText,
    const QString& OKButtonText, const QString& CANCELText)
{
    MyMessageBox* box = new MyMessageBox(parent);
    box->m_longText = true;
    box->setWindowTitle(title);
    box->setContentText(contentText);
    box->setMessageType(MESSAGE_QUESTION);
    box->ui->pButtonOk->setText(OKButtonText);
    box->ui->pButtonCancel->setText(CANCELText);
    return runModal(box);
}

void MyMessageBox::setMessageType(MessageType messageType)
{
    switch (messageType) {
    case MESSAGE_INFORMATION:
        ui->MessageIcon->setStyleSheet(QStringLiteral("image: url(:/MessageBox/images/information.png);"));
        break;
    case MESSAGE_WARNNING:
        ui->MessageIcon->setStyleSheet(QStringLiteral("image: url(:/MessageBox/images/warnning.png);"));
        break;
    case MESSAGE_QUESTION:
        ui->MessageIcon->setStyleSheet(QStringLiteral("image: url(:/MessageBox/images/question.png);"));
        break;
    case MESSAGE_INPUT:
        ui->MessageIcon->hide();
        break;
    }
}

void MyMessageBox::setButtonType(MessageButtonType messageButtonType)
{
    ui->pButtonOk->setText(tr("确定"));
    if (!ui->pButtonCancel)
        return;
    switch (messageButtonType) {
    case BUTTON_OK:
        ui->pButtonCancel->hide();
        ui->pButtonCancel->deleteLater();
        ui->pButtonCancel = nullptr;
        break;
    case BUTTON_OK_AND_CANCEL:
        ui->pButtonCancel->setText(tr("取消"));
        break;
    default:
        ui->pButtonCancel->hide();
        break;
    }
}

void MyMessageBox::setContentText(QString contentText)
{
    QTextBrowser* area = ui->textBrowser;
    // Breaking at word boundaries, Qt looks for the end of the word at every
    // line the word fills, so a word of megabytes (a release note without a
    // space) takes time in the square of its length. A word longer than a
    // line is broken anywhere either way; a text holding one that long is
    // broken anywhere throughout, every other text keeps its words whole.
    area->setWordWrapMode(holdsOverlongWord(contentText) ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextDocument* document = area->document();
    if (m_longText) {
        QTextOption option = document->defaultTextOption();
        option.setAlignment(Qt::AlignLeft);
        document->setDefaultTextOption(option);
    }
    // Laid out at once as its placement first measures it: left-aligned for
    // a long question, and never at the form's width when the form cannot
    // hold it (Qt's layout of one paragraph more than about eight million
    // pixels tall does not end, which a few megabytes reach at that width).
    setTextWidth(document,
        m_longText ? kLongTextWidth : contentText.size() > kFormTextMaxLength ? kWideTextWidth : kFormTextWidth);
    // Texts come from the network, the analyzer and files as well as from
    // the program: never interpreted as markup.
    area->setPlainText(contentText);
}

int MyMessageBox::exec()
{
    setWindowModality(Qt::ApplicationModal);
    show();

    // The loop lives on this stack frame, not as a child of the box: the box
    // may be destroyed while the loop runs (its parent closed meanwhile).
    QPointer<MyMessageBox> self(this);
    QEventLoop loop;
    m_eventLoop = &loop;
    loop.exec(QEventLoop::AllEvents);
    if (!self)
        return ID_CANCEL;
    m_eventLoop = nullptr;
    return m_chooseResult;
}

void MyMessageBox::reject()
{
    m_chooseResult = ID_CANCEL;
    close();
}

void MyMessageBox::endWait()
{
    if (m_eventLoop) {
        m_eventLoop->exit(0);
        m_eventLoop = nullptr;
    }
}

void MyMessageBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(rect(), QColor(255, 255, 255));
    // The grey band sits behind the buttons, below the text.
    painter.fillRect(QRect(0, m_bandTop, width(), height() - m_bandTop), QColor(247, 247, 247));
    painter.setPen(QColor(204, 204, 204));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QDialog::paintEvent(event);
}

void MyMessageBox::closeEvent(QCloseEvent* event)
{
    endWait();
    event->accept();
}

void MyMessageBox::hideEvent(QHideEvent* event)
{
    // Hidden by anything but the window system (minimising): the wait is over.
    if (!event->spontaneous())
        endWait();
    QDialog::hideEvent(event);
}

void MyMessageBox::onOkClicked()
{
    m_chooseResult = ID_OK;
    close();
}

void MyMessageBox::onCancelClicked()
{
    m_chooseResult = ID_CANCEL;
    close();
}

void MyMessageBox::textAreaChanged()
{
    if (m_longText)
        placeLongText();
    else
        placeText();
}

namespace {
// The text's font, named here as the box's sheet would otherwise give it
// Microsoft YaHei.
QFont textFont()
{
    QFont font(QStringLiteral("SimSun"));
    font.setPixelSize(18);
    return font;
}
} // namespace

void MyMessageBox::placeText()
{
    // The form's box: the text, right of the icon, is centred on y = 80 and
    // holds up to kFormTextRoom, clear of the band at 150. A taller text (a
    // long file path, a long sentence) gets a wider box that grows downwards
    // from a top margin as far as the screen allows, below which the text
    // scrolls; the band and the buttons keep their look under it.
    constexpr int kLeft = 80;
    constexpr int kFormCentre = 80;
    constexpr int kFormTextRoom = 120;
    constexpr int kRight = 10;
    constexpr int kTop = 20;
    constexpr int kTextToBand = 15;
    constexpr int kBandToButtons = 40;

    QTextBrowser* area = ui->textBrowser;
    area->setFont(textFont());
    QTextDocument* document = area->document();
    if (document->characterCount() <= kFormTextMaxLength + 1) {
        setTextWidth(document, kFormTextWidth);
        const int height = int(document->size().height());
        if (height <= kFormTextRoom) {
            useFormSize();
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setFixedSize(kFormTextWidth, height);
            area->move(kLeft, (2 * kFormCentre - height) / 2);
            return;
        }
    }

    const int buttons = ui->horizontalLayout_2->sizeHint().height();
    const int shown = fitTextHeight(kWideTextWidth, kTop + kTextToBand + kBandToButtons + buttons);
    area->setGeometry(kLeft, kTop, kWideTextWidth, shown);
    ui->MessageIcon->setGeometry(0, kTop, m_formIconGeometry.width(), 80);
    m_bandTop = kTop + shown + kTextToBand;
    setFixedSize(QSize(kLeft + kWideTextWidth + kRight, m_bandTop + kBandToButtons + buttons));
    area->verticalScrollBar()->setValue(0);
}

int MyMessageBox::fitTextHeight(int textWidth, int besideText)
{
    // As tall as the text, or as the screen allows beside the rest of the
    // box, below which the text scrolls.
    QTextBrowser* area = ui->textBrowser;
    QTextDocument* document = area->document();
    setTextWidth(document, textWidth);
    int textHeight = int(document->size().height()) + 2 * area->frameWidth();
    const QRect available = ScreenFit::availableFor(this);
    const int allowance = ScreenFit::frameAllowance(this).height();
    const int maxTextHeight
        = available.isEmpty() ? textHeight : std::max(60, available.height() - allowance - besideText);
    const bool scrolls = textHeight > maxTextHeight;
    if (scrolls) {
        setTextWidth(document, textWidth - area->verticalScrollBar()->sizeHint().width());
        textHeight = int(document->size().height()) + 2 * area->frameWidth();
    }
    area->setMinimumSize(0, 0);
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return std::min(textHeight, maxTextHeight);
}

void MyMessageBox::useFormSize()
{
    m_bandTop = 150;
    ui->MessageIcon->setGeometry(m_formIconGeometry);
    setMinimumSize(m_formMinimumSize);
    setMaximumSize(m_formMaximumSize);
    resize(m_formSize);
}

void MyMessageBox::placeLongText()
{
    // Wide enough for a release note's lines; as tall as the text, or as the
    // screen allows, below which it scrolls. The first line always shows.
    constexpr int kLeft = 90;
    constexpr int kTop = 20;
    constexpr int kRight = 20;
    constexpr int kBelowText = 20;

    QTextBrowser* area = ui->textBrowser;
    area->setFont(textFont());
    const int buttons = ui->horizontalLayout_2->sizeHint().height();
    const int shown = fitTextHeight(kLongTextWidth, kTop + kBelowText + buttons);
    area->setGeometry(kLeft, kTop, kLongTextWidth, shown);
    ui->MessageIcon->setGeometry(0, kTop, 100, 80);

    m_bandTop = kTop + shown + kBelowText - 10;
    setFixedSize(QSize(kLeft + kLongTextWidth + kRight, kTop + shown + kBelowText + buttons));
    // Read from the first line, where the version offered is.
    area->moveCursor(QTextCursor::Start);
    area->verticalScrollBar()->setValue(0);
}
