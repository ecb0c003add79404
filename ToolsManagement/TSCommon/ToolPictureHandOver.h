#pragma once
// Hands a picture to the board program: a PNG named by a fresh UUID in the board's "Cache/Temp"
// folder (made as needed), then "1;<file name>" on the tool link. The packet goes out only once the
// file is whole; a picture that could not be written sends nothing.

#include "platform/Result.h"

#include <QString>

class KtTcpSocket;
class QImage;

namespace ToolPictureHandOver {

inline constexpr char kTempFolder[] = "/Cache/Temp";

// The file name sent, or why nothing was sent.
Result<QString> sendPicture(const QImage& picture, KtTcpSocket& link);

} // namespace ToolPictureHandOver
