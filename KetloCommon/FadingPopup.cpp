#include "FadingPopup.h"

#include "PopupPanel.h"

#include "platform/KtCheck.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimeLine>
#include <QToolButton>

namespace Vorin::Common {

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

struct FadingPopup::Private
{
    Private(const ScreenRule& screenRule, const Options& popupOptions) : rule(screenRule), options(popupOptions) {}

    const ScreenRule rule;
    const Options options;
    // Owned by the layout the subclass puts it in (and the buttons by the widget that layout
    // lays out); deleted here, with the buttons, only if it never got one.
    QPointer<QHBoxLayout> titleLayout;
    QToolButton* nailButton = nullptr;
    QToolButton* closeButton = nullptr;
    int pointerSide = Bottom;
    PopupPanel* panel = nullptr;
    QColor dotColor = QColor(18, 13, 12);
    QTimeLine* slideLine = nullptr;
    QTimeLine* expandLine = nullptr;
    int originX = 0;
    int originY = 0;
    bool nailed = false;
};

FadingPopup::FadingPopup(const ScreenRule& rule, const Options& options, PopupPanel* panel, QToolButton* nail,
                         QToolButton* close, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(rule, options))
{
    d->panel = panel;
    d->panel->setParent(this);
    // Created show first: owners and tests find them in that order.
    d->slideLine = createTimeLine(QEasingCurve::InCurve, this);
    d->expandLine = createTimeLine(QEasingCurve::Linear, this);
    connect(d->slideLine, &QTimeLine::frameChanged, this, &FadingPopup::onShow);
    connect(d->expandLine, &QTimeLine::frameChanged, this, &FadingPopup::onExpansion);

    d->nailButton = nail;
    d->closeButton = close;
    connect(nail, &QAbstractButton::clicked, this, &FadingPopup::on_nail_slot);
    nail->hide();
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    d->titleLayout = new QHBoxLayout;
    d->titleLayout->setContentsMargins(0, 0, 0, 0);
    d->titleLayout->addStretch(1);
    d->titleLayout->addWidget(nail);
    d->titleLayout->addWidget(close);
    d->titleLayout->addSpacing(rule.width(5));
}

FadingPopup::~FadingPopup()
{
    // A title row the subclass never laid out still holds its two parentless buttons.
    if (d->titleLayout && !d->titleLayout->parent()) {
        delete d->nailButton;
        delete d->closeButton;
        delete d->titleLayout;
    }
}

QHBoxLayout* FadingPopup::getTitleLayout() const
{
    return d->titleLayout;
}

PopupPanel* FadingPopup::panel() const
{
    return d->panel;
}

QToolButton* FadingPopup::nailButton() const
{
    return d->nailButton;
}

QToolButton* FadingPopup::closeButton() const
{
    return d->closeButton;
}

void FadingPopup::showNailButton()
{
    d->nailButton->show();
}

bool FadingPopup::isNailed() const
{
    return d->nailed;
}

void FadingPopup::setNailed(bool nailed)
{
    d->nailed = nailed;
    showNailPicture(d->nailButton, QLatin1String(nailed ? kNailedSvg : kNailSvg));
}

void FadingPopup::on_nail_slot()
{
    setNailed(!d->nailed);
}

void FadingPopup::setTitle(const QString& title)
{
    d->panel->setTitle(title);
}

void FadingPopup::setTitleAlignment(int alignment)
{
    d->panel->setTitleAlignment(alignment);
}

void FadingPopup::setBackgroundColor(const QColor& color)
{
    d->dotColor = color;
    d->panel->setColor(color);
    update();
}

void FadingPopup::setOriSize(const int& w, const int& h, int pointerSide)
{
    const ScreenRule& rule = d->rule;
    resize(rule.width(w), rule.height(h));
    d->pointerSide = pointerSide;
    d->panel->setColor(pointerSide == NoPointerLight ? kLightPanel : kDarkPanel);
    // Each design value is scaled on its own (w - 25, not the scaled width minus the scaled margin).
    switch (pointerSide) {
    case Bottom:
        d->panel->setGeometry(0, 0, rule.width(w), rule.height(h - kMargin));
        break;
    case Left:
        d->panel->setGeometry(rule.width(kMargin), 0, rule.width(w - kMargin), rule.height(h));
        break;
    case Right:
        d->panel->setGeometry(0, 0, rule.width(w - kMargin), rule.height(h));
        break;
    case Top:
        d->panel->setGeometry(0, rule.height(kMargin), rule.width(w), rule.height(h - kMargin));
        break;
    default:
        d->panel->setGeometry(0, 0, rule.width(w), rule.height(h));
        break;
    }
    update();
}

void FadingPopup::setOriPos(const int& x, const int& y)
{
    QPoint origin(x, y);
    // A popup that is a window of its own (a tool window with an owner) is placed on the screen:
    // its point is already global.
    if (d->options.origin == Origin::MappedFromParent && !(parentWidget() && isWindow())) {
        // A popup without a parent is a caller's bug; it is then a window of its own, whose
        // position is already a global point.
        KT_CHECK(parentWidget(), );
        if (parentWidget())
            origin = parentWidget()->mapFromGlobal(origin);
    }
    d->originX = origin.x();
    d->originY = origin.y();
    move(origin);
}

void FadingPopup::showExpan()
{
    move(d->originX + 10, d->originY + 60);
    d->slideLine->stop();
    d->expandLine->stop();
    d->slideLine->start();
}

void FadingPopup::onShow()
{
    const int frame = d->slideLine->currentFrame();
    move(int(d->originX + (100 - frame) * 0.1), int(d->originY + (100 - frame) * 0.6));
    // Starting the running second stage again does nothing.
    if (frame > 98 && d->expandLine->state() != QTimeLine::Running)
        d->expandLine->start();
}

void FadingPopup::onExpansion()
{
    if (d->expandLine->currentFrame() > 98)
        update();
}

int FadingPopup::pointerSide() const
{
    return d->pointerSide;
}

QPoint FadingPopup::origin() const
{
    return QPoint(d->originX, d->originY);
}

QRectF FadingPopup::pointerDot() const
{
    const ScreenRule& rule = d->rule;
    const int pw = d->panel->width();
    const int ph = d->panel->height();
    const qreal dotW = rule.widthF(15);
    const qreal dotH = rule.heightF(15);
    QRectF dot;
    switch (d->pointerSide) {
    case Bottom:
        dot = QRectF(pw / 2 - rule.widthF(8), ph + rule.heightF(3), dotW, dotH);
        break;
    case Left:
        dot = QRectF(rule.widthF(4), ph / 2 - rule.heightF(7), dotW, dotH);
        break;
    case Right:
        dot = QRectF(pw + rule.widthF(8), ph / 2 - rule.heightF(7), dotW, dotH);
        break;
    case Top:
        // The width factor serves for both sides here.
        dot = QRectF(pw / 2 - rule.widthF(8), rule.heightF(3), dotW, dotW);
        break;
    default:
        return QRectF();
    }
    if (!d->options.wholePixelDot)
        return dot;
    return QRectF(int(dot.x()), int(dot.y()), int(dot.width()), int(dot.height()));
}

void FadingPopup::paintEvent(QPaintEvent*)
{
    const QRectF dot = pointerDot();
    if (dot.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's own pen outlines the dot.
    painter.setBrush(d->dotColor);
    painter.drawEllipse(dot);
}

} // namespace Vorin::Common
