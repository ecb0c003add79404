// Pen, pen-tray and receiver key presses routed by the window in front, and the presentation
// functions by name: what reaches the board program, the camera program, the presentation
// program's automation and the keyboard.

#include "ImpressTestWindows.h"
#include "ServerTestWorld.h"

#include "hotkey/TavroConfig.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/FakeKeyHook.h"
#include "platform/FakeProgramWindows.h"
#include "platform/FakeSessionLock.h"
#include "platform/messages/BoardLinkConstants.h"

#include <QtEndian>
#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

// What a press did, in order: "<window> <kind> <number>" for each report, "ppt <operation>" for
// each call of the slide-show control that it logged, "keys <events>" for each batch of typed keys
// (FakeKeyHook::typed), "start", "lock".
QStringList effects(const Platform::FakeCopyDataChannel& channel, const KtTests::CategoryLines& lines,
                    const Platform::FakeKeyHook& keys, const Platform::FakeProgramStarter& starter,
                    const Platform::FakeSessionLock& lock)
{
    // The list is filled source by source: reports first, then slide-show calls, typed keys,
    // program start and lock. Order is kept within a source, but not between sources, so a row
    // expecting both a report and keys names the report first whichever happened first.
    QStringList out;
    for (const auto& sent : channel.sent) {
        // The number is the first four bytes of the payload, little-endian. A payload shorter than
        // that counts as 0, which keeps the read inside the buffer.
        const qint32 number = sent.message.data.size() >= 4 ? qFromLittleEndian<qint32>(sent.message.data.constData()) : 0;
        // Reports are told apart by comparing their window handle with the one derived from each
        // receiver title. A report to some other window falls back to the title stored with it, so
        // a misrouted press shows up by name in the failed comparison.
        const QString window = sent.window == Platform::windowHandleForTitle(Link::kIwbReceiverTitle) ? Link::kIwbReceiverTitle
            : sent.window == Platform::windowHandleForTitle(Link::kIwbReceiver2Title)                  ? Link::kIwbReceiver2Title
                                                                                                        : sent.title;
        out << QStringLiteral("%1 %2 %3").arg(window).arg(sent.message.wParam).arg(number);
    }
    // The prefix "MsPPTWrapper::" is 14 characters long, so mid(14) drops it and section() keeps
    // the text up to the next colon: "MsPPTWrapper::nextSlide: x" becomes "ppt nextSlide". Lines
    // starting with PPTVersion are skipped, so a version query never counts as an effect.
    for (const QString& line : lines.lines()) {
        if (line.startsWith("MsPPTWrapper::") && !line.startsWith("MsPPTWrapper::PPTVersion"))
            out << "ppt " + line.mid(14).section(':', 0, 0);
    }
    for (const QString& batch : keys.typed())
        out << "keys " + batch;
    // One entry stands for any number of starts, and likewise for locks below, so a double start
    // would not be seen here. The startup test counts the calls itself.
    if (!starter.calls.isEmpty())
        out << "start";
    if (lock.locks > 0)
        out << "lock";
    return out;
}

} // namespace

class TestPenRouting : public QObject
{
    Q_OBJECT

private slots:
    void routing_data();
    void routing();
    void startupShowsTheBoardLater();
    void colourCycle();
    void readiness();
};

// Qt Test runs routing() once for each row built here. The values of a row must follow the order
// of the columns, and routing() fetches them by these column names and types.
void TestPenRouting::routing_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("impress");   // 0 not running, 1 its editing window shown, 2 and a show
    // The number handed to handleTavroPenTrayButtonPressed().
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("boardRuns");
    QTest::addColumn<QStringList>("expected");

    const QString board = Link::kIwbReceiverTitle;
    const QString camera = Link::kIwbReceiver2Title;
    const QString boardClass = "Sprel Pro V2";
    // This press goes to the board although a presentation is in front. The row over Impress below
    // expects the same report.
    QTest::newRow("split screen over a presentation")
        << QByteArray() << "Microsoft PowerPoint - [lesson.pptx]" << "" << 0 << 16 << true << QStringList{board + " 4 5626"};
    QTest::newRow("up in the board") << QByteArray() << "Sprel Pro V2.0" << boardClass << 0 << 5 << true
                                     << QStringList{board + " 17 5605"};
    // With no Impress window the slide-show control is called and no key is typed. The same press
    // over an Impress show ends in previousSlideShow and a typed key instead.
    QTest::newRow("up in a slide show without Impress") << QByteArray() << "PowerPoint Slide Show - [lesson]" << "" << 0
                                                        << 5 << true << QStringList{"ppt previousSlide"};
    // Same report as the row above: a class that is not the board's does not change the outcome.
    QTest::newRow("board title, another class") << QByteArray() << "Sprel Pro" << "XTerm" << 0 << 5 << true
                                                << QStringList{board + " 17 5605"};
    // One press acts on both sections: Enter from the presentation section is typed as key 13, and
    // NewSlide from the plain section reaches the board as 5614. The report comes first only
    // because effects() lists reports before keys.
    QTest::newRow("Enter into an editor, then the board")
        << QByteArray("[TavroAForPPTFunction]\nPenShortPress=Enter\n[TavroAFunction]\nPenShortPress=NewSlide\n")
        << "notes.txt - Editor" << "Editor" << 0 << 4 << true << QStringList{board + " 17 5614", "keys d13 u13"};
    // NewSlide gives the same 17 5614 as it does for the board, but addressed to the camera's
    // receiver window.
    QTest::newRow("camera") << QByteArray("[TavroBForCameraFunction]\nDown=NewSlide\n") << "Ovilo Camera" << "" << 0
                            << 19 << true << QStringList{camera + " 17 5614"};
    QTest::newRow("releases reach no program") << QByteArray() << "Sprel Pro" << boardClass << 0 << 8 << true
                                               << QStringList{};
    QTest::newRow("pen B release") << QByteArray() << "notes.txt" << "" << 0 << 24 << true << QStringList{};
    QTest::newRow("outside the table") << QByteArray() << "Sprel Pro" << boardClass << 0 << 99 << true << QStringList{};
    // The next two rows send the same press. With the board's window present it becomes a report
    // and the session is not locked; without that window the session itself is locked.
    QTest::newRow("lock with the board") << QByteArray() << "" << "" << 0 << 30 << true << QStringList{board + " 4 4605"};
    QTest::newRow("lock without the board") << QByteArray() << "" << "" << 0 << 30 << false << QStringList{"lock"};
    QTest::newRow("long eraser press in a slide show") << QByteArray() << "PowerPoint Slide Show" << "" << 0 << 7 << true
                                                       << QStringList{};
    // LibreOffice Impress: its editing window and its show are the presentation's context.
    QTest::newRow("down in Impress's editing window")
        << QByteArray() << ImpressTestWindows::editing().title << ImpressTestWindows::editing().className << 1 << 6 << true
        << QStringList{"ppt nextSlide", "keys d34 u34"};
    // The show is only about to start, so just the editing window exists (impress is 1). The keys
    // arrive as one batch, with key 16 held around key 116.
    QTest::newRow("long down press starts the show")
        << QByteArray() << ImpressTestWindows::editing().title << ImpressTestWindows::editing().className << 1 << 49 << true
        << QStringList{"ppt enterSlideShow", "keys d16 d116 u116 u16"};
    QTest::newRow("up in Impress's slide show") << QByteArray() << ImpressTestWindows::show().title << ImpressTestWindows::show().className << 2
                                                << 5 << true << QStringList{"ppt previousSlideShow", "keys d37 u37"};
    QTest::newRow("split screen over Impress") << QByteArray() << ImpressTestWindows::show().title << ImpressTestWindows::show().className << 2
                                               << 16 << true << QStringList{board + " 4 5626"};
    // The title matches the editing window but the class does not, so routing() keeps the plain
    // foreground window, and the press goes to the board even though Impress is running.
    QTest::newRow("a window only titled like Impress is another program")
        << QByteArray() << ImpressTestWindows::editing().title << "XTerm" << 1 << 5 << true << QStringList{board + " 17 5605"};
}

void TestPenRouting::routing()
{
    QFETCH(QByteArray, option);
    QFETCH(QString, title);
    QFETCH(QString, className);
    QFETCH(int, impress);
    QFETCH(int, type);
    QFETCH(bool, boardRuns);
    QFETCH(QStringList, expected);
    ServerTestWorld world;
    // Rows without option text leave the file unwritten and so run on the defaults.
    if (!option.isEmpty())
        world.writeOption(option);
    // The camera's receiver is present in both cases; only the board's comes and goes.
    world.channel.windows = boardRuns ? QStringList{Link::kIwbReceiverTitle, Link::kIwbReceiver2Title}
                                      : QStringList{Link::kIwbReceiver2Title};
    Platform::FakeProgramWindows windows;
    if (impress >= 2)
        windows.topLevels.append(ImpressTestWindows::show());
    if (impress >= 1)
        windows.topLevels.append(ImpressTestWindows::editing());
    // The window in front by its title and class; one of Impress's when both are its.
    windows.foreground = ImpressTestWindows::shownWindow(0x700001, "", "", false, 0x700000);
    // The plain window takes the row's title and class. If both equal those of a listed Impress
    // window, the loop below puts that very entry in front, so that the foreground and the window
    // list agree on its other fields too.
    windows.foreground.title = title;
    windows.foreground.className = className;
    for (const Platform::WindowEntry& shown : qAsConst(windows.topLevels)) {
        if (shown.title == title && shown.className == className)
            windows.foreground = shown;
    }
    Platform::FakeKeyHook keys;
    Platform::FakeSessionLock lock;
    MainSettingsWidget controller;
    // Reports and starts caused by building the controller are dropped, and the log is captured
    // only from here on, so these sources show the press alone.
    world.channel.sent.clear();
    world.starter.calls.clear();
    KtTests::CategoryLines lines("kt.server");

    controller.handleTavroPenTrayButtonPressed(type);
    QCOMPARE(effects(world.channel, lines, keys, world.starter, lock), expected);
}

// Press 29 with no board window starts the board program once and, after a delay, tells it to show
// itself. With the window there, it starts nothing.
void TestPenRouting::startupShowsTheBoardLater()
{
    ServerTestWorld world;
    Platform::FakeProgramWindows windows;
    MainSettingsWidget controller;
    world.channel.sent.clear();
    controller.handleTavroPenTrayButtonPressed(29);
    QCOMPARE(world.starter.calls.size(), 1);
    // The board program opens its window; 500 ms after the start it is told to show itself.
    world.channel.windows.append(Link::kIwbReceiverTitle);
    // The wait runs the event loop, which lets the delayed report go out. The window was added
    // before any events were processed, so the report finds it; 10 seconds is only an upper limit.
    QTRY_COMPARE_WITH_TIMEOUT(world.channel.sent.size(), 1, 10000);
    QCOMPARE(world.channel.sent.first().message.wParam, quint64(4));
    QCOMPARE(qFromLittleEndian<qint32>(world.channel.sent.first().message.data.constData()), 4109);

    // While the board program runs, the press starts nothing.
    world.starter.calls.clear();
    controller.handleTavroPenTrayButtonPressed(29);
    QVERIFY(world.starter.calls.isEmpty());
}

void TestPenRouting::colourCycle()
{
    ServerTestWorld world;
    MainSettingsWidget controller;
    const auto indexes = [&] {
        return QPair<int, int>(controller.tavroConfig().colorIndex(TavroConfig::PenA),
                               controller.tavroConfig().colorIndex(TavroConfig::PenB));
    };
    const int colours = controller.tavroConfig().presentationColors(TavroConfig::PenA).size();
    // With a single colour the index would be 1 both before and after the wrap, and the checks
    // below could not tell the two apart.
    QVERIFY(colours >= 2);
    for (int i = 0; i < colours; ++i)
        controller.DoPPTFunctionByDesc("SwitchColor", 0);
    controller.DoPPTFunctionByDesc("SwitchColor", 1);
    // The index is not wrapped on reaching the end: with four colours, four presses leave it at 4,
    // and the fifth makes it 1, not 0. The second argument picks the pen, so pen B has moved only
    // once.
    QCOMPARE(indexes(), qMakePair(colours, 1));
    // Past the end the cycle starts again; other spellings and names do nothing.
    controller.DoPPTFunctionByDesc("SwitchColor", 0);
    // Names are matched with their case, so this call and the next leave pen B at 1.
    controller.DoPPTFunctionByDesc("switchcolor", 1);
    controller.DoPPTFunctionByDesc("Pen", 1);
    QCOMPARE(indexes(), qMakePair(1, 1));
    // A reload puts both back to the first colour.
    controller.loadTavroForPPTConfigs();
    QCOMPARE(indexes(), qMakePair(0, 0));
}

void TestPenRouting::readiness()
{
    ServerTestWorld world;
    MainSettingsWidget controller;
    // Each call takes as long as the test says.
    int callMs = 0;
    bool second = false;
    // The clock alternates: the first reading is 10:00 and the second is 10:00 plus callMs. This
    // relies on each call reading it exactly twice, at start and end; an odd number of readings
    // would swap the two for every later call.
    controller.setPresentationClock([&] {
        second = !second;
        return QTime(10, 0).addMSecs(second ? 0 : callMs);
    });
    KtTests::CategoryLines lines("kt.server");
    // This counts notices since the capture began, not per call, so the expected numbers below add
    // up.
    const auto notices = [&] { return lines.lines().filter("Tavro is ready for Powerpoint").size(); };
    // Exactly 1000 ms still counts as ready, and even an unknown function name brings the notice.
    // The next call, equally quick, does not repeat it.
    callMs = 1000;
    controller.DoPPTFunctionByDesc("NoSuchFunction", 0);
    QCOMPARE(notices(), 1);
    controller.DoPPTFunctionByDesc("Eraser", 0);
    QCOMPARE(notices(), 1);
    // One millisecond over the limit gives no notice but ends the ready state, so the next quick
    // call announces it again and the total becomes 2.
    callMs = 1001;
    controller.DoPPTFunctionByDesc("Eraser", 0);
    QCOMPARE(notices(), 1);
    callMs = 0;
    controller.DoPPTFunctionByDesc("Eraser", 0);
    QCOMPARE(notices(), 2);
}

// The class with Q_OBJECT lives in this .cpp, so the .moc include below has to stay: it brings in
// the meta-object code, without which the test does not link.
KT_TEST(TestPenRouting)
#include "TestPenRouting.moc"
