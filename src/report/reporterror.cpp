/*
 * Reports a failed output: logs the text as a warning, then shows a modal warning box with a
 * translated title; showIfFailed does this only when the outcome is not ok.
 */
#include "reporterror.h"

#include "mymessagebox.h"

#include <QCoreApplication>
#include <QDebug>

void reportError::show(const QString& _text)
{
    qWarning() << "report output failed:" << _text;
    static const char* const title = QT_TRANSLATE_NOOP("T", "错误");
    MyMessageBox::showMyMessageBox(
        nullptr, QCoreApplication::translate("T", title), _text, MESSAGE_WARNNING, BUTTON_OK, true);
}

bool reportError::showIfFailed(const reportOutcome& _outcome)
{
    if (!_outcome.ok)
        show(_outcome.error);
    return _outcome.ok;
}
