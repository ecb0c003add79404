/*
 * Sorts one drop by its payload and passes it to the service, panel or player that handles it.
 * Each branch that recognises its format ends the drop, even when the work then fails, so a
 * payload is not tried a second time as something else. Pictures from the resource list and from
 * files meet in insertPicture, which chooses between the picture's own size and a fitted one;
 * pictures that exist only in memory are first written to the temporary folder, because the mode
 * service takes paths. The mode service is looked up once and may be null, so each route checks it
 * before inserting.
 */
#include "mainwindow/BoardDrop.h"

#include "core/UuidString.h"
#include "CommonUtils.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLog.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "ktpageresourcewidget/KtWebToolInfo.h"
#include "utils/PictureFile.h"
#include "utils/ScreenScale.h"
#include "widget/KtToolDrag.h"
#include "widget/UiKitConstants.h"
#include "widget/KtTimeMsgBox.h"

#include "KetloCommon/FilmPlayerPlace.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtWebkitsTool.h"
#include "platform/Folders.h"
#include "platform/PictureLimit.h"
#include "platform/ProgramStarter.h"

#include "canvas/Board.h"
#include "canvas/WebWidgetInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

namespace {

constexpr char kBackRoleFormat[] = "BackRole/x-dnditemdata";
// A sound's icon lands with the drop point near its middle (design pixels).
constexpr double kSoundOffsetX = 75;
// Both offsets are scaled by the screen factors for a sound from the resource list, but used
// unscaled for a sound from the file manager.
constexpr double kSoundOffsetY = 72;
constexpr char kPersonalResourcesFolder[] = "/MyResources/";

// The top-left corner that centres a picture of that size on the point, in whole pixels.
QPointF centredOn(const QPointF& point, const QSize& size)
{
    // The half size is an integer division and the result is cut, not rounded: a width of 101 at x
    // 200.7 gives 200.7 - 50 = 150.7, so 150.
    return QPointF(int(point.x() - size.width() / 2), int(point.y() - size.height() / 2));
}

// A picture larger than the page would run off it: it is fitted into the page and kept on it.
bool largerThan(const QSizeF& size, const QRectF& page)
{
    // An empty page area sets no limit, so the picture keeps its own size. One side too long is
    // enough: 1000 x 900 counts as larger than a page of 1280 x 720.
    return !page.isEmpty() && (size.width() > page.width() || size.height() > page.height());
}

} // namespace

// Without an application there is no mode service either, and the drops that need it insert
// nothing.
BoardDrop::BoardDrop(MainWindow& window, IApplication* app)
    : m_window(window)
    , m_pApp(app)
    , m_pModes(app ? app->getModeService() : nullptr)
{
}

void BoardDrop::drop(const QMimeData* data, const QPointF& point)
{
    if (!data)
        return;
    // Returns even without a slide service, so a background role never falls through to the tests
    // below.
    if (data->hasFormat(QLatin1String(kBackRoleFormat))) {
        if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
            slides->dropBackgroundRole(data, point);
        return;
    }
    // True means recognised, not inserted: a library item with an empty path also stops here.
    if (dropResourceItem(data, point))
        return;
    if (data->hasFormat(QLatin1String(UiKit::kToolsDragFormat))) {
        dropTool(KtToolDrag::toolFromMimeData(data));
        return;
    }
    // Tested before the URLs because a picture dragged from a browser commonly carries both; the
    // HTML branch then takes the whole drop.
    if (data->hasHtml()) {
        dropHtml(data, point);
        return;
    }
    if (data->hasUrls())
        dropUrls(data, point);
}

bool BoardDrop::dropResourceItem(const QMimeData* data, const QPointF& point)
{
    using namespace KtResourceDrag;
    const auto carries = [data](const char* format) { return data->hasFormat(QLatin1String(format)); };
    // The order matters when a drag carries several of these formats: the first match wins. The
    // comparisons below compare pointers, not text, which works because format is always taken
    // from these same constants.
    const char* const formats[] = {kApplicationFormat, kImageFormat,     kFlashFormat,           kMovieFormat,
                                   kMusicFormat,       kOtherFormat,     kSubjectResourcesFormat};
    const char* format = nullptr;
    for (const char* candidate : formats)
        if (carries(candidate)) {
            format = candidate;
            break;
        }
    if (!format)
        return false;
    // Handled before the texts are read: the panel is given only the drop point, so no path is
    // required.
    if (format == kSubjectResourcesFormat) {
        if (KtPageResourceWidget* resources = m_window.getPageResourceWidget())
            resources->downloadSubjectResourceAt(point.toPoint());
        return true;
    }
    const QStringList texts = textsFromMimeData(data, format, 2);
    if (texts.isEmpty() || texts.first().isEmpty()) {
        qCWarning(lcMainWindow) << "A dropped" << format << "item carries no path or name; nothing was done.";
        return true;
    }
    const QString& path = texts.first();
    if (format == kApplicationFormat) {
        dropWebApplication(path, point);
    } else if (format == kImageFormat) {
        // The second text is the picture's type. When it is absent, value(1) gives an empty string
        // and the picture is treated as a still one.
        dropResourcePicture(path, texts.value(1), point);
    } else if (format == kFlashFormat) {
        // The engine chooses the Flash element's place itself.
        if (m_pModes)
            m_pModes->insertFlash(path);
    } else if (format == kMovieFormat) {
        startMediaPlayer(path, point);
        reportPersonalResource(path);
    } else if (format == kMusicFormat) {
        // The offset shrinks or grows with the screen: at a width factor of 0.5 and x 400, the
        // left edge is 400 - 37.5 = 362.5, cut to 362.
        if (m_pModes)
            m_pModes->insertAudio(path, QPointF(int(point.x() - kSoundOffsetX * getScreenWidthFactor()),
                                                int(point.y() - kSoundOffsetY * getScreenHeightFactor())));
        reportPersonalResource(path);
    } else {
        openOtherFile(path);
    }
    return true;
}

// The name is compared with the translated titles, so it has to be in the language the program
// shows now; a name that matches none gets the default widget.
void BoardDrop::dropWebApplication(const QString& name, const QPointF& point)
{
    if (!m_pModes)
        return;
    struct Activity
    {
        QString name;
        unsigned type;
        bool aboveThePoint;  // the activity's middle height above the drop point
    };
    const Activity activities[] = {
        {tr("Categorize"), KtWebkitsTool::Categorize, true},
        {tr("Mapping"), KtWebkitsTool::Mapping, false},
        {tr("Match 2"), KtWebkitsTool::Match2, true},
    };
    for (const Activity& activity : activities) {
        if (name != activity.name)
            continue;
        const WebWidgetInfo info = KtWebToolInfo::read(activity.type);
        // Only the height is corrected, x stays at the drop point: with a height of 400 and y 500,
        // the top edge goes to 300 and the activity is centred vertically on the point.
        const double y = activity.aboveThePoint ? point.y() - 0.5 * info.height : point.y();
        m_pModes->insertWebWidget(info, QPointF(int(point.x()), int(y)), Q_CANVAS_ENUM::SceneDisplay_Main);
        return;
    }
    // Another web application: the engine's default widget at the drop point.
    m_pModes->insertWebWidget(WebWidgetInfo(), point, Q_CANVAS_ENUM::SceneDisplay_Main);
}

void BoardDrop::dropResourcePicture(const QString& path, const QString& type, const QPointF& point)
{
    const QSize size = PictureFile::shownSize(path);
    if (!size.isValid() || !m_pModes) {
        qCInfo(lcMainWindow) << "The dropped picture" << path << "cannot be read; nothing was inserted.";
        return;
    }
    // The type sent with the drag decides here, not the file's suffix. An animated picture is
    // placed at its own size and is not fitted into the page.
    if (type.contains(QLatin1String("gif"), Qt::CaseInsensitive))
        m_pModes->insertDynamicImage(path, centredOn(point, size));
    else
        insertPicture(path, size, point);
}

// Callers have to check m_pModes first; it is used here without a test.
bool BoardDrop::insertPicture(const QString& path, const QSize& size, const QPointF& point)
{
    const QRectF page = ModeService::pageArea(m_window.getBoard());
    if (largerThan(size, page))
        return m_pModes->insertImageIn(path, ModeService::placeOnPage(size, point, page), false) != nullptr;
    return m_pModes->insertImage(path, centredOn(point, size), false) != nullptr;
}

void BoardDrop::openOtherFile(const QString& path)
{
    ModalDialogScope modal;
    const Status opened = Platform::programStarter().open(path);
    if (opened)
        return;
    // The log gets the actual reason, while the user sees a general message.
    qCWarning(lcMainWindow).noquote() << opened.error();
    MainWindow::askUser(tr("Failed to open this file. Please check  if this file exists."), KtMsgBox::OkOnly,
                        tr("Open File"));
}

void BoardDrop::dropTool(const QString& key)
{
    // An empty key leaves the open popups alone; an unknown one is logged and still closes them
    // below.
    if (key.isEmpty())
        return;
    const QMap<QString, int> ids = m_pApp ? m_pApp->getButtonIds() : QMap<QString, int>();
    if (KtToolWidgetCenter* centre = m_window.getToolWidgetCenter(); centre && ids.contains(key))
        centre->dispatchTool(ids.value(key));
    else
        qCInfo(lcMainWindow) << "A dropped tool" << key << "names no command; nothing was started.";
    m_window.showSecondWidget(MainWindow::PopupCloseAll, false);
}

void BoardDrop::dropHtml(const QMimeData* data, const QPointF& point)
{
    if (!m_pModes)
        return;
    if (data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        // Image data that cannot be converted gives an empty QImage. The drop ends there and the
        // HTML text is not tried instead.
        if (picture.width() == 0 || picture.height() == 0)
            return;
        const QString path = writeTemporaryPicture(picture, QStringLiteral("png"));
        if (path.isEmpty()) {
            tell(tr("The picture from the web page could not be saved for the page; nothing was inserted."));
            return;
        }
        m_pModes->insertImage(path, centredOn(point, picture.size()), false);
        refreshThumbnail();
        return;
    }
    const QString html = data->html();
    if (!html.isEmpty())
        m_pModes->insertHtmlText(html, point, Q_CANVAS_ENUM::SceneDisplay_Main);
    refreshThumbnail();
}

void BoardDrop::dropUrls(const QMimeData* data, const QPointF& point)
{
    bool inserted = false;
    for (const QUrl& url : data->urls()) {
        const QString text = url.toString();
        QString file;
        // File URLs and bare absolute paths are both accepted, as some sources send a path without
        // a scheme.
        if (text.startsWith(QLatin1String("file://")))
            file = url.toLocalFile();
        else if (text.startsWith(QLatin1Char('/')))
            file = text;
        else
            continue;  // a web address: nothing of ours to put on the page
        // dropFile stands on the left so that it runs for every file. The other way round, the
        // first success would short-circuit the rest. All files of one drop land at the same
        // point.
        inserted = dropFile(file, point) || inserted;
    }
    // One refresh serves the whole drop; files that only went to the player do not change the page
    // and cause none.
    if (inserted)
        refreshThumbnail();
}

bool BoardDrop::dropFile(const QString& file, const QPointF& point)
{
    const QString type = Vorin::Common::CommonUtils::mimeTypeFromFileName(file);
    if (type.startsWith(QLatin1String("image")))
        return dropFilePicture(file, point);
    if (type.startsWith(QLatin1String("audio"))) {
        if (!m_pModes)
            return false;
        // The file manager's sounds keep the design offsets whatever the screen.
        m_pModes->insertAudio(file, QPointF(int(point.x() - kSoundOffsetX), int(point.y() - kSoundOffsetY)));
        return true;
    }
    // The type comes from the file name, so a name typed as plain binary data is handed to the
    // player as well. The result stays false because nothing was put on the page.
    if (type.startsWith(QLatin1String("video")) || type.startsWith(QLatin1String("application/octet-stream")))
        startMediaPlayer(file, point);
    return false;
}

// The cheap tests come first: size, limit and suffix are settled before any pixel is decoded, and
// only a picture that needs a scaled copy is read in full.
bool BoardDrop::dropFilePicture(const QString& file, const QPointF& point)
{
    const QSize size = PictureFile::shownSize(file);
    if (!size.isValid() || !m_pModes) {
        qCInfo(lcMainWindow) << "The dropped picture" << file << "cannot be read; nothing was inserted.";
        return false;
    }
    // Judged by its header: a picture this large would take gigabytes once decoded.
    if (!Platform::pictureSizeWithinLimit(size)) {
        tell(tr("The picture '%1' is too large for the page (%2 x %3 pixels); it was not inserted.")
                 .arg(QFileInfo(file).fileName())
                 .arg(size.width())
                 .arg(size.height()));
        return false;
    }
    const QString suffix = QFileInfo(file).suffix();
    // Taken out before the scaling below, which works on a single QImage and would keep just one
    // frame of an animation.
    if (suffix.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0) {
        m_pModes->insertDynamicImage(file, centredOn(point, size));
        return true;
    }
    // At a ratio of 2 on a page 1920 wide, a picture 1000 wide would become 2000, so the original
    // is fitted instead. At 0.5 it gets a copy 500 wide.
    const double ratio = m_window.getDragPixRatio();
    // A copy made smaller than the page is still fitted into it: no copy is made.
    if (ratio == 1.0 || largerThan(size * ratio, ModeService::pageArea(m_window.getBoard())))
        return insertPicture(file, size, point);

    QImageReader reader(file);
    // QImageReader applies the orientation stored in a file only when asked; without this, a photo
    // taken sideways could be copied lying on its side.
    reader.setAutoTransform(true);
    const QImage original = reader.read();
    if (original.isNull()) {
        qCInfo(lcMainWindow) << "The dropped picture" << file << "cannot be decoded:" << reader.errorString();
        return false;
    }
    const QImage scaled = original.scaled(QSize(int(original.width() * ratio), int(original.height() * ratio)),
                                          Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A format we read but cannot write keeps its scaled picture as PNG.
    QString copy = writeTemporaryPicture(scaled, suffix);
    if (copy.isEmpty())
        copy = writeTemporaryPicture(scaled, QStringLiteral("png"));
    if (copy.isEmpty()) {
        tell(tr("A scaled copy of '%1' could not be saved for the page; it was not inserted.")
                 .arg(QFileInfo(file).fileName()));
        return false;
    }
    // The copy's real size is passed on, since cutting to whole pixels and keeping the aspect
    // ratio can make it differ slightly from size * ratio.
    return insertPicture(copy, scaled.size(), point);
}

QString BoardDrop::writeTemporaryPicture(const QImage& picture, const QString& suffix) const
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    const QString folder = files ? files->getTempPath() : QString();
    // mkpath also succeeds when the folder already exists, so this fails only when no folder is
    // known or it cannot be made.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lcMainWindow) << "There is no folder for temporary pictures:" << folder;
        return {};
    }
    // A new UUID for each picture keeps one drop from overwriting the file of another. This class
    // does not delete the file afterwards.
    const QString path = folder + QLatin1Char('/') + createUuidString() + QLatin1Char('.') + suffix;
    const Status written = PictureFile::write(picture, path);
    if (!written) {
        qCWarning(lcMainWindow).noquote() << written.error();
        return {};
    }
    return path;
}

void BoardDrop::startMediaPlayer(const QString& path, const QPointF& point) const
{
    Board* board = m_window.getBoard();
    // Without a board the scene point cannot be turned into a screen position, so the player
    // starts without a given place.
    if (!board) {
        KtResourceKinds::startMediaPlayer(path);
        return;
    }
    // mapFromScene answers in viewport coordinates, so the viewport has to do the second step;
    // mapping from the board itself would be off by its frame.
    const QPoint global = board->viewport()->mapToGlobal(board->mapFromScene(point));
    const QScreen* screen = QGuiApplication::screenAt(global);
    // screenAt gives null for a point outside all screens, for instance in a gap between two
    // monitors; the screen under the cursor then stands in.
    const QRect area = screen ? screen->geometry() : KtScreenProbe::screenUnderCursor();
    KtResourceKinds::startMediaPlayer(path, FilmPlayerPlace::around(global, area));
}

void BoardDrop::reportPersonalResource(const QString& path) const
{
    // The closing slash of the folder name keeps a sibling such as MyResourcesOld from matching.
    const QString personal = Platform::dataLocation() + QLatin1String(kPersonalResourcesFolder);
    if (!path.contains(personal))
        return;
    if (KtPageResourceWidget* resources = m_window.getPageResourceWidget())
        resources->addMySourcesPath(path);
}

void BoardDrop::refreshThumbnail() const
{
    KtPageNavigationWidget* pages = m_window.getPageNavigationWidget();
    // A hidden page list is left as it is, which saves drawing a thumbnail nobody sees.
    if (pages && pages->isVisible())
        pages->refreshCurrentThumbnail();
}

void BoardDrop::tell(const QString& text)
{
    // The same text goes to the log, because the message on the screen closes by itself.
    qCWarning(lcMainWindow).noquote() << text;
    KtTimeMsgBox::instance()->showMessage(text, -1000, -1000);
}
