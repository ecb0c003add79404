#pragma once
// Hands a picture to the board program: a PNG in the board's "Cache/Temp" folder (made as needed),
// named by a fresh UUID or by the caller, then "1;<file name>" on the tool link, after "2;" when
// it goes to a new page. The packets go out only once the file is whole; a picture that could not
// be written, or a name the board could not take, sends nothing. Each failure is logged with its
// reason. GUI thread.

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

class KtTcpSocket;
class QImage;

namespace ToolPictureHandOver {

inline constexpr char kTempFolder[] = "/Cache/Temp";

// Where the board puts the picture: on the page it shows, or on a new page after it.
enum class Page { Current, New };

// The board's exchange folder, made as needed, or why it could not be made.
Result<QString> exchangeFolder();

// A name the board can find in the exchange folder from the packet: not empty, printable ASCII
// only (the packet is Latin-1, the board reads UTF-8), no folder step ("/", "\", ".."), no ";"
// (the packet's field separator).
bool isPlainFileName(const QString& name);

// Writes `bytes` whole into the exchange folder as `fileName` (an earlier file of that name is
// replaced only once the new one is complete). The file's path, or why nothing was written.
Result<QString> writeFile(const QString& fileName, const QByteArray& bytes);

// The file name sent, or why nothing was sent.
Result<QString> sendPicture(const QImage& picture, KtTcpSocket& link, Page page = Page::Current);
// The same under the caller's `fileName` (a plain file name ending in ".png").
Result<QString> sendPicture(const QImage& picture, const QString& fileName, KtTcpSocket& link,
                            Page page = Page::Current);

// What a hand-over in the background ended with: the file name sent, or why nothing was sent.
using Done = std::function<void(const Result<QString>&)>;

// As sendPicture under a fresh name, with the PNG made and written on a worker thread, so that the
// calling thread goes on at once (a player showing video would stall for the encoding of a large
// frame). The folder is made and checked here; the packets are queued from the event loop once
// the file is whole, unless `link` is gone by then. `done`, when given, is called there too.
void sendPictureInBackground(const QImage& picture, KtTcpSocket& link, Page page = Page::Current, Done done = {});

} // namespace ToolPictureHandOver
