#pragma once
// The second base (beside the tool window base) of the windows that lie on the screen like drawing
// instruments, in the tool programs and in the board alike: what they share, measured once when
// the window is built with its program's single factor: the margin of their scales, the screen's
// pixels per millimetre, their translucent colours, their cursors and the scale font. The three
// drawing hooks are empty; each instrument draws its strokes itself. Each program's
// KtAbstractDrawRuler is this base under the names its windows use.

#include "KetloCommonExport.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPointF>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT DrawInstrumentBase
{
public:
    QColor lightColor() const { return QColor(240, 240, 240, 127); }
    QColor shadeColor() const { return QColor(180, 180, 180, 127); }
    QColor outlineColor() const { return QColor(51, 51, 51, 192); }

    static QCursor moveCursor();
    static QCursor arrowCursor();
    // About 20 pixels high at any logical DPI: "Arial" at 1536 / DPI points.
    static QFont scaleFont();
    // `picture` turned by minus `degrees` (counter-clockwise on the screen for a positive angle),
    // its hot spot at the middle of the unturned picture: the cursors of a turned instrument.
    static QCursor turnedCursor(const QString& picture, qreal degrees);

    // `point` in the window; `offset` how far outside the instrument's edge the stroke lies.
    virtual void beginDraw(const QPointF& point, qreal offset);
    virtual void continueDraw(const QPointF& point, qreal offset);
    virtual void endDraw();

protected:
    // `singleFactor`: the program's single screen factor now; sizes grow by it only above 1.
    explicit DrawInstrumentBase(float singleFactor);
    // Not virtual: the windows are destroyed as themselves, never through this base.
    ~DrawInstrumentBase() = default;

    // A design size by the single factor when that is above 1, truncated.
    static int bySingle(int value, float singleFactor);
    // `picture` with its hot spot at 16 design pixels (by the single factor) each way.
    static QCursor rotateCursor(const QString& picture, float singleFactor);

    int m_margin;       // 10 design pixels, single factor
    int m_halfMargin;   // m_margin / 2
    int m_pixelsPerMm;  // ToolScreen::pixelsPerMillimetre() at construction
};

} // namespace Vorin::Common
