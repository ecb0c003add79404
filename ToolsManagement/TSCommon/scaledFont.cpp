#include "scaledFont.h"

#include "ToolFont.h"

scaledFont::scaledFont(const QFont& font)
    : QFont(font)
{
    setPointSizeF(font.pointSizeF());
}

scaledFont::scaledFont(const QString& family, int pointSize, int weight, bool italic)
    : QFont(ToolScreen::scaledFont(family, pointSize, weight, italic))
{
}

void scaledFont::setPointSizeF(qreal size)
{
    // A negative size (a font sized in pixels) is passed on, and QFont ignores it.
    if (size <= 0)
        return;
    QFont::setPointSizeF(ToolScreen::scaledPointSize(size));
}
