// A picture for a person to look at, taken from the screen of a real X server
// (test_pagetree_screen_xvfb): the page tree on the page panel's colour with two groups, the second
// collapsed, while a page is dragged and the drop line shows where it would land.
#include "PageTreeWorld.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"

#include "core/CoreConstants.h"

#include "canvas/Slide.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFrame>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QtTest>

class TestPageTreeScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void treeWithGroupsAndDropLine();
};

// A sent mouse press and move start the drag, and the picture is taken from inside it, through the
// duringDrag hook, because the drop line belongs to a drag in progress.
void TestPageTreeScreenshot::treeWithGroupsAndDropLine()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_pagetree_screen_xvfb takes this picture.");
    // The rows as the program shows them: with the application's style sheet.
    QFile sheet(QLatin1String(Core::kStyleSheetResource));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The style sheet applies to the whole application. The destructor clears it on each way out,
    // including the early return of a failed QVERIFY, so that later tests do not inherit it.
    struct PlainStyle
    {
        ~PlainStyle() { qApp->setStyleSheet(QString()); }
    } plainStyle;
    PageTreeWorld world;
    // The page panel behind the tree, which draws no background of its own.
    QWidget panel(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    panel.setObjectName(QStringLiteral("PagePanel"));
    // The selector names the panel alone, so the colour does not spread to the tree's own widgets.
    panel.setStyleSheet(QStringLiteral("QWidget#PagePanel{background-color: rgb(67, 59, 56);}"));
    panel.setGeometry(100, 100, world.tree.width() + 20, 900);
    // The tree is part of world, but a QWidget deletes its children. Declared after panel, this
    // guard is destroyed first and takes the tree out again before the panel can delete it.
    struct GiveBack
    {
        QWidget& tree;
        ~GiveBack() { tree.setParent(nullptr); }
    } giveBack{world.tree};
    world.tree.setParent(&panel);
    world.tree.setGeometry(10, 10, world.tree.width(), 880);
    // setParent hides a widget, so the tree has to be shown again explicitly.
    world.tree.show();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, KtTests::kWaitMs));

    world.addGroups({3, 2});
    const QColor pages[] = {QColor(255, 255, 255), QColor(250, 236, 200), QColor(51, 51, 51), QColor(210, 235, 250),
                            QColor(225, 245, 215)};
    for (int i = 0; i < 5; ++i) {
        Slide* slide = world.slide(QStringLiteral("p%1").arg(i + 1));
        slide->setBackgroundColor(pages[i]);
        QGraphicsSimpleTextItem* title = slide->addSimpleText(QStringLiteral("Lesson page %1").arg(i + 1),
                                                              QFont(QStringLiteral("Arial"), 96, QFont::Bold));
        // The third page is dark, so its title is white.
        title->setBrush(i == 2 ? Qt::white : QColor(40, 70, 140));
        title->setPos(160, 300);
        slide->addEllipse(QRectF(1150, 520, 300, 300), QPen(Qt::NoPen), QBrush(QColor(242, 157, 30)));
        // The slide was changed after its row was made, so the row's picture has to be drawn
        // again.
        world.tree.refreshItemThumbnail(world.item(QStringLiteral("p%1").arg(i + 1)));
    }
    world.groupRow("g2")->setGroupName(QStringLiteral("Fractions"));
    world.tree.collapseItem(world.item("g2"));
    world.select("p2");
    world.settle();

    bool lineShown = false;
    world.tree.duringDrag = [&](QDrag* drag) {
        // An enter event comes before the move, as in a real drag.
        QDragEnterEvent enter(world.spot("p2", Spot::LowerHalf), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &enter);
        QDragMoveEvent move(world.spot("p3", Spot::LowerHalf), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &move);
        // Only stored here, since a failed check inside the lambda would leave just the lambda.
        lineShown = world.dropLine()->isVisible();
        QVERIFY(KtTests::windowsSettled());
        // Grabs the screen area under the panel instead of rendering the widget, so the picture
        // holds what is really displayed there.
        const QImage shot = Platform::X11ScreenGrab().grab(panel.geometry()).toImage();
        QVERIFY(!shot.isNull());
        Platform::saveScreenshot(shot, QStringLiteral("page_tree.png"));
    };
    const QPoint press = world.spot("p1", Spot::UpperHalf) + QPoint(0, 30);
    world.sendMouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
    // 20 pixels is more than Qt's default start distance for a drag, which is 10.
    world.sendMouse(QEvent::MouseMove, press + QPoint(0, 20), Qt::LeftButton);
    // Also fails when no drag started, because the hook then never ran and the flag kept its first
    // value.
    QVERIFY(lineShown);
}

KT_TEST(TestPageTreeScreenshot)
#include "TestPageTreeScreenshot.moc"
