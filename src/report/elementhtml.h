#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// The two kinds of element: real reports build elementBase trees, the live
// sample of the print settings builds elementTemplate trees.
enum elementType {
    nBase = 0,
    ntemplate = 1,
};

// One node of a report's HTML tree. A node owns its children.
//
// m_text holds data as typed (a pet name, a clinic name); it is HTML-escaped
// when the tree is rendered, so a name such as "<b>Rex & Co</b>" prints
// literally. Nodes whose text is itself markup (a rendered bar, a wrapped
// page part) are marked with setRawHtml(true).
class elementBase
{
public:
    explicit elementBase(const QString& _label);
    virtual ~elementBase();

    elementBase(const elementBase&) = delete;
    elementBase& operator=(const elementBase&) = delete;

    virtual elementType getType();
    virtual QString label();
    virtual QString getLabel(const QString& _attr);
    virtual QString getLabelEx();
    virtual QString getLabelBegin(const QString& _attr);
    virtual QString getLabelEnd();
    virtual QString getAttr();
    virtual void setTemplateId(int _id);
    virtual void enable(bool _enable, QString _labelDisable);

    // Appends a child (owned from now on) and returns it; null adds nothing.
    elementBase* add(elementBase* _element);
    bool isEmpty() const { return m_childs.isEmpty(); }

    void setRawHtml(bool _raw) { m_rawHtml = _raw; }
    bool isRawHtml() const { return m_rawHtml; }
    bool isEnabled() const { return m_enable; }

    QString m_text;
    QMap<QString, QString> m_mapAttr;
    QVector<elementBase*> m_childs;

protected:
    // m_text as it goes into the HTML.
    QString htmlText() const;
    QString childrenText();
    QString compose(const QString& _label, const QString& _attr, const QString& _inner) const;

    QString m_label;
    QString m_templateId;
    bool m_enable = true;
    QString m_labelDisable;
    bool m_rawHtml = false;
};

// The sample's element: numbered, and struck through instead of left out
// when hidden.
class elementTemplate : public elementBase
{
public:
    explicit elementTemplate(const QString& _label);

    elementType getType() override;
    QString getLabel(const QString& _attr) override;
};
