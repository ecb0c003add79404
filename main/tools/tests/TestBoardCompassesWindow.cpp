// The board's own drawing compasses over a running main window: where they stand at first, the
// opening between 0 and twice the leg, the pen popup's colour taken only for the pen, a quarter
// turn from the pencil end each way giving one arc, one label and two undo steps, the label above
// the pencil tip also on a zoomed and scrolled page, the inch text, and what a window without a
// board and a tap leave on the page.
#include "InstrumentWindows.h"
#include "KtTestRegistry.h"

#include "tools/math/ktcompasses.h"

#include "ktdrawingforms/KtPensFormWidget.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QAction>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

class TestBoardCompassesWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsClosedBelowTheCentre();
    void spreadsBetweenClosedAndFlat_data();
    void spreadsBetweenClosedAndFlat();
    void takesOnlyThePensColour();
    void quarterTurnDrawsALabelledArc_data();
    void quarterTurnDrawsALabelledArc();
    void inchesChangeTheText();
    void tapLeavesNothing();
    void withoutBoardDrawsNothing_data();
    void withoutBoardDrawsNothing();
};

namespace {

// A point `along` of the way up a zone's long side, halfway across it.
QPoint inZone(const QPolygonF& zone, double along = 0.5)
{
    return (zone[0] + (zone[1] - zone[0]) * along + (zone[3] - zone[0]) * 0.5).toPoint();
}

// A drag in the opening band by `dx` pixels to the right.
void spreadBy(KtCompasses& compasses, int dx)
{
    const QPoint grip = inZone(compasses.spreadZone(), 0.6);
    dragOn(&compasses, grip, grip + QPoint(dx, 0));
}

// A press in the pencil band, a turn about the needle by `degrees` (counter-clockwise on the
// screen for a positive number) in steps of 10, and the release.
void turnFromThePencil(KtCompasses& compasses, double degrees)
{
    const QPoint start = inZone(compasses.drawZone(), 0.5);
    const QLineF arm(compasses.centre(), start);
    sendMouse(&compasses, QEvent::MouseButtonPress, start);
    const int steps = int(std::abs(degrees) / 10);
    QPoint at = start;
    for (int step = 1; step <= steps; ++step) {
        QLineF turned = arm;
        turned.setAngle(arm.angle() + (degrees > 0 ? 10 : -10) * step);
        at = turned.p2().toPoint();
        sendMouse(&compasses, QEvent::MouseMove, at, Qt::NoButton);
    }
    sendMouse(&compasses, QEvent::MouseButtonRelease, at);
}

} // namespace

void TestBoardCompassesWindow::startsClosedBelowTheCentre()
{
    InstrumentWorld w;
    KtCompasses compasses(w.app(), false);
    QCOMPARE(compasses.size(), QSize(1920, 1080));
    QCOMPARE(compasses.centre(), QPointF(960, 540 + 172));
    QCOMPARE(compasses.radius(), 0);
    QVERIFY(compasses.inCentimetres());
    QVERIFY(compasses.centimetreAction()->isChecked());
    QCOMPARE(compasses.colour(), normalState.pen.color());
    QVERIFY(compasses.target().board() == w.board());
    QVERIFY(compasses.inputShape().contains(inZone(compasses.spreadZone())));
}

void TestBoardCompassesWindow::spreadsBetweenClosedAndFlat_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("openingAngle");
    QTest::newRow("closing further stops at 0") << -80 << 0 << 0.0;
    QTest::newRow("opened") << 345 << 345 << 30.0;
    QTest::newRow("beyond flat stops at twice the leg") << 900 << 690 << 90.0;
}

void TestBoardCompassesWindow::spreadsBetweenClosedAndFlat()
{
    QFETCH(int, dx);
    QFETCH(int, radius);
    QFETCH(double, openingAngle);
    InstrumentWorld w;
    KtCompasses compasses(w.app(), false);
    const QPointF needle = compasses.centre();
    spreadBy(compasses, dx);
    QCOMPARE(compasses.radius(), radius);
    QVERIFY(qAbs(compasses.openingAngle() - openingAngle) < 0.01);
    QCOMPARE(compasses.centre(), needle);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
}

void TestBoardCompassesWindow::takesOnlyThePensColour()
{
    InstrumentWorld w;
    KtCompasses compasses(w.app(), false);
    KtPensFormWidget* pens = w.running.world.window->getPensFormWidget();
    QVERIFY(pens);
    emit pens->on_changepenstate_signal(QUIControls(9), QColor(0, 160, 0));
    QCOMPARE(compasses.colour(), normalState.pen.color());
    emit pens->on_changepenstate_signal(QUIControls::Pen, QColor(0, 160, 0));
    QCOMPARE(compasses.colour(), QColor(0, 160, 0));
}

void TestBoardCompassesWindow::quarterTurnDrawsALabelledArc_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<double>("degrees");
    QTest::newRow("counter-clockwise") << false << 90.0;
    QTest::newRow("clockwise") << false << -90.0;
    QTest::newRow("counter-clockwise, zoomed and scrolled") << true << 90.0;
}

void TestBoardCompassesWindow::quarterTurnDrawsALabelledArc()
{
    QFETCH(bool, zoomed);
    QFETCH(double, degrees);
    InstrumentWorld w(zoomed);
    KtCompasses compasses(w.app(), false);
    spreadBy(compasses, 300);
    QCOMPARE(compasses.radius(), 300);
    w.page()->m_bChanged = false;
    const int stepsBefore = w.undoSteps();
    turnFromThePencil(compasses, degrees);
    const QList<ArcFigureElement*> arcs = w.running.elements<ArcFigureElement>();
    QCOMPARE(arcs.size(), 1);
    // Whole-pixel pointer points: the sweep within a fraction of a degree.
    QVERIFY2(qAbs(arcs.first()->spanAngle() - degrees) < 0.5, qPrintable(QString::number(arcs.first()->spanAngle())));
    QCOMPARE(arcs.first()->startAngle(), 0.0);
    const QList<TextElement*> labels = w.running.elements<TextElement>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->toPlainText(), QStringLiteral("%1° ; %2").arg(degrees, 0, 'f', 0).arg(compasses.lengthText()));
    QCOMPARE(w.undoSteps(), stepsBefore + 2);
    QVERIFY(w.page()->m_bChanged);
    // The label stands 50 pixels above the pencil tip as the screen shows it, zoomed or not.
    const QPointF tip = KtCompasses::rotatePoint(compasses.centre() + QPointF(300, 0), compasses.centre(),
                                                 compasses.angle());
    QVERIFY2(nearPoint(w.onScreen(labels.first()->pos()), compasses.mapToGlobal((tip - QPointF(0, 50)).toPoint())),
             qPrintable(QString("label at %1,%2").arg(w.onScreen(labels.first()->pos()).x()).arg(w.onScreen(labels.first()->pos()).y())));
    // The arc about the needle, on the page as the screen shows it.
    const QPointF centre = arcs.first()->graphicsItem()->mapToScene(arcs.first()->centre());
    QVERIFY(nearPoint(w.onScreen(centre), compasses.mapToGlobal(compasses.centre().toPoint()), 3));
    w.board()->undoManager()->undo(1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.running.elements<TextElement>().size(), 0);
}

void TestBoardCompassesWindow::inchesChangeTheText()
{
    InstrumentWorld w;
    KtCompasses compasses(w.app(), false);
    spreadBy(compasses, 300);
    const QString centimetres = compasses.lengthText();
    const double value = centimetres.left(centimetres.indexOf(QRegularExpression("[^0-9.]"))).toDouble();
    compasses.inchAction()->trigger();
    QVERIFY(compasses.inchAction()->isChecked());
    QVERIFY(!compasses.centimetreAction()->isChecked());
    QVERIFY(!compasses.inCentimetres());
    QVERIFY(compasses.lengthText().startsWith(QString::number(value * 0.394, 'f', 1)));
    QVERIFY(compasses.lengthText() != centimetres);
}

void TestBoardCompassesWindow::tapLeavesNothing()
{
    InstrumentWorld w;
    KtCompasses compasses(w.app(), false);
    spreadBy(compasses, 300);
    const int stepsBefore = w.undoSteps();
    const QPoint pencil = inZone(compasses.drawZone());
    sendMouse(&compasses, QEvent::MouseButtonPress, pencil);
    // Drawing or opening: the drag tells, and a tap is no drag.
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    sendMouse(&compasses, QEvent::MouseButtonRelease, pencil);
    // An arc of no span, and no label for it.
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.running.elements<TextElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestBoardCompassesWindow::withoutBoardDrawsNothing_data()
{
    QTest::addColumn<bool>("inDesktopMode");
    QTest::newRow("no main window") << false;
    // The application's desktop mode is not the first desktop mode: no board, no pen popup.
    QTest::newRow("desktop flag without the first desktop mode") << true;
}

void TestBoardCompassesWindow::withoutBoardDrawsNothing()
{
    QFETCH(bool, inDesktopMode);
    InstrumentWorld w;
    QWidget* window = w.running.world.app.mainWindow;
    if (!inDesktopMode)
        w.running.world.app.mainWindow = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "compasses has no board to draw on: it draws nothing");
    KtCompasses compasses(w.app(), inDesktopMode);
    w.running.world.app.mainWindow = window;
    QVERIFY(!compasses.target().board());
    QCOMPARE(compasses.colour(), inDesktopMode ? desktopState.pen.color() : normalState.pen.color());
    spreadBy(compasses, 300);
    turnFromThePencil(compasses, 90);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.running.elements<TextElement>().size(), 0);
}

KT_TEST(TestBoardCompassesWindow)
#include "TestBoardCompassesWindow.moc"
