/*
 * Turns the mouse, tablet and touch events of one window into down, packet and up calls on a sink.
 * eventFilter sorts events by device, and each device's handler keeps its own open contacts. A
 * contact gets its id in down and keeps it until up. The packet is built afresh for each call, in
 * the order of the sink's description and in himetric units. Once disarm has cleared the sink,
 * nothing more is fed.
 */
#include "StylusInputFilter.h"

#include "platform/stylus/ScreenMetrics.h"
#include "platform/stylus/StylusTypes.h"

#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>

namespace Platform::Stylus {

StylusInputFilter::StylusInputFilter(QWidget* window, IStylusPacketSink* sink, quint32* nextStylusId)
    : QObject(window)
    , m_sink(sink)
    , m_nextStylusId(nextStylusId)
{
    window->setAttribute(Qt::WA_AcceptTouchEvents);
    window->installEventFilter(this);
}

void StylusInputFilter::disarm()
{
    // Cleared at once because disarm may run inside a sink call made from here; the handlers still
    // on the stack test m_sink before they call again.
    m_sink = nullptr;
    if (parent())
        parent()->removeEventFilter(this);
    deleteLater();
}

bool StylusInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_sink || watched != parent())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        handleTablet(static_cast<QTabletEvent*>(event));
        event->accept();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        handleTouch(static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    default:
        return false;
    }
}

void StylusInputFilter::handleMouse(QMouseEvent* event)
{
    if (event->source() != Qt::MouseEventNotSynthesized)
        return;
    const bool pressing = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // The first button opens the contact and further presses are ignored while it is open. The
    // release branch ends it only when no button is left held, so left down, right down, left up,
    // right up gives one down and, at the last release, one up.
    if (pressing && !m_mouse) {
        m_mouse = Contact{0, event->localPos(), QSizeF()};
        down(*m_mouse);
    } else if (event->type() == QEvent::MouseMove && m_mouse) {
        m_mouse->position = event->localPos();
        move(*m_mouse);
    } else if (event->type() == QEvent::MouseButtonRelease && m_mouse && event->buttons() == Qt::NoButton) {
        m_mouse->position = event->localPos();
        // Emptied before the call, so that input arriving while the sink handles the up finds no
        // open contact.
        const Contact contact = *std::exchange(m_mouse, std::nullopt);
        up(contact);
    }
}

void StylusInputFilter::handleTablet(QTabletEvent* event)
{
    if (event->type() == QEvent::TabletPress && !m_pen) {
        m_pen = Contact{0, event->posF(), QSizeF()};
        down(*m_pen);
    } else if (event->type() == QEvent::TabletMove && m_pen) {
        m_pen->position = event->posF();
        move(*m_pen);
    } else if (event->type() == QEvent::TabletRelease && m_pen) {
        m_pen->position = event->posF();
        const Contact contact = *std::exchange(m_pen, std::nullopt);
        up(contact);
    }
}

void StylusInputFilter::handleTouch(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        // A cancel ends each contact at its last stored position. The contacts are copied out and
        // the hash cleared first, so the loop does not depend on what the sink's calls do to
        // m_touches.
        const QList<Contact> contacts = m_touches.values();
        m_touches.clear();
        for (const Contact& contact : contacts)
            up(contact);
        return;
    }
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        // The sink may let go of this window from inside a notification.
        if (!m_sink)
            return;
        switch (point.state()) {
        case Qt::TouchPointPressed: {
            Contact contact{0, point.pos(), point.ellipseDiameters()};
            down(contact);
            // Stored after down, which fills in stylusId; a copy made earlier would send later
            // moves and the up under id 0.
            m_touches.insert(point.id(), contact);
            break;
        }
        case Qt::TouchPointMoved: {
            auto it = m_touches.find(point.id());
            if (it != m_touches.end()) {
                it->position = point.pos();
                it->size = point.ellipseDiameters();
                move(*it);
            }
            break;
        }
        case Qt::TouchPointReleased: {
            auto it = m_touches.find(point.id());
            if (it != m_touches.end()) {
                // Copied because erase destroys the entry, and the up still needs its id and size.
                Contact contact = *it;
                m_touches.erase(it);
                contact.position = point.pos();
                up(contact);
            }
            break;
        }
        default:
            break;
        }
    }
}

void StylusInputFilter::down(Contact& contact)
{
    // The id is taken before the shared counter is tested, and the counter skips 0 when it wraps:
    // after 4294967295 it goes to 1.
    contact.stylusId = (*m_nextStylusId)++;
    if (*m_nextStylusId == 0)
        *m_nextStylusId = 1;
    if (m_sink)
        m_sink->stylusDown(contact.stylusId, packet(contact));
}

void StylusInputFilter::move(const Contact& contact)
{
    if (m_sink)
        m_sink->packets(contact.stylusId, 1, packet(contact));
}

void StylusInputFilter::up(const Contact& contact)
{
    if (m_sink)
        m_sink->stylusUp(contact.stylusId, packet(contact));
}

// Needs a non-null m_sink, which down, move and up test before calling. The result has one value
// for each property asked for, in the same order; a property not known here gives 0 so that later
// values keep their index. At 96 pixels per inch an x of 10 becomes 265.
QVector<qint32> StylusInputFilter::packet(const Contact& contact) const
{
    const QSize ppi = screenPixelsPerInch();
    QVector<qint32> values;
    for (const QUuid& property : m_sink->packetDescription()) {
        if (property == GUID_PACKETPROPERTY_GUID_X)
            values.append(pixelsToHimetric(contact.position.x(), ppi.width()));
        else if (property == GUID_PACKETPROPERTY_GUID_Y)
            values.append(pixelsToHimetric(contact.position.y(), ppi.height()));
        else if (property == GUID_PACKETPROPERTY_GUID_WIDTH)
            values.append(pixelsToHimetric(contact.size.width(), ppi.width()));
        else if (property == GUID_PACKETPROPERTY_GUID_HEIGHT)
            values.append(pixelsToHimetric(contact.size.height(), ppi.height()));
        else
            values.append(0);
    }
    return values;
}

} // namespace Platform::Stylus
