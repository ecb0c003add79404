/*
 * Lets the user take a colour from the screen by routing mouse input through the dialog itself.
 * showEvent starts a delayed grab; from then on moves choose the cursor and presses either trigger
 * a button or read a pixel into m_color, the swatch and the label. Because the grab keeps mouse
 * events from the child buttons, the handlers compare global positions with the button areas and
 * click the buttons from code. Each way out ends in m_eyedropper.release(), which can run several
 * times for one dialog and has to bear that.
 */
#include "widget/KtColorsDialog.h"

#include "core/ProgramFlags.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtDialogFrame.h"
#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "GuiUtils.h"
#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSLabel.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtVBoxLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

using Vorin::Common::Eyedropper;

namespace {

constexpr int kGrabDelayMs = 300;
// Design sizes of the two areas where the pointer is an arrow and a press is not a pick.
constexpr int kOkWidth = 91;
constexpr int kOkHeight = 34;
constexpr int kCloseWidth = 40;
constexpr int kCloseHeight = 30;
constexpr int kTransparentBottom = 25;
constexpr int kTitleBand = 30;


QCursor strawCursor()
{
    // The hot spot is pixel (5, 30) of the picture: that point, and not the picture's corner, is
    // the position the mouse events report.
    const QImage straw = Vorin::Common::GuiUtils::adjustHue(QImage(QLatin1String(UiKit::kStrawPng)), Qt::white,
                                                           QColor(0, 129, 200), 40);
    return QCursor(QPixmap::fromImage(straw), 5, 30);
}

} // namespace

KtColorsDialog::KtColorsDialog(QWidget* parent)
    : QDialog(parent)
    , m_pColorLabel(new KtLabel)
    , m_pOkButton(new KtSToolButton)
    , m_pCloseButton(createSvgToolButton(QLatin1String(UiKit::kCloseSvg), 23, 23))
    , m_pColorButton(createSvgToolButton(QLatin1String(UiKit::kColorSvg), QLatin1String(UiKit::kColorBackgroundSvg),
                                         54, 54))
    , m_strawCursor(strawCursor())
    , m_eyedropper(*this)
{
    // Without tracking, moves would arrive only while a button is held, and the cursor would not
    // change on the way to a button.
    setMouseTracking(true);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    const float f = getScreenScaleFactor();
    resize(scaled(350, fw), scaled(400, fh));

    auto* topRow = new KtHBoxLayout;
    topRow->addStretch(1);
    topRow->addWidget(m_pCloseButton);
    topRow->add4KSpacing(5);
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &QDialog::reject);

    auto* colorMap = new KtSLabel;
    colorMap->set4KFixedSize(300, 270);
    colorMap->set4KPixmap(QLatin1String(UiKit::kColorMapSvg));
    colorMap->setScaledContents(true);

    // The swatch is a button used only as a display: selected for its overlay and disabled so that
    // it takes no clicks. Its first white is not a pick, as m_color stays invalid until a pixel is
    // read.
    m_pColorButton->setIconOffset(2);
    m_pColorButton->setIconInset(4);
    m_pColorButton->setColorType(KtSvgToolButton::Color);
    m_pColorButton->setSelectedState(true);
    m_pColorButton->setOverlayPlain(true);
    m_pColorButton->setIconColor(QStringLiteral("#ffffff"));
    m_pColorButton->setEnabled(false);

    m_pColorLabel->set4KFixedSize(120, 40);
    m_pColorLabel->setFont(KtFont(QStringLiteral("Arial"), 18, 75));

    m_pOkButton->setTextName(tr("OK"));
    m_pOkButton->set4KFixedSize(kOkWidth, kOkHeight);
    m_pOkButton->setBlackBackGround(true);
    // The cast drops the fraction: a DPI scale of 1.25 and a factor of 1.5 give 22.5, so 22
    // points.
    const int okPoints = static_cast<int>(KtScreenProbe::dpiScale() * (12 * f));
    m_pOkButton->set4KFont(QFont(QStringLiteral("Arial"), okPoints, 75));
    connect(m_pOkButton, &QAbstractButton::clicked, this, &KtColorsDialog::on_ok_slot);

    auto* bottomRow = new KtHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(m_pColorButton);
    bottomRow->addWidget(m_pColorLabel);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_pOkButton);
    bottomRow->add4KSpacing(10);

    auto* column = new KtVBoxLayout;
    // Qt reverses the rows for a right-to-left layout but does not mirror margins, so the indent
    // has to change sides by hand.
    if (rightToLeftFlag)
        column->set4KContentsMargins(0, 0, 25, 0);
    else
        column->set4KContentsMargins(25, 0, 0, 0);
    column->add4KSpacing(3);
    column->addLayout(topRow);
    column->addWidget(colorMap);
    column->add4KSpacing(-2);
    column->addLayout(bottomRow);
    column->addStretch();
    // Makes the dialog the parent of the widgets above, which were created without one.
    setLayout(column);
}

KtColorsDialog::~KtColorsDialog()
{
    // Needed although hideEvent releases too: once this destructor has finished, a hide from the
    // QDialog destructor no longer reaches the override in this class.
    m_eyedropper.release();
}

void KtColorsDialog::on_ok_slot()
{
    // Comes before accept so that mouse and cursor are free by the time the caller's exec returns.
    m_eyedropper.release();
    setResult(QDialog::Accepted);
    accept();
}

void KtColorsDialog::onGrabMouseDelay()
{
    m_eyedropper.grabIfShown();
}

// Works in global coordinates because, under the grab, presses from anywhere on the screen arrive
// here.
bool KtColorsDialog::inOkArea(const QPoint& global) const
{
    return Eyedropper::inArea(global, m_pOkButton->mapToGlobal(QPoint(0, 0)), scaledF(kOkWidth, getScreenWidthFactor()),
                              scaledF(kOkHeight, getScreenHeightFactor()));
}

bool KtColorsDialog::inCloseArea(const QPoint& global, int w, int h) const
{
    return Eyedropper::inArea(global, m_pCloseButton->mapToGlobal(QPoint(0, 0)), w, h);
}

void KtColorsDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->globalPos();
    const bool onButton = inOkArea(at)
                          || Eyedropper::inArea(at, m_pCloseButton->mapToGlobal(QPoint(0, 0)),
                                                scaledF(kCloseWidth, getScreenWidthFactor()),
                                                scaledF(kCloseHeight, getScreenHeightFactor()));
    // The arrow marks the places where a press works a button; elsewhere the eyedropper shows that
    // it takes a colour.
    m_eyedropper.setCursor(onButton ? QCursor(Qt::ArrowCursor) : m_strawCursor);
    QDialog::mouseMoveEvent(event);
}

void KtColorsDialog::mousePressEvent(QMouseEvent* event)
{
    // A press can come before the delayed grab has run, so the grab is taken here as well.
    grabMouse();
    const QPoint at = event->globalPos();
    if (inOkArea(at)) {
        // click() runs on_ok_slot before it returns. Leaving right after it keeps the button's own
        // pixel from replacing the chosen colour.
        m_pOkButton->click();
        return;
    }
    if (inCloseArea(at, kCloseWidth, kCloseHeight)) {
        // The cursor and the grab are given back around the click, which rejects the dialog
        // through its connection.
        m_eyedropper.restoreCursor();
        m_pCloseButton->click();
        releaseMouse();
    }
    // A press on the close area still takes the colour under it.
    pickColourAt(at);
}

void KtColorsDialog::pickColourAt(const QPoint& global)
{
    const QColor picked = Eyedropper::pixelAt(global, KtScreenProbe::screenUnderCursor());
    // If no pixel could be read, the previous pick stays, together with its swatch and name.
    if (!picked.isValid())
        return;
    m_color = picked;
    m_pColorButton->setIconColor(m_color.name());
    m_pColorLabel->setText(m_color.name());
}

void KtColorsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With this as the receiver, Qt drops the call if the dialog is destroyed within the delay. A
    // dialog that is merely hidden still gets it, hence the check for being shown in grabIfShown.
    QTimer::singleShot(kGrabDelayMs, this, &KtColorsDialog::onGrabMouseDelay);
}

void KtColorsDialog::hideEvent(QHideEvent* event)
{
    // Escape and an owner's hide leave through here too, not only OK and the close area.
    m_eyedropper.release();
    QDialog::hideEvent(event);
}

void KtColorsDialog::paintEvent(QPaintEvent*)
{
    // With both factors at 1 the dialog is 350 x 400: the body is 400 - 25 + 1 = 376 high and its
    // title strip 30 + 1 = 31.
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    QPainter painter(this);
    // The bottom rows stay transparent.
    const QRectF body(0, 0, width(), static_cast<int>(height() - scaledF(kTransparentBottom, fh)) + 1);
    // The gradient runs down the title strip only, from grey to dark in the middle and back to
    // grey.
    QLinearGradient band(0, 0, 0, scaledF(kTitleBand, fh));
    band.setColorAt(0, QColor(120, 120, 120));
    band.setColorAt(0.5, QColor(43, 43, 43));
    band.setColorAt(1, QColor(120, 120, 120));
    KtDialogFrame::paint(painter, body, height(), scaled(kTitleBand, fh) + 1, band);

    // The title is painted and not a label. Its box starts 10 design pixels in and is 20 narrower
    // than the dialog, so the text stays centred: x = 10 and width 330 at factor 1.
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(scaledF(10, fw), 0, static_cast<int>(width() - scaledF(20, fw)), scaledF(kTitleBand, fh)),
                     Qt::AlignCenter, tr("Select Color"));
}
