#pragma once
// Where an instrument's window takes the pointer and what it shows: its painted shape (the turned
// body, the almost invisible drawing bands) and its visible handles; everywhere else a press
// reaches the windows below. The window sets it after each change of its shape; the display is
// told only when the region changed and once the window has a native window. Where no compositing
// manager composes the window over the desktop, its transparent pixels would come out black and
// hide the lesson: the window then shows only that region (its mask), its translucent parts over
// white as over a page, and leaves out what only a compositor lets the lesson show through (the
// drawing bands).

#include "KetloCommonExport.h"

#include <QRegion>

class QPainter;
class QRect;
class QWidget;

class KETLOCOMMON_EXPORT ToolInputRegion
{
public:
    // `shape` in the window's coordinates; the visible child widgets are added to it.
    void update(QWidget& window, const QRegion& shape);
    QRegion region() const { return m_region; }

    static QRegion withVisibleChildren(const QWidget& window, const QRegion& shape);
    // Whether a compositing manager composes translucent windows now (asked anew at each call).
    static bool composited();
    // The start of a paint of `area`: without a compositing manager it is filled white, so that
    // the translucent tool drawn over it shows as it would over a white page.
    static void paintBackdrop(QPainter& painter, const QRect& area);

private:
    QRegion m_region;
    bool m_told = false;
    bool m_composited = true;
};
