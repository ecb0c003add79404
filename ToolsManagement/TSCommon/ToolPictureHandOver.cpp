/*
 * Encodes a picture as PNG, writes it into the exchange folder and then queues the packets that
 * name it. The packets come last because they carry only the file name, so the file has to be
 * complete by then. The direct way does all of this on the calling thread. The background way
 * settles the path there, encodes and writes on a pool thread, and returns to the application's
 * thread for the link and the callback. A step that fails ends the chain, and its reason travels
 * up in the Result.
 */
#include "ToolPictureHandOver.h"

#include "KtTcpSocket.h"
#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkPayload.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <QUuid>

namespace ToolPictureHandOver {
namespace {

// Logs the reason where it arises. Callers further up pass the error on with Result::fail or
// return it as it is; calling this again would log it twice and wrap the sentence in itself.
template <typename T>
Result<T> failed(const QString& why)
{
    const QString message = QStringLiteral("The picture could not be handed to the board: %1. Nothing was sent.").arg(why);
    qCWarning(lcTSCommon).noquote() << message;
    return Result<T>::fail(message);
}

} // namespace

Result<QString> exchangeFolder()
{
    // The constant brings its own leading slash. mkpath also succeeds when the folder is already
    // there, so this can run for each picture.
    const QString folder = ToolProcess::boardCacheFolder() + QLatin1String(kTempFolder);
    if (!QDir().mkpath(folder))
        return failed<QString>(QStringLiteral("the folder '%1' could not be made").arg(folder));
    return Result<QString>::ok(folder);
}

bool isPlainFileName(const QString& name)
{
    if (!ToolProcess::isPlainName(name) || name.contains(QLatin1Char(';')))
        return false;
    for (const QChar c : name) {
        // Space (0x20) to tilde (0x7e) pass: "page 1.png" is accepted, while a name with "é"
        // (0xe9) or a tab (0x09) is refused.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

namespace {

// Writes `bytes` whole as `path` (an earlier file is replaced only once the new one is complete).
// Any thread.
Result<QString> writeWhole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile collects the bytes in a temporary file, which is dropped with this object if it
    // was not committed.
    QSaveFile file(path);
    // The chain stops at the first failure, so a short write does not reach the commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !Platform::commitWhole(file))
        return failed<QString>(QStringLiteral("'%1' could not be written (%2)").arg(file.fileName(), file.errorString()));
    return Result<QString>::ok(file.fileName());
}

// The picture as PNG bytes at the default quality. Any thread.
Result<QByteArray> encodePng(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return failed<QByteArray>(QStringLiteral("the picture could not be encoded as PNG"));
    return Result<QByteArray>::ok(png);
}

// Where a picture named `fileName` goes: checked and made on the calling thread (the board's name
// that the folder follows belongs to it).
Result<QString> pathFor(const QString& fileName)
{
    // Checked before the folder is made, so a refused name leaves nothing on disk.
    if (!isPlainFileName(fileName))
        return failed<QString>(QStringLiteral("'%1' is no plain file name").arg(fileName));
    const Result<QString> folder = exchangeFolder();
    if (!folder)
        return folder;
    return Result<QString>::ok(folder.value() + QLatin1Char('/') + fileName);
}

void announce(KtTcpSocket& link, const QString& fileName, Page page)
{
    // The order in the queue matters: the new page has to be there before the picture that goes on
    // it.
    if (page == Page::New)
        link.enqueuePacket(Platform::ToolLink::newPagePayload());
    link.enqueuePacket(Platform::ToolLink::picturePayload(fileName));
}

QString freshPngName()
{
    // A UUID of 36 hexadecimal digits and hyphens plus ".png" gives 40 characters, which pass
    // isPlainFileName.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(".png");
}

} // namespace

Result<QString> writeFile(const QString& fileName, const QByteArray& bytes)
{
    const Result<QString> path = pathFor(fileName);
    return path ? writeWhole(path.value(), bytes) : path;
}

Result<QString> sendPicture(const QImage& picture, KtTcpSocket& link, Page page)
{
    return sendPicture(picture, freshPngName(), link, page);
}

Result<QString> sendPicture(const QImage& picture, const QString& fileName, KtTcpSocket& link, Page page)
{
    if (picture.isNull())
        return failed<QString>(QStringLiteral("there is no picture"));
    const Result<QByteArray> png = encodePng(picture);
    if (!png)
        return Result<QString>::fail(png.error());
    const Result<QString> written = writeFile(fileName, png.value());
    if (!written)
        return written;
    announce(link, fileName, page);
    // The bare name, as in the packet; writeFile's result holds the whole path.
    return Result<QString>::ok(fileName);
}

// A null picture or a failed path is reported to `done` before this function returns; later
// results come through the event loop. Callers must be ready for both.
void sendPictureInBackground(const QImage& picture, KtTcpSocket& link, Page page, Done done)
{
    const QString fileName = freshPngName();
    // Calling an empty std::function throws, so each outcome goes through this wrapper, which
    // holds its own copy of the callback.
    const auto finish = [done](const Result<QString>& result) {
        if (done)
            done(result);
    };
    if (picture.isNull()) {
        finish(failed<QString>(QStringLiteral("there is no picture")));
        return;
    }
    const Result<QString> path = pathFor(fileName);
    if (!path) {
        finish(path);
        return;
    }
    // The link may be destroyed while the worker runs; the pointer then turns null. The worker
    // only carries it along, and it is tested on the application's thread.
    QPointer<KtTcpSocket> guarded(&link);
    // The worker holds a shallow copy; the caller's picture may change meanwhile.
    QThreadPool::globalInstance()->start([picture, file = path.value(), fileName, guarded, page, finish] {
        // When encoding fails no file is written, and the encoder's error becomes the result.
        const Result<QByteArray> png = encodePng(picture);
        const Result<QString> written =
            png ? writeWhole(file, png.value()) : Result<QString>::fail(png.error());
        // Back on the application's thread: the link and the caller's state belong to it.
        QMetaObject::invokeMethod(
            qApp,
            [written, fileName, guarded, page, finish] {
                if (!written) {
                    finish(written);
                    return;
                }
                // The picture's file is already complete here and stays in the folder; only the
                // packets are left out.
                if (!guarded) {
                    finish(failed<QString>(QStringLiteral("the link to the board ended before '%1' was written")
                                               .arg(fileName)));
                    return;
                }
                // Queued before the callback runs, so `done` hears of success only once the
                // packets are in the link's queue.
                announce(*guarded, fileName, page);
                finish(Result<QString>::ok(fileName));
            },
            Qt::QueuedConnection);
    });
}

} // namespace ToolPictureHandOver
