// The slide-show control end to end with LibreOffice Impress: the test makes a flat presentation
// of three plain-coloured slides, opens it in Impress (its profile given the suite's listening
// setting, on a pipe of the test's own), and routes pen presses through the settings window as the
// pen dongle's reports do. They zoom and step in the editing window, start the show at the current
// slide, step, blank it, take its pen in the pen's colour, draw, rub out, erase all ink, give the
// arrow back and end it; each step is checked on a screen grab (kept as a picture) or read back
// from the show through LibreOffice's interface. No window manager runs: the test names the window
// that holds the input focus as the window in front, as a window manager would.

#include "NoSessionBus.h"
#include "PointerDrag.h"
#include "ServerWindowWorld.h"

#include "hotkey/ImpressWindows.h"
#include "hotkey/MsPPTWrapper.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLibreOffice.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "platform/LibreOfficeLink.h"
#include "platform/LibreOfficeModel.h"
#include "platform/OfficeAutomation.h"
#include "platform/ProgramWindows.h"
#include "platform/ScreenshotFolder.h"
#include "platform/hid/FakeHidBackend.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>


#include <xcb/xcb.h>

namespace {

const QColor kSlideColours[] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0xC0, 0x40), QColor(0x30, 0x40, 0xE0)};

// A flat presentation (one XML file) of three slides, each filled with one colour.
QByteArray flatPresentation()
{
    QByteArray pages;
    QByteArray styles;
    for (int i = 0; i < 3; ++i) {
        styles += QStringLiteral("<style:style style:name=\"dp%1\" style:family=\"drawing-page\">"
                                 "<style:drawing-page-properties draw:fill=\"solid\" draw:fill-color=\"%2\" "
                                 "presentation:background-visible=\"true\" draw:background-size=\"full\"/></style:style>")
                      .arg(i + 1)
                      .arg(kSlideColours[i].name())
                      .toUtf8();
        pages += QStringLiteral("<draw:page draw:name=\"slide%1\" draw:style-name=\"dp%1\" draw:master-page-name=\"Plain\"/>")
                     .arg(i + 1)
                     .toUtf8();
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
           "office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
           "<office:automatic-styles><style:page-layout style:name=\"PM1\"><style:page-layout-properties "
           "fo:page-width=\"28cm\" fo:page-height=\"15.75cm\" style:print-orientation=\"landscape\"/>"
           "</style:page-layout>"
        + styles
        + "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Plain\" "
          "style:page-layout-name=\"PM1\"/></office:master-styles><office:body><office:presentation>"
        + pages + "</office:presentation></office:body></office:document>\n";
}

// The test's own view of the X server: the window holding the input focus named the window in
// front (_NET_ACTIVE_WINDOW), as a window manager does, and the focus handed to a window.
class PretendWindowManager
{
public:
    PretendWindowManager()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_active = atom("_NET_ACTIVE_WINDOW");
    }
    ~PretendWindowManager()
    {
        xcb_delete_property(m_connection, m_root, m_active);
        roundTrip();
        xcb_disconnect(m_connection);
    }
    PretendWindowManager(const PretendWindowManager&) = delete;
    PretendWindowManager& operator=(const PretendWindowManager&) = delete;

    // The top-level window (a child of the root) that holds the input focus or the window that
    // holds it; 0 for none.
    xcb_window_t focusedTopLevel()
    {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr), &std::free);
        xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
        while (window != XCB_WINDOW_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT && window != m_root) {
            std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &std::free);
            if (!tree)
                return 0;
            if (tree->parent == m_root)
                return window;
            window = tree->parent;
        }
        return 0;
    }
    void nameTheFocusedWindow()
    {
        const xcb_window_t window = focusedTopLevel();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_active, XCB_ATOM_WINDOW, 32, 1, &window);
        roundTrip();
    }
    void giveFocus(xcb_window_t window)
    {
        free(xcb_request_check(m_connection, xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT,
                                                                         window, XCB_CURRENT_TIME)));
    }

private:
    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    void roundTrip() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_active = 0;
};

QList<Platform::WindowEntry> impressWindows(ImpressWindows::Kind kind)
{
    return ImpressWindows::windowsOf(kind, ImpressWindows::shownWindows());
}

bool near(const QColor& seen, const QColor& wanted)
{
    return qAbs(seen.red() - wanted.red()) < 40 && qAbs(seen.green() - wanted.green()) < 40
        && qAbs(seen.blue() - wanted.blue()) < 40;
}

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The running show's controller, read through the office's interface as the control reaches it.
std::unique_ptr<Platform::IOfficeObject> runningShow()
{
    const auto root = Platform::officeAutomation().activeObject(QLatin1String(Platform::LibreOffice::kServiceManager));
    const auto desktop = root ? Platform::LibreOffice::desktop(*root) : nullptr;
    return desktop ? Platform::LibreOffice::runningSlideShow(*desktop) : nullptr;
}

// The editing view's zoom in per cent; 0 when it cannot be read.
int editingZoom()
{
    const auto root = Platform::officeAutomation().activeObject(QLatin1String(Platform::LibreOffice::kServiceManager));
    const auto desktop = root ? Platform::LibreOffice::desktop(*root) : nullptr;
    const auto document = desktop ? Platform::LibreOffice::currentDocument(*desktop, Platform::LibreOffice::kPresentationDocument) : nullptr;
    const auto controller = document ? document->querySubObject("getCurrentController()") : nullptr;
    return controller ? controller->property("ZoomValue").toInt() : 0;
}

// A straight stroke of the pointer with its button held, in a few steps; after each step the
// screen shows what `drawn` wants of the stretch from the step before (the show may take only the
// last of quick moves).
bool stroke(const QPoint& from, const QPoint& to, const std::function<bool(const QPoint&, const QPoint&)>& drawn)
{
    constexpr int kSteps = 4;
    // The show starts a stroke at the first move after the press.
    if (!pressPointer(from) || !movePointer(from + QPoint(1, 1)))
        return false;
    QPoint last = from;
    bool shown = true;
    for (int i = 1; i <= kSteps && shown; ++i) {
        const QPoint next = from + (to - from) * i / kSteps;
        shown = movePointer(next) && QTest::qWaitFor([&] { return drawn(last, next); }, 30000);
        last = next;
    }
    return releasePointer() && shown;
}

} // namespace

class TestImpressShow : public QObject
{
    Q_OBJECT

private slots:
    void penPressesDriveTheShow();

private:
    // Routes a press with the focused window named in front first, then waits until the screen
    // shows what `shows` wants; the screen is kept as "impress_<name>.png".
    bool press(int type, const std::function<bool(const QImage&)>& shows, const char* name);

    MainSettingsWidget* m_controller = nullptr;
    PretendWindowManager* m_windowManager = nullptr;
};

bool TestImpressShow::press(int type, const std::function<bool(const QImage&)>& shows, const char* name)
{
    m_windowManager->nameTheFocusedWindow();
    m_controller->handleTavroPenTrayButtonPressed(type);
    const bool shown = QTest::qWaitFor([&] { return shows(screen()); }, 30000);
    Platform::saveScreenshot(screen(), QStringLiteral("impress_%1.png").arg(QLatin1String(name)));
    return shown;
}

void TestImpressShow::penPressesDriveTheShow()
{
    if (KtTests::RunningLibreOffice::program().isEmpty())
        QSKIP("LibreOffice Impress is not installed (scripts/packages-run.txt has it)");
    const NoSessionBus noBus;
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("colours.fodp"));
    {
        QFile file(lesson);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(flatPresentation());
    }
    // The office listens where the suite's setting in its profile says, on this test's own pipe.
    KtTests::RunningLibreOffice impress(QStringLiteral("kt-impress-show-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(impress.settingWritten());
    // The pen's buttons in a presentation, as they are by default: down steps, a long down press
    // starts the show, up steps back, a long up press ends it; the eraser buttons blank the show
    // black (pen A) and white (pen B).
    QDir().mkpath(Vorin::Common::OptionIni::folder());
    {
        QFile option(Vorin::Common::OptionIni::path());
        QVERIFY(option.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Pen A's pen button erases all ink; pen B's buttons hold the show's pen, its eraser and
        // the arrow, its long presses the editing view's zoom.
        option.write("[TavroAForPPTFunction]\nEraserShortPress=BlackScreen\nPenShortPress=ClearSlide\n"
                     "[TavroBForPPTFunction]\nEraserShortPress=WhiteScreen\nPenShortPress=SwitchColor\n"
                     "PenColor=#F0F010+#101010\nPrevShortPress=Eraser\nNextShortPress=ArrowPointer\n"
                     "PrevLongPress=ZoomInSlide\nNextLongPress=ZoomOutSlide\n");
    }
    Platform::FakeHidBackend devices;
    PretendWindowManager windowManager;
    m_windowManager = &windowManager;

    QVERIFY(impress.start({QStringLiteral("--impress"), lesson}));
    QTRY_VERIFY_WITH_TIMEOUT(!impressWindows(ImpressWindows::Kind::Editing).isEmpty(), 120000);
    const Platform::WindowEntry editing = impressWindows(ImpressWindows::Kind::Editing).first();
    QVERIFY2(editing.title.contains(QStringLiteral("colours")), qPrintable(editing.title));

    MainSettingsWidget controller;
    m_controller = &controller;
    QVERIFY(controller.pptWrapper()->isAttached());
    // The editing window as a click leaves it: focused and in front, slide 1 in its middle.
    windowManager.giveFocus(xcb_window_t(editing.window));
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint corner(3, 3);
    const auto middleIs = [&middle](const QColor& colour) {
        return [&middle, colour](const QImage& shot) { return near(shot.pixelColor(middle), colour); };
    };
    QTRY_VERIFY_WITH_TIMEOUT(near(screen().pixelColor(middle), kSlideColours[0]), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(Platform::LibreOffice::listening(), 60000);

    constexpr int kPenADown = 6, kPenAUp = 5, kPenADownLong = 49, kPenAUpLong = 48, kPenAEraser = 9, kPenBEraser = 22;
    constexpr int kPenAPen = 4, kPenBPen = 17, kPenBUp = 18, kPenBDown = 19, kPenBUpLong = 52, kPenBDownLong = 53;
    const auto zoomIs = [](int zoom) { return [zoom](const QImage&) { return editingZoom() == zoom; }; };
    const int zoom = editingZoom();
    QVERIFY(zoom > 10);
    QVERIFY(press(kPenBUpLong, zoomIs(zoom + 10), "editing_zoom_in"));
    QVERIFY(press(kPenBDownLong, zoomIs(zoom), "editing_zoom_out"));
    // The slide as the zoom left it, and the corner beside it.
    QTRY_VERIFY_WITH_TIMEOUT(near(screen().pixelColor(middle), kSlideColours[0]), 30000);
    const QColor editingCorner = screen().pixelColor(corner);
    QVERIFY(press(kPenADown, middleIs(kSlideColours[1]), "editing_next_slide"));
    QVERIFY(impressWindows(ImpressWindows::Kind::SlideShow).isEmpty());
    // The show starts at the slide the editing window shows, over the whole screen.
    QVERIFY(press(kPenADownLong, [&](const QImage& shot) {
        return near(shot.pixelColor(middle), kSlideColours[1]) && near(shot.pixelColor(corner), kSlideColours[1]);
    }, "show_from_slide_2"));
    QTRY_VERIFY_WITH_TIMEOUT(!impressWindows(ImpressWindows::Kind::SlideShow).isEmpty(), 30000);
    QVERIFY(controller.pptWrapper()->currentInSlideShow());
    QVERIFY(press(kPenADown, middleIs(kSlideColours[2]), "show_next"));
    QVERIFY(press(kPenAUp, middleIs(kSlideColours[1]), "show_previous"));
    QVERIFY(press(kPenAEraser, middleIs(Qt::black), "show_black"));
    QVERIFY(press(kPenAEraser, middleIs(kSlideColours[1]), "show_black_ended"));
    QVERIFY(press(kPenBEraser, middleIs(Qt::white), "show_white"));
    QVERIFY(press(kPenBEraser, middleIs(kSlideColours[1]), "show_white_ended"));

    // The show's pen in pen B's first colour, read back from the show; a stroke across the middle.
    const QColor penColour(0xF0, 0xF0, 0x10);
    QVERIFY(press(kPenBPen, [&](const QImage&) {
        const auto show = runningShow();
        return show && show->property("UsePen").toBool() && show->property("PenColor").toInt() == int(penColour.rgb() & 0xFFFFFF);
    }, "show_pen"));
    const QPoint strokeStart = middle - QPoint(300, 0);
    const QPoint strokeEnd = middle + QPoint(300, 0);
    const QPoint rubbed = middle - QPoint(150, 0);
    QVERIFY(stroke(strokeStart, strokeEnd, [&](const QPoint& from, const QPoint& to) {
        return near(screen().pixelColor((from + to) / 2), penColour);
    }));
    QTRY_VERIFY_WITH_TIMEOUT(near(screen().pixelColor(middle), penColour) && near(screen().pixelColor(rubbed), penColour), 30000);
    Platform::saveScreenshot(screen(), QStringLiteral("impress_show_ink.png"));
    // The eraser rubs out the ink it passes over, and only that.
    QVERIFY(press(kPenBUp, [](const QImage&) { return true; }, "show_eraser"));
    QVERIFY(stroke(rubbed - QPoint(0, 60), rubbed + QPoint(0, 60), [&](const QPoint&, const QPoint& to) {
        return to.y() < rubbed.y() || near(screen().pixelColor(rubbed), kSlideColours[1]);
    }));
    QTRY_VERIFY_WITH_TIMEOUT(near(screen().pixelColor(rubbed), kSlideColours[1]), 30000);
    QVERIFY(near(screen().pixelColor(middle), penColour));
    Platform::saveScreenshot(screen(), QStringLiteral("impress_show_rubbed.png"));
    // Erase all: the rest of the stroke goes too.
    QVERIFY(press(kPenAPen, middleIs(kSlideColours[1]), "show_ink_erased"));
    // The arrow back: the pen is off.
    QVERIFY(press(kPenBDown, [&](const QImage&) {
        const auto show = runningShow();
        return show && !show->property("UsePen").toBool();
    }, "show_arrow"));
    // The end of the show: the editing window again, still at slide 2.
    QVERIFY(press(kPenAUpLong, [&](const QImage& shot) {
        return near(shot.pixelColor(middle), kSlideColours[1]) && near(shot.pixelColor(corner), editingCorner);
    }, "show_ended"));
    QTRY_VERIFY_WITH_TIMEOUT(impressWindows(ImpressWindows::Kind::SlideShow).isEmpty(), 30000);
    QVERIFY(!controller.pptWrapper()->currentInSlideShow());
}

KT_TEST(TestImpressShow)
#include "TestImpressShow.moc"
