#pragma once
// The check every reader of an XML file from outside runs before it builds a DOM or walks the file:
// the DOM parser and our own walks over a document recurse once per level, so a file nested
// thousands of levels deep would overflow the stack (worker threads have small ones), and the
// parsers expand the entities a document type declares, so a few bytes of declarations can fill
// the memory. One streaming pass (no recursion) counts the depth and refuses the file beyond a
// limit far above anything a real file reaches, and refuses any entity declaration before a
// single reference to one is expanded.

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

namespace Platform {

inline constexpr int kMaxXmlDepth = 256;

// Ok when xml is well-formed, declares no entity and no element of it lies deeper than maxDepth
// levels (the root element is level 1); else the sentence why, naming the file name and the line.
Status checkXmlNesting(const QByteArray& xml, const QString& name, int maxDepth = kMaxXmlDepth);

// The same checks token by token, for a reader that walks a file once with a stream reader of its
// own (and may stop before its end): check() after each readNext(). A stream reader that processes
// namespaces also refuses a prefix nobody declared, as a DOM read with namespaces would.
class XmlNestingGuard
{
public:
    explicit XmlNestingGuard(QString name, int maxDepth = kMaxXmlDepth);

    // Fails, saying why, on an entity declaration, on an element deeper than the limit and on the
    // reader's own error.
    Status check(const QXmlStreamReader& reader);
    // The level of the element the reader is in (the root element is 1).
    int depth() const { return m_depth; }

private:
    QString m_name;
    int m_maxDepth;
    int m_depth = 0;
};

} // namespace Platform
