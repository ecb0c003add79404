// The main menu in a started main window: its entries, their highlighting and pages, the commands
// they run, the manual and the About box.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/SlotSpy.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktmenuwidget/KtContactDialog.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A started main window of 1920 x 1080 with its menu, and the clicks the tests share. Members are
// built in the order they are declared and destroyed in reverse, so tools is there before world is
// made and outlives it.
struct MenuWorld
{
    MenuWorld()
    {
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        menu = world.window->getMenuWidget();
        // Whatever starting and showing the window recorded is dropped, so a test compares only
        // the calls it causes itself.
        tools.calls.clear();
    }
    void open() { world.window->showSecondWidget(MainWindow::PopupMenuPanel, false); }
    // The click goes to the inner tool button, because that is the sender the menu's slots look
    // for.
    void click(KtSvgTextButtonWidget* entry) { QTest::mouseClick(entry->getToolButton(), Qt::LeftButton); }
    // Asks for the eight top ids in menu order, so a test can compare the result with an exact
    // list and also catch an entry that is lit in addition.
    QList<int> highlighted() const
    {
        QList<int> ids;
        for (int id : {59, 63, 67, 70, 74, 76, 80, 84})
            if (menu->isHighlighted(id))
                ids.append(id);
        return ids;
    }
    RecordingTools tools;
    MainWindowWorld world;
    KtMenuWidget* menu = nullptr;
};

// A file in the program folder.
void touch(const QString& name)
{
    // The name is appended directly to the folder and must begin with a slash. A failing QVERIFY
    // here leaves only this function; the test is marked as failed but goes on.
    QDir().mkpath(Platform::programFolder());
    QFile file(Platform::programFolder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Closes the next modal dialog as soon as it is shown, noting whether the modal-dialog flag was up
// while it ran.
void closeNextDialog(bool* flagWhileOpen)
{
    // Must be called before the click that opens the dialog, since exec() does not return until
    // the dialog is closed. The bool has to live until then, as only its address is kept.
    KtTests::whenShown(KtTests::isModal(), [flagWhileOpen](QWidget& dialog) {
        *flagWhileOpen = modalDialogOpen;
        dialog.close();
    });
}

} // namespace

// The tests write the menu ids as plain numbers, because the constants in KtMenuWidget.cpp sit in
// an unnamed namespace. A change of an id there has to be repeated here.
class TestMenuWidget : public QObject
{
    Q_OBJECT

private slots:
    void topEntries();
    void signalEntries_data();
    void signalEntries();
    void windowAndFull_data();
    void windowAndFull();
    void modalDialogs_data();
    void modalDialogs();
    void exitClosesTheWindow();
    void helpFile_data();
    void helpFile();
    void oneViewerAtATime();
    void versionLine_data();
    void versionLine();
    void okFont_data();
    void okFont();
};

void TestMenuWidget::topEntries()
{
    MenuWorld w;
    w.open();
    QVERIFY(w.menu->isVisible());
    QCOMPARE(w.highlighted(), QList<int>{59});
    QCOMPARE(w.menu->currentPage(), 0);
    const QMap<int, ButtonInfo> catalogue = w.world.app.getButtonInfos();
    QCOMPARE(w.menu->topEntry(59)->getToolButton()->svgPath(), catalogue.value(59).secondIconPath);
    // The second round clicks an entry that is already lit: it must stay lit and keep its page,
    // not toggle.
    for (int round = 0; round < 2; ++round) {
        w.click(w.menu->topEntry(70));
        QCOMPARE(w.highlighted(), QList<int>{70});
        // Print is the fourth key after 59, 63 and 67, so its page is 3.
        QCOMPARE(w.menu->currentPage(), 3);
        QCOMPARE(w.menu->topEntry(59)->getToolButton()->svgPath(), catalogue.value(59).iconPath);
        QCOMPARE(w.menu->topEntry(70)->getToolButton()->svgPath(), catalogue.value(70).secondIconPath);
    }
    QVERIFY(w.menu->childEntry(71)->isVisible());
    // Hiding returns every entry to normal; opening again shows File.
    w.menu->hideMenu();
    QVERIFY(w.highlighted().isEmpty());
    w.open();
    QCOMPARE(w.highlighted(), QList<int>{59});
    QCOMPARE(w.menu->currentPage(), 0);
}

// The page column holds the top id to click first, since the child entry is visible only on that
// page. The signals are written with SIGNAL(), the form that QSignalSpy takes for names, and the
// slots as plain signatures for SlotSpy.
void TestMenuWidget::signalEntries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("Open") << 60 << 59 << QByteArray(SIGNAL(signal_oPenFile())) << QByteArray("onOpenFile()");
    QTest::newRow("Save") << 61 << 59 << QByteArray(SIGNAL(signal_saveFile())) << QByteArray("onSaveFile()");
    QTest::newRow("SaveAs") << 62 << 59 << QByteArray(SIGNAL(signal_saveAsFile())) << QByteArray("onSaveAsFile()");
    QTest::newRow("import PDF") << 64 << 63 << QByteArray(SIGNAL(signal_importPDF())) << QByteArray("onImportPDF()");
    QTest::newRow("import IWB") << 65 << 63 << QByteArray(SIGNAL(signal_importIWB())) << QByteArray("onImportIWB()");
    QTest::newRow("import PPT") << 66 << 63 << QByteArray(SIGNAL(signal_importPPT())) << QByteArray("onImportPPT()");
    QTest::newRow("export PDF") << 68 << 67 << QByteArray(SIGNAL(signal_exportPDF())) << QByteArray("onExportPDF()");
    QTest::newRow("export image") << 69 << 67 << QByteArray(SIGNAL(signal_exportPicture()))
                                  << QByteArray("onExportPicture()");
    QTest::newRow("Printer") << 71 << 70 << QByteArray(SIGNAL(signal_print())) << QByteArray("onPrint()");
    QTest::newRow("Printview") << 72 << 70 << QByteArray(SIGNAL(signal_printView())) << QByteArray("onPrintView()");
    QTest::newRow("PrintArea") << 73 << 70 << QByteArray(SIGNAL(signal_printSelectArea()))
                               << QByteArray("onPrintSelectArea()");
}

void TestMenuWidget::signalEntries()
{
    QFETCH(int, id);
    QFETCH(int, page);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);
    MenuWorld w;
    w.open();
    w.click(w.menu->topEntry(page));
    QSignalSpy emitted(w.menu, signal.constData());
    // Three prepared answers, all Cancel, keep questions from the main window from blocking the
    // click below.
    MessageBoxAnswers answers({QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel});
    SlotSpy reached;
    // The message boxes have their answers; another dialog is closed.
    KtTests::whenShown([](QWidget& shown) { return KtTests::isModal()(shown) && !qobject_cast<KtMsgBox*>(&shown); },
                       [](QWidget& dialog) { dialog.close(); });
    w.click(w.menu->childEntry(id));
    // One emission shows that the click ran the command once; the last check shows that the signal
    // is also connected to the window's slot.
    QCOMPARE(emitted.count(), 1);
    QVERIFY(!w.menu->isVisible());
    QVERIFY(w.highlighted().isEmpty());
    QVERIFY(reached.ran(w.world.window.get(), slot.constData()));
}

void TestMenuWidget::windowAndFull_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("state");
    QTest::newRow("Window") << 81 << int(Qt::WindowMaximized);
    QTest::newRow("Full") << 82 << int(Qt::WindowFullScreen);
}

void TestMenuWidget::windowAndFull()
{
    QFETCH(int, id);
    QFETCH(int, state);
    MenuWorld w;
    w.open();
    w.click(w.menu->topEntry(80));
    QSignalSpy preLesson(w.menu, &KtMenuWidget::signal_PreLesson);
    QSignalSpy teaching(w.menu, &KtMenuWidget::signal_Teaching);
    w.click(w.menu->childEntry(id));
    // The window state is a set of flags, so the wanted one is masked out instead of comparing the
    // whole value.
    QVERIFY(w.world.window->windowState() & Qt::WindowStates(state));
    QVERIFY(!w.menu->isVisible());
    QVERIFY(!w.menu->isHighlighted(80));
    // Each entry must emit its own signal and not the other's: 81 gives 1 and 0, 82 gives 0 and 1.
    QCOMPARE(preLesson.count(), id == 81 ? 1 : 0);
    QCOMPARE(teaching.count(), id == 82 ? 1 : 0);
}

void TestMenuWidget::modalDialogs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("page");
    QTest::newRow("Advance") << 75 << 74;
    QTest::newRow("About") << 79 << 76;
}

void TestMenuWidget::modalDialogs()
{
    QFETCH(int, id);
    QFETCH(int, page);
    MenuWorld w;
    w.open();
    w.click(w.menu->topEntry(page));
    bool flagWhileOpen = false;
    // Set up before the click, which returns only once the dialog has been closed.
    closeNextDialog(&flagWhileOpen);
    w.click(w.menu->childEntry(id));
    QVERIFY(flagWhileOpen);
    QVERIFY(!modalDialogOpen);
    QVERIFY(!w.menu->isVisible());
    // The exact list shows that the tool windows were hidden once and then shown once, in that
    // order. The extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    QCOMPARE(w.tools.calls, (QStringList{"visible 0", "visible 1"}));
}

void TestMenuWidget::exitClosesTheWindow()
{
    MenuWorld w;
    w.open();
    // Exit has an empty page of its own at index 7. An unchanged page shows that the click ran the
    // command and did not turn to that page.
    const int page = w.menu->currentPage();
    w.click(w.menu->topEntry(84));
    QVERIFY(!w.world.window->isVisible());
    QCOMPARE(w.menu->currentPage(), page);
}

// The files column lists what is created in the folder before the lookup. The last row creates
// nothing and still expects the 1033 path, because the function returns its fallback without
// checking for it.
void TestMenuWidget::helpFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    const QString ar = QStringLiteral("/Sprel Pro V2.0(1025).chm");
    const QString en = QStringLiteral("/Sprel Pro V2.0(1033).chm");
    QTest::newRow("its own file") << "1025" << QStringList{ar, en} << ar;
    QTest::newRow("1025 without its file") << "1025" << QStringList{en} << en;
    QTest::newRow("1033") << "1033" << QStringList{ar, en} << en;
    QTest::newRow("no number") << "../x" << QStringList{ar, en} << en;
    QTest::newRow("no language") << "" << QStringList{} << en;
}

void TestMenuWidget::helpFile()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Declared after the temporary directory, so the override ends before the directory is
    // removed.
    Platform::FoldersOverride folders(dir.path());
    for (const QString& name : files)
        touch(name);
    // The files are made in programFolder() but looked up in installedDataFolder(); the row "its
    // own file" can pass only if both lead to the same place here.
    QCOMPARE(KtMenuWidget::helpFilePath(language), Platform::installedDataFolder() + expected);
}

// First opens the manual while it is missing, then twice with the file in place. The second
// opening must not start a second program.
void TestMenuWidget::oneViewerAtATime()
{
    MenuWorld w;
    // A viewer on the PATH of this test only.
    QTemporaryDir bin;
    const QString viewer = bin.filePath(QStringLiteral("xchm"));
    QFile script(viewer);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script does nothing; it only has to be found on the PATH as an executable file.
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The PATH is replaced, not extended, so a viewer installed on the machine cannot be picked
    // instead. The guard below restores it even when a failed check leaves the test early.
    qputenv("PATH", bin.path().toLocal8Bit());
    const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
    Platform::FakeProgramStarter starter;

    // Without a manual a message says so, and nothing starts.
    MessageBoxAnswers none({KtMsgBox::OkOnly});
    w.open();
    w.click(w.menu->topEntry(76));
    w.click(w.menu->childEntry(77));
    QCOMPARE(none.texts.size(), 1);
    QVERIFY(starter.calls.isEmpty());

    // The language is not set in this test, so the file for 1033, the fallback, is the one to
    // provide.
    touch(QStringLiteral("/Sprel Pro V2.0(1033).chm"));
    for (int run = 0; run < 2; ++run) {
        w.open();
        w.click(w.menu->topEntry(76));
        w.click(w.menu->childEntry(77));
        QVERIFY(!w.menu->isVisible());
    }
    // Two openings, one recorded start: the call from the first round is still the only one.
    QCOMPARE(starter.calls.size(), 1);
    QCOMPARE(starter.calls.at(0).kind, QStringLiteral("startChild"));
    QCOMPARE(starter.calls.at(0).program, viewer);
    QCOMPARE(starter.calls.at(0).arguments,
             QStringList{Platform::programFolder() + QStringLiteral("/Sprel Pro V2.0(1033).chm")});
}

// An empty config stands for no file at all. The second row has a file whose key merely resembles
// "version", which must not be taken for it.
void TestMenuWidget::versionLine_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("ending");
    QTest::newRow("with version") << QByteArray("version=0415\n") << "0415";
    QTest::newRow("without the key") << QByteArray("SoftVersion=2\n") << "";
    QTest::newRow("without the file") << QByteArray() << "";
}

void TestMenuWidget::versionLine()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, ending);
    MenuWorld w;
    // The file object goes out of scope at the end of this block, which writes the text to disk
    // before the dialog below reads it.
    if (!config.isEmpty()) {
        QDir().mkpath(Platform::programFolder() + QStringLiteral("/Lang"));
        QFile file(Platform::programFolder() + QStringLiteral("/Lang/Config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }
    // A new dialog is needed: the menu's own was built together with the window, before this
    // Config.ini existed.
    KtContactDialog about(&w.world.app, QStringLiteral("Version Information"));
    QCOMPARE(about.versionLine(), QStringLiteral("Sprel Pro V2.1") + w.world.app.getVersion() + ending);
}

// The points follow from 12. At 3840 x 2160 the factor is 2, giving 24; at 120 DPI 12 * 96 / 120
// is 9.6, truncated to 9; 1366 x 768 is below the design size and is not scaled down, so 12 stays.
void TestMenuWidget::okFont_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points");
    QTest::newRow("1920 x 1080 at 96 DPI") << QRect(0, 0, 1920, 1080) << 96 << 12;
    QTest::newRow("3840 x 2160 at 96 DPI") << QRect(0, 0, 3840, 2160) << 96 << 24;
    QTest::newRow("1920 x 1080 at 120 DPI") << QRect(0, 0, 1920, 1080) << 120 << 9;
    QTest::newRow("1366 x 768 keeps 12") << QRect(0, 0, 1366, 768) << 96 << 12;
}

void TestMenuWidget::okFont()
{
    QFETCH(QRect, screen);
    QFETCH(int, dpi);
    QFETCH(int, points);
    DesignScreen design(screen);
    KtScreenProbe::setDpiOverride(dpi);
    // Sets the override back to 0 even when the comparison fails and returns, so later tests do
    // not inherit this DPI.
    const auto restore = qScopeGuard([] { KtScreenProbe::setDpiOverride(0); });
    QCOMPARE(KtContactDialog::okFontPointSize(), points);
}

KT_TEST(TestMenuWidget)
#include "TestMenuWidget.moc"
