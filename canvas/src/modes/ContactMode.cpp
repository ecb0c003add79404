/*
 * Takes a viewport event from raw input to the steps of the derived mode. handleEvent has the
 * event read into contacts, finds the scene point of each and calls press, move or release, and
 * accepts the event when one of them followed its contact. The class keeps no list of followed
 * contacts itself; it asks the derived mode through isFollowing and cancelTouches. The hit tests
 * tell geometry tools from page elements.
 */
#include "modes/ContactMode.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "common/ItemPlacement.h"
#include "modes/ContactInput.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>

ContactMode::ContactMode(Board* board)
    : IBoardMode(board)
{
}

bool ContactMode::toolUnder(const QPointF& viewportPos) const
{
    // All the items under the point are looked at, so a tool counts even when something lies on
    // top of it.
    const QList<QGraphicsItem*> hit = board()->items(viewportPos.toPoint());
    return std::any_of(hit.cbegin(), hit.cend(), [](const QGraphicsItem* item) { return ItemUtils::isGeometryTool(item); });
}

QGraphicsItem* ContactMode::elementAt(const QPointF& scenePos) const
{
    QGraphicsScene* scene = board()->scene();
    if (!scene)
        return nullptr;
    // Topmost first; a hit that belongs to no page element is passed over, so a decoration does
    // not hide the element beneath it.
    for (QGraphicsItem* item : scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (QGraphicsItem* element = pageElementOf(item))
            return element;
    }
    return nullptr;
}

QGraphicsItem* ContactMode::pageElementOf(QGraphicsItem* hit)
{
    // Refusing the stroke itself lets the search go on to its segments, which lead back to it
    // through their parents below.
    if (hit->type() == Q_CANVAS_ENUM::ElementType_Ink && !hit->childItems().isEmpty())
        return nullptr;
    for (QGraphicsItem* i = hit; i; i = i->parentItem()) {
        // Tested at each level before an element is accepted, so a part of a tool never counts as
        // one.
        if (i->type() == Q_CANVAS_ENUM::ElementType_MeasureTool)
            return nullptr;
        if (isPageLevel(i) && dynamic_cast<IElement*>(i))
            return i;
    }
    return nullptr;
}

bool ContactMode::handleEvent(QEvent* event)
{
    QList<Contact> contacts;
    switch (readContacts(event, contacts)) {
    case ContactEvent::NotContact:
        return false;
    case ContactEvent::Repeat:
        // Made from a pen or touch that the mode follows: handled already. Made from one that went
        // to a tool on the page: the tool's.
        return isFollowing();
    case ContactEvent::TouchCancelled:
        return cancelTouches();
    case ContactEvent::Contacts:
        break;
    }
    bool followed = false;
    for (const Contact& contact : qAsConst(contacts)) {
        const QPointF scenePos = board()->mapToScene(contact.viewportPos.toPoint());
        switch (contact.phase) {
        case Contact::Phase::Down:
            // The geometry tools lying on the page keep their own handling of a press.
            if (!toolUnder(contact.viewportPos))
                followed |= press(contact, scenePos);
            break;
        case Contact::Phase::Moved:
            // Not tested for tools: a stroke begun beside a tool may cross it.
            followed |= move(contact, scenePos);
            break;
        case Contact::Phase::Up:
            followed |= release(contact, scenePos);
            break;
        }
    }
    // Qt sends no further updates of a touch whose beginning was not accepted.
    if (followed)
        event->accept();
    return followed;
}
