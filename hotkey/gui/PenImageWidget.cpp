#include "hotkey/gui/PenImageWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QIcon>
#include <QPainter>

using Vorin::Common::ScaleRule::scaled;

PenImageWidget::PenImageWidget(QWidget* parent)
    : QWidget(parent)
{
    initServerResources();
}

void PenImageWidget::setImage(const QString& path)
{
    m_picture = QPixmap(path);
    if (m_picture.isNull())
        return;
    const ServerScreenFactors f = screenScaleFactors();
    const float fw = uniformScaling ? f.single : f.width;
    const float fh = uniformScaling ? f.single : f.height;
    const QSize target(scaled(m_picture.width(), fw), scaled(m_picture.height(), fh));
    // The icon keeps the picture's proportions: a drawing fills the largest size that fits, a
    // raster picture is only ever reduced.
    m_picture = QIcon(path).pixmap(target, QIcon::Normal, QIcon::Off);
}

void PenImageWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
