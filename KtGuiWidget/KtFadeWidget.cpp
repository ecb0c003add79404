/*
 * Two time lines drive the panel one after the other: showExpan starts the slide, whose last
 * frames start the widening, whose last frames set the expanded flag. Both slots compute geometry
 * from the current frame, so skipped frames do no harm. paintEvent reads the flag to choose
 * between two shapes of the pointer. The anchor and full size have to be set before showExpan.
 */
#include "KtFadeWidget.h"

#include "KtPanelLook.h"
#include "KtToolButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimeLine>

namespace {

constexpr int kPhaseMs = 100;
constexpr int kStripWidth = 20;
// The slide's starting offsets equal the factors in onShow times 100 (0.1 and 0.6); change them
// together or the panel jumps at the first frame.
constexpr int kSlideX = 10;
constexpr int kSlideY = 60;
constexpr int kLastFrame = 99;  // a phase counts as over from this frame on
constexpr int kPointerHeight = 25;
const QColor kPanelEdge(203, 215, 221);
const QColor kDark = KtPanelLook::kTitleBarMiddle;

void setUpTimeLine(QTimeLine& line, QEasingCurve::Type curve)
{
    // With 0 to 100 the frame number is a percentage, which the arithmetic in both slots and
    // kLastFrame rely on.
    line.setFrameRange(0, 100);
    line.setDuration(kPhaseMs);
    line.setEasingCurve(curve);
}

} // namespace

struct KtFadeWidget::Private
{
    bool mirror = false;  // a right-anchored variant is not offered
    bool expanded = false;
    int anchorX = 0;
    int anchorY = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    QTimeLine slide;
    QTimeLine widen;
    QString title;
    std::unique_ptr<KtToolButton> closeButton;
    std::unique_ptr<QHBoxLayout> titleRow;
};

KtFadeWidget::KtFadeWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setUpTimeLine(d->slide, QEasingCurve::InCurve);
    setUpTimeLine(d->widen, QEasingCurve::Linear);
    connect(&d->slide, &QTimeLine::frameChanged, this, &KtFadeWidget::onShow);
    connect(&d->widen, &QTimeLine::frameChanged, this, &KtFadeWidget::onExpansion);

    // The row holds the button without owning it; the row goes first on destruction.
    d->closeButton = std::make_unique<KtToolButton>();
    d->closeButton->setTransparentAndNoBorder();
    d->closeButton->setIcon(QIcon(QStringLiteral(":/resources/images/close.png")));
    d->closeButton->setIconSize(QSize(20, 20));
    connect(d->closeButton.get(), &QToolButton::clicked, this, &QWidget::close);
    d->titleRow = std::make_unique<QHBoxLayout>();
    d->titleRow->addStretch();
    d->titleRow->addWidget(d->closeButton.get());
}

KtFadeWidget::~KtFadeWidget()
{
    // The row and the button both go before the QWidget base deletes its children. Each leaves its
    // parent as it is destroyed, so neither is deleted twice when a subclass has installed the
    // row.
    d->titleRow.reset();
}

void KtFadeWidget::setOriPos(int x, int y)
{
    d->anchorX = x;
    d->anchorY = y;
}

void KtFadeWidget::setOriSize(int w, int h)
{
    d->fullWidth = w;
    d->fullHeight = h;
}

void KtFadeWidget::setTitle(const QString& title)
{
    d->title = title;
}

void KtFadeWidget::showExpan()
{
    d->expanded = false;
    resize(kStripWidth, height());
    // Placed before show() so that the strip first appears where the slide begins: an anchor of
    // (100, 50) gives (110, 110).
    move(d->anchorX + kSlideX, d->anchorY + kSlideY);
    show();
    // Both phases are stopped, since a restart during the widening would otherwise slide and widen
    // at once.
    d->slide.stop();
    d->widen.stop();
    d->slide.start();
}

KtToolButton* KtFadeWidget::closeButton() const
{
    return d->closeButton.get();
}

QHBoxLayout* KtFadeWidget::titleRowLayout() const
{
    return d->titleRow.get();
}

void KtFadeWidget::onShow()
{
    const int f = d->slide.currentFrame();
    // The offset shrinks to nothing: (10, 60) at frame 0, (5, 30) at frame 50, and the anchor
    // itself at frame 100.
    move(d->anchorX + static_cast<int>((100 - f) * 0.1), d->anchorY + static_cast<int>((100 - f) * 0.6));
    // Frames 99 and 100 may both arrive; the state test keeps the second from starting a running
    // time line again.
    if (f >= kLastFrame && d->widen.state() != QTimeLine::Running)
        d->widen.start();
}

void KtFadeWidget::onExpansion()
{
    const int f = d->widen.currentFrame();
    // Grows linearly from the strip: for a full width of 320, frame 0 gives 20, frame 50 gives 170
    // and frame 100 gives 320. The full height applies from the first of these calls; during the
    // slide the panel keeps its earlier height.
    resize(static_cast<int>(f * (d->fullWidth - kStripWidth) / 100.0 + kStripWidth), d->fullHeight);
    if (f >= kLastFrame) {
        d->expanded = true;
        // The pointer changes shape now, and a resize to an unchanged size would cause no repaint.
        update();
    }
}

void KtFadeWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The 25 pixels below the body are left for the pointer.
    const QPainterPath body = KtPanelLook::roundedBody(QRectF(0, 0, w, h - kPointerHeight), 8);
    painter.save();
    painter.setPen(QPen(KtPanelLook::kOutline, 2));
    painter.fillPath(body, KtPanelLook::bodyGradient(h));
    painter.drawPath(body);
    KtPanelLook::fillBand(painter, body, 26, 25, KtPanelLook::kTitleBarEdge, KtPanelLook::kTitleBarMiddle);

    painter.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRect(10, 0, w - 20, 25), Qt::AlignVCenter | Qt::AlignLeft, d->title);
    // Drops the white title pen, so the pointer below is outlined with the painter's default pen.
    painter.restore();

    // The light patches cover the body's lower left outline, so the pointer seems to grow out of it.
    if (!d->expanded) {
        painter.save();
        painter.fillRect(QRect(QPoint(-2, h - 30), QPoint(17, h - 14)), kPanelEdge);
        painter.drawLine(-2, h - 30, -2, h - 14);
        painter.drawLine(20, h - 25, 17, h - 14);
        painter.drawLine(10, h - 25, 20, h - 25);
        painter.restore();
        painter.setBrush(kDark);
        painter.drawEllipse(QRect(2, h - 25, 20, 15));
    } else {
        painter.save();
        painter.fillRect(QRect(QPoint(-2, h - 30), QPoint(12, h - 18)), kPanelEdge);
        painter.drawLine(-2, h - 30, -2, h - 18);
        painter.restore();
        QPainterPath pointer(QPointF(20, h - 25));
        // The curve runs from (20, h - 25) to (20, h) and bulges left to about x = 0; closing it
        // adds the straight right edge.
        pointer.cubicTo(QPointF(2, h - 25), QPointF(-15, h - 17), QPointF(20, h));
        pointer.closeSubpath();
        painter.setBrush(kDark);
        painter.drawPath(pointer);
    }
}
