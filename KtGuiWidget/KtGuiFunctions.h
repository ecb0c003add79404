#pragma once
// The free functions the styled widget library exports: the touch keyboard and the picture
// helpers. They are the common utility library's functions under the names this library's callers
// use, so the suite keeps one implementation of each.

#include "KtGuiWidgetExport.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class QColor;
class QPainter;
class QRect;

// Toggles the touch keyboard: a call while it is shown hides it. Does nothing without one.
KTGUIWIDGET_EXPORT void showTabTip();
// Asks the touch keyboard to close; true when one was shown and was asked.
KTGUIWIDGET_EXPORT bool closeTabTip();

// The picture mirrored left to right.
KTGUIWIDGET_EXPORT QPixmap reversePixmap(QPixmap pixmap);
// A copy with the HSL lightness of every visible pixel times factor (capped at 1 unless unlimited).
KTGUIWIDGET_EXPORT QImage adjustBrightness(const QImage& image, bool unlimited, double factor);
// The picture faded to 30 % with `lock` drawn at its bottom-right corner (18 px in from each edge).
KTGUIWIDGET_EXPORT QPixmap pixmapAddLock(QPixmap pixmap, QPixmap lock);
// The picture read from the file with the text drawn over its centre in bold red Arial.
KTGUIWIDGET_EXPORT QPixmap pixmapAddText(QString imagePath, QString text, bool lower);
// Moves the pixels whose hue lies within `tolerance` degrees of from's towards `to`.
KTGUIWIDGET_EXPORT QImage adjustHue(const QImage& image, const QColor& from, const QColor& to,
                                    unsigned int tolerance);
// Nine-slice drawing of a picture into a rectangle of rect's size at the painter's origin.
KTGUIWIDGET_EXPORT void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth,
                                     int cornerHeight, const QImage& image);
KTGUIWIDGET_EXPORT void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth,
                                     int cornerHeight, const QImage& image, int left, int top,
                                     int right, int bottom);
KTGUIWIDGET_EXPORT void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth,
                                     int cornerHeight, const QString& imagePath);
