#pragma once

#include "elementhtml.h"

#include <QMap>
#include <QString>

// Makes the nodes of the report trees.
class reportHtml
{
public:
    template <typename T>
    static elementBase* createElement(const QString& _label, const QMap<QString, QString>& _mapAttr)
    {
        elementBase* element = new T(_label);
        element->m_mapAttr = _mapAttr;
        return element;
    }

    template <typename T>
    static elementBase* createElement(
        const QString& _label, const QString& _text, const QMap<QString, QString>& _mapAttr)
    {
        elementBase* element = new T(_label);
        element->m_text = _text;
        element->m_mapAttr = _mapAttr;
        return element;
    }

    // Fills the place markers of an HTML file with the rendered elements.
    static QString createHtml(const QString& _path, const QMap<int, elementBase*>& _elements);
    static QString getElementTag(int _no, const QMap<int, elementBase*>& _elements);
    static void freeElement(elementBase* _element);
};
