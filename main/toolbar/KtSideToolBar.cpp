#include "toolbar/KtSideToolBar.h"

#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kCornerRadius = 30;
// The captions sit below the 64-pixel icons; the shape leaves them this much room.
constexpr int kShapeInset = 3;

} // namespace

KtSideToolBar::KtSideToolBar(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(KtScaleRule::scaled(5, getScreenWidthFactor()));
    set4KFixedHeight(64);
}

MainWindow* KtSideToolBar::mainWindow() const
{
    return m_pApp ? qobject_cast<MainWindow*>(m_pApp->getMainWindow()) : nullptr;
}

KtSvgTextButtonWidget* KtSideToolBar::addButton(int id, const QString& caption, const QString& svgPath, int w, int h,
                                                std::function<void()> onClick)
{
    KtSvgTextButtonWidget* b = createSvgTextButton(caption, svgPath, w, h);
    connect(b->getToolButton(), &QAbstractButton::clicked, this, std::move(onClick));
    b->setParent(this);
    m_row->addWidget(b, 0, Qt::AlignTop);
    m_buttons.insert(id, b);
    return b;
}

void KtSideToolBar::openPopup(int number)
{
    emit btnClicked();
    if (MainWindow* window = mainWindow())
        window->showSecondWidget(number, false);
}

void KtSideToolBar::setShapeColor(const QColor& color)
{
    m_shapeColor = color;
    update();
}

void KtSideToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_shapeColor);
    const qreal rx = KtScaleRule::scaledF(kCornerRadius, getScreenWidthFactor());
    const qreal ry = KtScaleRule::scaledF(kCornerRadius, getScreenHeightFactor());
    painter.drawRoundedRect(QRectF(rect()).adjusted(kShapeInset, kShapeInset, -kShapeInset, 0), rx, ry);
}
