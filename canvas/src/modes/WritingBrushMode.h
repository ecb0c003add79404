#pragma once
// Mode 7: the engine draws the writing brush itself (the ink canvas is hidden in this mode). Each
// contact draws a live stroke in the brush colour; at its release the points are smoothed through
// WXBezierCurve into a MaoBiGraphicsElement of the board state's brush thickness and colour, which
// is put on the page the stroke began on (announced) with one AddAction. A stroke that is
// cancelled, or whose mode ends before its release, leaves nothing behind.

#include "canvas/IBoardMode.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QPointF>

class Slide;
class StrokePreviewItem;
struct Contact;
class WXBezierCurve;

class WritingBrushMode : public IBoardMode
{
public:
    explicit WritingBrushMode(Board* board);
    ~WritingBrushMode() override;

    Q_CANVAS_ENUM::ModeType modeType() const override;
    void deactivate() override;
    bool handleEvent(QEvent* event) override;

private:
    struct Stroke
    {
        QPointer<Slide> slide;
        QList<QPointF> points;
        StrokePreviewItem* preview = nullptr;
        bool touch = false;
    };

    bool toolUnder(const QPointF& viewportPos) const;
    // Each true when the contact draws a stroke.
    bool press(const Contact& contact, const QPointF& scenePos);
    bool move(int id, const QPointF& scenePos);
    bool release(int id, const QPointF& scenePos);
    // True when a touch stroke was drawing.
    bool cancelTouches();
    void buildBrushElement(const Stroke& stroke);
    void dropStroke(const Stroke& stroke);

    QHash<int, Stroke> m_strokes;
    WXBezierCurve* m_bezier;
};
