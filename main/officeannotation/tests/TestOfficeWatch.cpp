// The Office window watch: which application is on top, what it shows and the pen in hand decide
// the Office toolbar state; the references on the running applications; the watch kept out while
// an insertion waits on an application.

#include "pen/DrawingStateMgr.h"
#include "OfficeWorld.h"

#include "KtTestRegistry.h"

#include <QSignalSpy>
#include <QtTest>

using Fixtures::FakeOfficeDesktop;

// Runs the annotation object over a faked Office desktop and compares its toolbar state, its
// signals and the calls and references the fakes record. The usual path is to arrange the window
// stack and the pen first, then construct the annotation, whose constructor attaches to the
// applications and makes a first check, and then to call tick() for each further check. What must
// hold before that first check therefore has to be set before construction. The tool and pen kind
// live in the DrawingStateMgr singleton, which the annotation reads afresh, so a test changes them
// between two ticks to provoke a change of state.
class TestOfficeWatch : public QObject
{
    Q_OBJECT

private slots:
    void state_data();
    void state();
    void slideShowWhateverThePen();
    void oneSignalPerChange();
    void excelWithoutAWorkbookIsLetGo_data();
    void excelWithoutAWorkbookIsLetGo();
    void timerEventDuringAnInsertion();
    void oneReferenceOnTheSameApplication();
    void watchRunsAndStopsWithTheAnnotation();
    void nothingRunsOnLinux();
};

// Each row changes what decides the state: the frames, the main window, the application object,
// the tool or the active window. The last column keeps a check honest, as a right answer got by
// talking to the wrong application still fails.
void TestOfficeWatch::state_data()
{
    QTest::addColumn<QString>("frames");   // uppermost first, as FakeOfficeDesktop::stack
    QTest::addColumn<QString>("running");  // W, E, P
    QTest::addColumn<bool>("mainShown");
    QTest::addColumn<bool>("boardApplication");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penType");
    QTest::addColumn<bool>("minimised");  // the topmost application's active window
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("asked");   // the applications the check talked to

    // The columns are declared as int and QTest wants the streamed type to match its column, so
    // the tool is passed as an int and the pen kinds below are cast.
    const int pens = DrawingTool::Pens;
    // Everything but the visible main window speaks for true here: Word is on top, running and not
    // minimised, with a pen in hand. The empty last column demands that the check ends before any
    // application is asked.
    QTest::newRow("the main window shown") << "W" << "WEP" << true << true << pens << 0 << false << false << "";
    QTest::newRow("not the board program's application") << "W" << "WEP" << false << false << pens << 0 << false << false << "";
    QTest::newRow("no Office frame") << ".." << "WEP" << false << true << pens << 0 << false << false << "";
    // The dot is a frame of no Office application and is passed over; the first Office frame below
    // it decides. Word lies lower still and must not be asked, hence "P" alone.
    QTest::newRow("PowerPoint above Word") << ".PW" << "WEP" << false << true << pens << 0 << false << true << "P";
    QTest::newRow("two Word frames, the higher decides") << ".WPW" << "WEP" << false << true << pens << 0 << false << true << "W";
    QTest::newRow("Word minimised") << "W" << "WEP" << false << true << pens << 0 << true << false << "W";
    QTest::newRow("Word, the laser pen") << "W" << "WEP" << false << true << pens << int(PenType::LaserPen) << false << false << "W";
    QTest::newRow("Word, the highlighter") << "W" << "WEP" << false << true << pens << int(PenType::Highlighter) << false << true << "W";
    QTest::newRow("Word, the texture pen") << "W" << "WEP" << false << true << pens << int(PenType::TexturePen) << false << true << "W";
    QTest::newRow("Word, the eraser") << "W" << "WEP" << false << true << int(DrawingTool::Eraser) << 0 << false << false << "W";
    // Excel runs and its frame is next in the stack, yet it is not tried in Word's place: the
    // state is false and nobody is asked.
    QTest::newRow("Word on top, not running") << "WE" << "EP" << false << true << pens << 0 << false << false << "";
    QTest::newRow("Excel, the pencil") << "EW" << "WEP" << false << true << pens << 0 << false << true << "E";
    QTest::newRow("Excel minimised") << "E" << "WEP" << false << true << pens << 0 << true << false << "E";
    QTest::newRow("PowerPoint minimised") << "P" << "WEP" << false << true << pens << 0 << true << false << "P";
    QTest::newRow("the third PowerPoint frame class") << "Q" << "WEP" << false << true << pens << 0 << false << true << "P";
}

// Sets up one row and checks the state twice, after construction and after a tick, because the
// first check and the repeated ones must agree.
void TestOfficeWatch::state()
{
    QFETCH(QString, frames);
    QFETCH(QString, running);
    QFETCH(bool, mainShown);
    QFETCH(bool, boardApplication);
    QFETCH(int, tool);
    QFETCH(int, penType);
    QFETCH(bool, minimised);
    QFETCH(bool, expected);
    QFETCH(QString, asked);

    FakeOfficeDesktop desktop;
    desktop.stack(frames);
    desktop.run(running.contains('W'), running.contains('E'), running.contains('P'));
    if (mainShown)
        desktop.mainWindow.show();
    DrawingStateMgr::instance()->normal().currentTool = tool;
    DrawingStateMgr::instance()->normal().penType = penType;
    // The state is put on all three windows, so a row need not tell which of them is on top; 2 is
    // the minimised one in these fakes.
    const int state = minimised ? 2 : 1;
    for (const auto& window : {desktop.wordWindow, desktop.excelWindow, desktop.powerPointWindow})
        window->set("WindowState", state);
    // Any QObject that is not the board program's application will do. It is declared before the
    // annotation and so outlives it.
    QObject other;
    QObject* application = boardApplication ? static_cast<QObject*>(&desktop.app) : &other;

    VrSOfficeScreenAnnotation note(application, nullptr);
    QCOMPARE(note.toolbarState(), expected);
    // Taken between construction and the tick, so that the comparison further down shows whether
    // the tick itself looked an application up.
    const QStringList attached = desktop.office.calls();
    tick(note);
    QCOMPARE(note.toolbarState(), expected);
    QVERIFY(!note.isBusy());
    // The logs hold the calls of the constructor's check as well as those of the tick, so a single
    // question put to the wrong application in either one fails the row.
    QCOMPARE(!desktop.word->calls().isEmpty(), asked.contains('W'));
    QCOMPARE(!desktop.excel->calls().isEmpty(), asked.contains('E'));
    QCOMPARE(!desktop.powerPoint->calls().isEmpty(), asked.contains('P'));
    // The row with Word on top but not running has "EP", size 2, and is left out, since a check
    // with Word on top does look Word up.
    if (asked.isEmpty() && running.size() == 3) {
        // Nothing was looked up again: the attaching at the start was the only automation.
        QCOMPARE(desktop.office.calls(), attached);
        QCOMPARE(attached, (QStringList{"active Word.Application", "active Excel.Application",
                                        "active PowerPoint.Application"}));
    }
}

// A running show gives true even with the eraser in hand. The remembered flag is renewed only from
// a presentation that could be read with PowerPoint on top, which the steps below take in turn.
void TestOfficeWatch::slideShowWhateverThePen()
{
    FakeOfficeDesktop desktop;
    // The child has to be there before the annotation is built, because its first check already
    // reports the show.
    desktop.presentation->setChild("SlideShowWindow", desktop.slideShow);
    desktop.stack("PW");
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Eraser;
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QCOMPARE(note.toolbarState(), true);
    QCOMPARE(note.slideShowRunning(), 1);
    // Word comes on top: the eraser gives false there, and the slide show is remembered.
    desktop.stack("WP");
    tick(note);
    QCOMPARE(note.toolbarState(), false);
    QCOMPARE(note.slideShowRunning(), 1);
    desktop.stack("EP");
    tick(note);
    QCOMPARE(note.slideShowRunning(), 1);
    // PowerPoint on top again, its show ended.
    desktop.presentation->setChild("SlideShowWindow", nullptr);
    desktop.stack("PW");
    tick(note);
    QCOMPARE(note.slideShowRunning(), 0);
    // The eraser is still in hand, so with the show over PowerPoint gives false like the other
    // applications.
    QCOMPARE(note.toolbarState(), false);
    // A presentation that cannot be had leaves the flag as it was.
    desktop.presentation->setChild("SlideShowWindow", desktop.slideShow);
    tick(note);
    QCOMPARE(note.slideShowRunning(), 1);
    // The show is taken away together with the presentation: a check that wrongly recomputed the
    // flag would give 0, while one that leaves it alone gives 1. The toolbar state does not lean
    // on the remembered flag and turns false.
    desktop.powerPoint->fail("ActivePresentation");
    desktop.presentation->setChild("SlideShowWindow", nullptr);
    tick(note);
    QCOMPARE(note.slideShowRunning(), 1);
    QCOMPARE(note.toolbarState(), false);
}

// The signal marks a change, not a check: two ticks with the same result must give one emission at
// most.
void TestOfficeWatch::oneSignalPerChange()
{
    FakeOfficeDesktop desktop;
    desktop.stack("W");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QSignalSpy changes(&note, &VrSOfficeScreenAnnotation::officeToolbarStateChanged);
    QCOMPARE(note.toolbarState(), true);  // reported by the first check, before the spy
    tick(note);
    tick(note);
    QCOMPARE(changes.count(), 0);
    DrawingStateMgr::instance()->normal().penType = PenType::LaserPen;
    tick(note);
    tick(note);
    QCOMPARE(changes.count(), 1);
    // The first index is the emission, the second its argument: the state that was reported.
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    DrawingStateMgr::instance()->normal().penType = PenType::Pencil;
    tick(note);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), true);
}

// The first three rows break the chain from Excel to its shapes at one link each; the last takes
// Excel itself away while a reference on it is still held.
void TestOfficeWatch::excelWithoutAWorkbookIsLetGo_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("no window") << "window";
    QTest::newRow("no active sheet") << "sheet";
    QTest::newRow("no shapes") << "shapes";
    QTest::newRow("Excel no longer running") << "excel";
}

void TestOfficeWatch::excelWithoutAWorkbookIsLetGo()
{
    QFETCH(QString, missing);
    FakeOfficeDesktop desktop;
    desktop.stack("EW");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QCOMPARE(note.toolbarState(), true);
    // Shows that there is a reference to give up, without which the later count of 0 would prove
    // nothing.
    QCOMPARE(desktop.office.references("Excel.Application"), 1);
    if (missing == "window")
        desktop.excel->fail("ActiveWindow");
    else if (missing == "sheet")
        desktop.excelWindow->fail("ActiveSheet");
    else if (missing == "shapes")
        desktop.sheet->fail("Shapes");
    else
        desktop.run(true, false, true);
    tick(note);
    QCOMPARE(note.toolbarState(), false);
    QCOMPARE(desktop.excel->calls().count("Quit"), 1);
    // Quit has to be the last thing asked of Excel; a call after it would reach for an application
    // that has been told to end.
    QCOMPARE(desktop.excel->members().last(), QByteArray("Quit(void)"));
    QCOMPARE(desktop.office.references("Excel.Application"), 0);
    // Let go, and Excel has quit: it is not told again. Word's reference stays.
    desktop.run(true, false, true);
    tick(note);
    QCOMPARE(desktop.excel->calls().count("Quit"), 1);
    // Giving up Excel must not touch the other references, although all of them were taken
    // together at the start.
    QCOMPARE(desktop.office.references("Word.Application"), 1);
    // Nothing held: an insertion over Excel's sheet finds no Excel.
    desktop.stack("E");
    // With no application running, the insertion cannot get Excel by a new look-up either; the
    // frame is still on the desktop, so a window alone must not be enough.
    desktop.run(false, false, false);
    QVERIFY(!note.insertPictureAt(800, 200, 40, 40, QStringLiteral("ink.png")));
}

// An automation call can let events through while it waits, so a timer check may run in the middle
// of an insertion. The callback plays this by ticking inside AddPicture; the check must then do
// nothing at all.
void TestOfficeWatch::timerEventDuringAnInsertion()
{
    FakeOfficeDesktop desktop;
    // The sheet covers the whole screen, so the rectangle inserted below, from 300,260 to 500,340,
    // lies over it.
    desktop.excelSheet = QRect(0, 0, 1920, 1080);
    desktop.stack("E");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QSignalSpy changes(&note, &VrSOfficeScreenAnnotation::officeToolbarStateChanged);
    DrawingStateMgr::instance()->normal().penType = PenType::LaserPen;  // a check now would report false
    bool busyDuring = false;
    QStringList lookUpsDuring;
    desktop.excelShapes->whileCalling("AddPicture", [&] {
        // Both logs are measured just before the nested tick, so what is counted afterwards
        // belongs to that tick and not to the insertion around it.
        const QStringList before = desktop.office.calls();
        const int windowCalls = desktop.windows.calls.size();
        tick(note);
        busyDuring = note.isBusy();
        lookUpsDuring = desktop.office.calls().mid(before.size());
        // A failure here leaves the callback, not the test function; it is recorded and the
        // insertion goes on.
        QCOMPARE(desktop.windows.calls.size(), windowCalls);
    });
    QVERIFY(note.insertPictureAt(300, 260, 200, 80, QStringLiteral("ink.png")));
    // The flag starts as false, so this also proves that the callback ran.
    QVERIFY(busyDuring);
    QVERIFY(lookUpsDuring.isEmpty());
    QCOMPARE(note.toolbarState(), true);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!note.isBusy());
    // Afterwards the watch goes on.
    tick(note);
    // The laser pen was in hand all along; the first check after the insertion is the one that
    // reports it.
    QCOMPARE(note.toolbarState(), false);
    QCOMPARE(changes.count(), 1);
}

void TestOfficeWatch::oneReferenceOnTheSameApplication()
{
    FakeOfficeDesktop desktop;
    desktop.stack("W");
    {
        VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
        for (int i = 0; i < 5; ++i)
            tick(note);
        QCOMPARE(lookUps(desktop.office, "Word.Application"), 7);  // attached, the first check, five ticks
        // Seven look-ups and one reference: what a repeated look-up returns for the same
        // application must be released again, or the count would grow with each tick.
        QCOMPARE(desktop.office.references("Word.Application"), 1);
        QCOMPARE(desktop.office.references("Excel.Application"), 1);

        // Word quits: the reference stays until Word is found again, the state is false.
        desktop.run(false, true, true);
        tick(note);
        QCOMPARE(note.toolbarState(), false);
        QCOMPARE(desktop.office.references("Word.Application"), 1);
        desktop.run(true, true, true);
        tick(note);
        QCOMPARE(note.toolbarState(), true);
        QCOMPARE(desktop.office.references("Word.Application"), 1);

        // Another Word started: the old reference goes, the new one is used.
        const Fixtures::FakeOfficeDesktop::Node restarted = Platform::FakeOfficeObject::make();
        // The new application needs a document and a window of its own, or the check would fail on
        // it and give false for another reason.
        restarted->setChild("ActiveDocument", desktop.wordDocument).setChild("ActiveWindow", desktop.wordWindow);
        desktop.office.setRunning("Word.Application", restarted);
        // The old object is still alive in the fixture and would answer, so its unchanged call
        // count is what proves that the new one is used.
        const int oldCalls = desktop.word->calls().size();
        tick(note);
        QCOMPARE(desktop.office.references("Word.Application"), 1);
        QCOMPARE(desktop.word->calls().size(), oldCalls);
        QVERIFY(restarted->calls().contains("ActiveDocument"));
        QCOMPARE(note.toolbarState(), true);
    }
    // Gone with the annotation: every reference released.
    QCOMPARE(desktop.office.references("Word.Application"), 0);
    QCOMPARE(desktop.office.references("Excel.Application"), 0);
    QCOMPARE(desktop.office.references("PowerPoint.Application"), 0);
}

// No tick here: the state has to change through the annotation's own timer. The macro keeps the
// event loop running and returns as soon as the state is false, so the ten seconds are a limit and
// not a wait.
void TestOfficeWatch::watchRunsAndStopsWithTheAnnotation()
{
    FakeOfficeDesktop desktop;
    desktop.stack("W");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QVERIFY(note.isWatching());
    QCOMPARE(note.toolbarState(), true);
    // The 400 ms timer checks by itself.
    DrawingStateMgr::instance()->normal().penType = PenType::LaserPen;
    QTRY_VERIFY_WITH_TIMEOUT(!note.toolbarState(), 10000);
}

void TestOfficeWatch::nothingRunsOnLinux()
{
    // The system's own automation: no Office program runs, whatever windows are up.
    Platform::FakeProgramWindows windows;
    // This test works without FakeOfficeDesktop, so it brings its own application and puts the
    // shared pen state back itself.
    FakeApplication app;
    const DrawingState saved = DrawingStateMgr::instance()->normal();
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    DrawingStateMgr::instance()->normal().penType = PenType::Pencil;
    windows.topLevels = {Platform::WindowEntry{7, "OpusApp", "Lesson.docx - Microsoft Word", QRect(0, 0, 800, 600), true},
                         Platform::WindowEntry{8, "xlMain", "Microsoft Excel - Marks.xlsx", QRect(0, 0, 800, 600), true}};
    {
        VrSOfficeScreenAnnotation note(&app, nullptr);
        tick(note);
        QCOMPARE(note.toolbarState(), false);
        // The rectangle lies inside both windows, so it is the lack of an automation object that
        // refuses the insertion, not the place.
        QVERIFY(!note.insertPictureAt(10, 10, 100, 100, QStringLiteral("ink.png")));
        QVERIFY(!note.isBusy());
    }
    DrawingStateMgr::instance()->normal() = saved;
}

KT_TEST(TestOfficeWatch)
#include "TestOfficeWatch.moc"
