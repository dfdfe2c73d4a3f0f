/*
 * Renders a tree of elementBase nodes as HTML text. Each node wraps its text (escaped unless
 * marked raw) and its children's output in its own tag, using the attributes built from m_mapAttr,
 * and a disabled plain node renders as nothing. An elementTemplate always renders: it puts its
 * number before its text, and when disabled it strikes the content through and disables each child
 * before rendering it.
 */
#include "elementhtml.h"

elementBase::elementBase(const QString& _label) : m_label(_label) { }

elementBase::~elementBase()
{
    // Each child is deleted here, so deleting the root frees the whole tree, and a child must
    // belong to only one parent.
    for (elementBase* child : qAsConst(m_childs))
        delete child;
}

elementType elementBase::getType()
{
    return nBase;
}

QString elementBase::label()
{
    return m_label;
}

QString elementBase::htmlText() const
{
    return m_rawHtml ? m_text : m_text.toHtmlEscaped();
}

QString elementBase::childrenText()
{
    QString text;
    for (elementBase* child : qAsConst(m_childs))
        text += child->getLabel(child->getAttr());
    return text;
}

QString elementBase::compose(const QString& _label, const QString& _attr, const QString& _inner) const
{
    if (_label.isEmpty())
        return _inner;
    // The tag lands in both places. One pass, so a marker such as "%1" inside
    // the attribute text or the content is left as it is.
    return QStringLiteral("<%1 %2>%3</%1>").arg(_label, _attr, _inner);
}

QString elementBase::getLabel(const QString& _attr)
{
    // A disabled node drops its text and every child together.
    if (!m_enable)
        return QString();
    return compose(m_label, _attr, htmlText() + childrenText());
}

QString elementBase::getLabelEx()
{
    return getLabel(getAttr());
}

QString elementBase::getLabelBegin(const QString& _attr)
{
    if (m_label.isEmpty())
        return QString();
    return QStringLiteral("<%1 %2>").arg(m_label, _attr);
}

QString elementBase::getLabelEnd()
{
    if (m_label.isEmpty())
        return QString();
    return QStringLiteral("</%1>").arg(m_label);
}

QString elementBase::getAttr()
{
    QString text;
    // Each pair becomes " key=value " with no quotes added, so callers pass values already quoted,
    // such as "'100%'"; QMap yields the keys in sorted order.
    for (auto it = m_mapAttr.cbegin(); it != m_mapAttr.cend(); ++it)
        text += QStringLiteral(" %1=%2 ").arg(it.key(), it.value());
    return text;
}

void elementBase::setTemplateId(int _id)
{
    m_templateId = QStringLiteral("<strong>%1) </strong>").arg(_id);
}

void elementBase::enable(bool _enable, QString _labelDisable)
{
    m_enable = _enable;
    if (!_labelDisable.isEmpty())
        m_labelDisable = _labelDisable;
}

elementBase* elementBase::add(elementBase* _element)
{
    if (_element)
        m_childs.append(_element);
    return _element;
}

elementTemplate::elementTemplate(const QString& _label) : elementBase(_label) { }

elementType elementTemplate::getType()
{
    return ntemplate;
}

QString elementTemplate::getLabel(const QString& _attr)
{
    QString children;
    for (elementBase* child : qAsConst(m_childs)) {
        const QString childAttr = child->getAttr();
        // A struck template hides its children too, and the child stays disabled after this call.
        if (!m_enable)
            child->enable(false, QString());
        children += child->getLabel(childAttr);
    }

    QString label = m_label;
    QString attr = _attr;
    QString text = htmlText();
    if (m_enable) {
        text = m_templateId + text;
    } else {
        // An image cannot be struck through, so a hidden one renders as its escaped disable text
        // with no tag and no attributes.
        if (m_label == QLatin1String("img")) {
            text = m_labelDisable.toHtmlEscaped();
            attr.clear();
            label.clear();
        }
        text = QStringLiteral("<s>%1%2</s>").arg(m_templateId, text);
    }
    return compose(label, attr, text + children);
}
