#pragma once
// The second base (beside KtToolBase) of the tool windows that lie on the screen like drawing
// instruments: the straight ruler, the triangle ruler and the protractor. It fixes what they share:
// the margin of their scales, the screen's pixels per millimetre, their translucent colours, their
// cursors and the scale font, all measured once when the window is built. The three drawing hooks
// are empty; each instrument draws its strokes on the overlay (KtBackGroundWidget) itself.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPointF>

class KtAbstractDrawRuler
{
public:
    KtAbstractDrawRuler();

    QColor lightColor() const { return m_lightColor; }
    QColor shadeColor() const { return m_shadeColor; }
    QColor outlineColor() const { return m_outlineColor; }

    static QCursor moveCursor();
    static QCursor arrowCursor();
    // ":/images/rotateCursor.png" with its hot spot at 16 design pixels (single factor) each way.
    static QCursor rotateCursor();
    // About 20 pixels high at any logical DPI: "Arial" at 1536 / DPI points.
    static QFont scaleFont();
    // `picture` turned by minus `degrees` (counter-clockwise on the screen for a positive angle),
    // its hot spot at the middle of the unturned picture: the resize cursors of a turned instrument.
    static QCursor turnedCursor(const QString& picture, qreal degrees);
    // White at alpha 1: invisible, yet it takes the pointer, for the bands where a stroke begins.
    static QColor inputBandColor() { return QColor(255, 255, 255, 1); }

    virtual void beginDraw(const QPointF& point, qreal offset);
    virtual void continueDraw(const QPointF& point, qreal offset);
    virtual void endDraw();

protected:
    // Not virtual: the windows are destroyed as themselves, never through this base.
    ~KtAbstractDrawRuler() = default;

    int m_margin;          // 10 design pixels, single factor
    int m_halfMargin;      // m_margin / 2
    int m_pixelsPerMm;     // ToolScreen::pixelsPerMillimetre() at construction

private:
    QColor m_lightColor{240, 240, 240, 127};
    QColor m_shadeColor{180, 180, 180, 127};
    QColor m_outlineColor{51, 51, 51, 192};
};
