// Containers and small display widgets: hit tests of the tile, clicks and drags of the mask window
// and the movie label, and the tool bar's presses.
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtMaskWidget.h"
#include "KtGuiWidget/KtMovieLabel.h"
#include "KtGuiWidget/KtToolBar.h"
#include "KtGuiWidget/KtWidgetwithDelete.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QtTest>

namespace {

// Delivers the event synchronously, so signals emitted directly by the handler have arrived when
// this returns. `button` is the one that changed and `buttons` are those held afterwards, which is
// why a release passes NoButton for the latter.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A drag as the window system reports it: global positions stay with the pointer while the window
// moves under it.
void sendMove(QWidget* widget, const QPoint& global)
{
    // The local position is worked out from the global one at each call, so it stays right after
    // an earlier step has moved the window.
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QPixmap opaquePicture()
{
    // A new pixmap has undefined content until it is filled.
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds tileHits once per row of
// tileHits_data. Each test builds its own widgets, so none relies on what another left behind.
class TestContainers : public QObject
{
    Q_OBJECT

private slots:
    void tileHits_data();
    void tileHits();
    void tileIgnoresOtherButtons();
    void maskWidgetClickAndDrag();
    void immovableMaskWidgetStays();
    void movieLabelClicks();
    void movieLabelChangesMovie();
    void toolBarPressIsAClick();
    void toolBarLookAndSpacer();
};

void TestContainers::tileHits_data()
{
    QTest::addColumn<bool>("addMode");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("signal");  // the one signal expected, or empty
    QTest::newRow("tile: on the badge") << false << true << QPoint(3, 3) << "delete";
    // Pixel 15 is the last one of the badge and lies on the tile too, so this row also checks that
    // delete wins over click.
    QTest::newRow("tile: badge edge") << false << true << QPoint(15, 15) << "delete";
    QTest::newRow("tile: past the badge") << false << true << QPoint(20, 12) << "click";
    QTest::newRow("tile: gap above the tile") << false << true << QPoint(30, 5) << "";
    // Here x = 5 is left of the tile and y = 16 is one row below the badge.
    QTest::newRow("tile: corner outside tile and badge") << false << true << QPoint(5, 16) << "";
    // Without the badge (3, 3) is part of the empty gap, while (12, 12) in the next row, otherwise
    // covered by the badge, becomes a click.
    QTest::newRow("tile not deletable: badge area") << false << false << QPoint(3, 3) << "";
    QTest::newRow("tile not deletable: on the tile") << false << false << QPoint(12, 12) << "click";
    QTest::newRow("add face: on the face") << true << true << QPoint(10, 10) << "add";
    // The add face wants x > 4 and y > 8, so this row and the next sit exactly on the limits that
    // no longer count.
    QTest::newRow("add face: left margin") << true << true << QPoint(4, 10) << "";
    QTest::newRow("add face: top margin") << true << true << QPoint(10, 8) << "";
}

void TestContainers::tileHits()
{
    QFETCH(bool, addMode);
    QFETCH(bool, deletable);
    QFETCH(QPoint, press);
    QFETCH(QString, signal);
    // Declared before the tile so that the tile is destroyed first; in the other order the owner
    // would try to delete a child that lives on the stack.
    QWidget owner;
    KtWidgetwithDelete tile(&owner);
    tile.setAddMode(addMode);
    tile.setDeletable(deletable);
    // All presses of the table lie within this smallest size.
    tile.resize(tile.minimumSize());
    QCOMPARE(tile.size(), QSize(45, 20));
    QSignalSpy added(&tile, &KtWidgetwithDelete::addSignal);
    QSignalSpy deleted(&tile, &KtWidgetwithDelete::deleteSignal);
    QSignalSpy clicked(&tile, &KtWidgetwithDelete::clickSignal);

    sendMouse(&tile, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);

    // An empty expected name makes all three counts 0, so silence is checked as strictly as a
    // signal.
    QCOMPARE(added.count(), signal == "add" ? 1 : 0);
    QCOMPARE(deleted.count(), signal == "delete" ? 1 : 0);
    QCOMPARE(clicked.count(), signal == "click" ? 1 : 0);
    // The argument must be the owner and not the tile itself. The check for emptiness is needed
    // because a spy without a record has no arguments to read.
    if (!added.isEmpty())
        QCOMPARE(added.at(0).at(0).value<QWidget*>(), &owner);
    if (!deleted.isEmpty())
        QCOMPARE(deleted.at(0).at(0).value<QWidget*>(), &owner);
}

void TestContainers::tileIgnoresOtherButtons()
{
    KtWidgetwithDelete tile;
    tile.resize(60, 40);
    QSignalSpy deleted(&tile, &KtWidgetwithDelete::deleteSignal);
    QSignalSpy clicked(&tile, &KtWidgetwithDelete::clickSignal);
    // One press on the badge and one on the tile, the places where a left press would emit.
    sendMouse(&tile, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton, Qt::RightButton);
    sendMouse(&tile, QEvent::MouseButtonPress, QPoint(30, 20), Qt::RightButton, Qt::RightButton);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(clicked.count(), 0);

    // The faces paint: a red badge at the corner of a deletable tile.
    tile.setTileColor(Qt::yellow);
    // The image starts out transparent because a new QImage holds undefined pixels and the tile
    // does not paint its whole area.
    QImage image(tile.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    tile.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The point (4, 4) lies inside the badge's white ring and above its white bar; (35, 25) is
    // well away from the badge and the tile's border.
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::red));
    QCOMPARE(image.pixelColor(35, 25), QColor(Qt::yellow));
}

void TestContainers::maskWidgetClickAndDrag()
{
    KtMaskWidget mask(opaquePicture(), true);
    QCOMPARE(mask.size(), QSize(40, 30));
    QVERIFY(mask.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(mask.windowFlags() & Qt::FramelessWindowHint);
    mask.move(100, 100);
    mask.show();
    // The drag below works with screen positions, so the window has to be up first.
    QVERIFY(QTest::qWaitForWindowExposed(&mask, KtTests::kWaitMs));
    QSignalSpy clicked(&mask, &KtMaskWidget::clicked);
    QSignalSpy moved(&mask, &KtMaskWidget::moveDistance);

    // A press and a release without moving is a click.
    sendMouse(&mask, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&mask, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);

    // A drag by (30, 10) in two steps moves the window along and is not a click.
    const QPoint start = mask.mapToGlobal(QPoint(10, 10));
    // Taken before the drag, as the window must end at this position plus the full pointer
    // movement.
    const QPoint origin = mask.pos();
    sendMouse(&mask, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMove(&mask, start + QPoint(20, 0));
    // Both moves are measured from `start`, so this second step is (30, 10) - (20, 0) = (10, 10);
    // moveDistance reports steps and not the total.
    sendMove(&mask, start + QPoint(30, 10));
    // The window has followed the pointer by now, so the mapped release position is (10, 10)
    // again, the same local point as the press. A handler comparing only local positions would
    // take this for a click.
    sendMouse(&mask, QEvent::MouseButtonRelease, mask.mapFromGlobal(start + QPoint(30, 10)), Qt::LeftButton,
              Qt::NoButton);
    // Still the one click from the press and release before the drag.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(mask.pos(), origin + QPoint(30, 10));
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(20, 0));
    QCOMPARE(moved.at(1).at(0).toPoint(), QPoint(10, 10));
}

void TestContainers::immovableMaskWidgetStays()
{
    KtMaskWidget mask(opaquePicture(), false);
    mask.move(50, 50);
    mask.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mask, KtTests::kWaitMs));
    QSignalSpy clicked(&mask, &KtMaskWidget::clicked);
    QSignalSpy moved(&mask, &KtMaskWidget::moveDistance);
    const QPoint origin = mask.pos();
    const QPoint start = mask.mapToGlobal(QPoint(5, 5));
    sendMouse(&mask, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMove(&mask, start + QPoint(1, 0));
    // The window has not moved, so the pointer is now at local (6, 5), one pixel to the right of
    // the press.
    sendMouse(&mask, QEvent::MouseButtonRelease, QPoint(6, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(mask.pos(), origin);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(clicked.count(), 0);  // the drag still took the click away
}

void TestContainers::movieLabelClicks()
{
    // The file does not exist, which shows that clicks do not depend on a playable animation.
    KtMovieLabel label(QStringLiteral(":/no/such/animation.gif"));
    label.resize(32, 32);
    QSignalSpy clicked(&label, &KtMovieLabel::clicked);
    sendMouse(&label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);

    sendMouse(&label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // One pixel of movement between press and release is enough to lose the click, so the count
    // stays at 1.
    sendMouse(&label, QEvent::MouseMove, QPoint(6, 5), Qt::NoButton, Qt::LeftButton);
    sendMouse(&label, QEvent::MouseButtonRelease, QPoint(6, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);

    // The right button is pressed and released in place, which would be a click with the left one.
    sendMouse(&label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    sendMouse(&label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
}

void TestContainers::movieLabelChangesMovie()
{
    // Still pictures are enough here, as only the file name and the lifetime of the movie are
    // checked.
    KtMovieLabel label(QStringLiteral(":/resources/images/arrow.png"));
    QMovie* first = label.movie();
    QVERIFY(first);
    QCOMPARE(first->fileName(), QStringLiteral(":/resources/images/arrow.png"));
    // The guarded pointer becomes null when the movie is destroyed, which the plain pointer
    // `first` could not tell.
    QPointer<QMovie> watch(first);
    label.changeMovie(QStringLiteral(":/resources/images/horSlider.png"));
    QVERIFY(watch.isNull());  // the old movie is gone
    QCOMPARE(label.movie()->fileName(), QStringLiteral(":/resources/images/horSlider.png"));
}

void TestContainers::toolBarPressIsAClick()
{
    QMainWindow window;
    KtToolBar bar(QStringLiteral("Tools"));
    window.addToolBar(&bar);
    // A movable bar could normally be dragged by such a gesture, so its unchanged position below
    // shows that the drag was not taken up.
    bar.setMovable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    QSignalSpy clicked(&bar, &KtToolBar::clicked);
    const QPoint before = bar.pos();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseMove(&bar, QPoint(60, 60));
    // The release is far from the press at (3, 3) and there is still one click, unlike with the
    // mask window and the movie label.
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(bar.pos(), before);
    // Takes the bar out of the window's layout without deleting it; both are stack objects, and
    // the bar, declared later, is destroyed first.
    window.removeToolBar(&bar);
}

void TestContainers::toolBarLookAndSpacer()
{
    KtToolBar bar;
    bar.setCustomStyle();
    QCOMPARE(bar.styleSheet(), QStringLiteral("background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                              "stop:0 #000000, stop:0.01 #ffffff, stop:0.03 #f3f6f9, stop:1.0 #c5d0d7);"));
    bar.hideContextMenu();
    QCOMPARE(bar.contextMenuPolicy(), Qt::PreventContextMenu);

    bar.addAction(QStringLiteral("left"));
    bar.addSpacerWidget();
    bar.addAction(QStringLiteral("right"));
    QCOMPARE(bar.actions().size(), 3);
    // The spacer is added as an action of its own between the two others, hence index 1 of 3.
    QWidget* spacer = bar.widgetForAction(bar.actions().at(1));
    QVERIFY(spacer);
    // The expanding policy takes up the free width and so pushes the action after it to the far
    // end.
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->parentWidget(), &bar);
}

// The class uses Q_OBJECT inside a source file, so the generated moc code is included below, after
// the class definition.
KT_TEST(TestContainers)
#include "TestContainers.moc"
