#pragma once
// The drawing overlay of the instrument tools: a transparent window over the whole primary screen,
// above everything, on which a ruler or triangle shows the line and the compasses the arc being
// drawn before the board program takes the figure over. It only draws: at most one line, one arc
// and one sector are on display, in one pen. It takes no pointer input, so everything below it
// stays usable, and it bypasses the window manager, which would otherwise move or frame it. Where
// no compositing manager composes it over the desktop it shows only the figures' own pixels, since
// the rest would come out black over the lesson.
// Its coordinates are the primary screen's, with mapToGlobal/mapFromGlobal to the desktop's.
// Shapes repaint only the part of the window they change, so a drag step costs the same on any
// screen size.

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QWidget>

#include <memory>

// An arc of the circle in `rect`, angles in whole degrees as QPainter counts them (0 at three
// o'clock, counter-clockwise positive).
struct ArcShape
{
    int startAngle = 0;
    int spanAngle = 0;
    QRect rect;
};

// A sector with its angle mark and its "45.0°" label on the bisector, a quarter radius out.
struct SectorShape
{
    qreal startAngle = 0;
    qreal spanAngle = 0;
    QRect rect;
    qreal radius = 0;
    QPoint centre;
    int labelScale = 1;
};

class KtBackGroundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtBackGroundWidget(QWidget* parent = nullptr);
    ~KtBackGroundWidget() override;

    // Take effect at the next repaint (a shape change).
    void setColor(const QColor& colour);
    void setPenWidth(int width);
    QColor color() const;
    int penWidth() const;

    // A new shape replaces the one on display; clearing keeps the current shape, unseen, so that it
    // can still be read and changed.
    void beginLine(const QPointF& p1, const QPointF& p2);
    void setLineStart(const QPointF& point);
    void setLineEnd(const QPointF& point);
    void setLine(const QPointF& p1, const QPointF& p2);
    void clearLines();
    // The null line (0, 0)-(0, 0) when none was ever begun.
    QLineF currentLine() const;

    // The circle's bounding square starts at `corner` (rounded) with sides 2 x radius.
    void beginArc(const QPointF& corner, int radius, int startAngle, int spanAngle);
    void setArcStart(int startAngle);
    void setArcSpan(int spanAngle);
    void setArcAngles(int startAngle, int spanAngle);
    void clearArcs();
    ArcShape currentArc() const;

    void beginSector(const QPointF& centre, qreal radius, qreal startAngle, qreal spanAngle, qreal labelScale);
    void setSectorStart(int startAngle);
    void setSectorSpan(int spanAngle);
    void setSectorAngles(int startAngle, int spanAngle);
    void clearSectors();
    SectorShape currentSector() const;

    bool lineShown() const;
    bool arcShown() const;
    bool sectorShown() const;

    // The anchor of a sector's label: a quarter of the radius out along the bisector, before the
    // painter's turn by the start angle.
    static QPoint sectorLabelAnchor(const SectorShape& sector);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
