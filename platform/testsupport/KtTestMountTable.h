#pragma once
// Mount tables of the tests' own, in the form of /proc/self/mountinfo, for the device watcher.
// The kernel's table changes at once: a fixture is replaced whole, by a rename, never rewritten
// in place (a watcher could read it half written).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <cstdio>

namespace KtTests {

// Lines of a mount table as the kernel writes them.
inline const QByteArray kRootMount = "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n";
inline const QByteArray kStickMount =
    "40 28 8:17 / /media/teacher/STICK rw,nosuid,nodev shared:10 master:1 - vfat /dev/sdb1 rw,uid=1000\n";
inline const QByteArray kTmpfsMount = "41 28 0:50 / /media/teacher/scratch rw,relatime shared:11 - tmpfs tmpfs rw\n";

inline void replaceMountTable(const QString& path, const QByteArray& table)
{
    QFile next(path + QStringLiteral(".next"));
    QVERIFY(next.open(QIODevice::WriteOnly));
    QCOMPARE(next.write(table), qint64(table.size()));
    next.close();
    QVERIFY(std::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
}

} // namespace KtTests
