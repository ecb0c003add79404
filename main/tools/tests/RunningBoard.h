#pragma once
// The board program as a tool program finds it: the main window started on its default page, with
// the tool manager's own link server on a free port as the window's tool manager, and what the
// tests read off its board.

#include "pen/DrawingStateMgr.h"
#include "core/ProgramFlags.h"
#include "testsupport/MainWindowFixtures.h"
#include "tools/ToolSocket/KtTcpServer.h"
#include "tools/tests/TestableTools.h"
#include "tools/tests/ToolClient.h"

#include "deskmode_two/KtDesktopMode_Two.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkConstants.h"



#include <memory>

// The elements of type T on a page, in page order.
template <typename T>
QList<T*> elementsOf(const Slide* page)
{
    QList<T*> found;
    if (!page)
        return found;
    for (IElement* e : page->elements())
        if (auto* t = dynamic_cast<T*>(e))
            found.append(t);
    return found;
}

// The steps the board can undo, counted by undoing them all and redoing them again.
inline int undoStepsOf(Board* board)
{
    int steps = 0;
    for (; board->undoManager()->canUndo(); ++steps)
        board->undoManager()->undo(1);
    for (int i = 0; i < steps; ++i)
        board->undoManager()->redo(1);
    return steps;
}

// Desktop mode of the world's application, its board over the whole design screen, with a page on
// it unless withPage is false.
inline std::unique_ptr<KtDesktopMode_Two> makeDesktopMode(MainWindowWorld& world, bool withPage)
{
    auto desktop = std::make_unique<KtDesktopMode_Two>(&world.app);
    // Desktop mode starts with a page of its own.
    if (!withPage) {
        while (Slide* page = desktop->board()->currentSlide())
            desktop->board()->remove(page);
    } else if (!desktop->board()->currentSlide()) {
        desktop->board()->insert(new Slide, true);
    }
    desktop->board()->setGeometry(0, 0, 1920, 1080);
    world.app.desktopMode = desktop.get();
    return desktop;
}

class RunningBoard
{
public:
    // windowMode: 1 for board mode, 0 for desktop mode with a page on its board (set after the
    // window is started).
    explicit RunningBoard(int windowMode = 1, const QRect& geometry = QRect(0, 0, 1280, 800))
        : m_savedMode(DrawingStateMgr::instance()->windowMode())
    {
        // The world has given the tool link a free port already.
        tools = std::make_unique<TestableTools>();
        KtToolsManagement::setInstanceForTests(tools.get());
        world.start();
        world.showAt(geometry);
        DrawingStateMgr::instance()->setWindowMode(windowMode);
        if (windowMode == 0)
            desktop = makeDesktopMode(world, true);
    }
    ~RunningBoard()
    {
        DrawingStateMgr::instance()->setWindowMode(m_savedMode);
        desktop.reset();
        world.window.reset();
        KtToolsManagement::setInstanceForTests(nullptr);
    }

    quint16 port() const { return tools->server()->serverPort(); }
    // A tool program (and the media player) hands its pictures over in the folder beside its own
    // cache folder that bears the board program's name, and reads the port from the settings
    // folder of that name: the board's folders become those.
    static void takePicturesFromBesideTheTools()
    {
        Platform::setFoldersOfApplication(QLatin1String(Platform::ToolLink::kBoardApplicationName));
    }
    // The board of the window mode, where the tools' results land.
    Board* board() const { return desktop ? desktop->board() : world.window->getBoard(); }
    Slide* page() const { return board()->currentSlide(); }
    template <typename T>
    QList<T*> elements() const
    {
        return elementsOf<T>(page());
    }

    MainWindowWorld world;
    std::unique_ptr<TestableTools> tools;
    std::unique_ptr<KtDesktopMode_Two> desktop;

private:
    int m_savedMode;
};
