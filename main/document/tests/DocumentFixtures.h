#pragma once
// What the document tests share: element records written by hand, file helpers and the runners
// of the test classes of this binary.

#include "testsupport/ZipFixtures.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Fixtures {

// Flat element records as the engine makes them ("type" and "figureType" as JSON numbers).
QString inkRecord(const QString& id, int segments = 3);
QString imageRecord(const QString& id, const QString& source);
QString textRecord(const QString& id, const QString& content);
QString figureRecord(const QString& id, int figureType);
QString groupRecord(const QString& id);

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Every file below folder (hidden ones included) with its content, by relative path.
QMap<QString, QByteArray> snapshot(const QString& folder);

// The entry names of a zip, in its order.
QStringList zipEntryNames(const QString& path);

} // namespace Fixtures

