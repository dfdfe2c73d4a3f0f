/*
 * Renders an HTML template: reads the file as UTF-8 and fills its place markers with the labels of
 * elements 1 to N, N being the map's size; an unreadable file gives an empty string.
 */
#include "reporthtml.h"

#include <QFile>

QString reportHtml::createHtml(const QString& _path, const QMap<int, elementBase*>& _elements)
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.isEmpty())
        return text;
    // Each arg call fills the lowest-numbered marker left, so element i lands in marker i only
    // when the markers are numbered from 1 without gaps; a missing key fills an empty string.
    for (int i = 1; i <= _elements.size(); ++i)
        text = text.arg(getElementTag(i, _elements));
    return text;
}

QString reportHtml::getElementTag(int _no, const QMap<int, elementBase*>& _elements)
{
    elementBase* element = _elements.value(_no, nullptr);
    return element ? element->getLabelEx() : QString();
}

void reportHtml::freeElement(elementBase* _element)
{
    delete _element;
}
