/*
 * Keeps a row of buttons in a map by id and paints one rounded shape behind them, whose look
 * depends on a few stored colours and four corner offsets. The constructor and setAtLeftEdge fill
 * the offsets, and paintEvent turns them into a path. Subclasses supply the shape's rectangle, the
 * fill and the plain icons, and add their buttons after the base constructor has run. The
 * dark-icon flag has to be set before setAtLeftEdge, which picks the arrow's icon by it.
 */
#include "toolbar/KtSideToolBar.h"

#include "core/IApplication.h"
#include "toolbar/IToolbarHost.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSideCornerRadius = 30;
constexpr int kShapeTop = 6;
// Room below the shape for the captions: shown, or cut off with the toolbar at 64.
constexpr int kTextAreaWithTips = 42;
constexpr int kTextAreaWithoutTips = 10;

int scaledW(int value)
{
    return KtScaleRule::scaled(value, getScreenWidthFactor());
}

int scaledH(int value)
{
    return KtScaleRule::scaled(value, getScreenHeightFactor());
}

} // namespace

const QColor KtSideToolBar::kPanelColor = QColor(67, 59, 56);

KtSideToolBar::KtSideToolBar(IApplication* app, QWidget* parent, bool atLeftEdge, int sideArrowId)
    : Kt4KWidget(parent)
    , m_pApp(app)
    , m_row(new QHBoxLayout(this))
    , m_sideArrowId(sideArrowId)
{
    m_row->setContentsMargins(0, 0, 0, 0);
    set4KFixedHeight(64);
    m_atLeftEdge = atLeftEdge;
    // The corners of the first side; setAtLeftEdge also sets the arrow, which does not exist yet.
    const double r = scaledW(kSideCornerRadius);
    const double rv = scaledH(kSideCornerRadius);
    // The order is top left, bottom left, bottom right, top right, as paintEvent unpacks it. At
    // the left edge the two right-hand corners get a non-zero offset and become round; at the
    // right edge the two left-hand ones do.
    m_corners = atLeftEdge ? std::array<QPointF, 4>{QPointF(0, 0), QPointF(0, 0), QPointF(-r, 0), QPointF(0, rv)}
                           : std::array<QPointF, 4>{QPointF(r, 0), QPointF(0, -rv), QPointF(0, 0), QPointF(0, 0)};
}

IToolbarHost* KtSideToolBar::mainWindow() const
{
    return IToolbarHost::of(m_pApp);
}

// The id must be new: a repeated one would replace the map entry while the earlier button stayed
// in the row, out of reach of button() and the caption colours.
KtSvgTextButtonWidget* KtSideToolBar::addButton(int id, const QString& caption, const QString& svgPath, int w, int h,
                                                std::function<void()> onClick)
{
    KtSvgTextButtonWidget* b = createSvgTextButton(caption, svgPath, w, h);
    // With the toolbar as context object, the callback is disconnected when the toolbar is
    // destroyed, so it may capture the subclass.
    connect(b->getToolButton(), &QAbstractButton::clicked, this, std::move(onClick));
    b->setParent(this);
    // Aligned to the top so that a height change adds or removes room below the icon and does not
    // move it.
    m_row->addWidget(b, 0, Qt::AlignTop);
    m_buttons.insert(id, b);
    return b;
}

void KtSideToolBar::openPopup(int number)
{
    // Emitted first, so that directly connected listeners finish before the popup opens or closes;
    // without a main window this is all that happens.
    emit btnClicked();
    if (IToolbarHost* window = mainWindow())
        window->showSecondWidget(number, false);
}

// The shape gets alpha 0 and disappears, leaving the look to the fill colour. Stores values only:
// icons and repainting are left to the caller.
void KtSideToolBar::setDarkColors()
{
    m_darkIcons = true;
    m_stateColor = kPanelColor;
    m_shapeColor = QColor(255, 255, 255, 0);
    m_fillColor = kPanelColor;
}

// Unlike restoreLightLook, this also resets the state colour, and it neither changes icons nor
// repaints.
void KtSideToolBar::setLightColors()
{
    m_darkIcons = false;
    m_stateColor = QColor(255, 255, 255, 0);
    m_shapeColor = QColor(204, 204, 204, 50);
    m_fillColor = Qt::transparent;
}

void KtSideToolBar::setShapeColor(const QColor& color)
{
    m_shapeColor = color;
    update();
}

void KtSideToolBar::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

void KtSideToolBar::setAtLeftEdge(bool atLeft)
{
    m_atLeftEdge = atLeft;
    const double r = scaledW(kSideCornerRadius);
    const double rv = scaledH(kSideCornerRadius);
    // Rounded on the side that faces the board.
    m_corners = atLeft ? std::array<QPointF, 4>{QPointF(0, 0), QPointF(0, 0), QPointF(-r, 0), QPointF(0, rv)}
                       : std::array<QPointF, 4>{QPointF(r, 0), QPointF(0, -rv), QPointF(0, 0), QPointF(0, 0)};
    // Null until the subclass has added the arrow button; the corners are still updated then.
    if (KtSvgTextButtonWidget* arrow = m_buttons.value(m_sideArrowId)) {
        const QString stem = atLeft ? QStringLiteral("left") : QStringLiteral("right");
        // The side gives the name and the dark look adds "1": left edge and dark icons give
        // left1.svg, right edge and light icons give right.svg.
        arrow->setSvgPath(QStringLiteral(":/svg/images/svg/%1%2.svg").arg(stem, m_darkIcons ? QStringLiteral("1") : QString()));
    }
    update();
}

void KtSideToolBar::restoreLightLook()
{
    // Cleared before setAtLeftEdge, which would otherwise load the arrow's dark icon.
    m_darkIcons = false;
    m_shapeColor = QColor(204, 204, 204, 50);
    showPlainIcons();
    // The side stays the same; the call is made for the arrow's icon, which showPlainIcons leaves
    // out.
    setAtLeftEdge(m_atLeftEdge);
    m_fillColor = Qt::transparent;
    update();
}

// One channel above 100 is enough for black, and alpha is ignored: (101, 0, 0) gives black
// captions, while the panel colour (67, 59, 56) gives white ones.
QString KtSideToolBar::captionColorFor(const QColor& background)
{
    const bool light = background.red() > 100 || background.green() > 100 || background.blue() > 100;
    return light ? QStringLiteral("rgb(0,0,0)") : QStringLiteral("rgb(255,255,255)");
}

void KtSideToolBar::adaptCaptionColor(const QColor& background)
{
    const QString colour = captionColorFor(background);
    for (KtSvgTextButtonWidget* b : qAsConst(m_buttons))
        b->setTextColor(colour);
}

// Changes only the room reserved under the shape, not the toolbar's height, so the two have to be
// switched together.
void KtSideToolBar::setToolTipMode(bool on)
{
    m_textAreaHeight = on ? kTextAreaWithTips : kTextAreaWithoutTips;
    update();
}

void KtSideToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF r = shapeRect();
    const double rx = scaledW(kSideCornerRadius);
    const double ry = scaledH(kSideCornerRadius);
    // Each offset moves the point where the straight edge stops before its corner. With (r, 0) at
    // the top left, the line ends r before the corner and the curve bends round it; with (0, 0) it
    // runs into the corner itself.
    const auto& [a, b, c, d] = m_corners;
    // Four edges joined by quadratic curves through the corners; an offset of 0 at a corner makes
    // its curve a straight line, that is a square corner.
    QPainterPath path(QPointF(r.right() - rx, r.top()));
    path.lineTo(r.topLeft() + a);
    path.quadTo(r.topLeft(), QPointF(r.left(), r.top() + ry));
    path.lineTo(r.bottomLeft() + b);
    path.quadTo(r.bottomLeft(), QPointF(r.left() + rx, r.bottom()));
    path.lineTo(r.bottomRight() + c);
    path.quadTo(r.bottomRight(), QPointF(r.right(), r.bottom() - ry));
    path.lineTo(r.topRight() + d);
    path.quadTo(r.topRight(), QPointF(r.right() - rx, r.top()));
    painter.fillPath(path, m_shapeColor);
    // Both stops have the same colour, so this lays the shape's colour down a second time and
    // makes it denser: an alpha of 50 ends up at about 90 of 255.
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, m_shapeColor);
    gradient.setColorAt(0.9, m_shapeColor);
    painter.fillPath(path, gradient);
    // Comes last because the fill has to lie over the shape; the painter still has no pen and
    // antialiasing on.
    paintFill(painter);
}

double KtSideToolBar::shapeTop() const
{
    return scaledH(kShapeTop);
}

// Adding the top offset back keeps the shape's height nearly equal in both modes: at a factor of 1
// a 97 high toolbar gives 97 - 42 + 6 = 61, a 64 high one 64 - 10 + 6 = 60.
double KtSideToolBar::shapeBottom() const
{
    return height() - scaledH(m_textAreaHeight) + scaledH(kShapeTop);
}
