#include "commonhelper.h"

#include <QApplication>
#include <QDebug>
#include <QFile>

void CommonHelper::setStyle(const QString& style)
{
    QFile qss(style);
    if (!qss.open(QFile::ReadOnly))
        qDebug().noquote() << "setStyle file open failed!!! " + style;
    const QString sheet = QString::fromUtf8(qss.readAll());
    qApp->setStyleSheet(sheet);
    qss.close();
}

QString CommonHelper::plainToolTip(const QString& text)
{
    // An empty tip hides the tip, as an empty plain text does.
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
