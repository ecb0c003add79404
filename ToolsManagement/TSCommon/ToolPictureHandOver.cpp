#include "ToolPictureHandOver.h"

#include "KtTcpSocket.h"
#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "platform/messages/ToolLinkPayload.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUuid>

namespace ToolPictureHandOver {

Result<QString> sendPicture(const QImage& picture, KtTcpSocket& link)
{
    const QString folder = ToolProcess::boardDataFolder() + QLatin1String(kTempFolder);
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(".png");
    const auto failed = [&](const QString& why) {
        const QString message =
            QStringLiteral("The picture could not be handed to the board: %1. Nothing was sent.").arg(why);
        qCWarning(lcTSCommon).noquote() << message;
        return Result<QString>::fail(message);
    };
    if (picture.isNull())
        return failed(QStringLiteral("there is no picture"));
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("the folder '%1' could not be made").arg(folder));
    QSaveFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("'%1' could not be written (%2)").arg(file.fileName(), file.errorString()));
    if (!picture.save(&file, "PNG") || !file.commit())
        return failed(QStringLiteral("'%1' could not be written (%2)").arg(file.fileName(), file.errorString()));
    link.enqueuePacket(Platform::ToolLink::picturePayload(name));
    return Result<QString>::ok(name);
}

} // namespace ToolPictureHandOver
