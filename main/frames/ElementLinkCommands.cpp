/*
 * Follows the link stored on a canvas element, places a dialog next to a bar, and copies an
 * element's file into a resource folder. executeLink reads the link's kind and value, then hands
 * files and web addresses to helpers that end at the platform's program starter, while page
 * numbers are range-checked and go back through a callback. A file link has to pass whyNotOpenable
 * before it is opened. Failures become translated sentences, which are either shown to the user
 * here or returned in a Status for the caller to show.
 */
#include "frames/ElementLinkCommands.h"

#include "core/ProgramFlags.h"
#include "frames/FrameUtils.h"
#include "frames/FramesLog.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/IMediaElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include "platform/ProgramStarter.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QWidget>

namespace ElementLinkCommands {
namespace {

// Free functions have no class context for translation, so the context is given here by name.
// Translations are looked up under that exact string; renaming it would leave these messages
// untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("ElementLinkCommands", text);
}

void tell(const QString& message)
{
    qCWarning(lcFrames).noquote() << message;
    KtTimeMsgBox::instance()->showMessage(message, -1000, -1000);
}

// Kinds the desktop would run rather than show.
const char* const kRunnableTypes[] = {
    "application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
    "application/x-shellscript", "application/x-desktop", "application/x-ms-dos-executable",
    "application/x-msdownload", "application/x-msi", "application/java-archive", "application/x-java-jnlp-file",
    "text/x-python", "text/x-python3", "application/x-perl", "text/x-perl", "application/x-ruby",
    "application/x-php", "application/x-appimage", "application/vnd.appimage", "application/x-csh",
    "application/x-bat", "application/x-ms-shortcut", "text/x-script.python",
};

bool startsWithShebang(const QString& path)
{
    // Two bytes are enough to tell: a file beginning "#!/bin/sh" matches, while an empty or
    // one-byte file, or one that cannot be opened, gives false.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

// The path is taken by value because it is replaced when the stored location no longer exists. The
// stored path wins; besidePackage is asked only when nothing is found there.
void openFileLink(QString path, const std::function<QString(const QString&)>& besidePackage)
{
    if (!QFileInfo::exists(path)) {
        path = besidePackage(path);
        qCDebug(lcFrames) << "ktf link filePathName:" << path;
    }
    const QFileInfo info(path);
    // The lookup beside the document may also come back empty or with a path that does not exist,
    // so the result is tested again before use.
    if (path.isEmpty() || !info.exists()) {
        tell(tr("The linked file '%1' is gone, and no file of that name lies beside the document. Nothing was opened.")
                 .arg(info.fileName()));
        return;
    }
    // This check runs after the fallback, so a file found beside the document is judged like one
    // at its stored path. An empty answer means there is no objection and the open goes ahead.
    if (const QString why = whyNotOpenable(info.absoluteFilePath()); !why.isEmpty()) {
        qCWarning(lcFrames).noquote() << why;
        ModalDialogScope modal;
        KtMsgBox::showMsg(why, KtMsgBox::OkOnly, KtMsgBox::tr("Sprel Pro"));
        return;
    }
    if (const Status opened = Platform::programStarter().open(info.absoluteFilePath()); !opened)
        tell(opened.error());
}

void openWebLink(const QString& typed)
{
    // The scheme is added before parsing because QUrl would otherwise read a bare host name as a
    // relative path, with no host at all.
    const QUrl url(webAddress(typed), QUrl::TolerantMode);
    if (!url.isValid()) {
        tell(tr("The link '%1' is no valid web address. Nothing was opened.").arg(typed));
        return;
    }
    if (const Status opened = Platform::programStarter().open(url.toString()); !opened)
        tell(opened.error());
}

} // namespace

QString webAddress(const QString& typed)
{
    if (typed.startsWith(QLatin1String("http://")) || typed.startsWith(QLatin1String("https://")))
        return typed;
    return QStringLiteral("http://") + typed;
}

QString whyNotOpenable(const QString& path)
{
    const QFileInfo info(path);
    const QString refused = tr("The linked file '%1' is a program or a script. For safety it was not opened.")
                                .arg(info.fileName());
    // This comes before the permission test because a folder usually has its execute bit set and
    // would otherwise be reported as a program. A path that does not exist ends here too.
    if (!info.isFile())
        return tr("The link '%1' names no file. Nothing was opened.").arg(info.fileName());
    // Execute permission alone is enough to refuse, so a document carrying that bit is refused as
    // well. Desktop entries are matched by suffix because they can start a program without having
    // the bit.
    if (info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0
        || startsWithShebang(path))
        return refused;
    const QMimeDatabase mimes;
    // Name and content are looked up separately because either can miss what the other shows: a
    // script without a telling first line may be known only by its suffix, a renamed program only
    // by its bytes. One match is enough to refuse, and inherits also covers subtypes of a listed
    // type.
    const QMimeType byName = mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    const QMimeType byContent = mimes.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    for (const char* runnable : kRunnableTypes)
        if (byName.inherits(QLatin1String(runnable)) || byContent.inherits(QLatin1String(runnable)))
            return refused;
    return QString();
}

void executeLink(const IElement* element, const Board* board,
                 const std::function<QString(const QString&)>& besidePackage,
                 const std::function<void(int)>& gotoPage)
{
    // followLinkOf passes null when the frame has no current item or its item is not an IElement;
    // there is then no link to follow and nothing is reported.
    if (!element)
        return;
    qCDebug(lcFrames) << "all link types:";
    qCDebug(lcFrames) << "Q_CANVAS_ENUM::ActionType_LinkToFile:" << int(Q_CANVAS_ENUM::ActionType_LinkToFile);
    qCDebug(lcFrames) << "Q_CANVAS_ENUM::ActionType_LinkToPage:" << int(Q_CANVAS_ENUM::ActionType_LinkToPage);
    qCDebug(lcFrames) << "Q_CANVAS_ENUM::ActionType_LinkWebsite:" << int(Q_CANVAS_ENUM::ActionType_LinkWebsite);
    const int kind = element->linkActionType();
    const QVariant value = element->linkActionValue();
    qCDebug(lcFrames) << "item link type" << kind;
    qCDebug(lcFrames) << "item link value" << value.toString();
    switch (kind) {
    case Q_CANVAS_ENUM::ActionType_LinkToFile:
        openFileLink(value.toString(), besidePackage);
        break;
    case Q_CANVAS_ENUM::ActionType_LinkWebsite:
        openWebLink(value.toString());
        break;
    case Q_CANVAS_ENUM::ActionType_LinkToPage: {
        const int page = value.toInt();
        // Without a board the count is 0, so no page passes the test below. With 5 slides, pages 1
        // to 5 pass while 0 and 6 are refused; a value that is not a number converts to 0 and is
        // refused as well.
        const int pages = board ? board->slides().size() : 0;
        if (page < 1 || page > pages) {
            tell(tr("The link goes to page %1, but the document has %2 pages.").arg(page).arg(pages));
            return;
        }
        gotoPage(page);
        break;
    }
    default:
        break;
    }
}

void placeBesideBar(QWidget* dialog, const QWidget* bar, const QWidget* board)
{
    if (!dialog || !bar || !board)
        return;
    // The corner goes through screen coordinates because the bar and the board have different
    // origins. A bar 200 wide at screen (100, 50) has its corner at (300, 50); for a board at (10,
    // 20) the dialog moves to (290, 30). ensureVisible has to follow the move, since it works on
    // the new position.
    const QPoint corner = bar->mapToGlobal(QPoint(bar->width(), 0));
    dialog->move(board->mapFromGlobal(corner));
    ensureVisible(dialog);
}

// attachSound starts with false, so a request that no receiver answers is reported as a failure
// too.
void reportSoundAttached(bool ok, const QString& path)
{
    if (ok) {
        qCDebug(lcFrames) << "item insert sound file ok";
        return;
    }
    qCDebug(lcFrames) << "item insert sound file failed";
    tell(tr("The sound '%1' could not be copied into the document. The element keeps its sound.")
             .arg(QFileInfo(path).fileName()));
}

QString resourceFileOf(const QGraphicsItem* item)
{
    if (!item)
        return QString();
    // The type number selects the cast and the cast confirms it; an item whose class does not
    // match its number falls through to the empty string.
    switch (item->type()) {
    case Q_CANVAS_ENUM::ElementType_Image:
        if (const auto* picture = dynamic_cast<const PictureElemnt*>(item))
            return picture->imageSource();
        break;
    case Q_CANVAS_ENUM::ElementType_Video:
    case Q_CANVAS_ENUM::ElementType_Audio:
        if (const auto* media = dynamic_cast<const IMediaElement*>(item))
            return media->mediaDetail().strFilePath;
        break;
    default:
        break;
    }
    return QString();
}

Status saveToResources(const QString& resourceFile, const QGraphicsItem* picture, const QString& target)
{
    const QString name = QFileInfo(target).fileName();
    const QString folder = QFileInfo(target).absolutePath();
    // mkpath also succeeds when the folder already exists. A folder made here remains even if a
    // later step fails.
    if (!QDir().mkpath(folder))
        return Status::fail(tr("Could not save '%1' to the resource library: the folder '%2' cannot be made. Nothing was saved.")
                                .arg(name, QDir::toNativeSeparators(folder)));
    // This test protects the pixmap path below: QFile::copy refuses an existing target by itself,
    // but QPixmap::save would overwrite it.
    if (QFile::exists(target))
        return Status::fail(tr("Could not save '%1' to the resource library: a file of that name is there already. Nothing was saved.")
                                .arg(name));
    if (QFile::exists(resourceFile)) {
        if (!QFile::copy(resourceFile, target))
            return Status::fail(tr("Could not save '%1' to the resource library: the file could not be written. Nothing was saved.")
                                    .arg(name));
        return Status::ok();
    }
    // A picture whose file is gone still has its picture.
    const auto* element = dynamic_cast<const PictureElemnt*>(picture);
    if (!element)
        return Status::fail(tr("Could not save '%1' to the resource library: the element's file is gone. Nothing was saved.")
                                .arg(name));
    // With no format given, save chooses it from the target's suffix, so a name without a known
    // image suffix fails here.
    if (element->pixmap().isNull() || !element->pixmap().save(target))
        return Status::fail(tr("Could not save '%1' to the resource library: the picture could not be written. Nothing was saved.")
                                .arg(name));
    return Status::ok();
}

} // namespace ElementLinkCommands
