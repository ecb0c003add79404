// The hotkey-zone calibration: the zones made from the corners, the guide's geometry and paint, the
// calibration screen fed with the frame's reports, the hotkey pages of both frames, the virtual
// mouse page, and an accepted calibration through the real settings window to the frame.

#include "FrameTestWorld.h"
#include "HotkeyZoneFile.h"
#include "ServerWindowWorld.h"

#include "hotkey/MyHotKeyConfigFile.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MyPushButtonFilter.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/gui/FCTIWBHotkeySettingsWidget.h"
#include "hotkey/gui/HotkeyCalWidget.h"
#include "hotkey/gui/HotkeyGuideGeometry.h"
#include "hotkey/gui/HotkeyZoneCorners.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/KtShortcutWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/MyHotkeyGuideWidget.h"
#include "ui_FCTIWBHotkeySettingsWidget.h"
#include "ui_IWBHotkeySettingsWidget.h"
#include "ui_IWBVirtualMouseWidget.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "platform/Folders.h"
#include "platform/messages/BoardLinkConstants.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace Link = Platform::BoardLink;

namespace {

// Corners are in the frame's units, 32 to one zone unit: a y of 300 * 32 = 9600 is the zone edge
// 300. The values are cut to 16 bits, so callers have to stay within 0 to 65535.
STPOINTC cornerAt(int x, int y)
{
    STPOINTC point;
    point.x = quint16(x);
    point.y = quint16(y);
    return point;
}

// "top/bottom" or "left/right" of each zone.
QStringList zoneSpans(const QList<tagHotKeyInfo>& zones, bool vertical)
{
    QStringList spans;
    for (const tagHotKeyInfo& zone : zones)
        spans << (vertical ? QStringLiteral("%1/%2").arg(zone.top).arg(zone.bottom)
                           : QStringLiteral("%1/%2").arg(zone.left).arg(zone.right));
    return spans;
}

// Looks the button up by its visible text, so the name passed has to be the one shown in the
// current language. Gives nullptr if the box has no such button.
QPushButton* saveBoxButton(HotkeyCalWidget& screen, const QString& text)
{
    for (QPushButton* button : screen.saveBox()->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The process's four-point frame quiet and a fresh zone calibration screen; the frame's reports
// reach the screen as its signal, the hold shortened.
struct CalibrationScreenWorld : ServerWindowWorld
{
    CalibrationScreenWorld()
    {
        screen = std::make_unique<HotkeyCalWidget>(-1, 12, 10);
        screen->setHoldTimeForTests(kHoldMs);
    }
    // Emits the receiver's own signal directly, so a test chooses status and point without
    // building the bytes of a report.
    void report(EHOTKEYSTATUSC status, int x, int y)
    {
        emit VrIWBCoordReceiver4Points::instance()->recvHotKeyCalPoint(status, cornerAt(x, y));
    }
    // A press held until the corner is taken.
    bool hold(int x, int y)
    {
        // Both values are noted before the press, since either may be what changes: a corner in
        // the middle of a run moves the stage on, and the last one finishes the run.
        const int stage = screen->stage();
        const bool finished = screen->isFinished();
        report(HOTKEY_PRESS, x, y);
        const bool taken = QTest::qWaitFor([&] { return screen->stage() != stage || screen->isFinished() != finished; },
                                           KtTests::kWaitMs);
        // Sent even when the wait ran out, so that a failed hold does not leave a press open for
        // the next one.
        report(HOTKEY_RELEASE, x, y);
        return taken;
    }
    void start(int version)
    {
        screen->startCalibration();
        screen->show();
        screen->setBoardVersion(version);
    }

    // A tenth of the 1.5 seconds the instructions name. Tests that expect nothing to happen also
    // measure their waits in it.
    static constexpr int kHoldMs = 150;
    FrameTests::FrameHidWorld frames;
    // Declared after the frames, so it is destroyed first, while the fake backend still exists.
    std::unique_ptr<HotkeyCalWidget> screen;
};

// The real settings window with the four-point frame and the coordinate receiver on the fake
// backend, the board's receiver window open.
struct HotkeyWindowWorld : ServerWindowWorld
{
    HotkeyWindowWorld()
    {
        // The receiver window is listed before the settings window is built, so it is already
        // there for whatever the controller asks at its start.
        channel.windows.append(Link::kIwbReceiverTitle);
        controller = std::make_unique<MainSettingsWidget>();
        frame = VrIWBCoordReceiver4Points::instance();
    }
    void connectFourPointFrame()
    {
        // The collections have to be listed before the frame is asked whether it is connected. A
        // failed check here leaves only this helper, not the test that called it.
        frames.backend.setDevices(FrameTests::fourPointCollections());
        QVERIFY(frame->isConnected());
        script = std::make_unique<FrameTests::ScriptedFrame>(frames.backend, FrameTests::kFourPointPath);
        // Gives the frame an answer to reports that begin with fdab, the prefix of the zone
        // reports collected further down.
        script->on("fdab", {FrameTests::report("fdfe")});
        // Drops what was written while connecting, so that a test counts only the reports it
        // causes itself.
        frames.backend.clearWritten(FrameTests::kFourPointPath);
    }
    template <class Page>
    Page* page(int id)
    {
        // Goes through the handler for a press on the tree entry, as a user would, and only then
        // asks for the page. The cast gives nullptr if the page under this id is of another class.
        controller->on_configTreeWidget_itemPressed(treeNode(controller->configTree(), id), 0);
        return qobject_cast<Page*>(controller->page(id));
    }
    // Keeps the order of writing. The fdab prefix covers zones, with 00 in the third byte, as well
    // as the switch of the hotkeys, with 03 there, so callers that want zones only must look at
    // that byte.
    QList<QByteArray> writtenZoneReports() const
    {
        QList<QByteArray> reports;
        for (const QByteArray& written : frames.backend.written(FrameTests::kFourPointPath))
            if (written.startsWith(QByteArray::fromHex("fdab")))
                reports << written;
        return reports;
    }

    // Declared first and so destroyed last: the script and the settings window both go before the
    // backend they use.
    FrameTests::FrameHidWorld frames;
    std::unique_ptr<FrameTests::ScriptedFrame> script;
    std::unique_ptr<MainSettingsWidget> controller;
    // The process's own instance, not owned here.
    VrIWBCoordReceiver4Points* frame = nullptr;
};

// Low byte first: 80 25 gives 0x2580 = 9600. Without the casts to uchar a byte of 0x80 or more
// could be taken as negative where char is signed. Both bytes must lie inside the array.
int littleEndianAt(const QByteArray& bytes, int at)
{
    return uchar(bytes.at(at)) | (uchar(bytes.at(at + 1)) << 8);
}

} // namespace

// Plain arithmetic on two corners, with no window or frame. Corner values become zone units by a
// shift of 5 bits, and the zones are laid end to end, each starting where the one before it stops.
class TestHotkeyZoneCorners : public QObject
{
    Q_OBJECT

private slots:
    void sideZones_data();
    void sideZones();
    void bottomZones_data();
    void bottomZones();
};

void TestHotkeyZoneCorners::sideZones_data()
{
    QTest::addColumn<int>("topY");
    QTest::addColumn<int>("bottomY");
    QTest::addColumn<QStringList>("firstFour");
    QTest::addColumn<QString>("last");
    // (P2.y - P1.y) / 12 = -384: a step of -12, every even zone one unit longer.
    QTest::newRow("upwards") << 300 * 32 << 300 * 32 - 4608 << QStringList{"300/288", "288/275", "275/263", "263/250"}
                             << QString("163/150");
    // The odd unit keeps its sign in both directions: each even zone gets one more step of -1,
    // which makes it longer on the way up (12, 13) and shorter on the way down (12, 11). Twelve
    // zones thus cover 6 * 12 + 6 * 11 = 138 units, from 100 to 238.
    QTest::newRow("downwards") << 100 * 32 << 100 * 32 + 4608 << QStringList{"100/112", "112/123", "123/135", "135/146"}
                               << QString("227/238");
}

void TestHotkeyZoneCorners::sideZones()
{
    QFETCH(int, topY);
    QFETCH(int, bottomY);
    // The corners differ in x to show which one counts: the right edge comes from the second, 2000
    // >> 5 = 62, and not from the first, which would give 125. The left edge is always 0.
    const QList<tagHotKeyInfo> zones = HotkeyZoneCorners::sideZones(cornerAt(4000, topY), cornerAt(2000, bottomY), 12);
    QCOMPARE(zones.size(), 12);
    QTEST(QStringList(zoneSpans(zones, true).mid(0, 4)), "firstFour");
    QTEST(zoneSpans(zones, true).last(), "last");
    for (int k = 0; k < zones.size(); ++k) {
        QCOMPARE(zones[k].id, k);
        QCOMPARE(zones[k].left, 0);
        QCOMPARE(zones[k].right, 2000 >> 5);
        QVERIFY(zones[k].enabled);
    }
}

void TestHotkeyZoneCorners::bottomZones_data()
{
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("span");
    QTest::addColumn<QStringList>("firstFour");
    // 3530 / 10 = 353, a step of 353 / 32 = 11: every even zone one unit wider.
    QTest::newRow("from 100") << 100 * 32 << 3530 << QStringList{"100/111", "111/123", "123/134", "134/146"};
    // 300 / 10 = 30 is less than one unit of 32, so the step is 0 and only the extra unit of the
    // even zones moves the edge: 2/2, 2/3, 3/3, 3/4.
    QTest::newRow("a span under one zone unit") << 64 << 300 << QStringList{"2/2", "2/3", "3/3", "3/4"};
}

void TestHotkeyZoneCorners::bottomZones()
{
    QFETCH(int, leftX);
    QFETCH(int, span);
    // The two y values fall in different units, 3900 >> 5 = 121 and 3910 >> 5 = 122, so the check
    // on top shows that the first corner sets it.
    const QList<tagHotKeyInfo> zones =
        HotkeyZoneCorners::bottomZones(cornerAt(leftX, 3900), cornerAt(leftX + span, 3910), 10);
    QCOMPARE(zones.size(), 10);
    QTEST(QStringList(zoneSpans(zones, false).mid(0, 4)), "firstFour");
    for (const tagHotKeyInfo& zone : zones) {
        // Unlike the side zones, the bottom zones all carry the id 0; the store numbers zones by
        // their place when it writes them.
        QCOMPARE(zone.id, 0);
        QCOMPARE(zone.top, 3900 >> 5);
        QCOMPARE(zone.bottom, 0);
    }
}

// Geometry is checked as numbers first and then as pixels, with the strip computed from the
// guide's own scales, so a change in the fit or in the arrow has to agree with both.
class TestHotkeyGuide : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void stripAndArrows();
    void paintsTheArrowAtTheCorner();
    void otherVersionKeepsThePicture();
};

void TestHotkeyGuide::fitsTheScreen_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QRect>("rect");
    // Centred on a width of 1920: (1920 - 1506) / 2 = 207. The height of 1078 from y = 1 leaves
    // one row free above and below a height of 1080.
    QTest::newRow("normal") << 0 << QRect(207, 1, 1506, 1078);
    QTest::newRow("three sides") << 1 << QRect(118, 1, 1684, 1078);
    QTest::newRow("two sides") << 2 << QRect(118, 1, 1684, 1078);
}

void TestHotkeyGuide::fitsTheScreen()
{
    QFETCH(int, version);
    const ServerWindowWorld world;
    QWidget screen;
    MyHotkeyGuideWidget guide(0, -1, 12, 10, &screen);
    guide.setBoardVersion(version);
    QTEST(guide.geometry(), "rect");
    QVERIFY(!guide.picture().isNull());
    // The two directions are scaled separately, each by the widget's size over the picture's, and
    // the strips and arrows are placed with these factors.
    QCOMPARE(guide.scaleX(), double(guide.width()) / guide.picture().width());
    QCOMPARE(guide.scaleY(), double(guide.height()) / guide.picture().height());
}

void TestHotkeyGuide::stripAndArrows()
{
    using namespace HotkeyGuideGeometry;
    const Fit normal = fitToScreen(QSize(1014, 726), QRect(0, 0, 1920, 1080), 1920, 1080);
    const QRectF side = strip(0, false, normal.scaleX, normal.scaleY, 12, 10);
    // The scaled values are not whole numbers, so they are compared in rounded hundredths: 4010
    // stands for 40.10.
    QCOMPARE(qRound(side.x() * 100), 4010);
    QCOMPARE(qRound(side.y() * 100), 12621);
    QCOMPARE(qRound(side.width() * 100), 5495);
    QCOMPARE(side.height(), 825.0);
    // An arrow's line runs from p1, the tail, to p2, the tip on the corner. For the side strip the
    // tail lies 100 to the right.
    const Arrow first = arrow(1, false, side);
    QVERIFY(first.shown);
    QCOMPARE(first.line.p2(), side.topRight());
    QCOMPARE(first.line.p1(), side.topRight() + QPointF(100, 0));
    QCOMPARE(first.head.first(), side.topRight());
    QCOMPARE(first.head.at(1), side.topRight() + QPointF(10, -5));   // pointing left
    const Arrow second = arrow(2, false, side);
    // The lower corner of the same strip: 126.21 + 825 = 951.21.
    QCOMPARE(qRound(second.line.p2().y() * 100), 95121);
    QCOMPARE(second.line.p1(), side.bottomRight() + QPointF(100, 0));
    // The bottom strip of the three-sided board: from above, pointing down.
    const Fit children = fitToScreen(QSize(977, 626), QRect(0, 0, 1920, 1080), 1920, 1080);
    const QRectF bottom = strip(1, true, children.scaleX, children.scaleY, 12, 10);
    // Steps 3 and 4 are the two upper corners of the bottom strip, left and then right. The head
    // must stay above the corner, or it would cover the strip it points at.
    for (int step : {3, 4}) {
        const Arrow down = arrow(step, true, bottom);
        const QPointF corner = step == 3 ? bottom.topLeft() : bottom.topRight();
        QCOMPARE(down.line.p2(), corner);
        QCOMPARE(down.line.p1(), corner + QPointF(0, -100));
        for (const QPointF& point : down.head)
            QVERIFY(point.y() <= corner.y());
        QCOMPARE(down.head.size(), 4);
    }
    // The steps with an arrow are 1 to 4; the values just outside draw none.
    QVERIFY(!arrow(0, false, side).shown);
    QVERIFY(!arrow(5, true, bottom).shown);
}

void TestHotkeyGuide::paintsTheArrowAtTheCorner()
{
    const ServerWindowWorld world;
    QWidget screen;
    // The leading 1 is the arrow step, so the arrow at the first corner is painted without any
    // further call.
    MyHotkeyGuideWidget guide(1, -1, 12, 10, &screen);
    const QRectF side = HotkeyGuideGeometry::strip(0, false, guide.scaleX(), guide.scaleY(), 12, 10);
    // Limits instead of an exact colour, so that the smoothing of the line's edges does not
    // matter.
    const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // grab() renders the widget at once, without it being shown, so each change of arrowStep below
    // is seen in the next picture.
    QImage picture = guide.grab().toImage();
    // Along the line, just right of the corner, and not left of it.
    const QPoint onLine = (side.topRight() + QPointF(50, 0)).toPoint();
    QVERIFY(isRed(picture.pixelColor(onLine)));
    QVERIFY(isRed(picture.pixelColor((side.topRight() + QPointF(3, 0)).toPoint())));
    guide.arrowStep = 0;
    picture = guide.grab().toImage();
    QVERIFY(!isRed(picture.pixelColor(onLine)));
    guide.arrowStep = 2;
    picture = guide.grab().toImage();
    QVERIFY(isRed(picture.pixelColor((side.bottomRight() + QPointF(50, 0)).toPoint())));
}

void TestHotkeyGuide::otherVersionKeepsThePicture()
{
    const ServerWindowWorld world;
    QWidget screen;
    MyHotkeyGuideWidget guide(0, -1, 12, 10, &screen);
    guide.setBoardVersion(1);
    // Set by hand as a mark: if setting the same version again did any work, it would be cleared.
    guide.bottomStrip = true;
    // The cache key changes when a picture is replaced, so an equal key means the same picture was
    // kept.
    const qint64 threeSides = guide.picture().cacheKey();
    guide.setBoardVersion(1);
    QVERIFY(guide.bottomStrip);
    QCOMPARE(guide.picture().cacheKey(), threeSides);
    // A version without a picture of its own keeps the last picture and its geometry, but still
    // switches the bottom strip off.
    guide.setBoardVersion(7);
    QCOMPARE(guide.picture().cacheKey(), threeSides);
    QCOMPARE(guide.geometry(), QRect(118, 1, 1684, 1078));
    QVERIFY(!guide.bottomStrip);
}

// Each test drives the screen with press, move and release and reads back its stage and points.
// Stages count from 0 and points from 1, so the corner taken in stage 0 is point(1).
class TestHotkeyCalScreen : public QObject
{
    Q_OBJECT

private slots:
    void averagesTheHold();
    void holdsByVersion_data();
    void holdsByVersion();
    void englishInstructionsNameTheHold();
    void shortHoldsTakeNothing();
    void secondRunGetsEachReportOnce();
    void closesUnaccepted_data();
    void closesUnaccepted();
};

void TestHotkeyCalScreen::averagesTheHold()
{
    CalibrationScreenWorld world;
    world.start(0);
    // The press is a sample like the moves after it: x is (1000 + 1002 + 1004) / 3 = 1002, and y
    // is 6010 / 3 = 2003.3, cut to 2003.
    world.report(HOTKEY_PRESS, 1000, 2000);
    world.report(HOTKEY_MOVE, 1002, 2004);
    world.report(HOTKEY_MOVE, 1004, 2006);
    QTRY_COMPARE(world.screen->stage(), 1);
    // Moves after the hold change nothing.
    world.report(HOTKEY_MOVE, 3000, 3000);
    world.report(HOTKEY_RELEASE, 3000, 3000);
    QCOMPARE(world.screen->point(1).x, quint16(1002));
    QCOMPARE(world.screen->point(1).y, quint16(2003));
    // The guide moves on with the stage: once the first corner is taken, the arrow is at the
    // second.
    QCOMPARE(world.screen->guide()->arrowStep, 2);
}

void TestHotkeyCalScreen::holdsByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("holds");
    // Two corners give the side zones; only the three-sided layout asks for two more, for the
    // bottom strip.
    QTest::newRow("normal") << 0 << 2;
    QTest::newRow("three sides") << 1 << 4;
    QTest::newRow("two sides") << 2 << 2;
}

void TestHotkeyCalScreen::holdsByVersion()
{
    QFETCH(int, version);
    QFETCH(int, holds);
    CalibrationScreenWorld world;
    world.start(version);
    for (int i = 1; i <= holds; ++i) {
        // Before each hold the run must still be open and the question hidden, so neither may come
        // one corner too early.
        QVERIFY(!world.screen->isFinished());
        QVERIFY(!world.screen->saveBox()->isVisibleTo(world.screen.get()));
        QVERIFY(world.hold(100 * i, 200 * i));
    }
    QVERIFY(world.screen->isFinished());
    QVERIFY(world.screen->saveBox()->isVisibleTo(world.screen.get()));
    QVERIFY(!world.screen->guide()->isVisibleTo(world.screen.get()));
    QCOMPARE(world.screen->point(holds).x, quint16(100 * holds));
    // Reports after the last corner are ignored.
    world.report(HOTKEY_PRESS, 1, 1);
    // Waits out a whole hold first: had the late press started one, it would have run out before
    // the point is checked.
    QVERIFY(KtTests::timersDueWithinFired(CalibrationScreenWorld::kHoldMs));
    QCOMPARE(world.screen->point(1).x, quint16(100));
}

// The English instruction of each corner names the hold the screen waits for, 1.5 s.
void TestHotkeyCalScreen::englishInstructionsNameTheHold()
{
    CalibrationScreenWorld world;
    const EnglishTranslation english;
    world.start(HotKeyConfigFile::kThreeSidedLayout);
    QStringList instructions{world.screen->instruction()};
    // Three holds are enough for four texts, since the first text is there before any hold. The
    // last corner is not held, as that would end the run.
    for (int corner = 1; corner < 4; ++corner) {
        QVERIFY(world.hold(100 * corner, 200 * corner));
        instructions << world.screen->instruction();
    }
    for (const QString& text : instructions) {
        QVERIFY2(text.contains(QLatin1String("1.5 seconds")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("3 seconds")), qPrintable(text));
    }
    // A set drops duplicates, so a size of 4 means that every corner has a text of its own.
    QCOMPARE(QSet<QString>(instructions.begin(), instructions.end()).size(), 4);
}

void TestHotkeyCalScreen::shortHoldsTakeNothing()
{
    CalibrationScreenWorld world;
    world.start(0);
    // Released before the hold is up.
    world.report(HOTKEY_PRESS, 10, 10);
    world.report(HOTKEY_RELEASE, 10, 10);
    // Waits for twice the hold, so a timer left running by the early release would have taken the
    // corner by now.
    QVERIFY(KtTests::timersDueWithinFired(2 * CalibrationScreenWorld::kHoldMs));
    QCOMPARE(world.screen->stage(), 0);
    // A second press while holding starts the hold again; its release leaves no timer running.
    world.report(HOTKEY_PRESS, 20, 20);
    world.report(HOTKEY_PRESS, 30, 30);
    // One release has to end the hold even though two presses came before it.
    world.report(HOTKEY_RELEASE, 30, 30);
    QVERIFY(KtTests::timersDueWithinFired(2 * CalibrationScreenWorld::kHoldMs));
    QCOMPARE(world.screen->stage(), 0);
    // A new press needs its own whole hold.
    QVERIFY(world.hold(40, 40));
    // Exactly 40: the samples of the broken-off presses at 10, 20 and 30 have no part in the
    // average.
    QCOMPARE(world.screen->point(1).x, quint16(40));
}

void TestHotkeyCalScreen::secondRunGetsEachReportOnce()
{
    CalibrationScreenWorld world;
    world.start(0);
    QVERIFY(world.hold(100, 100));
    QVERIFY(world.hold(100, 200));
    // No: a new run from the first corner, the frame's calibration started again.
    saveBoxButton(*world.screen, "No")->click();
    // The same screen starts over: stage, question and guide are back as they were before the
    // first corner.
    QCOMPARE(world.screen->stage(), 0);
    QVERIFY(!world.screen->isFinished());
    QVERIFY(!world.screen->saveBox()->isVisibleTo(world.screen.get()));
    QVERIFY(world.screen->guide()->isVisibleTo(world.screen.get()));
    // New values, far from those of the first run, so that any sample left over from it would
    // shift the average below.
    world.report(HOTKEY_PRESS, 500, 600);
    world.report(HOTKEY_MOVE, 700, 800);
    QTRY_COMPARE(world.screen->stage(), 1);
    // Counted once each: (500 + 700) / 2.
    QCOMPARE(world.screen->point(1).x, quint16(600));
    QCOMPARE(world.screen->point(1).y, quint16(700));
}

// Four ways to leave without accepting. They must all end alike: hidden, not accepted, and the
// exit told once.
void TestHotkeyCalScreen::closesUnaccepted_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the frame goes away") << "disconnect";
    QTest::newRow("the window is closed") << "close";
    QTest::newRow("the guide's Close") << "button";
    QTest::newRow("Cancel at the question") << "cancel";
}

void TestHotkeyCalScreen::closesUnaccepted()
{
    QFETCH(QString, how);
    CalibrationScreenWorld world;
    world.start(0);
    // Watches before anything can close the screen, so that a second exit signal would be counted
    // too.
    QSignalSpy exits(world.screen.get(), &HotkeyCalWidget::exitEvent);
    QVERIFY(world.screen->isVisible());
    if (how == "disconnect") {
        emit VrIWBCoordReceiver4Points::instance()->myDeviceConnectionChanged(false);
    } else if (how == "close") {
        QVERIFY(world.screen->close());
    } else if (how == "button") {
        emit world.screen->guide()->closeButtonClicked();
    } else {
        // The question with its Cancel button comes only after the last corner, and the normal
        // layout has two.
        QVERIFY(world.hold(1, 1));
        QVERIFY(world.hold(2, 2));
        saveBoxButton(*world.screen, "Cancel")->click();
    }
    QVERIFY(!world.screen->isVisible());
    QVERIFY(!world.screen->accepted());
    QCOMPARE(exits.count(), 1);
    // A later close of the hidden screen runs nothing again.
    world.screen->close();
    QCOMPARE(exits.count(), 1);
}

// The pages are tested alone where a signal from the frame is enough, and inside the real settings
// window where the path from a page to the bytes written to a device matters.
class TestHotkeyPages : public QObject
{
    Q_OBJECT

private slots:
    void layoutButtons_data();
    void layoutButtons();
    void buttonsFollowTheFrame();
    void unsavedLayoutIsTold();
    void shortcutTableShownAndTranslated();
    void fctPage();
    void virtualMouseOptions();
    void virtualMouseReports();
    void virtualMouseCommands();
    void acceptedCalibrationReachesTheFrame();
    void refusedSaveOfTheZones();
};

void TestHotkeyPages::layoutButtons_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("size");
    // The buttons grow with the screen: twice the width and height of the screen give twice the
    // button size.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << "width: 240px; height: 32px;";
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << "width: 480px; height: 64px;";
}

void TestHotkeyPages::layoutButtons()
{
    QFETCH(QSize, screen);
    QFETCH(QString, size);
    // The screen size has to be set before the page is built, which works out its button sizes
    // from it.
    const ServerWindowWorld world(screen);
    const FrameTests::FrameHidWorld frames;
    IWBHotkeySettingsWidget page;
    Ui::IWBHotkeySettingsWidget* form = page.form();
    // No layout in the file: Normal.
    QCOMPARE(page.boardVersion(), 0);
    QVERIFY(form->btnNormal->styleSheet().contains(size));
    // The chosen layout's button uses tabbtn.svg and the others tabbtni.svg. Neither name contains
    // the other, so a plain search tells them apart.
    QVERIFY(form->btnNormal->styleSheet().contains("tabbtn.svg"));
    QVERIFY(form->btnKidsBoardThreeSides->styleSheet().contains("tabbtni.svg"));
    QSignalSpy changes(&page, &IWBHotkeySettingsWidget::hotkeyConfigFileChanged);
    form->btnKidsBoardThreeSides->click();
    QCOMPARE(changes.count(), 1);
    // Read back from the store, so the click must have written the layout to the file and not just
    // changed the page.
    QCOMPARE(HotKeyConfigFile::instance()->getVersion(), 1);
    QVERIFY(form->btnKidsBoardThreeSides->styleSheet().contains("tabbtn.svg"));
    QVERIFY(form->btnNormal->styleSheet().contains("tabbtni.svg"));
    // The chosen layout again: written and told again.
    form->btnKidsBoardThreeSides->click();
    QCOMPARE(changes.count(), 2);
    form->btnKidsBoardTwoSides->click();
    QCOMPARE(HotKeyConfigFile::instance()->getVersion(), 2);
    QCOMPARE(page.boardVersion(), 2);
}

void TestHotkeyPages::buttonsFollowTheFrame()
{
    const ServerWindowWorld world;
    const FrameTests::FrameHidWorld frames;
    IWBHotkeySettingsWidget page;
    // Shown because isVisible() is true only when the parents are visible too; the checks on the
    // notice depend on it.
    page.show();
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    // No frame: both greyed from the start, each with the reason, and the page says what to plug in.
    QVERIFY(!page.form()->btnCalibrate->isEnabled() && !page.form()->btnReset->isEnabled());
    QVERIFY(page.form()->btnReset->toolTip().contains(QLatin1String("touch frame")));
    QVERIFY(page.deviceNotice()->isVisible());
    QVERIFY(page.deviceNotice()->text().contains(QLatin1String("Plug the touch frame")));
    // Emitted by hand, with no frame on the backend: the page has to follow this signal alone.
    emit frame->deviceReadyChanged(true);
    QVERIFY(page.form()->btnCalibrate->isEnabled() && page.form()->btnReset->isEnabled());
    QVERIFY(page.form()->btnCalibrate->toolTip().isEmpty());
    QVERIFY(!page.deviceNotice()->isVisible());
    emit frame->deviceReadyChanged(false);
    QVERIFY(!page.form()->btnCalibrate->isEnabled() && !page.form()->btnReset->isEnabled());
    QVERIFY(page.deviceNotice()->isVisible());
    QSignalSpy resets(&page, &IWBHotkeySettingsWidget::hotkeyResetRequest);
    // A click on a disabled button does nothing, so the frame is reported ready again first.
    emit frame->deviceReadyChanged(true);
    page.form()->btnReset->click();
    QCOMPARE(resets.count(), 1);
}

void TestHotkeyPages::unsavedLayoutIsTold()
{
    const ServerWindowWorld world;
    const FrameTests::FrameHidWorld frames;
    // Written before the page is built, which takes its layout from the file.
    HotkeyZoneFile::write(Platform::genericConfigLocation(), 2);
    IWBHotkeySettingsWidget page;
    QCOMPARE(page.boardVersion(), 2);
    // The file's folder taken away and a folder in the file's place: nothing can be written.
    const QString path = HotKeyConfigFile::instance()->filePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QSignalSpy changes(&page, &IWBHotkeySettingsWidget::hotkeyConfigFileChanged);
    page.form()->btnNormal->click();
    QTRY_COMPARE(world.boxes.texts, QStringList{"The hotkey settings could not be saved."});
    // No change is told and the page keeps layout 2 with its button marked, so the page and its
    // listeners stay with the last layout that was saved.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(page.boardVersion(), 2);
    QVERIFY(page.form()->btnKidsBoardTwoSides->styleSheet().contains("tabbtn.svg"));
}

// The board's shortcut table is on the page, with or without a frame, and the zones' buttons
// stay on the page beside it in the settings window.
void TestHotkeyPages::shortcutTableShownAndTranslated()
{
    const ServerWindowWorld world;
    const FrameTests::FrameHidWorld frames;
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_IWBHotkeySettings), 0);
    // Asks the stack for its current page, so this also shows that the press on the tree entry
    // brought the page to the front.
    auto* shown = qobject_cast<IWBHotkeySettingsWidget*>(controller.pageStack()->currentWidget());
    QVERIFY(shown);
    IWBHotkeySettingsWidget& page = *shown;
    QVERIFY(page.shortcutWidget()->isVisible());
    QVERIFY(page.shortcutWidget()->saveButton()->isVisible());
    // Inside the window, not cut off below it.
    const auto insideTheWindow = [&](QWidget* widget) {
        // mapTo turns the widget's own corner into the window's coordinates; the whole rectangle
        // must fit, not just the corner.
        return controller.rect().contains(QRect(widget->mapTo(&controller, QPoint(0, 0)), widget->size()));
    };
    // Retried, since the layout gives the widgets their final places only once events are handled.
    for (QWidget* button : {static_cast<QWidget*>(page.shortcutWidget()->saveButton()),
                            static_cast<QWidget*>(page.form()->btnCalibrate), static_cast<QWidget*>(page.form()->btnReset)})
        QTRY_VERIFY2(insideTheWindow(button), qPrintable(button->objectName()));
    emit VrIWBCoordReceiver4Points::instance()->deviceReadyChanged(true);
    QVERIFY(page.shortcutWidget()->isVisible());
    // Its texts are set again with the page's.
    auto* save = page.shortcutWidget()->findChildren<QPushButton*>().value(0);
    // value(0) gives a null pointer when there is no button, so this guards the calls after it.
    QVERIFY(save);
    const QString text = save->text();
    // Both texts are spoilt first; otherwise they would look right even if retranslateUI() did
    // nothing.
    save->setText("x");
    page.form()->btnCalibrate->setText("y");
    qApp->setProperty(Server::kDirectionProperty, 1);
    page.retranslateUI();
    QCOMPARE(save->text(), text);
    QCOMPARE(page.form()->btnCalibrate->text(), QStringLiteral("Calibrate"));
    QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
}

void TestHotkeyPages::fctPage()
{
    const ServerWindowWorld world;
    FrameTests::FrameHidWorld frames;
    FCTIWBHotkeySettingsWidget page;
    VrFCTIWBHidDevice* fct = VrFCTIWBHidDevice::instance();
    // Both buttons stay off until the device is there.
    QVERIFY(!page.form()->btnRemove->isEnabled());
    QVERIFY(!page.form()->btnDefaultHotkeys->isEnabled());
    frames.backend.setDevices(FrameTests::fctCollections());
    QVERIFY(fct->isConnected());
    // The same arrival told three times: the page sets up its buttons on this signal and must not
    // do so again for each repeat.
    for (int i = 0; i < 3; ++i)
        emit fct->myDeviceConnectionChanged(true);
    QVERIFY(page.form()->btnRemove->isEnabled() && page.form()->btnDefaultHotkeys->isEnabled());
    for (QPushButton* button : {page.form()->btnRemove, page.form()->btnDefaultHotkeys}) {
        // Counts the filters installed for this one button. A second one would mean that a
        // repeated arrival had added to the first.
        int filters = 0;
        for (const MyPushButtonFilter* filter : MySubClassButtonsHelper::instance()->filters())
            filters += filter->button() == button ? 1 : 0;
        QCOMPARE(filters, 1);
    }
    frames.backend.clearWritten(FrameTests::kFctFramePath);
    // Two clicks must give exactly two writes, so one click may not be handled twice.
    page.form()->btnRemove->click();
    page.form()->btnRemove->click();
    const QList<QByteArray> written = frames.writtenHex(FrameTests::kFctFramePath);
    QCOMPARE(written.size(), 2);
    for (const QByteArray& hex : written)
        QVERIFY(hex.startsWith("a15584ff000000"));
    qApp->setProperty(Server::kDirectionProperty, 1);
    page.retranslateUI();
    QCOMPARE(page.windowTitle(), QStringLiteral("Default"));
    QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
    emit fct->myDeviceConnectionChanged(false);
    QVERIFY(!page.form()->btnRemove->isEnabled());
}

void TestHotkeyPages::virtualMouseOptions()
{
    HotkeyWindowWorld world;
    auto* page = world.page<IWBVirtualMouseWidget>(CPT_VirtualMouse);
    QVERIFY(page);
    Ui::IWBVirtualMouseWidget* form = page->form();
    // The state at the start: coordinates shown and moves hidden, which the numbering test below
    // relies on.
    QVERIFY(form->ckbCoord->isChecked() && !form->ckbMove->isChecked() && form->ckbCover->isChecked());
    QCOMPARE(form->lblInfo->text(), QStringLiteral("Disconnected"));
    QSignalSpy changes(page, &IWBVirtualMouseWidget::onShowOptionChanged);
    form->ckbMove->click();
    QCOMPARE(changes.count(), 1);
    // The page's option has to arrive in the settings window, which holds the state the page's
    // signal reports.
    QVERIFY(world.controller->showMoves());
    form->ckbMove->click();
    QCOMPARE(changes.count(), 2);
    QVERIFY(!world.controller->showMoves());
    page->appendText("one");
    // An empty text adds no line, neither to the list nor to the text field.
    page->appendText(QString());
    QCOMPARE(page->logLines(), QStringList{"one"});
    QCOMPARE(form->txtCoordText->toPlainText(), QStringLiteral("one"));
    form->btnClear->click();
    QVERIFY(form->txtCoordText->toPlainText().isEmpty());
    page->handleMyDeviceConnectionChanged(true);
    QCOMPARE(form->lblInfo->text(), QStringLiteral("Connected"));
}

void TestHotkeyPages::virtualMouseReports()
{
    HotkeyWindowWorld world;
    auto* page = world.page<IWBVirtualMouseWidget>(CPT_VirtualMouse);
    // Fills the report up with zeros to 64 bytes and passes that as the length unless a shorter
    // one is given, so a test can cut a report short while the buffer behind it stays whole.
    const auto feed = [page](const char* hex, int length = -1) {
        QByteArray bytes = QByteArray::fromHex(hex);
        bytes.append(QByteArray(64 - bytes.size(), '\0'));
        page->handleMyDeviceReceiveData(reinterpret_cast<uchar*>(bytes.data()), uint(length < 0 ? 64 : length));
    };
    // Contact 5 down at (16384, 32767), twice again, lifted: Down 1, Up 3.
    feed("fd010500401f7f");
    // In each record the first byte is 1 for down and 0 for up, then come the contact's id, x and
    // y, low byte first: 00 40 is 16384 and 1f 7f is 32543. The two reports between down and up
    // use one number but give no line, as moves are not shown; so Up is number 3.
    feed("fd010500401f7f");
    feed("fd010501401f7f");
    feed("fd000501401f7f");
    const QRect available = ToolScreen::primaryAvailableGeometry();
    // Scales the device range of 32767 to the available screen and cuts to whole pixels: on a
    // width of 1920, 16384 becomes 960.
    const int sx = int(qint64(16384) * available.width() / 32767);
    QCOMPARE(page->logLines(), (QStringList{QStringLiteral("1: Id-5, (16384; 32543)[(%1,%2)], Down")
                                                .arg(sx).arg(qint64(32543) * available.height() / 32767),
                                            QStringLiteral("3: Id-5, (16385; 32543)[(%1,%2)], Up")
                                                .arg(int(qint64(16385) * available.width() / 32767))
                                                .arg(qint64(32543) * available.height() / 32767)}));
    // Clear keeps the numbering going.
    page->form()->btnClear->click();
    // The bytes 00 10 are 4096 in both directions. The number goes on from 3 to 4 although the
    // list was emptied.
    feed("fd010600100010");
    QCOMPARE(page->logLines(), QStringList{"4: Id-6, (4096; 4096)[(" + QString::number(4096 * available.width() / 32767)
                                           + "," + QString::number(4096 * available.height() / 32767) + ")], Down"});
    page->form()->btnClear->click();
    // Not a touch report, an empty first record, and a record past the report's length.
    feed("fe010700100010");
    // The first record, bytes 1 to 6, is all zeros and ends the reading, so contact 8 in the
    // second record is not logged.
    feed("fd000000000000010800100010");
    // One leading byte and a record of six need a length of 7. With 6 the record is incomplete and
    // skipped; with 7, below, the same bytes give a line.
    feed("fd010900100010", 6);
    QVERIFY(page->logLines().isEmpty());
    feed("fd010900100010", 7);
    QCOMPARE(page->logLines().size(), 1);
}

void TestHotkeyPages::virtualMouseCommands()
{
    HotkeyWindowWorld world;
    world.frames.backend.setDevices({FrameTests::receiverCollection()});
    QVERIFY(VrIWBCoordReceiver::instance()->isConnected());
    auto* page = world.page<IWBVirtualMouseWidget>(CPT_VirtualMouse);
    VrIWBCoordReceiver* receiver = VrIWBCoordReceiver::instance();
    // Connecting may still have a write under way, and a command sent meanwhile would be refused.
    QVERIFY(receiver->waitForSendDone(KtTests::kWaitMs));
    world.frames.backend.clearWritten(FrameTests::kReceiverPath);
    // One write at a time: each command once the one before has gone.
    int count = 0;
    for (QPushButton* button : {page->form()->btnOpen, page->form()->btnClose, page->form()->btnSwitchMouse,
                                page->form()->btnSwitchMultiTouch}) {
        button->click();
        ++count;
        QTRY_COMPARE(world.frames.backend.written(FrameTests::kReceiverPath).size(), count);
        // Seeing the report at the backend is not enough: the sending state is cleared only
        // afterwards, and the next click needs it cleared.
        QVERIFY(receiver->waitForSendDone(KtTests::kWaitMs));
    }
    QList<QByteArray> starts;
    for (const QByteArray& hex : world.frames.writtenHex(FrameTests::kReceiverPath))
        starts << hex.left(8);
    // The first four bytes of each command, in the order in which the buttons were clicked.
    QCOMPARE(starts, (QList<QByteArray>{"fecc0000", "feff0000", "fedd0800", "fedd0700"}));
}

void TestHotkeyPages::acceptedCalibrationReachesTheFrame()
{
    HotkeyWindowWorld world;
    world.connectFourPointFrame();
    auto* page = world.page<IWBHotkeySettingsWidget>(CPT_IWBHotkeySettings);
    QVERIFY(page->form()->btnCalibrate->isEnabled());
    page->form()->btnNormal->click();
    page->form()->btnCalibrate->click();
    HotkeyCalWidget* screen = page->calibrationScreen();
    QVERIFY(screen && screen->isVisible());
    // Possible only now, because the page makes its screen when Calibrate is clicked.
    screen->setHoldTimeForTests(CalibrationScreenWorld::kHoldMs);
    world.frames.backend.clearWritten(FrameTests::kFourPointPath);
    const auto hold = [&](int x, int y) {
        // The stage is read before the press, as in the other tests' hold; the second of the two
        // corners shows as finished.
        const int stage = screen->stage();
        emit world.frame->recvHotKeyCalPoint(HOTKEY_PRESS, cornerAt(x, y));
        QTRY_VERIFY(screen->stage() != stage || screen->isFinished());
        emit world.frame->recvHotKeyCalPoint(HOTKEY_RELEASE, cornerAt(x, y));
    };
    // The corners at 9600 and 4992 give the same edges as the upward row of the corner test,
    // 300/288 and 288/275. Their x values differ, and the second one sets the right edge.
    hold(4000, 300 * 32);
    hold(4064, 300 * 32 - 4608);
    QVERIFY(screen->isFinished());
    QSignalSpy changes(page, &IWBHotkeySettingsWidget::hotkeyConfigFileChanged);
    saveBoxButton(*screen, "Yes")->click();
    QCOMPARE(changes.count(), 1);
    QVERIFY(!screen->isVisible());
    QList<tagHotKeyInfo> stored;
    HotKeyConfigFile::instance()->getHotKeyInfos(stored);
    QCOMPARE(zoneSpans(stored, true).mid(0, 2), (QStringList{"300/288", "288/275"}));
    // The file's side zones in slots 0 to 11, each edge times 32; hotkeys off and on at the end.
    const QList<QByteArray> reports = world.writtenZoneReports();
    // Zone reports have 00 in byte 2 and their slot in byte 6. The side zones take the slots below
    // 12, so the filter leaves out everything written for higher slots.
    QList<QByteArray> sideReports;
    for (const QByteArray& report : reports)
        if (report.at(2) == 0x00 && uchar(report.at(6)) < 12)
            sideReports << report;
    QCOMPARE(sideReports.size(), 12);
    for (int k = 0; k < 12; ++k) {
        const QByteArray& report = sideReports[k];
        QCOMPARE(int(uchar(report.at(6))), k);
        QCOMPARE(littleEndianAt(report, 8), 0);
        // Each edge is sent as 16 bits: 300 * 32 = 9600. The mask gives the expected value the
        // same 16-bit form, which matters for an edge below zero.
        QCOMPARE(littleEndianAt(report, 10), stored[k].top * 32 & 0xFFFF);
        // The second corner's x goes to zone units and back: 4064 >> 5 = 127, and 127 * 32 = 4064.
        QCOMPARE(littleEndianAt(report, 12), (4064 >> 5) * 32);
        QCOMPARE(littleEndianAt(report, 14), stored[k].bottom * 32 & 0xFFFF);
    }
    // The order matters: the report ending in 00 comes before the one ending in 01, so the frame
    // is left with its hotkeys on.
    QCOMPARE(reports.at(reports.size() - 2).toHex().left(12), QByteArray("fdab03000000"));
    QCOMPARE(reports.last().toHex().left(12), QByteArray("fdab03000001"));
    // Reset: fifty empty zones.
    world.frames.backend.clearWritten(FrameTests::kFourPointPath);
    page->form()->btnReset->click();
    // Bytes 8 to 15 hold the four edges, two bytes each, so eight zeros there are a zone without
    // extent. Fifty is also the store's maximum key count.
    int empty = 0;
    for (const QByteArray& report : world.writtenZoneReports())
        empty += report.at(2) == 0x00 && report.mid(8, 8) == QByteArray(8, '\0') ? 1 : 0;
    QCOMPARE(empty, 50);
}

void TestHotkeyPages::refusedSaveOfTheZones()
{
    HotkeyWindowWorld world;
    world.connectFourPointFrame();
    auto* page = world.page<IWBHotkeySettingsWidget>(CPT_IWBHotkeySettings);
    page->form()->btnCalibrate->click();
    HotkeyCalWidget* screen = page->calibrationScreen();
    screen->setHoldTimeForTests(CalibrationScreenWorld::kHoldMs);
    // The same two corners as in the accepted run. No release is sent between them: the next press
    // starts a hold of its own.
    for (int y : {9600, 4992}) {
        const int stage = screen->stage();
        emit world.frame->recvHotKeyCalPoint(HOTKEY_PRESS, cornerAt(4000, y));
        QTRY_VERIFY(screen->stage() != stage || screen->isFinished());
    }
    // The file is replaced only after the page and the screen have worked with the real one, so
    // that the save is the step that fails.
    const QString path = HotKeyConfigFile::instance()->filePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QSignalSpy changes(page, &IWBHotkeySettingsWidget::hotkeyConfigFileChanged);
    // Cleared just before Yes, so the count at the end covers the answer alone: two fdab reports,
    // which leaves no room for the twelve side zones of a refused save.
    world.frames.backend.clearWritten(FrameTests::kFourPointPath);
    saveBoxButton(*screen, "Yes")->click();
    QTRY_COMPARE(world.boxes.texts, QStringList{"The hotkey settings could not be saved."});
    QCOMPARE(changes.count(), 0);
    // The frame's hotkeys still come back on.
    QCOMPARE(world.writtenZoneReports().size(), 2);
}

// The four classes are registered one by one, while the single moc include at the end serves them
// all.
KT_TEST(TestHotkeyZoneCorners)
KT_TEST(TestHotkeyGuide)
KT_TEST(TestHotkeyCalScreen)
KT_TEST(TestHotkeyPages)
#include "TestHotkeyCalibration.moc"
