// The response status window: answer states, the first size, border drags and their snap, moves
// kept on the desktop, and the corner marks as painted.
#include "KtTestRegistry.h"

#include "voting/KtResponseStatus.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QtTest>

namespace {

QList<ResponseCell> cells(int count)
{
    QList<ResponseCell> made;
    for (int i = 1; i <= count; ++i) {
        ResponseCell cell;
        cell.key = i;
        cell.name = QStringLiteral("Unit %1").arg(i);
        made.append(cell);
    }
    return made;
}

void sendStatusMouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press at `from` (window coordinates), a move there and then by `by` with the left button
// held, and the release: a border drag or a move, as the press point decides.
void drag(QWidget* window, const QPoint& from, const QPoint& by)
{
    sendStatusMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendStatusMouse(window, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    const QPoint global = window->mapToGlobal(from) + by;
    QMouseEvent move(QEvent::MouseMove, QPointF(window->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(window->mapFromGlobal(global)), QPointF(global),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

} // namespace

class TestResponseStatus : public QObject
{
    Q_OBJECT

private slots:
    void answersChangeTheColour();
    void firstSizeFitsTheCells();
    void borderDragsSnapToWholeCells_data();
    void borderDragsSnapToWholeCells();
    void aWindowNarrowerThanACellKeepsItsSize();
    void moveStaysBelowTheTop();
    void marksShowWhetherTheKeyIsListed();
};

void TestResponseStatus::answersChangeTheColour()
{
    KtResponseStatus status;
    QList<ResponseCell> units = cells(3);
    units.append(units.at(1));  // a second cell of key 2
    status.setCells(units);
    for (int i = 0; i < 3; ++i)
        status.markAnswered(2);
    QCOMPARE(status.cells().at(1).answers, 3);
    QCOMPARE(status.cells().at(1).color, QColor(255, 210, 0));
    QCOMPARE(status.cells().at(3).answers, 0);
    status.resetStates();
    status.markAnswered(2);
    QCOMPARE(status.cells().at(1).color, QColor(0, 255, 255));
    status.markAnswered(99);
    QCOMPARE(status.cells().at(0).color, QColor(172, 214, 5));
    QCOMPARE(status.cells().at(0).name, QStringLiteral("Unit 1"));
    QCOMPARE(KtResponseStatus::colorForState(1), QColor(111, 111, 111));
    QCOMPARE(KtResponseStatus::colorForState(7), QColor(152, 204, 242));
}

void TestResponseStatus::firstSizeFitsTheCells()
{
    KtResponseStatus status;
    const QRect desktop = QApplication::desktop()->geometry();
    QCOMPARE(status.pos(), desktop.topLeft());
    status.setCells(cells(7));
    QCOMPARE(status.size(), QSize(7 * 45 + 1, 31));
    status.setCells(cells(23));
    QCOMPARE(status.size(), QSize(10 * 45 + 1, 3 * 30 + 1));
}

void TestResponseStatus::borderDragsSnapToWholeCells_data()
{
    QTest::addColumn<QPoint>("from");  // as a share of the window: x, y in percent
    QTest::addColumn<int>("dx");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("xShift");
    // The window starts 316 x 31 (seven cells in a row).
    QTest::newRow("right border released at 140 px") << QPoint(100, 50) << (140 - 316) << QSize(136, 91) << 0;
    QTest::newRow("right border never below a cell") << QPoint(100, 50) << -1000 << QSize(46, 211) << 0;
    QTest::newRow("left border to the right") << QPoint(0, 50) << 200 << QSize(91, 121) << 200;
    QTest::newRow("left border never below a cell") << QPoint(0, 50) << 1000 << QSize(46, 211) << 0;
    QTest::newRow("top band: no change, then the snap") << QPoint(50, 0) << 80 << QSize(316, 31) << 0;
}

void TestResponseStatus::borderDragsSnapToWholeCells()
{
    QFETCH(QPoint, from);
    QFETCH(int, dx);
    QFETCH(QSize, size);
    QFETCH(int, xShift);
    KtResponseStatus status;
    status.setCells(cells(7));
    status.move(300, 200);
    const QPoint press((status.width() - 1) * from.x() / 100, (status.height() - 1) * from.y() / 100);
    drag(&status, press, QPoint(dx, 0));
    QCOMPARE(status.size(), size);
    QCOMPARE(status.pos(), QPoint(300 + xShift, 200));
    QCOMPARE(status.cursor().shape(), Qt::ArrowCursor);
}

void TestResponseStatus::aWindowNarrowerThanACellKeepsItsSize()
{
    KtResponseStatus status;
    status.setCells(cells(7));
    status.resize(30, 40);
    // A press in the bottom band of a window without a whole column, released.
    drag(&status, QPoint(15, 38), QPoint(3, 0));
    QCOMPARE(status.size(), QSize(30, 40));
    QVERIFY(!status.grab().isNull());  // paints its background alone
}

void TestResponseStatus::moveStaysBelowTheTop()
{
    KtResponseStatus status;
    status.setCells(cells(7));
    const QRect desktop = QApplication::desktop()->geometry();
    status.move(desktop.x() + 100, desktop.y() + 50);
    drag(&status, QPoint(60, 15), QPoint(40, -200));
    QCOMPARE(status.pos(), QPoint(desktop.x() + 140, desktop.y()));
    QCOMPARE(status.size(), QSize(316, 31));
    // Past the right edge it stops with its right side there.
    drag(&status, QPoint(60, 15), QPoint(desktop.width(), 300));
    QCOMPARE(status.pos(), QPoint(desktop.width() - 316, desktop.y() + 300));
}

void TestResponseStatus::marksShowWhetherTheKeyIsListed()
{
    KtResponseStatus status;
    status.setCells(cells(2));
    status.setKeys({1});
    const QImage plain = status.grab().toImage();
    status.setShowMarks(true);
    const QImage marked = status.grab().toImage();
    const qreal ratio = marked.devicePixelRatio();
    auto at = [ratio](const QImage& image, int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    // Inside the lower right corner of each cell body (43 x 28 from (1, 1) and (46, 1)).
    QCOMPARE(at(plain, 41, 26), QColor(172, 214, 5));
    QCOMPARE(at(marked, 41, 26), QColor(0, 255, 255));
    QCOMPARE(at(marked, 45 + 41, 26), QColor(111, 111, 111));
    QCOMPARE(at(marked, 4, 4), QColor(172, 214, 5));
}

KT_TEST(TestResponseStatus)
#include "TestResponseStatus.moc"
