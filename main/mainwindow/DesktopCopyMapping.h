#pragma once
// Where an annotation drawn in desktop mode lands when it is copied onto the board's page: desktop
// mode draws in screen pixels of the whole desktop, the page is laid out in its background
// rectangle for the screen that shows the main window. A value type, made for one copy.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

class DesktopCopyMapping
{
public:
    // windowScreen: the screen showing the main window; primaryScreen: the primary screen;
    // background: the page background rectangle for the window's screen.
    DesktopCopyMapping(const QRect& windowScreen, const QRect& primaryScreen, const QRectF& background);

    // False when the background rectangle has no area: nothing can be mapped onto it.
    bool isValid() const;
    // The scale of a copied element: the reciprocal of the mean of the two screen-to-page factors.
    double scale() const;
    // The global screen point for an element at desktopPos on the desktop board. Ink keeps its
    // screen size and is only shifted; other elements are also divided by the factors. Rounded
    // to the nearest pixel, halves away from zero.
    QPoint screenPoint(const QPointF& desktopPos, bool ink) const;

    double xFactor() const { return m_sx; }
    double yFactor() const { return m_sy; }

private:
    QRect m_windowScreen;
    double m_sx = 0;
    double m_sy = 0;
    double m_ox = 0;
    double m_oy = 0;
};
