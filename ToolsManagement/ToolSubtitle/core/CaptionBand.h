#pragma once
// Where things lie on a scrolling caption window of a given width, and how its text moves: the
// band, the emblem and the clipping area right of it, the text's start, one scroll step with the
// wrap rules of the framed and the frameless mode, the limits of the vertical drag, and what the
// window paints (its mask where nothing composes it over the desktop). No widget: the caption
// programs ask it. Sizes follow the screen rule at each call; the width is the caller's (one
// screen's, or the whole desktop's). GUI thread only.

#include "ScreenRule.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>

class CaptionBand
{
public:
    // Where the two text labels go: the clipped one in the content area's coordinates, the
    // full-width one in the window's.
    struct Places
    {
        QPoint clipped;
        QPoint wide;
    };

    CaptionBand(const Vorin::Common::ScreenRule& rule, int width);

    int width() const { return m_width; }
    // The whole window: the width by 150 design pixels.
    QSize windowSize() const;
    // The clipping area right of the emblem: from 100 design pixels to the right edge, 110 high,
    // 20 below the window's top.
    QRect contentArea() const;
    // The emblem, 10 design pixels above the window's top.
    QRect emblemRect() const;
    // The band as painted (the frame's pen centred on it) and that pen's width.
    QRectF bandRect() const;
    qreal penWidth() const;
    // The running text's font: 18 points by the DPI correction and the single factor, truncated,
    // at the thinnest weight. The family is "Arial": the caption's own name for it, "Arail", names
    // no font on any system and is read as the family it means.
    QFont textFont() const;
    // The text's place before the first step: centred in the content area and in the window.
    Places start(int textWidth) const;
    // One step from `wideX` (the full-width label's x): `framed` while the emblem shows, so the
    // text has left once its right end reaches the content area's left edge; without the frame
    // once it reaches the window's left edge. A text that has left goes just beyond the right edge.
    bool hasLeft(int wideX, int textWidth, bool framed) const;
    Places step(int wideX, int textWidth, int lineHeight, bool framed) const;
    // Whether a vertical drag by `dy` from a window whose top is at `top` goes on: never further
    // up once the top is above the screen's, never further down once it is more than 20 design
    // pixels below the place where the window's bottom meets the screen's.
    bool dragAccepted(int top, int dy, const QRect& screen, int windowHeight) const;
    // What the window paints: with the frame the band (its pen included), the emblem's pixels
    // (`emblem`, in the window's coordinates) and the shown buttons; without it only the text's
    // own pixels.
    QRegion paintedRegion(bool framed, const QRegion& text, const QRegion& emblem, const QList<QRect>& buttons) const;

private:
    Vorin::Common::ScreenRule m_rule;
    int m_width;
};
