/*
 * Turns a picture in memory into a file and then into an item on the page, and works out where and
 * how large such a picture shows. putAt runs the whole path: save, then pageAt for the point, then
 * insert, and an empty path from save ends it. besideWindow and shownSize stand apart from that
 * path and only calculate. No state is kept between calls; the board is looked up through the
 * application whenever it is needed.
 */
#include "tools/PagePicture.h"

#include "core/UuidString.h"
#include "tools/KtToolsLog.h"
#include "tools/PageResults.h"
#include "tools/math/InstrumentBoard.h"

#include "core/IApplication.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "utils/PictureFile.h"
#include "utils/ScreenScale.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"

#include "ToolScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>

namespace PagePicture {

namespace {

// Returns the empty path that stands for failure, so save can report and leave in one statement.
QString notSaved(const QString& path, const QString& reason)
{
    qCWarning(lcTools).noquote() << "The picture for the page could not be saved as" << path << ":" << reason;
    KtTimeMsgBox::instance()->showMessage(notSavedText(), -1000, -1000);
    return {};
}

} // namespace

QString notSavedText()
{
    return QCoreApplication::translate("PagePicture", "The picture could not be saved, so it was not put on the page.");
}

QString save(FileService* files, const QImage& picture)
{
    const QString folder = files ? files->getTempPath() : QString();
    if (folder.isEmpty())
        return notSaved(QStringLiteral("<no temporary folder>"), QStringLiteral("there is no document folder yet"));
    // Put together before the folder is made, so that a failure there can name the file too.
    const QString path = folder + QLatin1Char('/') + createUuidString() + QLatin1String(".png");
    if (!QDir().mkpath(folder))
        return notSaved(path, QStringLiteral("the folder cannot be made"));
    const Status written = PictureFile::write(picture, path);
    if (!written)
        return notSaved(path, written.error());
    return path;
}

QPoint besideWindow(const QRect& window, const QSize& picture)
{
    const int gap = scaledWidth(20);
    const QRect screen = ToolScreen::screenAt(window.center());
    // Right of the window, level with its top; else left of it; else below, else above it, level
    // with its left edge: the first place where the whole picture is on the screen.
    const QPoint places[] = {QPoint(window.right() + 1 + gap, window.top()),
                             QPoint(window.left() - gap - picture.width(), window.top()),
                             QPoint(window.left(), window.bottom() + 1 + gap),
                             QPoint(window.left(), window.top() - gap - picture.height())};
    // Each place is first pushed onto the screen, then taken if it clears the window. On a screen
    // 1920 wide, a window at x 1500, 400 wide, with a gap of 20 and a picture 300 wide, starts at
    // 1920, is pushed back to 1620 and overlaps; the left place, 1500 - 20 - 300 = 1180, is clear.
    // A push may leave less than the full gap.
    for (QPoint place : places) {
        place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - picture.width())));
        place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - picture.height())));
        if (!QRect(place, picture).intersects(window))
            return place;
    }
    // Larger than the room around the window: beside it all the same, from the screen's edge.
    return QPoint(std::max(screen.left(), std::min(places[0].x(), screen.right() + 1 - picture.width())),
                  std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - picture.height())));
}

QSize shownSize(IApplication* app, const QSize& picture)
{
    Board* board = app ? InstrumentBoard::ofMainWindow(app).board() : nullptr;
    if (!board)
        return picture;
    // At a zoom of 1.5 a picture of 200 x 100 gives 300 x 150. An empty picture keeps its size
    // unmapped.
    return QRectF(QPointF(0, 0), QSizeF(picture)).isEmpty()
               ? picture
               : board->transform().mapRect(QRectF(QPointF(0, 0), QSizeF(picture))).size().toSize();
}

QPointF pageAt(IApplication* app, const QPoint& global)
{
    Board* board = app ? InstrumentBoard::ofMainWindow(app).board() : nullptr;
    return board ? PageResults::toPage(board, global) : QPointF(global);
}

QGraphicsItem* insert(IApplication* app, const QString& path, const QImage& picture, const QPointF& pagePoint,
                      bool select)
{
    ModeService* modes = app ? app->getModeService() : nullptr;
    return modes ? modes->insertImage(path, picture, pagePoint, select) : nullptr;
}

QGraphicsItem* putAt(IApplication* app, FileService* files, const QImage& picture, const QPoint& globalTopLeft,
                     bool select)
{
    // Saving comes first, so without an application the file is still written although nothing is
    // inserted.
    const QString path = save(files, picture);
    if (path.isEmpty() || !app)
        return nullptr;
    return insert(app, path, picture, pageAt(app, globalTopLeft), select);
}

} // namespace PagePicture
