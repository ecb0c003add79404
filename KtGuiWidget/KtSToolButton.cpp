/*
 * Draws a tool button as a coloured rounded plate with centred text, optionally ringed by a band.
 * The setters store their values in Private and paintEvent reads them, but it draws only after
 * setBlackBackGround(true). Border sizes are scaled when they are set, corner radii at each paint.
 * For changing colours, setLoopColor must supply the list before setBackGroundLoopColor picks from
 * it.
 */
#include "KtSToolButton.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"
#include "KtScreenProbe.h"
#include "KtToolButtonLook.h"
#include "platform/KtCheck.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

KtScaleRule::Factors sToolButtonFactors()
{
    // The one place that names the screen group, so font, borders and sizes share the same
    // factors.
    return KtMeasuredScreen::factors(KtScreenGroup::SToolButton);
}

constexpr int kDesignPointSize = 9;

QFont defaultFont()
{
    const float f = sToolButtonFactors().single;
    const float s = KtScreenProbe::dpiScale();
    const float scaledSize = static_cast<float>(static_cast<double>(f) * kDesignPointSize);
    // The size is cut to a whole number: with a factor of 1.5 and a dpi scale of 1, 9 becomes 13.5
    // and then 13.
    return QFont(QStringLiteral("Arial"), static_cast<int>(static_cast<double>(s) * scaledSize), 50);
}

// A rectangle with rounded corners made of straight lines and quadratic curves.
QPainterPath plateOutline(qreal left, qreal top, qreal right, qreal bottom, qreal rx, qreal ry)
{
    QPainterPath path;
    // Starts at the right end of the top edge and runs left, down, right and up again. Each corner
    // point is the control point of its curve, and the last curve ends where the path began.
    path.moveTo(right - rx, top);
    path.lineTo(left + rx, top);
    path.quadTo(left, top, left, top + ry);
    path.lineTo(left, bottom - ry);
    path.quadTo(left, bottom, left + rx, bottom);
    path.lineTo(right - rx, bottom);
    path.quadTo(right, bottom, right, bottom - ry);
    path.lineTo(right, top + ry);
    path.quadTo(right, top, right - rx, top);
    return path;
}

QLinearGradient plateGradient(qreal left, qreal top, qreal right, qreal bottom, const QColor& color)
{
    QLinearGradient gradient(left, top, right, bottom);
    // Both stops hold the same colour, so the area is filled evenly.
    gradient.setColorAt(0, color);
    gradient.setColorAt(0.9, color);
    return gradient;
}

} // namespace

struct KtSToolButton::Private
{
    // Switches all painting on; while it is false the button shows nothing.
    bool blackBackground = false;
    QString text;
    QColor fontColor = QColor(255, 255, 255);
    QFont font;
    QColor backgroundColor = QColor(18, 13, 12);
    QColor borderColor = QColor(0, 0, 0);
    int borderHeight = 0;  // screen pixels
    int borderWidth = 0;   // screen pixels
    bool startupBorder = false;
    QList<QColor> loopColors;
    // Index of the colour that the next call with -1 takes.
    int loopIndex = 0;
};

KtSToolButton::KtSToolButton(QWidget* parent)
    : QToolButton(parent)
    , d(std::make_unique<Private>())
{
    d->font = defaultFont();
}

KtSToolButton::~KtSToolButton() = default;

void KtSToolButton::setBlackBackGround(bool black)
{
    d->blackBackground = black;
    update();
}

void KtSToolButton::setStartupBoarder(bool startup)
{
    d->startupBorder = startup;
    update();
}

void KtSToolButton::setFontColor(QColor color)
{
    d->fontColor = color;
    update();
}

void KtSToolButton::setBoarderColor(QColor color)
{
    d->borderColor = color;
    update();
}

void KtSToolButton::setTextName(QString text)
{
    d->text = text;
    update();
}

void KtSToolButton::setBackGroundColor(QColor color)
{
    d->backgroundColor = color;
    // A colour set by hand restarts the cycle, so the next call with -1 takes the first colour of
    // the list.
    d->loopIndex = 0;
    update();
}

void KtSToolButton::set4KFont(QFont font)
{
    // Kept as given, without scaling, so the caller passes a size that already suits the screen.
    d->font = font;
}

QFont KtSToolButton::textFont() const
{
    return d->font;
}

QString KtSToolButton::textName() const
{
    return d->text;
}

void KtSToolButton::setBoarderHeight(int h)
{
    // Scaled once, with the factor valid at the time of the call.
    d->borderHeight = KtScaleRule::scaled(h, sToolButtonFactors().height);
    update();
}

void KtSToolButton::setBoarderWidth(int w)
{
    d->borderWidth = KtScaleRule::scaled(w, sToolButtonFactors().width);
    update();
}

void KtSToolButton::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, sToolButtonFactors(), w, h);
}

void KtSToolButton::set4KIconSize(int w, int h)
{
    KtScaledSize::setIconSize(this, sToolButtonFactors(), w, h);
}

void KtSToolButton::set4KRectSize(int w, int h)
{
    KtScaledSize::setRectSize(this, sToolButtonFactors(), w, h);
}

void KtSToolButton::set4KRectIconSize(int w, int h)
{
    KtScaledSize::setRectIconSize(this, sToolButtonFactors(), w, h);
}

void KtSToolButton::setNoBorder()
{
    KtToolButtonLook::applyNoBorder(this);
}

void KtSToolButton::setTransparentAndNoBorder()
{
    KtToolButtonLook::applyTransparentAndNoBorder(this);
}

void KtSToolButton::setLoopColor(QList<QColor> colors)
{
    // The old index could lie beyond the end of a shorter new list. The shown colour stays until
    // setBackGroundLoopColor is called.
    d->loopIndex = 0;
    d->loopColors = colors;
}

void KtSToolButton::setBackGroundLoopColor(int n)
{
    const int count = d->loopColors.size();
    // An n of 1 or more picks a colour by position and -1 takes the next in turn. The list must
    // not be empty, since the count is used as a divisor.
    KT_CHECK(count > 0 && (n == -1 || n >= 1), return);
    // After setLoopColor the index is 0, so it always lies in the list.
    const int index = n == -1 ? d->loopIndex : (n - 1) % count;
    // Set directly, because setBackGroundColor would reset the index. With three colours, n = 5
    // gives (5 - 1) % 3 = 1 and leaves the index at 2; a following -1 takes colour 2 and wraps to
    // 0.
    d->backgroundColor = d->loopColors.at(index);
    d->loopIndex = index + 1 == count ? 0 : index + 1;
    update();
}

void KtSToolButton::paintEvent(QPaintEvent*)
{
    // QToolButton's own painting is not called either, so icon and frame do not appear.
    if (!d->blackBackground)
        return;

    const KtScaleRule::Factors f = sToolButtonFactors();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const qreal rx = KtScaleRule::scaledF(10, f.width);
    const qreal ry = KtScaleRule::scaledF(10, f.height);
    const int halfBorderWidth = d->borderWidth / 2;
    const int halfBorderHeight = d->borderHeight / 2;
    const qreal left = halfBorderWidth;
    const qreal top = halfBorderHeight;
    // Half the border lies on each side: a width of 100 and a border of 10 give a plate from 5 to
    // 95. With an odd border the extra pixel falls on the right, so a border of 5 gives 2 to 97.
    const qreal right = w - d->borderWidth + halfBorderWidth;
    const qreal bottom = h - d->borderHeight + halfBorderHeight;
    const QPainterPath plate = plateOutline(left, top, right, bottom, rx, ry);
    painter.fillPath(plate, plateGradient(left, top, right, bottom, d->backgroundColor));

    if (d->startupBorder) {
        // A band 3 design pixels wide on every side around the plate.
        const int left2 = static_cast<int>(halfBorderWidth - KtScaleRule::scaledF(3, f.width));
        const int top2 = static_cast<int>(halfBorderHeight - KtScaleRule::scaledF(3, f.height));
        // With factors of 1, a width of 100 and a border of 10, the outer edge runs from 2 to 98
        // around a plate from 5 to 95. With no border it would run from -3 to 103 and be clipped
        // by the widget.
        const int right2 = left2 + static_cast<int>(w - d->borderWidth + KtScaleRule::scaledF(6, f.width));
        const int bottom2 = top2 + static_cast<int>(h - d->borderHeight + KtScaleRule::scaledF(6, f.height));
        const QPainterPath band = plateOutline(left2, top2, right2, bottom2, rx, ry).subtracted(plate);
        // The border colour shows only where the background colour is not opaque.
        painter.fillPath(band, d->borderColor);
        painter.fillPath(band, plateGradient(left2, top2, right2, bottom2, d->backgroundColor));
    }

    painter.save();
    painter.setPen(QPen(d->fontColor, 2));
    painter.setFont(d->font);
    // Centred in the whole button and drawn last, so it lies on top of plate and band.
    painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, d->text);
    painter.restore();
}
