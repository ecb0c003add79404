/*
 * Builds the title row of a frameless window and passes mouse and paint events on to the shared
 * frame code. The row's widgets are children of the window from the start, but its layout has no
 * parent until a deriving window inserts it. Sizes are taken from the screen's scale once, in the
 * constructor, for the widgets, and again at each paint for the band.
 */
#include "hotkey/UIBase/BaseWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr char kWindowIcon[] = ":/res/Settings.ico";
constexpr char kMinimiseIcon[] = ":/res/UIBase/min.svg";
constexpr char kCloseIcon[] = ":/res/UIBase/close.svg";
constexpr char kTitleButtonStyle[] = "QToolButton{background-color: transparent; border: none;}";
constexpr int kTitleMargin = 10;

// The title row's left and top margins follow the screen's width alone, whatever its proportions.
int titleMargin()
{
    return scaled(kTitleMargin, screenScaleFactors().width);
}

QToolButton* titleButton(QWidget* window, const char* icon, int side)
{
    auto* button = new QToolButton(window);
    button->setStyleSheet(QLatin1String(kTitleButtonStyle));
    const QSize size(side, side);
    button->setIcon(QIcon(svgPixmap(QLatin1String(icon), size)));
    // Without this the button would show the picture at the style's default icon size.
    button->setIconSize(size);
    return button;
}

} // namespace

BaseWidget::BaseWidget(QWidget* parent)
    : QWidget(parent)
{
    // Comes ahead of the icons below, which are read from ":/res" paths.
    initServerResources();
    // Lets what lies behind the window show wherever the frame is not painted, as outside its
    // rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    // Adds to the flags already set, so that those given by the base class stay.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const FrameSizes sizes = frameSizes();

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("titleIconLabel"));
    const QSize iconSize(sizes.windowIcon, sizes.windowIcon);
    m_iconPixmap = QIcon(QLatin1String(kWindowIcon)).pixmap(iconSize, QIcon::Normal, QIcon::Off);
    m_iconLabel->setPixmap(m_iconPixmap);

    m_minimiseButton = titleButton(this, kMinimiseIcon, sizes.buttonIcon);
    m_minimiseButton->setObjectName(QStringLiteral("titleMinimiseButton"));
    connect(m_minimiseButton, &QToolButton::clicked, this, &QWidget::showMinimized);
    m_closeButton = titleButton(this, kCloseIcon, sizes.buttonIcon);
    m_closeButton->setObjectName(QStringLiteral("titleCloseButton"));
    // close() goes through closeEvent, so a deriving window can still handle or refuse it.
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    // Made without a parent because a widget takes only one top-level layout, and that place
    // belongs to the deriving window.
    m_titleLayout = new QHBoxLayout;
    const int margin = titleMargin();
    m_titleLayout->setContentsMargins(margin, margin, 0, 0);
    m_titleLayout->setSpacing(0);

    m_title = serverWindowTitle();
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color:white; }"));
    m_titleLabel->setFont(QFont(QStringLiteral("Arial"), 12));
    m_titleLabel->setText(m_title);

    m_titleLayout->addWidget(m_iconLabel);
    m_titleLayout->addSpacing(sizes.spacing);
    m_titleLayout->addWidget(m_titleLabel);
    // Takes up the spare width, which keeps the two buttons at the right edge.
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_minimiseButton);
    m_titleLayout->addSpacing(sizes.spacing);
    m_titleLayout->addWidget(m_closeButton);
}

// Deleting the layout frees only its items; the labels and buttons go with the window as its
// children.
BaseWidget::~BaseWidget()
{
    // Owned by no widget until the deriving window inserts it.
    if (!m_titleLayout->parent())
        delete m_titleLayout;
}

void BaseWidget::mousePressEvent(QMouseEvent* event)
{
    onMousePress(event);
}

void BaseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    onMouseRelease();
}

// QWidget's own handler calls mousePressEvent, so the override is needed although it does nothing.
void BaseWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not a press: a double click never starts a drag.
    Q_UNUSED(event)
}

void BaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event, this);
}

void BaseWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // The window places its bands by the whole band width.
    paintFrameWith(this, int(frameSizes().band), false);
}
