#pragma once
// What the IWB import reads from the reader's element records before it builds a page: the page
// background colour and the engine type a record is built as.

#include <QColor>
#include <QString>

namespace KtIwbRecords {

// "rgb(r,g,b)" without blanks, each part a number optionally followed by "%", or a colour name;
// opacity "0" to "1" sets the alpha ("" keeps it opaque). An invalid colour for anything else.
QColor backgroundColour(const QString& fill, const QString& opacity);

// The type a record of that type is built as: a picture whose file ends in ".gif" (any case) is
// an animated picture.
int buildType(int type, const QString& sourcePath);

// How many of pageCount pages go into a document that has room for allowed more.
inline int pagesToImport(int allowed, int pageCount) { return allowed < pageCount ? allowed : pageCount; }

} // namespace KtIwbRecords
