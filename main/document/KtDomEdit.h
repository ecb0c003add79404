#pragma once
// Small edits of a loaded document file that the board, slide and relation writers share.

#include <QDomDocument>
#include <QStringList>

namespace KtDomEdit {

// An element named name holding one text node.
QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text);
// Gives element the text: its first child takes the value, or a text node is appended when it
// has no child.
void setText(QDomElement& element, const QString& text);
// The text of element's first child; empty when it has none.
QString firstChildText(const QDomElement& element);

// Add rule: before the child at index when index is below the number of children (first when
// negative), else appended.
void insertAt(QDomNode& parent, const QDomNode& child, int index);
// Move rule, for a child already taken out of parent: before the child at index when
// 0 <= index < number of children, else appended (negative values included).
void placeAt(QDomNode& parent, const QDomNode& child, int index);

// The first child element of parent (named tag, any name when tag is empty) whose attribute "id"
// is id, compared exactly; a missing "id" counts as the empty id.
QDomElement childById(const QDomNode& parent, const QString& tag, const QString& id);
// Removes every child element named tag whose "id" is one of ids.
void removeChildrenById(QDomNode& parent, const QString& tag, const QStringList& ids);

} // namespace KtDomEdit
