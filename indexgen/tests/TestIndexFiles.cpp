// The two index files the scan writes, read back as documents: the worked example of the format,
// an empty folder, a tree with every rule of the scan, the thumbnails it makes, the names it leaves
// out, and the faults of paths and of writing.
#include "IndexGenFixture.h"
#include "KtTestRegistry.h"

#include "platform/XmlNesting.h"

#include "ResourceIndexFormat.h"

#include <QDateTime>
#include <QSet>
#include <QtTest>

namespace Format = Vorin::Common::ResourceIndexFormat;

using namespace IndexGen;

class TestIndexFiles : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void emptyFolder();
    void everyRule_data();
    void everyRule();
    void categoriesOfEveryRule();
    void libraryUnderAnApplicationFolder();
    void subPathRepeatingTheFolder();
    void failedWriteKeepsTheOldPair_data();
    void failedWriteKeepsTheOldPair();
    void fileTypesBySuffix();
    void eachResourceItsOwnId();
    void thumbnailsMade();
    void thumbnailsThatCannotBeMade();
    void namesWithControlCharactersLeftOut();
    void deepTreeStopsWhereTheLibraryStopsReading();

private:
    // The tree of everyRule, written once.
    void writeRuleTree(const QString& root);
};

void TestIndexFiles::workedExample()
{
    IndexGenWorld world;
    const QString root = world.library();
    for (const char* file : {"Application/Clock/icon.svg", "Application/Clock/index.html", "Image/Thumbs.db",
                             "Image/Animals/cat.png", "Image/Animals/Thumbnail/cat.png", "Music/song.mp3", "readme.txt"})
        makeFile(root + '/' + file);
    QVERIFY(world.generate(root));

    const QDomDocument categories = world.categories();
    QCOMPARE(writtenCategories(categories.documentElement()),
             (QStringList{"1|Application|Type_Application", "2|Image|Type_Image", "  2_1|Animals|Type_Image",
                          "3|Music|Type_Music"}));
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 3);  // nothing of readme.txt, Thumbs.db, the Thumbnail folder or inside Clock

    QCOMPARE(resources[0].categoryId, QString("1"));
    QCOMPARE(resources[0].type, QString("Application"));
    QCOMPARE(resources[0].id, QString("10001"));
    QCOMPARE(resources[0].tags, (QStringList{"Title", "Source", "Thumbnail", "Keywords"}));
    QCOMPARE(resources[0].texts, (QStringList{"Clock", "Application/Clock", "Application/Clock/icon.svg", "Clock"}));

    QCOMPARE(resources[1].categoryId, QString("2_1"));
    QCOMPARE(resources[1].type, QString("Image"));
    QCOMPARE(resources[1].id, QString("210001"));
    QCOMPARE(resources[1].texts,
             (QStringList{"cat", "Image/Animals/cat.png", "Image/Animals/Thumbnail/cat.png", "Image,Animals"}));

    QCOMPARE(resources[2].categoryId, QString("3"));
    QCOMPARE(resources[2].type, QString("Music"));
    QCOMPARE(resources[2].tags, (QStringList{"Title", "Source", "Keywords"}));  // no thumbnail for music
    QCOMPARE(resources[2].id, QString("30001"));
    QCOMPARE(resources[2].texts, (QStringList{"song", "Music/song.mp3", "Music"}));
}

void TestIndexFiles::emptyFolder()
{
    IndexGenWorld world;
    QVERIFY(QDir().mkpath(world.library()));
    QVERIFY(world.generate(world.library()));

    // The declaration comes first, in UTF-8 without a byte order mark.
    const QByteArray bytes = fileBytes(categoryIndexPath());
    QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), bytes.left(60).constData());
    const QDomElement root = world.categories().documentElement();
    QCOMPARE(root.tagName(), QString("Root"));
    QCOMPARE(root.attribute("Id"), QString("0"));
    QCOMPARE(root.attribute("Name"), QString("---Select Resources---"));
    QCOMPARE(root.attribute("IsDelete"), QString("False"));
    QVERIFY(root.firstChild().isNull());

    QVERIFY(fileBytes(resourceIndexPath()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QDomElement resources = world.resources().documentElement();
    QCOMPARE(resources.tagName(), QString("Resources"));
    QCOMPARE(resources.attribute("Name"), QString("Resources"));
    QCOMPARE(resources.attribute("xmlns:xsi"), QString("http://www.w3.org/2001/XMLSchema-instance"));
    QVERIFY(resources.firstChild().isNull());
}

void TestIndexFiles::writeRuleTree(const QString& root)
{
    // The pictures are pictures, so that their thumbnails can be made; the given one stays.
    for (const char* picture : {"Image/sky.png", "Image/.secret.png", "Image/Animals/cat.png",
                                "Image/Animals/Cats/tom.gif", "Image/Zoo/lion.jpg", "image/pic.png", "thumbnail/t.png"})
        makePicture(root + '/' + picture);
    for (const char* file : {
             // applications: svg before png, png alone, none; a file of the category itself
             "Application/Clock/icon.png", "Application/Clock/icon.svg", "Application/Paint Box/icon.png",
             "Application/World  Map.v2/index.html", "Application/notes.txt",
             "Flash/clock.swf",
             // keywords at depths 1, 2 and 3; a skipped folder uses up no number; a hidden file
             "Image/Thumbnail/sky.png", "Image/shortcut.lnk",
             // a film without "." and one with
             "Movie/film", "Movie/clip.mp4",
             "Music/song.mp3"})
        makeFile(root + '/' + file);
    // Symbolic links are no entries, to files or to folders.
    QVERIFY(QFile::link(root + "/Image/sky.png", root + "/Image/link.png"));
    QVERIFY(QFile::link(root + "/Image/Zoo", root + "/Image/ZooLink"));
}

void TestIndexFiles::everyRule_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("thumbnail");  // "-": no thumbnail child
    QTest::addColumn<QString>("keywords");
    QTest::newRow("svg before png") << "Application/Clock" << "1" << "Application" << "Clock"
                                    << "Application/Clock/icon.svg" << "Clock";
    QTest::newRow("png alone, blanks to a comma") << "Application/Paint Box" << "1" << "Application" << "Paint Box"
                                                  << "Application/Paint Box/icon.png" << "Paint,Box";
    QTest::newRow("no icon, two blanks") << "Application/World  Map.v2" << "1" << "Application" << "World  Map.v2"
                                         << "" << "World,Map";
    QTest::newRow("file of the Application category") << "Application/notes.txt" << "1" << "Application" << "notes"
                                                      << "-" << "Application";
    // An animation is not drawn: without a thumbnail given, it has none.
    QTest::newRow("flash") << "Flash/clock.swf" << "2" << "Flash" << "clock" << "-" << "Flash";
    QTest::newRow("thumbnail given") << "Image/sky.png" << "3" << "Image" << "sky" << "Image/Thumbnail/sky.png"
                                     << "Image";
    QTest::newRow("hidden file") << "Image/.secret.png" << "3" << "Image" << ".secret"
                                 << "Image/Thumbnail/.secret.png" << "Image";
    QTest::newRow("keywords at depth 2") << "Image/Animals/cat.png" << "3_1" << "Image" << "cat"
                                         << "Image/Animals/Thumbnail/cat.png" << "Image,Animals";
    // Made thumbnails are PNG pictures: the toolkit writes no GIF.
    QTest::newRow("keywords at depth 3") << "Image/Animals/Cats/tom.gif" << "3_1_1" << "Image" << "tom"
                                         << "Image/Animals/Cats/Thumbnail/tom.png" << "Animals,Cats";
    QTest::newRow("numbered past the skipped folder") << "Image/Zoo/lion.jpg" << "3_2" << "Image" << "lion"
                                                      << "Image/Zoo/Thumbnail/lion.png" << "Image,Zoo";
    QTest::newRow("movie without a dot") << "Movie/film" << "4" << "Movie" << "film" << "Movie/Thumbnail/film.png"
                                         << "Movie";
    QTest::newRow("movie") << "Movie/clip.mp4" << "4" << "Movie" << "clip" << "Movie/Thumbnail/clip.png" << "Movie";
    QTest::newRow("music") << "Music/song.mp3" << "5" << "Music" << "song" << "-" << "Music";
    QTest::newRow("image in lower case") << "image/pic.png" << "6" << "image" << "pic" << "-" << "image";
    QTest::newRow("thumbnail in lower case") << "thumbnail/t.png" << "7" << "thumbnail" << "t" << "-" << "thumbnail";
}

void TestIndexFiles::everyRule()
{
    QFETCH(QString, source);
    QFETCH(QString, categoryId);
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(QString, thumbnail);
    QFETCH(QString, keywords);
    IndexGenWorld world;
    writeRuleTree(world.library());
    QVERIFY(world.generate(world.library()));
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QList<WrittenResource> matching;
    for (const WrittenResource& resource : resources)
        if (resource.text("Source") == source)
            matching.append(resource);
    QCOMPARE(matching.size(), 1);
    const WrittenResource& resource = matching.first();
    QCOMPARE(resource.categoryId, categoryId);
    QCOMPARE(resource.type, type);
    const QString idPrefix = QString(categoryId).remove('_');
    QVERIFY2(resource.id.startsWith(idPrefix) && resource.id.size() == idPrefix.size() + 4, qPrintable(resource.id));
    QStringList tags{"Title", "Source", "Thumbnail", "Keywords"};
    if (thumbnail == "-")
        tags.removeOne("Thumbnail");
    QCOMPARE(resource.tags, tags);
    QCOMPARE(resource.text("Title"), title);
    if (thumbnail != "-") {
        QCOMPARE(resource.text("Thumbnail"), thumbnail);
        // Every thumbnail named is there.
        QVERIFY(thumbnail.isEmpty() || QFileInfo(world.library() + '/' + thumbnail).isFile());
    }
    QCOMPARE(resource.text("Keywords"), keywords);
    // Every row above, and nothing of the links, the shortcut or the Thumbnail folder.
    QCOMPARE(resources.size(), 15);
}

void TestIndexFiles::categoriesOfEveryRule()
{
    IndexGenWorld world;
    writeRuleTree(world.library());
    QVERIFY(world.generate(world.library()));
    // Character-code order (capitals first); the "Application" folder itself is a category; the
    // type is the top-level folder's.
    QCOMPARE(writtenCategories(world.categories().documentElement()),
             (QStringList{"1|Application|Type_Application", "2|Flash|Type_Flash", "3|Image|Type_Image",
                          "  3_1|Animals|Type_Image", "    3_1_1|Cats|Type_Image", "  3_2|Zoo|Type_Image",
                          "4|Movie|Type_Movie", "5|Music|Type_Music", "6|image|Type_image",
                          "7|thumbnail|Type_thumbnail"}));
    const QDomElement first = world.categories().documentElement().firstChildElement();
    QCOMPARE(first.attribute("Description"), QString("Application"));
    QCOMPARE(first.attribute("IsDelete"), QString("False"));
}

// The patterns are tested below the resource folder: a library kept under a folder named
// Application is scanned like any other.
void TestIndexFiles::libraryUnderAnApplicationFolder()
{
    IndexGenWorld world;
    const QString root = world.path("Application/Data/Resource");
    for (const char* file : {"Image/Animals/cat.png", "Application/Clock/icon.png", "Music/song.mp3"})
        makeFile(root + '/' + file);
    QVERIFY(world.generate(root));
    QCOMPARE(writtenCategories(world.categories().documentElement()),
             (QStringList{"1|Application|Type_Application", "2|Image|Type_Image", "  2_1|Animals|Type_Image",
                          "3|Music|Type_Music"}));
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 3);
    QCOMPARE(resources[0].type, QString("Application"));
    QCOMPARE(resources[0].text("Thumbnail"), QString("Application/Clock/icon.png"));
    QCOMPARE(resources[1].text("Source"), QString("Image/Animals/cat.png"));
    QCOMPARE(resources[2].text("Source"), QString("Music/song.mp3"));
}

// The folder's own path is cut off once, at the front: a tree that repeats it keeps it inside.
void TestIndexFiles::subPathRepeatingTheFolder()
{
    IndexGenWorld world;
    const QString root = world.library();
    const QString repeated = "Image" + root;  // Image/<the folder's whole path>
    makePicture(root + '/' + repeated + "/cat.png");
    QVERIFY(world.generate(root));
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 1);
    QCOMPARE(resources[0].text("Source"), QString(repeated + "/cat.png"));
    QCOMPARE(resources[0].text("Thumbnail"), QString(repeated + "/Thumbnail/cat.png"));
}

void TestIndexFiles::failedWriteKeepsTheOldPair_data()
{
    QTest::addColumn<bool>("categoryBlocked");
    QTest::newRow("category index") << true;
    QTest::newRow("resource index") << false;
}

// A folder in place of one output: neither file changes, and nothing is left beside them.
void TestIndexFiles::failedWriteKeepsTheOldPair()
{
    QFETCH(bool, categoryBlocked);
    IndexGenWorld world;
    makeFile(world.library() + "/Image/cat.png");
    const QString blocked = categoryBlocked ? categoryIndexPath() : resourceIndexPath();
    const QString kept = categoryBlocked ? resourceIndexPath() : categoryIndexPath();
    QVERIFY(QDir().mkpath(blocked));
    makeFile(kept, "<old/>");
    setResourceFolder(world.library());
    const auto failed = writeIndexFiles(categoryIndexPath(), resourceIndexPath());
    QVERIFY(failed);
    QVERIFY(failed->file == (categoryBlocked ? IndexWriteFailure::File::CategoryIndex : IndexWriteFailure::File::ResourceIndex));
    QVERIFY(!failed->reason.isEmpty());
    QCOMPARE(fileBytes(kept), QByteArray("<old/>"));
    QVERIFY(QFileInfo(blocked).isDir());
    QCOMPARE(QDir(world.work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

void TestIndexFiles::fileTypesBySuffix()
{
    QCOMPARE(fileTypeOfSuffix("cat.PNG"), QString("Type_Image"));
    QCOMPARE(fileTypeOfSuffix("a.b.mid"), QString("Type_Music"));
    QCOMPARE(fileTypeOfSuffix("film.m4v"), QString("Type_Movie"));
    QCOMPARE(fileTypeOfSuffix("clock.swf"), QString("Type_Flash"));
    QCOMPARE(fileTypeOfSuffix("readme.txt"), QString("Unknown"));
    QCOMPARE(fileTypeOfSuffix("png"), QString("Unknown"));
    QCOMPARE(categoryTypeOf("Image"), QString("Type_Image"));
}

// Numbered within their category in scan order, so that no two share an id.
void TestIndexFiles::eachResourceItsOwnId()
{
    IndexGenWorld world;
    writeRuleTree(world.library());
    QVERIFY(world.generate(world.library()));
    QStringList ids;
    QStringList images;
    for (const WrittenResource& resource : writtenResources(world.resources())) {
        ids << resource.id;
        if (resource.categoryId == "3")
            images << resource.id + '|' + resource.text("Title");
    }
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    QCOMPARE(images, (QStringList{"30001|.secret", "30002|sky"}));
}

// Pictures and films get a PNG within 200 x 200 in their folder's "Thumbnail", their proportions
// kept; one that is there already and newer than its file is kept; two files of one name but
// their suffixes get a thumbnail each.
void TestIndexFiles::thumbnailsMade()
{
    IndexGenWorld world;
    const QString root = world.library();
    makePicture(root + "/Image/wide.jpg", QSize(800, 400));
    makePicture(root + "/Image/a.png", QSize(30, 60));
    makePicture(root + "/Image/a.jpg", QSize(60, 30));
    makePicture(root + "/Image/Thumbnail/given.png", QSize(10, 10));
    makePicture(root + "/Image/given.png", QSize(500, 500));
    {
        QFile older(root + "/Image/given.png");
        QVERIFY(older.open(QIODevice::ReadWrite));
        QVERIFY(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    makeFile(root + "/Movie/clip.ogv");
    QVERIFY(world.generate(root));
    QMap<QString, QString> thumbnails;
    for (const WrittenResource& resource : writtenResources(world.resources()))
        thumbnails.insert(resource.text("Source"), resource.text("Thumbnail"));
    QCOMPARE(thumbnails.value("Image/wide.jpg"), QString("Image/Thumbnail/wide.png"));
    QCOMPARE(QImage(root + "/Image/Thumbnail/wide.png").size(), QSize(200, 100));
    QCOMPARE(thumbnails.value("Image/a.png"), QString("Image/Thumbnail/a.png"));
    QCOMPARE(QImage(root + "/Image/Thumbnail/a.png").size(), QSize(30, 60));
    QCOMPARE(thumbnails.value("Image/a.jpg"), QString("Image/Thumbnail/a.jpg.png"));
    QCOMPARE(QImage(root + "/Image/Thumbnail/a.jpg.png").size(), QSize(60, 30));
    QCOMPARE(thumbnails.value("Image/given.png"), QString("Image/Thumbnail/given.png"));
    QCOMPARE(QImage(root + "/Image/Thumbnail/given.png").size(), QSize(10, 10));
    // The film's first frame, from ffmpeg.
    QCOMPARE(thumbnails.value("Movie/clip.ogv"), QString("Movie/Thumbnail/clip.png"));
    QCOMPARE(QImage(root + "/Movie/Thumbnail/clip.png").size(), QSize(200, 112));
    QCOMPARE(world.converter.calls().size(), 1);
    QVERIFY(world.converter.calls().first().arguments.contains("file:" + root + "/Movie/clip.ogv"));
    QVERIFY(lastGeneration().lines.isEmpty());
    QCOMPARE(lastGeneration().resources, 5);
}

// A picture that is none, or a film ffmpeg cannot read: no thumbnail child (the board shows its
// picture of the type) and a line of the report naming the file.
void TestIndexFiles::thumbnailsThatCannotBeMade()
{
    IndexGenWorld world;
    world.filmsPlayable = false;
    const QString root = world.library();
    makeFile(root + "/Image/broken.png", "not a picture");
    makeFile(root + "/Movie/broken.mp4", "not a film");
    makeFile(root + "/Flash/clock.swf");
    QVERIFY(world.generate(root));
    for (const WrittenResource& resource : writtenResources(world.resources()))
        QVERIFY2(!resource.tags.contains("Thumbnail"), qPrintable(resource.text("Source")));
    const QStringList lines = lastGeneration().lines;
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.filter("'Image/broken.png'").size() == 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter("'Movie/broken.mp4'").filter("Invalid data").size() == 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter("'Flash/clock.swf'").size() == 1, qPrintable(lines.join('\n')));
    QVERIFY(!QFileInfo::exists(root + "/Image/Thumbnail/broken.png"));
}

// XML cannot carry such a name even as a reference: a file or folder whose name holds one is left
// out, with a line of the report, and the rest of the index stays readable.
void TestIndexFiles::namesWithControlCharactersLeftOut()
{
    IndexGenWorld world;
    const QString root = world.library();
    makePicture(root + "/Image/ok.png");
    makePicture(root + QString("/Image/bad\x1bname.png"));
    makePicture(root + QString("/Image/bell\x07/in.png"));
    QVERIFY(world.generate(root));
    QVERIFY(!world.resources().isNull());
    QVERIFY(!world.categories().isNull());
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 1);
    QCOMPARE(resources.first().text("Source"), QString("Image/ok.png"));
    QCOMPARE(writtenCategories(world.categories().documentElement()), QStringList{"1|Image|Type_Image"});
    const QStringList lines = lastGeneration().lines;
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.filter("'Image/bad\\x1Bname.png' was left out").size() == 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter("'Image/bell\\x07' was left out").size() == 1, qPrintable(lines.join('\n')));
}

// A tree deeper than the resource library reads gives an index it reads: the folders below that
// depth are left out, and the scan's recursion ends there.
void TestIndexFiles::deepTreeStopsWhereTheLibraryStopsReading()
{
    IndexGenWorld world;
    QString folder = world.library() + "/Image";
    for (int level = 0; level < Platform::kMaxXmlDepth + 20; ++level)
        folder += "/d";
    makeFile(folder + "/deep.png");
    makeFile(world.library() + "/Image/d/near.png");
    QVERIFY(world.generate(world.library()));
    const Status readable = Platform::checkXmlNesting(fileBytes(categoryIndexPath()), "CategoryIndex.xml");
    QVERIFY2(readable, qPrintable(readable.error()));
    int depth = 0;
    for (QDomElement e = world.categories().documentElement(); !e.isNull(); e = e.firstChildElement())
        ++depth;
    QCOMPARE(depth, Platform::kMaxXmlDepth);
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 1);
    QCOMPARE(resources.first().text("Source"), QString("Image/d/near.png"));
}

KT_TEST(TestIndexFiles)
#include "TestIndexFiles.moc"
