#pragma once
// What a picture element shows when its file cannot be loaded: a grey box, so that a missing
// file never hides the element or stops the page from drawing.

#include <QSizeF>

class QPainter;
class QRectF;

inline constexpr QSizeF kPlaceholderSize(200, 150);

void paintPlaceholder(QPainter* painter, const QRectF& rect);
