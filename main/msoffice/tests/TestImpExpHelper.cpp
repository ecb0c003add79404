// The presentation imports' helpers: Office colours, the cache copy, the temporary names, the
// slide pictures of an export, the slide mapping, and the media and animated-picture lookups over
// packages the tests write (hostile ones included: quotes in ids, targets that climb out of the
// package, entity declarations, a damaged slide).

#include "msoffice/ImpExpHelper.h"
#include "msoffice/PptxPackage.h"
#include "msoffice/SlideToBoardMapper.h"
#include "msoffice/VrImpExpPptHelper.h"
#include "testsupport/PptxWriter.h"

#include "KtTestImages.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Fixtures::PptxWriter;

namespace {

using Build = std::function<void(PptxWriter&)>;
// A slide's expected entries: picture id to the file's path inside the package folder.
using Expected = QList<QMap<int, QString>>;

// One box serves all shapes, since the lookups tested here go by slide and shape id and not by
// position.
const QRect kBox(914400, 914400, 3657600, 2057400);
// What the group and other users of a file may do.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
    | QFile::WriteOther | QFile::ExeOther;

// Makes the missing folders first. A short write counts as a failure, but writing no bytes at all
// is a success (0 == 0), which the empty-file row of cacheCopy() needs.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The package's parts written out as a folder, as unpacking leaves them.
bool writeUnpacked(const PptxWriter& writer, const QString& folder)
{
    // Each entry is a part's name inside the package and its bytes; the name becomes the path
    // below folder. The first part that cannot be written ends the loop with false, so that a test
    // does not go on with half a package.
    for (const auto& entry : writer.entries()) {
        if (!writeFile(QDir(folder).filePath(entry.first), entry.second))
            return false;
    }
    return true;
}

// Slides of a title each, and nothing else.
void titleSlides(PptxWriter& writer, int count)
{
    for (int i = 1; i <= count; ++i) {
        // The writer numbers slides from 1, which the tests rely on when they name slide 1 or 2
        // outright. Every title has the shape id 2; that is no clash, because the lookup tables
        // are kept per slide.
        const int slide = writer.addSlide();
        writer.addShape(slide, PptxWriter::title(2, QStringLiteral("Slide %1").arg(i), kBox));
    }
}

// A picture playing a video, with a poster, on the slide.
void videoPicture(PptxWriter& writer, int slide, int id, const QString& video)
{
    // addMedia() stores the file and gives back the id of the slide's relationship to it; the
    // picture refers to its files by these ids. The shape id in the poster's name keeps the
    // posters of two pictures apart.
    const QString poster = writer.addMedia(slide, QStringLiteral("poster%1.png").arg(id),
                                           KtTests::pngBytes(QSize(8, 8), Qt::blue), QLatin1String(PptxWriter::kImageRelation));
    const QString clip = writer.addMedia(slide, video, "not really a video", QLatin1String(PptxWriter::kVideoRelation));
    writer.addShape(slide, PptxWriter::mediaPicture(id, poster, clip, QString(), kBox));
}

// A media picture whose video relationship has that target and id.
Build videoTarget(const QString& target, const QString& id = QString(), bool external = false)
{
    // Captured by value: the function runs later, in mediaLookup(), when the arguments of this
    // call are gone.
    return [=](PptxWriter& writer) {
        const int slide = writer.addSlide();
        const QString poster = writer.addMedia(slide, QStringLiteral("poster.png"), KtTests::pngBytes(QSize(8, 8), Qt::red),
                                               QLatin1String(PptxWriter::kImageRelation));
        // The relationship is made by hand and not with addMedia(), so that its target and id can
        // be whatever the row wants to try.
        const QString clip = writer.relate(slide, QLatin1String(PptxWriter::kVideoRelation), target, external, id);
        // The video lies at this place whatever the target says. Only a target that leads here
        // from ppt/slides, such as ../media/clip.mp4, finds it.
        writer.setEntry(QStringLiteral("ppt/media/clip.mp4"), "a video");
        writer.addShape(slide, PptxWriter::mediaPicture(9, poster, clip, QString(), kBox));
    };
}

QMap<int, QString> one(int id, const QString& file)
{
    return {{id, file}};
}

} // namespace

// Lets the two aliases be columns of test data. Expected has to be an alias: the comma in
// QMap<int, QString> would split the macro's argument.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Expected)

class TestImpExpHelper : public QObject
{
    Q_OBJECT

private slots:
    void officeColours_data();
    void officeColours();
    void cacheCopy_data();
    void cacheCopy();
    void temporaryNames();
    void slidePictures_data();
    void slidePictures();
    void mediaLookup_data();
    void mediaLookup();
    void gifLookup();
    void packageExtracted();
    void unpackedPresentationIsPrivate();
    void htmlHelpers();
};

void TestImpExpHelper::officeColours_data()
{
    QTest::addColumn<int>("office");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("pure red is 255") << 255 << 0xFFFF0000u;
    QTest::newRow("green") << 0x00FF00 << 0xFF00FF00u;
    QTest::newRow("blue is the high byte") << 0xFF0000 << 0xFF0000FFu;
    // Red is the low byte. 0x7F123456 gives red 0x56, green 0x34 and blue 0x12; the 0x7F is
    // dropped and the alpha set to 0xFF, so the result is 0xFF563412.
    QTest::newRow("the top byte is ignored") << 0x7F123456 << 0xFF563412u;
}

void TestImpExpHelper::officeColours()
{
    QFETCH(int, office);
    QFETCH(uint, rgb);
    QCOMPARE(uint(officeColorToRgb(office)), rgb);
}

void TestImpExpHelper::cacheCopy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cacheExists");
    QTest::addColumn<bool>("copied");
    QTest::newRow("a file into the cache") << QByteArray("GIF89a...") << true << true;
    QTest::newRow("an empty file") << QByteArray() << true << false;
    QTest::newRow("into a missing folder") << QByteArray("GIF89a...") << false << false;
}

void TestImpExpHelper::cacheCopy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cacheExists);
    QFETCH(bool, copied);
    QTemporaryDir root;
    // Moves the program's data folders under root for as long as this object lives, so it has to
    // come before the first use of getCacheTempDir().
    const Platform::FoldersOverride folders(root.path());
    if (cacheExists)
        QVERIFY(QDir().mkpath(getCacheTempDir()));
    const QString source = root.filePath("anim.gif");
    QVERIFY(writeFile(source, bytes));
    const QString copy = copyToCacheTemp(source);
    // An empty name is how copyToCacheTemp() reports a failure.
    QCOMPARE(!copy.isEmpty(), copied);
    if (copied) {
        QVERIFY2(copy.startsWith(Platform::dataLocation() + "/Cache/Temp/"), qPrintable(copy));
        QVERIFY(copy.endsWith(".gif"));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    } else if (cacheExists) {
        // A refused copy must leave no file behind in the cache, not even an empty one.
        QCOMPARE(QDir(getCacheTempDir()).entryList(QDir::Files), QStringList());
    }
    // Where the cache folder was missing it must still be missing: the copy does not create it.
    QVERIFY(!QFileInfo::exists(getCacheTempDir()) || cacheExists);
}

void TestImpExpHelper::temporaryNames()
{
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY(uuid.match(getUuidName()).hasMatch());
    QVERIFY(getUuidName() != getUuidName());
    // In the program's temporary folder, which no other user may open, not in the shared one.
    const QString temporary = getCacheTempDir();
    const QString tmp = getTempFilePath(".tmp");
    QVERIFY2(tmp.startsWith(temporary + "/"), qPrintable(tmp));
    QCOMPARE(QFileInfo(temporary).permissions() & kOthers, QFile::Permissions());
    QVERIFY(tmp.endsWith(".tmp"));
    // Only a name is handed out; creating the file is left to the caller.
    QVERIFY(!QFileInfo::exists(tmp));
    QString folder;
    const QString png = getTempPngPath(folder);
    QVERIFY(png.endsWith("}.png"));
    // The folder is the picture's path less the four characters of ".png", with a slash added:
    // /t/{id}.png gives /t/{id}/. Picture and folder so carry the same unique name.
    QCOMPARE(folder, png.left(png.size() - 4) + "/");
    QVERIFY(folder.startsWith(temporary + "/{"));
    QString other;
    QVERIFY(getTempPngPath(other) != png);
    // The path is cut at the first ".tmp", wherever it stands: /tmp/a.tmp/b.tmp becomes /tmp/a,
    // not /tmp/a.tmp/b. The match minds case, and a path without ".tmp" comes back unchanged.
    QCOMPARE(getTmpBaseName("/tmp/3f2a.tmp"), QStringLiteral("/tmp/3f2a"));
    QCOMPARE(getTmpBaseName("/tmp/a.tmp/b.tmp"), QStringLiteral("/tmp/a"));
    QCOMPARE(getTmpBaseName("/tmp/Lesson.pptx"), QStringLiteral("/tmp/Lesson.pptx"));
    QCOMPARE(getTmpBaseName("/tmp/Lesson.TMP"), QStringLiteral("/tmp/Lesson.TMP"));
}

void TestImpExpHelper::slidePictures_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("slides");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("Slide%1.PNG").arg(i);
    // Sorted by name the files run Slide1, Slide10, Slide11, Slide12, Slide2 and so on; the
    // pictures have to come by their numbers instead.
    QTest::newRow("twelve, name order is not slide order") << twelve << twelve;
    QStringList many;
    for (int i = 1; i <= 21; ++i)
        many << QStringLiteral("Slide%1.PNG").arg(i);
    QTest::newRow("Slide21 is not the prefix Slide2") << many << many;
    // Leading zeros do not matter: 01 is slide 1, and the list has to begin there and run on to
    // 10, although 10 was written third.
    QTest::newRow("pdftoppm's padded numbers") << QStringList{"Slide-01.png", "Slide-02.png", "Slide-10.png", "Slide-03.png",
                                                              "Slide-04.png", "Slide-05.png", "Slide-06.png", "Slide-07.png",
                                                              "Slide-08.png", "Slide-09.png"}
                                               << QStringList{"Slide-01.png", "Slide-02.png", "Slide-03.png", "Slide-04.png",
                                                              "Slide-05.png", "Slide-06.png", "Slide-07.png", "Slide-08.png",
                                                              "Slide-09.png", "Slide-10.png"};
    QTest::newRow("any case of the extension") << QStringList{"Folie2.Png", "Folie1.png"} << QStringList{"Folie1.png", "Folie2.Png"};
    // Slide 3 is missing, so Slide4.PNG is dropped. A picture's place in the list stands for its
    // slide, and closing the gap would give slide 4's picture to slide 3.
    QTest::newRow("up to the first missing number") << QStringList{"Slide1.PNG", "Slide2.PNG", "Slide4.PNG"}
                                                    << QStringList{"Slide1.PNG", "Slide2.PNG"};
    QTest::newRow("no slide 1, no pictures") << QStringList{"Slide2.PNG", "Slide3.PNG"} << QStringList();
    // Slide2.jpg is no PNG, so number 2 counts as missing and the list ends after slide 1.
    QTest::newRow("other files are no slides") << QStringList{"Slide1.png", "notes1.txt", "Slide2.jpg"} << QStringList{"Slide1.png"};
}

void TestImpExpHelper::slidePictures()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, slides);
    QTemporaryDir folder;
    // The content is no real picture: the names alone decide.
    for (const QString& name : files)
        QVERIFY(writeFile(folder.filePath(name), "png"));
    QStringList expected;
    for (const QString& name : slides)
        expected << folder.filePath(name);
    QCOMPARE(getSlidePictures(folder.path()), expected);
}

void TestImpExpHelper::mediaLookup_data()
{
    QTest::addColumn<Build>("build");
    // One map for each slide that was read, empty when the slide has nothing to report:
    // Expected{{}} is one such slide, Expected{} is no slide at all.
    QTest::addColumn<Expected>("expected");
    // What the lookup returns: false when a slide could not be read.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("logged");  // a warning line the lookup writes, "" for none

    QTest::newRow("a video on the second of three slides") << Build([](PptxWriter& writer) {
        titleSlides(writer, 3);
        videoPicture(writer, 2, 5, QStringLiteral("media1.mp4"));
    }) << Expected{{}, one(5, "ppt/media/media1.mp4"), {}} << true << QString();
    QTest::newRow("video and audio on one picture: the video") << Build([](PptxWriter& writer) {
        const int slide = writer.addSlide();
        const QString poster = writer.addMedia(slide, "p.png", KtTests::pngBytes(QSize(4, 4), Qt::green),
                                               QLatin1String(PptxWriter::kImageRelation));
        const QString video = writer.addMedia(slide, "film.mp4", "v", QLatin1String(PptxWriter::kVideoRelation));
        const QString audio = writer.addMedia(slide, "song.mp3", "a", QLatin1String(PptxWriter::kAudioRelation));
        // The poster, the video and the audio are given in this order. Picture 4 has both and
        // yields the video; picture 6 has no video and yields its audio.
        writer.addShape(slide, PptxWriter::mediaPicture(4, poster, video, audio, kBox));
        writer.addShape(slide, PptxWriter::mediaPicture(6, poster, QString(), audio, kBox));
    }) << Expected{{{4, "ppt/media/film.mp4"}, {6, "ppt/media/song.mp3"}}} << true << QString();
    QTest::newRow("a picture in a group is not met") << Build([](PptxWriter& writer) {
        const int slide = writer.addSlide();
        const QString poster = writer.addMedia(slide, "p.png", KtTests::pngBytes(QSize(4, 4), Qt::green),
                                               QLatin1String(PptxWriter::kImageRelation));
        const QString video = writer.addMedia(slide, "film.mp4", "v", QLatin1String(PptxWriter::kVideoRelation));
        // Only pictures that stand directly on the slide are looked at, so picture 4 inside group
        // 3 yields no entry and the slide's map stays empty.
        writer.addShape(slide, PptxWriter::group(3, {PptxWriter::mediaPicture(4, poster, video, QString(), kBox)}, kBox));
    }) << Expected{{}} << true << QString();
    QTest::newRow("a damaged second slide ends the lookup") << Build([](PptxWriter& writer) {
        titleSlides(writer, 3);
        videoPicture(writer, 1, 5, QStringLiteral("media1.mp4"));
        // The elements are left open, so reading this slide fails. What slide 1 gave is kept,
        // slides 2 and 3 get no map, not even an empty one, and the lookup returns false.
        writer.setSlideBytes(2, "<p:sld xmlns:p=\"x\"><p:cSld><p:spTree>");
    }) << Expected{one(5, "ppt/media/media1.mp4")} << false << QString();
    QTest::newRow("an Id holding a quote is found as it stands")
        << videoTarget("../media/clip.mp4", "rId'7") << Expected{one(9, "ppt/media/clip.mp4")} << true << QString();
    QTest::newRow("a quote cannot reach another relationship") << Build([](PptxWriter& writer) {
        // The builder is run at once, to put picture 9 and its relationship rId30 on slide 1; the
        // second picture then goes on the same slide.
        videoTarget("../media/clip.mp4", "rId30")(writer);
        const QString poster = writer.addMedia(1, "q.png", KtTests::pngBytes(QSize(4, 4), Qt::green),
                                               QLatin1String(PptxWriter::kImageRelation));
        // Set between quotes in a query, this id would match rId30 as well. Compared as plain text
        // it names no relationship, so picture 12 gets no entry.
        writer.addShape(1, PptxWriter::mediaPicture(12, poster, "x' or @Id='rId30", QString(), kBox));
    }) << Expected{one(9, "ppt/media/clip.mp4")} << true << QString();
    QTest::newRow("backslashes climb no further") << videoTarget("..\\..\\x") << Expected{{}} << true << " not exists.";
    // The leading slash stands for the root of the package: the file is looked for as etc/passwd
    // inside the package folder, where there is none.
    QTest::newRow("an absolute target is the package's") << videoTarget("/etc/passwd") << Expected{{}} << true << " not exists.";
    QTest::newRow("a target outside the package") << videoTarget("../../../x") << Expected{{}} << true << " not exists.";
    QTest::newRow("an external video is left out") << videoTarget("file:///home/teacher/film.mp4", QString(), true)
                                                   << Expected{{}} << true << QString();
    QTest::newRow("an entity declaration is refused") << Build([](PptxWriter& writer) {
        titleSlides(writer, 1);
        // The slide is well-formed, so the declaration is the reason for refusing it. Not even an
        // empty map is left for the slide.
        writer.setSlideBytes(1, "<?xml version=\"1.0\"?><!DOCTYPE p:sld [<!ENTITY big \"xxxxxxxxxx\">]>"
                                "<p:sld xmlns:p=\"x\"><p:cSld><p:spTree>&big;</p:spTree></p:cSld></p:sld>");
    }) << Expected{} << false << "declares entities";
}

void TestImpExpHelper::mediaLookup()
{
    QFETCH(Build, build);
    QFETCH(Expected, expected);
    QFETCH(bool, complete);
    QFETCH(QString, logged);
    // The package lies two levels down, so that "../../../x" reaches a file of the test's.
    QTemporaryDir root;
    const QString folder = root.filePath("a/package");
    QVERIFY(writeFile(root.filePath("x"), "outside"));
    // Three steps up from ppt/slides lead to this file, three steps up from ppt to the x in root.
    // Both exist, so a path that left the package would yield an entry instead of the expected
    // empty map.
    QVERIFY(writeFile(root.filePath("a/x"), "outside"));
    PptxWriter writer;
    build(writer);
    QVERIFY(writeUnpacked(writer, folder));
    KtTests::CategoryLines log("kt.msoffice");
    // The table starts with an entry from elsewhere, so that a lookup that adds to it instead of
    // filling it anew fails.
    SlideFileTable found{one(1, "left over")};
    QCOMPARE(getExtractPptMedia(folder, found), complete);
    SlideFileTable wanted;
    // The rows give paths inside the package while the lookup gives full ones, so the package
    // folder is put before each here.
    for (const QMap<int, QString>& slide : expected) {
        QMap<int, QString> files;
        for (auto it = slide.constBegin(); it != slide.constEnd(); ++it)
            files.insert(it.key(), QDir(folder).filePath(it.value()));
        wanted << files;
    }
    QCOMPARE(found, wanted);
    if (!logged.isEmpty())
        QVERIFY2(log.lines().join('\n').contains(logged), qPrintable(log.lines().join('\n')));
}

void TestImpExpHelper::gifLookup()
{
    QTemporaryDir root;
    PptxWriter writer;
    const int first = writer.addSlide();
    const QString gif = writer.addMedia(first, "anim.gif", KtTests::gifBytes(), QLatin1String(PptxWriter::kImageRelation));
    const QString upper = writer.addMedia(first, "ANIM2.GIF", KtTests::gifBytes(), QLatin1String(PptxWriter::kImageRelation));
    const QString png = writer.addMedia(first, "still.png", KtTests::pngBytes(QSize(4, 4), Qt::red),
                                        QLatin1String(PptxWriter::kImageRelation));
    writer.addShape(first, PptxWriter::picture(3, gif, kBox));
    writer.addShape(first, PptxWriter::picture(4, upper, kBox));
    writer.addShape(first, PptxWriter::picture(5, png, kBox));
    const int second = writer.addSlide();
    const QString grouped = writer.addMedia(second, "inner.gif", KtTests::gifBytes(), QLatin1String(PptxWriter::kImageRelation));
    writer.addShape(second, PptxWriter::group(2, {PptxWriter::picture(6, grouped, kBox)}, kBox));
    QVERIFY(writeUnpacked(writer, root.path()));
    SlideFileTable found;
    QVERIFY(getExtractPptGif(root.path(), found));
    // Only picture 3 is expected: the capital suffix of picture 4 does not count, picture 5 is a
    // PNG and picture 6 stands in a group. The second slide still has its empty map.
    QCOMPARE(found, (SlideFileTable{one(3, root.filePath("ppt/media/anim.gif")), {}}));
}

void TestImpExpHelper::packageExtracted()
{
    QTemporaryDir root;
    PptxWriter writer;
    titleSlides(writer, 2);
    // The video goes on slide 2 and the animated picture on slide 1, so that an entry under the
    // wrong slide, or in the wrong one of the two tables, shows.
    videoPicture(writer, 2, 7, QStringLiteral("media1.mp4"));
    const QString gif = writer.addMedia(1, "anim.gif", KtTests::gifBytes(), QLatin1String(PptxWriter::kImageRelation));
    writer.addShape(1, PptxWriter::picture(8, gif, kBox));
    const QString copy = root.filePath("5d1c.tmp");
    QVERIFY(writer.write(copy));
    VrImpExpPptHelper* importer = VrImpExpPptHelper::instance();
    const QString folder = importer->extractPptPackage(copy);
    QCOMPARE(folder, root.filePath("5d1c"));
    QVERIFY(!QFileInfo::exists(copy));
    QCOMPARE(importer->slideMedia, (SlideFileTable{{}, one(7, folder + "/ppt/media/media1.mp4")}));
    QCOMPARE(importer->slideGifs, (SlideFileTable{one(8, folder + "/ppt/media/anim.gif"), {}}));
    // What is no package unpacks to nothing, and the tables say so.
    const QString broken = root.filePath("broken.tmp");
    // The tables are still filled from the package above, so finding them empty afterwards shows
    // that a failed unpacking clears them too.
    QVERIFY(writeFile(broken, "not a zip"));
    importer->extractPptPackage(broken);
    QCOMPARE(importer->slideMedia, SlideFileTable());
    QCOMPARE(importer->slideGifs, SlideFileTable());
    // A file that is no copy of ours is neither unpacked beside nor deleted.
    const QString own = root.filePath("Lesson.pptx");
    // A complete package, so that the name without ".tmp" is the only reason for leaving it alone.
    QVERIFY(writer.write(own));
    QCOMPARE(importer->extractPptPackage(own), QString());
    QVERIFY(QFileInfo::exists(own));
}

void TestImpExpHelper::unpackedPresentationIsPrivate()
{
    QTemporaryDir root;
    PptxWriter writer;
    titleSlides(writer, 2);
    QVERIFY(writer.write(root.filePath("Lesson.pptx")));
    const Result<std::shared_ptr<PptxPackage>> opened = PptxPackage::open(root.filePath("Lesson.pptx"));
    QVERIFY2(opened, qPrintable(opened.error()));
    const QString unpacked = opened.value()->folder();
    QVERIFY2(unpacked.startsWith(getCacheTempDir() + "/"), qPrintable(unpacked));
    // Makes sure that the folder really holds the unpacked presentation before its permissions are
    // looked at.
    QVERIFY(QFileInfo(unpacked + "/ppt/presentation.xml").isFile());
    // The folder above is checked as well: while it is closed to others, they cannot reach what
    // lies below it.
    for (const QString& folder : {unpacked, QFileInfo(unpacked).path()})
        QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFile::Permissions());
}

void TestImpExpHelper::htmlHelpers()
{
    QString table = QStringLiteral("<table border=1 width=600><tr><td width=300>a</td></tr></table>");
    removeHtmlTableWidth(table);
    // The width goes from the table and the cell alike, whatever its value. The blank before it
    // stays, hence "border=1 >" and "<td >".
    QCOMPARE(table, QStringLiteral("<table border=1 ><tr><td >a</td></tr></table>"));
    // The absolutely positioned span goes together with the picture in it. The two pictures that
    // are left get the folder put before their file names; their other attributes and the text
    // between them stay.
    QString html = QStringLiteral("<p><span style='position:absolute;left:3px'><img src=\"x.png\"></span>"
                                  "<img width=4 height=5 src=\"a.png\"> and <img src=\"b.png\"></p>");
    QVERIFY(adjustHtmlImages(html, QStringLiteral("/lesson/files/")));
    QCOMPARE(html, QStringLiteral("<p><img width=4 height=5 src=\"/lesson/files/a.png\"> and <img src=\"/lesson/files/b.png\"></p>"));
    QString plain = QStringLiteral("<p>no pictures</p>");
    // False tells that there was no picture to adjust; the text is then left as it was.
    QVERIFY(!adjustHtmlImages(plain, QStringLiteral("/x/")));
    QCOMPARE(plain, QStringLiteral("<p>no pictures</p>"));
    // The backslash becomes a slash and the result is percent-encoded, slashes included: C:/Les
    // sons/Media/ gives %3A for the colon, %2F for each slash and %20 for the blank.
    QCOMPARE(getMediaFolderUrl(QStringLiteral("C:\\Les sons")), QStringLiteral("C%3A%2FLes%20sons%2FMedia%2F"));
}

// The slide's points mapped into the board view.
class TestSlideMapping : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void defaultState();
};

void TestSlideMapping::mapping_data()
{
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<bool>("uniform");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("mappedPoint");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("mappedSize");
    const QRectF slide(0, 0, 720, 540);
    // Both scales are 2 (1440 / 720 and 1080 / 540): x is 100 + 360 * 2 = 820 and y is 0 + 270 * 2
    // = 540. A size is scaled without the offset, 72 * 2 = 144.
    QTest::newRow("uniform, the slide doubled") << QRectF(100, 0, 1440, 1080) << true << QPointF(360, 270)
                                                << QPointF(820, 540) << QSizeF(72, 54) << QSizeF(144, 108);
    // Scales 2 and 1: each axis its own, the average (1.5) between them.
    QTest::newRow("unequal scales, each axis its own") << QRectF(10, 20, 1440, 540) << false << QPointF(100, 100)
                                                       << QPointF(210, 120) << QSizeF(10, 10) << QSizeF(20, 10);
    // With the average of 1.5 on both axes, x is 10 + 100 * 1.5 = 160 and y is 20 + 100 * 1.5 =
    // 170. The target's own corner is added unscaled.
    QTest::newRow("unequal scales, uniform takes the average") << QRectF(10, 20, 1440, 540) << true << QPointF(100, 100)
                                                               << QPointF(160, 170) << QSizeF(10, 10) << QSizeF(15, 15);
}

void TestSlideMapping::mapping()
{
    QFETCH(QRectF, target);
    QFETCH(bool, uniform);
    QFETCH(QPointF, point);
    QFETCH(QPointF, mappedPoint);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, mappedSize);
    SlideToBoardMapper mapper(QRectF(0, 0, 720, 540), target);
    mapper.setUniformScale(uniform);
    QCOMPARE(mapper.mapPoint(point), mappedPoint);
    QCOMPARE(mapper.mapSize(size), mappedSize);
    // The bounds are included because with equal scales, as in the first row, the average is the
    // same as both.
    QVERIFY(mapper.averageScale() >= qMin(mapper.scaleX(), mapper.scaleY()));
    QVERIFY(mapper.averageScale() <= qMax(mapper.scaleX(), mapper.scaleY()));
    // A rectangle is its corners mapped; one of no width stays so.
    QCOMPARE(mapper.mapRect(QRectF(point, size)), QRectF(mappedPoint, mappedSize));
    // Qt counts a rectangle of no width as empty, yet a vertical line has one like this, so its
    // corner has to be mapped like any other.
    const QRectF line = mapper.mapRect(QRectF(point, QSizeF(0, size.height())));
    QCOMPARE(line.width(), 0.0);
    QCOMPARE(line.topLeft(), mappedPoint);
}

void TestSlideMapping::defaultState()
{
    // Without rectangles the mapper changes nothing: both scales are 1 and there is no offset, so
    // a point comes back as it went in.
    const SlideToBoardMapper mapper;
    QCOMPARE(mapper.scaleX(), 1.0);
    QCOMPARE(mapper.scaleY(), 1.0);
    QCOMPARE(mapper.averageScale(), 1.0);
    QVERIFY(!mapper.uniformScale());
    QCOMPARE(mapper.mapPoint(QPointF(3, 4)), QPointF(3, 4));
}

KT_TEST(TestImpExpHelper)
KT_TEST(TestSlideMapping)
#include "TestImpExpHelper.moc"
