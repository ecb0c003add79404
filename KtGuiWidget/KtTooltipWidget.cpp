/*
 * Draws a speech bubble around a text. setText measures the text and resizes the widget, and
 * paintEvent works out the box, the pointer and the text position from the current width and
 * height.
 */
#include "KtTooltipWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

struct KtTooltipWidget::Private
{
    QStaticText text;
    QColor textColour = Qt::black;
    QFont font;
    // Not read before setText has filled it, because paintEvent returns early while the text is
    // empty.
    QSizeF textSize = QSizeF(-1, -1);
};

KtTooltipWidget::KtTooltipWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(64, 46);
}

KtTooltipWidget::~KtTooltipWidget() = default;

void KtTooltipWidget::setText(QString text, const QFont& font)
{
    d->font = font;
    d->text.setText(text);
    // Lays the text out in this font; without it, size() below would measure with the default
    // font.
    d->text.prepare(QTransform(), font);
    d->textSize = d->text.size();
    // An 80 x 16 text gives 105 x 66; a narrow one is held at the minimum width of 64.
    resize(static_cast<int>(d->textSize.width() + 25), static_cast<int>(d->textSize.height() + 50));
    update();
}

QString KtTooltipWidget::text() const
{
    return d->text.text();
}

void KtTooltipWidget::setTextColor(QColor colour)
{
    d->textColour = colour;
    update();
}

void KtTooltipWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // For a height of 66 the box takes 59 and the pointer 7, with its tip at x = 14.
    const int body = (h * 9) / 10;
    const int pointer = h - body;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Roundness in percent of half the side, chosen so that the corners stay circular.
    QPainterPath bubble;
    if (body < w)
        bubble.addRoundedRect(QRectF(0, 0, w, body), pointer * body / w, pointer, Qt::RelativeSize);
    else
        bubble.addRoundedRect(QRectF(0, 0, w, body), pointer, pointer * w / body, Qt::RelativeSize);
    QPainterPath tip;
    tip.moveTo(pointer, body);
    tip.lineTo(2 * pointer, h);
    tip.lineTo(3 * pointer, body);
    tip.closeSubpath();
    // Merging the two shapes keeps the border from running across the pointer's base.
    const QPainterPath outline = bubble.united(tip).simplified();
    painter.setPen(QPen(QColor(171, 203, 240), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);

    if (d->text.text().isEmpty())
        return;
    painter.setPen(d->textColour);
    painter.setFont(d->font);
    const float x = (w - 1) / 2 - static_cast<float>(d->textSize.width()) * 0.5f;
    // Centred in the box alone, not the full height: box 59 and text 16 give 29 - 8 = 21.
    const float y = (body - 1) / 2 - static_cast<float>(d->textSize.height()) * 0.5f;
    painter.drawStaticText(static_cast<int>(x) + 1, static_cast<int>(y), d->text);
}
