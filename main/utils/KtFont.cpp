#include "utils/KtFont.h"

#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScreenProbe.h"

namespace {

double scaledPointSize(qreal designSize)
{
    return static_cast<double>(KtScreenProbe::dpiScale()) * designSize
           * static_cast<double>(getScreenScaleFactor());
}

} // namespace

KtFont::KtFont() = default;

KtFont::KtFont(const QFont& font)
    : QFont(font)
{
    // A font sized in pixels has no point size to scale and stays as it is.
    if (font.pointSizeF() > 0)
        QFont::setPointSizeF(scaledPointSize(font.pointSizeF()));
}

KtFont::KtFont(const QString& family, int pointSize, int weight, bool italic)
    : QFont(family, pointSize, weight, italic)
{
    QFont::setPointSizeF(scaledPointSize(pointSize));
}

void KtFont::setPointSizeF(qreal size)
{
    QFont::setPointSizeF(scaledPointSize(size));
}
