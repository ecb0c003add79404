/*
 * Turns the overlay's current line or arc into a tool link payload, mapping positions to global
 * coordinates on the way.
 */
#include "OverlayFigures.h"

#include "KtBackGroundWidget.h"

#include "platform/messages/ToolLinkPayload.h"

namespace OverlayFigures {

QByteArray linePacket(const KtBackGroundWidget& overlay)
{
    const QLineF line = overlay.currentLine();
    // Rounded to whole pixels before the mapping: an x of 10.6 becomes 11 plus the overlay's
    // offset.
    const QPoint start = overlay.mapToGlobal(line.p1().toPoint());
    const QPoint end = overlay.mapToGlobal(line.p2().toPoint());
    return Platform::ToolLink::linePayload(start.x(), start.y(), end.x(), end.y());
}

QByteArray arcPacket(const KtBackGroundWidget& overlay)
{
    const ArcShape arc = overlay.currentArc();
    // Only the corner needs mapping, since a shift leaves angles and size as they are.
    const QPoint corner = overlay.mapToGlobal(arc.rect.topLeft());
    return Platform::ToolLink::arcPayload(arc.startAngle, arc.spanAngle, corner.x(), corner.y(), arc.rect.width(),
                                          arc.rect.height());
}

} // namespace OverlayFigures
