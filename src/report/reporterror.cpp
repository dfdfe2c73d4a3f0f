#include "reporterror.h"

#include "mymessagebox.h"

#include <QCoreApplication>
#include <QDebug>

void reportError::show(const QString& _text)
{
    qWarning() << "report output failed:" << _text;
    MyMessageBox::showMyMessageBox(nullptr, QCoreApplication::translate("T", QT_TRANSLATE_NOOP("T", "错误")),
                                   _text, MESSAGE_WARNNING, BUTTON_OK, true);
}
