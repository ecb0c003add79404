/*
 * Gives an arc its scaled size and paints its SVG across the whole widget. Subclasses get at the
 * desktop mode through a lookup made on each call, so nothing here holds on to a mode that may go
 * away.
 */
#include "deskmode/KtColumnArc.h"

#include "core/IApplication.h"
#include "deskmode/KtDesktopMode.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kColumnArcWidth = 160;
constexpr int kColumnArcHeight = 80;

} // namespace

KtColumnArc::KtColumnArc(IApplication* app, const QString& picture, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
    , m_picture(picture)
{
    resize4K(kColumnArcWidth, kColumnArcHeight);
}

KtDesktopMode* KtColumnArc::desktopMode() const
{
    // A null application and a mode of another class both end as null, so callers must check.
    return qobject_cast<KtDesktopMode*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
}

void KtColumnArc::keyPressEvent(QKeyEvent* event)
{
    // The event is valid only during this call, so a queued connection would receive a dead
    // pointer.
    emit processKeyEvent(event);
}

void KtColumnArc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(m_picture).render(&painter, QRectF(rect()));
}
