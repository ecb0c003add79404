#pragma once
// Zip files written entry by entry, for tests of what unpacking and opening refuse.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Fixtures {

using ZipEntries = QList<QPair<QString, QByteArray>>;
// A zip written with exactly these entry names (UTF-8), in this order; a failure fails the test.
void writeZip(const QString& path, const ZipEntries& entries);

} // namespace Fixtures
