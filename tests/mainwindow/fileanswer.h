#pragma once

// Answers the modal windows a test's code opens (file dialogs, the bin) from a
// timer, as a user would.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

// Answers the application's modal widgets from a timer: the handler gets the
// active modal widget and tells whether it dealt with it.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<bool(QWidget*)> handler) : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* w = QApplication::activeModalWidget())
                m_handler(w);
        });
        m_timer.start(20);
    }

private:
    std::function<bool(QWidget*)> m_handler;
    QTimer m_timer;
};

// What one file dialog showed.
struct FileDialogSeen
{
    QString title;
    QStringList filters;
    QFileDialog::AcceptMode mode;
};

// How a file dialog's own question about replacing a file is answered.
enum class ReplaceAnswer {
    // Not asked: the dialog is told the user has agreed already.
    Agreed,
    // Asked as the user would be, and answered Yes.
    Yes,
    // Asked, answered No, and the dialog then cancelled.
    No,
};

// Answers every file dialog with path (an empty path cancels it) and records
// what each showed, and each question about replacing a file it asked.
class FileDialogAnswer : public ModalAnswer
{
public:
    explicit FileDialogAnswer(const QString& path, ReplaceAnswer replace = ReplaceAnswer::Agreed)
        : ModalAnswer([this, path, replace](QWidget* w) {
              if (auto* question = qobject_cast<QMessageBox*>(w)) {
                  if (!question->isVisible() || !qobject_cast<QFileDialog*>(question->parentWidget()))
                      return false;
                  replaceQuestions.append(question->text());
                  m_cancelNext = replace == ReplaceAnswer::No;
                  question->button(m_cancelNext ? QMessageBox::No : QMessageBox::Yes)->click();
                  return true;
              }
              auto* dialog = qobject_cast<QFileDialog*>(w);
              if (!dialog || !dialog->isVisible())
                  return false;
              if (m_cancelNext) {
                  m_cancelNext = false;
                  dialog->reject();
                  return true;
              }
              // Typed into already, its answer on the way.
              if (dialog == m_typedInto)
                  return true;
              m_typedInto = dialog;
              seen.append({dialog->windowTitle(), dialog->nameFilters(), dialog->acceptMode()});
              if (path.isEmpty()) {
                  dialog->reject();
              } else {
                  // Replacing a file was confirmed in the dialog by the user.
                  if (replace == ReplaceAnswer::Agreed)
                      dialog->setOption(QFileDialog::DontConfirmOverwrite);
                  // Typed as a user would: selectFile leaves a focused name
                  // field alone.
                  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                  if (replace == ReplaceAnswer::Agreed) {
                      static_cast<QDialog*>(dialog)->accept();
                  } else {
                      // The dialog's question waits in a loop of its own, where
                      // this timer can fire only once this call has returned.
                      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                  }
              }
              return true;
          })
    { }
    QVector<FileDialogSeen> seen;
    QStringList replaceQuestions;

private:
    bool m_cancelNext = false;
    QPointer<QFileDialog> m_typedInto;
};
