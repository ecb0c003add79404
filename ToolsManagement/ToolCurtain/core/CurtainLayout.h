#pragma once
// Where things lie on a curtain window of a given size: the eight handle zones, 60 px bands along
// its edges and corners (not scaled), the middle, the handle icons centred in their zones, the
// restore and close buttons near the middle's top-right corner with the area around them, the
// minimum size, and the cursor the pointer shows over each. No widget: each curtain window asks it
// after every size change. Coordinates are the window's. GUI thread only.

#include "ScreenRule.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

class CurtainLayout
{
public:
    // The zone codes, also the handles' codes: the middle is no handle.
    enum Zone { Middle = 0, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
    static constexpr int kBand = 60;      // px, not scaled
    static constexpr int kIconSide = 40;  // px, not scaled

    explicit CurtainLayout(const Vorin::Common::ScreenRule& rule);

    // Lays out the zones and the buttons for a window of `window`'s size.
    void update(const QSize& window);

    // The inclusive rectangle of a zone (Middle included).
    QRect zone(int code) const;
    // The code of the zone holding the point, tried in the order left, right, top, bottom edge,
    // then the corners top-left, bottom-right, bottom-left, top-right; Middle elsewhere.
    int zoneAt(const QPoint& at) const;
    bool isOnHandle(const QPoint& at) const { return zoneAt(at) != Middle; }
    // The 40 x 40 square centred in a handle zone.
    QRect iconRect(int code) const;

    // The minimum window size: 140 x 120 by the width and height factors.
    QSize minimumSize() const;
    // Both buttons' side (30 x f) and their icons' (28 x f).
    QSize buttonSize() const;
    QSize buttonIconSize() const;
    QRect buttonArea() const { return m_buttonArea; }
    QPoint restoreButtonPosition() const { return m_restorePos; }
    QPoint closeButtonPosition() const { return m_closePos; }

    // Gives the two buttons their size and places.
    void placeButtons(QWidget& restore, QWidget& close) const;

    // The cursor over the point with no button held; none inside the button area, where the
    // window's own cursor shows.
    std::optional<Qt::CursorShape> cursorAt(const QPoint& at) const;

private:
    Vorin::Common::ScreenRule m_rule;
    QRect m_zones[9];  // by code
    QRect m_buttonArea;
    QPoint m_restorePos;
    QPoint m_closePos;
};
