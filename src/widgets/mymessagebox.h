#pragma once

#include <QDialog>

class QEventLoop;

namespace Ui {
class MyMessageBox;
}

enum MessageType { MESSAGE_INFORMATION = 0, MESSAGE_WARNNING = 1, MESSAGE_QUESTION = 2, MESSAGE_INPUT = 3 };

enum MessageButtonType { BUTTON_OK = 0, BUTTON_OK_AND_CANCEL = 1, BUTTON_CLOSE = 2 };

enum ChosseResult { ID_OK = 0, ID_CANCEL = -1 };

// The program's message box: an icon on the left, the text centred on the
// right, one or two buttons below. Run modally it waits in an event loop of
// its own and returns ID_OK only for the OK button; Cancel, the title bar's
// close button, Escape and any other dismissal return ID_CANCEL. The text is
// always shown as plain text and nothing in it is followed as a link.
class MyMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit MyMessageBox(QWidget* parent = nullptr);
    ~MyMessageBox() override;

    // A new box with the icon of messageType and the buttons of
    // messageButtonType. Modal: waits, deletes the box and returns its
    // ChosseResult. Not modal: shows the box (deleted when it is closed) and
    // returns ID_CANCEL at once.
    static int showMyMessageBox(QWidget* parent, const QString& title, const QString& contentText,
        MessageType messageType, MessageButtonType messageButtonType, bool isModelWindow);
    // A question with the caller's two button texts. Modal: waits, deletes
    // the box and returns its ChosseResult. Not modal: shows nothing and
    // returns ID_CANCEL.
    static int showMyMessageBox(QWidget* parent, const QString& title, const QString& contentText,
        const QString& OKButtonText, const QString& CANCELText, bool isModelWindow);

    // A question whose text may run long, such as a release note: the box
    // is wider, the text starts at its top, reads left-aligned and scrolls
    // when the screen cannot show it whole. Modal: waits, deletes the box
    // and returns its ChosseResult.
    static int showLongQuestion(QWidget* parent, const QString& title, const QString& contentText,
        const QString& OKButtonText, const QString& CANCELText);

    void setMessageType(MessageType messageType);
    void setButtonType(MessageButtonType messageButtonType);
    void setContentText(QString contentText);

    // Shows the box application-modal and waits until it is closed.
    int exec() override;

public slots:
    // Escape and every other rejection end the wait like Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onOkClicked();
    void onCancelClicked();
    void textAreaChanged();

private:
    static int runModal(MyMessageBox* box);
    void endWait();
    void placeText();
    void placeLongText();
    void useFormSize();
    int fitTextHeight(int textWidth, int besideText);

    Ui::MyMessageBox* ui;
    ChosseResult m_chooseResult;
    QEventLoop* m_eventLoop;
    bool m_longText = false;
    // Where the grey band behind the buttons starts.
    int m_bandTop = 150;
    // The form's sizes, given back when a long text is followed by a short one.
    QSize m_formSize;
    QSize m_formMinimumSize;
    QSize m_formMaximumSize;
    QRect m_formIconGeometry;
};
