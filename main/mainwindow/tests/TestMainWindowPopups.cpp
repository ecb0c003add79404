// The popup switch of the main window: which popups and panels each number opens, closes or
// keeps, where a drawing popup opens beside its button for each docking side, calls made while the
// window is still being built, desktop mode, and the busy, import and printing prompts.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtProgressWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtScreenCapture.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolsFormWidget.h"
#include "widget/tests/KitTestHelpers.h"

#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtToolButton.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "platform/FakeScreenGrab.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// The popups and panels of the switch, by the names the tables use.
QMap<QString, QWidget*> popupsOf(MainWindow* w)
{
    // The getters run on each call and the callers dereference the results unchecked, so this is
    // for a fully built window. The keys are shared with the data tables, and a new popup also has
    // to be added to the list of all popups there.
    return {{"play page", w->getPlayPageWidget()},     {"navigator", w->getPageNavigationWidget()},
            {"property", w->getPagePropertyWidget()},  {"resource", w->getPageResourceWidget()},
            {"tools", w->getToolsFormWidget()},         {"menu", w->getMenuWidget()},
            {"shapes", w->getShapesFormWidget()},       {"pens", w->getPensFormWidget()},
            {"eraser", w->getClearFormWidget()},        {"capture", w->getCaptureFormWidget()},
            {"roaming", w->getRoamingFormWidget()},     {"play settings", w->getPagePlaySettingsFormsWidget()},
            {"play colour", w->getPagePlayColorWidget()}};
}

// QMap walks its keys in ascending order, so the result comes out sorted by name and can be
// compared with a sorted list. A child widget counts as visible only while its window is shown
// too, so the window has to be on screen first.
QStringList visiblePopups(MainWindow* w)
{
    QStringList visible;
    const QMap<QString, QWidget*> popups = popupsOf(w);
    for (auto it = popups.constBegin(); it != popups.constEnd(); ++it)
        if (it.value()->isVisible())
            visible.append(it.key());
    return visible;
}

// The order is fixed as shapes, pens, resource and is not alphabetical. Expected lists must use
// the same order, because QCOMPARE on string lists compares position by position.
QStringList pinned(MainWindow* w)
{
    QStringList names;
    if (w->getShapesFormWidget()->isNailed())
        names.append("shapes");
    if (w->getPensFormWidget()->isNailed())
        names.append("pens");
    if (w->getPageResourceWidget()->isNailed())
        names.append("resource");
    return names;
}

// Finds the percentage by its text, the first label ending in a percent sign, and returns it
// untrimmed, so padding such as the space in " 5%" can be checked. Without such a label the result
// is a null string.
QString progressText(KtProgressWidget* progress)
{
    for (QLabel* label : progress->findChildren<QLabel*>())
        if (label->text().endsWith('%'))
            return label->text();
    return QString();
}

// Counts the pages of a PDF file.
int pdfPages(const QString& path)
{
    QFile file(path);
    // An unreadable file gives -1, which differs from every expected page count, including the 0
    // of a readable file without pages.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Each page object is typed "/Page"; the page tree is "/Pages". The file holds binary
    // streams, so it is searched as bytes.
    const QByteArray pdf = file.readAll();
    const QByteArray page("/Type /Page");
    int pages = 0;
    // The search text also matches the start of "/Type /Pages", so the byte after each match
    // decides: an "s" marks the tree and is skipped. A file with one tree and three page objects
    // gives four matches and the result 3.
    for (int at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + 1))
        if (pdf.mid(at + page.size(), 1) != "s")
            ++pages;
    return pages;
}

// Emits askForPartialImport from a thread of its own, as the presentation import does.
class ImportWorker : public QObject
{
    Q_OBJECT

public:
    // Keeps only the pointer. The caller's variable must stay alive until the thread has finished,
    // because the answer is written through it.
    explicit ImportWorker(bool* allowed) : m_allowed(allowed) {}

signals:
    void askForPartialImport(bool* allow, int pages);

public slots:
    void run()
    {
        // With the blocking connection made by the test, this returns only after the window's slot
        // has answered in the main thread. The thread is told to quit after that, so a finished
        // thread means the answer has been written.
        emit askForPartialImport(m_allowed, 12);
        thread()->quit();
    }

private:
    bool* m_allowed;
};

} // namespace

// Each test function builds its own MainWindowWorld, and does so again for each data row, so open
// popups, pins and pages do not carry over. What is global to the application, such as the
// override cursor, has to be put back by the test itself.
class TestMainWindowPopups : public QObject
{
    Q_OBJECT

private slots:
    void popupNumbers_data();
    void popupNumbers();
    void drawingPopupPlacement_data();
    void drawingPopupPlacement();
    void pagePlayPopupsPlacement();
    void pensButtonOpensAndCloses();
    void callsWhileTheWindowIsBuilt();
    void desktopModeAndBack();
    void clickOnTheBoardClosesPopups();
    void importProgress_data();
    void importProgress();
    void busyDisplayOfAnImport();
    void partialImportAskedFromTheImportThread_data();
    void partialImportAskedFromTheImportThread();
    void printingPrintsTheRange_data();
    void printingPrintsTheRange();
    void partialPrintPrintsTheChosenArea_data();
    void partialPrintPrintsTheChosenArea();
};

void TestMainWindowPopups::popupNumbers_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("pins");
    // Must name the same popups as popupsOf, since rows that change nothing expect this whole
    // list.
    const QStringList all = {"capture", "eraser", "menu", "navigator", "pens", "play colour", "play page",
                             "play settings", "property", "resource", "roaming", "shapes", "tools"};
    const QStringList pinnedThree = {"shapes", "pens", "resource"};
    const QStringList keptOpen = {"pens", "play page", "resource", "shapes"};
    // Sorts the visible names to match the key order of visiblePopups, so rows may list them
    // freely. The pins are passed on as written and must already be in the order of pinned().
    const auto row = [](const char* start, int number, QStringList visible, QStringList pins) {
        visible.sort();
        QTest::addRow("%s, %d", start, number) << start << number << visible << pins;
    };
    // Everything open, the shapes, pens and resource panel pinned.
    const char* a = "all open, three pinned";
    // A pin and visibility are separate: number 0 hides the three pinned popups here, yet all
    // three remain pinned.
    row(a, 0, {"menu", "tools"}, pinnedThree);
    row(a, 1, {"menu", "navigator", "pens", "property", "resource", "shapes", "tools"}, pinnedThree);
    // Number 2 goes further than 1: it closes the shapes and pens popups and also removes their
    // pins, while the resource panel keeps both its place and its pin.
    row(a, 2, {"menu", "navigator", "property", "resource", "tools"}, {"resource"});
    row(a, 3, {"pens", "resource", "shapes"}, pinnedThree);
    // The pens popup is already open here, so number 4 closes it instead of opening it, pinned or
    // not. The shapes popup goes with it, and both keep their pins.
    row(a, 4, {"play page", "resource"}, pinnedThree);
    row(a, 5, {"play page", "resource"}, pinnedThree);
    // Numbers 6 and 14 hide the shapes and pens popups like 4 and 5 do, but also unpin them.
    row(a, 6, {"play page", "resource"}, {"resource"});
    // The tools popup was open, so its own number 7 leaves it closed. What remains is the play
    // page and the three pinned popups, the same for all rows that expect this list.
    row(a, 7, keptOpen, pinnedThree);
    row(a, 8, keptOpen, pinnedThree);
    row(a, 9, keptOpen, pinnedThree);
    row(a, 10, keptOpen, pinnedThree);
    row(a, 11, keptOpen, pinnedThree);
    // Numbers 12, 17 and -1 leave popups and pins alone. The last two lie outside the numbers that
    // open something, so they check that an unknown number does no harm.
    row(a, 12, all, pinnedThree);
    row(a, 13, keptOpen, pinnedThree);
    row(a, 14, {"play page", "resource"}, {"resource"});
    row(a, 15, keptOpen, pinnedThree);
    row(a, 16, keptOpen, pinnedThree);
    row(a, 17, all, pinnedThree);
    row(a, -1, all, pinnedThree);
    // Everything open, nothing pinned.
    const char* b = "all open";
    // The reverse of the pinned case: without pins, number 0 leaves pens, resource and shapes
    // open.
    row(b, 0, {"menu", "pens", "resource", "shapes", "tools"}, {});
    // Without pins, number 1 closes the shapes and pens popups, which it kept when they were
    // pinned. The resource panel stays in both cases.
    row(b, 1, {"menu", "navigator", "property", "resource", "tools"}, {});
    row(b, 2, {"menu", "navigator", "property", "resource", "tools"}, {});
    row(b, 3, {}, {});
    row(b, 7, {"play page"}, {});
    row(b, 9, {"play page"}, {});
    row(b, 13, {"play page"}, {});
    // Nothing open: each number opens its own popup or panel.
    const char* c = "all closed";
    // These numbers have no popup of their own, so from an empty screen they must leave it empty.
    for (int number : {0, 1, 2, 3, 12})
        row(c, number, {}, {});
    row(c, 4, {"pens"}, {});
    row(c, 5, {"shapes"}, {});
    row(c, 6, {"eraser"}, {});
    row(c, 7, {"tools"}, {});
    row(c, 8, {"menu"}, {});
    row(c, 9, {"resource"}, {});
    row(c, 10, {"navigator"}, {});
    row(c, 11, {"property"}, {});
    row(c, 13, {"capture"}, {});
    row(c, 14, {"roaming"}, {});
    row(c, 15, {"play settings"}, {});
    row(c, 16, {"play colour"}, {});
}

// Brings the window into the start state of the row, makes one call of the switch and compares
// visibility, pins and the dock button. The window is shown before the popups, as they could not
// be visible otherwise.
void TestMainWindowPopups::popupNumbers()
{
    QFETCH(QString, start);
    QFETCH(int, number);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, pins);
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    if (start != "all closed")
        for (QWidget* popup : popupsOf(window))
            popup->show();
    if (start == "all open, three pinned") {
        window->getShapesFormWidget()->setNailed(true);
        window->getPensFormWidget()->setNailed(true);
        window->getPageResourceWidget()->setNailed(true);
    }
    // The dock buttons are on offer: the switch takes them away (except where a row stops early).
    window->on_transformcentertool_slot();
    // Shown a second time so that the start state holds even if the slot called just before closed
    // some of them.
    for (QWidget* popup : popupsOf(window))
        if (start != "all closed")
            popup->show();
    window->showSecondWidget(number, false);
    QCOMPARE(visiblePopups(window), visible);
    QCOMPARE(pinned(window), pins);
    // The pins column holds the expected pins, but serves here to recognise the start state as
    // well: in the rows for the resource panel's number the pin survives the call, so it is listed
    // exactly when it was set before.
    const bool stopsEarly = number == MainWindow::PopupResourcePanel && pins.contains("resource");
    QCOMPARE(window->getDockButton(CenterToolLeft)->isVisible(), stopsEarly);
}

void TestMainWindowPopups::drawingPopupPlacement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("dock");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("button");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<QPoint>("offset");
    struct Row
    {
        const char* name;
        int number, button;
        // Sizes and offsets are in unscaled units; the test multiplies them by the screen factors.
        // Both arrays are indexed by the docking side, 0 to 3.
        QSize size[4];
        // From the button's global position to the popup's origin. Docked at the bottom, y is
        // minus the popup's height (shapes: 300 and -300), so the popup ends at the button's
        // position. Docked right, x is minus the width and 5 more (shapes: 465 and -470).
        QPoint offset[4];
    };
    // By docking side: left, top, right, bottom.
    const Row rows[] = {
        {"pens", 4, 7, {{540, 225}, {525, 250}, {540, 225}, {525, 251}}, {{66, -86}, {-230, 64}, {-545, -86}, {-230, -251}}},
        {"shapes", 5, 18, {{465, 275}, {440, 300}, {465, 275}, {440, 300}}, {{66, -111}, {-188, 64}, {-470, -111}, {-188, -300}}},
        {"eraser", 6, 14, {{395, 120}, {370, 145}, {395, 120}, {370, 145}}, {{66, -34}, {-153, 64}, {-400, -34}, {-153, -145}}},
        {"capture", 13, 21, {{275, 120}, {250, 145}, {275, 120}, {250, 145}}, {{66, -34}, {-93, 64}, {-280, -34}, {-93, -145}}},
        {"roaming", 14, 19, {{320, 275}, {295, 300}, {320, 275}, {295, 300}}, {{66, -111}, {-113, 64}, {-325, -111}, {-115, -300}}},
    };
    const char* sides[4] = {"left", "top", "right", "bottom"};
    // Pointer sides are numbered differently from docking sides: left and right keep their numbers
    // 0 and 2, while top and bottom are swapped, so top (1) expects 3 and bottom (3) expects 1.
    const int pointers[4] = {0, 3, 2, 1};
    // Two screens, five popups and four docking sides make 40 rows. The larger screen checks that
    // sizes and offsets follow the screen factors.
    for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 2560, 1440)})
        for (const Row& r : rows)
            for (int dock = 0; dock < 4; ++dock)
                QTest::addRow("%dx%d %s docked %s", screen.width(), screen.height(), r.name, sides[dock])
                    << screen << dock << r.number << r.button << r.size[dock] << pointers[dock] << r.offset[dock];
}

// Docks the toolbar, opens one popup and checks its size, pointer side and position against the
// button it belongs to.
void TestMainWindowPopups::drawingPopupPlacement()
{
    QFETCH(QRect, screen);
    QFETCH(int, dock);
    QFETCH(int, number);
    QFETCH(int, button);
    QFETCH(QSize, size);
    QFETCH(int, pointer);
    QFETCH(QPoint, offset);
    MainWindowWorld world(screen);
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(screen);
    window->getToolWidgetCenter()->setDockPosition(dock);
    QCOMPARE(window->getCenterToolPosition(), dock);
    window->showSecondWidget(number, false);
    // Goes from the number to the name and from there to the widget. A number missing from the
    // inner map ends in a null popup, which the next check reports instead of crashing.
    KtFadesWidget* popup = qobject_cast<KtFadesWidget*>(popupsOf(window).value(
        QMap<int, QString>{{4, "pens"}, {5, "shapes"}, {6, "eraser"}, {13, "capture"}, {14, "roaming"}}.value(number)));
    QVERIFY(popup && popup->isVisible());
    // Read after the world has been built for this row's screen, since the factors differ between
    // the two screens.
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    QCOMPARE(popup->size(), QSize(KtScaleRule::scaled(size.width(), fw), KtScaleRule::scaled(size.height(), fh)));
    QCOMPARE(popup->pointerSide(), pointer);
    const QPoint anchor = window->getToolWidgetCenter()->buttonGlobalPositions().value(button);
    // A button missing from the map would yield the default QPoint, which is null. Without this
    // check the position would be compared with an offset from (0, 0).
    QVERIFY(!anchor.isNull());
    // The sum is truncated, not the offset alone, and this can shift the result by one pixel. With
    // x at 900, an offset of -230 and a factor of 4/3, the sum 593.33 gives 593; truncating the
    // offset first would give 900 - 306 = 594.
    const QPoint expected(int(anchor.x() + offset.x() * double(fw)), int(anchor.y() + offset.y() * double(fh)));
    // The popup's origin is relative to its parent, while the anchor is global, so it is mapped
    // before comparing.
    QCOMPARE(popup->parentWidget()->mapToGlobal(popup->origin()), expected);
    // The popup opens on the side of the button away from the toolbar's edge.
    switch (dock) {
    case CenterToolBottom: QVERIFY(expected.y() < anchor.y()); break;
    case CenterToolTop: QVERIFY(expected.y() > anchor.y()); break;
    case CenterToolLeft: QVERIFY(expected.x() > anchor.x()); break;
    default: QVERIFY(expected.x() < anchor.x()); break;
    }
}

void TestMainWindowPopups::pagePlayPopupsPlacement()
{
    MainWindowWorld world(QRect(0, 0, 1920, 1080));
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    // The page-play buttons (made with the standard set, laid out only in page play) anchor both
    // popups.
    const QMap<int, QPoint> anchors = window->getToolWidgetCenter()->buttonGlobalPositions();
    window->showSecondWidget(MainWindow::PopupPagePlaySettings, false);
    KtPagePlaySettingsFormsWidget* settings = window->getPagePlaySettingsFormsWidget();
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->size(), QSize(350, 250));
    QCOMPARE(settings->pointerSide(), int(KtFadesWidget::NoPointer));
    // Only x follows the button; vertically the popup is centred on the screen, here at (1080 -
    // 250) / 2 = 415.
    QCOMPARE(settings->parentWidget()->mapToGlobal(settings->pos()), QPoint(anchors.value(87).x() - 141, (1080 - 250) / 2));
    window->showSecondWidget(MainWindow::PopupPagePlayColor, false);
    KtPagePlayColorWidget* colours = window->getPagePlayColorWidget();
    QVERIFY(colours->isVisible());
    // Opening the colour popup has to close the settings popup, as both belong to page play.
    QVERIFY(!settings->isVisible());
    QCOMPARE(colours->size(), QSize(251, 60));
    // The popup starts 66 above the button's position and is 60 high, so it ends 6 pixels above
    // it.
    QCOMPARE(colours->parentWidget()->mapToGlobal(colours->pos()), anchors.value(85) - QPoint(93, 66));
}

void TestMainWindowPopups::pensButtonOpensAndCloses()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    KtToolWidgetCenter* centre = window->getToolWidgetCenter();
    KtPensFormWidget* pens = window->getPensFormWidget();
    // After another tool the first click applies the pen, the second opens the popup.
    centre->dispatchTool(int(QUIControls::Select));
    centre->dispatchTool(int(QUIControls::Pens));
    QVERIFY(!pens->isVisible());
    centre->dispatchTool(int(QUIControls::Pens));
    QVERIFY(pens->isVisible());
    QVERIFY(pens->parentWidget()->mapToGlobal(pens->origin()).y() < centre->buttonGlobalPositions().value(7).y());
    // The pen tool is applied to the board as the popup opens.
    QCOMPARE(window->getBoard()->getModeType(), Q_CANVAS_ENUM::Mode_Pencil);
    // A further click on the same button, with the popup open, closes it again.
    centre->dispatchTool(int(QUIControls::Pens));
    QVERIFY(!pens->isVisible());
}

void TestMainWindowPopups::callsWhileTheWindowIsBuilt()
{
    // Start-up handles events while the window is being built; a popup switch reached from there
    // finds some popups missing and must use the others only.
    class DuringConstruction : public QObject
    {
    public:
        int calls = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Qt sends ChildAdded at once when an object gets a parent, so this event arrives
            // between the creation of one part of the window and the next, when later parts do not
            // exist yet.
            if (event->type() != QEvent::ChildAdded)
                return false;
            // Walks from the object that got the child up to the window. The cast succeeds only
            // once construction has reached MainWindow itself; while its base classes are being
            // built the object does not yet count as a MainWindow.
            for (QObject* o = watched; o; o = o->parent())
                if (auto* window = qobject_cast<MainWindow*>(o)) {
                    ++calls;
                    // Runs from one below the first number to one above the last one that opens a
                    // popup, with both values of the flag.
                    for (int number = -1; number <= 17; ++number) {
                        window->showSecondWidget(number, false);
                        window->showSecondWidget(number, true);
                    }
                    window->on_hidesecondwidget_slot();
                    window->relayoutSidePanels(true);
                    window->layoutSideToolBars(true);
                    window->setMainToolbarsVisible(true);
                    window->on_transformcentertool_slot();
                    window->on_centertoolofleft_slot();
                    window->on_toolbarmoveTime_slot();
                    break;
                }
            // Passes each event on, so the start-up itself runs as usual.
            return false;
        }
    } probe;
    MainWindowWorld world;
    // Installed just around start(), so the calls fall into the construction and not into the
    // checks that follow.
    qApp->installEventFilter(&probe);
    world.start();
    qApp->removeEventFilter(&probe);
    // Without this the test would pass even if the filter had not met the window at all.
    QVERIFY(probe.calls > 10);
    // Built and working.
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    // The calls made during construction may have left popups open. The switch closes a pens popup
    // that is already open, so the check below needs a closed one to start from.
    window->showSecondWidget(MainWindow::PopupCloseAll, false);
    window->getToolWidgetCenter()->setDockPosition(CenterToolBottom);
    window->showSecondWidget(MainWindow::PopupPens, false);
    QVERIFY(window->getPensFormWidget()->isVisible());
}

void TestMainWindowPopups::desktopModeAndBack()
{
    // Declared before the world, so it is destroyed after the window and can record calls until
    // the end.
    RecordingTools tools;
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    KtDesktopMode_Two desktop(&world.app);
    // The two connections form the round trip: the window's signal opens desktop mode, and the
    // signal of desktop mode brings the window back.
    connect(window, &MainWindow::on_desktop_signal, &desktop, &KtDesktopMode_Two::on_desktop_slot);
    connect(&desktop, &KtDesktopMode_Two::on_board_signal, window, &MainWindow::on_board_slot);
    QSignalSpy entered(window, &MainWindow::on_desktop_signal);
    world.showAt(QRect(0, 0, 1920, 1080));
    window->showFullScreen();
    // Counts zoom changes of the board, which show that the page was fitted again. It is created
    // after the switch to full screen, so changes made by that call itself are not counted.
    QSignalSpy hidden(window->getBoard(), &Board::singal_zoomValueChanged);
    // The hand-over: the window leaves the screen to desktop mode with the pen-tray slot.
    window->enterDesktopMode();
    QCOMPARE(entered.count(), 1);
    // The first argument of the signal is the slot number handed to desktop mode.
    QCOMPARE(entered.at(0).at(0).toInt(), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(boardWindowMode, 0);
    QVERIFY(tools.calls.contains("visible 0"));
    // Desktop mode covers the screen until the teacher leaves it.
    QVERIFY(desktop.isVisible());
    desktop.leaveDesktopMode();
    // The return may take some turns of the event loop, so the window is waited for; the checks
    // after it rely on it being back.
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(boardWindowMode, 1);
    QCOMPARE(tools.calls.last(), QStringLiteral("visible 1"));
    QVERIFY(!window->isFullScreen());
    // From full screen the window was maximized first and its page re-fitted 200 ms later.
    QTRY_VERIFY(hidden.count() >= 1);
}

void TestMainWindowPopups::clickOnTheBoardClosesPopups()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    QVERIFY(window->getMenuWidget()->isVisible());
    // Emits the canvas signal directly instead of sending a mouse click, so this covers the
    // connection from canvas to popup switch and not the canvas's own click handling.
    emit window->getMultiInkCanvas()->clickOnInkCanvas_signal();
    QVERIFY(!window->getMenuWidget()->isVisible());
}

void TestMainWindowPopups::importProgress_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 of 7") << 0 << 7 << "0%";
    // The percentage is cut off, not rounded: 3 * 100 / 7 is 42.86 and shows as 42%.
    QTest::newRow("3 of 7") << 3 << 7 << "42%";
    // A value of 5 is padded with a space to two places, whereas the 0 of the first row is
    // expected without one.
    QTest::newRow("1 of 20") << 1 << 20 << " 5%";
    QTest::newRow("7 of 7") << 7 << 7 << "100%";
    // A total of 0 cannot be divided by, so it has a result of its own, whatever the step.
    QTest::newRow("no total reads as done") << 3 << 0 << "100%";
}

void TestMainWindowPopups::importProgress()
{
    QFETCH(int, step);
    QFETCH(int, total);
    QFETCH(QString, text);
    MainWindowWorld world;
    world.start();
    world.window->onImpExpProgressChanged(step, total);
    QCOMPARE(progressText(world.window->getProgressWidget()), text);
    // This slot takes a finished percentage, not a step of a total, and replaces the text left by
    // the call before.
    world.window->onChangeImportPDFStep(30);
    QCOMPARE(progressText(world.window->getProgressWidget()), QStringLiteral("30%"));
}

void TestMainWindowPopups::busyDisplayOfAnImport()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    window->onBeginImportPPT();
    // The override cursor belongs to the whole application and is a stack. A failed check returns
    // early, so the guard empties the stack on every way out and the next test starts with a
    // normal cursor.
    const auto cursors = qScopeGuard([] {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    QVERIFY(window->isImportInProgress());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The cursor changes at once but the progress display comes after a delay, so it must still be
    // hidden here and is waited for on the next line.
    QVERIFY(!window->getProgressWidget()->isVisible());
    QTRY_VERIFY(window->getProgressWidget()->isVisible());
    window->onEndImportPPT();
    QVERIFY(!window->isImportInProgress());
    QVERIFY(!window->getProgressWidget()->isVisible());
    QVERIFY(!QApplication::overrideCursor());

    // A failed import that ends within the delay leaves no busy display behind; the teacher is
    // told why.
    window->onBeginImportPPT();
    // The answer has to be in place before the error is raised, since the message box would
    // otherwise wait for a user.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    window->onImpExpError(1);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(!QApplication::overrideCursor());
    // The delayed display, due 500 ms after the import began, has come and gone.
    QVERIFY(KtTests::timersDueWithinFired(500));
    QVERIFY(!window->getProgressWidget()->isVisible());
}

void TestMainWindowPopups::partialImportAskedFromTheImportThread_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("OK imports the first pages") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel imports nothing") << int(QMessageBox::Cancel) << false;
}

void TestMainWindowPopups::partialImportAskedFromTheImportThread()
{
    QFETCH(int, answer);
    QFETCH(bool, allowed);
    MainWindowWorld world;
    world.start();
    MessageBoxAnswers answers({answer});
    // Starts as the opposite of the expected answer, so the comparison fails if the slot writes
    // nothing.
    bool result = !allowed;
    // Has no parent, because an object with a parent cannot be moved to another thread. It is
    // deleted through the finished signal of the thread.
    auto* worker = new ImportWorker(&result);
    QThread thread;
    // The worker waits in its thread until the slot has run in the main thread. The two must
    // differ: a blocking connection within one thread would deadlock.
    connect(worker, &ImportWorker::askForPartialImport, world.window.get(), &MainWindow::onAskForPartialImport,
            Qt::BlockingQueuedConnection);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::started, worker, &ImportWorker::run);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    // Keeps the main event loop running while waiting, which the blocked worker needs for its
    // question to be answered. A plain wait() on the thread would block both sides.
    QTRY_VERIFY(thread.isFinished());
    QCOMPARE(result, allowed);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains("This document can only import 12 pages."), qPrintable(answers.texts[0]));
    QVERIFY(!modalDialogOpen);
    // After OK the import goes on, so the busy cursor is expected to be set; after Cancel there
    // must be none. The loop below then clears it for the next test.
    QCOMPARE(QApplication::overrideCursor() != nullptr, allowed);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestMainWindowPopups::printingPrintsTheRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    // The range 0 to 0 is how QPrinter expresses that no range was set. The document has three
    // pages, the one it starts with and the two added by the test.
    QTest::newRow("0 to 0: every page") << 0 << 0 << 3;
    // Both ends count and pages are numbered from 1, so 2 to 3 gives two pages.
    QTest::newRow("2 to 3") << 2 << 3 << 2;
    QTest::newRow("1 to 1") << 1 << 1 << 1;
}

void TestMainWindowPopups::printingPrintsTheRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    MainWindowWorld world;
    world.start();
    KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
    navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    navigator->addPage(TYPE_PAGE::BLACK_PAGE);
    QCOMPARE(navigator->pageCount(), 3);
    const QString pdf = world.dir.filePath("pages.pdf");
    {
        // The file is complete once its printer is gone.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFromTo(from, to);
        // Calls the slot that a print preview would trigger, with a printer that writes to a file,
        // so no dialog is involved.
        world.window->onPaintRequested(&printer);
    }
    QCOMPARE(pdfPages(pdf), pages);
}

void TestMainWindowPopups::partialPrintPrintsTheChosenArea_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("printed");
    QTest::newRow("print the area") << int(CaptureOk) << true;
    QTest::newRow("cancel") << int(CaptureCancel) << false;
}

void TestMainWindowPopups::partialPrintPrintsTheChosenArea()
{
    QFETCH(int, choice);
    QFETCH(bool, printed);
    MainWindowWorld world;
    world.start();
    // Has to exist before the capture is asked for, so that the grab goes to the fake, which
    // records each request.
    Platform::FakeScreenGrab desktop;
    MainWindow* window = world.window.get();
    window->onPrintSelectArea();
    // The menu closes first; the screen is taken 10 ms later.
    QVERIFY(!window->partialPrintCapture());
    QTRY_VERIFY(window->partialPrintCapture());
    KtScreenCapture* capture = window->partialPrintCapture();
    QVERIFY(capture->isVisible());
    QCOMPARE(desktop.requests.size(), 1);

    // The preview that opens prints the chosen area on one page.
    KitTest::press(capture, QPoint(100, 80));
    KitTest::moveHeld(capture, QPoint(300, 200));
    KitTest::release(capture, QPoint(300, 200));
    // Makes the capture paint itself right away with the area marked; the picture is not used.
    capture->grab();
    QString pdf;
    int previews = 0;
    QTimer answer;
    // Runs inside the event loop of the preview, which holds up the code below until it is closed.
    // The timer therefore has to be started before the choice is made; it looks for a visible
    // preview, prints through it and closes it.
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<KtPrintPreviewDialog*>(top); preview && preview->isVisible()) {
                ++previews;
                pdf = world.dir.filePath("area.pdf");
                {
                    // The inner block destroys the printer before the preview closes, so the PDF
                    // is complete when its pages are counted.
                    QPrinter printer;
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdf);
                    emit preview->paintRequested(&printer);
                }
                preview->reject();
            }
    });
    answer.start(20);
    capture->onCaptureMenuClicked(static_cast<MenuClickedType>(choice));
    // The count is read right after the choice: one preview for printing and none for cancel.
    QCOMPARE(previews, printed ? 1 : 0);
    QVERIFY(!modalDialogOpen);
    if (printed) {
        QCOMPARE(pdfPages(pdf), 1);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One page alone could be blank; the image object shows that a picture was put on it.
        QVERIFY(file.readAll().contains("/Subtype /Image"));
    }
    // A second partial print replaces the capture.
    QPointer<KtScreenCapture> first = capture;
    window->onShowPartPrinterWidget();
    // The QPointer becomes null when the capture is deleted. No events are processed in between,
    // so the old capture has to be gone when the call returns, not at some later time.
    QVERIFY(!first);
    window->partialPrintCapture()->hide();
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc code has to be included after them.
KT_TEST(TestMainWindowPopups)
#include "TestMainWindowPopups.moc"
