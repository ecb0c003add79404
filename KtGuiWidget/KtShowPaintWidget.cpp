/*
 * Paints a pen preview from a private copy of the pen. The setters change that copy and request a
 * repaint, and paintEvent reads just its colour and width, so dash style or cap make no
 * difference.
 */
#include "KtShowPaintWidget.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kGlossAlpha = 30;
} // namespace

struct KtShowPaintWidget::Private
{
    QPen pen;
};

KtShowPaintWidget::KtShowPaintWidget(const QPen& pen, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->pen = pen;
}

KtShowPaintWidget::~KtShowPaintWidget() = default;

void KtShowPaintWidget::ChangeColor(QColor color)
{
    d->pen.setColor(color);
    update();
}

void KtShowPaintWidget::ChangeColorAlph(int alpha)
{
    QColor color = d->pen.color();
    // 300 becomes 255 and -5 becomes 0.
    color.setAlpha(qBound(0, alpha, 255));
    d->pen.setColor(color);
    update();
}

void KtShowPaintWidget::ChangeWidth(int width)
{
    d->pen.setWidth(width);
    update();
}

void KtShowPaintWidget::ChangePen(const QPen& pen)
{
    d->pen = pen;
    update();
}

void KtShowPaintWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int p = d->pen.width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient disc(0, 0, 0, h);
    disc.setColorAt(0, QColor(203, 215, 221));
    disc.setColorAt(1, Qt::white);
    painter.setBrush(disc);
    painter.drawEllipse(0, 0, w, h);

    // Width 0 is a legal pen in Qt; the bare disc is then the whole preview.
    if (p <= 0)
        return;
    // In a 60 x 60 widget a pen of 20 gives a dot from (20, 20). A pen wider than the widget gives
    // a negative corner, and the widget's edges cut the dot.
    const QRect dot((w - p) / 2, (h - p) / 2, p, p);
    painter.setBrush(d->pen.color());
    painter.drawEllipse(dot);
    QLinearGradient gloss(dot.topLeft(), QPoint(dot.left(), dot.top() + p));
    gloss.setColorAt(0, QColor(255, 255, 255, kGlossAlpha));
    gloss.setColorAt(1, QColor(0, 0, 0, kGlossAlpha));
    painter.setBrush(gloss);
    painter.drawEllipse(dot);
}
