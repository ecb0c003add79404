// The controller's element slots on the main window's board, called as the importers' blocking
// requests call them on the GUI thread: what each puts on the current page, and what it refuses.

#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"

#include "KtTestImages.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/VerticsPolygonFigureElement.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGraphicsRectItem>
#include <QtTest>

#include <memory>
#include <typeinfo>

using Fixtures::PptxWriter;

namespace {

// An importer whose import, on the controller's thread, waits until it is stopped (or, with
// waitForStop false, only looks at the flag once).
class WaitingImporter : public VrImpExpPptAsPicHelper
{
public:
    // The constructor puts this object in the real importer's place and the destructor takes it
    // out again. The test declares it before its controllers, so it is destroyed after them and
    // they do not outlive it.
    WaitingImporter() { setInstanceForTests(this); }
    ~WaitingImporter() override { setInstanceForTests(nullptr); }

    void importFile(IImportBoard*, const QString&) override
    {
        // Raised before the wait begins, so that the test can tell that the import is running on
        // the controller's thread and only then ask for the stop.
        started = true;
        // The limit lets the thread end even if a stop does not arrive; stopSeen then stays false
        // and the test fails instead of hanging.
        QDeadlineTimer limit(30000);
        while (waitForStop && !stopRequested() && !limit.hasExpired())
            QThread::msleep(2);
        // Read once more after the loop: with waitForStop false the loop is passed over, and this
        // reading alone shows whether a flag from an earlier import is still up.
        stopSeen = stopRequested();
        emit errorOccured(4);
    }
    // The connections to the page and picture requests.
    int requestReceivers() const
    {
        // receivers() is protected in QObject, hence this function in the subclass. The signatures
        // are text, so the compiler does not notice when a signal's parameters change; its
        // receivers would then be missing from the sum.
        return receivers(SIGNAL(newWhiteSlideNeeded())) + receivers(SIGNAL(sceneAddImage(PictureElemnt**, QString, QPointF)));
    }

    // Atomic because two threads share them: the test sets waitForStop, and the import reports
    // through the other two while its thread runs.
    std::atomic_bool waitForStop{true};
    std::atomic_bool started{false};
    std::atomic_bool stopSeen{false};
};

} // namespace

class TestControllerSlots : public QObject
{
    Q_OBJECT

private slots:
    void mediaItems_data();
    void mediaItems();
    void geometry_data();
    void geometry();
    void itemsAdded();
    void textBox();
    void pictures();
    void linkBackgroundAndClipboard();
    void stopRaisesTheFlag();

private:
    // The order of the members matters: import comes first because the controller takes its
    // window, and so it is also destroyed last. The tests call this controller's slots directly
    // and do not start it.
    struct World
    {
        ImportWorld import;
        VrImpExpPptAsPicController controller{import.window(), QStringLiteral("lesson.pptx")};
        Slide* page() const { return import.window()->getBoard()->currentSlide(); }
        QString file(const QString& name, const QByteArray& bytes) const
        {
            const QString path = import.world.dir.filePath(name);
            // The file closes when the function returns, so the bytes are on disk before a slot is
            // given the path.
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            return path;
        }
    };
};

void TestControllerSlots::mediaItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sound");
    QTest::newRow("a video in capitals") << "clip.MP4" << false;
    QTest::newRow("a QuickTime video") << "clip.mov" << false;
    QTest::newRow("a sound in capitals") << "song.MP3" << true;
    QTest::newRow("a wave sound") << "song.wav" << true;
}

void TestControllerSlots::mediaItems()
{
    QFETCH(QString, name);
    QFETCH(bool, sound);
    World world;
    // Every row writes the same bytes, so only the suffix of the name can make the difference
    // between a sound and a video.
    const QString path = world.file(name, "RIFF....WAVE");
    const int before = world.page()->elements().size();
    world.controller.onSceneAddMediaItem(path, QPoint(200, 150), QSizeF(64, 64));
    QCOMPARE(world.page()->elements().size(), before + (sound ? 1 : 0));
    if (!sound)
        return;
    auto* audio = dynamic_cast<AudioElement*>(world.page()->elements().last());
    QVERIFY(audio);
    // The slot is given view pixels while the element's position is in scene coordinates, so the
    // expected value goes through the board's own mapping.
    QCOMPARE(audio->pos(), world.import.window()->getBoard()->mapToScene(QPoint(200, 150)));
}

void TestControllerSlots::geometry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("klass");  // "" for no element
    // 0 corners and a figure type of -1 mean that geometry() does not check them for that row.
    QTest::addColumn<int>("corners");
    QTest::addColumn<int>("figureType");
    // Classes are compared by their typeid names, which are those of the object's own class: a
    // figure of a derived class would not pass for its base.
    const QByteArray polygon = typeid(VerticsPolygonFigureElement).name();
    QTest::newRow("0 line") << 0 << QByteArray(typeid(LineFigureElement).name()) << 0 << -1;
    QTest::newRow("1 isosceles triangle") << 1 << polygon << 3 << int(Q_CANVAS_ENUM::FigureType_IsoscelesTriangle);
    QTest::newRow("2 right triangle, the same kind") << 2 << polygon << 3 << int(Q_CANVAS_ENUM::FigureType_IsoscelesTriangle);
    QTest::newRow("3 ellipse") << 3 << QByteArray(typeid(EllipseFigureElement).name()) << 0 << -1;
    QTest::newRow("4 rectangle") << 4 << QByteArray(typeid(RectangleFigureElement).name()) << 0 << -1;
    QTest::newRow("5 pentagon of figure type 20") << 5 << polygon << 5 << 20;
    QTest::newRow("6 hexagon") << 6 << polygon << 6 << -1;
    QTest::newRow("7 heptagon") << 7 << polygon << 7 << -1;
    QTest::newRow("8 octagon") << 8 << polygon << 8 << -1;
    QTest::newRow("9 is not handled") << 9 << QByteArray() << 0 << -1;
}

void TestControllerSlots::geometry()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, klass);
    QFETCH(int, corners);
    QFETCH(int, figureType);
    World world;
    // Has to exist before the slot is called, or the line about the unhandled kind would be
    // missed.
    KtTests::CategoryLines log("kt.msoffice");
    FigureElement* made = nullptr;
    world.controller.onNewGeometryNeeded(IMP_EXP_SHAPE_TYPE(kind), &made);
    // The slot leaves the new figure to the caller, without parent or page, so it is deleted here,
    // also when a check below returns early. For kind 9 the pointer is null and nothing is
    // deleted.
    std::unique_ptr<FigureElement> owned(made);
    if (klass.isEmpty()) {
        QCOMPARE(made, nullptr);
        QVERIFY2(log.lines().contains(QStringLiteral("Type: 9  not handled")), qPrintable(log.lines().join('\n')));
        return;
    }
    QVERIFY(made);
    QCOMPARE(QByteArray(typeid(*made).name()), klass);
    // Not on a page until the import hands it back.
    QCOMPARE(made->scene(), nullptr);
    QCOMPARE(made->parentItem(), nullptr);
    // The cast relies on the class check above: the rows that give corners are all polygon rows.
    if (corners)
        QCOMPARE(static_cast<VerticsPolygonFigureElement*>(made)->vertexCount(), corners);
    if (figureType >= 0)
        QCOMPARE(made->figureType(), figureType);
}

void TestControllerSlots::itemsAdded()
{
    World world;
    KtTests::CategoryLines log("kt.msoffice");
    const int before = world.page()->elements().size();
    world.controller.onSceneAddItem(nullptr);
    // A graphics item that is no board element. The slot's parameter type admits it, so the slot
    // itself has to tell the two apart.
    QGraphicsRectItem notAnElement(0, 0, 10, 10);
    world.controller.onSceneAddItem(&notAnElement);
    QCOMPARE(world.page()->elements().size(), before);
    // The null pointer and the foreign item are refused with the same line, hence 2.
    QCOMPARE(log.lines().count(QStringLiteral("attempt to add null item !!!")), 2);
    QCOMPARE(notAnElement.scene(), nullptr);
    FigureElement* triangle = nullptr;
    world.controller.onNewGeometryNeeded(IMP_EXP_SHAPE_RIGHT_TRIANGLE, &triangle);
    QVERIFY(triangle);
    // From here the triangle belongs to the page's scene, which deletes it with its other items,
    // so the test keeps no owner for it.
    world.controller.onSceneAddItem(triangle);
    QCOMPARE(triangle->scene(), world.page());
    QCOMPARE(world.page()->elements().size(), before + 1);
}

void TestControllerSlots::textBox()
{
    World world;
    TextElement* text = nullptr;
    const QTransform turned = QTransform().rotate(30);
    // The two points are opposite corners of the box: the text width is their distance in x, 400 -
    // 100 = 300. The height of the box is not checked.
    world.controller.onSceneAddTextHtml(&text, QStringLiteral("<p>Fractions <a href=\"http://x.org\">here</a></p>"),
                                        QPointF(100, 50), QPointF(400, 150), turned);
    QVERIFY(text);
    QCOMPARE(text->scene(), world.page());
    QCOMPARE(text->pos(), QPointF(100, 50));
    QCOMPARE(text->textWidth(), 300.0);
    // The transform replaces the item's own; it is not combined with one set before.
    QCOMPARE(text->transform(), turned);
    QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    QVERIFY(text->toPlainText().contains(QStringLiteral("Fractions here")));
}

void TestControllerSlots::pictures()
{
    World world;
    const QString png = world.file("slide.png", KtTests::pngBytes(QSize(64, 36), Qt::darkGreen));
    PictureElemnt* picture = nullptr;
    // Unlike the media slot, this one and the one for animated pictures take scene positions, so
    // the values are expected back as they were given.
    world.controller.onSceneAddPixmap(&picture, png, QPointF(71, 12));
    QVERIFY(picture);
    QCOMPARE(picture->scene(), world.page());
    QCOMPARE(picture->pos(), QPointF(71, 12));
    const QString gif = world.file("anim.gif", KtTests::gifBytes());
    DynamicImageElement* animated = nullptr;
    world.controller.onSceneAddGifImage(&animated, gif, QPointF(5, 6), QSizeF(120, 90));
    QVERIFY(animated);
    QCOMPARE(animated->scene(), world.page());
    QCOMPARE(animated->pos(), QPointF(5, 6));
    QCOMPARE(animated->boundingRect().size(), QSizeF(120, 90));
}

void TestControllerSlots::linkBackgroundAndClipboard()
{
    World world;
    FigureElement* rectangle = nullptr;
    world.controller.onNewGeometryNeeded(IMP_EXP_SHAPE_RECTANGLE, &rectangle);
    world.controller.onSceneAddItem(rectangle);
    world.controller.onItemSetHyperLink(rectangle, QStringLiteral("https://example.org/fractions"));
    QCOMPARE(rectangle->linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkWebsite));
    QCOMPARE(rectangle->linkActionValue(), QVariant(QStringLiteral("https://example.org/fractions")));
    // There is nothing to compare: the check is that a null item is passed over without a crash.
    world.controller.onItemSetHyperLink(nullptr, QStringLiteral("https://example.org"));

    const QString png = world.file("back.png", KtTests::pngBytes(QSize(32, 18), Qt::yellow));
    world.controller.onSceneSetBackgroundImage(png);
    QVERIFY(!world.page()->backgroundImagePath().isEmpty());
    QVERIFY(!world.page()->backgroundImageScaled());
    QCOMPARE(world.page()->backgroundImageAlpha(), 255);

    QImage copied(QSize(16, 9), QImage::Format_RGB32);
    copied.fill(Qt::magenta);
    // The shape's picture comes through the import's slot; the system clipboard is not read.
    world.controller.importer()->pictureSlot().put(copied);
    // Known text goes on the clipboard first, so that the last line can show that fetching the
    // shape's picture left the user's clipboard as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("the teacher's"));
    QImage image;
    world.controller.onClipBoardImageNeeded(&image);
    QCOMPARE(image.size(), copied.size());
    QCOMPARE(image.pixelColor(3, 3), QColor(Qt::magenta));
    // Emptied so that the picture does not stay in the importer for whatever uses it next.
    world.controller.importer()->pictureSlot().clear();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the teacher's"));
}

void TestControllerSlots::stopRaisesTheFlag()
{
    WaitingImporter importer;
    World world;
    VrImpExpPptAsPicController controller(world.import.window(), QStringLiteral("lesson.pptx"));
    controller.start();
    // A stop before the import has begun is a different case, tested further down with the
    // controller named early.
    QTRY_VERIFY(importer.started.load());
    // One connection for each of the two signals while the import runs. Once the thread has ended
    // the count has to be 0, or two controllers would answer the requests of the next import.
    QCOMPARE(importer.requestReceivers(), 2);
    controller.stop();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Override cursors are a stack: the one that stop() put up is taken off here, or it would
    // remain for the tests that follow.
    QApplication::restoreOverrideCursor();
    QVERIFY(controller.wait(30000));
    QVERIFY(importer.stopSeen.load());
    QCOMPARE(importer.requestReceivers(), 0);

    // A stop of the controller before its import began ends the import at once; one left over
    // from the import before does not end the next.
    VrImpExpPptAsPicController early(world.import.window(), QStringLiteral("lesson.pptx"));
    // No thread runs yet, so the request has to be kept until start(). waitForStop is still true:
    // a lost request would show as a wait up to the limit with stopSeen false.
    early.stop();
    QApplication::restoreOverrideCursor();
    importer.started = false;
    importer.stopSeen = false;
    early.start();
    QVERIFY(early.wait(30000));
    QVERIFY(importer.stopSeen.load());
    // Raises the flag on the importer itself while no import runs, as a stop that came too late
    // would leave it.
    importer.stop();
    // No stop comes in this run, so the import must not wait for one; it only records whether the
    // old flag was taken down.
    importer.waitForStop = false;
    VrImpExpPptAsPicController next(world.import.window(), QStringLiteral("lesson.pptx"));
    next.start();
    QVERIFY(next.wait(30000));
    QVERIFY(!importer.stopSeen.load());
}

KT_TEST(TestControllerSlots)
#include "TestControllerSlots.moc"
