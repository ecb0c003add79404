#pragma once
// The world the main window's tests run in: a design screen, data folders in a temporary folder,
// the application with its command catalogue and Advance.ini, the four real services, and the main
// window built, wired and started on its default page as the application object does it.

#include "testsupport/CoreFixtures.h"
#include "core/ProgramFlags.h"
#include "pen/DrawingStateMgr.h"
#include "mainwindow/MainWindow.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"

#include "utils/tests/DesignScreen.h"

#include "tools/KtToolsManagement.h"

#include "platform/Folders.h"

#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The main window with the save dialog answered by the test: savePath, "" for a cancelled dialog.
class FixtureMainWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;
    QString savePath;
    int dialogRuns = 0;
    // The Open dialog's answer, "" for a cancelled dialog, and its runs.
    QString openPath;
    int openDialogRuns = 0;
    // The program's own Open dialog in place of openPath, for the tests that show it.
    bool realOpenDialog = false;
    // The import dialog's answer, "" for a cancelled dialog, and the filters it was run with.
    QString importPath;
    QStringList importFilters;
    int quits = 0;
    // The IWB import dialog's answer, "" for a cancelled dialog.
    QString iwbPath;
    // The paths handed over to the running program (setOpenRunFilePath with ask true), in order.
    QStringList handedOver;

    void setOpenRunFilePath(const QString& path, bool ask) override
    {
        if (ask)
            handedOver << path;
        MainWindow::setOpenRunFilePath(path, ask);
    }

protected:
    QString chooseSavePath(bool) override
    {
        ++dialogRuns;
        return savePath;
    }
    QString chooseOpenPath() override
    {
        ++openDialogRuns;
        return realOpenDialog ? MainWindow::chooseOpenPath() : openPath;
    }
    QString chooseIwbPath() override { return iwbPath; }
    bool getImportFileName(const QString& filter, const QString&, QString& filePath) override
    {
        importFilters << filter;
        if (importPath.isEmpty())
            return false;
        filePath = importPath;
        return true;
    }
    // A test program must go on: a real quit would end every later modal run at once.
    void quitProgram() override { ++quits; }
};

// The tool manager's calls, in order ("visible 1", "deleteRulerItems", "show 8", "rulersVisible 0");
// the board shows ruler items while rulers is set.
class RecordingTools : public KtToolsManagement
{
public:
    RecordingTools() : KtToolsManagement(WithoutServices{}) { setInstanceForTests(this); }
    ~RecordingTools() override { setInstanceForTests(nullptr); }
    void setToolsVisible(bool show) override { calls.append(QStringLiteral("visible %1").arg(show)); }
    void deleteRulerItems() override { calls.append(QStringLiteral("deleteRulerItems")); }
    bool hasRulerItems() const override { return rulers; }
    void saveRulerItemsVisibility() override { calls.append(QStringLiteral("saveRulers")); }
    void setRulerItemsVisible(bool visible) override { calls.append(QStringLiteral("rulersVisible %1").arg(visible)); }
    void restoreRulerItemsVisibility() override { calls.append(QStringLiteral("restoreRulers")); }
    bool selectTooltoShow(Platform::ToolsType type) override
    {
        calls.append(QStringLiteral("show %1").arg(static_cast<int>(type)));
        return true;
    }
    void broadcastPen(int width, const QColor& colour) override
    {
        calls.append(QStringLiteral("broadcastPen %1 %2").arg(width).arg(colour.name()));
    }
    void setRulerItemsPen(int width, const QColor& colour) override
    {
        calls.append(QStringLiteral("rulerItemsPen %1 %2").arg(width).arg(colour.name()));
    }
    QStringList calls;
    bool rulers = false;
};

// Answers every message box that opens while it lives with the button whose code is given, and
// keeps the boxes' texts and whether modalDialogOpen was set while each was open. It answers
// when a box is shown, on the next turn of the loop the box runs; it never polls, so that a
// benchmark that waits for the program to be quiet measures the program, not this answerer.
class MessageBoxAnswers : public QObject
{
public:
    explicit MessageBoxAnswers(QList<int> answers);
    ~MessageBoxAnswers() override;
    QStringList texts;
    QList<bool> modalFlags;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerLater();
    void answerShownBoxes();

    QList<int> m_answers;
    bool m_answerScheduled = false;
};

struct MainWindowWorld
{
    // screen: the design screen and the screen under the cursor. advanceIni: the text of
    // Advance.ini, read when the window is built.
    explicit MainWindowWorld(const QRect& screen = QRect(0, 0, 1920, 1080), const QByteArray& advanceIni = {});
    ~MainWindowWorld();

    // Builds the window (by makeWindow when set), initialises the services, runs initConnections
    // and starts the document (a new one unless newDocument is false: a start that recovers one).
    void start(bool newDocument = true);
    // Gives the window the geometry and shows it (no window manager decides it).
    void showAt(const QRect& geometry);

    // The drawing records are program-wide: the world leaves them as it found them, so that a
    // pen chosen in one test does not switch the next test's board to the pencil.
    DrawingState savedNormalState = DrawingStateMgr::instance()->normal();
    DrawingState savedDesktopState = DrawingStateMgr::instance()->desktop();
    // So is the modal-dialog flag: a window left open by a test (the split-screen chooser) keeps
    // it set.
    bool savedModalDialogOpen = modalDialogOpen;
    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    FakeApplication app;
    std::unique_ptr<QSettings> advance;
    // ToolConfig.ini in the data folder; not there until the centre toolbar writes its defaults.
    std::unique_ptr<QSettings> toolConfig;
    FileService files;
    ModeService modes;
    SlideService slides;
    UndoService undo;
    std::function<std::unique_ptr<FixtureMainWindow>(IApplication*)> makeWindow;
    // Where start() shows the window before the first page is made, as the program shows it
    // maximised first (empty: the window is left hidden, its pages laid out for its first size).
    QRect shownAt;
    std::unique_ptr<FixtureMainWindow> window;
};

// Writes Option.ini as the device server does (a MainWindowWorld's folders must be in place).
void writeOptionIni(const QByteArray& text);
