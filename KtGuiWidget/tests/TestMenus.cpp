// Menus whose rows are painted widgets: rows, clicks, sub-menus and the hover look.
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtMenu.h"
#include "KtGuiWidget/KtWidgetAction.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

QPixmap picture(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

QList<QWidget*> rowsOf(const QMenu& menu)
{
    // The search goes by object name, so the spelling here must be the one the rows are given. The
    // tests rely on the rows coming back in the order they were added.
    return menu.findChildren<QWidget*>(QStringLiteral("MenutItem"));
}

// The picture label and the arrow label of a row, in layout order: picture, caption, stretch, arrow.
QLabel* labelAt(QWidget* row, int index)
{
    // Returns null for index 2, since the stretch there has no widget.
    return qobject_cast<QLabel*>(row->layout()->itemAt(index)->widget());
}

QImage renderRow(QWidget* row)
{
    QImage image(row->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves out the row's window background, so
    // wherever the row paints nothing the image stays transparent. The hover checks read this:
    // alpha 0 means no gradient, 255 means it was painted.
    row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowPictureCaptionAndArrow();
    void clickTriggersTheRowAction();
    void arrowRowOpensItsSubMenu();
    void hoverPaintsTheGradient();
    void setEnterWithoutRowDoesNothing();
    void setEnterAfterTheMenuIsGone();
    void disabledActionGivesDisabledRow();
    void setPixmapReachesTheLatestRow();
    void changeHoverStateMarksOneRow();
};

void TestMenus::rowsShowPictureCaptionAndArrow()
{
    KtMenu menu;
    QCOMPARE(menu.objectName(), QStringLiteral("KtMenu"));
    // The actions are declared after the menu and so destroyed before it, and each one takes
    // itself out of the menu as it goes.
    std::unique_ptr<KtWidgetAction> white(menu.addWidgetAction(picture(Qt::white), "New White Slide", false));
    std::unique_ptr<KtWidgetAction> black(menu.addWidgetAction(picture(Qt::black), "New Black Slide", false));
    std::unique_ptr<KtWidgetAction> insert(menu.addWidgetAction(picture(Qt::blue), "Insert Page", true));
    QCOMPARE(white->parent(), nullptr);  // the caller owns the actions

    // The menu has not been shown: a row is built as soon as its action is added.
    const QList<QWidget*> rows = rowsOf(menu);
    QCOMPARE(rows.size(), 3);
    for (QWidget* row : rows) {
        QCOMPARE(row->minimumHeight(), 50);
        QCOMPARE(row->maximumHeight(), 50);
        QVERIFY(row->hasMouseTracking());
        QVERIFY(!labelAt(row, 0)->pixmap(Qt::ReturnByValue).isNull());
    }
    QCOMPARE(labelAt(rows.at(0), 1)->text(), QStringLiteral("New White Slide"));
    // A row without an arrow still has the arrow label, only with an empty picture, so index 3 is
    // valid in both kinds of row.
    QVERIFY(labelAt(rows.at(0), 3)->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!labelAt(rows.at(2), 3)->pixmap(Qt::ReturnByValue).isNull());  // the compiled-in arrow
}

void TestMenus::clickTriggersTheRowAction()
{
    KtMenu menu;
    std::unique_ptr<KtWidgetAction> first(menu.addWidgetAction(picture(Qt::white), "New White Slide", false));
    std::unique_ptr<KtWidgetAction> second(menu.addWidgetAction(picture(Qt::black), "New Black Slide", false));
    std::unique_ptr<KtWidgetAction> third(menu.addWidgetAction(picture(Qt::gray), "New Screen Slide", false));
    QSignalSpy firstSpy(first.get(), &QAction::triggered);
    QSignalSpy secondSpy(second.get(), &QAction::triggered);
    // popup returns at once, where exec would block until the menu closes.
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, KtTests::kWaitMs));

    QWidget* row = rowsOf(menu).at(1);
    // The click goes to the row widget itself, so the test covers the way from there to the
    // action's triggered signal and the closing of the menu.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, 25));
    QCOMPARE(secondSpy.count(), 1);
    QCOMPARE(firstSpy.count(), 0);
    QTRY_VERIFY(!menu.isVisible());
}

void TestMenus::arrowRowOpensItsSubMenu()
{
    KtMenu menu;
    KtMenu subMenu;
    std::unique_ptr<KtWidgetAction> plain(menu.addWidgetAction(picture(Qt::white), "Copy", false));
    std::unique_ptr<KtWidgetAction> insert(menu.addWidgetAction(picture(Qt::blue), "Insert Page", true));
    std::unique_ptr<KtWidgetAction> before(subMenu.addWidgetAction(picture(Qt::white), "Before", false));
    // The sub-menu is attached after the row has been built, so the row has to find it at the
    // moment of the press.
    insert->setMenu(&subMenu);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, KtTests::kWaitMs));

    QWidget* row = rowsOf(menu).at(1);
    // A press without a release is enough to open the sub-menu.
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, 25));
    QTRY_VERIFY(subMenu.isVisible());
    menu.close();
}

void TestMenus::hoverPaintsTheGradient()
{
    KtWidgetAction action(picture(Qt::white), QStringLiteral("A"), false);
    QWidget host;
    // Asks for the row directly, without a menu, so no other widget can affect its hover state.
    QWidget* row = action.requestWidget(&host);
    // The row is never shown, so its size is set and its layout activated by hand. Otherwise the
    // point probed below might not lie in the stretch.
    row->resize(300, 50);
    row->layout()->activate();
    const QPoint empty(200, 25);  // in the stretch between caption and arrow

    QCOMPARE(renderRow(row).pixelColor(empty).alpha(), 0);

    QEvent enter(QEvent::Enter);
    // The event is sent directly, so the position of the real pointer plays no part.
    QApplication::sendEvent(row, &enter);
    const QColor hovered = renderRow(row).pixelColor(empty);
    QCOMPARE(hovered.alpha(), 255);
    // Halfway down the gradient from rgb(185, 188, 190) to rgb(155, 160, 163).
    QVERIFY(qAbs(hovered.red() - 170) <= 2 && qAbs(hovered.green() - 174) <= 2 && qAbs(hovered.blue() - 176) <= 2);
    const QImage top = renderRow(row);
    // The gradient runs from light to dark: a row near the top is brighter than one near the
    // bottom.
    QVERIFY(top.pixelColor(200, 1).red() > top.pixelColor(200, 48).red());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QCOMPARE(renderRow(row).pixelColor(empty).alpha(), 0);
}

void TestMenus::setEnterWithoutRowDoesNothing()
{
    // Before any menu built a row: the hover is dropped, the picture is kept for the first row.
    KtWidgetAction action(picture(Qt::white), QStringLiteral("not shown yet"), false);
    // Neither this call nor the one on the empty action has a row to reach, and both must return
    // without touching one.
    action.setEnter(true);
    action.setPixmap(picture(Qt::red));
    KtWidgetAction empty;
    empty.setEnter(false);

    KtMenu menu;
    menu.addAction(&action);
    QWidget* row = rowsOf(menu).at(0);
    QCOMPARE(labelAt(row, 0)->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::red));
    row->resize(300, 50);
    row->layout()->activate();
    // The hover set before the row existed is not applied later, while the picture set at the same
    // stage is.
    QCOMPARE(renderRow(row).pixelColor(200, 25).alpha(), 0);  // no hover gradient
    menu.removeAction(&action);
}

void TestMenus::setEnterAfterTheMenuIsGone()
{
    KtWidgetAction action(picture(Qt::white), QStringLiteral("outlives its menu"), false);
    {
        KtMenu menu;
        menu.addAction(&action);
        QCOMPARE(rowsOf(menu).size(), 1);
    }
    // The row went with its menu; the action must not reach for it.
    action.setEnter(true);
    action.setPixmap(picture(Qt::red));
}

void TestMenus::disabledActionGivesDisabledRow()
{
    KtWidgetAction action(picture(Qt::white), QStringLiteral("Paste"), false);
    // Disabled before it is added, so this checks the state the row is created with, not a later
    // change.
    action.setEnabled(false);
    KtMenu menu;
    menu.addAction(&action);
    QVERIFY(!rowsOf(menu).at(0)->isEnabled());
    menu.removeAction(&action);
}

void TestMenus::setPixmapReachesTheLatestRow()
{
    KtWidgetAction action(picture(Qt::white), QStringLiteral("Row"), false);
    KtMenu first;
    KtMenu second;
    // One action in two menus has two rows, but the action passes later changes only to the one
    // built last. The first menu therefore keeps the white picture and the second turns red.
    first.addAction(&action);
    second.addAction(&action);
    action.setPixmap(picture(Qt::red));
    const QImage older = labelAt(rowsOf(first).at(0), 0)->pixmap(Qt::ReturnByValue).toImage();
    const QImage latest = labelAt(rowsOf(second).at(0), 0)->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(older.pixelColor(8, 8), QColor(Qt::white));
    QCOMPARE(latest.pixelColor(8, 8), QColor(Qt::red));
    first.removeAction(&action);
    second.removeAction(&action);
}

void TestMenus::changeHoverStateMarksOneRow()
{
    KtMenu menu;
    std::unique_ptr<KtWidgetAction> a(menu.addWidgetAction(picture(Qt::white), "A", false));
    std::unique_ptr<KtWidgetAction> b(menu.addWidgetAction(picture(Qt::white), "B", false));
    const QList<QWidget*> rows = rowsOf(menu);
    // The right edge of a row without arrow shows only the row's own background.
    auto hovered = [](QWidget* row) { return renderRow(row).pixelColor(row->width() - 3, 25).alpha() == 255; };
    // The list names the rows that share one hover mark: the first argument gets it and the others
    // lose it. The second call moves the mark back, which shows that the old one is cleared and
    // not merely left unset.
    menu.changeHoverState(b.get(), {a.get(), b.get()});
    QVERIFY(!hovered(rows.at(0)));
    QVERIFY(hovered(rows.at(1)));
    menu.changeHoverState(a.get(), {a.get(), b.get()});
    QVERIFY(hovered(rows.at(0)));
    QVERIFY(!hovered(rows.at(1)));
}

KT_TEST(TestMenus)
#include "TestMenus.moc"
