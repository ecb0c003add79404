#pragma once
// What the presentation reader's parts share to read a package's XML: lengths in EMU, the child
// of a name, the first child of a prefix ("p:nv" finds p:nvSpPr, p:nvPicPr ...), Office's true.

#include <QDomElement>
#include <QString>

namespace PptxXml {

inline constexpr double kEmuPerPoint = 12700.0;

inline QDomElement child(const QDomElement& parent, const char* name)
{
    return parent.firstChildElement(QLatin1String(name));
}

inline QDomElement childStartingWith(const QDomElement& parent, const QString& prefix)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().startsWith(prefix))
            return e;
    }
    return QDomElement();
}

inline bool isTrue(const QString& value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

} // namespace PptxXml
