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
    // Spaces and line breaks kept, and lines wrapped: Qt lays a rich-text tip
    // out about 80 characters wide, so a long owner name shows on lines
    // within the screen rather than as one line past its edge.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
