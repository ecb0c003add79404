/*
 * Builds a side panel from a background widget, a title label on it and a button row made on
 * request. The children sit in no layout of the panel, so resizeEvent fits them to each new size.
 * The dock side is remembered by setWidgetPosition and used again by updateWidgetSize, since a new
 * width moves the left edge of a right-docked panel. Clicks on the pin and close buttons arrive in
 * onNail and onClose, which pass them on as signals.
 */
#include "widget/KtListBaseWidget.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

using KtScaleRule::scaled;

namespace {

const QString kTitleSpaces = QStringLiteral("   ");

} // namespace

// The label is created as a child of the background, so m_background must stay declared before
// m_titleLabel.
KtListBaseWidget::KtListBaseWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_background(new QWidget(this))
    , m_titleLabel(new QLabel(m_background))
{
    m_titleLabel->setObjectName(QLatin1String(UiKit::kListBaseTitleName));
    m_titleLabel->setFont(KtFont(QStringLiteral("Arial"), 14, 75, false));
    m_background->setObjectName(QLatin1String(UiKit::kListBaseWidgetName));
    setFixedSize(scaled(340, getScreenWidthFactor()), scaled(400, getScreenHeightFactor()));
}

void KtListBaseWidget::setTitleText(const QString& text, Qt::Alignment alignment)
{
    // The text is kept as shown, padding included: "Menu" placed left by setTitle is stored with
    // its three leading spaces.
    m_title = text;
    m_titleLabel->setText(text);
    m_titleLabel->setAlignment(alignment);
}

// The position and the label height are taken over for every value, but an unknown position leaves
// the text, its alignment and m_title alone. The leadingSpaces flag matters only for a left title;
// a right title gets its trailing spaces either way.
void KtListBaseWidget::placeTitle(const QString& title, int height, int position, bool leadingSpaces)
{
    m_titlePosition = position;
    m_titleLabel->setFixedHeight(height);
    switch (position) {
    case TitleCentre:
        setTitleText(title, Qt::AlignCenter);
        break;
    case TitleLeft:
        setTitleText(leadingSpaces ? kTitleSpaces + title : title, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case TitleRight:
        setTitleText(title + kTitleSpaces, Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
}

void KtListBaseWidget::setTitle(const QString& title, int height, const QFont& font, int position)
{
    m_titleLabel->setFont(font);
    placeTitle(title, height, position, true);
}

// Replaces the buttons and the label's layout, so it can be called again on the same panel. The
// returned row has no parent; the caller must place it in a layout, which then owns it.
QBoxLayout* KtListBaseWidget::getTitleLayout(const QString& title, int height, int position, int buttonType)
{
    placeTitle(title, height, position, false);
    QBoxLayout* row = createButtonRow(buttonType);
    // The buttons live in the title band: a column on the label itself centres the row vertically.
    delete m_titleLabel->layout();
    // Qt refuses a second layout on a widget, which is why the old column had to go first.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    // This also makes the label the parent of the placed buttons; one the type leaves out remains
    // a hidden child of the panel.
    m_titleLabel->setLayout(column);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(m_titleLabel);
    return titleRow;
}

QBoxLayout* KtListBaseWidget::getTitleLayout(int buttonType)
{
    return createButtonRow(buttonType);
}

QBoxLayout* KtListBaseWidget::createButtonRow(int buttonType)
{
    // The panel keeps at most one button of each kind. Pointers taken earlier from closeButton()
    // or nailButton() dangle after this, and connections made to the old buttons are gone.
    delete m_closeButton;
    delete m_nailButton;
    m_closeButton = createSvgToolButton(QLatin1String(UiKit::kCloseSvg), 30, 30);
    m_nailButton = createSvgToolButton(QLatin1String(UiKit::kNailSvg), 30, 30);
    connect(m_closeButton, &QAbstractButton::clicked, this, &KtListBaseWidget::onClose);
    connect(m_nailButton, &QAbstractButton::clicked, this, &KtListBaseWidget::onNail);
    // Owned by the panel from the start; the row's layout moves the placed ones where it goes,
    // and a button the type leaves out stays hidden.
    m_closeButton->setParent(this);
    m_nailButton->setParent(this);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare width and pushes the buttons to the right end.
    row->addStretch(0);
    switch (buttonType) {
    case CloseButton:
        row->addWidget(m_closeButton);
        m_nailButton->hide();
        break;
    case NailButton:
        row->addWidget(m_nailButton);
        m_closeButton->hide();
        break;
    case NailAndCloseButtons:
        row->addWidget(m_nailButton);
        row->addSpacing(1);
        row->addWidget(m_closeButton);
        break;
    default:
        m_nailButton->hide();
        m_closeButton->hide();
        break;
    }
    row->addSpacing(10);
    return row;
}

void KtListBaseWidget::showNailIcon()
{
    // There is no button before the first row is made; setNailed still stores the flag and emits
    // then.
    if (m_nailButton)
        m_nailButton->setSvgPath(QLatin1String(m_nailed ? UiKit::kNailedSvg : UiKit::kNailSvg));
}

void KtListBaseWidget::setNailed(bool nailed)
{
    m_nailed = nailed;
    showNailIcon();
    emit signal_nail(m_nailed);
}

void KtListBaseWidget::onNail()
{
    setNailed(!m_nailed);
}

void KtListBaseWidget::onClose()
{
    emit signal_close();
    close();
}

int KtListBaseWidget::parentWidth() const
{
    // Without a parent the panel docks against the primary screen, and without any screen the
    // width counts as 0.
    if (parentWidget())
        return parentWidget()->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void KtListBaseWidget::setWidgetPosition(int position)
{
    // Stored before docking so that updateWidgetSize can dock to the same side. In a parent 1920
    // wide, a right-docked panel of 340 goes to x = 1580.
    m_panelPosition = position;
    if (position == DockLeft)
        move(0, 0);
    else if (position == DockRight)
        move(parentWidth() - width(), 0);
}

void KtListBaseWidget::updateWidgetSize(const int& w, const int& h)
{
    // The size must be set before the move, which reads the new width(). Only the width is scaled
    // here.
    setFixedSize(scaled(w, getScreenWidthFactor()), h);
    // Any stored position other than DockRight docks left here, whereas setWidgetPosition does not
    // move the panel for unknown values.
    move(m_panelPosition == DockRight ? parentWidth() - width() : 0, 0);
}

void KtListBaseWidget::showEvent(QShowEvent* event)
{
    // A panel that is a native window of its own (the main window's children are) can be handed
    // its old size back by the window system while it is hidden, after the main window has sized
    // it: it takes the size it was given again when it shows.
    if (minimumSize() == maximumSize() && size() != minimumSize())
        resize(minimumSize());
    QWidget::showEvent(event);
}

void KtListBaseWidget::resizeEvent(QResizeEvent* event)
{
    // Only the label's width follows the panel; its height stays as placeTitle fixed it.
    m_background->setFixedSize(size());
    m_titleLabel->setFixedWidth(width());
    QWidget::resizeEvent(event);
}
