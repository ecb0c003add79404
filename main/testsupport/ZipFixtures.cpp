/*
 * Writes the entries into a new zip in the order given, checking each step.
 */
#include "testsupport/ZipFixtures.h"

#include <QTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace Fixtures {

void writeZip(const QString& path, const ZipEntries& entries)
{
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)));
        QCOMPARE(file.write(entry.second), qint64(entry.second.size()));
        file.close();
        // Closing completes the entry, so its error is read afterwards; a failed check returns
        // with the remaining entries unwritten.
        QCOMPARE(file.getZipError(), 0);
    }
    zip.close();
    QCOMPARE(zip.getZipError(), 0);
}

} // namespace Fixtures
