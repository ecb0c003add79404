/*
 * Checks the window layer behind programWindows() against a live X server, then its fake. A second
 * xcb connection, apart from the one Qt uses, makes foreign windows and reads back what the server
 * holds, so the layer is not judged by its own answers. Two connections have no common order of
 * requests: the helper therefore waits for the server after changing a window or property, and the
 * tests poll for effects that come from the other side. The tests that need X skip themselves on
 * another Qt platform, while the one for the fake runs on whichever is in use.
 */
#include "platform/FakeProgramWindows.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QMap>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QScopeGuard>
#include <QUuid>
#include <QWindow>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

using namespace Platform;

namespace {

// The test's own view of the X server, to see what the layer did to a window.
class XServer
{
public:
    // On a failed connection this stops before the root is read, so m_root stays 0 and ok()
    // answers false. A test must check ok() before it calls anything else here.
    XServer()
    {
        // A null display name makes xcb take the display from DISPLAY.
        m_connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, never null, and that object must still
        // be given back. This is why the destructor disconnects without a check.
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Client messages to the root window reach whoever selects its substructure events.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // An event mask belongs to the client that sets it, and several clients may select this
        // one on the same window, so a running window manager keeps its own selection.
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // xcb keeps requests in a buffer. Unflushed, the selection could reach the server after
        // the layer's first message, which would then be missed.
        xcb_flush(m_connection);
    }
    ~XServer() { xcb_disconnect(m_connection); }

    bool ok() const { return m_root != 0; }

    // A top-level window with only the old-style title WM_NAME, mapped or not.
    xcb_window_t makeWindow(const QByteArray& wmName, bool mapped)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 10, 10, 100, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(wmName.size()), wmName.constData());
        if (mapped)
            xcb_map_window(m_connection, window);
        // The window must exist on the server before its id is handed out, because the layer looks
        // for it over another connection.
        sync();
        return window;
    }

    // A window of that WM_CLASS class (and instance "kt"), or without one for a null class, below
    // parent (the root window for 0), mapped.
    xcb_window_t makeClassWindow(xcb_window_t parent, const QByteArray& windowClass, const QRect& geometry)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        // The position counts from the parent's corner, not the screen's. The casts match the
        // protocol, whose position and size fields are 16 bits wide.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, parent ? parent : m_root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Only a null array leaves the property out. An empty array that is not null would still
        // write "kt" with an empty class.
        if (!windowClass.isNull()) {
            // WM_CLASS is two strings, each closed by a zero byte: class "Top" gives "kt\0Top\0",
            // 7 bytes. The size is passed explicitly because the data has zeros inside.
            const QByteArray classes = QByteArray("kt") + '\0' + windowClass + '\0';
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                uint32_t(classes.size()), classes.constData());
        }
        xcb_map_window(m_connection, window);
        sync();
        return window;
    }
    // A mapped top-level window of this connection: its WM_CLASS ("instance\0class\0"), full
    // screen by its state or, bypassing the window manager, by its size.
    xcb_window_t makeProgramWindow(const QByteArray& wmClass, bool stateFullScreen, bool overlay, const QRect& geometry)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        // Set at creation, since a window manager looks at this flag when the window is mapped.
        // The value list has one entry for the one bit in the mask.
        const uint32_t overrideRedirect = overlay ? 1 : 0;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, int16_t(geometry.x()), int16_t(geometry.y()),
                          uint16_t(geometry.width()), uint16_t(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        if (!wmClass.isEmpty())
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                uint32_t(wmClass.size()), wmClass.constData());
        // Only the part before the first zero byte goes into the title: "office\0office-show\0"
        // becomes "window of office". Without a class the title is still "window of ", which
        // leaves the window something to be listed for.
        const QByteArray name = "window of " + wmClass.left(wmClass.indexOf('\0'));
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(name.size()), name.constData());
        // Written before the window is mapped: the property is the client's to set until then, and
        // afterwards a change is asked of the window manager by message.
        if (stateFullScreen) {
            const xcb_atom_t fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                                &fullScreen);
        }
        xcb_map_window(m_connection, window);
        sync();
        return window;
    }

    // What a window manager says of the window in front; 0 takes the property away.
    void setActiveWindow(xcb_window_t window)
    {
        if (window)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW,
                                32, 1, &window);
        else
            xcb_delete_property(m_connection, m_root, atom("_NET_ACTIVE_WINDOW"));
        // The layer reads this property over its own connection, so the change must be in place
        // before the caller goes on.
        sync();
    }

    QSize screenSize()
    {
        // xcb allocates replies with malloc and leaves them to the caller, hence std::free as the
        // deleter here and in the queries below. A failed request gives a null reply, here an
        // invalid size.
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr), &std::free);
        return reply ? QSize(reply->width, reply->height) : QSize();
    }

    // The server destroys a window's children with it, so destroying a parent is enough to clear a
    // whole tree.
    void destroy(xcb_window_t window)
    {
        xcb_destroy_window(m_connection, window);
        sync();
    }

    bool isViewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        // Viewable is stricter than mapped: the ancestors must be mapped as well. A window that no
        // longer exists gives no reply and counts as not viewable.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The uppermost child of the root window.
    xcb_window_t topWindow()
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr), &std::free);
        const int count = tree ? xcb_query_tree_children_length(tree.get()) : 0;
        // The server lists children from the bottom of the stack to the top, so the last one is
        // uppermost. Only direct children of the root are seen; a window inside a frame would show
        // up as its frame.
        return count ? xcb_query_tree_children(tree.get())[count - 1] : 0;
    }

    xcb_atom_t atom(const char* name)
    {
        // The 0 lets the server create an atom that does not exist yet, so a name nobody has used
        // so far still gets a value to compare with.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : 0;
    }

    QList<xcb_atom_t> atomList(xcb_window_t window, const char* property)
    {
        // The length is counted in 32-bit units, so at most 64 atoms are read.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, atom(property), XCB_ATOM_ATOM, 0, 64),
                                   nullptr),
            &std::free);
        QList<xcb_atom_t> atoms;
        // A property that is not set still brings a reply, with format 0, and so ends here as an
        // empty list.
        if (!reply || reply->format != 32)
            return atoms;
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The value length is in bytes: 8 bytes are two atoms.
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            atoms.append(values[i]);
        return atoms;
    }

    // The client messages sent to the root window so far: type atom, window, first two data words.
    QList<QList<quint32>> clientMessages()
    {
        // Polling takes events off the queue for good, so the messages are gathered in m_messages.
        // A test that polls for one message can then still find another that arrived during the
        // same polls.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit marks an event sent by a client rather than made by the server. Client
            // messages arrive with it set, so it is masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                m_messages.append({message->type, message->window, message->data.data32[0], message->data.data32[1]});
            }
            std::free(event);
        }
        return m_messages;
    }

private:
    // A round trip: the server handles one connection's requests in order, so once this reply is
    // back the earlier ones have been carried out. The reply itself is of no interest.
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection = nullptr;
    // 0 stands for no connection.
    xcb_window_t m_root = 0;
    QList<QList<quint32>> m_messages;
};

QString freshTitle()
{
    // Id128 writes the UUID as plain hex digits, of which eight are kept. A title of its own for
    // each call keeps windows of other tests or programs from matching.
    return QStringLiteral("KtTestTool") + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

} // namespace

// Another program's window found by its title, hidden, shown and kept on top, and the pointer moved
// and clicked, on a real X server.
class TestProgramWindows : public QObject
{
    Q_OBJECT

private slots:
    void findsHidesShowsAndRaisesByTitle();
    void readsTheOldTitleAndMarksAnUnmappedWindow();
    void clickHandsTheFocusToALineEdit();
    void listsWindowsInStackingOrder();
    void describesTheWindowInFrontAndTheShownOnes();
    void fakeRecordsTheCalls();
};

// Two windows share the start of their titles, and the wanted one lies underneath, so both the
// title match and the raise have something to prove.
void TestProgramWindows::findsHidesShowsAndRaisesByTitle()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    XServer x;
    QVERIFY(x.ok());
    const QString title = freshTitle();
    QWindow tool;
    tool.setTitle(title);
    QWindow other;
    other.setTitle(title + "-other");
    for (QWindow* window : {&tool, &other}) {
        window->setGeometry(100, 100, 300, 200);
        window->show();
        // The second window is shown only once the first is on screen, which settles which of them
        // lies on top.
        QVERIFY(QTest::qWaitForWindowExposed(window, KtTests::kWaitMs));
    }
    IProgramWindows& windows = programWindows();
    const ProgramWindow found = windows.findWindow(title);
    // The other window's title contains this one and it lies higher, so a search for part of a
    // title could return the wrong window.
    QCOMPARE(found, ProgramWindow(tool.winId()));
    QCOMPARE(windows.findWindow(title + "-none"), ProgramWindow(0));
    QCOMPARE(windows.findWindow(QString()), ProgramWindow(0));
    // Makes sure the window is not on top already; otherwise the check after setTopmost would pass
    // without a raise.
    QVERIFY(x.topWindow() != found);

    windows.hideWindow(found);
    QTRY_VERIFY(!x.isViewable(xcb_window_t(found)));
    windows.showWindow(found);
    QTRY_VERIFY(x.isViewable(xcb_window_t(found)));
    windows.setTopmost(found);
    QTRY_COMPARE(x.topWindow(), xcb_window_t(found));
    // The words are laid out as clientMessages() returns them: type, window, then two data words.
    // For activation these are the source of the request, 2 for a pager or similar tool, and a
    // timestamp, 0 for none.
    const QList<quint32> activate{x.atom("_NET_ACTIVE_WINDOW"), quint32(found), 2, 0};
    // For a state change the first data word is the action, 1 for add, and the second is the state
    // to add.
    const QList<quint32> above{x.atom("_NET_WM_STATE"), quint32(found), 1, x.atom("_NET_WM_STATE_ABOVE")};
    QTRY_VERIFY(x.clientMessages().contains(above));
    // Asked once, without polling: the activation must have arrived by the time the state request
    // is seen.
    QVERIFY(x.clientMessages().contains(activate));

    windows.hideWindow(0);  // no window: nothing happens
    windows.setTopmost(0);
    QCOMPARE(x.topWindow(), xcb_window_t(found));
}

// The window has WM_NAME but no _NET_WM_NAME, and is never mapped, so the search must fall back to
// the old title and must not pass over hidden windows.
void TestProgramWindows::readsTheOldTitleAndMarksAnUnmappedWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    XServer x;
    QVERIFY(x.ok());
    const QString title = freshTitle();
    const xcb_window_t window = x.makeWindow(title.toLatin1(), false);
    const ProgramWindow found = programWindows().findWindow(title);
    QCOMPARE(found, ProgramWindow(window));
    // Not mapped: the window carries the state, for the window manager to read when it maps it.
    programWindows().setTopmost(found);
    QTRY_VERIFY(x.atomList(window, "_NET_WM_STATE").contains(x.atom("_NET_WM_STATE_ABOVE")));
    programWindows().setTopmost(found);
    // Marking the window twice must leave the atom in the list once.
    QCOMPARE(x.atomList(window, "_NET_WM_STATE").count(x.atom("_NET_WM_STATE_ABOVE")), 1);
}

void TestProgramWindows::clickHandsTheFocusToALineEdit()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.setGeometry(200, 200, 300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    first->setFocus();
    // The first field must hold the focus before the click; otherwise the second could have it
    // from the start and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(first->hasFocus(), 10000);

    IProgramWindows& windows = programWindows();
    // A known place outside the window, which starts at (200, 200), gives a definite position to
    // return to.
    windows.movePointer(QPoint(20, 30));
    QTRY_COMPARE_WITH_TIMEOUT(windows.pointerPosition(), QPoint(20, 30), 10000);
    const QPoint start = windows.pointerPosition();
    windows.movePointer(second->mapToGlobal(second->rect().center()));
    QVERIFY2(windows.leftClick(), "no XTest on this display");
    // The pointer goes back before the window has handled the click. The press carries the
    // position where it happened, so the focus must still reach the second field.
    windows.movePointer(start);
    QTRY_VERIFY_WITH_TIMEOUT(second->hasFocus(), 10000);
    QCOMPARE(windows.pointerPosition(), start);
}

void TestProgramWindows::listsWindowsInStackingOrder()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    XServer x;
    QVERIFY(x.ok());
    const QByteArray tag = freshTitle().toLatin1();
    // A frame without a class holding a client window, then a plain window above it, which holds
    // two children, the second with a child of its own.
    const xcb_window_t frame = x.makeClassWindow(0, QByteArray(), QRect(10, 20, 300, 200));
    const xcb_window_t framed = x.makeClassWindow(frame, tag + "Framed", QRect(5, 25, 290, 170));
    const xcb_window_t top = x.makeClassWindow(0, tag + "Top", QRect(400, 300, 320, 240));
    const xcb_window_t lower = x.makeClassWindow(top, tag + "Lower", QRect(0, 0, 100, 100));
    const xcb_window_t upper = x.makeClassWindow(top, tag + "Upper", QRect(110, 10, 100, 100));
    const xcb_window_t inner = x.makeClassWindow(upper, tag + "Inner", QRect(5, 6, 20, 20));
    // A failed QCOMPARE returns from the test at once, so the windows are removed by a guard. It
    // is declared after x and therefore runs while the connection is still open.
    const auto cleanUp = qScopeGuard([&] {
        x.destroy(top);
        x.destroy(frame);
    });

    QList<WindowEntry> ours;
    // Other programs may have windows on the same display; only those with this run's tag count.
    for (const WindowEntry& entry : programWindows().topLevelWindows())
        if (entry.className.startsWith(QLatin1String(tag)))
            ours << entry;
    // The tag is also on the three windows inside top, so a count of 2 shows that they are not
    // taken for top-level ones.
    QCOMPARE(ours.size(), 2);
    QCOMPARE(ours.at(0).window, ProgramWindow(top));
    QCOMPARE(ours.at(0).className, QString::fromLatin1(tag + "Top"));
    QCOMPARE(ours.at(0).geometry, QRect(400, 300, 320, 240));
    // The client inside the frame stands for it, on the screen where it is shown.
    QCOMPARE(ours.at(1).window, ProgramWindow(framed));
    // Frame position plus position inside it: 10 + 5 = 15 across and 20 + 25 = 45 down.
    QCOMPARE(ours.at(1).geometry, QRect(15, 45, 290, 170));

    const QList<WindowEntry> children = programWindows().childWindows(top);
    // Descendants are listed as well as direct children, uppermost first, with a window's own
    // children right after it: upper, inner, lower.
    QCOMPARE(children.size(), 3);
    QCOMPARE(children.at(0).window, ProgramWindow(upper));
    QCOMPARE(children.at(1).window, ProgramWindow(inner));
    // The offsets of top, upper and inner add up to (515, 316), a place on the screen rather than
    // in the parent.
    QCOMPARE(children.at(1).geometry, QRect(400 + 110 + 5, 300 + 10 + 6, 20, 20));
    QCOMPARE(children.at(2).window, ProgramWindow(lower));
    QCOMPARE(children.at(2).className, QString::fromLatin1(tag + "Lower"));
    QCOMPARE(programWindows().childWindows(0), QList<WindowEntry>());
}

void TestProgramWindows::describesTheWindowInFrontAndTheShownOnes()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    XServer x;
    QVERIFY(x.ok());
    const QRect screen(QPoint(0, 0), x.screenSize());
    // One program's document window, its full-screen show without a class (bypassing the window
    // manager), a window that asks for full screen, and an overlay that covers only a part.
    const xcb_window_t document = x.makeProgramWindow(QByteArray("office\0office-show\0", 19), false, false,
                                                      QRect(10, 10, 300, 200));
    // Nothing but its size marks this one as full screen: it has no class and no state, and covers
    // the screen exactly.
    const xcb_window_t show = x.makeProgramWindow(QByteArray(), false, true, screen);
    // The byte count is given because the text has zeros inside, where a plain C string would end:
    // 6 + 1 + 6 + 1 = 14.
    const xcb_window_t asked = x.makeProgramWindow(QByteArray("player\0Player\0", 14), true, false,
                                                   QRect(20, 20, 200, 100));
    const xcb_window_t part = x.makeProgramWindow(QByteArray("tip\0Tip\0", 8), false, true, QRect(0, 0, 50, 50));
    // Made by Qt over its own connection, so to the server it belongs to another client than the
    // windows above.
    QWindow ours;
    ours.setTitle(freshTitle());
    ours.setGeometry(100, 100, 200, 100);
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours, KtTests::kWaitMs));
    // The property sits on the root window and would outlive this test, even one that stops at a
    // failed check, so a guard removes it.
    const auto noActive = qScopeGuard([&x] { x.setActiveWindow(0); });

    IProgramWindows& windows = programWindows();
    QCOMPARE(windows.foregroundWindow().window, ProgramWindow(0));
    x.setActiveWindow(show);
    WindowEntry front = windows.foregroundWindow();
    QCOMPARE(front.window, ProgramWindow(show));
    QVERIFY(front.fullScreen);
    QVERIFY(front.className.isEmpty());
    x.setActiveWindow(document);
    front = windows.foregroundWindow();
    // The class is the second string of WM_CLASS, not the instance name "office" before it.
    QCOMPARE(front.className, QStringLiteral("office-show"));
    QCOMPARE(front.title, QStringLiteral("window of office"));
    QVERIFY(!front.fullScreen);

    // The map sorts by window id and loses the stacking order, so the order is kept in a list
    // beside it.
    QMap<ProgramWindow, WindowEntry> byWindow;
    QList<ProgramWindow> order;
    for (const WindowEntry& window : windows.topLevelWindows()) {
        byWindow.insert(window.window, window);
        order.append(window.window);
    }
    // Uppermost first: our window was mapped last.
    QVERIFY(order.indexOf(ProgramWindow(ours.winId())) < order.indexOf(ProgramWindow(document)));
    // Neither was restacked after mapping, so the one mapped later lies higher.
    QVERIFY(order.indexOf(ProgramWindow(part)) < order.indexOf(ProgramWindow(asked)));
    QVERIFY(byWindow.value(document).shown);
    // The show has no class and bypasses the window manager: listed for its title.
    QVERIFY(byWindow.contains(show));
    // It measures only 200 by 100, so here the state decides, not the size.
    QVERIFY(byWindow.value(asked).fullScreen);
    QVERIFY(byWindow.value(show).fullScreen);
    QVERIFY(!byWindow.value(part).fullScreen);
    QCOMPARE(byWindow.value(part).className, QStringLiteral("Tip"));
    // One client's windows share their program, another's do not.
    QVERIFY(byWindow.value(document).program != 0);
    QCOMPARE(byWindow.value(show).program, byWindow.value(document).program);
    QVERIFY(byWindow.value(ProgramWindow(ours.winId())).program != byWindow.value(document).program);
}

void TestProgramWindows::fakeRecordsTheCalls()
{
    {
        FakeProgramWindows fake;
        fake.windows.insert(QStringLiteral("ToolRuler"), 7);
        IProgramWindows& windows = programWindows();
        const ProgramWindow found = windows.findWindow(QStringLiteral("ToolRuler"));
        windows.hideWindow(found);
        windows.showWindow(found);
        windows.setTopmost(found);
        // A title not in the fake's map gives 0, and the search is recorded all the same.
        QCOMPARE(windows.findWindow(QStringLiteral("ToolClock")), ProgramWindow(0));
        windows.movePointer(QPoint(10, 20));
        QCOMPARE(windows.pointerPosition(), QPoint(10, 20));
        QVERIFY(windows.leftClick());
        // Makes leftClick() report failure, as on a display that cannot click. The call is still
        // recorded, hence two clicks in the list below.
        fake.clicks = false;
        QVERIFY(!windows.leftClick());
        fake.topLevels = {WindowEntry{7, QStringLiteral("OpusApp"), QStringLiteral("Lesson - Word"), QRect(0, 0, 800, 600)}};
        fake.children.insert(7, {WindowEntry{9, QStringLiteral("_WwG"), QString(), QRect(10, 40, 780, 540)}});
        QCOMPARE(windows.topLevelWindows().first().className, QStringLiteral("OpusApp"));
        QCOMPARE(windows.childWindows(7).first().window, ProgramWindow(9));
        QCOMPARE(windows.childWindows(9), QList<WindowEntry>());
        // The order of the calls counts too. Reading the pointer position leaves no entry.
        QCOMPARE(fake.calls, (QStringList{"find ToolRuler", "hide 7", "show 7", "topmost 7", "find ToolClock",
                                          "move 10,20", "click", "click", "windows", "children 7", "children 9"}));
    }
    // With the fake out of scope, programWindows() must no longer hand it out, or later tests
    // would talk to a dead object.
    QVERIFY(dynamic_cast<FakeProgramWindows*>(&programWindows()) == nullptr);
}

KT_TEST(TestProgramWindows)
#include "TestProgramWindows.moc"
