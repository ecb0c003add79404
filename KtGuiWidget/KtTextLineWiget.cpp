/*
 * Paints a caption from a stored text and two colours; the setters store new values and request a
 * repaint. The strip has a minimum height but takes no width from its text, which is drawn on one
 * line without wrapping.
 */
#include "KtTextLineWiget.h"

#include <QPainter>

namespace {
constexpr int kMinimumHeight = 30;
constexpr int kTextPenWidth = 12;
constexpr int kTextPointSize = 12;
// Twice the band that shows: half of the line lies below the widget.
constexpr int kDottedLineWidth = 5;
} // namespace

struct KtTextLineWiget::Private
{
    QString text;
    QColor textColour = Qt::black;
    // Until setColor is called, whatever lies behind the strip shows through.
    QColor backgroundColour = Qt::transparent;
};

KtTextLineWiget::KtTextLineWiget(QString text, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->text = std::move(text);
    setMinimumHeight(kMinimumHeight);
}

KtTextLineWiget::~KtTextLineWiget() = default;

void KtTextLineWiget::setText(QString text)
{
    d->text = std::move(text);
    update();
}

void KtTextLineWiget::setColor(QColor textColour, QColor backgroundColour)
{
    d->textColour = textColour;
    d->backgroundColour = backgroundColour;
    update();
}

void KtTextLineWiget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background goes first, as it would cover the text and the dots.
    painter.fillRect(rect(), d->backgroundColour);
    painter.setPen(QPen(d->textColour, kTextPenWidth));
    painter.setFont(QFont(QStringLiteral("Arial"), kTextPointSize, QFont::Bold));
    painter.drawText(rect(), Qt::AlignCenter, d->text);
    painter.setPen(QPen(QBrush(Qt::gray), kDottedLineWidth, Qt::DotLine));
    // In a strip 30 high the line runs at y = 30, just under the last row, 29, so its lower part
    // is cut off.
    painter.drawLine(0, height(), width(), height());
}
