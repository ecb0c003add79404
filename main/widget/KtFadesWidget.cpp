#include "widget/KtFadesWidget.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"
#include "widget/UiKitConstants.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "platform/KtCheck.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimeLine>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

namespace {

const QColor kDarkPanel(49, 41, 38);
const QColor kLightPanel(240, 240, 240);
constexpr int kMargin = 25;  // design pixels on the pointer side

QTimeLine* createTimeLine(QEasingCurve::Type curve, QObject* parent)
{
    auto* timeLine = new QTimeLine(100, parent);
    timeLine->setFrameRange(0, 100);
    timeLine->setEasingCurve(curve);
    return timeLine;
}

} // namespace

KtFadesWidget::KtFadesWidget(QWidget* parent)
    : QWidget(parent)
    , m_titleLayout(new QHBoxLayout)
    , m_nailButton(createSvgToolButton(QLatin1String(UiKit::kNailSvg), 23, 23))
    , m_closeButton(createSvgToolButton(QLatin1String(UiKit::kCloseSvg), 23, 23))
    , m_panel(new KtWidget(this))
    , m_showTimeLine(createTimeLine(QEasingCurve::InCurve, this))
    , m_expansionTimeLine(createTimeLine(QEasingCurve::Linear, this))
{
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLayout->addStretch(1);
    m_titleLayout->addWidget(m_nailButton);
    m_titleLayout->addWidget(m_closeButton);
    m_titleLayout->addSpacing(scaled(5, getScreenWidthFactor()));

    connect(m_showTimeLine, &QTimeLine::frameChanged, this, &KtFadesWidget::onShow);
    connect(m_expansionTimeLine, &QTimeLine::frameChanged, this, &KtFadesWidget::onExpansion);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    m_nailButton->hide();
    setOriPos(-1000, -1000);
}

KtFadesWidget::~KtFadesWidget()
{
    // A title row the subclass never laid out still holds its two parentless buttons.
    if (m_titleLayout && !m_titleLayout->parent()) {
        delete m_nailButton;
        delete m_closeButton;
        delete m_titleLayout;
    }
}

void KtFadesWidget::showNailButton()
{
    m_nailButton->show();
}

void KtFadesWidget::setNailed(bool nailed)
{
    m_nailed = nailed;
    showNailIcon();
}

void KtFadesWidget::on_nail_slot()
{
    setNailed(!m_nailed);
}

void KtFadesWidget::showNailIcon()
{
    m_nailButton->setSvgPath(QLatin1String(m_nailed ? UiKit::kNailedSvg : UiKit::kNailSvg));
}

void KtFadesWidget::setTitle(const QString& title)
{
    m_panel->setTitle(title);
}

void KtFadesWidget::setTitleAlignment(int alignment)
{
    m_panel->setTitleAlignment(alignment);
}

void KtFadesWidget::setBackgroundColor(const QColor& color)
{
    m_dotColor = color;
    m_panel->setColor(color);
    update();
}

void KtFadesWidget::setOriSize(const int& w, const int& h, int pointerSide)
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    resize(scaled(w, fw), scaled(h, fh));
    m_pointerSide = pointerSide;
    m_panel->setColor(pointerSide == NoPointerLight ? kLightPanel : kDarkPanel);
    // Each design value is scaled on its own (w - 25, not the scaled width minus the scaled margin).
    switch (pointerSide) {
    case Bottom:
        m_panel->setGeometry(0, 0, scaled(w, fw), scaled(h - kMargin, fh));
        break;
    case Left:
        m_panel->setGeometry(scaled(kMargin, fw), 0, scaled(w - kMargin, fw), scaled(h, fh));
        break;
    case Right:
        m_panel->setGeometry(0, 0, scaled(w - kMargin, fw), scaled(h, fh));
        break;
    case Top:
        m_panel->setGeometry(0, scaled(kMargin, fh), scaled(w, fw), scaled(h - kMargin, fh));
        break;
    default:
        m_panel->setGeometry(0, 0, scaled(w, fw), scaled(h, fh));
        break;
    }
    update();
}

void KtFadesWidget::setOriPos(const int& x, const int& y)
{
    // A popup without a parent is a caller's bug; it is then a window of its own, whose position
    // is already a global point.
    KT_CHECK(parentWidget(), );
    const QPoint global(x, y);
    const QPoint origin = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    m_originX = origin.x();
    m_originY = origin.y();
    move(origin);
}

void KtFadesWidget::showExpan()
{
    move(m_originX + 10, m_originY + 60);
    m_showTimeLine->stop();
    m_expansionTimeLine->stop();
    m_showTimeLine->start();
}

void KtFadesWidget::onShow()
{
    const int frame = m_showTimeLine->currentFrame();
    move(int(m_originX + (100 - frame) * 0.1), int(m_originY + (100 - frame) * 0.6));
    if (frame > 98)
        m_expansionTimeLine->start();
}

void KtFadesWidget::onExpansion()
{
    if (m_expansionTimeLine->currentFrame() > 98)
        update();
}

void KtFadesWidget::paintEvent(QPaintEvent*)
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    const int pw = m_panel->width();
    const int ph = m_panel->height();
    const int dotW = scaled(15, fw);
    const int dotH = scaled(15, fh);
    QRect dot;
    switch (m_pointerSide) {
    case Bottom:
        dot = QRect(int(pw / 2 - scaledF(8, fw)), int(ph + scaledF(3, fh)), dotW, dotH);
        break;
    case Left:
        dot = QRect(scaled(4, fw), int(ph / 2 - scaledF(7, fh)), dotW, dotH);
        break;
    case Right:
        dot = QRect(int(pw + scaledF(8, fw)), int(ph / 2 - scaledF(7, fh)), dotW, dotH);
        break;
    case Top:
        // The width factor serves for both sides here.
        dot = QRect(int(pw / 2 - scaledF(8, fw)), scaled(3, fh), dotW, dotW);
        break;
    default:
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_dotColor);
    painter.drawEllipse(dot);
}
