/*
 * Runs one lasso for each startCapture call. A press outside the exit sign starts the outline,
 * moves add points and repaint, and the release clips the stored picture with those points and
 * emits the cut. Because the window is reused, the points and the drawing flag are reset both at
 * the start and after a release.
 */
#include "widget/KtIrregularCapture.h"

#include "core/ProgramFlags.h"
#include "widget/UiKitConstants.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KtIrregularCapture::KtIrregularCapture(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

KtIrregularCapture::~KtIrregularCapture() = default;

void KtIrregularCapture::startCapture(const QPixmap& desktop)
{
    modalDialogOpen = true;
    const QRect screen = KtScreenProbe::screenUnderCursor();
    setFixedSize(screen.size());
    move(screen.topLeft());
    m_drawing = false;
    m_points.clear();
    m_desktop = desktop;

    const QPixmap sign{QLatin1String(UiKit::kLassoExitPng)};
    const QSize signSize(KtScaleRule::scaled(sign.width(), getScreenWidthFactor()),
                         KtScaleRule::scaled(sign.height(), getScreenHeightFactor()));
    m_exitSign = sign.scaled(signSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centred on the picture: one 1920 pixels wide with a sign 100 wide puts the sign's left edge
    // at 910.
    m_exitRect = QRect(QPoint((m_desktop.width() - signSize.width()) / 2, (m_desktop.height() - signSize.height()) / 2),
                       signSize);
    show();
}

void KtIrregularCapture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_desktop);
    painter.setPen(QPen(QBrush(Qt::blue), KtScaleRule::scaledF(2, getScreenScaleFactor()), Qt::SolidLine, Qt::FlatCap,
                        Qt::BevelJoin));
    // The veil goes over the picture but under the exit sign and the outline, which therefore keep
    // their full brightness.
    painter.fillRect(QRect(0, 0, m_desktop.width(), m_desktop.height()), QColor(0, 0, 0, 100));
    if (!m_drawing)
        painter.drawPixmap(m_exitRect, m_exitSign);
    painter.setRenderHint(QPainter::Antialiasing);
    // Open on screen: the segment back to the first point is not drawn.
    if (m_points.size() >= 2)
        painter.drawPolyline(m_points);
}

void KtIrregularCapture::mousePressEvent(QMouseEvent* event)
{
    // buttons() holds every button that is down, so a left press while another button is held is
    // ignored too.
    if (event->buttons() != Qt::LeftButton)
        return;
    if (m_exitRect.contains(event->localPos().toPoint())) {
        close();
        return;
    }
    // The press adds no point itself; the outline begins with the first move.
    m_drawing = true;
}

void KtIrregularCapture::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing)
        return;
    m_points.append(event->localPos().toPoint());
    update();
}

void KtIrregularCapture::mouseReleaseEvent(QMouseEvent*)
{
    QPainterPath outline;
    outline.addPolygon(m_points);
    // Where the outline crosses itself, areas enclosed an even number of times are left out of the
    // cut.
    outline.setFillRule(Qt::OddEvenFill);

    QImage cut(m_desktop.size(), QImage::Format_ARGB32);
    // Pixels outside the clip are never painted, so this fill is what makes them transparent in
    // the result.
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setClipPath(outline, Qt::ReplaceClip);
    painter.drawPixmap(0, 0, m_desktop);
    painter.setClipping(false);
    painter.end();
    // An empty outline has an empty bounding rectangle, which copies the whole picture.
    const QPixmap finished = QPixmap::fromImage(cut).copy(m_points.boundingRect());

    // Hiding runs hideEvent at once, so receivers of the signal find the window gone and the modal
    // flag already cleared.
    hide();
    emit on_finishCapture_signal(finished);
    update();
    // Cleared only after the signal, so a directly connected receiver can still read outline().
    m_points.clear();
    m_drawing = false;
}

void KtIrregularCapture::hideEvent(QHideEvent* event)
{
    // A release, the exit sign and a close by the window manager all end the overlay's modal time.
    modalDialogOpen = false;
    QWidget::hideEvent(event);
}
