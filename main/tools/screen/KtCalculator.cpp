/*
 * Fits the shared calculator panel to the board by filling a record with scaling functions, fonts,
 * a close picture and an error text, which the base constructor takes. What remains here is the
 * window's flags, title and place; the calculating is left to the base class.
 */
#include "KtCalculator.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A key's height margin: fixed pixels, not scaled with the screen.
constexpr int kCalculatorKeyMargin = 20;

// A free function, because the record is needed before the calculator object exists; tr is static
// and can be called that early.
CalculatorPanel::Look boardCalculatorLook()
{
    CalculatorPanel::Look look;
    look.width = &scaledWidth;
    look.height = &scaledHeight;
    look.single = &scaledSingle;
    look.font = [](const QFont& base, qreal pointSize) {
        KtFont font(base);
        font.setPointSizeF(pointSize);
        return QFont(font);
    };
    look.keyFont = KtFont(QStringLiteral("Arial"), 16, -1, false);
    look.keyHeightMargin = kCalculatorKeyMargin;
    look.closePicture = QStringLiteral(":/svg/images/svg/toolpalette/image/closeTool.svg");
    look.errorText = KtCalculator::tr("####");
    return look;
}

} // namespace

KtCalculator::KtCalculator(QWidget* parent)
    : CalculatorPanel(boardCalculatorLook(), parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Calculator"));
    moveToCenter();
}

void KtCalculator::moveToCenter()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Takes the scaled side for both directions, as the panel is treated as a square, and does not
    // rely on width() or height(). Without a primary screen the panel stays where it is.
    const int side = scaledSingle(kSide);
    move((area.width() - side) / 2, (area.height() - side) / 2);
}
