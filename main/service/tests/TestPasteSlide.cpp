#include "KtTestRegistry.h"

#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/GroupElement.h"
#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "platform/Folders.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Pasting a page: the new page is rebuilt from its source page's files, gets its own copies of
// them, and is stored like any other page from then on.
class TestPasteSlide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pastedPageHoldsTheSameRecords_data();
    void pastedPageHoldsTheSameRecords();
    void storedPictureBackgroundKeepsItsSizeAndId_data();
    void storedPictureBackgroundKeepsItsSizeAndId();
    void membersAndBrushStrokesFindTheirPlace();
    void resourcesAreFoundOrLeftOut();
    void emptyPageIsPastedToo();
    void unknownPageIsNotRebuilt();

private:

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
    QString m_png;
};

namespace {

InkElement* stroke(double x)
{
    auto* ink = new InkElement;
    for (int i = 0; i < 3; ++i) {
        auto* segment = new PolygonInkElement(QLineF(x + 10 * i, 5, x + 10 * i + 10, 15), 4, false, false);
        segment->setColor(Qt::darkBlue);
        segment->setInkElement(ink);
        ink->addToGroup(segment);
    }
    return ink;
}

// P: a picture background under a grid, a picture, a rich text, a brush stroke and a group
// holding a picture and a group of a stroke and a rectangle.
void buildSourcePage(SlideWorld& w, const QString& png)
{
    w.slides->changeSlideBackground(png, true, 180, false, nullptr, true);
    w.slides->setBackgroundGrid(BackgroundGridData());
    auto* a = new PictureElemnt(png);
    a->setPos(40, 30);
    auto* text = new TextElement;
    text->setHtml("<b>half</b> of <i>six</i>");
    text->setPos(300, 200);
    auto* brush = new MaoBiGraphicsElement;
    brush->m_color = Qt::black;
    brush->addPoints({{QPointF(10, 10), 5}, {QPointF(60, 30), 9}}, true);
    w.page->add(QList<IElement*>{a, text, brush}, false);

    // Grouped as the frames group: the members are on the page first, then each group is made.
    auto* b = new PictureElemnt(png);
    b->setPos(500, 100);
    auto* rect = new RectangleFigureElement;
    rect->setRect(0, 0, 50, 40);
    rect->setPos(520, 300);
    InkElement* s = stroke(600);
    w.page->add(QList<IElement*>{b, rect, s}, false);
    auto* inner = new GroupElement;
    w.page->add(inner, true);
    inner->addToGroup(s);
    inner->addToGroup(rect);
    inner->updateRect();
    w.slides->onGroupItem(w.page->getID(), inner);
    auto* outer = new GroupElement;
    w.page->add(outer, true);
    outer->addToGroup(b);
    outer->addToGroup(inner);
    outer->updateRect();
    w.slides->onGroupItem(w.page->getID(), outer);
}

} // namespace

void TestPasteSlide::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->filePath("data"));
    m_png = writePicture(m_dir->filePath("pic.png"), QSize(64, 48), Qt::magenta);
    QVERIFY(!m_png.isEmpty());
}

void TestPasteSlide::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

void TestPasteSlide::pastedPageHoldsTheSameRecords_data()
{
    QTest::addColumn<bool>("copyFails");
    QTest::newRow("the source page's files are copied") << false;
    // The copy cannot be made when a file is in the way: the page is then written from the board.
    QTest::newRow("a failed copy writes the page anew") << true;
}

void TestPasteSlide::pastedPageHoldsTheSameRecords()
{
    QFETCH(bool, copyFails);
    SlideWorld w(true);
    buildSourcePage(w, m_png);
    const SlideFile source = w.readSlideFile(w.page->getID());
    QCOMPARE(source.tags.mid(0, 5), (QStringList{"Image", "RichText", "WritingBrush", "Group", "<"}));
    QCOMPARE(source.tags.size(), 12);
    QCOMPARE(source.tags.count("Group"), 2);

    QSignalSpy done(w.slides.get(), &SlideService::endPasteSlide);
    const QString id = w.slides->pasteSlide(1, w.page->getID());
    if (copyFails) {
        QFile blocker(QDir(w.files->getSlidesPath()).filePath(id));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("in the way");
    }
    QVERIFY(done.wait(10000));
    w.files->flush();
    Slide* pasted = w.board()->getSlideById(id);
    QVERIFY(w.board()->updatesEnabled());

    const SlideFile copy = w.readSlideFile(id);
    QCOMPARE(copy.tags, source.tags);
    QCOMPARE(copy.fillType, QStringLiteral("ImageGrid"));
    QCOMPARE(copy.fillValue, source.fillValue);
    QCOMPARE(copy.records, source.records);
    QMap<QString, QString> sourceRelations, copyRelations;
    w.files->getRelations(w.page->getID(), sourceRelations);
    w.files->getRelations(id, copyRelations);
    QCOMPARE(copyRelations, sourceRelations);

    // The board holds the same page: the same records again, built from the rebuilt elements.
    QCOMPARE(pasted->elements().size(), 4);
    QCOMPARE(pasted->backgroundType(), 5);
    QCOMPARE(pasted->backgroundImageID(), w.page->backgroundImageID());
    for (IElement* e : pasted->elements()) {
        const QString record = w.board()->toJson(e, Q_CANVAS_ENUM::ElementType(e->graphicsItem()->type()));
        QVERIFY2(source.records.contains(asStored(record)), qPrintable(record));
    }

    // From now on its changes reach its own file.
    w.board()->setSlide(pasted);
    auto* added = stroke(100);
    pasted->add(added, false);
    QVERIFY(w.readSlideFile(id).records.last().contains(added->id()));
    QCOMPARE(w.readSlideFile(w.page->getID()).records, source.records);
}

void TestPasteSlide::storedPictureBackgroundKeepsItsSizeAndId_data()
{
    QTest::addColumn<QString>("fillType");
    QTest::addColumn<int>("type");
    QTest::newRow("picture") << "Image" << 1;
    QTest::newRow("picture under a grid: the stored height, not 80 less") << "ImageGrid" << 5;
}

void TestPasteSlide::storedPictureBackgroundKeepsItsSizeAndId()
{
    QFETCH(QString, fillType);
    QFETCH(int, type);
    SlideWorld w(true);
    const QString source = w.page->getID();
    const QString value = fillType == "Image" ? "stored.png;0;255;800;600" : "stored.png;0;255;800;600;2;1;40;3;#ff0000";
    w.files->changeBackgroundType(source, fillType, value);
    w.files->addRelation(source, m_png, "stored.png");
    const QString id = w.pasteSlide(source);
    Slide* pasted = w.board()->getSlideById(id);
    QVERIFY(pasted);
    QCOMPARE(pasted->backgroundType(), type);
    QCOMPARE(pasted->backgroundImageSize(), QSize(800, 600));
    // The relation named the working folder's copy of the picture from the moment it was added.
    QCOMPARE(pasted->backgroundImagePath(), w.files->getWorkingPath() + "/Resources/stored.png");
    // Centred on the board: (board width - page width) / 2.
    const int x = int((w.board()->width() - w.board()->getBackgroundSize(pasted).width()) * 0.5);
    QCOMPARE(pasted->m_gridOffset, type == 5 ? QPoint(x, 0) : QPoint());
    // The copied relation file names the picture by its stored id: a later background change on
    // the pasted page must still name it so.
    QCOMPARE(pasted->backgroundImageID(), QStringLiteral("stored.png"));
    w.board()->setSlide(pasted);
    w.slides->setBackgroundGrid(BackgroundGridData());
    const SlideFile file = w.readSlideFile(id);
    QVERIFY2(file.fillValue.startsWith("stored.png;0;255;800;600;"), qPrintable(file.fillValue));
    QMap<QString, QString> relations;
    w.files->getRelations(id, relations);
    QCOMPARE(relations.value("stored.png"), w.files->getWorkingPath() + "/Resources/stored.png");
}

// The tags of a slide file as a reader gives them: a brush stroke between a group's brackets goes
// on the page, a group's members into the innermost open group, surplus ">" and unknown tags pass.
void TestPasteSlide::membersAndBrushStrokesFindTheirPlace()
{
    SlideWorld w(true);
    const QString source = w.page->getID();
    auto record = [&w](IElement* e) {
        const QString text = w.board()->toJson(e, Q_CANVAS_ENUM::ElementType(e->graphicsItem()->type()));
        delete e;
        return text;
    };
    auto* brush = new MaoBiGraphicsElement;
    brush->addPoints({{QPointF(0, 0), 3}, {QPointF(9, 9), 3}}, true);
    auto* rect = new RectangleFigureElement;
    rect->setRect(0, 0, 5, 5);
    auto* rect2 = new RectangleFigureElement;
    rect2->setRect(0, 0, 5, 5);
    const QString outer = record(new GroupElement), inner = record(new GroupElement);
    w.files->addGroupElement(source, {}, {outer, "<", inner, "<", record(rect), ">", record(brush), record(stroke(0)),
                                          ">", record(rect2)});
    const QString id = w.pasteSlide(source);
    Slide* pasted = w.board()->getSlideById(id);
    QVERIFY(pasted);
    const QList<IElement*> top = pasted->elements();
    QCOMPARE(top.size(), 3);  // the outer group, the brush stroke and the last rectangle
    auto* group = dynamic_cast<GroupElement*>(top.value(0));
    QVERIFY(group);
    QCOMPARE(group->childItems().size(), 2);
    QCOMPARE(group->childItems().value(0)->type(), int(Q_CANVAS_ENUM::ElementType_Group));
    QCOMPARE(group->childItems().value(0)->childItems().size(), 1);
    QCOMPARE(group->childItems().value(1)->type(), int(Q_CANVAS_ENUM::ElementType_Ink));
    QCOMPARE(top.value(1)->graphicsItem()->type(), int(Q_CANVAS_ENUM::ElementType_WritingBrush));
    QCOMPARE(top.value(2)->graphicsItem()->type(), int(Q_CANVAS_ENUM::ElementType_Figure));
}

void TestPasteSlide::resourcesAreFoundOrLeftOut()
{
    SlideWorld w(true);
    const QString source = w.page->getID();
    // In the relation file, in the document's resources folder, or nowhere.
    const QString resources = w.files->getWorkingPath() + "/Resources";
    QVERIFY(QDir().mkpath(resources));
    QVERIFY(QFile::copy(m_png, resources + "/inres.png"));
    auto pictureRecord = [&w](const QString& source, const QString& sound = QString()) {
        auto* p = new PictureElemnt(QString());
        QJsonObject object = QJsonDocument::fromJson(
            w.board()->toJson(p, Q_CANVAS_ENUM::ElementType_Image).toUtf8()).object();
        delete p;
        object.insert("source", source);
        if (!sound.isEmpty())
            object.insert("soundFileID", sound);
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    };
    w.files->addRelation(source, m_png, "mapped.png");
    w.files->addMultipleElements(source, {pictureRecord("mapped.png", "lost.wav"), pictureRecord("inres.png"),
                                          pictureRecord("nowhere.png")});
    const QString id = w.pasteSlide(source);
    const QList<IElement*> elements = w.board()->getSlideById(id)->elements();
    QCOMPARE(elements.size(), 2);
    auto* mapped = dynamic_cast<PictureElemnt*>(elements.value(0));
    auto* found = dynamic_cast<PictureElemnt*>(elements.value(1));
    QVERIFY(mapped && found);
    QCOMPARE(mapped->imageSource(), resources + "/mapped.png");  // the copy kept as the relation came
    QCOMPARE(mapped->property(IElement::Property_SourceId).toString(), QStringLiteral("mapped.png"));
    QVERIFY(mapped->soundFilePath().isEmpty());  // its sound is found nowhere
    QCOMPARE(found->imageSource(), QFileInfo(resources + "/inres.png").absoluteFilePath());
}

void TestPasteSlide::emptyPageIsPastedToo()
{
    SlideWorld w(true);
    const QString id = w.pasteSlide(w.page->getID(), 0);
    QVERIFY(!id.isEmpty());
    QCOMPARE(w.board()->slides().indexOf(w.board()->getSlideById(id)), 0);
    QVERIFY(QFile::exists(QDir(w.files->getSlidesPath()).filePath(id)));
    QVERIFY(QFile::exists(QDir(w.files->getSlidesPath()).filePath(id + ".rels")));
    const SlideFile file = w.readSlideFile(id);
    QCOMPARE(file.fillType, QStringLiteral("Color"));
    QCOMPARE(w.board()->getSlideById(id)->backgroundColor(), QColor(Qt::white));
    w.board()->setSlide(w.board()->getSlideById(id));
    w.board()->getSlideById(id)->add(stroke(0), false);
    QCOMPARE(w.readSlideFile(id).tags, QStringList{"Ink"});
}

void TestPasteSlide::unknownPageIsNotRebuilt()
{
    SlideWorld w(true);
    QSignalSpy done(w.slides.get(), &SlideService::endPasteSlide);
    w.slides->onReadSlideFinished(w.page->getID(), "no-such-page");
    QCOMPARE(done.count(), 0);
    QVERIFY(w.board()->updatesEnabled());
}

KT_TEST(TestPasteSlide)
#include "TestPasteSlide.moc"
