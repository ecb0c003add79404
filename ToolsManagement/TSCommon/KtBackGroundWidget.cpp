/*
 * Holds the figures as optional shapes with a shown flag each, and paints those that are both set
 * and shown. A change follows one path: alter the shape, ask for a repaint, then let reshape() fit
 * the window's mask to the figures. Lines and arcs repaint their last recorded extent joined with
 * the new one, which erases the old figure, while sectors repaint everything. The mask matters
 * only without a compositing manager, and is worked out again on each show and shape change.
 */
#include "KtBackGroundWidget.h"

#include "ToolScreen.h"

#include "platform/WindowInputRegion.h"
#include "platform/WindowMetrics.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QtMath>

#include <optional>

namespace {

// Serves both the painting and the mask's stroker, so that the mask follows the strokes as they
// are painted.
QPen overlayPen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), qreal(width), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

// A figure needs both its flag and its value to appear: the begin methods set both, the setters
// touch only the value, and the clear methods only the flag.
struct KtBackGroundWidget::Private
{
    QColor colour = Qt::red;
    int width = 5;
    std::optional<QLineF> line;
    bool lineShown = false;
    std::optional<ArcShape> arc;
    bool arcShown = false;
    std::optional<SectorShape> sector;
    bool sectorShown = false;
    // What the last change of each kind asked to be painted, in window coordinates: the next
    // change repaints it and the new extent, and nothing else.
    QRect lineExtent;
    QRect arcExtent;
    QRect sectorExtent;

    // Half the pen plus two pixels for the rounded-down half and the smoothed edge: width 5 gives
    // 2 + 2 = 4.
    int margin() const { return width / 2 + 2; }
    // The rectangle is normalized because a line may run left or upwards. The extra 1 makes up for
    // QRect's right and bottom edges lying one pixel short: at width 5 the line (10, 20)-(50, 20)
    // gives x 6 to 54 and y 16 to 24, four pixels on every side.
    QRect lineNow() const
    {
        if (!lineShown || !line)
            return QRect();
        const int m = margin();
        return QRectF(line->p1(), line->p2()).normalized().toAlignedRect().adjusted(-m, -m, m + 1, m + 1);
    }
    // Takes the circle's whole square whatever the angles, so turning the arc needs no other
    // extent: radius 100 at width 5 gives 208 x 208.
    QRect arcNow() const
    {
        if (!arcShown || !arc)
            return QRect();
        const int m = margin();
        return arc->rect.adjusted(-m, -m, m, m);
    }
    // The pixels the shown figures cover.
    QRegion shownRegion() const
    {
        QPainterPathStroker stroker(overlayPen(colour, width));
        // Turns a path into the outline of its stroke. Winding fill keeps places where the outline
        // overlaps itself inside the region.
        const auto stroked = [&stroker](const QPainterPath& path) {
            return QRegion(stroker.createStroke(path).toFillPolygon().toPolygon(), Qt::WindingFill);
        };
        QRegion region;
        if (lineShown && line) {
            QPainterPath path(line->p1());
            path.lineTo(line->p2());
            region += stroked(path);
        }
        if (arcShown && arc) {
            QPainterPath path;
            // Without this move the path would start at (0, 0), and arcTo() would join that point
            // to the arc with a straight line.
            path.arcMoveTo(arc->rect, arc->startAngle);
            path.arcTo(arc->rect, arc->startAngle, arc->spanAngle);
            region += stroked(path);
        }
        if (sectorShown && sector) {
            // A sector counts with its whole square, not just its outline, so the angle mark near
            // the centre is inside too.
            const int m = margin();
            region += sector->rect.adjusted(-m, -m, m, m);
        }
        return region;
    }
    // Where nothing composes the overlay over the desktop, its transparent pixels would come out
    // black over the whole screen: it then shows only the figures' own pixels.
    void reshape(QWidget& overlay) const
    {
        if (Platform::windowMetrics().compositingManagerRunning()) {
            // Drops a mask set earlier, in case a compositing manager has started since.
            if (!overlay.mask().isEmpty())
                overlay.clearMask();
            return;
        }
        const QRegion shown = shownRegion();
        // Qt reads an empty mask as none: a point beside the window shows nothing.
        overlay.setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
    }
};

KtBackGroundWidget::KtBackGroundWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing the overlay must not take the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Placed by itself over the primary screen: a window manager would keep a full-screen tool
    // window off its panels or give it a frame.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setGeometry(ToolScreen::primaryGeometry());
    // Nothing is shown yet, so without compositing this hides the whole window before it could
    // first appear.
    d->reshape(*this);
}

KtBackGroundWidget::~KtBackGroundWidget() = default;

// The input region needs the native window behind windowHandle(), which the constructor does not
// have yet. The mask is fitted again because compositing may have changed since the last call.
void KtBackGroundWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The overlay only shows; every press goes to the windows below it.
    Platform::windowInputRegion().setRegion(windowHandle(), QRegion());
    d->reshape(*this);
}

void KtBackGroundWidget::setColor(const QColor& colour)
{
    d->colour = colour;
}

// The recorded extents keep the old width's margin: going from 9 to 5, the next line change still
// repaints the old line with margin 6, not 4.
void KtBackGroundWidget::setPenWidth(int width)
{
    d->width = width;
}

QColor KtBackGroundWidget::color() const
{
    return d->colour;
}

int KtBackGroundWidget::penWidth() const
{
    return d->width;
}

bool KtBackGroundWidget::lineShown() const
{
    return d->lineShown;
}

bool KtBackGroundWidget::arcShown() const
{
    return d->arcShown;
}

bool KtBackGroundWidget::sectorShown() const
{
    return d->sectorShown;
}

// Lines

void KtBackGroundWidget::beginLine(const QPointF& p1, const QPointF& p2)
{
    d->line = QLineF(p1, p2);
    d->lineShown = true;
    // The repaint must be asked for before the new extent is recorded; otherwise the old extent
    // would be lost and the old line would stay on the screen.
    update(d->lineExtent | d->lineNow());
    d->lineExtent = d->lineNow();
    d->reshape(*this);
}

void KtBackGroundWidget::setLineStart(const QPointF& point)
{
    // Before the first beginLine() there is no line to move and the call changes nothing. After
    // clearLines() the kept line moves, but lineNow() is empty and nothing new is painted.
    if (d->line)
        d->line->setP1(point);
    update(d->lineExtent | d->lineNow());
    d->lineExtent = d->lineNow();
    d->reshape(*this);
}

void KtBackGroundWidget::setLineEnd(const QPointF& point)
{
    if (d->line)
        d->line->setP2(point);
    update(d->lineExtent | d->lineNow());
    d->lineExtent = d->lineNow();
    d->reshape(*this);
}

void KtBackGroundWidget::setLine(const QPointF& p1, const QPointF& p2)
{
    // Unlike beginLine(), this neither creates a line nor shows a cleared one.
    if (d->line)
        d->line = QLineF(p1, p2);
    update(d->lineExtent | d->lineNow());
    d->lineExtent = d->lineNow();
    d->reshape(*this);
}

void KtBackGroundWidget::clearLines()
{
    d->lineShown = false;
    update(d->lineExtent);
    // Forgotten so that the next line does not repaint this place again.
    d->lineExtent = QRect();
    d->reshape(*this);
}

QLineF KtBackGroundWidget::currentLine() const
{
    return d->line.value_or(QLineF(0, 0, 0, 0));
}

// Arcs

void KtBackGroundWidget::beginArc(const QPointF& corner, int radius, int startAngle, int spanAngle)
{
    // For example, corner (99.6, 50.2) with radius 40 gives the square at (100, 50) with side 80.
    d->arc = ArcShape{startAngle, spanAngle, QRect(QPoint(qRound(corner.x()), qRound(corner.y())),
                                                   QSize(2 * radius, 2 * radius))};
    d->arcShown = true;
    update(d->arcExtent | d->arcNow());
    d->arcExtent = d->arcNow();
    d->reshape(*this);
}

void KtBackGroundWidget::setArcStart(int startAngle)
{
    // Passes the kept span along; the 0 used without an arc has no effect, as setArcAngles()
    // writes only to an existing one.
    setArcAngles(startAngle, d->arc ? d->arc->spanAngle : 0);
}

void KtBackGroundWidget::setArcSpan(int spanAngle)
{
    setArcAngles(d->arc ? d->arc->startAngle : 0, spanAngle);
}

void KtBackGroundWidget::setArcAngles(int startAngle, int spanAngle)
{
    if (d->arc) {
        d->arc->startAngle = startAngle;
        d->arc->spanAngle = spanAngle;
    }
    update(d->arcExtent | d->arcNow());
    d->arcExtent = d->arcNow();
    d->reshape(*this);
}

void KtBackGroundWidget::clearArcs()
{
    d->arcShown = false;
    update(d->arcExtent);
    d->arcExtent = QRect();
    d->reshape(*this);
}

ArcShape KtBackGroundWidget::currentArc() const
{
    return d->arc.value_or(ArcShape());
}

// Sectors: their label can turn anywhere around the centre, so they repaint the whole overlay.

void KtBackGroundWidget::beginSector(const QPointF& centre, qreal radius, qreal startAngle, qreal spanAngle,
                                     qreal labelScale)
{
    SectorShape sector;
    sector.startAngle = startAngle;
    sector.spanAngle = spanAngle;
    sector.centre = QPoint(qRound(centre.x()), qRound(centre.y()));
    sector.radius = radius;
    const int side = int(2 * radius);
    // The centre is rounded first, then the square is cut to whole pixels: centre (100.4, 80.6)
    // and radius 50.5 give centre (100, 81) and a square at (49, 30) with side 101.
    sector.rect = QRect(int(sector.centre.x() - radius), int(sector.centre.y() - radius), side, side);
    sector.labelScale = int(labelScale);
    d->sector = sector;
    d->sectorShown = true;
    update();
    d->reshape(*this);
}

void KtBackGroundWidget::setSectorStart(int startAngle)
{
    setSectorAngles(startAngle, d->sector ? int(d->sector->spanAngle) : 0);
}

void KtBackGroundWidget::setSectorSpan(int spanAngle)
{
    setSectorAngles(d->sector ? int(d->sector->startAngle) : 0, spanAngle);
}

void KtBackGroundWidget::setSectorAngles(int startAngle, int spanAngle)
{
    if (d->sector) {
        d->sector->startAngle = startAngle;
        d->sector->spanAngle = spanAngle;
    }
    update();
    d->reshape(*this);
}

void KtBackGroundWidget::clearSectors()
{
    d->sectorShown = false;
    update();
    d->reshape(*this);
}

SectorShape KtBackGroundWidget::currentSector() const
{
    return d->sector.value_or(SectorShape());
}

// Works as if the sector began at angle 0, and subtracts the sine because y grows downwards.
// Centre (200, 200), radius 100 and span 90 give (217, 182).
QPoint KtBackGroundWidget::sectorLabelAnchor(const SectorShape& sector)
{
    const qreal half = qDegreesToRadians(sector.spanAngle / 2);
    return QPoint(int(sector.centre.x() + sector.radius * std::cos(half) / 4),
                  int(sector.centre.y() - sector.radius * std::sin(half) / 4));
}

// Painting

void KtBackGroundWidget::paintEvent(QPaintEvent*)
{
    const QPen pen = overlayPen(d->colour, d->width);
    // The block ends this painter before the sector's painter opens, since a widget takes only one
    // active painter at a time.
    if (d->lineShown || d->arcShown) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (d->lineShown && d->line)
            painter.drawLine(*d->line);
        // QPainter counts angles in sixteenths of a degree, so 90 becomes 1440.
        if (d->arcShown && d->arc)
            painter.drawArc(d->arc->rect, d->arc->startAngle * 16, d->arc->spanAngle * 16);
    }
    if (!d->sectorShown || !d->sector)
        return;
    const SectorShape& sector = *d->sector;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int start = int(sector.startAngle * 16);
    const int span = int(sector.spanAngle * 16);
    painter.drawPie(sector.rect, start, span);
    // The angle mark's radius grows with the sector: a square of side 200 gives 200 / 20 + 3 = 13.
    const int t = sector.rect.width() / 20 + 3;
    const QPoint middle((sector.rect.left() + sector.rect.right()) / 2, (sector.rect.top() + sector.rect.bottom()) / 2);
    painter.drawArc(QRect(middle.x() - t, middle.y() - t, 2 * t, 2 * t), start, span);

    QFont font(QStringLiteral("Arial"), 12, QFont::Bold, true);
    font.setPointSizeF(font.pointSizeF() * sector.labelScale * 1.2);
    painter.setFont(font);
    // Turns the painter about the sector's centre, not the window's corner. The angle is negated
    // because rotate() turns clockwise while the start angle counts counter-clockwise; the label
    // tilts along with it.
    painter.translate(sector.centre);
    painter.rotate(-sector.startAngle);
    painter.translate(-sector.centre);
    const QPoint anchor = sectorLabelAnchor(sector);
    // A box of 120 x 50 around the anchor; QRect includes both corner points, hence 59 and 24.
    painter.drawText(QRect(QPoint(anchor.x() - 60, anchor.y() - 25), QPoint(anchor.x() + 59, anchor.y() + 24)),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("%1°").arg(sector.spanAngle, 0, 'f', 1));
}
