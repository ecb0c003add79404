/*
 * Covers the desktop with a window that paints a still grab of it through a lens object. The lens
 * holds the state: the handlers pass it presses, moves, pinches and slider values, and it answers
 * with whether something changed, which picture a button should show, or where the panel and
 * slider belong. The window's own share is to repaint the touched area and keep the buttons and
 * slider in step with those answers. A reset takes a new grab and starts the lens afresh.
 */
#include "tools/screen/KtMagnifier.h"

#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include "platform/ScreenGrab.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

MagnifierPictures boardPictures()
{
    const QString folder = QStringLiteral(":/svg/images/svg/toolpalette/magnify/");
    return MagnifierPictures{folder + "magnifyClose.svg", folder + "magnifyRect.svg",  folder + "magnifyEllipse.svg",
                             folder + "magnifyBlack.svg", folder + "magnifyLight.svg", folder + "magnifySetting.svg",
                             folder + "prohibit.svg"};
}

// For the two buttons whose picture follows the lens's state. The SVG is drawn at exactly the icon
// size, so the icon is not stretched afterwards.
void showPicture(KtToolButton* button, const QString& svgPath)
{
    const QSize icon = MagnifierControls::iconSize(boardScreenRule());
    button->setIconSize(icon);
    button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(svgPath, icon)));
}

} // namespace

KtMagnifier::KtMagnifier(QWidget* parent)
    : QDialog(parent)
    , m_lens(boardScreenRule(), boardPictures(), *KtSvgTransformPng::instance())
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Over the whole virtual desktop, whatever screens it spans.
    setGeometry(ToolScreen::desktopGeometry());
    setWindowState(Qt::WindowFullScreen | Qt::WindowActive);
    // The lens paints every pixel: no background fill under it, which would double a full paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The widgets come before the reset, which moves the button column and sets two of the
    // pictures. The reset grabs the desktop while this window is still unshown, so the window is
    // not in its own picture.
    initUi();
    reset();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

KtToolButton* KtMagnifier::createButton(const QSize& iconSize, const QString& svgPath)
{
    auto* button = new KtToolButton;
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(iconSize);
    button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(svgPath, iconSize)));
    button->setStyleSheet(MagnifierControls::buttonStyleSheet(boardScreenRule()));
    return button;
}

void KtMagnifier::initUi()
{
    m_zoomSlider = new KtSlider(Qt::Horizontal, this);
    m_zoomSlider->set4KFixedSize(150, 30);
    m_zoomSlider->setCustomStyle(rightToLeftFlag);
    m_zoomSlider->setRange(MagnifierControls::kSliderMinimum, MagnifierControls::kSliderMaximum);
    // Set before the connection: the first value changes no zoom.
    m_zoomSlider->setValue(MagnifierControls::kSliderStart);
    m_zoomSlider->hide();

    const MagnifierPictures pictures = boardPictures();
    const QSize icon = MagnifierControls::iconSize(boardScreenRule());
    m_closeButton = createButton(icon, pictures.close);
    m_shapeButton = createButton(icon, pictures.square);
    m_darkButton = createButton(icon, pictures.dark);
    m_settingButton = createButton(icon, pictures.setting);
    m_toolbar = new QWidget(this);
    auto* column = new QVBoxLayout(m_toolbar);
    // The buttons are created without a parent; adding them to this layout makes them children of
    // m_toolbar, which deletes them with itself.
    column->addWidget(m_darkButton);
    column->addWidget(m_shapeButton);
    column->addWidget(m_settingButton);
    column->addWidget(m_closeButton);

    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);
    connect(m_shapeButton, &QToolButton::clicked, this, &KtMagnifier::on_shapChange_slot);
    connect(m_darkButton, &QToolButton::clicked, this, &KtMagnifier::on_spotlight_slot);
    connect(m_settingButton, &QToolButton::clicked, this, &KtMagnifier::on_setting_slot);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &KtMagnifier::on_magnifySizeChange_slot);
}

// The column's place and both button pictures are read back from the lens after its own reset, so
// they show its start state and not the one left from before.
void KtMagnifier::reset()
{
    const QRect desktop = ToolScreen::desktopGeometry();
    m_lens.reset(desktop.size(), Platform::screenGrab().grab(desktop));
    m_toolbar->move(m_lens.panelPosition());
    m_zoomSlider->hide();
    showPicture(m_darkButton, m_lens.darkButtonPicture());
    showPicture(m_shapeButton, m_lens.shapeButtonPicture());
    update();
}

// Gesture events end here, whether or not they hold a pinch, so a pan is taken and has no effect
// of its own. All other events go on to the dialog, which passes mouse and paint events to the
// handlers below.
bool KtMagnifier::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))) {
            // The bounds are noted before the pinch changes them: showChange needs the old area as
            // well, or the former outline of the lens would stay on the screen.
            const QRect before = m_lens.bounds();
            if (m_lens.pinch(pinch->state(), pinch->scaleFactor(), ToolScreen::desktopGeometry().height()))
                m_lens.showChange(*this, *m_toolbar, before);
        }
        return true;
    }
    return QDialog::event(event);
}

void KtMagnifier::mousePressEvent(QMouseEvent* event)
{
    m_lens.press(event->localPos(), event->button());
    QDialog::mousePressEvent(event);
}

void KtMagnifier::mouseReleaseEvent(QMouseEvent* event)
{
    m_lens.release();
    QDialog::mouseReleaseEvent(event);
}

void KtMagnifier::mouseMoveEvent(QMouseEvent* event)
{
    // No bound on the centre: the lens may go past the desktop's edges, black beyond them.
    const QRect before = m_lens.bounds();
    // The empty optional means that no limit is set for the centre. Only a move the lens reports
    // as done leads to a repaint.
    if (m_lens.move(event->localPos(), std::nullopt) == MagnifierLens::Move::Done) {
        // The slider is placed only when it is opened, so it would stay behind at the lens's
        // former place.
        m_zoomSlider->hide();
        m_lens.showChange(*this, *m_toolbar, before);
    }
    QDialog::mouseMoveEvent(event);
}

void KtMagnifier::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The lens gets the whole window's rectangle for the layout and the event's region for the
    // part that needs painting, so a small change need not cost a full-screen paint.
    m_lens.paint(painter, rect(), event->region());
}

void KtMagnifier::on_shapChange_slot()
{
    // The toggle changes the lens and returns the button's next picture in one call, so calling it
    // twice would undo the change.
    showPicture(m_shapeButton, m_lens.toggleShape());
    update(m_lens.bounds());
}

void KtMagnifier::on_spotlight_slot()
{
    // Works like the shape button, but the dark background lies outside the lens, so the whole
    // window is repainted and not the lens's bounds alone.
    showPicture(m_darkButton, m_lens.toggleDark());
    update();
}

// Asks the lens for the place at each press, since the lens may have moved since the last time. A
// second press does not hide the slider; moving the lens or a reset does.
void KtMagnifier::on_setting_slot()
{
    m_zoomSlider->move(m_lens.sliderPosition());
    m_zoomSlider->show();
}

void KtMagnifier::on_magnifySizeChange_slot(int value)
{
    // The new zoom shows only inside the lens, so its bounds are enough to repaint.
    m_lens.setSliderValue(value);
    update(m_lens.bounds());
}
