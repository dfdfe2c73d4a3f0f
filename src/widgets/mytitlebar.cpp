/*
 * A title bar for a frameless window, with an icon, a title that takes the free width, and
 * minimise, restore, maximise and close buttons in one row. The buttons only emit signals; the
 * owner acts on them. Which of maximise and restore is visible is the bar's only record of whether
 * the window is maximised, and double-click and drag both read it. Dragging moves the parent
 * widget, and the restore position and size are only stored here for the owner to read back.
 */
#include "mytitlebar.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
// Both sizes are 30, so each square button fills the bar's height.
constexpr int kButtonSize = 30;
constexpr int kTitleHeight = 30;
} // namespace

MyTitleBar::MyTitleBar(QWidget* parent)
    : QWidget(parent), m_pIcon(nullptr), m_pTitleContent(nullptr), m_pButtonMin(nullptr), m_pButtonRestore(nullptr),
      m_pButtonMax(nullptr), m_pButtonClose(nullptr), m_colorR(153), m_colorG(153), m_colorB(153), m_isPressed(false),
      m_buttonType(MIN_MAX_BUTTON), m_windowBorderWidth(0)
{
    // The widgets must exist before they are connected and styled.
    initControl();
    initConnections();
    loadStyleSheet();
}

MyTitleBar::~MyTitleBar() = default;

void MyTitleBar::initControl()
{
    m_pIcon = new QLabel(this);
    m_pTitleContent = new QLabel(this);

    m_pButtonMin = new QPushButton(this);
    m_pButtonRestore = new QPushButton(this);
    m_pButtonMax = new QPushButton(this);
    m_pButtonClose = new QPushButton(this);

    const QSize buttonSize(kButtonSize, kButtonSize);
    for (QPushButton* button : {m_pButtonMin, m_pButtonRestore, m_pButtonMax, m_pButtonClose})
        button->setFixedSize(buttonSize);

    m_pTitleContent->setObjectName(QStringLiteral("TitleContent"));
    m_pButtonMin->setObjectName(QStringLiteral("ButtonMin"));
    m_pButtonRestore->setObjectName(QStringLiteral("ButtonRestore"));
    m_pButtonMax->setObjectName(QStringLiteral("ButtonMax"));
    m_pButtonClose->setObjectName(QStringLiteral("ButtonClose"));

    m_pButtonMin->setToolTip(QStringLiteral("最小化"));
    m_pButtonRestore->setToolTip(QStringLiteral("还原"));
    m_pButtonMax->setToolTip(QStringLiteral("最大化"));
    m_pButtonClose->setToolTip(QStringLiteral("关闭"));

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->addWidget(m_pIcon);
    layout->addWidget(m_pTitleContent);
    layout->addWidget(m_pButtonMin);
    layout->addWidget(m_pButtonRestore);
    layout->addWidget(m_pButtonMax);
    layout->addWidget(m_pButtonClose);
    // Only the left margin is set, so the close button sits at the bar's right edge.
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(10);

    // The title expands to take the free room, which keeps the buttons pushed to the right.
    m_pTitleContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kTitleHeight);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void MyTitleBar::initConnections()
{
    connect(m_pButtonMin, SIGNAL(clicked()), this, SLOT(onButtonMinClicked()));
    connect(m_pButtonRestore, SIGNAL(clicked()), this, SLOT(onButtonRestoreClicked()));
    connect(m_pButtonMax, SIGNAL(clicked()), this, SLOT(onButtonMaxClicked()));
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(onButtonCloseClicked()));
}

void MyTitleBar::loadStyleSheet()
{
    QFile css(QStringLiteral(":/MessageBox/images/MyTitle.css"));
    // The file's sheet is appended to the existing one; a file that cannot be opened leaves the
    // sheet unchanged.
    if (css.open(QIODevice::ReadOnly))
        setStyleSheet(styleSheet() + QString::fromLatin1(css.readAll()));
}

void MyTitleBar::setBackgroundColor(int r, int g, int b)
{
    m_colorR = r;
    m_colorG = g;
    m_colorB = b;
    // paintEvent reads these values, so the bar is repainted to show the new colour.
    update();
}

void MyTitleBar::setTitleIcon(QString filePath, QSize IconSize)
{
    const QPixmap titleIcon(filePath);
    // The aspect ratio is ignored, so a 32x16 picture given a 16x16 size is squeezed to 16x16.
    m_pIcon->setPixmap(titleIcon.scaled(IconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void MyTitleBar::setTitleContent(QString titleContent, int titleFontSize)
{
    QFont font = m_pTitleContent->font();
    font.setPointSize(titleFontSize);
    m_pTitleContent->setFont(font);
    m_pTitleContent->setText(titleContent);
    // Kept whole for onRollTitle, which replaces the label's text with shorter tails of it.
    m_titleContent = titleContent;
}

void MyTitleBar::setTitleWidth(int width)
{
    setFixedWidth(width);
}

void MyTitleBar::setButtonType(ButtonType buttonType)
{
    m_buttonType = buttonType;
    // Each case only hides buttons and none shows one again, so a type set after ONLY_CLOSE_BUTTON
    // leaves minimise and maximise hidden.
    switch (buttonType) {
    case MIN_BUTTON:
        m_pButtonRestore->setVisible(false);
        m_pButtonMax->setVisible(false);
        break;
    case MIN_MAX_BUTTON:
        m_pButtonRestore->setVisible(false);
        break;
    case ONLY_CLOSE_BUTTON:
        m_pButtonMin->setVisible(false);
        m_pButtonRestore->setVisible(false);
        m_pButtonMax->setVisible(false);
        break;
    }
}

void MyTitleBar::setTitleRoll()
{
    // UniqueConnection stops repeated calls from connecting twice; start() restarts the 200 ms
    // timer.
    connect(&m_titleRollTimer, SIGNAL(timeout()), this, SLOT(onRollTitle()), Qt::UniqueConnection);
    m_titleRollTimer.start(200);
}

void MyTitleBar::setWindowBorderWidth(int borderWidth)
{
    m_windowBorderWidth = borderWidth;
}

void MyTitleBar::saveRestoreInfo(const QPoint point, const QSize size)
{
    m_restorePos = point;
    m_restoreSize = size;
}

void MyTitleBar::getRestoreInfo(QPoint& point, QSize& size)
{
    point = m_restorePos;
    size = m_restoreSize;
}

void MyTitleBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPainterPath pathBack;
    pathBack.setFillRule(Qt::WindingFill);
    pathBack.addRoundedRect(QRectF(rect()), 3, 3);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillPath(pathBack, QBrush(QColor(m_colorR, m_colorG, m_colorB)));
    painter.end();

    // Follow the parent's width (less its border) when the window is resized.
    if (QWidget* parent = parentWidget()) {
        // For example, a parent 800 wide with a border width of 2 makes the bar 798 wide.
        const int wanted = parent->width() - m_windowBorderWidth;
        if (width() != wanted)
            setFixedWidth(wanted);
    }
    QWidget::paintEvent(event);
}

void MyTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double-click toggles only with MIN_MAX_BUTTON: a visible maximise button means the window is
    // not maximised, so it maximises; otherwise it restores.
    if (m_buttonType == MIN_MAX_BUTTON) {
        if (m_pButtonMax->isVisibleTo(this))
            onButtonMaxClicked();
        else
            onButtonRestoreClicked();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MyTitleBar::mousePressEvent(QMouseEvent* event)
{
    // A maximised window (maximise button hidden) is not dragged.
    const bool maximised = m_buttonType == MIN_MAX_BUTTON && !m_pButtonMax->isVisibleTo(this);
    // When maximised, m_isPressed stays false and mouse moves do nothing.
    if (!maximised) {
        m_isPressed = true;
        m_startMovePos = event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void MyTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isPressed) {
        // The delta is taken from the last event, not from the press. Pressing at (100,100) and
        // moving to (110,105) moves the parent by (10,5), and the next move counts from (110,105).
        const QPoint movePoint = event->globalPos() - m_startMovePos;
        if (QWidget* parent = parentWidget())
            parent->move(parent->pos() + movePoint);
        m_startMovePos = event->globalPos();
    }
    QWidget::mouseMoveEvent(event);
}

void MyTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_isPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void MyTitleBar::onButtonMinClicked()
{
    emit signalButtonMinClicked();
}

void MyTitleBar::onButtonRestoreClicked()
{
    // Swapping the two buttons records the new window state.
    m_pButtonRestore->setVisible(false);
    m_pButtonMax->setVisible(true);
    emit signalButtonRestoreClicked();
}

void MyTitleBar::onButtonMaxClicked()
{
    m_pButtonMax->setVisible(false);
    m_pButtonRestore->setVisible(true);
    emit signalButtonMaxClicked();
}

void MyTitleBar::onButtonCloseClicked()
{
    emit signalButtonCloseClicked();
}

void MyTitleBar::onRollTitle()
{
    // One position for every title bar of the process.
    static int nPos = 0;
    // Tails of "abc" show as "abc", "bc", "c" and "", and then nPos, now 4, is past the length 3
    // and starts over.
    if (nPos > m_titleContent.length())
        nPos = 0;
    m_pTitleContent->setText(m_titleContent.mid(nPos));
    ++nPos;
}
