/*
 * Draws a green quarter disc and lays a number label over it, in a fixed square of 30 by 30
 * pixels.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageFlagWidget.h"

#include "utils/KtFont.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtLabel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kSide = 30;

} // namespace

KtPageFlagWidget::KtPageFlagWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kSide, kSide);
    m_pLabel = new KtLabel(QStringLiteral("100"), this);
    m_pLabel->setColor(QLatin1String(PageTree::kPageNumberColor), QStringLiteral("transparent"));
    m_pLabel->setFont(KtFont(QStringLiteral("Arial"), 15, 75));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);
    // Takes up the spare height, which keeps the label at the top.
    layout->addStretch();
}

void KtPageFlagWidget::setText(const QString& text)
{
    m_pLabel->setText(text);
}

void KtPageFlagWidget::setColor(const QString& color, const QString& background)
{
    m_pLabel->setColor(color, background);
}

void KtPageFlagWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt measures pie angles in sixteenths of a degree, so -90 * 16 = -1440 is a clockwise quarter
    // turn. The 60 by 60 square is centred on the origin, which puts that quarter over the 30 by
    // 30 widget.
    painter.setPen(Qt::green);
    painter.setBrush(Qt::green);
    // The circle of radius 30 around the top-left corner, from 0 degrees clockwise over a quarter.
    painter.drawPie(QRect(-kSide, -kSide, 2 * kSide, 2 * kSide), 0, -90 * 16);
}
