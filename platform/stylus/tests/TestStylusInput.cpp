// The Linux stylus source: the toolkit's mouse, pen and touch events on a window as the packets
// of its stylus object.

#include "platform/stylus/IStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"
#include "platform/stylus/StylusTypes.h"

#include "KtTestRegistry.h"

#include <QMap>
#include <QTabletEvent>
#include <QtTest>

using namespace Platform::Stylus;

namespace {

// Records what the source feeds, in pixels, with each stylus id named by the order it first came:
// "down a 10,20", "move a 15,20 6x8", "up a 15,20".
class RecordingSink : public IStylusPacketSink
{
public:
    // Two properties by default, for mouse and pen; the touch test passes four, so that record
    // also writes the contact size.
    explicit RecordingSink(QVector<QUuid> description = {GUID_PACKETPROPERTY_GUID_X, GUID_PACKETPROPERTY_GUID_Y})
        : m_description(std::move(description))
    {
    }

    QVector<QUuid> packetDescription() const override { return m_description; }
    IRealTimeStylus* stylus() override { return nullptr; }
    void stylusDown(quint32 id, const QVector<qint32>& packet) override { record("down", id, packet); }
    // The packet count is ignored because the source's filter sends one packet per call, so the
    // values are a single packet.
    void packets(quint32 id, quint32, const QVector<qint32>& values) override { record("move", id, values); }
    void stylusUp(quint32 id, const QVector<qint32>& packet) override { record("up", id, packet); }

    QStringList calls;

private:
    void record(const char* verb, quint32 id, const QVector<qint32>& packet)
    {
        // Real ids come from a counter that runs on across windows, so their values depend on what
        // ran earlier. Naming them by first appearance, 'a' for the first and 'b' for the second,
        // keeps the expected texts the same in any test order.
        if (!m_names.contains(id))
            m_names.insert(id, QChar('a' + m_names.size()));
        const QSize ppi = screenPixelsPerInch();
        // Undoes the filter's conversion. Rounding hides the loss from whole himetric units: at 96
        // per inch 15 pixels are sent as 397, which reads back as about 15.005 and so as 15.
        auto px = [](qint32 himetric, int perInch) { return qRound(himetricToPixels(himetric, perInch)); };
        QString text = QStringLiteral("%1 %2 %3,%4").arg(QLatin1String(verb), m_names[id])
                           .arg(px(packet.value(0), ppi.width())).arg(px(packet.value(1), ppi.height()));
        if (packet.size() >= 4)
            text += QStringLiteral(" %1x%2").arg(px(packet[2], ppi.width())).arg(px(packet[3], ppi.height()));
        calls.append(text);
    }

    QVector<QUuid> m_description;
    QMap<quint32, QString> m_names;
};

QPoint point(const QString& text)
{
    // A missing or unreadable part reads as 0, since value() gives an empty string past the end of
    // the list.
    const QStringList xy = text.split(',');
    return QPoint(xy.value(0).toInt(), xy.value(1).toInt());
}

// "mouse press|move|release|dblclick x,y [right|synthesised]" or "pen press|move|release x,y".
void send(QWidget* window, const QString& step)
{
    // The words are device, action, position and then options; the first three must be there, as
    // they are read by index.
    const QStringList words = step.split(' ');
    const QPointF at = point(words[2]);
    const QString& what = words[1];
    if (words[0] == "pen") {
        const QEvent::Type type = what == "press" ? QEvent::TabletPress
                                 : what == "move" ? QEvent::TabletMove : QEvent::TabletRelease;
        // The last argument is the set of buttons still held, which is empty once the pen is
        // lifted.
        QTabletEvent event(type, at, QPointF(window->mapToGlobal(at.toPoint())), QTabletEvent::Stylus, QTabletEvent::Pen, 0.5, 0, 0,
                           0, 0, 0, Qt::NoModifier, 1, Qt::LeftButton,
                           type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(window, &event);
        return;
    }
    const Qt::MouseButton button = words.contains("right") ? Qt::RightButton : Qt::LeftButton;
    const Qt::MouseEventSource source = words.contains("synthesised") ? Qt::MouseEventSynthesizedByQt
                                                                      : Qt::MouseEventNotSynthesized;
    // Kept across calls because each event must state every button held at that moment. It also
    // outlives a test row, so each script has to release what it presses; a button left over would
    // keep the next row's contact from ending.
    static Qt::MouseButtons s_held;
    QEvent::Type type = QEvent::MouseMove;
    if (what == "press" || what == "dblclick") {
        type = what == "press" ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick;
        // Updated before the event is built: in the toolkit's events, buttons() includes the
        // button just pressed and leaves out the one just released. The filter relies on this to
        // recognise the last release.
        s_held |= button;
    } else if (what == "release") {
        type = QEvent::MouseButtonRelease;
        s_held &= ~button;
    }
    QMouseEvent event(type, at, at, QPointF(window->mapToGlobal(at.toPoint())), type == QEvent::MouseMove ? Qt::NoButton : button,
                      s_held, Qt::NoModifier, source);
    // Delivered synchronously, so the sink's calls are complete when send returns.
    QApplication::sendEvent(window, &event);
}

} // namespace

class TestStylusInput : public QObject
{
    Q_OBJECT

private slots:
    void mouseAndPen_data();
    void mouseAndPen();
    void touchContacts();
    void unknownWindowIsRefused();
};

void TestStylusInput::mouseAndPen_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mouse press, moves, release")
        << QStringList{"mouse press 10,20", "mouse move 15,20", "mouse move 20,25", "mouse release 21,25"}
        << QStringList{"down a 10,20", "move a 15,20", "move a 20,25", "up a 21,25"};
    QTest::newRow("moves with no button down are no ink")
        << QStringList{"mouse move 5,5", "mouse press 10,10", "mouse release 10,10", "mouse move 30,30"}
        << QStringList{"down a 10,10", "up a 10,10"};
    QTest::newRow("mouse made from touch or pen is not reported again")
        << QStringList{"mouse press 10,10 synthesised", "mouse move 20,10 synthesised", "mouse release 20,10 synthesised"}
        << QStringList{};
    // The toolkit sends a double-click event in place of the second press. It must open a contact
    // like a press does, under a new id, hence "b".
    QTest::newRow("the second press of a double click is a new contact")
        << QStringList{"mouse press 10,10", "mouse release 10,10", "mouse dblclick 10,10", "mouse release 10,10"}
        << QStringList{"down a 10,10", "up a 10,10", "down b 10,10", "up b 10,10"};
    // The right press at 12,10 finds a contact open and adds nothing. The left release at 14,10
    // still leaves the right button held, so the contact ends only at 16,10.
    QTest::newRow("a second button does not end the contact")
        << QStringList{"mouse press 10,10", "mouse press 12,10 right", "mouse release 14,10", "mouse release 16,10 right"}
        << QStringList{"down a 10,10", "up a 16,10"};
    QTest::newRow("pen press, move, release")
        << QStringList{"pen press 40,40", "pen move 45,42", "pen release 50,44"}
        << QStringList{"down a 40,40", "move a 45,42", "up a 50,44"};
}

void TestStylusInput::mouseAndPen()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, expected);
    QWidget window;
    window.resize(200, 200);
    RecordingSink sink;
    // winId() makes the window create its native handle, so the window need not be shown for this
    // test.
    QVERIFY(stylusSource().attach(window.winId(), &sink));
    // Declared after the window and the sink, so it runs before either is destroyed, also when a
    // failed check returns early.
    auto detach = qScopeGuard([&] { stylusSource().detach(&sink); });
    for (const QString& event : events)
        send(&window, event);
    QCOMPARE(sink.calls, expected);
}

void TestStylusInput::touchContacts()
{
    QWidget window;
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    RecordingSink sink({GUID_PACKETPROPERTY_GUID_X, GUID_PACKETPROPERTY_GUID_Y, GUID_PACKETPROPERTY_GUID_WIDTH,
                        GUID_PACKETPROPERTY_GUID_HEIGHT});
    QVERIFY(stylusSource().attach(window.winId(), &sink));
    auto detach = qScopeGuard([&] { stylusSource().detach(&sink); });

    // Each touchEvent statement below sends one event when its temporary object is destroyed at
    // the semicolon. The finger numbers are the toolkit's touch point ids, not stylus ids.
    QTouchDevice* device = QTest::createTouchDevice();
    QTest::touchEvent(&window, device).press(0, QPoint(10, 10), &window);
    // The resting finger is listed as stationary, since an event describes all fingers on the
    // surface. The filter makes no call for that state, so only the new press shows up in the log.
    QTest::touchEvent(&window, device).stationary(0).press(1, QPoint(100, 100), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(20, 10), &window).move(1, QPoint(110, 100), &window);
    QTest::touchEvent(&window, device).release(0, QPoint(20, 10), &window).stationary(1);
    // The finger was last seen at 110,100, and the up must carry the release position, 120,100,
    // instead.
    QTest::touchEvent(&window, device).release(1, QPoint(120, 100), &window);
    // A contact lost to a cancelled touch sequence ends where it was last seen.
    QTest::touchEvent(&window, device).press(2, QPoint(50, 50), &window);
    // The event has no touch points, so the up's position can come only from the contact the
    // filter stored at the press.
    QTouchEvent cancel(QEvent::TouchCancel, device);
    QApplication::sendEvent(&window, &cancel);

    // The simulated points carry no contact diameter, hence 0x0 everywhere. Within one event the
    // calls follow the order of its points, so "a" moves before "b".
    QCOMPARE(sink.calls, (QStringList{"down a 10,10 0x0", "down b 100,100 0x0", "move a 20,10 0x0",
                                      "move b 110,100 0x0", "up a 20,10 0x0", "up b 120,100 0x0",
                                      "down c 50,50 0x0", "up c 50,50 0x0"}));
}

void TestStylusInput::unknownWindowIsRefused()
{
    RecordingSink sink;
    // A handle that no window here has; attach must fail with a reason instead of keeping the
    // sink, so there is nothing to detach afterwards.
    const Status status = stylusSource().attach(0x7FFFFFF0, &sink);
    QVERIFY(!status);
    QVERIFY(status.error().contains("no such window"));
}

KT_TEST(TestStylusInput)
#include "TestStylusInput.moc"
