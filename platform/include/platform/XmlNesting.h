#pragma once
// The check every reader of an XML file runs before it builds a DOM: the DOM parser and our own
// walks over a document recurse once per level, so a file nested thousands of levels deep would
// overflow the stack. One streaming pass (no recursion) counts the depth and refuses the file
// beyond a limit far above anything our programs write.

#include "platform/Result.h"

#include <QByteArray>

namespace Platform {

inline constexpr int kMaxXmlDepth = 256;

// Ok when xml is well-formed and no element of it lies deeper than maxDepth levels (the root
// element is level 1); else the sentence why, naming the file name and the line.
Status checkXmlNesting(const QByteArray& xml, const QString& name, int maxDepth = kMaxXmlDepth);

} // namespace Platform
