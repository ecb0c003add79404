/*
 * Covers the screen with a dark veil and a centred frame holding a message, an animation and an
 * optional cancel button. The progress text belongs to no layout, so placeProgressText positions
 * it against the animation after each text change and each resize. With setGrabDesktop on, a still
 * picture of the desktop is painted beneath the veil. Close events are ignored, so whoever shows
 * the window must also hide it.
 */
#include "widget/KtProgressWidget.h"

#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtMovieLabel.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "platform/ScreenGrab.h"
#include "utils/ScreenFill.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStaticText>
#include <QVBoxLayout>

namespace {

constexpr int kDesignRadius = 10;

// Puts the widget in the middle of a row.
QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

KtProgressWidget::KtProgressWidget(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
    , m_pTextLabel(new KtLabel)
{
    // A width factor above 1 selects the larger animation and fonts.
    const bool large = getScreenWidthFactor() > 1.0f;
    const float f = getScreenScaleFactor();
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setFont(KtFont(QStringLiteral("Arial"), 24, 50, false));
    m_pMovieLabel = new KtMovieLabel(QLatin1String(large ? UiKit::kProgressGif4k : UiKit::kProgressGif));

    auto* frame = new QFrame(this);
    m_pProgressLabel = new KtLabel(frame);
    m_pProgressLabel->setWordWrap(true);
    m_pProgressLabel->setFont(KtFont(QStringLiteral("Arial"), large ? 16 : 14, 50));
    m_pProgressLabel->setText(QString());
    frame->setObjectName(QLatin1String(UiKit::kProgressFrameName));
    // The radius is never scaled down: at a factor of 0.5 it is still 10.
    const int radius = f > 1.0f ? KtScaleRule::scaled(kDesignRadius, f) : kDesignRadius;
    // Children inherit the style sheet, so the selector names the frame to keep the border off
    // frames inside it. It applies only while kProgressFrameName equals the name written here.
    frame->setStyleSheet(QStringLiteral("QFrame#MyFrame{background-color:rgb(230,231,232);border: 1px solid "
                                        "black;border-radius:%1px;}")
                             .arg(radius));
    const QRect primary = PrimaryScreen::geometry();
    // On a 1920 x 1080 primary screen the frame is 640 x 360, the cancel button at least 160 wide
    // and the gap below it 27.
    frame->setFixedSize(primary.width() / 3, primary.height() / 3);

    auto* panel = new QVBoxLayout(frame);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addLayout(centredRow(m_pTextLabel));
    panel->addLayout(centredRow(m_pMovieLabel));
    m_pCancelButton = new QPushButton(tr("Cancel"), frame);
    m_pCancelButton->setFont(KtFont(QStringLiteral("Arial"), large ? 16 : 14, 50));
    m_pCancelButton->setMinimumWidth(primary.width() / 12);
    m_pCancelButton->setCursor(Qt::ArrowCursor);
    // Stays hidden until a caller that can handle cancelRequested turns it on with
    // setCancelVisible.
    m_pCancelButton->hide();
    connect(m_pCancelButton, &QPushButton::clicked, this, &KtProgressWidget::cancelRequested);
    panel->addLayout(centredRow(m_pCancelButton));
    panel->addSpacing(primary.height() / 40);

    auto* window = new QHBoxLayout(this);
    window->addStretch();
    window->addWidget(frame);
    window->addStretch();

    // Only a first place; the layouts have not run yet, and resizeEvent positions the text again.
    m_pProgressLabel->move(m_pMovieLabel->pos());
}

KtProgressWidget::~KtProgressWidget() = default;

void KtProgressWidget::setText(const QString& text)
{
    m_pTextLabel->setText(text);
}

void KtProgressWidget::onShowWidget(QString text)
{
    setText(text);
    ScreenFill::showFullScreen(*this);
}

void KtProgressWidget::setProgressText(const QString& text)
{
    // The text is set first because its width decides where the label goes.
    m_pProgressLabel->setText(text);
    placeProgressText();
}

void KtProgressWidget::placeProgressText()
{
    if (!m_pProgressLabel || !m_pMovieLabel)
        return;
    // Both labels are children of the frame, so their positions share one coordinate system.
    const QPoint origin = m_pMovieLabel->pos();
    const qreal textWidth = QStaticText(m_pProgressLabel->text()).size().width();
    const int k = getScreenWidthFactor() > 1.0f ? 32 : 38;
    // Centres the text on a point a scaled offset right of the animation's left edge: with an
    // offset of 38 and a text 40 wide, the label starts 18 pixels in.
    const int x = static_cast<int>(origin.x() + KtScaleRule::scaledF(k, getScreenScaleFactor()) - textWidth / 2);
    // Centres by height: an animation 76 high and a label 20 high put the label 28 below the
    // animation's top.
    const int y = (m_pMovieLabel->height() - m_pProgressLabel->height()) / 2 + origin.y();
    m_pProgressLabel->move(x, y);
}

void KtProgressWidget::setCancelVisible(bool visible)
{
    m_pCancelButton->setVisible(visible);
}

bool KtProgressWidget::isCancelVisible() const
{
    // isVisible() would be false whenever the window itself is hidden; isHidden() reports the
    // button's own setting.
    return !m_pCancelButton->isHidden();
}

void KtProgressWidget::setGrabDesktop(bool on)
{
    m_bGrabDesktop = on;
    if (on) {
        setWindowOpacity(1.0);
        const QRect primary = PrimaryScreen::geometry();
        // Without a primary screen nothing is grabbed and the former picture stays.
        if (primary.isNull())
            return;
        // The whole virtual desktop from its origin, as the veil covers it.
        const QRect desktop(QPoint(0, 0), PrimaryScreen::virtualGeometry().size());
        m_desktopPixmap = Platform::screenGrab().grab(desktop);
    } else {
        // Drops the desktop-sized picture so that it does not hold memory between operations.
        m_desktopPixmap = QPixmap();
    }
    update();
}

void KtProgressWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The picture has to come first, since the veil darkens what is already painted; its alpha of
    // 178 out of 255 covers about 70 percent.
    if (m_bGrabDesktop)
        painter.drawPixmap(0, 0, m_desktopPixmap);
    painter.fillRect(rect(), QColor(0, 0, 0, 178));
}

void KtProgressWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeProgressText();
}

void KtProgressWidget::closeEvent(QCloseEvent* event)
{
    // Only the caller that showed the window hides it (see KtProgressGuard).
    event->ignore();
}
