/*
 * Builds, finds, places and removes nodes of a QDomDocument for its callers. The functions keep no
 * state: QDom handles share the underlying node, so a change made through a parameter shows in the
 * caller's tree at once.
 */
#include "document/KtDomEdit.h"

#include "document/KtDocumentConstants.h"

namespace KtDomEdit {

QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

void setText(QDomElement& element, const QString& text)
{
    QDomNode first = element.firstChild();
    if (first.isNull())
        element.appendChild(element.ownerDocument().createTextNode(text));
    else
        first.setNodeValue(text);
}

QString firstChildText(const QDomElement& element)
{
    return element.firstChild().nodeValue();
}

void insertAt(QDomNode& parent, const QDomNode& child, int index)
{
    // A negative index passes the test below even on an empty parent; the null firstChild() then
    // makes Qt insert child first.
    const QDomNodeList children = parent.childNodes();
    if (index < children.count())
        parent.insertBefore(child, index < 0 ? parent.firstChild() : children.at(index));
    else
        parent.appendChild(child);
}

void placeAt(QDomNode& parent, const QDomNode& child, int index)
{
    // The index counts the children without the moved one: A moved to 1 in A, B, C finds B, C and
    // lands before C, giving B, A, C.
    const QDomNodeList children = parent.childNodes();
    if (index >= 0 && index < children.count())
        parent.insertBefore(child, children.at(index));
    else
        parent.appendChild(child);
}

QDomElement childById(const QDomNode& parent, const QString& tag, const QString& id)
{
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        if (e.attribute(QLatin1String(KtDocument::kIdAttribute)) == id)
            return e;
    }
    return QDomElement();
}

void removeChildrenById(QDomNode& parent, const QString& tag, const QStringList& ids)
{
    for (QDomNode node = parent.lastChild(); !node.isNull();) {
        // Taken before the removal, since a removed node has no sibling left to step to.
        const QDomNode previous = node.previousSibling();
        const QDomElement e = node.toElement();
        if (e.tagName() == tag && ids.contains(e.attribute(QLatin1String(KtDocument::kIdAttribute))))
            parent.removeChild(node);
        node = previous;
    }
}

} // namespace KtDomEdit
