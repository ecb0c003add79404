#include "ToolPictureHandOver.h"

#include "KtTcpSocket.h"
#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkPayload.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUuid>

namespace ToolPictureHandOver {
namespace {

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
    const QString folder = ToolProcess::boardDataFolder() + QLatin1String(kTempFolder);
    if (!QDir().mkpath(folder))
        return failed<QString>(QStringLiteral("the folder '%1' could not be made").arg(folder));
    return Result<QString>::ok(folder);
}

bool isPlainFileName(const QString& name)
{
    if (!ToolProcess::isPlainName(name) || name.contains(QLatin1Char(';')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

Result<QString> writeFile(const QString& fileName, const QByteArray& bytes)
{
    if (!isPlainFileName(fileName))
        return failed<QString>(QStringLiteral("'%1' is no plain file name").arg(fileName));
    const Result<QString> folder = exchangeFolder();
    if (!folder)
        return folder;
    QSaveFile file(folder.value() + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed<QString>(QStringLiteral("'%1' could not be written (%2)").arg(file.fileName(), file.errorString()));
    return Result<QString>::ok(file.fileName());
}

Result<QString> sendPicture(const QImage& picture, KtTcpSocket& link, Page page)
{
    return sendPicture(picture, QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(".png"), link, page);
}

Result<QString> sendPicture(const QImage& picture, const QString& fileName, KtTcpSocket& link, Page page)
{
    if (picture.isNull())
        return failed<QString>(QStringLiteral("there is no picture"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return failed<QString>(QStringLiteral("the picture could not be encoded as PNG"));
    const Result<QString> written = writeFile(fileName, png);
    if (!written)
        return written;
    if (page == Page::New)
        link.enqueuePacket(Platform::ToolLink::newPagePayload());
    link.enqueuePacket(Platform::ToolLink::picturePayload(fileName));
    return Result<QString>::ok(fileName);
}

} // namespace ToolPictureHandOver
