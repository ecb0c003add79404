/*
 * Sets up what the pen-input tests run on. The real library is located and registered first; a
 * host then builds a board with one page in pencil mode, and a canvas is laid on top of it. The
 * pen records are copied at the start of a test and written back at its end.
 */
#include "InkTestSupport.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"
#include "platform/com/ServerExports.h"

#include "KtTestPaths.h"

#include <QGraphicsPathItem>
#include <QLibrary>
#include <QScrollBar>
#include <QtTest>

bool useRealQuillmark()
{
    Platform::setProgramFolder(KtTests::programDir());
    QuillmarkLib::instance();
    QLibrary library(Platform::programFile(QLatin1String(kQuillmarkLibrary)));
    // Resolving a symbol loads the library if needed. It stays loaded when the local QLibrary
    // goes, because unload() is not called.
    const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(library.resolve(Platform::Com::kDllRegisterServer));
    if (!registerServer) {
        qWarning() << "The ink capture library cannot be used:" << library.errorString();
        return false;
    }
    return Platform::Com::succeeded(registerServer());
}

BoardHost::BoardHost(Q_CANVAS_ENUM::SceneDisplayMode mode)
    : board(new Board(mode, &window))
    , slide(new Slide)
{
    window.resize(800, 600);
    board->setGeometry(0, 0, 800, 600);
    board->setFrameShape(QFrame::NoFrame);
    board->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view centres a scene smaller than itself by default, which would shift every expected
    // point at zooms below 1.
    board->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slide->setSceneRect(0, 0, 800, 600);
    board->insert(slide, true);
    board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
}

void BoardHost::setZoom(double zoom)
{
    // Replaces the transform instead of multiplying it, so setZoom(2) twice is still 2.
    board->setTransform(QTransform::fromScale(zoom, zoom));
    board->horizontalScrollBar()->setValue(0);
    board->verticalScrollBar()->setValue(0);
}

CanvasOnBoard::CanvasOnBoard(Q_CANVAS_ENUM::SceneDisplayMode mode, QPoint offset)
    : host(mode)
    , canvas(new MultiInkCanvas(&host.window))
{
    canvas->setGeometry(QRect(offset, QSize(800, 600)));
    canvas->setBoard(host.board);
    canvas->raise();
}

CanvasOnBoard::~CanvasOnBoard()
{
    // Runs before the members are destroyed, so the library lets go while the host's window still
    // exists.
    QuillmarkLib::instance()->uninit();
}

QList<QGraphicsPathItem*> CanvasOnBoard::previews() const
{
    QList<QGraphicsPathItem*> paths;
    for (QGraphicsItem* item : host.slide->items()) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            paths.append(path);
    }
    return paths;
}

PenTestScope::PenTestScope()
    : m_savedNormal(DrawingStateMgr::instance()->normal())
    , m_savedDesktop(DrawingStateMgr::instance()->desktop())
{
}

PenTestScope::~PenTestScope()
{
    // Written straight into the records, not through the setters.
    DrawingStateMgr::instance()->normal() = m_savedNormal;
    DrawingStateMgr::instance()->desktop() = m_savedDesktop;
}
