/*
 * Drives the slide service through page, element, group and sound changes and compares the file
 * requests it makes with expected text. Each test builds its own SlideWorld, gives the generated
 * ids short aliases with name(), causes a change by a direct call or by emitting a signal, and
 * then takes the log. Taking the log also empties it, so a second takeLog() shows only what came
 * in between. The picture, sound and web page files are written once, before the tests that use
 * them, and shared through file-level paths.
 */
#include "KtTestRegistry.h"

#include "frames/CustomizedSceneElementFrame.h"
#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/GroupElement.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include "platform/Folders.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Stimulus = std::function<void(SlideWorld&)>;
// Lets a std::function travel in a QVariant, which addColumn<Stimulus>() and QFETCH need to carry
// a row's code.
Q_DECLARE_METATYPE(Stimulus)

// Pages and element changes: every change the engine reports on a page becomes the file requests
// of its row, nothing more.
class TestSlideService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPage();
    void pastedPageWaitsForItsContent();
    void requestsOfEachChange_data();
    void requestsOfEachChange();
    void contentListOfNestedGroups();
    void withoutMainWindowOrPage();
    void removedSoundStaysWhileAnotherPageUsesIt();
    void cancelDeletesNothingOutsideTheDocument();
    void removeAllSlides();

private:
    // Holds the shared input files and the "data" folder the sound tests redirect to; it is
    // deleted with its content when the test object goes.
    QTemporaryDir m_dir;
};

namespace {

// These paths are file-level because the row lambdas capture nothing. They must be filled before
// requestsOfEachChange_data() runs, since the expected texts are put together there.
QString g_png;
QString g_sound;
QString g_page;

// The one segment is both told its ink and added to it as a child. With a texture, the relation
// logged for the stroke goes from the given path to the fixed name t1.png.
InkElement* stroke(const QString& texture = QString())
{
    auto* ink = new InkElement;
    auto* segment = new PolygonInkElement(QLineF(0, 0, 30, 10), 4, false, false);
    segment->setInkElement(ink);
    ink->addToGroup(segment);
    if (!texture.isEmpty())
        ink->setInkTexture(texture, QStringLiteral("t1.png"));
    return ink;
}

// An element without a source file, so its rows show the element request alone.
RectangleFigureElement* box()
{
    auto* rect = new RectangleFigureElement;
    rect->setRect(0, 0, 20, 20);
    return rect;
}

// Names two things: the element itself and its source id, which is what relation requests list.
// With alias "a" the element is logged as a and its picture file as a.png.
PictureElemnt* picture(SlideWorld& w, const QString& alias, const QString& path)
{
    auto* p = new PictureElemnt(path);
    w.name(p, alias);
    w.name(p->property(IElement::Property_SourceId).toString(), alias + QStringLiteral(".png"));
    return p;
}

// A group g of a picture a and a group h of a stroke s, on the page.
GroupElement* nestedGroup(SlideWorld& w)
{
    auto* outer = new GroupElement;
    auto* inner = new GroupElement;
    IElement* a = picture(w, "a", g_png);
    InkElement* s = stroke();
    w.name(outer, "g");
    w.name(inner, "h");
    w.name(s, "s");
    // Adding with true makes no request of its own, while adding with false is logged. The rows
    // add silently when they want to see only the request of a later change.
    w.page->add(outer, true);
    outer->addToGroup(a->graphicsItem());
    outer->addToGroup(inner);
    inner->addToGroup(s);
    return outer;
}

// Gives access to the concrete frame, whose signals the rows emit in place of a user working on
// the page.
CustomizedSceneElementFrame* pageFrame(SlideWorld& w)
{
    return dynamic_cast<CustomizedSceneElementFrame*>(w.page->sceneElementFrame());
}

} // namespace

// Qt Test runs this before the other test functions and their data functions, and skips them if a
// check here fails.
void TestSlideService::initTestCase()
{
    QVERIFY(m_dir.isValid());
    g_png = writePicture(m_dir.filePath("pic.png"), QSize(8, 6), Qt::red);
    QVERIFY(!g_png.isEmpty());
    g_sound = m_dir.filePath("bell.wav");
    QFile sound(g_sound);
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF....WAVE");
    sound.close();
    g_page = m_dir.filePath("page.html");
    QFile page(g_page);
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The file object ends with this function, which closes it and flushes the text to disk.
    page.write("<html></html>");
}

void TestSlideService::newPage()
{
    SlideWorld w;
    QStringList inserted;
    // Collects the index of each insertion, so a page inserted twice or at another place would
    // fail the comparison.
    connect(w.board(), &Board::slideInserted, this, [&](int, int index) { inserted << QString::number(index); });
    const QString id = w.slides->addSlide(1);
    // The id is known only after addSlide() has returned, yet the requests already made are
    // expected under Q: an alias has to be set before the log is taken, not before the request.
    w.name(id, "Q");
    Slide* slide = w.board()->getSlideById(id);
    QVERIFY(slide);
    QCOMPARE(w.board()->slides().indexOf(slide), 1);
    QCOMPARE(inserted, QStringList{"1"});
    // The frame comes back as an interface, so it is first cast across to QObject, which
    // qobject_cast needs.
    QVERIFY(qobject_cast<CustomizedSceneElementFrame*>(dynamic_cast<QObject*>(slide->sceneElementFrame())));
    // The page gets the drawing area and the page background rectangle of the screen.
    const QRectF valid = w.slides->getCurrentResolutionValidRect();
    const QRectF background = w.slides->getCurrentResolutionBackgroundItemRect();
    QVERIFY(!valid.isEmpty());
    QCOMPARE(w.board()->m_backgroundRect, background);
    QCOMPARE(w.board()->getBackgroundSize(slide), background.size().toSize());
    QVERIFY(slide->sceneRect().contains(QRectF(QPointF(0, 0), valid.size())));
    // Its file is told the page area it got, which a reopened page is fitted from.
    QCOMPARE(w.takeLog(), (QStringList{QString("createEmptySlideFiles Q %1x%2").arg(valid.width()).arg(valid.height()),
                                       QString("changeBackgroundRect Q %1,%2,%3,%4")
                                           .arg(background.x())
                                           .arg(background.y())
                                           .arg(background.width())
                                           .arg(background.height())}));
    // Making a page does not switch to it; the page that was current stays so until setSlide() is
    // called.
    QCOMPARE(w.board()->currentSlide(), w.page);

    // Its changes are written from now on.
    w.board()->setSlide(slide);
    auto* ink = stroke();
    w.name(ink, "s");
    slide->add(ink, false);
    QCOMPARE(w.takeLog(), QStringList{"addMultipleElements Q s"});
}

// In contrast to addSlide(), pasting makes a single request, which reads the content of page P
// into page Q. The page itself is already on the board when pasteSlide() returns.
void TestSlideService::pastedPageWaitsForItsContent()
{
    SlideWorld w;
    w.files->setInitializing(false);
    const QString id = w.slides->pasteSlide(1, w.page->getID());
    w.name(id, "Q");
    Slide* slide = w.board()->getSlideById(id);
    QVERIFY(slide);
    // The board's painting is still off at this point, because the content has only been asked
    // for.
    QVERIFY(!w.board()->updatesEnabled());
    QVERIFY(w.files->isModified());
    QCOMPARE(w.takeLog(), QStringList{"readSlideContent P Q"});
    // Nothing of its own is written before it is rebuilt.
    w.board()->setSlide(slide);
    // On a page that is ready, an added element and a new background rectangle each make a
    // request, as the rows further down show; here both must leave the log empty.
    slide->add(stroke(), false);
    slide->setRawBackgroundRect(QRectF(0, 0, 10, 10));
    QCOMPARE(w.takeLog(), QStringList());
}

// A row is one change and the complete list of requests it may cause, in order. The lambdas run
// later, each against a fresh world. A logged request reads as its name, the page alias, then
// comma-separated lists, with paths before ids for relations.
void TestSlideService::requestsOfEachChange_data()
{
    QTest::addColumn<Stimulus>("stimulus");
    QTest::addColumn<QStringList>("requests");

    QTest::newRow("a pen stroke added") << Stimulus([](SlideWorld& w) {
        auto* s = stroke();
        w.name(s, "s");
        w.page->add(s, false);
    }) << QStringList{"addMultipleElements P s"};
    QTest::newRow("a texture-pen stroke brings its texture") << Stimulus([](SlideWorld& w) {
        auto* s = stroke(g_png);
        w.name(s, "s");
        w.page->add(s, false);
    }) << QStringList{"addMultipleElements P s", "addMultipleRelations P " + g_png + " t1.png"};
    QTest::newRow("pictures: paths first, ids second, one request each") << Stimulus([](SlideWorld& w) {
        // Both pictures use the same file on purpose. The path must appear twice, since the lists
        // are matched by position: the first path belongs to a.png, the second to b.png.
        w.page->add(QList<IElement*>{picture(w, "a", g_png), picture(w, "b", g_png)}, false);
    }) << QStringList{"addMultipleElements P a,b", "addMultipleRelations P " + g_png + "," + g_png + " a.png,b.png"};
    QTest::newRow("a picture without its file has no relation, not even its sound") << Stimulus([](SlideWorld& w) {
        PictureElemnt* p = picture(w, "a", QString());
        // The sound file exists, so a relation would appear in the log if the sound were handled
        // apart from the missing picture.
        p->setSoundFilePath(g_sound);
        w.page->add(p, false);
    }) << QStringList{"addMultipleElements P a"};
    QTest::newRow("a stroke erased in part is rewritten") << Stimulus([](SlideWorld& w) {
        auto* s = stroke();
        w.name(s, "s");
        w.page->add(s, true);
        // The silent add before leaves this signal as the one source of the request. A rewritten
        // element uses the same request as a new one.
        emit w.page->elementsEraseredEvent(w.page->getID(), {s});
    }) << QStringList{"addMultipleElements P s"};
    QTest::newRow("a web widget is written with its page file") << Stimulus([](SlideWorld& w) {
        WebWidgetInfo info;
        info.pagePath = g_page;
        auto* widget = new WebWidgetElement(info);
        w.name(widget, "web");
        w.name(widget->property(IElement::Property_SourceId).toString(), "web.html");
        w.page->add(widget, false);
    }) << QStringList{"addMultipleElements P web", "addMultipleRelations P " + g_page + " web.html"};
    QTest::newRow("a group added keeps its members") << Stimulus([](SlideWorld& w) {
        // The group's content is one flat list in which "<" opens the members of the group before
        // it and ">" closes them. So g,<,a,h,<,s,>,> says that g holds a and h, and h holds s. The
        // picture's relation is sent as well, although the picture sits inside the group.
        w.page->sendAddElementSignal(nestedGroup(w));
    }) << QStringList{"changeGroupElements P g g,<,a,h,<,s,>,>", "addMultipleRelations P " + g_png + " a.png"};
    QTest::newRow("a member changed is written through its group") << Stimulus([](SlideWorld& w) {
        GroupElement* g = nestedGroup(w);
        // Child 1 of g is h, and child 0 of h is the stroke s. It lies two levels deep, yet the
        // request names g, the outermost group, with its whole content.
        auto* member = dynamic_cast<IElement*>(g->childItems().value(1)->childItems().value(0));
        emit w.page->elementsEraseredEvent(w.page->getID(), {member});
    }) << QStringList{"changeGroupElements P g g,<,a,h,<,s,>,>"};
    QTest::newRow("elements removed: ids, and their source and thumbnail relations") << Stimulus([](SlideWorld& w) {
        PictureElemnt* a = picture(w, "a", g_png);
        // The picture has a sound and the stroke a texture, but the expected deletion lists only
        // a.png: neither of those two relations is removed along with the elements.
        a->setSoundFilePath(g_sound);
        auto* s = stroke(g_png);
        w.name(s, "s");
        w.page->add(QList<IElement*>{a, s}, true);
        w.page->remove(QList<IElement*>{a, s}, false);
    }) << QStringList{"deleteMultipleElements P a,s", "deleteMultipleRelations P a.png"};
    QTest::newRow("an empty removal still sends its empty list") << Stimulus([](SlideWorld& w) {
        // The expected text ends with a blank, after which the empty id list follows. No relation
        // request is made in this case.
        emit w.page->elementsRemovedEvent(w.page->getID(), {});
    }) << QStringList{"deleteMultipleElements P "};
    QTest::newRow("the page background rectangle") << Stimulus([](SlideWorld& w) {
        w.page->setRawBackgroundRect(QRectF(10, 20, 300, 400));
    }) << QStringList{"changeBackgroundRect P 10,20,300,400"};
    QTest::newRow("a property of an element") << Stimulus([](SlideWorld& w) {
        auto* r = box();
        w.name(r, "r");
        w.page->add(r, true);
        // For a single element a property change rewrites the whole element with the add request;
        // the next two rows show that a group uses changeGroupElements instead.
        emit pageFrame(w)->sgItemPropertyChanged(r);
    }) << QStringList{"addMultipleElements P r"};
    QTest::newRow("a property of a group") << Stimulus([](SlideWorld& w) {
        emit pageFrame(w)->sgItemPropertyChanged(nestedGroup(w));
    }) << QStringList{"changeGroupElements P g g,<,a,h,<,s,>,>"};
    QTest::newRow("a property of a group member") << Stimulus([](SlideWorld& w) {
        GroupElement* g = nestedGroup(w);
        // Child 0 is the picture a. The request is that of its group g, and no relation is sent,
        // since only the property changed.
        emit pageFrame(w)->sgItemPropertyChanged(dynamic_cast<IElement*>(g->childItems().value(0)));
    }) << QStringList{"changeGroupElements P g g,<,a,h,<,s,>,>"};
    QTest::newRow("a property of a web widget") << Stimulus([](SlideWorld& w) {
        WebWidgetInfo info;
        info.pagePath = g_page;
        auto* widget = new WebWidgetElement(info);
        w.name(widget, "web");
        w.name(widget->property(IElement::Property_SourceId).toString(), "web.html");
        w.page->add(widget, true);
        // Here the page file's relation is sent again with the element, where a changed box sends
        // its element alone.
        emit pageFrame(w)->sgItemPropertyChanged(widget);
    }) << QStringList{"addMultipleElements P web", "addMultipleRelations P " + g_page + " web.html"};
    QTest::newRow("text editing ends: the framed item") << Stimulus([](SlideWorld& w) {
        auto* r = box();
        w.name(r, "r");
        w.page->add(r, true);
        // The signal below carries no item, so the service has to take it from the frame; without
        // this call there would be nothing to write.
        pageFrame(w)->setDelegated(r);
        emit pageFrame(w)->leaveTextEditor();
    }) << QStringList{"addMultipleElements P r"};
    QTest::newRow("the page frame moved its item") << Stimulus([](SlideWorld& w) {
        auto* r = box();
        w.name(r, "r");
        w.page->add(r, true);
        pageFrame(w)->setDelegated(r);
        // The argument is empty, yet r is written: the item comes from the frame's delegated one.
        pageFrame(w)->notifyTransformAfterChanged({});
    }) << QStringList{"addMultipleElements P r"};
    QTest::newRow("the board frame moved a selection") << Stimulus([](SlideWorld& w) {
        auto* r = box();
        w.name(r, "r");
        w.page->add(r, true);
        GroupElement* g = nestedGroup(w);
        // The slot is called by name, so the type in Q_ARG has to match its parameter; without a
        // match the call does nothing and the row fails on the missing request.
        QMetaObject::invokeMethod(w.slides.get(), "onTransformAfterChanged",
                                  Q_ARG(QSet<QGraphicsItem*>, (QSet<QGraphicsItem*>{g})));
        // A second call rather than one set of both items, because a QSet has no fixed order and
        // the log is compared in order. An element outside any group appears as its own content,
        // hence "r r".
        QMetaObject::invokeMethod(w.slides.get(), "onTransformAfterChanged",
                                  Q_ARG(QSet<QGraphicsItem*>, (QSet<QGraphicsItem*>{r})));
    }) << QStringList{"addGroupElement P g g,<,a,h,<,s,>,>", "addGroupElement P r r"};
    QTest::newRow("grouping") << Stimulus([](SlideWorld& w) {
        GroupElement* g = nestedGroup(w);
        // The first list holds only the direct members a and h; the second is the full content of
        // g, including s inside h.
        w.slides->onGroupItem(w.page->getID(), g);
    }) << QStringList{"addGroupElement P a,h g,<,a,h,<,s,>,>"};
    QTest::newRow("ungrouping") << Stimulus([](SlideWorld& w) {
        GroupElement* g = nestedGroup(w);
        // The members are copied before the loop, because each removal changes the group's own
        // child list. Afterwards g is empty, so the service must be handed this copy. The inner
        // group h survives with its content: a,h,<,s,>.
        const QList<QGraphicsItem*> members = g->childItems();
        for (QGraphicsItem* member : members)
            g->removeFromGroup(member);
        w.slides->onUnGroupItem(w.page->getID(), g->id(), members);
    }) << QStringList{"addUnGroupElements P g a,h,<,s,>"};
    QTest::newRow("a page link asks for its page, nothing is written") << Stimulus([](SlideWorld& w) {
        QSignalSpy asked(w.slides.get(), &SlideService::sgGotoSlide);
        emit pageFrame(w)->gotoPage(3);
        // A failing comparison leaves only the lambda, but Qt Test still marks the row as failed.
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 3);
    }) << QStringList();
    QTest::newRow("page switches and insertions write nothing") << Stimulus([](SlideWorld& w) {
        auto* other = new Slide;
        w.board()->insert(other, 1, false);
        w.board()->setSlide(other);
        // Switching back makes the row cover both directions and leaves the original page current.
        w.board()->setSlide(w.page);
    }) << QStringList();
}

void TestSlideService::requestsOfEachChange()
{
    QFETCH(Stimulus, stimulus);
    QFETCH(QStringList, requests);
    SlideWorld w;
    stimulus(w);
    QCOMPARE(w.takeLog(), requests);
    // A change that made requests must also have marked the page as changed. For rows with an
    // empty list the mark is not checked.
    QVERIFY(w.page->m_bChanged || requests.isEmpty());
}

// The content of a childless group carries no bracket pair: "g g" is expected, not "g g,<,>".
void TestSlideService::contentListOfNestedGroups()
{
    SlideWorld w;
    auto* g = new GroupElement;
    w.name(g, "g");
    w.page->add(g, true);
    emit pageFrame(w)->sgItemPropertyChanged(g);
    // A group without members is its record alone.
    QCOMPARE(w.takeLog(), QStringList{"changeGroupElements P g g"});
}

// Takes away the current page, the main window and the file service in turn, in one world. Each is
// put back before the next step where that step needs it, so the order matters.
void TestSlideService::withoutMainWindowOrPage()
{
    SlideWorld w;
    w.board()->setSlide(nullptr);
    auto* s = stroke();
    // Added with false, which would be logged if a page were current.
    w.page->add(s, false);
    emit pageFrame(w)->sgItemPropertyChanged(s);
    QCOMPARE(w.takeLog(), QStringList());

    w.app.mainWindow = nullptr;
    // The failed calls answer with empty values, and the page count below shows that they left no
    // half-made page behind.
    QCOMPARE(w.slides->addSlide(0), QString());
    QCOMPARE(w.slides->pasteSlide(0, w.page->getID()), QString());
    QCOMPARE(w.slides->getCurrentResolutionValidRect(), QRectF());
    QCOMPARE(w.board()->slides().size(), 1);
    // Without the document's temporary folder a sound has nowhere to go.
    w.app.mainWindow = w.window.get();
    w.board()->setSlide(w.page);
    // Starts as true so that the check proves the service reported the failure and did not just
    // leave the flag alone.
    bool ok = true;
    w.slides->onAttachSoundFile(s, g_sound, &ok);
    QVERIFY(!ok);
    QVERIFY(s->soundFilePath().isEmpty());

    // Without a file service the page is still made, and asks for nothing.
    w.app.fileService = nullptr;
    QVERIFY(!w.slides->addSlide(1).isEmpty());
    QCOMPARE(w.board()->slides().size(), 2);
}

// A pasted page's element shares the sound file of its original; removing the copy's sound must
// leave the file while the original's page still names it.
void TestSlideService::removedSoundStaysWhileAnotherPageUsesIt()
{
    // Created before the world, so that the world's folders lie below "data", and destroyed after
    // it.
    Platform::FoldersOverride folders(m_dir.filePath("data"));
    SlideWorld w(true);
    auto* original = box();
    w.page->add(original, false);
    w.name(original, "r");
    bool ok = false;
    // The result comes back through the pointer, which works because a direct signal connection
    // runs the slot before emit returns.
    emit pageFrame(w)->sgAttachSoundFile(original, g_sound, &ok);
    QVERIFY(ok);
    const QString first = original->soundFilePath();
    // A second sound: the first one's relation goes before the new one comes.
    emit pageFrame(w)->sgAttachSoundFile(original, g_sound, &ok);
    QVERIFY(ok);
    const QString copy = original->soundFilePath();
    QVERIFY(copy.startsWith(w.files->getTempPath() + "/"));
    QVERIFY(QFile::exists(copy));
    QVERIFY(QFile::exists(first));  // the first copy stays in the temporary folder
    w.name(QFileInfo(first).fileName(), "first.wav");
    w.name(QFileInfo(copy).fileName(), "second.wav");
    w.name(w.files->getWorkingPath(), "WORK");
    // The relations name copies in the working folder, so that a save or a recovery does not
    // depend on the temporary folder.
    QCOMPARE(w.takeLog(), (QStringList{"addMultipleElements P r", "addMultipleElements P r",
                                       "addMultipleRelations P WORK/Resources/first.wav first.wav",
                                       "deleteMultipleRelations P first.wav", "addMultipleElements P r",
                                       "addMultipleRelations P WORK/Resources/second.wav second.wav"}));

    // The pasted element on page Q refers to the same file.
    const QString second = w.slides->addSlide(1);
    Slide* pasted = w.board()->getSlideById(second);
    w.board()->setSlide(pasted);
    auto* twin = box();
    twin->setSoundFilePath(copy);
    // Setting the path on the twin makes no relation, so page Q's is entered by hand, as pasting
    // would leave it. Both pages now name the same copy.
    w.files->addMultipleRelations(second, {copy}, {twin->soundFileID()});
    pasted->add(twin, true);
    emit dynamic_cast<CustomizedSceneElementFrame*>(pasted->sceneElementFrame())->sgCancelSoundFile(twin);
    QVERIFY2(QFile::exists(copy), "the original's sound is still in use");
    QVERIFY(twin->soundFilePath().isEmpty());

    // Removed from the original too, the file has no user left.
    w.board()->setSlide(w.page);
    // Page P is the last user now, so the file may go. This also shows that the earlier cancel
    // took away page Q's relation, which would otherwise still hold the file.
    emit pageFrame(w)->sgCancelSoundFile(original);
    QVERIFY(!QFile::exists(copy));
    // Requests still waiting are carried out before the relations are read back.
    w.files->flush();
    QMap<QString, QString> relations;
    w.files->getRelations(w.page->getID(), relations);
    QVERIFY(relations.isEmpty());
}

// An opened document's relation file may name any file as an element's sound: "Cancel" takes
// the sound off the element but deletes only a copy inside the document's own folders.
void TestSlideService::cancelDeletesNothingOutsideTheDocument()
{
    Platform::FoldersOverride folders(m_dir.filePath("data"));
    SlideWorld w(true);
    // A second temporary folder, because anything below m_dir could lie inside the document's own
    // data folder.
    QTemporaryDir outside;
    const QString precious = outside.filePath("lesson-notes.wav");
    QFile file(precious);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF....WAVE");
    file.close();
    auto* element = box();
    // Set directly on the element: attaching through the frame would have made a copy and the path
    // would no longer point outside.
    element->setSoundFilePath(precious);
    w.page->add(element, false);
    emit pageFrame(w)->sgCancelSoundFile(element);
    QVERIFY(element->soundFilePath().isEmpty());
    QVERIFY2(QFile::exists(precious), "a file outside the working folder stays");
}

void TestSlideService::removeAllSlides()
{
    SlideWorld w;
    w.slides->addSlide(1);
    // Drops the requests of the page just added, so that the last check sees only those of the
    // removal.
    w.takeLog();
    w.slides->removeAllSlides();
    QVERIFY(w.board()->slides().isEmpty());
    QVERIFY(!w.board()->currentSlide());
    QCOMPARE(w.takeLog(), QStringList());
}

KT_TEST(TestSlideService)
#include "TestSlideService.moc"
