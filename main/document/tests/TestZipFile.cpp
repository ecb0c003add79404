/*
 * Saves lesson folders as zip packages and opens them again through KtZipFile, checking the
 * returned Status as well as what is left on disk. Each test works in a fresh temporary folder
 * made by init, and at builds the paths inside it. Bad packages start as valid ones from writeZip;
 * the helpers at the top then change their bytes in place. A failing call must return an error
 * that says what went wrong, and where a snapshot was taken beforehand, the folder must still
 * equal it afterwards. Slots ending in _data supply the rows for the test of the same name.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "core/CoreConstants.h"
#include "document/KtDocumentConstants.h"
#include "document/KtZipFile.h"
#include "platform/FileSizeLimit.h"
#include "platform/Folders.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfileinfo.h>

using namespace Fixtures;

// Lets the type travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Fixtures::ZipEntries)

namespace {

// Random bytes hardly deflate, so the packed size stays close to size. The fixed seed gives the
// same bytes on each run, and different seeds give contents that can be told apart.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    // Leaving the bytes unset is fine because the loop writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Text that deflates well, so that a flipped byte lands in the middle of a compressed stream.
QByteArray pageText(int size)
{
    QByteArray text;
    // Adds whole lines until size is reached, so the result can run past size by part of a line.
    // The rising id keeps the lines from being identical; the points wrap, for example i = 200
    // gives 1400 % 1000 = 400.
    for (int i = 0; text.size() < size; ++i)
        text += "<Ink id=\"" + QByteArray::number(i) + "\" points=\"" + QByteArray::number(i * 7 % 1000) + ",1\"/>\n";
    return text;
}

// What hostilePackage does to the package after writing it. NotZip writes plain text instead and
// ignores the entries of the row.
enum class Mangle { None, Truncate, NotZip, DamageData };

void putLittleEndian32(QByteArray& bytes, int at, quint32 value)
{
    // Lowest byte first, as zip headers store numbers: 1000 (0x3E8) becomes E8 03 00 00. The four
    // bytes must already exist, so that the length of the zip stays the same.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

int readLittleEndian16(const QByteArray& bytes, int at)
{
    // The uchar casts keep a byte above 0x7F from turning negative where char is signed. The shift
    // binds tighter than the or: E8 03 gives 232 | 768 = 1000.
    return uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8;
}

// Makes the local header and the central directory of the entry name claim size bytes.
void claimSize(QByteArray& zip, const QByteArray& name, quint32 size)
{
    // Offsets counted from the signature; they differ between the local header and the directory
    // header. sizeAt is the unpacked size. The packed size is left alone, so the data can still be
    // found and read.
    struct Header { const char* signature; int nameLength; int nameAt; int sizeAt; };
    for (const Header& h : {Header{"PK\x03\x04", 26, 30, 22}, Header{"PK\x01\x02", 28, 46, 24}}) {
        // The signature may also turn up by chance within packed data, so a match counts only if
        // the name behind it fits too. The search goes on after the four signature bytes and ends
        // when indexOf returns -1.
        for (int at = zip.indexOf(h.signature); at >= 0; at = zip.indexOf(h.signature, at + 4)) {
            if (zip.mid(at + h.nameAt, readLittleEndian16(zip, at + h.nameLength)) == name)
                putLittleEndian32(zip, at + h.sizeAt, size);
        }
    }
}

void putLittleEndian16(QByteArray& bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// Adds a directory entry for each of names (each as long as the name of the zip's first entry)
// that points at the first entry's data, as a zip bomb of overlapping entries does.
void addEntriesSharingData(QByteArray& zip, const QList<QByteArray>& names)
{
    // The end record closes the zip, so it is searched for from the back. The directory begins at
    // its first header.
    const int end = zip.lastIndexOf("PK\x05\x06");
    const int directory = zip.indexOf("PK\x01\x02");
    // A directory header is 46 fixed bytes plus name, extra field and comment. For "a.bin" with
    // neither extra field nor comment that is 46 + 5 = 51.
    const int headerSize = 46 + readLittleEndian16(zip, directory + 28) + readLittleEndian16(zip, directory + 30)
        + readLittleEndian16(zip, directory + 32);
    const QByteArray first = zip.mid(directory, headerSize);
    QByteArray added;
    for (const QByteArray& name : names) {
        QByteArray copy = first;
        // The new name overwrites the old one byte for byte, so the name length in the copied
        // header stays right. The copied offset of the local header is what makes the new entry
        // read the first one's data.
        copy.replace(46, name.size(), name);
        added += copy;
    }
    zip.insert(end, added);
    // The insertion pushed the end record back by added.size(), so its fields are now found from
    // there. One entry plus four names gives 5, which goes into both count fields.
    const int count = readLittleEndian16(zip, end + added.size() + 10) + names.size();
    putLittleEndian16(zip, end + added.size() + 8, quint16(count));
    putLittleEndian16(zip, end + added.size() + 10, quint16(count));
    // The directory grew, so its size is written anew. Its start offset stays valid, because the
    // new headers were inserted behind that start.
    putLittleEndian32(zip, end + added.size() + 12, quint32(end + added.size() - directory));
}

// Puts byte in the place of the first from in the entry name `name`, in both of its headers.
void patchName(QByteArray& zip, const QByteArray& name, char from, char byte)
{
    // from must occur in name, as its index is used unchecked. One byte replaces one byte, so no
    // length or offset in the zip has to change.
    QByteArray patched = name;
    patched[name.indexOf(from)] = byte;
    // Covers each place where the name stands, so the local header and the directory agree. Were
    // only one patched, the package could be refused for the mismatch instead of the character.
    for (int at = zip.indexOf(name); at >= 0; at = zip.indexOf(name, at + 1))
        zip.replace(at, name.size(), patched);
}

} // namespace

Q_DECLARE_METATYPE(Mangle)

class TestZipFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no run sees
    // the files of another.
    void init();
    void packAndUnpack();
    void packageNameAndReplacement();
    void emptyFolders();
    void failedSaveKeepsOldPackage();
    void missingFolderIsNotSaved();
    void unpackReplacesAndReportsWhatItCannotWrite();
    void folderEntriesAndBackslashes();
    void failedUnpackTakesBackWhatItCreated();
    void manyEntriesAsInOrder_data();
    void manyEntriesAsInOrder();
    void sizeThatLiesIsNotBelieved();
    void hostilePackage_data();
    void hostilePackage();
    void overlappingEntriesAreRefused();
    void expansionRatio_data();
    void expansionRatio();
    void controlCharactersInNames_data();
    void controlCharactersInNames();
    void limitsFromSettings();

private:
    QString at(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    void makeLesson(const QString& folder);
    // Owns the folder: replacing or destroying it removes the folder with all that the test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestZipFile::init()
{
    // Assigning the new folder destroys the previous one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Builds a lesson with the cases that packing must tell apart: a nested folder, a file name beyond
// ASCII, Windows line ends, a hidden file, a hidden folder and a folder that holds no files.
void TestZipFile::makeLesson(const QString& folder)
{
    writeBytes(folder + "/Board.xml", "<Board>\r\n</Board>\r\n");
    writeBytes(folder + "/Slides/a1", pageText(50000));
    writeBytes(folder + "/Slides/a1.rels", "<Relationships/>");
    writeBytes(folder + QString::fromUtf8("/Resources/sub/图片 ä.png"), noise(100000, 1));
    writeBytes(folder + "/.hidden", "not packed");
    writeBytes(folder + "/.cache/x", "not packed");
    QDir(folder).mkpath("Empty/Inner");
}

void TestZipFile::packAndUnpack()
{
    makeLesson(at("lesson"));
    QMap<QString, QByteArray> expected = snapshot(at("lesson"));
    // Hidden files, and files in hidden folders, must not reach the package, so they are taken out
    // of what is expected.
    expected.remove(".hidden");
    expected.remove(".cache/x");

    const Status saved = KtZipFile::persistantDocument(at("lesson"), QString());
    QVERIFY2(saved, qPrintable(saved.error()));
    // A successful save uses up the folder: only the package remains.
    QVERIFY(!QFileInfo::exists(at("lesson")));
    QStringList names = zipEntryNames(at("lesson.KTF"));
    names.sort();
    // QMap returns its keys in ascending order, hence the sort of the names before the comparison.
    QCOMPARE(names, expected.keys());

    QuaZip zip(at("lesson.KTF"));
    zip.setFileNameCodec("UTF-8");
    QVERIFY(zip.open(QuaZip::mdUnzip));
    // Method 8 is deflate. Each entry must use it, even the noise picture that gains nothing from
    // it.
    for (const QuaZipFileInfo64& info : zip.getFileInfoList64())
        QCOMPARE(int(info.method), 8);
    zip.close();

    // Neither open nor deep exists yet, so unpacking has to create the whole path.
    const Status opened = KtZipFile::expandZipToDir(QFile(at("lesson.KTF")), QDir(at("open/deep")));
    QVERIFY2(opened, qPrintable(opened.error()));
    QCOMPARE(snapshot(at("open/deep")), expected);
    QVERIFY(!QFileInfo::exists(at("open/deep/Empty")));   // folders come back only as parents
}

void TestZipFile::packageNameAndReplacement()
{
    writeBytes(at("lesson.KTF"), "an older package");
    writeBytes(at("lesson.ktf/Board.xml"), "<Board/>");
    // The package name comes from the folder, with the extension turned into KTF. The second
    // argument has no effect on where the package lands.
    QVERIFY(KtZipFile::persistantDocument(at("lesson.ktf"), at("elsewhere.tmp")));
    QCOMPARE(zipEntryNames(at("lesson.KTF")), QStringList{"Board.xml"});
    // Hidden files are listed too, so a temporary file left by the save would show up here, as
    // would the folder itself.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"lesson.KTF"});
}

void TestZipFile::emptyFolders()
{
    QDir().mkpath(at("lesson/Slides"));
    QDir().mkpath(at("lesson/Resources"));
    QVERIFY(KtZipFile::persistantDocument(at("lesson"), QString()));
    // Folders without files add no entries, yet the result must be a valid zip that opens to an
    // empty folder.
    QVERIFY(zipEntryNames(at("lesson.KTF")).isEmpty());
    QVERIFY(KtZipFile::expandZipToDir(QFile(at("lesson.KTF")), QDir(at("open"))));
    QVERIFY(QFileInfo(at("open")).isDir());
    QVERIFY(QDir(at("open")).isEmpty());
}

void TestZipFile::failedSaveKeepsOldPackage()
{
    writeBytes(at("lesson.KTF"), "the package saved yesterday");
    writeBytes(at("lesson/Board.xml"), "<Board/>");
    // Noise, because 1 MiB of it stays far above the 256 KiB limit below once packed. Repetitive
    // content could shrink under the limit and let the save succeed.
    writeBytes(at("lesson/Resources/video.mp4"), noise(1024 * 1024, 2));
    const auto before = snapshot(m_dir->path());
    Status saved = Status::ok();
    {
        // The limit holds only inside this block, so the checks that follow run without it.
        Platform::ScopedFileSizeLimit diskFull(256 * 1024);
        // Without a working limit the save would go through and the test would prove nothing.
        QVERIFY(diskFull.isActive());
        saved = KtZipFile::persistantDocument(at("lesson"), QString());
    }
    QVERIFY(!saved);
    QVERIFY2(saved.error().contains("lesson.KTF"), qPrintable(saved.error()));
    QCOMPARE(snapshot(m_dir->path()), before);   // old package and folder as they were, nothing beside
}

void TestZipFile::missingFolderIsNotSaved()
{
    writeBytes(at("lesson.KTF"), "old");
    // With no folder to pack the save must fail before it touches the package that is already
    // there.
    QVERIFY(!KtZipFile::persistantDocument(at("lesson"), QString()));
    QCOMPARE(readBytes(at("lesson.KTF")), QByteArray("old"));
}

void TestZipFile::unpackReplacesAndReportsWhatItCannotWrite()
{
    writeZip(at("p.KTF"), {{"Board.xml", "new"}, {"Slides/a", "page"}});
    // Longer than the new content, so writing without truncating would be noticed: it would leave
    // "new and longer".
    writeBytes(at("open/Board.xml"), "old and longer");
    QVERIFY(KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open"))));
    QCOMPARE(readBytes(at("open/Board.xml")), QByteArray("new"));

    // A folder where a file must go: the entry cannot be written, and that is a failure.
    QDir().mkpath(at("blocked/Slides/a"));
    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("blocked")));
    QVERIFY(!opened);
    QVERIFY2(opened.error().contains("Slides/a"), qPrintable(opened.error()));
    QVERIFY(!QFileInfo::exists(at("blocked/Board.xml")));   // taken back
}

void TestZipFile::folderEntriesAndBackslashes()
{
    // A name that ends in a slash stands for a folder, which must appear even though nothing is in
    // it. A backslash counts as a separator, and a leading "./" is dropped.
    writeZip(at("p.zip"), {{"Resources/", ""}, {"Media/Video/", ""}, {"Slides\\a1", "page"}, {"./Board.xml", "b"}});
    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.zip")), QDir(at("open")));
    QVERIFY2(opened, qPrintable(opened.error()));
    QVERIFY(QFileInfo(at("open/Resources")).isDir());
    QVERIFY(QFileInfo(at("open/Media/Video")).isDir());
    QCOMPARE(readBytes(at("open/Slides/a1")), QByteArray("page"));
    QCOMPARE(readBytes(at("open/Board.xml")), QByteArray("b"));
}

void TestZipFile::failedUnpackTakesBackWhatItCreated()
{
    writeZip(at("p.KTF"), {{"Board.xml", "<Board/>"}, {"Slides/a", pageText(200000)}});
    QByteArray bytes = readBytes(at("p.KTF"));
    // The first match is the name in the local header, as the directory comes last in a zip.
    // Adding the 8 bytes of the name and 20000 more leads into the packed stream of that entry.
    const int data = bytes.indexOf("Slides/a") + 8 + 20000;
    // Inverting all bits makes sure that each of the 64 bytes really changes.
    for (int i = 0; i < 64; ++i)
        bytes[data + i] = char(~bytes[data + i]);
    writeBytes(at("p.KTF"), bytes);
    writeBytes(at("open/keep.txt"), "was here before");

    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")));
    QVERIFY(!opened);
    // The target existed before, so it stays along with the file that was in it; only what the
    // unpacking added goes.
    QCOMPARE(snapshot(at("open")), (QMap<QString, QByteArray>{{"keep.txt", "was here before"}}));
    QVERIFY(!QFileInfo::exists(at("open/Slides")));

    // A file that the damaged entry would have replaced stays as it was.
    writeBytes(at("over/Slides/a"), "the page as it was");
    QVERIFY(!KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("over"))));
    QCOMPARE(snapshot(at("over")), (QMap<QString, QByteArray>{{"Slides/a", "the page as it was"}}));

    // A damaged third entry: the two whole ones before it replace nothing either, and no
    // unpacking folder is left beside the target.
    writeZip(at("three.KTF"), {{"Board.xml", "<Board>new</Board>"}, {"Slides/s1", "new page"}, {"Slides/s2", pageText(200000)}});
    bytes = readBytes(at("three.KTF"));
    // Here the name is 9 bytes long. The entry is the last of the three, so two good ones come
    // before the damage.
    const int thirdData = bytes.indexOf("Slides/s2") + 9 + 20000;
    for (int i = 0; i < 64; ++i)
        bytes[thirdData + i] = char(~bytes[thirdData + i]);
    writeBytes(at("three.KTF"), bytes);
    writeBytes(at("lesson/Board.xml"), "<Board>old</Board>");
    writeBytes(at("lesson/Slides/s1"), "old page");
    // Taken over the whole temporary folder rather than just lesson, so that leftovers beside the
    // target count as a difference.
    const auto before = snapshot(m_dir->path());
    const Status third = KtZipFile::expandZipToDir(QFile(at("three.KTF")), QDir(at("lesson")));
    QVERIFY(!third);
    QVERIFY2(third.error().contains("Slides/s2") && third.error().contains("left as it was"), qPrintable(third.error()));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestZipFile::manyEntriesAsInOrder_data()
{
    // damaged lists the entries to spoil; named is the one the error must mention. Both are empty
    // for the row that must succeed.
    QTest::addColumn<QStringList>("damaged");
    QTest::addColumn<QString>("named");
    QTest::newRow("whole") << QStringList() << QString();
    // Unpacked on several threads; the failure named is that of the first damaged entry.
    QTest::newRow("two damaged entries") << QStringList{"Slides/p40", "Slides/p07"} << "Slides/p07";
    // With the last entry spoiled, all the others may already be unpacked when the failure shows,
    // and they must be taken back too.
    QTest::newRow("the last entry damaged") << QStringList{"Resources/r9"} << "Resources/r9";
}

void TestZipFile::manyEntriesAsInOrder()
{
    QFETCH(QStringList, damaged);
    QFETCH(QString, named);
    ZipEntries entries{{"Board.xml", "<Board/>"}};
    // The sizes differ from page to page, from 30000 up to 30000 + 997 * 49 = 78853, and the noise
    // files below differ in seed. Content that ended up under the wrong name would therefore be
    // noticed.
    for (int i = 0; i < 50; ++i)
        entries.append({QString::asprintf("Slides/p%02d", i), pageText(30000 + 997 * i)});
    for (int i = 0; i < 10; ++i)
        entries.append({QStringLiteral("Resources/r%1").arg(i), noise(5000 + 13 * i, quint32(i))});
    // Pages of text: a flipped run of bytes lands inside their streams.
    for (const QString& name : qAsConst(damaged)) {
        // The entries to be spoiled need streams longer than the 20000 bytes skipped below.
        // Resources/r9, for one, starts as only 5000 + 13 * 9 = 5117 bytes, so the flipped bytes
        // would land outside it.
        for (auto& entry : entries)
            if (entry.first == name)
                entry.second = pageText(200000);
    }
    writeZip(at("p.KTF"), entries);
    QByteArray bytes = readBytes(at("p.KTF"));
    for (const QString& name : qAsConst(damaged)) {
        const int data = bytes.indexOf(name.toUtf8()) + name.size() + 20000;
        for (int i = 0; i < 64; ++i)
            bytes[data + i] = char(~bytes[data + i]);
    }
    writeBytes(at("p.KTF"), bytes);
    writeBytes(at("open/keep.txt"), "was here before");

    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")));
    if (!damaged.isEmpty()) {
        QVERIFY(!opened);
        // The quotes are part of the expected text, so the message has to contain the exact entry
        // name.
        QVERIFY2(opened.error().contains("'" + named + "'") && opened.error().contains("damaged"),
                 qPrintable(opened.error()));
        QCOMPARE(snapshot(at("open")), (QMap<QString, QByteArray>{{"keep.txt", "was here before"}}));
        return;
    }
    QVERIFY2(opened, qPrintable(opened.error()));
    // Unpacking adds to a folder that already exists and does not clear it, so the earlier file
    // belongs to the expected result.
    QMap<QString, QByteArray> expected{{"keep.txt", "was here before"}};
    for (const auto& entry : qAsConst(entries))
        expected.insert(entry.first, entry.second);
    QCOMPARE(snapshot(at("open")), expected);
}

void TestZipFile::sizeThatLiesIsNotBelieved()
{
    // The directory claims a small file; the data would inflate far beyond the cap on one file.
    const qint64 mib = 1024 * 1024;
    // 8 MiB of zeros pack into a few kilobytes, so the package itself stays small.
    writeZip(at("p.KTF"), {{"Board.xml", "<Board/>"}, {"Resources/video.mp4", QByteArray(int(8 * mib), '\0')}});
    QByteArray bytes = readBytes(at("p.KTF"));
    // 1000 bytes is far below the cap of 1 MiB, so a check that looks only at the claimed size
    // lets the entry pass.
    claimSize(bytes, "Resources/video.mp4", 1000);
    writeBytes(at("p.KTF"), bytes);
    const auto before = snapshot(m_dir->path());
    // Declared outside the block so that the result can be checked after the file size limit is
    // gone.
    Status opened = Status::ok();
    {
        // A write past the claimed size would fail here instead of filling the disk.
        Platform::ScopedFileSizeLimit disk(mib);
        QVERIFY(disk.isActive());
        opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")), {mib, 100 * mib});
    }
    QVERIFY(!opened);
    // Stopped at the claimed size by the check of its content, not by the write past the cap.
    QVERIFY2(opened.error().contains("damaged"), qPrintable(opened.error()));
    QCOMPARE(snapshot(m_dir->path()), before);
}

// In the rows about names a harmless Board.xml comes first, so the whole package has to be refused
// and not just the bad entry. Their caps of 100 MiB are far beyond the content, which keeps size
// out of the verdict.
void TestZipFile::hostilePackage_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<Mangle>("mangle");
    QTest::addColumn<qint64>("maxEntry");
    QTest::addColumn<qint64>("maxTotal");
    const qint64 mib = 1024 * 1024;
    const qint64 big = 100 * mib;
    const QPair<QString, QByteArray> board{"Board.xml", "<Board/>"};
    QTest::newRow("zip slip") << ZipEntries{board, {"../evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("zip slip below a folder") << ZipEntries{board, {"Slides/../../evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("zip slip with backslashes") << ZipEntries{board, {"Slides\\..\\..\\evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("absolute name") << ZipEntries{board, {m_dir->path() + "/evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("absolute with backslash") << ZipEntries{board, {"\\evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("drive letter") << ZipEntries{board, {"C:/evil.txt", "x"}} << Mangle::None << big << big;
    QTest::newRow("drive without slash") << ZipEntries{board, {"c:evil.txt", "x"}} << Mangle::None << big << big;
    // 2 MiB against a cap of 1 MiB for one entry, while the cap on the total is not reached.
    QTest::newRow("huge entry") << ZipEntries{board, {"Resources/video.mp4", QByteArray(int(2 * mib), '\0')}}
                                << Mangle::None << mib << big;
    // Each file of 600000 bytes is within the cap for one entry, but the two make 1200000, above
    // the 1048576 allowed in total.
    QTest::newRow("too much in total") << ZipEntries{{"a", QByteArray(600000, 'a')}, {"b", QByteArray(600000, 'b')}}
                                       << Mangle::None << big << mib;
    QTest::newRow("truncated zip") << ZipEntries{board, {"Slides/a", pageText(100000)}} << Mangle::Truncate << big << big;
    QTest::newRow("not a zip") << ZipEntries{} << Mangle::NotZip << big << big;
    QTest::newRow("damaged entry") << ZipEntries{board, {"Slides/a", pageText(200000)}} << Mangle::DamageData << big << big;
}

void TestZipFile::hostilePackage()
{
    QFETCH(ZipEntries, entries);
    QFETCH(Mangle, mangle);
    QFETCH(qint64, maxEntry);
    QFETCH(qint64, maxTotal);

    // The document being edited lies beside the folder the package is opened into.
    makeLesson(at("Cache/working"));
    const QString package = at("Cache/hostile.KTF");
    if (mangle == Mangle::NotZip) {
        writeBytes(package, "just some text, no zip at all");
    } else {
        // A valid package is written first and then spoiled, so that nothing but the chosen damage
        // is wrong with it.
        writeZip(package, entries);
        QByteArray bytes = readBytes(package);
        // The directory stands at the end of a zip, so cutting the file in half removes it.
        if (mangle == Mangle::Truncate)
            bytes.truncate(bytes.size() / 2);
        if (mangle == Mangle::DamageData) {
            const int data = bytes.indexOf("Slides/a") + 8 + 20000;
            for (int i = 0; i < 64; ++i)
                bytes[data + i] = char(~bytes[data + i]);
        }
        writeBytes(package, bytes);
    }
    // Taken after the damage was done, so the package itself is also compared: opening must not
    // change it.
    const auto before = snapshot(m_dir->path());

    const Status opened = KtZipFile::expandZipToDir(QFile(package), QDir(at("Cache/open")), {maxEntry, maxTotal});
    QVERIFY(!opened);
    QVERIFY2(opened.error().contains("hostile.KTF"), qPrintable(opened.error()));
    qInfo().noquote() << opened.error();
    // Checked separately because the snapshot compares files, so an empty folder left behind would
    // not show in it.
    QVERIFY(!QFileInfo::exists(at("Cache/open")));
    QCOMPARE(snapshot(m_dir->path()), before);
    // One level above the temporary folder, where the snapshot does not reach.
    QVERIFY(!QFileInfo::exists(QFileInfo(m_dir->path()).path() + "/evil.txt"));
}

void TestZipFile::overlappingEntriesAreRefused()
{
    // Five directory entries read one stream: each alone is within the caps, together they write
    // five times what the package holds.
    writeZip(at("p.KTF"), {{"a.bin", noise(300000, 3)}});
    QByteArray bytes = readBytes(at("p.KTF"));
    // The names have the same length as "a.bin", which addEntriesSharingData requires.
    addEntriesSharingData(bytes, {"b.bin", "c.bin", "d.bin", "e.bin"});
    writeBytes(at("p.KTF"), bytes);
    // Shows that the patched package can still be read and lists five entries. Otherwise it might
    // be refused merely for being broken.
    QCOMPARE(zipEntryNames(at("p.KTF")).size(), 5);
    const auto before = snapshot(m_dir->path());

    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")));
    QVERIFY(!opened);
    QVERIFY2(opened.error().contains("share their data") && opened.error().contains("a.bin"), qPrintable(opened.error()));
    QCOMPARE(snapshot(m_dir->path()), before);
    QVERIFY(!QFileInfo::exists(at("open")));
}

void TestZipFile::expansionRatio_data()
{
    // ratio is the growth allowed from packed to unpacked size, and accepted tells whether the
    // content must stay within it.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("ratio");
    QTest::addColumn<bool>("accepted");
    const qint64 mib = 1024 * 1024;
    // Zeros deflate about 1030 to 1, beyond the default; a page's text by far less.
    QTest::newRow("zeros, default ratio") << QByteArray(int(8 * mib), '\0') << qint64(KtDocument::kDefaultMaxExpansionRatio) << false;
    QTest::newRow("page text, default ratio") << pageText(int(mib)) << qint64(KtDocument::kDefaultMaxExpansionRatio) << true;
    QTest::newRow("page text, ratio 2") << pageText(int(mib)) << qint64(2) << false;
    // Deflate cannot shrink noise and adds a few bytes of its own, so the unpacked size stays just
    // below the packed one and passes even at 1.
    QTest::newRow("noise, ratio 1") << noise(100000, 4) << qint64(1) << true;
    // Nothing to expand, so the strictest ratio must not refuse it.
    QTest::newRow("empty file") << QByteArray() << qint64(1) << true;
}

void TestZipFile::expansionRatio()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, ratio);
    QFETCH(bool, accepted);
    writeZip(at("p.KTF"), {{"Board.xml", "<Board/>"}, {"Resources/file.bin", content}});
    KtPackageLimits limits;
    // 100 MiB is well above the largest content of 8 MiB, so the size caps play no part and the
    // ratio decides.
    limits.maxEntrySize = limits.maxTotalSize = 100 * 1024 * 1024;
    limits.maxExpansionRatio = ratio;
    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")), limits);
    // Converted to bool because QCOMPARE wants both sides to have the same type.
    QCOMPARE(bool(opened), accepted);
    if (accepted) {
        QCOMPARE(readBytes(at("open/Resources/file.bin")), content);
    } else {
        QVERIFY2(opened.error().contains(QStringLiteral("'Resources/file.bin' would expand more than %1 times").arg(ratio)),
                 qPrintable(opened.error()));
        QVERIFY(!QFileInfo::exists(at("open")));
    }
}

void TestZipFile::controlCharactersInNames_data()
{
    // byte takes the place of the underscore in a_b.txt; shown is how the name must read in the
    // error, with a backslash, an x and two hex digits.
    QTest::addColumn<char>("byte");
    QTest::addColumn<QString>("shown");
    // A NUL cut "a\0b.txt" short to "a" and went raw into the message.
    QTest::newRow("NUL") << '\0' << "a\\x00b.txt";
    QTest::newRow("line break") << '\n' << "a\\x0ab.txt";
    QTest::newRow("escape") << '\x1b' << "a\\x1bb.txt";
    QTest::newRow("delete") << '\x7f' << "a\\x7fb.txt";
}

void TestZipFile::controlCharactersInNames()
{
    QFETCH(char, byte);
    QFETCH(QString, shown);
    // The zip is written with a printable name and patched afterwards. The stored name length
    // stays 7, so a NUL becomes part of the name instead of ending it.
    writeZip(at("p.KTF"), {{"Board.xml", "<Board/>"}, {"a_b.txt", "text"}});
    QByteArray bytes = readBytes(at("p.KTF"));
    patchName(bytes, "a_b.txt", '_', byte);
    writeBytes(at("p.KTF"), bytes);
    const auto before = snapshot(m_dir->path());

    const Status opened = KtZipFile::expandZipToDir(QFile(at("p.KTF")), QDir(at("open")));
    QVERIFY(!opened);
    QVERIFY2(opened.error().contains(shown) && opened.error().contains("control character"), qPrintable(opened.error()));
    // Goes through the whole message, since a raw control character elsewhere in it would be just
    // as wrong as one in the name.
    for (const QChar c : opened.error())
        QVERIFY(c.category() != QChar::Other_Control);
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestZipFile::limitsFromSettings()
{
    // While this object lives the program's folders lie in the temporary folder, which has no
    // settings yet. The first read therefore gives the defaults.
    Platform::FoldersOverride folders(at("folders"));
    KtPackageLimits limits = KtPackageLimits::fromSettings();
    QCOMPARE(limits.maxEntrySize, qint64(KtDocument::kDefaultMaxEntrySizeMB) * 1024 * 1024);
    QCOMPARE(limits.maxTotalSize, qint64(KtDocument::kDefaultMaxTotalSizeMB) * 1024 * 1024);
    // Written as a number, so a change of the default has to be made here as well.
    QCOMPARE(limits.maxExpansionRatio, qint64(1000));
    {
        // QSettings writes its values out at the latest when it is destroyed. The block ends its
        // life before fromSettings reads the file.
        QSettings advance(Platform::dataLocation() + Core::kAdvanceFile, QSettings::IniFormat);
        advance.setValue(KtDocument::kMaxEntrySizeKey, 3);
        advance.setValue(KtDocument::kMaxTotalSizeKey, "nonsense");
        advance.setValue(KtDocument::kMaxExpansionRatioKey, 50);
    }
    limits = KtPackageLimits::fromSettings();
    QCOMPARE(limits.maxEntrySize, qint64(3) * 1024 * 1024);
    // A value that is not a number falls back to the default for that key alone; the other two
    // keys are still taken from the file.
    QCOMPARE(limits.maxTotalSize, qint64(KtDocument::kDefaultMaxTotalSizeMB) * 1024 * 1024);
    QCOMPARE(limits.maxExpansionRatio, qint64(50));
}

KT_TEST(TestZipFile)

#include "TestZipFile.moc"
