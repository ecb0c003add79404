#include "platform/FakeWindowMetrics.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// A second client of the X server, as a window or compositing manager is. Its requests are only
// flushed: each step ends with a round trip, so that the server has carried them out.
struct OtherClient
{
    OtherClient() : connection(xcb_connect(nullptr, &screenNumber))
    {
        if (!connected())
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
    }
    ~OtherClient() { xcb_disconnect(connection); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool connected() const { return connection && !xcb_connection_has_error(connection); }
    xcb_window_t newWindow()
    {
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }
    xcb_atom_t atom(const QByteArray& name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }
    void roundTrip() { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    int screenNumber = 0;
    xcb_connection_t* connection;
    xcb_window_t root = XCB_NONE;
};

} // namespace

// The caption height: the Linux answer without a frame, and the fake that tests put in its place;
// whether a compositing manager and a window manager run, each played by another client of the X
// server.
class TestWindowMetrics : public QObject
{
    Q_OBJECT

private slots:
    void linuxAnswersWithoutAFrame();
    void fakeTakesThePlaceAndGivesItBack();
    void compositingManagerOwnsTheScreensSelection();
    void windowManagerNamesItsCheckWindow();
};

void TestWindowMetrics::linuxAnswersWithoutAFrame()
{
    QCOMPARE(Platform::windowMetrics().captionHeight(nullptr), 0);
    QWindow window;
    window.resize(200, 100);
    QCOMPARE(Platform::windowMetrics().captionHeight(&window), 0);  // not shown: no frame yet
    window.showFullScreen();
    QCOMPARE(Platform::windowMetrics().captionHeight(&window), 0);
    // Under a window manager a framed window reports its title bar; never a negative height.
    window.showNormal();
    QVERIFY(Platform::windowMetrics().captionHeight(&window) >= 0);
}

void TestWindowMetrics::fakeTakesThePlaceAndGivesItBack()
{
    QWindow window;
    {
        Platform::FakeWindowMetrics fake(23);
        QCOMPARE(Platform::windowMetrics().captionHeight(&window), 23);
        QCOMPARE(fake.asked, (QList<const QWindow*>{&window}));
        QVERIFY(Platform::windowMetrics().compositingManagerRunning());
        fake.compositing = false;
        QVERIFY(!Platform::windowMetrics().compositingManagerRunning());
        QVERIFY(Platform::windowMetrics().windowManagerRunning());
        fake.windowManager = false;
        QVERIFY(!Platform::windowMetrics().windowManagerRunning());
    }
    QCOMPARE(Platform::windowMetrics().captionHeight(nullptr), 0);
}

void TestWindowMetrics::compositingManagerOwnsTheScreensSelection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY2(!Platform::windowMetrics().compositingManagerRunning(), "Xvfb runs no compositing manager");

    // Another client takes the selection as a compositing manager does, with a window of its own.
    OtherClient other;
    QVERIFY(other.connected());
    const xcb_window_t window = other.newWindow();
    const xcb_atom_t selection = other.atom(QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(other.screenNumber));
    QVERIFY(selection != XCB_ATOM_NONE);
    xcb_set_selection_owner(other.connection, window, selection, XCB_CURRENT_TIME);
    other.roundTrip();
    QVERIFY(Platform::windowMetrics().compositingManagerRunning());

    xcb_set_selection_owner(other.connection, XCB_NONE, selection, XCB_CURRENT_TIME);
    other.roundTrip();
    QVERIFY(!Platform::windowMetrics().compositingManagerRunning());
}

// Another client plays the window manager: it names its check window on the root window and on
// the window itself; a name left on the root window by a manager that has gone counts for nothing.
void TestWindowMetrics::windowManagerNamesItsCheckWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "Xvfb runs no window manager");

    OtherClient other;
    QVERIFY(other.connected());
    const xcb_window_t check = other.newWindow();
    const xcb_atom_t property = other.atom("_NET_SUPPORTING_WM_CHECK");
    QVERIFY(property != XCB_ATOM_NONE);
    const auto clearRoot = qScopeGuard([&] {
        xcb_delete_property(other.connection, other.root, property);
        other.roundTrip();
    });
    const auto nameCheckWindowOn = [&](xcb_window_t on) {
        xcb_change_property(other.connection, XCB_PROP_MODE_REPLACE, on, property, XCB_ATOM_WINDOW, 32, 1, &check);
        other.roundTrip();
    };

    nameCheckWindowOn(other.root);
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "the check window does not name itself");
    nameCheckWindowOn(check);
    QVERIFY(Platform::windowMetrics().windowManagerRunning());
    xcb_destroy_window(other.connection, check);
    other.roundTrip();
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "the manager's check window is gone");
}

KT_TEST(TestWindowMetrics)
#include "TestWindowMetrics.moc"
