// The main window's wiring: every connection it makes by signature text, checked by emitting the
// signal on its sender and seeing the slot run on its receiver; the settings it takes over; the
// pen cursor; the first activation; and the road from a stroke on the start page to its file.
#include "pen/DrawingStateMgr.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/SlotSpy.h"

#include "frames/CustomizedElementFrame.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTray2M.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "core/ProgramFlags.h"
#include "pen/KtVavadavServerManager.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"
#include "tools/KtToolsManagement.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

namespace {

// Pen trays for the first activation: all three present.
class FakeTrays : public KtPenTrayManager
{
public:
    // The getters hand out plain pointers and keep ownership here, so a pointer taken from them is
    // good for the life of this object. That is why cleanupTestCase takes the window down before
    // it frees the trays.
    KtPenTray1M* penTray1M() const override { return m_first.get(); }
    KtPenTray2M* penTray2M() const override { return m_second.get(); }
    KtPenTrayThink* penTrayThink() const override { return m_third.get(); }

private:
    // The trays are made together with the object, so the getters return real trays from the first
    // call on. The tray rows of connectionsByName depend on it: a null tray would fail them as a
    // missing part.
    std::unique_ptr<KtPenTray1M> m_first = std::make_unique<KtPenTray1M>();
    std::unique_ptr<KtPenTray2M> m_second = std::make_unique<KtPenTray2M>();
    std::unique_ptr<KtPenTrayThink> m_third = std::make_unique<KtPenTrayThink>();
};

// Stands in for the window system giving the window focus. sendEvent delivers straight to the
// window and returns after its handling is done, so what the window sets up inside its handler is
// in place when this returns. The event stays owned by the caller, which is why it can live on the
// stack.
void activate(MainWindow* window)
{
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window, &activation);
}

// Closes whatever modal dialog a slot opens (the print preview, the save dialog), so that a row
// whose slot runs one does not wait for a person.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        // A modal dialog runs its own event loop, and timers still fire in that loop, so this
        // lambda gets its turn while the slot under test is blocked. Dialogs that exist but are
        // hidden are passed over. reject() ends the dialog as a cancel, so the slot goes on as if
        // the user had declined.
        connect(&m_timer, &QTimer::timeout, this, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                    dialog->reject();
        });
        // The timer repeats, so a dialog opened after an earlier one was closed is caught by a
        // later tick. It stops when the ModalCloser leaves its scope.
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

} // namespace

// Checks a started main window from outside, through its signals, settings, cursor and files. One
// window, built and activated in initTestCase, serves the connection rows and
// firstActivationOnlyOnce, so whatever a row changes in it is still there for the next row. Tests
// that need particular settings or a fresh page build a MainWindowWorld of their own and leave the
// shared one alone.
class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectionsByName_data();
    void connectionsByName();
    // Qt Test runs the slots in the order they are declared, so this runs on the shared window
    // after the connection rows. It needs the activation made in initTestCase and compares what
    // follows with that state.
    void firstActivationOnlyOnce();
    void settingsOfTheOptionsDialog_data();
    void settingsOfTheOptionsDialog();
    void penCursorFollowsThePen_data();
    void penCursorFollowsThePen();
    void drawingOnTheStartPageReachesItsFile();
    void resourceIdOfARecord_data();
    void resourceIdOfARecord();
    void toolLinkForgetsTheApplicationOfAClosedWindow();

private:
    QObject* part(const QString& name) const;

    // The members stand in order of dependence: the receiver window delivers to m_server, and the
    // main window uses the trays and talks to the server. Destruction runs backwards through them,
    // which gives the same order as cleanupTestCase. Keep that order when adding a member.
    StandInServer m_server;
    std::unique_ptr<Platform::ICopyDataReceiver> m_serverWindow;
    std::unique_ptr<FakeTrays> m_trays;
    std::unique_ptr<MainWindowWorld> m_world;
};

void TestMainWindowWiring::initTestCase()
{
    // The name registered here is the very text used in the navigator's pageplaysignal row. A
    // template type such as this list is found by name at run time after it has been registered
    // under that name.
    qRegisterMetaType<QList<QPixmap>>("QList<QPixmap>");
    // The receiver has to exist before the window is activated, because the first activation makes
    // the link send its queries to the server. Messages sent to a receiver with this title end up
    // in m_server, which records the commands that firstActivationOnlyOnce reads.
    auto serverWindow = Platform::copyDataChannel().createReceiver(
        QLatin1String(Platform::BoardLink::kServerReceiverTitle), &m_server);
    // createReceiver gives either a receiver or an error. QVERIFY2 leaves the function on failure,
    // so value() below is reached with a receiver present, and the error text goes into the test
    // report.
    QVERIFY2(serverWindow, qPrintable(serverWindow.error()));
    m_serverWindow = std::move(serverWindow).value();
    m_trays = std::make_unique<FakeTrays>();
    // Put in place before the window is built, so that its first activation finds these trays and
    // connects to them. The manager gets a plain pointer, while m_trays stays the owner.
    KtPenTrayManager::setInstanceForTests(m_trays.get());
    m_world = std::make_unique<MainWindowWorld>();
    m_world->start();
    // The connections to the device-server link and the pen trays are made on the first
    // activation, not when the window is built. Without this call the rows for the link and the
    // trays would find their signals but see no slot run.
    activate(m_world->window.get());
}

void TestMainWindowWiring::cleanupTestCase()
{
    // The window goes first, while the trays and the server it is connected to still exist. The
    // manager is then told to forget the fake trays before they are freed, so that its instance
    // does not point at a deleted object. The receiver window goes last.
    m_world.reset();
    KtPenTrayManager::setInstanceForTests(nullptr);
    m_trays.reset();
    m_serverWindow.reset();
}

// Turns the name in a test row into the live object. The table is built anew on each call, so the
// pointers are those the window holds at that moment, and none is kept between rows.
QObject* TestMainWindowWiring::part(const QString& name) const
{
    MainWindow* w = m_world->window.get();
    const QMap<QString, QObject*> parts = {
        {"window", w},
        {"board", w->getBoard()},
        {"undo manager", w->getBoard()->undoManager()},
        {"frame", dynamic_cast<CustomizedElementFrame*>(w->getBoard()->elementFrame())},
        {"ink canvas", w->getMultiInkCanvas()},
        {"desktop", QApplication::desktop()},
        {"centre", w->getToolWidgetCenter()},
        {"left", w->getToolWidgetLeft()},
        {"right", w->getToolWidgetRight()},
        {"tools widget", w->getToolsWidget()},
        {"tools panel", w->getToolsFormWidget()},
        {"menu", w->getMenuWidget()},
        {"navigator", w->getPageNavigationWidget()},
        {"property", w->getPagePropertyWidget()},
        {"shapes", w->getShapesFormWidget()},
        {"pens", w->getPensFormWidget()},
        {"eraser", w->getClearFormWidget()},
        {"roaming", w->getRoamingFormWidget()},
        {"play settings", w->getPagePlaySettingsFormsWidget()},
        {"play colour", w->getPagePlayColorWidget()},
        {"custom tools", w->getCustomToolsSetting()},
        {"multi screen", w->getMultiScreenWidget()},
        {"capture save", w->getCaptureSaveDialog()},
        {"options", w->getOptionsWidget()},
        {"switch left", w->getPageSwitchWidgetLeft()},
        {"switch right", w->getPageSwitchWidgetRight()},
        {"slide service", &m_world->slides},
        {"link", KtVavadavServerManager::instance()},
        {"tray 1", m_trays->penTray1M()},
        {"tray 2", m_trays->penTray2M()},
        {"tray 3", m_trays->penTrayThink()},
    };
    // A name that is not in the table gives a null pointer, and so does a getter that returns null
    // or a frame of another class. connectionsByName reports these cases alike as a missing part,
    // so a new row needs its names spelled as in the table.
    return parts.value(name);
}

// Each row names one connection: emitting the signal on the sender must run the slot on the
// receiver. The signatures are compared as text with what the classes declare, so odd spellings
// such as singal_zoomValueChanged or signal_SavePixelFillPixamp have to stay until the class
// itself is renamed.
void TestMainWindowWiring::connectionsByName_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("slot");
    const auto row = [](const char* sender, const char* signal, const char* receiver, const char* slot) {
        // The tag is made of sender and signal, so a signal with two receivers gives two rows with
        // the same tag. For example, "navigator changePage()" appears once for the property panel
        // and once for the window. The failure text in connectionsByName names the slot and the
        // receiver, which tells them apart.
        QTest::addRow("%s %s", sender, signal) << sender << signal << receiver << slot;
    };
    // The board, the ink layer, the desktop and the side panels, as the window is built.
    row("board", "clickOnBoard()", "window", "on_hidesecondwidget_slot()");
    row("board", "signal_dropEvent(QDropEvent*)", "window", "onDropEvent(QDropEvent*)");
    row("board", "signal_SavePixmapAddInsertScene(QPixmap,QString)", "window", "onSavePixmapAndInsertScene(QPixmap,QString)");
    row("board", "signal_ExitSplitScreen()", "window", "on_exitSplitScreen_slot()");
    row("board", "signal_NeedChangeBoardBackgroundColor(QColor)", "window", "onChangeBackgroundColor(QColor)");
    row("board", "signal_SavePixelFillPixamp(QPixmap,IElement*)", "window", "onSavePixelFillPixmap(QPixmap,IElement*)");
    row("board", "signal_AxFlashNotSetup()", "window", "onAxFlashNotSetup()");
    row("board", "singal_zoomValueChanged(qreal)", "window", "onZoomValueChanged(double)");
    row("board", "signal_WebWidgetElementLoadCompleted(WebWidgetElement*)", "window",
        "onWebWidgetLoadCompleted(WebWidgetElement*)");
    row("board", "needCurrentResolutionValidRect(QRectF&)", "window", "onNeedCurrentResolutionValidRect(QRectF&)");
    row("board", "needCurrentBackgroundRect(QRectF&)", "window", "onNeedCurrentBackgroundRect(QRectF&)");
    // The receiving end is itself a signal here: the board emits clickOnBoard() in the first row.
    // A click on the ink canvas thus goes out again from the board and reaches the window the same
    // way as a click on the board.
    row("ink canvas", "clickOnInkCanvas_signal()", "board", "clickOnBoard()");
    row("ink canvas", "sgDrop(QDropEvent*)", "window", "onDropEvent(QDropEvent*)");
    row("ink canvas", "sgShowNeeded(bool)", "window", "showMultiInkCanvas(bool)");
    row("desktop", "workAreaResized(int)", "window", "onWorkAreaResized(int)");
    row("navigator", "changePage()", "property", "onRefreshInfo()");
    row("navigator", "pageplaysignal(QList<QPixmap>,QStringList)", "window", "on_pageplay_slot(QList<QPixmap>,QStringList)");
    row("navigator", "changePagePre()", "window", "onPageNaviChangePagePre()");
    row("navigator", "changePage()", "window", "onPageNaviChangePage()");
    // The toolbars and forms.
    row("centre", "on_transformcentertool_signal()", "window", "on_transformcentertool_slot()");
    // The same signal name runs both ways between the centre toolbar and the window, once without
    // an argument and once with a CenterToolPosition. The parameter list is what keeps the two
    // connections apart.
    row("window", "on_transformcentertool_signal(CenterToolPosition)", "centre",
        "on_transformcentertool_slot(CenterToolPosition)");
    row("undo manager", "undoRedoEnableChange()", "centre", "onUndoRedoStateChanged()");
    row("window", "on_windowstatechange_signal(Qt::WindowStates)", "centre", "on_windowstatechange_slot(Qt::WindowStates)");
    row("tools panel", "on_switchmode_signal(bool,QString)", "centre", "on_switchmode_slot(bool,QString)");
    // This leads to the same window slot as splitBoardSignal() of the second tray further down, so
    // a change to that slot affects both ways of splitting the board.
    row("tools panel", "on_startMultiScreen_signal()", "window", "on_handleSplitBoardSignal_slot()");
    row("menu", "signal_oPenFile()", "window", "onOpenFile()");
    row("menu", "signal_saveFile()", "window", "onSaveFile()");
    row("menu", "signal_saveAsFile()", "window", "onSaveAsFile()");
    row("menu", "signal_exportPDF()", "window", "onExportPDF()");
    row("menu", "signal_exportPicture()", "window", "onExportPicture()");
    row("menu", "signal_importPDF()", "window", "onImportPDF()");
    row("menu", "signal_importIWB()", "window", "onImportIWB()");
    row("menu", "signal_importPPT()", "window", "onImportPPT()");
    row("menu", "signal_print()", "window", "onPrint()");
    row("menu", "signal_printView()", "window", "onPrintView()");
    row("menu", "signal_printSelectArea()", "window", "onPrintSelectArea()");
    row("menu", "signal_PreLesson()", "window", "onMenuMaximizedWindow()");
    row("menu", "signal_Teaching()", "window", "onMenuFullScreen()");
    row("shapes", "on_changetoolbarshapes_signal(QUIControls)", "centre", "on_changetoolbarshapes_slot(QUIControls)");
    row("pens", "on_changepenstate_signal(QUIControls,QColor)", "centre", "on_changepenstate_slot(QUIControls,QColor)");
    // The pen signal has two receivers: the centre toolbar in the row above and the window here.
    // penCursorFollowsThePen emits this same signal and looks at the cursor that results.
    row("pens", "on_changepenstate_signal(QUIControls,QColor)", "window", "onPenStateChanged(QUIControls,QColor)");
    row("eraser", "on_changeeraserstate_signal(QUIControls)", "centre", "on_changeeraserstate_slot(QUIControls)");
    row("roaming", "changeViewRect(QRectF)", "window", "onChangeViewRect(QRectF)");
    row("play settings", "on_changeparams_signal(bool,int,int,int)", "centre", "on_pageplaysettings_slot(bool,int,int,int)");
    row("play colour", "on_changecolor_signal(QColor)", "centre", "on_pageplaycolorchange_slot(QColor)");
    row("centre", "changeplaypagepen_signal(QColor)", "play colour", "on_changepencolor_slot(QColor)");
    row("custom tools", "on_addcustom_signal(CustomToolType,QString,QStringList,QList<QUIControls>)", "tools panel",
        "on_addcustombtn_slot(CustomToolType,QString,QStringList,QList<QUIControls>)");
    row("custom tools", "on_addcustom_signal(CustomToolType,QString,QStringList,QList<QUIControls>)", "centre",
        "on_addcustom_slot(CustomToolType,QString,QStringList,QList<QUIControls>)");
    row("multi screen", "starmultiscreen_signal(int,QString)", "window", "on_startSplitScreen_slot(int,QString)");
    row("capture save", "signal_savePixmapMode(int)", "window", "on_savePixmapMode_slot(int)");
    row("options", "on_changetooltip_signal(bool)", "tools widget", "on_changetooltip_slot(bool)");
    row("options", "on_changeConfigs_signal()", "window", "onChangeConfigs()");
    row("options", "on_changePensColor_signal(QColor)", "centre", "on_changepencolor_slot(QColor)");
    row("options", "on_changeFillColor_signal(QColor)", "navigator", "on_DefaultPage_slot(QColor)");
    row("centre", "changeToolBarText_signal(bool)", "options", "on_changetoolbartext_slot(bool)");
    // initConnections.
    row("left", "btnClicked()", "window", "btnClicked()");
    row("centre", "btnClicked()", "window", "btnClicked()");
    row("right", "btnClicked()", "window", "btnClicked()");
    row("slide service", "changePageTopic()", "property", "onRefreshInfo()");
    row("slide service", "endPasteSlide(QString)", "navigator", "onEndPasteSlide(QString)");
    row("board", "elementsRoaming(QString,QList<IElement*>)", "slide service",
        "onElementsAddedEvent(QString,QList<IElement*>)");
    // This is the connection by which a moved item gets stored:
    // drawingOnTheStartPageReachesItsFile calls the frame's notification and then looks for the
    // item in the slide's file.
    row("frame", "transformAfterChanged(QSet<QGraphicsItem*>)", "slide service",
        "onTransformAfterChanged(QSet<QGraphicsItem*>)");
    row("frame", "sgItemPropertyChanged(IElement*)", "slide service", "onItemPropertyChanged(IElement*)");
    row("frame", "sgSetBackgroundImage(IElement*)", "window", "onSetBackgroundImage(IElement*)");
    row("frame", "sgAttachSoundFile(IElement*,QString,bool*)", "slide service", "onAttachSoundFile(IElement*,QString,bool*)");
    row("frame", "sgCancelSoundFile(IElement*)", "slide service", "onCancelSoundFile(IElement*)");
    row("frame", "sgGroupItem(QString,GroupElement*)", "slide service", "onGroupItem(QString,GroupElement*)");
    row("frame", "sgUnGroupItem(QString,QString,QList<QGraphicsItem*>)", "slide service",
        "onUnGroupItem(QString,QString,QList<QGraphicsItem*>)");
    row("frame", "gotoPage(int)", "window", "onGotoPage(int)");
    row("frame", "sgResourceChange()", "window", "onResourceChanged()");
    row("frame", "sgLinkFileInKTFPath(QString,QString&)", "window", "onLinkFileInKTFPath(QString,QString&)");
    // btnClicked() on the window is the receiving end for the left, centre and right toolbars and
    // the sending end here. A click on any of the three toolbars therefore also reaches
    // onHideFrame() on the element frame.
    row("window", "btnClicked()", "frame", "onHideFrame()");
    row("switch left", "on_changepagepre_signal()", "window", "onPreviousPage()");
    row("switch left", "on_changepagenext_signal()", "window", "onNextPage()");
    row("switch left", "on_showpagenavigation_signal()", "window", "onShowPlayPageWidgetLeft()");
    row("switch right", "on_changepagepre_signal()", "window", "onPreviousPage()");
    row("switch right", "on_changepagenext_signal()", "window", "onNextPage()");
    row("switch right", "on_showpagenavigation_signal()", "window", "onShowPlayPageWidgetRight()");
    // The first activation: the device-server link and the pen trays.
    row("link", "usbConnectionChanged(bool)", "window", "on_handleUsbConnectionChanged_slot(bool)");
    row("link", "penStatusChanged(bool,STPENSTATUSC)", "window", "on_handlePenStatusChangedfromServer_slot(bool,STPENSTATUSC)");
    row("link", "errorConnectToServer()", "window", "on_handleErrorConnectToServer_slot()");
    row("link", "hotkeyReceivedEvent(int)", "window", "on_handleHotkeyReceivedEvent_slot(int)");
    row("link", "IWBConnectionChanged(bool)", "window", "on_handleIWBConnectionChanged_slot(bool)");
    row("link", "IWBPointReceived(IWBPoint&)", "window", "on_handleIWBPointReceived_slot(IWBPoint&)");
    row("link", "IWB4PtPointReceived(IWBPoint&)", "window", "on_handleIWB4PtPointReceived_slot(IWBPoint&)");
    row("link", "IWB4PtConnectionChanged(bool)", "window", "on_handleIWB4PtConnectionChanged_slot(bool)");
    row("link", "configChanged()", "window", "onConfigChanged()");
    row("link", "openKTFDocument(QString)", "window", "onOPenKTFDocument(QString)");
    row("link", "TavroMessageNoReceivedEvent(int)", "window", "on_handleTavroMessageNo_slot(int)");
    // The three trays share one window slot for the pen status, whereas the link's signal with the
    // same parameters goes to on_handlePenStatusChangedfromServer_slot. Mixing up the two slots
    // would leave the parameter lists matching, so the connection would still be accepted; the
    // rows catch it by the slot's name.
    row("tray 1", "penStatusChanged(bool,STPENSTATUSC)", "window", "on_handlePenStatusChanged_slot(bool,STPENSTATUSC)");
    row("tray 2", "penStatusChanged(bool,STPENSTATUSC)", "window", "on_handlePenStatusChanged_slot(bool,STPENSTATUSC)");
    row("tray 2", "startSignal()", "window", "on_handleStartSignal_slot()");
    row("tray 2", "toggleKeyboardSignal()", "window", "on_handleToggleKeyboardSignal_slot()");
    row("tray 2", "saveSignal()", "window", "on_handleSaveSignal_slot()");
    row("tray 2", "lockSignal()", "window", "on_handleLockSignal_slot()");
    row("tray 2", "toggleDesktopModeSignal()", "window", "on_handleToggleDesktopModeSignal_slot()");
    row("tray 2", "splitBoardSignal()", "window", "on_handleSplitBoardSignal_slot()");
    row("tray 3", "penStatusChanged(bool,STPENSTATUSC)", "window", "on_handlePenStatusChanged_slot(bool,STPENSTATUSC)");
}

void TestMainWindowWiring::connectionsByName()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, receiver);
    QFETCH(QString, slot);
    QObject* from = part(sender);
    QObject* to = part(receiver);
    QVERIFY2(from && to, "a part of the window is missing");
    // Both helpers have to exist before the signal is emitted. The slot may open a modal dialog
    // and not return until the closer rejects it, and the spy can report a slot that ran while it
    // was watching.
    ModalCloser closer;
    SlotSpy spy;
    // The first check fails when the sender has no signal with this text, the second when the
    // signal went out but the slot did not run. A misspelt row and a lost connection therefore
    // give different messages. The spy is asked right after the emission, without a further wait.
    QVERIFY2(emitWithDefaults(from, signal.toLatin1()), qPrintable(sender + " has no signal " + signal));
    QVERIFY2(spy.ran(to, slot.toLatin1()), qPrintable(slot + " did not run on " + receiver));
    // What the row asked of the file writers is done within the row: a writer's warning logged on
    // its thread after the row has ended reaches Qt Test's logger between two test functions,
    // where it crashes.
    m_world->files.flush();
}

void TestMainWindowWiring::firstActivationOnlyOnce()
{
    // The link asked the device server for both touch-frame states, in this order.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.commands().contains(Platform::BoardLink::kCmdIsIWB4PtConnected), 10000);
    const QList<qint32> commands = m_server.commands();
    // indexOf gives -1 for a command that is absent, and -1 is smaller than any position found.
    // Without this check the order comparison below would also pass if the first query had not
    // been sent at all.
    QVERIFY(commands.indexOf(Platform::BoardLink::kCmdIsIWBConnected) >= 0);
    QVERIFY(commands.indexOf(Platform::BoardLink::kCmdIsIWBConnected)
            < commands.indexOf(Platform::BoardLink::kCmdIsIWB4PtConnected));
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, int(DrawingTool::Pens));

    // A second activation (after minimizing and restoring) connects nothing again.
    MainWindow* window = m_world->window.get();
    activate(window);
    // A command is sent synchronously and posted to the stand-in before it is answered; one the
    // window would send a little later comes of a short timer.
    QVERIFY(KtTests::timersDueWithinFired(50));
    QCoreApplication::sendPostedEvents(&m_server);
    QCOMPARE(m_server.commands().size(), commands.size());
    // The window passes the link's configChanged() on as changeTavroConfig, which makes the number
    // of connections countable. If the second activation had connected again, one emission would
    // arrive twice and the count would be 2.
    QSignalSpy relayed(window, &MainWindow::changeTavroConfig);
    emit KtVavadavServerManager::instance()->configChanged();
    QCOMPARE(relayed.count(), 1);
}

void TestMainWindowWiring::settingsOfTheOptionsDialog_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("nothing set: the defaults") << QByteArray() << 0.5 << "1033" << 36 << 2000;
    // The units change on the way in: "75%" becomes the ratio 0.75, and 1.5 seconds become 1500
    // milliseconds. The language stays text and is handed on unchanged.
    QTest::newRow("75 per cent, 1.5 s, German, 48")
        << QByteArray("[ExPort]\nDragPixSize=75%\n[HWRRecognize]\nHWTime=1.5\nHWLanguage=1031\nHWFontSize=48\n")
        << 0.75 << "1031" << 48 << 1500;
    // The percent sign is optional: 20 and 20% both mean a fifth, so the ratio is 0.2 and not 20.
    // The keys left out of the text keep their defaults.
    QTest::newRow("a ratio without its sign") << QByteArray("[ExPort]\nDragPixSize=20\n") << 0.2 << "1033" << 36 << 2000;
    // A value that reads as no number keeps the default rather than giving text of size 0.
    QTest::newRow("unreadable values keep the defaults")
        << QByteArray("[ExPort]\nDragPixSize=big\n[HWRRecognize]\nHWTime=soon\nHWFontSize=large\n") << 0.5 << "1033"
        << 36 << 2000;
}

void TestMainWindowWiring::settingsOfTheOptionsDialog()
{
    QFETCH(QByteArray, ini);
    QFETCH(double, ratio);
    QFETCH(QString, language);
    QFETCH(int, fontSize);
    QFETCH(int, milliseconds);
    // The settings text goes in when the world is made, since start() is where the window takes
    // its values over. A world of its own for each row keeps one row's settings out of the next
    // and out of the shared window.
    MainWindowWorld world(QRect(0, 0, 1920, 1080), ini);
    world.start();
    MainWindow* window = world.window.get();
    QCOMPARE(window->getDragPixRatio(), ratio);
    QCOMPARE(window->getRecognitionLanguage(), language);
    QCOMPARE(window->getRecognitionFontSize(), fontSize);
    // The font size is kept twice, as a whole number in the window and as a double in the board's
    // state. Both are checked, because text recognition on the board works from the board's state.
    QCOMPARE(window->getBoard()->boardState()->textRecognitionFontSize(), double(fontSize));
    QCOMPARE(window->getBoard()->boardState()->textRecognitionMilliSecond(), milliseconds);

    // Saved again in the options dialog: the window follows.
    world.advance->setValue("HWRRecognize/HWFontSize", 60);
    // The options widget reads the changed value first, and the signal then tells the window to
    // take the settings over. The signal carries no values, so emitting it before the reading
    // would hand on the old size.
    window->getOptionsWidget()->readAdvanceConfig();
    emit window->getOptionsWidget()->on_changeConfigs_signal();
    QCOMPARE(window->getBoard()->boardState()->textRecognitionFontSize(), 60.0);
}

void TestMainWindowWiring::penCursorFollowsThePen_data()
{
    QTest::addColumn<int>("pen");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("changes");
    QTest::newRow("pen in green") << int(QUIControls::Pen) << QColor(Qt::green) << true;
    QTest::newRow("highlighter in yellow") << int(QUIControls::Highlighter) << QColor(Qt::yellow) << true;
    QTest::newRow("texture pen: cursor unchanged") << int(QUIControls::TexturePen) << QColor(Qt::green) << false;
}

void TestMainWindowWiring::penCursorFollowsThePen()
{
    QFETCH(int, pen);
    QFETCH(QColor, color);
    QFETCH(bool, changes);
    MainWindowWorld world;
    world.start();
    QWidget* surface = world.window->getBoard()->viewport();
    // Gives the viewport a known cursor to start from. In the texture pen row the arrow must still
    // be there afterwards, and in the other rows a bitmap cursor can have come from nothing but
    // the pen signal.
    surface->setCursor(Qt::ArrowCursor);
    emit world.window->getPensFormWidget()->on_changepenstate_signal(static_cast<QUIControls>(pen), color);
    const QCursor cursor = surface->cursor();
    if (!changes) {
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        return;
    }
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot is the pixel of the picture that counts as the pointer's position. It belongs
    // to the picture, so a new cursor picture needs a matching point here and in the window.
    QCOMPARE(cursor.hotSpot(), QPoint(4, 16));
    // The marked body of the picture took the pen's hue.
    const QImage picture = cursor.pixmap().toImage();
    int matching = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Counts solid pixels of strong colour near the pen's hue. Green has hue 120, so hues
            // 111 to 129 count; for yellow, at 60, it is 51 to 69. Half-transparent edges fail on
            // alpha, and grey, black and white fail on saturation. The plain difference suits
            // these two colours, which lie far from the point where hue wraps from 359 to 0.
            if (pixel.alpha() == 255 && pixel.saturation() > 200 && qAbs(pixel.hue() - color.hue()) < 10)
                ++matching;
        }
    QVERIFY2(matching > 20, qPrintable(QString::number(matching)));
}

void TestMainWindowWiring::drawingOnTheStartPageReachesItsFile()
{
    MainWindowWorld world;
    world.start();
    Board* board = world.window->getBoard();
    Slide* page = board->currentSlide();
    QVERIFY(page);
    // The start page is written to Board.xml and has its own slide file.
    // Each writer replaces its file whole, so the file is read anew each time.
    const auto stored = [&world](const QString& path) {
        // Waits for pending writes, so that the read sees the result of what the test has just
        // done. A file that cannot be opened reads as empty, which makes a search for an id fail
        // rather than stop the test.
        world.files.flush();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The start page is written to Board.xml and has its own slide file.
    QVERIFY(stored(world.files.getBoardFilePath()).contains(page->getID().toUtf8()));
    // The slide's file carries the page's ID as its whole name, without an extension. The same ID
    // is looked for in Board.xml above, which ties the two files together.
    const QString slideFile = world.files.getSlidesPath() + '/' + page->getID();
    QVERIFY(QFile::exists(slideFile));

    // A picture put on the page, then moved by the board's frame, is in the page's file.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = world.dir.filePath("blue.png");
    QVERIFY(picture.save(path));
    QGraphicsItem* item = board->insertImage(path, QPointF(100, 100));
    QVERIFY(item);
    // The same object seen through its other base: as a graphics item it is moved, as an IElement
    // it gives the id that is searched for in the file.
    auto* element = dynamic_cast<IElement*>(item);
    auto* frame = dynamic_cast<CustomizedElementFrame*>(board->elementFrame());
    QVERIFY(frame);
    // setPos moves the item without going through the frame, so the notification in the next line
    // plays the part of the end of a drag. It reaches the slide service by the connection that the
    // frame rows check.
    item->setPos(300, 200);
    frame->notifyTransformAfterChanged({item});
    QVERIFY(stored(slideFile).contains(element->id().toUtf8()));
    QVERIFY(world.files.isModified());

    // An element that roams onto the page, put there without announcing it, is written when the
    // board reports the roaming.
    IElement* roaming = element->clone();
    page->add(roaming, true);
    // Shows that adding alone did not store the element, so its appearance in the file after the
    // signal below can be put down to the signal.
    QVERIFY(!stored(slideFile).contains(roaming->id().toUtf8()));
    emit board->elementsRoaming(page->getID(), {roaming});
    QVERIFY(stored(slideFile).contains(roaming->id().toUtf8()));
}

void TestMainWindowWiring::resourceIdOfARecord_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    // One record serves several rows, and the kind decides which key is read: 20 gives "source"
    // and so pic.png, 34 gives "soundFileID" and so s.wav.
    const QString record = R"({"id":"e1","source":"pic.png","soundFileID":"s.wav"})";
    QTest::newRow("source of a picture") << record << 20 << "pic.png";
    QTest::newRow("its sound") << record << 34 << "s.wav";
    QTest::newRow("no thumbnail in the record") << record << 38 << "";
    // Two different roads lead to an empty id: here the kind has no key to look up, whereas in the
    // row above the kind is known but the record lacks the entry.
    QTest::newRow("a kind without a key") << record << 19 << "";
    QTest::newRow("not JSON") << "source" << 20 << "";
    // This is valid JSON, but its top level is an array and not an object, so there is no key to
    // look up even though the word source occurs in it. The result is empty, as for text that is
    // not JSON.
    QTest::newRow("an array") << R"(["source"])" << 20 << "";
}

void TestMainWindowWiring::resourceIdOfARecord()
{
    QFETCH(QString, json);
    QFETCH(int, kind);
    QFETCH(QString, id);
    // A static function, so no window has to be built for it. A null and an empty QString compare
    // equal, so either one satisfies the rows that expect no id.
    QCOMPARE(MainWindow::getResourceIdFromJson(json, kind), id);
}

// The tool link outlives every window; a tool's report that arrives after a window is gone must
// find no application, not the one that went with the window.
void TestMainWindowWiring::toolLinkForgetsTheApplicationOfAClosedWindow()
{
    KtToolsManagement* tools = KtToolsManagement::instance();
    {
        // The inner block sets the life of this window: its end destroys the world, and the link
        // is asked again after that.
        MainWindowWorld world;
        world.start();
        // QCOMPARE wants both sides to be of the same type, hence the cast to the interface. The
        // application belongs to this world, so the window started last is the one the link knows.
        QCOMPARE(tools->application(), static_cast<IApplication*>(&world.app));
    }
    // The expected value is null although the shared window from initTestCase is still alive:
    // closing a window clears the entry and does not bring back an earlier window's application.
    QCOMPARE(tools->application(), static_cast<IApplication*>(nullptr));
}

KT_TEST(TestMainWindowWiring)
#include "TestMainWindowWiring.moc"
