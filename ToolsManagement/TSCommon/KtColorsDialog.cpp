/*
 * The constructor builds the widgets and starts with black as the chosen colour; each show then
 * starts a timer whose slot hands the mouse to the eyedropper. While the dialog holds the grab,
 * its child buttons get no presses of their own, so the press and move handlers test the OK and
 * close areas by screen position, and the press handler clicks those buttons from code. A press
 * elsewhere samples the screen and updates selectedColor, the swatch and the text together.
 * Closing by OK, hiding and destruction each release the eyedropper.
 */
#include "KtColorsDialog.h"

#include "KtSvgTransformPng.h"
#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include "Eyedropper.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

using Vorin::Common::Eyedropper;

namespace {

constexpr int kGrabDelayMs = 300;
constexpr int kDropperSide = 30;  // also the tip's distance left of the pointer
constexpr char kPreviewStyle[] = "QToolButton{background-color:black;border-radius:%1px;border:none;}";
// %1 is the colour and %2 the radius, so the colour has to be the first arg() call.
constexpr char kPickedStyle[] = "QToolButton{background-color:%1;border-radius:%2px;border-style:solid;}";


} // namespace

// The widgets are made without a parent; adding them to the dialog's layouts gives them one, and
// the dialog then deletes them. These pointers do not own them.
struct KtColorsDialog::Private
{
    Private(QDialog& dialog, QToolButton* close)
        : closeButton(close)
        , eyedropper(dialog)
    {
    }

    QLabel* valueLabel = new QLabel;            // the picked colour as text
    QToolButton* okButton = new QToolButton;
    QToolButton* closeButton;
    QToolButton* previewButton = new QToolButton;  // disabled: the swatch
    QColor selectedColor;
    QCursor eyedropperCursor;
    Eyedropper eyedropper;
};

// createIconButton runs while d is still being built, so it must not use d.
KtColorsDialog::KtColorsDialog(QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<Private>(*this, createIconButton(QLatin1String(TSCommonResources::kCloseSvg), 20, 20)))
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over OK and close.
    setMouseTracking(true);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // paintEvent leaves the corners and a strip at the bottom unpainted; this makes them
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    const int dropper = scaleBySingle(kDropperSide);
    // The hot spot is the pixmap's lower right corner, so the picture lies up and to the left of
    // the pointer. Its lower left corner is one dropper side away, the distance pickColourAt takes
    // off; change both together.
    d->eyedropperCursor = QCursor(
        KtSvgTransformPng::instance()->toPixmap(QLatin1String(TSCommonResources::kStrawSvg), QSize(dropper, dropper)),
        dropper, dropper);
    resize(scaleByWidth(350), scaleByHeight(400));

    connect(d->closeButton, &QToolButton::clicked, this, &QDialog::reject);
    auto* topRow = new QHBoxLayout;
    topRow->addStretch(1);
    topRow->addWidget(d->closeButton);
    topRow->addSpacing(scaleByWidth(5));

    auto* colourMap = new QLabel;
    const QSize mapSize(scaleByWidth(300), scaleByHeight(270));
    colourMap->setFixedSize(mapSize);
    colourMap->setPixmap(KtSvgTransformPng::instance()->toPixmap(QLatin1String(TSCommonResources::kColorMapSvg), mapSize));

    d->selectedColor = QColor(0, 0, 0, 255);
    const int swatch = scaleBySingle(54);
    d->previewButton->setFixedSize(swatch, swatch);
    d->previewButton->setStyleSheet(QString::fromLatin1(kPreviewStyle).arg(scaleBySingle(qreal(15))));
    d->previewButton->setEnabled(false);

    d->valueLabel->setFixedSize(scaleByWidth(120), scaleByHeight(40));
    d->valueLabel->setFont(scaledFont(QStringLiteral("Arial"), 18, QFont::Bold, false));

    d->okButton->setFixedSize(scaleByWidth(91), scaleByHeight(34));
    d->okButton->setText(tr("OK"));
    d->okButton->setFont(scaledFont(QStringLiteral("Arial"), 12, QFont::Bold, false));
    d->okButton->setStyleSheet(QStringLiteral("color:white;background-color:rgb(0,0,0,200);border:none;border-radius:%1px")
                                  .arg(scaleBySingle(qreal(10))));
    connect(d->okButton, &QToolButton::clicked, this, &KtColorsDialog::on_ok_slot);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(d->previewButton);
    bottomRow->addWidget(d->valueLabel);
    bottomRow->addStretch(1);
    bottomRow->addWidget(d->okButton);
    bottomRow->addSpacing(scaleByWidth(10));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(scaleByWidth(25), 0, 0, 0);
    column->addSpacing(scaleByHeight(3));
    column->addLayout(topRow);
    column->addWidget(colourMap);
    column->addSpacing(scaleByHeight(-2));
    column->addLayout(bottomRow);
    column->addStretch();
}

QColor KtColorsDialog::selectedColor() const
{
    return d->selectedColor;
}

KtColorsDialog::~KtColorsDialog()
{
    d->eyedropper.release();
}

// w and h are design pixels, scaled separately by width and height. The button has no parent, so
// the caller owns it until a layout or parent takes it.
QToolButton* KtColorsDialog::createIconButton(const QString& iconPath, int w, int h)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(scaleByWidth(w), scaleByHeight(h)));
    button->setStyleSheet(QStringLiteral("border:none;"));
    return button;
}

// accept() hides the dialog, so release() runs again in hideEvent and once more in the destructor;
// it has to bear repeated calls.
void KtColorsDialog::on_ok_slot()
{
    d->eyedropper.release();
    setResult(QDialog::Accepted);
    accept();
}

// Hiding the dialog does not stop the timer, so this can run after a quick close.
void KtColorsDialog::onGrabMouseDelay()
{
    d->eyedropper.grabIfShown();
}

// 91 x 34 repeats the fixed size given to okButton in the constructor; a change there is needed
// here too.
bool KtColorsDialog::inOkArea(const QPoint& global) const
{
    return Eyedropper::inArea(global, d->okButton->mapToGlobal(QPoint(0, 0)), scaleByWidth(qreal(91)),
                              scaleByHeight(qreal(34)));
}

// The area starts at the button's top left corner and is larger than its 20 x 20 icon, so a near
// miss to the right or below still closes.
bool KtColorsDialog::inCloseArea(const QPoint& global) const
{
    return Eyedropper::inArea(global, d->closeButton->mapToGlobal(QPoint(0, 0)), scaleByWidth(qreal(40)),
                              scaleByHeight(qreal(30)));
}

void KtColorsDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->globalPos();
    d->eyedropper.setCursor(inOkArea(at) || inCloseArea(at) ? QCursor(Qt::ArrowCursor) : d->eyedropperCursor);
}

// The grab is taken on the press itself, so it also holds for a press that comes before the timer
// fires. click() emits clicked synchronously: the dialog has already been accepted or rejected
// when it returns.
void KtColorsDialog::mousePressEvent(QMouseEvent* event)
{
    grabMouse();
    const QPoint at = event->globalPos();
    if (inOkArea(at)) {
        d->okButton->click();
        return;
    }
    if (inCloseArea(at)) {
        d->eyedropper.restoreCursor();
        d->closeButton->click();
        releaseMouse();
        return;
    }
    pickColourAt(at);
}

// At scale 1 a press at x = 500 samples x = 470 on the same row; at scale 1.5 it samples x = 455.
// The screen is looked up from the pointer, not the tip, so a tip that crosses the left edge still
// belongs to the pointer's screen.
void KtColorsDialog::pickColourAt(const QPoint& global)
{
    const QPoint tip(static_cast<int>(global.x() - scaleBySingle(qreal(kDropperSide))), global.y());
    const QColor picked = Eyedropper::pixelAt(tip, ToolScreen::screenAt(QCursor::pos()));
    // An invalid sample keeps the previous colour, swatch and text, so the three stay in step.
    if (!picked.isValid())
        return;
    d->selectedColor = picked;
    const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(picked.red()).arg(picked.green()).arg(picked.blue());
    d->previewButton->setStyleSheet(QString::fromLatin1(kPickedStyle).arg(rgb).arg(scaleBySingle(qreal(15))));
    // name() gives #rrggbb: 255, 128, 0 reads #ff8000.
    d->valueLabel->setText(picked.name());
}

void KtColorsDialog::showEvent(QShowEvent*)
{
    // QDialog's own show handling (centring over the parent) is left out on purpose: the dialog
    // stays where it was put.
    QTimer::singleShot(kGrabDelayMs, this, &KtColorsDialog::onGrabMouseDelay);
}

void KtColorsDialog::hideEvent(QHideEvent* event)
{
    // Escape and an owner's hide leave through here too, not only OK and the close button.
    d->eyedropper.release();
    QDialog::hideEvent(event);
}

void KtColorsDialog::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(QPen(QColor(179, 196, 204), 2));
    QPainterPath body;
    // At a height of 400 and scale 1 the body is 399 - 25 + 1 = 375 high, which leaves the lowest
    // 25 rows clear.
    body.addRoundedRect(QRectF(0, 0, w, static_cast<int>((h - 1) - scaleByHeight(qreal(25))) + 1), 8, 8);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(236, 240, 244));
    fill.setColorAt(1, QColor(203, 215, 221));
    painter.fillPath(body, fill);
    painter.drawPath(body);

    const qreal band = scaleByHeight(qreal(30));
    QLinearGradient title(0, 0, 0, band);
    title.setColorAt(0, QColor(120, 120, 120));
    title.setColorAt(0.5, QColor(43, 43, 43));
    title.setColorAt(1, QColor(120, 120, 120));
    QPainterPath titleBand;
    titleBand.addRect(QRectF(0, 0, w, scaleByHeight(30) + 1));
    // Intersecting with the body keeps the rounded top corners; a plain rectangle would paint over
    // them. The strip is one pixel higher than the gradient, which continues its last colour
    // there.
    painter.fillPath(body.intersected(titleBand), title);

    painter.setFont(scaledFont(QStringLiteral("Arial"), 12, QFont::Bold, false));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(scaleByWidth(qreal(10)), 0, static_cast<int>(w - scaleByWidth(qreal(20))), band),
                     Qt::AlignCenter, tr("Select Color"));
    painter.restore();
}
