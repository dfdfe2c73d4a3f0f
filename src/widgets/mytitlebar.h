#pragma once

#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

enum ButtonType { MIN_BUTTON = 0, MIN_MAX_BUTTON = 1, ONLY_CLOSE_BUTTON = 2 };

// Title bar for frameless windows: icon, title (optionally scrolling) and the
// minimise, restore, maximise and close buttons. It drags its parent window;
// the window connects the signals and minimises, maximises, restores and
// closes itself. Without a parent it neither drags nor resizes itself.
class MyTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit MyTitleBar(QWidget* parent = nullptr);
    ~MyTitleBar() override;

    void setBackgroundColor(int r, int g, int b);
    void setTitleIcon(QString filePath, QSize IconSize);
    void setTitleContent(QString titleContent, int titleFontSize);
    void setTitleWidth(int width);
    void setButtonType(ButtonType buttonType);
    // Scrolls the title one character to the left every 200 ms.
    void setTitleRoll();
    void setWindowBorderWidth(int borderWidth);

    void saveRestoreInfo(const QPoint point, const QSize size);
    void getRestoreInfo(QPoint& point, QSize& size);

signals:
    void signalButtonMinClicked();
    void signalButtonRestoreClicked();
    void signalButtonMaxClicked();
    void signalButtonCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onButtonMinClicked();
    void onButtonRestoreClicked();
    void onButtonMaxClicked();
    void onButtonCloseClicked();
    void onRollTitle();

private:
    void initControl();
    void initConnections();
    void loadStyleSheet();

    QLabel* m_pIcon;
    QLabel* m_pTitleContent;
    QPushButton* m_pButtonMin;
    QPushButton* m_pButtonRestore;
    QPushButton* m_pButtonMax;
    QPushButton* m_pButtonClose;

    int m_colorR;
    int m_colorG;
    int m_colorB;

    QPoint m_restorePos;
    QSize m_restoreSize;
    bool m_isPressed;
    QPoint m_startMovePos;
    QTimer m_titleRollTimer;
    QString m_titleContent;
    ButtonType m_buttonType;
    int m_windowBorderWidth;
};
