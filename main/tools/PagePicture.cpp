#include "tools/PagePicture.h"

#include "core/UuidString.h"
#include "tools/KtToolsLog.h"
#include "tools/PageResults.h"
#include "tools/math/InstrumentBoard.h"

#include "core/IApplication.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "utils/PictureFile.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace PagePicture {

namespace {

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
    const QString path = folder + QLatin1Char('/') + createUuidString() + QLatin1String(".png");
    if (!QDir().mkpath(folder))
        return notSaved(path, QStringLiteral("the folder cannot be made"));
    const Status written = PictureFile::write(picture, path);
    if (!written)
        return notSaved(path, written.error());
    return path;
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
    const QString path = save(files, picture);
    if (path.isEmpty() || !app)
        return nullptr;
    return insert(app, path, picture, pageAt(app, globalTopLeft), select);
}

} // namespace PagePicture
