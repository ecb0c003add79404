#pragma once
// Fitting one rectangle into another with its proportions kept: a slide or a picture shown as
// large as it goes inside an area of another shape, centred, the rest left empty. The arithmetic
// only, in double precision with the fractions kept; callers that need whole pixels round.
// Rectangles of zero width or height give infinite or undefined results: callers pass real ones.

#include "KetloCommonExport.h"

#include <QRectF>

// The largest rectangle with source's proportions (only its width and height count) inside
// target, centred in it. A source of exactly target's proportions fills it.
KETLOCOMMON_EXPORT QRectF fitRectKeepAspect(const QRectF& target, const QRectF& source);
// The largest rectangle of that ratio (width / height) inside rect, centred in it.
KETLOCOMMON_EXPORT QRectF fitRectToRatio(const QRectF& rect, const qreal& ratio);
