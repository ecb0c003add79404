/*
 * Shows a window over the desktop with a hole in it and turns mouse, pinch and button input into
 * changes of that hole. The hole's shape, place and painting lie in m_hole; this class passes it
 * the events and, when a move or pinch returns true, calls updateHole() to lay out the hole, move
 * the button panel and repaint. Listeners are told by signals after a raise, a close or a change
 * of shape.
 */
#include "tools/spotlight/KtSpotLightWidget.h"

#include "tools/KtToolsLog.h"
#include "tools/math/InstrumentPictures.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kCircleSvg[] = ":/svg/images/svg/toolpalette/mask/circle.svg";
constexpr char kRectangleSvg[] = ":/svg/images/svg/toolpalette/mask/rectangle.svg";
constexpr char kTransparentPanel[] = "QWidget{background-color:transparent}";
constexpr char kTransparentButton[] = "QToolButton{background-color:transparent}";

// The desktop may span several screens: two of 1920 by 1080 side by side make 3840 by 1080, and
// the result is 1080.
int shorterDesktopSide()
{
    const QRect desktop = ToolScreen::desktopGeometry();
    return std::min(desktop.width(), desktop.height());
}

// Serves both as the buttons' icon size and as the size at which the pictures are rendered, so the
// two match.
QSize iconSide()
{
    const int side = boardScreenRule().single(28);
    return QSize(side, side);
}

QToolButton* panelButton(QWidget* panel)
{
    auto* button = new QToolButton(panel);
    button->setStyleSheet(QLatin1String(kTransparentButton));
    button->setIconSize(iconSide());
    return button;
}

QIcon picture(const QString& svg)
{
    return QIcon(KtSvgTransformPng::instance()->toPixmap(svg, iconSide()));
}

} // namespace

// m_watchedWidget is a QPointer, so it turns null by itself if the watched widget is deleted
// first.
KtSpotLightWidget::KtSpotLightWidget(int first, int second, QWidget* watched, QWidget* parent)
    : KtToolBase(nullptr, parent)
    , m_first(first)
    , m_second(second)
    , m_watchedWidget(watched)
    , m_hole(boardScreenRule(), shorterDesktopSide())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Darkens the whole desktop from its origin; the hole is placed at the first layout.
    setGeometry(ToolScreen::desktopGeometry());

    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setStyleSheet(QLatin1String(kTransparentPanel));
    auto* column = new QVBoxLayout(m_buttonPanel);
    m_shapeButton = panelButton(m_buttonPanel);
    showShapeButtonPicture();
    m_closeButton = panelButton(m_buttonPanel);
    m_closeButton->setIcon(picture(QLatin1String(InstrumentPictures::kCloseToolSvg)));
    column->addWidget(m_shapeButton);
    column->addWidget(m_closeButton);
    connect(m_shapeButton, &QToolButton::clicked, this, &KtSpotLightWidget::onChangeShape);
    connect(m_closeButton, &QToolButton::clicked, this, &KtSpotLightWidget::onClose);
    m_buttonPanel->show();

    // Kept before a pointer move can change the cursor, and given to the hole with each move.
    m_normalCursor = cursor();
    // Without tracking, moves would arrive only while a button is held, and the hole would not
    // learn of a hovering pointer.
    setMouseTracking(true);
    if (m_watchedWidget)
        m_watchedWidget->installEventFilter(this);
    // Needs the geometry and the button panel set up above, as it reads the sizes of both.
    updateHole();
}

void KtSpotLightWidget::showShapeButtonPicture()
{
    m_shapeButton->setIcon(picture(m_hole.shapeButtonPicture(QLatin1String(kCircleSvg), QLatin1String(kRectangleSvg))));
}

// The order matters: the panel is placed from the hole's new geometry and from its own size, which
// adjustSize() brings up to date first.
void KtSpotLightWidget::updateHole()
{
    m_hole.updateGeometry(size());
    m_buttonPanel->adjustSize();
    m_buttonPanel->move(m_hole.panelPosition(m_buttonPanel->size(), size()));
    update();
}

// With no watched widget, or one since deleted, the hole stays where it is. Only the widget's size
// is used, not its place on the screen.
void KtSpotLightWidget::onDelayUpdateHole()
{
    if (!m_watchedWidget)
        return;
    m_hole.centreIn(m_watchedWidget->size());
    updateHole();
}

void KtSpotLightWidget::onDelayRaise()
{
    raise();
    emit raised();
}

void KtSpotLightWidget::onClose()
{
    close();
    emit closed();
}

// The hole switches first, because the button's picture is chosen from its present state. The
// layout is not worked out again; only a repaint follows.
void KtSpotLightWidget::onChangeShape()
{
    const int shape = m_hole.switchShape();
    showShapeButtonPicture();
    update();
    emit changeShape(shape);
    emit updated();
}

// gesture() returns null when the event carries no pinch. The event goes on to the base class
// whether or not the hole used it.
bool KtSpotLightWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))) {
            qCDebug(lcTools) << "spotlight pinch" << pinch->state() << "scale factor" << pinch->scaleFactor();
            if (m_hole.pinch(pinch->state(), pinch->scaleFactor()))
                updateHole();
        }
    }
    return KtToolBase::event(event);
}

bool KtSpotLightWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The watched widget only gives the hole its place: its events pass unchanged.
    return QObject::eventFilter(watched, event);
}

void KtSpotLightWidget::mousePressEvent(QMouseEvent* event)
{
    m_hole.press(event->localPos().toPoint());
}

void KtSpotLightWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_hole.release();
}

// The pointer and the panel's rectangle are both in window coordinates. A move for which the hole
// returns false costs no layout and no repaint.
void KtSpotLightWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hole.pointerMove(*this, event->localPos().toPoint(), m_buttonPanel->geometry(), m_normalCursor,
                           ToolScreen::desktopGeometry().size()))
        updateHole();
}

void KtSpotLightWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_hole.paint(painter, rect());
}

// Resizing lays nothing out here: the panel is moved only by updateHole().
void KtSpotLightWidget::resizeEvent(QResizeEvent*)
{
}

// Runs at each showing, so a spotlight that was hidden and is shown again takes the desktop anew.
void KtSpotLightWidget::showEvent(QShowEvent* event)
{
    // Before the window is on the screen: a picture taken later would show the spotlight itself.
    m_hole.takeDesktop(*this);
    KtToolBase::showEvent(event);
}
