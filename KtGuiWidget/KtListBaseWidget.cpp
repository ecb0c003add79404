/*
 * Paints a frameless panel by hand and docks it by moving it. The chosen side is remembered, so
 * that a resize can dock the panel again, and the title, colour and pin state are kept for the
 * next paint or click. The title row is built on request, and its buttons lead to the two slots,
 * which report through signals; the caller installs the row.
 */
#include "KtListBaseWidget.h"

#include "KtPanelLook.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

namespace {

const QSize kStartSize(300, 400);
const QSize kButtonIconSize(16, 16);
constexpr int kTitleBarHeight = 19;
// Also the height of the box in which the title text is centred vertically.
constexpr int kTitleHeight = 18;

QString picture(const char* name)
{
    return QStringLiteral(":/resources/images/") + QLatin1String(name);
}

QToolButton* titleButton(const char* icon)
{
    // Made without a parent; the widget on which the row is later installed takes the button over.
    auto* button = new QToolButton;
    button->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    button->setIcon(QIcon(picture(icon)));
    button->setIconSize(kButtonIconSize);
    return button;
}

} // namespace

KtListBaseWidget::KtListBaseWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Leaves the corners outside the rounded body see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kStartSize);
}

void KtListBaseWidget::setTitle(const QString& title, TitlePosition position)
{
    m_title = title;
    m_titlePosition = position;
    update();
}

void KtListBaseWidget::setWidgetPosition(WidgetPosition position)
{
    m_widgetPosition = position;
    if (position == WidgetLeft) {
        move(0, 0);
    } else if (position == WidgetRight) {
        int room = 0;
        // The left edge is found from the right: in a parent 1000 wide, a panel 300 wide goes to x
        // = 700. Without a parent or a screen, room stays 0 and x becomes negative.
        if (parentWidget())
            room = parentWidget()->width();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            room = screen->geometry().width();
        move(room - width(), 0);
    }
}

void KtListBaseWidget::updateWidgetSize(const int& width, const int& height)
{
    // The size must change first, because docking at the right reads the new width. Growing from
    // 300 to 400 in a parent 1000 wide moves x from 700 to 600.
    setFixedSize(width, height);
    if (m_widgetPosition == WidgetRight)
        setWidgetPosition(WidgetRight);
    else
        move(0, 0);
}

QHBoxLayout* KtListBaseWidget::getTitleLayout(ButtonType type)
{
    // Both buttons are made and connected first, then the switch deletes the one that the type
    // does not want. The members are QPointers, so a deleted button reads as null afterwards,
    // which onNail relies on.
    m_closeButton = titleButton("close.png");
    connect(m_closeButton.data(), &QToolButton::clicked, this, &KtListBaseWidget::onClose);
    m_nailButton = titleButton(m_nailed ? "UnNail.png" : "Nail.png");
    connect(m_nailButton.data(), &QToolButton::clicked, this, &KtListBaseWidget::onNail);

    auto* row = new QHBoxLayout;
    row->addStretch();
    switch (type) {
    case CloseButton:
        row->addWidget(m_closeButton);
        delete m_nailButton;
        break;
    case NailButton:
        row->addWidget(m_nailButton);
        delete m_closeButton;
        break;
    case NailAndCloseButtons:
        row->addWidget(m_nailButton);
        row->addSpacing(1);
        row->addWidget(m_closeButton);
        break;
    // An unknown type gives a row with no buttons, just the stretch and the end gap.
    default:
        delete m_nailButton;
        delete m_closeButton;
        break;
    }
    row->addSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void KtListBaseWidget::setBackgroundColor(const QColor& colour)
{
    m_background = colour;
    m_hasBackground = true;
    update();
}

void KtListBaseWidget::onNail()
{
    // Sent before the flip: the first click reports true, then the state becomes false and the
    // icon changes to Nail.png.
    emit signal_nail(m_nailed);
    m_nailed = !m_nailed;
    if (m_nailButton)
        m_nailButton->setIcon(QIcon(picture(m_nailed ? "UnNail.png" : "Nail.png")));
}

void KtListBaseWidget::onClose()
{
    // Sent before closing, so directly connected receivers run while the panel is still open.
    emit signal_close();
    close();
}

void KtListBaseWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = KtPanelLook::roundedBody(QRectF(0, 0, w, h), 8);
    painter.save();
    painter.setPen(QPen(KtPanelLook::kOutline, 2));
    if (m_hasBackground) {
        // The brush stays set after the rectangle is drawn, so drawPath below fills the body with
        // it too. The rectangle also covers the corners outside the rounded body.
        painter.setBrush(m_background);
        painter.drawRect(rect());
    }
    // Without a background colour only the outline is drawn over the gradient; with one, the body
    // is painted over in that colour.
    painter.fillPath(body, KtPanelLook::bodyGradient(h));
    painter.drawPath(body);
    // Drawn after the body, which would otherwise cover the title bar.
    KtPanelLook::fillBand(painter, body, kTitleBarHeight, kTitleHeight, KtPanelLook::kTitleBarEdge,
                          KtPanelLook::kTitleBarMiddle);

    const int tw = static_cast<int>(QFontMetricsF(font()).horizontalAdvance(m_title));
    // The centred and right-hand boxes are 10 pixels wider than the title on each side.
    QRect titleRect(10, 0, w - 20, kTitleHeight);
    Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft;
    if (m_titlePosition == TitleCenter || m_titlePosition == TitleRight) {
        // With w = 300 and tw = 80, the centred box starts at 100 and the right-hand one at 190.
        // Both are 100 wide, so the right-hand one ends 10 pixels before the panel's edge.
        titleRect = QRect(m_titlePosition == TitleCenter ? (w - tw) / 2 - 10 : w - 30 - tw, 0, tw + 20, kTitleHeight);
        alignment = Qt::AlignCenter;
    }
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(titleRect, alignment, m_title);
    painter.restore();
}
