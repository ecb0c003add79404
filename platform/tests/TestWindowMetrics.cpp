#include "platform/FakeWindowMetrics.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

// The caption height: the Linux answer without a frame, and the fake that tests put in its place;
// whether a compositing manager runs, played by another client of the X server.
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
    int screenNumber = 0;
    xcb_connection_t* other = xcb_connect(nullptr, &screenNumber);
    QVERIFY(other && !xcb_connection_has_error(other));
    const auto closeOther = qScopeGuard([&] { xcb_disconnect(other); });
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(other));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t window = xcb_generate_id(other);
    xcb_create_window(other, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(screenNumber);
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, quint16(name.size()), name.constData()), nullptr);
    QVERIFY(atom);
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    xcb_set_selection_owner(other, window, selection, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // a round trip
    QVERIFY(Platform::windowMetrics().compositingManagerRunning());

    xcb_set_selection_owner(other, XCB_NONE, selection, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    QVERIFY(!Platform::windowMetrics().compositingManagerRunning());
}

// Another client plays the window manager: it names its check window on the root window and on
// the window itself; a name left on the root window by a manager that has gone counts for nothing.
void TestWindowMetrics::windowManagerNamesItsCheckWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "Xvfb runs no window manager");

    int screenNumber = 0;
    xcb_connection_t* other = xcb_connect(nullptr, &screenNumber);
    QVERIFY(other && !xcb_connection_has_error(other));
    const auto closeOther = qScopeGuard([&] { xcb_disconnect(other); });
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(other));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_window_t check = xcb_generate_id(other);
    xcb_create_window(other, XCB_COPY_FROM_PARENT, check, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray name("_NET_SUPPORTING_WM_CHECK");
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, quint16(name.size()), name.constData()), nullptr);
    QVERIFY(atom);
    const xcb_atom_t property = atom->atom;
    std::free(atom);
    const auto roundTrip = [other] { std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr)); };
    const auto clearRoot = qScopeGuard([&] {
        xcb_delete_property(other, root, property);
        roundTrip();
    });
    const auto name_ = [&](xcb_window_t on) {
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, on, property, XCB_ATOM_WINDOW, 32, 1, &check);
    };

    name_(root);
    roundTrip();
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "the check window does not name itself");
    name_(check);
    roundTrip();
    QVERIFY(Platform::windowMetrics().windowManagerRunning());
    xcb_destroy_window(other, check);
    roundTrip();
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "the manager's check window is gone");
}

KT_TEST(TestWindowMetrics)
#include "TestWindowMetrics.moc"
