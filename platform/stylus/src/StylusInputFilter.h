#pragma once
// Watches the input of one window for the Linux stylus source: pen (tablet), touch and mouse events
// become the packets of the window's stylus object. It sees each event before the window does;
// pen and touch events are taken (the window has no use for them, and the toolkit would otherwise
// turn them into mouse events), mouse events go on to the window. Mouse events that the toolkit
// made from pen or touch input are not reported twice.

#include "platform/stylus/IStylusSource.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QMouseEvent;
class QTabletEvent;
class QTouchEvent;

namespace Platform::Stylus {

class StylusInputFilter : public QObject
{
    Q_OBJECT

public:
    // Lives as a child of the window; nextStylusId is shared by all windows, so ids stay unique.
    StylusInputFilter(QWidget* window, IStylusPacketSink* sink, quint32* nextStylusId);

    // Stops feeding; the filter is deleted later (it may be in the middle of an event).
    void disarm();
    IStylusPacketSink* sink() const { return m_sink; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Contact
    {
        quint32 stylusId = 0;
        QPointF position;   // window pixels
        QSizeF size;        // contact size in pixels; empty for pen and mouse
    };

    void handleMouse(QMouseEvent* event);
    void handleTablet(QTabletEvent* event);
    void handleTouch(QTouchEvent* event);

    void down(Contact& contact);
    void move(const Contact& contact);
    void up(const Contact& contact);
    QVector<qint32> packet(const Contact& contact) const;

    IStylusPacketSink* m_sink;
    quint32* m_nextStylusId;
    std::optional<Contact> m_mouse;
    std::optional<Contact> m_pen;
    QHash<int, Contact> m_touches;   // by the toolkit's touch point id
};

} // namespace Platform::Stylus
