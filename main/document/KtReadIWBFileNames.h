#pragma once
// Names in an IWB content file as the reader compares them: local names, exactly, with the
// namespace prefix left out. Shared by the reader's source files only.

#include <QDomElement>
#include <QString>

namespace KtIwbNames {

// The element's local name ("" for a null element).
inline QString nameOf(const QDomElement& element)
{
    const QString local = element.localName();
    return local.isEmpty() ? element.tagName() : local;
}

// The value of the attribute whose local name is name, "" when there is none.
inline QString attribute(const QDomElement& element, const char* name)
{
    const QLatin1String wanted(name);
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode node = attributes.item(i);
        const QString local = node.localName().isEmpty() ? node.nodeName() : node.localName();
        if (local == wanted)
            return node.nodeValue();
    }
    return QString();
}

// Counts one level of nesting for its lifetime.
class NestingGuard
{
public:
    static constexpr int kMaxDepth = 64;
    explicit NestingGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~NestingGuard() { --m_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool tooDeep() const { return m_depth > kMaxDepth; }

private:
    int& m_depth;
};

} // namespace KtIwbNames
