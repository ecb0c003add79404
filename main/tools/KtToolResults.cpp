#include "tools/KtToolResults.h"

#include "core/ProgramFlags.h"
#include "tools/KtToolsLog.h"
#include "tools/PagePicture.h"
#include "tools/PageResults.h"

#include "core/IApplication.h"
#include "core/IDesktopBoard.h"
#include "core/IPages.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "platform/Folders.h"

#include "canvas/AddAction.h"
#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QImageReader>
#include <QPen>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {

enum Command { InsertPicture = 1, NewPage = 2, Line = 3, Angle = 4, Arc = 5 };

// The fields each command reads, its number included: a shorter payload is ignored, so that no
// field is read past its end.
int fieldsRead(int command)
{
    switch (command) {
    case InsertPicture: return 2;
    case NewPage: return 1;
    case Line: return 5;
    case Angle: return 6;
    case Arc: return 7;
    default: return -1;
    }
}

// A field as an integer or a real; one that does not parse (a fraction, a word) reads as 0.
int intField(const QStringList& fields, int i)
{
    return fields.at(i).toInt();
}

double realField(const QStringList& fields, int i)
{
    return fields.at(i).toDouble();
}

// The fields of a shape a tool could have drawn: every integer on or near a screen, every real a
// finite number. Others would overflow the arithmetic of the placement.
bool plausibleShape(int command, const QStringList& fields)
{
    const int count = fieldsRead(command);
    for (int i = 1; i < count; ++i) {
        const bool real = command == Angle && (i == 4 || i == 5);
        if (real) {
            if (!std::isfinite(realField(fields, i)) || std::abs(realField(fields, i)) > KtToolResults::kMaxCoordinate)
                return false;
        } else if (std::abs(qint64(intField(fields, i))) > KtToolResults::kMaxCoordinate) {
            return false;
        }
    }
    return true;
}

// The board and pen of the window mode current now: the main board with the board pen, or the
// desktop board with the desktop pen.
struct ResultTarget
{
    Board* board = nullptr;
    QPen pen;
};

ResultTarget currentTarget(Board* board)
{
    return {board, DrawingStateMgr::instance()->windowMode() == 1 ? DrawingStateMgr::instance()->normal().pen : DrawingStateMgr::instance()->desktop().pen};
}

} // namespace

using PageResults::addAnnounced;
using PageResults::toPage;

Board* currentModeBoard(IApplication* app)
{
    if (!app)
        return nullptr;
    if (DrawingStateMgr::instance()->windowMode() == 1) {
        return app->getBoard();
    } else if (DrawingStateMgr::instance()->windowMode() == 0) {
        if (auto* desktop = qobject_cast<IDesktopBoard*>(app->getDesktopMode()))
            return desktop->board();
    }
    return nullptr;
}

KtToolResults::KtToolResults(IApplication* app, Reply reply, BoardOf boardOf, WindowOf windowOf)
    : m_app(app)
    , m_reply(std::move(reply))
    , m_boardOf(boardOf ? std::move(boardOf) : BoardOf([app] { return currentModeBoard(app); }))
    , m_windowOf(std::move(windowOf))
{
}

void KtToolResults::handle(int clientId, const QStringList& fields)
{
    if (fields.isEmpty())
        return;
    const int command = fields.first().toInt();
    const int needed = fieldsRead(command);
    if (needed < 0 || fields.size() < needed)
        return;

    if (command == InsertPicture) {
        // Only a picture that the tool left in the exchange folder: a path sent by a peer must not
        // reach any other file.
        const QString name = fields.at(1);
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name.contains(QLatin1String(".."))) {
            qCWarning(lcTools) << "Tool picture" << name << "not inserted: it is not a plain file name";
            return;
        }
        ModeService* modes = m_app ? m_app->getModeService() : nullptr;
        if (!modes)
            return;
        const QString path = Platform::cacheLocation() + QLatin1String("/Cache/Temp/") + name;
        const QRect window = m_windowOf ? m_windowOf(clientId) : QRect();
        // (0, 0) asks for the middle of the board.
        QPointF at(0, 0);
        if (!window.isEmpty())
            at = PagePicture::pageAt(
                m_app, PagePicture::besideWindow(window, PagePicture::shownSize(m_app, QImageReader(path).size())));
        modes->insertImage(path, at, true);
        return;
    }
    if (command == NewPage) {
        if (IPages* pages = m_app ? m_app->getPages() : nullptr)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
        return;
    }

    const ResultTarget target = currentTarget(m_boardOf());
    Slide* slide = target.board ? target.board->currentSlide() : nullptr;
    if (!slide) {
        qCWarning(lcTools) << "Tool shape" << command << "not placed: the board shows no page";
    } else if (!plausibleShape(command, fields)) {
        qCWarning(lcTools) << "Tool shape" << fields << "not placed: its numbers lie far outside any screen";
        slide = nullptr;
    }
    const QColor colour = target.pen.color();
    const double width = target.pen.width();

    if (slide && command == Line) {
        auto* line = new LineFigureElement;
        line->setForeground(colour);
        line->setStrokeWidth(width);
        line->setLine(toPage(target.board, QPointF(intField(fields, 1), intField(fields, 2))),
                      toPage(target.board, QPointF(intField(fields, 3), intField(fields, 4))));
        addAnnounced(m_app, slide, line);
        target.board->undoManager()->push(new AddAction(slide, line));
    } else if (slide && command == Angle) {
        const QPointF vertex = toPage(target.board, QPointF(intField(fields, 1), intField(fields, 2)));
        auto* angle = new AngleFigureElement(vertex, intField(fields, 3), realField(fields, 4), realField(fields, 5), true);
        angle->setForeground(colour);
        angle->setStrokeWidth(width);
        // Announced like the line and the arc: otherwise it would show and undo but not be saved.
        addAnnounced(m_app, slide, angle);
        target.board->undoManager()->push(new AddAction(slide, angle));
    } else if (slide && command == Arc) {
        const int start = intField(fields, 1);
        const int span = intField(fields, 2);
        const int x = intField(fields, 3);
        const int y = intField(fields, 4);
        const int w = intField(fields, 5);
        const int h = intField(fields, 6);
        const int radius = w / 2;
        auto* arc = new ArcFigureElement(radius, start, span, width);
        arc->setForeground(colour);
        arc->setTopLeftPoint(toPage(target.board, QPointF(x, y)));
        arc->setBottomRightPoint(toPage(target.board, QPointF(x + w - 1, y + h - 1)));
        addAnnounced(m_app, slide, arc);

        // The label sits above the arc's start point on the screen (whose y axis points down).
        const int cx = (x + (x + w - 1)) / 2;
        const int cy = (y + (y + h - 1)) / 2;
        const double a = -start * M_PI / 180.0;
        QPointF labelAt(cx + radius * std::cos(a), cy + radius * std::sin(a));
        labelAt.ry() -= 50 * double(getScreenHeightFactor());
        auto* label = new TextElement;
        label->setFont(KtFont(QStringLiteral("Arial"), 16, 50, false));
        label->setHtml(QStringLiteral("%1° ; %2").arg(double(span), 0, 'f', 0).arg(double(radius)));
        label->setPos(toPage(target.board, labelAt));
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByMouse);
        // A finished element: the slide announces it itself.
        slide->add(label, false);
        target.board->undoManager()->push(new AddAction(slide, arc));
        target.board->undoManager()->push(new AddAction(slide, label));

        // The tool's preview stays a moment longer, so that the page has shown the arc when the
        // tool takes its own away. The answer waits on a timer, not in an event loop of its own:
        // the next payload is applied after this one has returned.
        if (m_reply) {
            QTimer::singleShot(kArcAnswerDelayMs, &m_context, [reply = m_reply, clientId] {
                reply(clientId, QByteArrayLiteral("5;"));
            });
        }
        return;
    }
    // The tool clears its preview on the answer, also when nothing could be placed.
    if (m_reply)
        m_reply(clientId, QByteArrayLiteral("5;"));
}
