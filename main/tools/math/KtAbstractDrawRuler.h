#pragma once
// The second base (beside KtToolBase) of the board's instrument windows: the ruler, the compass,
// the set square and the protractor. It fixes what they share, measured once when the window is
// built with the board program's screen rule: their translucent colours, the margin of their
// scales and the other design sizes, the screen's pixels per millimetre, their cursors and the
// scale font. The three drawing hooks are empty: each window puts its elements on the page itself.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPointF>

class KtAbstractDrawRuler
{
public:
    KtAbstractDrawRuler();

    QColor lightColor() const { return m_lightColor; }
    QColor fillColor() const { return m_fillColor; }
    QColor lineColor() const { return m_lineColor; }

    static QCursor moveCursor();
    static QCursor arrowCursor();
    // The rotate picture with its hot spot at 16 design pixels (single factor) each way.
    static QCursor rotateCursor();
    // The pen picture for drawing along an edge, its hot spot at its tip.
    static QCursor drawLineCursor();
    // About 20 pixels high at any logical DPI: "Arial" at 1536 / DPI points.
    static QFont scaleFont();
    // `picture` turned by minus `degrees` (counter-clockwise on the screen for a positive angle),
    // its hot spot at the middle of the unturned picture: the cursors of a turned instrument.
    static QCursor turnedCursor(const QString& picture, double degrees);

    // `point` in the window; `offset` how far outside the instrument's edge the stroke lies.
    virtual void beginDraw(const QPointF& point, double offset);
    virtual void continueDraw(const QPointF& point, double offset);
    virtual void endDraw();

protected:
    // Not virtual: the windows are destroyed as themselves, never through this base.
    ~KtAbstractDrawRuler() = default;

    int m_margin;        // 10 design pixels, single factor
    int m_size16;
    int m_size15;
    int m_size127;
    int m_size192;
    int m_halfMargin;    // m_margin / 2
    int m_pixelsPerMm;

private:
    QColor m_lightColor{240, 240, 240, 127};
    QColor m_fillColor{180, 180, 180, 127};
    QColor m_lineColor{51, 51, 51, 192};
    QColor m_paleColor{221, 221, 221, 127};
    QColor m_midColor{181, 181, 181, 127};
    QColor m_glareColor{255, 255, 255, 192};
};
