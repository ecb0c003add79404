// What the board does with the results of the tool programs: lines, angles and arcs land under the
// screen points where the tool drew them, on the current page of the window mode's board, in that
// mode's pen, one undo step each (the arc's label a second), answered with "5;"; pictures come only
// from the exchange folder; new pages; and what is ignored.
#include "core/ProgramFlags.h"
#include "testsupport/MainWindowFixtures.h"
#include "tools/tests/RunningBoard.h"

#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "pen/DrawingStateMgr.h"
#include "tools/KtToolResults.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/ElementStyle.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// The board program as a tool result finds it, with the replies to the tool recorded.
struct ResultsWorld
{
    // The globals set here are shared by the whole test process. The mode in force is read into
    // savedMode by the initializer, before the body overwrites it.
    explicit ResultsWorld(int windowMode, const QRect& screen = QRect(0, 0, 1920, 1080))
        : world(screen)
        , savedMode(boardWindowMode)
    {
        world.start();
        world.showAt(QRect(0, 0, 1280, 800));
        // The two pens differ in both colour and width, so a shape drawn with the other mode's pen
        // fails either comparison.
        normalState.pen = QPen(QColor(200, 0, 0), 6);
        desktopState.pen = QPen(QColor(0, 0, 200), 3);
        boardWindowMode = windowMode;
    }
    // This body runs before the members are destroyed, so the board and the desktop mode are torn
    // down with the earlier mode already back.
    ~ResultsWorld() { boardWindowMode = savedMode; }

    // In mode 0 this has to come before board(), page() or send(), since desktop is null until
    // then. Without a page the board exists but its current slide is null.
    void addDesktopMode(bool withPage) { desktop = makeDesktopMode(world, withPage); }

    // Chosen anew at each call from the global mode, so the tests look at the board of the mode in
    // force.
    Board* board() const { return boardWindowMode == 0 ? desktop->board() : world.window->getBoard(); }
    Slide* page() const { return board()->currentSlide(); }
    // The split keeps empty parts: "2;" arrives as "2" and an empty field, and an empty payload as
    // one empty field. 7 is the client number that the replies must carry.
    void send(const QString& payload) { results.handle(7, payload.split(QLatin1Char(';'))); }

    // Reads the page again at each call, so a list taken after an undo shows the page as the undo
    // left it.
    template <typename T>
    QList<T*> elements() const
    {
        return elementsOf<T>(page());
    }
    // The screen point a page point is shown at.
    QPoint onScreen(const QPointF& pagePoint) const
    {
        // mapFromScene applies zoom and scrolling and rounds to whole viewport pixels; mapToGlobal
        // then adds the viewport's place on the screen. The rounding is why tests compare with
        // near() and not for equality.
        return board()->viewport()->mapToGlobal(board()->mapFromScene(pagePoint));
    }
    int undoSteps() { return undoStepsOf(board()); }

    // Order matters: results holds the address of world.app and its callback appends to replies,
    // so it is declared last and destroyed first.
    MainWindowWorld world;
    int savedMode;
    std::unique_ptr<KtDesktopMode_Two> desktop;
    QList<QPair<int, QByteArray>> replies;
    // The callback keeps `this`, so a ResultsWorld must stay where it was built.
    KtToolResults results{&world.app, [this](int client, const QByteArray& payload) { replies.append({client, payload}); }};
};

bool near(const QPoint& a, const QPoint& b)
{
    // The sum of both offsets counts: a point 1 px off in x and in y passes, one 2 px off in x and
    // 1 in y does not.
    return (a - b).manhattanLength() <= 2;
}

// Comparing whole lists checks the client, the text and the number of answers, so a second answer
// fails as well.
const QList<QPair<int, QByteArray>> kAnswered = {{7, "5;"}};

} // namespace

class TestToolResults : public QObject
{
    Q_OBJECT

private slots:
    void lineLandsUnderTheToolsPoints_data();
    void lineLandsUnderTheToolsPoints();
    void arc_data();
    void arc();
    void angle();
    void ignoredPayloads_data();
    void ignoredPayloads();
    void implausibleShapesAreAnsweredNotPlaced_data();
    void implausibleShapesAreAnsweredNotPlaced();
    void withoutAPageNothingIsPlacedButTheToolIsAnswered();
    void newPageInEitherMode();
    void pictureOnlyFromTheExchangeFolder_data();
    void pictureOnlyFromTheExchangeFolder();
    void shapesSurviveSaveAndReopen();
};

void TestToolResults::lineLandsUnderTheToolsPoints_data()
{
    QTest::addColumn<int>("windowMode");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("desktop mode") << 0 << false;
    QTest::newRow("board mode") << 1 << false;
    QTest::newRow("board mode, zoomed and scrolled") << 1 << true;
}

void TestToolResults::lineLandsUnderTheToolsPoints()
{
    QFETCH(int, windowMode);
    QFETCH(bool, zoomed);
    ResultsWorld w(windowMode);
    if (windowMode == 0)
        w.addDesktopMode(true);
    if (zoomed) {
        // Zoom first, because the scroll bars' maximum depends on it. Scrolling away from the
        // start makes a placement that forgets the offset miss its point.
        w.board()->zoomSlide(2.0, w.page());
        w.board()->horizontalScrollBar()->setValue(w.board()->horizontalScrollBar()->maximum() / 2);
        w.board()->verticalScrollBar()->setValue(w.board()->verticalScrollBar()->maximum() / 3);
    }
    // Counted after the set-up, so that only the step of the line itself makes the difference.
    const int stepsBefore = w.undoSteps();
    // The empty sixth field is ignored.
    w.send("3;120;80;400;80;");
    const QList<LineFigureElement*> lines = w.elements<LineFigureElement>();
    QCOMPARE(lines.size(), 1);
    const QLineF line = lines.first()->line();
    QVERIFY2(near(w.onScreen(line.p1()), QPoint(120, 80)), qPrintable(QString("p1 %1,%2").arg(line.x1()).arg(line.y1())));
    QVERIFY(near(w.onScreen(line.p2()), QPoint(400, 80)));
    const QPen& pen = windowMode == 0 ? desktopState.pen : normalState.pen;
    QCOMPARE(ElementStyle::lineColor(lines.first()), std::optional<QColor>(pen.color()));
    QCOMPARE(ElementStyle::lineWidth(lines.first()), std::optional<int>(pen.width()));
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    QCOMPARE(w.replies, kAnswered);
}

void TestToolResults::arc_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("rise");
    QTest::newRow("square of 300") << QRect(0, 0, 1920, 1080) << 300 << 50.0;
    QTest::newRow("odd width 301") << QRect(0, 0, 1920, 1080) << 301 << 50.0;
    // With a height of 1200 the rise is 50 * 1200 / 1080, about 55.6 px, so the label is expected
    // at y = 249 - 55.6, rounded to 193.
    QTest::newRow("taller screen: the label rises by the height factor") << QRect(0, 0, 1920, 1200) << 300
                                                                         << 50 * 1200 / 1080.0;
}

void TestToolResults::arc()
{
    QFETCH(QRect, screen);
    QFETCH(int, width);
    QFETCH(double, rise);
    ResultsWorld w(1, screen);
    const int stepsBefore = w.undoSteps();
    QElapsedTimer clock;
    clock.start();
    // Both %1 marks take the width, so the arc's box is a square with its corner at 100,100.
    w.send(QStringLiteral("5;0;90;100;100;%1;%1").arg(width));
    // The answer waits on a timer: the payload's handling has returned before it.
    QVERIFY(w.replies.isEmpty());
    QTRY_COMPARE(w.replies, kAnswered);
    // Only a lower bound, so a slow machine cannot fail it. The clock started before the payload
    // was sent and therefore covers the whole delay.
    QVERIFY(clock.elapsed() >= 95);

    const QList<ArcFigureElement*> arcs = w.elements<ArcFigureElement>();
    QCOMPARE(arcs.size(), 1);
    // The radius as the screen shows it: the board may fit the page to the window.
    QVERIFY(qAbs(arcs.first()->radius() * w.board()->transform().m11() - 150) <= 1);
    QCOMPARE(arcs.first()->spanAngle(), 90.0);
    const QList<TextElement*> labels = w.elements<TextElement>();
    QCOMPARE(labels.size(), 1);
    // The label gives the span and the radius in screen pixels. Width 301 is expected to read 150
    // too, its half being cut to a whole number.
    QCOMPARE(labels.first()->toPlainText(), QStringLiteral("90° ; 150"));
    // The middle pixel of the box, in whole numbers: (100 + 100 + 300 - 1) / 2 = 249 for width
    // 300, and 250 for 301. The label then belongs 150 px to the right of it.
    const int centre = (100 + 100 + width - 1) / 2;
    const QPoint expected(centre + 150, qRound(centre - rise));
    QVERIFY2(near(w.onScreen(labels.first()->pos()), expected),
             qPrintable(QString("label at %1,%2").arg(labels.first()->pos().x()).arg(labels.first()->pos().y())));

    // Two steps, the label's on top.
    QCOMPARE(w.undoSteps(), stepsBefore + 2);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.elements<TextElement>().size(), 0);
    QCOMPARE(w.elements<ArcFigureElement>().size(), 1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.elements<ArcFigureElement>().size(), 0);
}

void TestToolResults::angle()
{
    ResultsWorld w(1);
    const int stepsBefore = w.undoSteps();
    w.send("4;500;300;200;0;37.5");
    const QList<AngleFigureElement*> angles = w.elements<AngleFigureElement>();
    QCOMPARE(angles.size(), 1);
    AngleFigureElement* angle = angles.first();
    // The vertex is in the item's own coordinates and has to go through the scene before it can be
    // compared with a screen point.
    QVERIFY(near(w.onScreen(angle->mapToScene(angle->vertex())), QPoint(500, 300)));
    QCOMPARE(angle->radius(), 200.0);
    QCOMPARE(angle->startAngle(), 0.0);
    QCOMPARE(angle->spanAngle(), 37.5);
    QVERIFY(angle->showsDegree());
    QCOMPARE(ElementStyle::lineColor(angle), std::optional<QColor>(normalState.pen.color()));
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    QCOMPARE(w.replies, kAnswered);
}

void TestToolResults::ignoredPayloads_data()
{
    QTest::addColumn<QString>("payload");
    QTest::newRow("unknown command 7") << "7;";
    QTest::newRow("negative command") << "-1;";
    QTest::newRow("empty payload") << "";
    QTest::newRow("registration is not a result") << "0;3";
    // A line needs four numbers after its command; this one has three.
    QTest::newRow("line short of its last coordinate") << "3;120;80;400";
    QTest::newRow("angle without its span") << "4;500;300;200;0";
    QTest::newRow("arc without its height") << "5;0;90;100;100;300";
    QTest::newRow("picture without a name") << "1";
}

void TestToolResults::ignoredPayloads()
{
    QFETCH(QString, payload);
    ResultsWorld w(1);
    const int elementsBefore = w.page()->elements().size();
    const int pagesBefore = w.world.window->getPageNavigationWidget()->pageCount();
    const int stepsBefore = w.undoSteps();
    w.send(payload);
    QCOMPARE(w.page()->elements().size(), elementsBefore);
    QCOMPARE(w.world.window->getPageNavigationWidget()->pageCount(), pagesBefore);
    QCOMPARE(w.undoSteps(), stepsBefore);
    QVERIFY(w.replies.isEmpty());
}

void TestToolResults::implausibleShapesAreAnsweredNotPlaced_data()
{
    // Numbers no screen has; the placement's arithmetic would overflow on them.
    QTest::addColumn<QString>("payload");
    // Each number fits a 32-bit int, but their difference, 4294967295, does not.
    QTest::newRow("line to the end of int") << "3;2147483647;0;-2147483648;0";
    QTest::newRow("arc two billion wide") << "5;0;90;100;100;2000000000;2000000000";
    QTest::newRow("angle of infinite span") << "4;500;300;200;0;inf";
    QTest::newRow("angle starting at nan") << "4;500;300;200;nan;30";
}

void TestToolResults::implausibleShapesAreAnsweredNotPlaced()
{
    QFETCH(QString, payload);
    ResultsWorld w(1);
    const int elementsBefore = w.page()->elements().size();
    const int stepsBefore = w.undoSteps();
    // The refusal is answered before handle() returns, for the arc as well, although an arc that
    // is placed gets its answer only after a delay.
    w.send(payload);
    QCOMPARE(w.page()->elements().size(), elementsBefore);
    QCOMPARE(w.undoSteps(), stepsBefore);
    // The tool takes its preview away on the answer.
    QCOMPARE(w.replies, kAnswered);
}

void TestToolResults::withoutAPageNothingIsPlacedButTheToolIsAnswered()
{
    ResultsWorld w(0);
    w.addDesktopMode(false);
    QVERIFY(!w.page());
    for (const char* payload : {"3;120;80;400;80", "4;500;300;200;0;37.5", "5;0;90;100;100;300;300"})
        w.send(payload);
    // With no page there are no elements to count, so the empty undo stack shows that nothing was
    // placed.
    QVERIFY(!w.board()->undoManager()->canUndo());
    QCOMPARE(w.replies, kAnswered + kAnswered + kAnswered);
}

void TestToolResults::newPageInEitherMode()
{
    // The world ends with each pass, which restores the mode before the next one is built.
    for (int mode : {1, 0}) {
        ResultsWorld w(mode);
        if (mode == 0)
            w.addDesktopMode(true);
        // In both modes the page is counted in the main window's navigation widget, also when the
        // desktop board is the current one.
        KtPageNavigationWidget* pages = w.world.window->getPageNavigationWidget();
        const int before = pages->pageCount();
        w.send("2;");
        QCOMPARE(pages->pageCount(), before + 1);
        QVERIFY(w.replies.isEmpty());
    }
}

void TestToolResults::pictureOnlyFromTheExchangeFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("plain name in the exchange folder") << "abc.png" << true;
    QTest::newRow("up and out") << "../abc.png" << false;
    QTest::newRow("up and out, Windows separator") << "..\\abc.png" << false;
    QTest::newRow("into a sub-folder") << "sub/abc.png" << false;
    // Simply appended to the folder, this name would still reach the picture there, so the refusal
    // has to come from the name itself.
    QTest::newRow("absolute path") << "/abc.png" << false;
    QTest::newRow("dots alone") << ".." << false;
    // The payload "1;" does have a name field, only an empty one, unlike the bare "1" among the
    // ignored payloads.
    QTest::newRow("empty name") << "" << false;
}

void TestToolResults::pictureOnlyFromTheExchangeFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, inserted);
    ResultsWorld w(1);
    // A picture of the same name in each place a crafted name could reach.
    const QString data = Platform::dataLocation();
    // Because a loadable file exists in each folder, a name is not refused merely for want of a
    // file.
    for (const QString& folder : {data + "/Cache/Temp", data + "/Cache", data + "/Cache/Temp/sub"}) {
        QVERIFY(QDir().mkpath(folder));
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder + "/abc.png"));
    }
    const int stepsBefore = w.undoSteps();
    w.send("1;" + name);
    const QList<PictureElemnt*> pictures = w.elements<PictureElemnt>();
    QCOMPARE(pictures.size(), inserted ? 1 : 0);
    // A failed size comparison above has already left the test, so first() is not called on an
    // empty list.
    if (inserted)
        QVERIFY(dynamic_cast<QGraphicsItem*>(pictures.first())->isSelected());
    QCOMPARE(w.undoSteps(), stepsBefore + (inserted ? 1 : 0));
    QVERIFY(w.replies.isEmpty());
}

void TestToolResults::shapesSurviveSaveAndReopen()
{
    QTemporaryDir keep;
    const QString package = keep.filePath("Shapes");
    {
        ResultsWorld w(1);
        w.send("3;120;80;400;80");
        w.send("4;500;300;200;0;37.5");
        // No wait for the delayed answer is needed before saving: the arc and its label are on the
        // page when send() returns.
        w.send("5;0;90;100;100;300;300");
        w.world.window->savePath = package;
        QVERIFY(w.world.window->saveDocument(false));
    }
    MainWindowWorld world;
    world.start(false);
    {
        // The recorded texts must stay empty: a message box while opening fails the test, even if
        // the shapes were loaded.
        MessageBoxAnswers none({QMessageBox::Ok});
        world.window->setOpenRunFilePath(package + ".KTF", false);
        QCOMPARE(none.texts, QStringList());
    }
    // The kinds are collected in the page's element order, so the comparison also checks that the
    // order survives. An element of another type is left out.
    QStringList kinds;
    for (IElement* e : world.window->getBoard()->currentSlide()->elements()) {
        if (dynamic_cast<LineFigureElement*>(e))
            kinds << "line";
        else if (dynamic_cast<AngleFigureElement*>(e))
            kinds << "angle";
        else if (dynamic_cast<ArcFigureElement*>(e))
            kinds << "arc";
        else if (auto* text = dynamic_cast<TextElement*>(e))
            kinds << text->toPlainText();
    }
    QCOMPARE(kinds, QStringList({"line", "angle", "arc", "90° ; 150"}));
}

KT_TEST(TestToolResults)
#include "TestToolResults.moc"
