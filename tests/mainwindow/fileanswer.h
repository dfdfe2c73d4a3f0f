#pragma once

// Answers the modal windows a test's code opens (file dialogs, the bin) from a
// timer, as a user would.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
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

// Answers every file dialog with path (an empty path cancels it) and records
// what each showed.
class FileDialogAnswer : public ModalAnswer
{
public:
    explicit FileDialogAnswer(const QString& path)
        : ModalAnswer([this, path](QWidget* w) {
              auto* dialog = qobject_cast<QFileDialog*>(w);
              if (!dialog || !dialog->isVisible())
                  return false;
              seen.append({dialog->windowTitle(), dialog->nameFilters(), dialog->acceptMode()});
              if (path.isEmpty()) {
                  dialog->reject();
              } else {
                  // Replacing a file was confirmed in the dialog by the user.
                  dialog->setOption(QFileDialog::DontConfirmOverwrite);
                  // Typed as a user would: selectFile leaves a focused name
                  // field alone.
                  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                  static_cast<QDialog*>(dialog)->accept();
              }
              return true;
          })
    { }
    QVector<FileDialogSeen> seen;
};
