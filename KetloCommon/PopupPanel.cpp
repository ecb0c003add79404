/*
 * Draws a popup's panel in layers with QPainter: dark title shape, panel body, black band, then
 * the title text. Setters only store values in the private struct, and paintEvent reads them back
 * together with the screen rule, so each repaint works out its sizes anew. The order of the layers
 * matters, since the band and the text must land on top of the body.
 */
#include "PopupPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace Vorin::Common {

namespace {

const QColor kTitleColour(18, 13, 12);

// Rounded top corners, square bottom corners, from the top edge down to `bottom`.
QPainterPath titlePath(qreal w, qreal rx, qreal ry, qreal bottom)
{
    QPainterPath path;
    path.moveTo(w - rx, 0);
    path.lineTo(rx, 0);
    // The control point is the corner itself, which rounds it.
    path.quadTo(0, 0, 0, ry);
    path.lineTo(0, bottom);
    // Here the control point equals the current point, so the curve is a straight line and the
    // corner stays square.
    path.quadTo(0, bottom, rx, bottom);
    path.lineTo(w, bottom);
    path.quadTo(w, bottom, w, bottom - ry);
    path.lineTo(w, ry);
    path.quadTo(w, 0, w - rx, 0);
    return path;
}

// Square top corners at `top`, rounded bottom corners at `bottom`.
QPainterPath bodyPath(qreal w, qreal rx, qreal ry, qreal top, qreal bottom)
{
    QPainterPath path;
    path.moveTo(w - rx, top);
    path.lineTo(0, top);
    path.quadTo(0, top, 0, top + ry);
    path.lineTo(0, bottom - ry);
    path.quadTo(0, bottom, rx, bottom);
    path.lineTo(w - rx, bottom);
    path.quadTo(w, bottom, w, bottom - ry);
    path.lineTo(w, top);
    path.quadTo(w, top, w - rx, top);
    return path;
}

// Both stops hold the same colour, so the end points have no visible effect.
QLinearGradient solidGradient(const QPointF& from, const QPointF& to, const QColor& colour)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour);
    return gradient;
}

} // namespace

struct PopupPanel::Private
{
    explicit Private(const ScreenRule& screenRule) : rule(screenRule) {}

    // A copy, so the caller's rule need not outlive the panel.
    const ScreenRule rule;
    int titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString title;
    QColor color = QColor(214, 214, 214);
};

PopupPanel::PopupPanel(const ScreenRule& rule, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(rule))
{
}

// Defined here, where Private is complete, as unique_ptr needs that to delete it.
PopupPanel::~PopupPanel() = default;

void PopupPanel::setTitle(const QString& title)
{
    d->title = title;
}

void PopupPanel::setTitleAlignment(int alignment)
{
    d->titleAlignment = alignment;
}

void PopupPanel::setColor(const QColor& color)
{
    d->color = color;
}

const QString& PopupPanel::title() const
{
    return d->title;
}

int PopupPanel::titleAlignment() const
{
    return d->titleAlignment;
}

const QColor& PopupPanel::color() const
{
    return d->color;
}

void PopupPanel::paintEvent(QPaintEvent*)
{
    const ScreenRule& rule = d->rule;
    const qreal w = width();
    const qreal h = height();
    const qreal rx = rule.widthF(8);
    const qreal ry = rule.heightF(8);
    const int band = rule.height(35);
    const int titleBottom = rule.height(58);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The title part reaches below the band, under the body: it shows only where the panel
    // colour is not opaque.
    const QPainterPath title = titlePath(w, rx, ry, titleBottom);
    painter.save();
    painter.setBrush(solidGradient(QPointF(0, 0), QPointF(0, h), kTitleColour));
    painter.fillPath(title, kTitleColour);
    painter.drawPath(title);
    painter.restore();

    painter.save();
    // Both terms are truncated, so the body can end short of the panel's edge: with h = 300 and a
    // height factor of 1.3, int(254.5) + 45 = 299, while a factor of 1 gives 300.
    const qreal bodyBottom = int(h - rule.heightF(35)) + band;
    const QPainterPath body = bodyPath(w, rx, ry, band, bodyBottom);
    painter.setBrush(solidGradient(QPointF(0, band), QPointF(w, bodyBottom), d->color));
    // fillPath and the brush of drawPath both lay the colour on, so a half opaque panel colour
    // covers about three quarters; drawPath also strokes the outline with the default pen.
    painter.fillPath(body, d->color);
    painter.drawPath(body);
    painter.restore();

    QPainterPath bandRect;
    bandRect.addRect(QRectF(0, 0, w, rule.heightF(35)));
    QLinearGradient black(QPointF(0, 0), QPointF(0, 35));
    for (const qreal stop : {0.0, 0.5, 1.0})
        black.setColorAt(stop, Qt::black);
    // Cutting the band with the title shape keeps its top corners rounded.
    painter.fillPath(bandRect.intersected(title), black);

    painter.setPen(QPen(Qt::white, 2));
    painter.setFont(rule.font(QStringLiteral("Arial"), 12, 75));
    // Ten design units stay free on either side: at factor 1 a 400 wide panel gives the text x =
    // 10 to 390.
    const QRectF titleRect(rule.width(10), 0, int(w - rule.widthF(20)), band);
    painter.drawText(titleRect, d->title, QTextOption(Qt::Alignment(d->titleAlignment)));
}

} // namespace Vorin::Common
