/*
 * Builds a one-page document on disk through the file service, then has the main window load that
 * page into separate destination folders and inspects both the returned Slide and the files
 * produced. writeDocument leaves the relation file out of the document folder, and the main test
 * adds one by hand where its row asks for it. The resources are placed in the destination
 * beforehand, so loading has to resolve names against that folder.
 */
#include "KtTestRegistry.h"

#include "testsupport/SlideServiceFixtures.h"

#include "document/KtReadSlideRelationFile.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// Building a page from a document folder: its background and elements come back, its files
// become the working folder's, and its relation file lists what it uses.
class TestLoadSlideFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageComesBackWithTheResourcesItUses_data();
    void pageComesBackWithTheResourcesItUses();
    void idThatNamesNoFileIsRefused_data();
    void idThatNamesNoFileIsRefused();
    void missingSlideFileGivesAnEmptyPage();

private:
    // A document folder holding one page written by the file service, and the destination.
    QString writeDocument(SlideWorld& w, const QStringList& records, const QString& fillType,
                          const QString& fillValue);

    // Holds the document, the destination and the application data side by side, and removes them
    // together.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
    // Source folder, with the slide file below Slides.
    QString m_doc;
    // Ends in a slash because file names are appended to it directly, while m_destResources has
    // none.
    QString m_destSlides;
    QString m_destResources;
};

namespace {

// Lets the board serialise an empty picture and then replaces the fields of interest, so the
// record has the full set of keys a real one has. The element joins no slide and is therefore
// deleted here. Without a sound argument, the serialised sound field is left as it was.
QString pictureRecord(Board* board, const QString& source, const QString& sound = QString())
{
    auto* p = new PictureElemnt(QString());
    QJsonObject object = QJsonDocument::fromJson(board->toJson(p, Q_CANVAS_ENUM::ElementType_Image).toUtf8()).object();
    delete p;
    object.insert("source", source);
    if (!sound.isEmpty())
        object.insert("soundFileID", sound);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The ids of a relation file in the order they stand.
QStringList relationIds(const QString& file, const QStringList& candidates)
{
    // An id is looked for with its quotes, so pic.png inside a longer target path does not match.
    // Candidates that are absent are skipped, and the sort on position turns the caller's order
    // into the file's order. A file that cannot be opened gives an empty list.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    QList<QPair<int, QString>> found;
    for (const QString& id : candidates) {
        const int at = text.indexOf(QLatin1Char('"') + id + QLatin1Char('"'));
        if (at >= 0)
            found.append({at, id});
    }
    std::sort(found.begin(), found.end());
    QStringList ids;
    for (const auto& pair : found)
        ids << pair.second;
    return ids;
}

} // namespace

// The three folders are created up front, as the tests copy and write into them without making
// parents themselves.
void TestLoadSlideFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->filePath("data"));
    m_doc = m_dir->filePath("doc");
    m_destSlides = m_dir->filePath("dest/Slides/");
    m_destResources = m_dir->filePath("dest/Resources");
    QVERIFY(QDir().mkpath(m_doc + "/Slides"));
    QVERIFY(QDir().mkpath(m_destSlides));
    QVERIFY(QDir().mkpath(m_destResources));
}

// The override goes before the directory that contains its data folder.
void TestLoadSlideFiles::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

// Uses the world's existing page and returns its id, which is also the name of the slide file.
// Empty records or an empty fill type leave that part of the page as it was.
QString TestLoadSlideFiles::writeDocument(SlideWorld& w, const QStringList& records, const QString& fillType,
                                          const QString& fillValue)
{
    const QString id = w.page->getID();
    if (!records.isEmpty())
        w.files->addMultipleElements(id, records);
    if (!fillType.isEmpty())
        w.files->changeBackgroundType(id, fillType, fillValue);
    // The copy below reads from disk, so the queued edits have to be written out first.
    w.files->flush();
    QFile::copy(QDir(w.files->getSlidesPath()).filePath(id), m_doc + "/Slides/" + id);
    return id;
}

void TestLoadSlideFiles::pageComesBackWithTheResourcesItUses_data()
{
    QTest::addColumn<bool>("recovering");
    QTest::addColumn<bool>("craftedRelations");
    QTest::newRow("an unpacked package") << false << false;
    // A package carries no relation files: one found there could point at any file.
    QTest::newRow("an unpacked package with a relation file of its own") << false << true;
    // A left-over working folder: its relations into its own resources move to the working folder's.
    QTest::newRow("a recovered working folder") << true << false;
}

// Loads the same page under the three conditions and expects the same result. The record for
// nowhere.png has no file behind it, so it must vanish both from the elements and from the
// relations.
void TestLoadSlideFiles::pageComesBackWithTheResourcesItUses()
{
    QFETCH(bool, recovering);
    QFETCH(bool, craftedRelations);
    SlideWorld w(true);
    const QString png = writePicture(m_destResources + "/pic.png", QSize(40, 30), Qt::blue);
    writePicture(m_destResources + "/bg.png", QSize(80, 60), Qt::green);
    QFile sound(m_destResources + "/s.wav");
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF");
    // Closing writes out the buffered bytes before the page is loaded. Four bytes are enough,
    // since the checks concern the sound's file name.
    sound.close();
    const QString id = writeDocument(w,
                                     {pictureRecord(w.board(), "pic.png", "s.wav"),
                                      pictureRecord(w.board(), "nowhere.png")},
                                     "ImageGrid", "bg.png;1;255;80;60;2;1;40;3;#ff0000");
    // A readable picture outside both folders: if the crafted relation were followed, loading
    // would succeed with the wrong image instead of failing visibly.
    const QString secret = m_dir->filePath("secret.png");
    writePicture(secret, QSize(8, 8), Qt::red);
    if (craftedRelations || recovering) {
        QFile rels(m_doc + "/Slides/" + id + ".rels");
        QVERIFY(rels.open(QIODevice::WriteOnly));
        // Both targets carry the id pic.png. The recovered one points into the document's
        // Resources, a folder this test never creates, so the picture can be found just by moving
        // the relation to the destination.
        const QString target = craftedRelations ? secret : m_doc + "/Resources/pic.png";
        rels.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships><Relationship Id=\"pic.png\" "
                                  "Target=\"%1\"/></Relationships>")
                       .arg(target)
                       .toUtf8());
    }
    // Drops what the setup logged, so the check after loading concerns the loading alone.
    w.takeLog();

    // Has to be set before loading, as it decides whether a relation file found in the document is
    // used.
    w.window->setRecoveringDocument(recovering);
    QString thumbnail;
    Slide* slide = w.window->loadSlideFiles(m_doc, id, m_destSlides, m_destResources, thumbnail);
    QVERIFY(slide);
    // The loaded slide belongs to the caller and is freed even if a later check returns early.
    std::unique_ptr<Slide> owned(slide);
    // Rebuilding writes nothing through the file service.
    QVERIFY(w.takeLog().isEmpty());

    QCOMPARE(slide->backgroundType(), 5);
    QCOMPARE(slide->backgroundImageID(), QStringLiteral("bg.png"));
    const QList<IElement*> elements = slide->elements();
    QCOMPARE(elements.size(), 1);
    auto* picture = dynamic_cast<PictureElemnt*>(elements.value(0));
    QVERIFY(picture);
    // Both sides are made absolute, so the comparison does not depend on how the path was written.
    QCOMPARE(QFileInfo(picture->imageSource()).absoluteFilePath(), QFileInfo(png).absoluteFilePath());
    QCOMPARE(QFileInfo(picture->soundFilePath()).fileName(), QStringLiteral("s.wav"));

    // The working folder's files: the slide file copied, the relations in reading order, pointing
    // into the working folder's resources, the thumbnail drawn.
    QVERIFY(QFile::exists(m_destSlides + id));
    const QString rels = m_destSlides + id + ".rels";
    // The background comes first, then the picture and its sound.
    QCOMPARE(relationIds(rels, {"bg.png", "pic.png", "s.wav", "nowhere.png"}),
             (QStringList{"bg.png", "pic.png", "s.wav"}));
    KtReadSlideRelationFile reader;
    QVERIFY(reader.onReadRelation(rels));
    for (const QString& target : reader.getRelations())
        QVERIFY2(QFileInfo(target).absolutePath() == QFileInfo(m_destResources).absoluteFilePath(),
                 qPrintable(target));
    QCOMPARE(thumbnail, QDir::cleanPath(m_destSlides + id) + ".png");
    // The image is read back from disk, so this also proves that the thumbnail is a valid picture.
    QCOMPARE(QImage(thumbnail).height(), 160);
}

// The id becomes part of file paths. Appended to the destination, "../escape" would land beside
// Slides, and an empty id would name the folder itself.
void TestLoadSlideFiles::idThatNamesNoFileIsRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("a folder step") << "../escape";
    QTest::newRow("a separator") << "a/b";
    QTest::newRow("empty") << "";
}

// Refusal means a null slide and nothing written, in contrast to a well-formed id whose file is
// missing, which still yields a page.
void TestLoadSlideFiles::idThatNamesNoFileIsRefused()
{
    QFETCH(QString, id);
    SlideWorld w(true);
    QString thumbnail;
    QVERIFY(!w.window->loadSlideFiles(m_doc, id, m_destSlides, m_destResources, thumbnail));
    QVERIFY(QDir(m_destSlides).entryList(QDir::Files).isEmpty());
}

// The id is valid but has no file in the document. The page comes back empty, with a relation file
// and a thumbnail of its own, while no slide file is made up for it.
void TestLoadSlideFiles::missingSlideFileGivesAnEmptyPage()
{
    SlideWorld w(true);
    QString thumbnail;
    std::unique_ptr<Slide> slide(
        w.window->loadSlideFiles(m_doc, "gone", m_destSlides, m_destResources, thumbnail));
    QVERIFY(slide);
    QVERIFY(slide->elements().isEmpty());
    QVERIFY(!QFile::exists(m_destSlides + "gone"));
    QVERIFY(QFile::exists(m_destSlides + "gone.rels"));
    QVERIFY(!QImage(thumbnail).isNull());
}

KT_TEST(TestLoadSlideFiles)
#include "TestLoadSlideFiles.moc"
