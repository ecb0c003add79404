/*
 * Builds, paints and reports the presses of one launcher button. The constructor scales the
 * picture once and puts the caption under it; paintEvent draws that picture into the upper square.
 * The path is kept in the what's-this text, from which the launcher reads it back, and an empty
 * name means that no badge is created.
 */
#include "tools/KtToolAPPButton.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kAppIconSide = 48;
constexpr int kAppButtonSide = 54;
constexpr int kCaptionHeight = 35;
constexpr int kBadgeSide = 16;
constexpr int kBadgeTop = 5;
const QString kDeleteBadgeSvg = QStringLiteral(":/svg/images/svg/del.svg");

} // namespace

KtToolAPPButton::KtToolAPPButton(const QString& name, const QString& path, const QPixmap& icon,
                                 bool showDeleteBadge, QWidget* parent)
    : KtToolButton(parent)
    , m_name(name)
    , m_pCaption(new QLabel(name, this))
{
    const int iconSide = scaledSingle(kAppIconSide);
    const int side = scaledSingle(kAppButtonSide);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(iconSide, iconSide));
    if (!icon.isNull())
        m_icon = icon.scaled(iconSide, iconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setToolTip(name);
    // At scale 1 the button is 54 wide and 54 + 35 = 89 high. The stretch in the column pushes the
    // caption into the lower 35, clear of the icon.
    setFixedSize(side, side + scaledHeight(kCaptionHeight));
    setFocusPolicy(Qt::NoFocus);

    m_pCaption->setFont(KtFont(QStringLiteral("Arial"), 8, 50));
    m_pCaption->setWordWrap(true);
    m_pCaption->setFixedSize(side, scaledHeight(kCaptionHeight));
    m_pCaption->setStyleSheet(QStringLiteral("color:white;"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(m_pCaption);

    setWhatsThis(path);

    if (!name.isEmpty()) {
        const int badge = scaledSingle(kBadgeSide);
        m_pDeleteBadge = new KtLabel(this);
        m_pDeleteBadge->setFixedSize(badge, badge);
        m_pDeleteBadge->setPixmap(
            KtSvgTransformPng::instance()->toPixmap(kDeleteBadgeSvg, QSize(scaledWidth(kBadgeSide), scaledHeight(kBadgeSide))));
        m_pDeleteBadge->move(side - badge, scaledSingle(kBadgeTop));
        m_pDeleteBadge->setVisible(showDeleteBadge);
    }
}

void KtToolAPPButton::setDeleteBadgeVisible(bool visible)
{
    if (m_pDeleteBadge)
        m_pDeleteBadge->setVisible(visible);
}

void KtToolAPPButton::mousePressEvent(QMouseEvent* event)
{
    // Signal first, base handler last: the launcher passes the event through QWidget's handlers,
    // which ignore it, so the button must settle afterwards whether it is accepted.
    if (event->button() == Qt::LeftButton)
        emit on_buttonMouseEvent_signal(true, event);
    KtToolButton::mousePressEvent(event);
}

void KtToolAPPButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit on_buttonMouseEvent_signal(false, event);
    KtToolButton::mouseReleaseEvent(event);
}

void KtToolAPPButton::paintEvent(QPaintEvent*)
{
    // The base paintEvent is not called, so the style draws no button. The margin at scale 1 is
    // (54 - 48) / 2 = 3.
    const int iconSide = scaledSingle(kAppIconSide);
    const int margin = (scaledSingle(kAppButtonSide) - iconSide) / 2;
    QPainter painter(this);
    painter.drawPixmap(QRect(margin, margin, iconSide, iconSide), m_icon);
}
