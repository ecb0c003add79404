#pragma once
// The class roster file (".cls"): one XML document in UTF-8, without a byte-order mark, indenting
// or line breaks between its elements:
//   <?xml version="1.0"?><ClassRoom><ClassName>..</ClassName><Groups>2</Groups><Students>
//   <Student><ID>..</ID><FName>..</FName><LName>..</LName><GNo>1</GNo><DNo>4</DNo></Student>
//   ...</Students></ClassRoom> and one line break (LF here; reading takes CR LF too).
// A student's login time and note are not stored.

#include <QByteArray>
#include <QString>

class KtClassRoom;

// The roster document of the room.
QString classRoomToXml(const KtClassRoom& room);

// A new room (the caller owns it and the students in its list) read from the document text. What
// cannot be read keeps its default: an empty name, group count 0, no students; a student without
// group or device is in group 1 with device 1; a number that is no number reads as 0. The reading
// never stops early on its own: a malformed, truncated or foreign document gives what was read up
// to the fault. `error`, when given, becomes empty when the document read without a fault, else
// the reason; a document that declares entities is not read at all.
KtClassRoom* classRoomFromXml(const QString& text, QString* error = nullptr);

// The text of a roster file's bytes: the bytes up to the first NUL byte, as UTF-8.
QString rosterTextFromBytes(const QByteArray& bytes);
