#pragma once
// The writing brush's stroke builder: turns the pen points of one stroke, as they arrive, into a
// dense chain of brush points along a smooth curve, each with its own width, so that the brush can
// be drawn as overlapping round dots. It smooths by Bezier curves over a sliding window of four pen
// points, subdivides each curve until neighbouring points lie at most 2 pixels apart, and thins the
// brush as the pen speeds up. Owned by the writing-brush renderer.
//
// The board engine has a stroke builder of the same name. This one lives in the library's own
// namespace and, like everything in the library that is not an export, is hidden from the dynamic
// linker: the board program links the engine's and loads the library, and the two never mix.

#include <QPointF>
#include <QVector>

#include <functional>

namespace Quillmark {

// Nothing in the library reads the block; a subclass may, through pointAttributes.
struct BrushAttributes
{
    qint32 integers[4] = {0, 0, 0, 0};
    float reals[4] = {0, 0, 0, 0};
};

struct BrushPoint
{
    float x = 0;        // pixels
    float y = 0;
    float speed = 0;    // pixels from the pen point before, capped at the speed cap
    float width = 0;    // pixels; 0 until the width rule sets it
    BrushAttributes attributes;
};

using BrushPoints = QVector<BrushPoint>;

class WXBezierCurve
{
public:
    // Receives a copy of each batch of brush points that the builder emits.
    using Callback = std::function<void(BrushPoints)>;

    WXBezierCurve();
    virtual ~WXBezierCurve();

    // The value setters take a pointer to the value; a null pointer changes nothing.
    virtual void setAttributes(const BrushAttributes* attributes);
    virtual void setMaxWidth(const int* width);
    virtual void setMinWidth(const int* width);
    // The speed cap is the factor x 160 pixels.
    virtual void setSpeedFactor(const double* factor);
    // 0 or 3: constant width; 1: speed width that grows by at most 0.5 per point; 2: speed width.
    virtual void setWidthMode(const int* mode);
    // Each segment while the pen moves.
    virtual void setSegmentCallback(Callback callback);
    // The end of each stroke.
    virtual void setEndCallback(Callback callback);
    // Copies the builder's attribute block into the caller's buffer.
    virtual void attributes(BrushAttributes* buffer) const;
    virtual int maxWidth() const;
    virtual int minWidth() const;
    virtual double speedFactor() const;
    virtual int widthMode() const;

    // The streaming operations of a stroke drawn live, in window pixels.
    virtual void beginStroke(QPointF point);
    virtual void addPoint(QPointF point);
    virtual void endStroke(QPointF point);

    // Collects points for buildStroke. An empty list changes nothing and a list of exactly two
    // contributes only its first point.
    virtual void setPoints(const QVector<QPointF>& points);
    virtual void appendPoint(QPointF point);
    // The whole stroke of the collected points at once; leaves nothing collected.
    virtual BrushPoints buildStroke();

    // The attribute block of a point from its neighbours and half its width; this class gives back
    // the block it is handed.
    virtual BrushAttributes pointAttributes(const BrushPoint& point, const BrushPoint& neighbour,
                                            const BrushPoint& otherNeighbour, float halfWidth,
                                            const BrushAttributes& attributes) const;
    // The same for the end of a stroke, whose neighbour lies half its width away along 45 degrees.
    virtual BrushAttributes endPointAttributes(const BrushPoint& point, float halfWidth,
                                               const BrushAttributes& attributes) const;

private:
    double speedCap() const;
    // The capped speed of a pen point at `point` after one at `from`, from whole-pixel steps.
    float speedFrom(QPointF from, QPointF point) const;
    // The capped distance of `point` from `from`.
    float cappedDistance(const BrushPoint& from, QPointF point) const;
    // The first segment of a stroke from the window's four points w0..w3, with its end e.
    BrushPoints firstSegment(const BrushPoints& window, BrushPoint* end) const;
    void applyWidthRule(BrushPoints& points);
    void attributesFromNeighbours(BrushPoints& points) const;
    void dab(const BrushPoint& at);
    void emitTo(const Callback& callback) const;

    bool m_firstSegment = true;
    double m_currentWidth = 0;
    int m_maxWidth = 16;
    int m_minWidth = 4;
    double m_speedFactor = 0.1;
    BrushAttributes m_attributes;
    QPointF m_last;
    int m_widthMode = 2;
    BrushPoints m_window;
    BrushPoints m_output;
    Callback m_segmentCallback;
    Callback m_endCallback;
};

} // namespace Quillmark
