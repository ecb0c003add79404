// The painted pop-ups and the dock: the fade panel's two phases, the tool tip's size and bubble,
// and the dock's tabs, collapse tab and sides.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtDockPaletteWidget.h"
#include "KtGuiWidget/KtDockPanel.h"
#include "KtGuiWidget/KtFadeWidget.h"
#include "KtGuiWidget/KtTooltipWidget.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStaticText>
#include <QtTest>

namespace {

// A tab picture whose left half and right half differ, so that a mirrored one can be told apart.
QPixmap halves(const QColor& left, const QColor& right)
{
    QPixmap pixmap(20, 40);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 10, 40, left);
    painter.fillRect(10, 0, 10, 40, right);
    return pixmap;
}

class Page : public KtDockPaletteWidget
{
public:
    Page(QColor normal, QColor shown) : m_normal(normal), m_shown(shown) {}
    QPixmap iconEnable() const override { return halves(m_normal, Qt::black); }
    QPixmap iconDisable() const override { return halves(m_shown, Qt::black); }
    bool isVisibleInMode(eDockMode mode) override { return mode == eDockMode(1); }

private:
    QColor m_normal;
    QColor m_shown;
};

// The tabs a dock made beside itself, in the order of its pages, and its collapse tab.
QList<QWidget*> tabsOf(QWidget* parent)
{
    QList<QWidget*> tabs;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "KtTabSepWidget") == 0)
            tabs << w;
    }
    return tabs;
}

// "normal", "shown" or "mirrored" (the picture's black half on the left) and which colour.
QColor leftHalf(QWidget* tab)
{
    return renderWidget(tab).pixelColor(5, 20);
}

struct Dock
{
    Dock()
    {
        parent.resize(800, 600);
        dock = new KtDockPanel(eDockLeft, 200, &parent);
        red = new Page(Qt::red, Qt::darkRed);
        green = new Page(Qt::green, Qt::darkGreen);
        dock->addTab(red);
        dock->addTab(green);
        dock->addTab(red);  // already there: ignored
        dock->createTabContainer(halves(Qt::blue, Qt::black));
        parent.show();
        dock->showTabWidget(0);
        QVERIFY(QTest::qWaitForWindowExposed(&parent, KtTests::kWaitMs));
        const QList<QWidget*> all = tabsOf(&parent);
        for (QWidget* tab : all) {
            if (tab->isWindow() || tab->parentWidget() == &parent)
                collapse = tab;
            else
                tabs << tab;
        }
    }
    QWidget* stack() const { return dock->findChild<QStackedWidget*>(QStringLiteral("KtDockPanel")); }

    QWidget parent;
    KtDockPanel* dock = nullptr;
    Page* red = nullptr;
    Page* green = nullptr;
    QList<QWidget*> tabs;
    QWidget* collapse = nullptr;
};

} // namespace

class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    void fadeArrivesAtItsAnchorAndSize();
    void fadeRestartsFromTheStrip();
    void tooltipSizesToItsText();
    void dockTabsOpenCollapseAndSwitch();
    void dockOnTheRightMirrorsTabs();
    void dockPageFollowsMode();
    void dockWithoutTabColumnDoesNotFail();
};

void TestPanels::fadeArrivesAtItsAnchorAndSize()
{
    QWidget parent;
    parent.resize(800, 600);
    KtFadeWidget fade(&parent);
    fade.setOriPos(100, 50);
    fade.setOriSize(300, 200);
    fade.setTitle(QStringLiteral("Pens"));
    fade.showExpan();
    QCOMPARE(fade.pos(), QPoint(110, 110));
    QCOMPARE(fade.width(), 20);
    QTRY_COMPARE(fade.size(), QSize(300, 200));
    QCOMPARE(fade.pos(), QPoint(100, 50));
    // Expanded: the curved pointer fills the lower left corner in the dark colour.
    QCOMPARE(renderWidget(&fade).pixelColor(12, 185), QColor(43, 43, 43));
}

void TestPanels::fadeRestartsFromTheStrip()
{
    KtFadeWidget fade;
    fade.setOriPos(0, 0);
    fade.showExpan();  // no full size yet: the widening takes it to nothing
    QTRY_COMPARE(fade.size(), QSize(0, 0));
    fade.setOriSize(300, 200);
    fade.showExpan();
    QTRY_VERIFY_WITH_TIMEOUT(fade.width() > 20, 10000);  // under way
    fade.showExpan();
    QCOMPARE(fade.pos(), QPoint(10, 60));
    QCOMPARE(fade.width(), 20);
    QTRY_COMPARE(fade.size(), QSize(300, 200));
}

void TestPanels::tooltipSizesToItsText()
{
    KtTooltipWidget tip;
    QCOMPARE(tip.minimumSize(), QSize(64, 46));
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    tip.resize(tip.minimumSize());
    const QImage empty = renderWidget(&tip);
    QCOMPARE(empty.pixelColor(32, 20), QColor(Qt::white));  // the bubble, without text
    QCOMPARE(empty.pixelColor(63, 45).alpha(), 0);

    const QFont font(QStringLiteral("Arial"), 14);
    QStaticText measured(QStringLiteral("Pick a student"));
    measured.prepare(QTransform(), font);
    tip.setText(QStringLiteral("Pick a student"), font);
    QCOMPARE(tip.text(), QStringLiteral("Pick a student"));
    QCOMPARE(tip.size(), QSize(int(measured.size().width() + 25), int(measured.size().height() + 50)));
    tip.setTextColor(Qt::red);
    bool red = false;
    const QImage image = renderWidget(&tip);
    for (int x = 0; x < image.width() && !red; ++x)
        red = image.pixelColor(x, (tip.height() * 9 / 10 - 1) / 2).red() > 200 && image.pixelColor(x, (tip.height() * 9 / 10 - 1) / 2).green() < 60;
    QVERIFY(red);
}

void TestPanels::dockTabsOpenCollapseAndSwitch()
{
    Dock d;
    QCOMPARE(d.tabs.size(), 2);
    QVERIFY(d.collapse);
    QVERIFY(d.dock->isVisible());
    QVERIFY(!d.collapse->isVisible());
    QCOMPARE(leftHalf(d.tabs.at(0)), QColor(Qt::darkRed));  // shown
    QCOMPARE(leftHalf(d.tabs.at(1)), QColor(Qt::green));    // not shown

    // The tab of another page shows that page.
    QTest::mouseClick(d.tabs.at(1), Qt::LeftButton);
    QCOMPARE(d.stack()->property("currentIndex").toInt(), 1);
    QCOMPARE(leftHalf(d.tabs.at(0)), QColor(Qt::red));
    QCOMPARE(leftHalf(d.tabs.at(1)), QColor(Qt::darkGreen));

    // The tab of the page shown collapses the dock; the collapse tab opens it on the same page.
    QTest::mouseClick(d.tabs.at(1), Qt::LeftButton);
    QVERIFY(!d.dock->isVisible());
    QVERIFY(d.collapse->isVisible());
    QTest::mouseClick(d.collapse, Qt::LeftButton);
    QVERIFY(d.dock->isVisible());
    QVERIFY(!d.collapse->isVisible());
    QCOMPARE(d.stack()->property("currentIndex").toInt(), 1);

    // A removed page's tab stays where it was.
    d.dock->removeTab(d.red);
    d.dock->removeTab(d.red);
    QVERIFY(d.tabs.at(0)->isVisible());
}

void TestPanels::dockOnTheRightMirrorsTabs()
{
    Dock d;
    d.dock->setDockPosition(eDockRight);
    QCOMPARE(d.dock->pos(), QPoint(600, 0));
    QCOMPARE(leftHalf(d.tabs.at(0)), QColor(Qt::black));  // mirrored
    QCOMPARE(leftHalf(d.tabs.at(1)), QColor(Qt::black));
    QCOMPARE(leftHalf(d.collapse), QColor(Qt::blue));      // keeps the side it was made for
    d.parent.resize(1000, 600);
    d.dock->resize(250, 600);
    QCOMPARE(d.dock->pos(), QPoint(750, 0));
}

void TestPanels::dockPageFollowsMode()
{
    Page page(Qt::red, Qt::darkRed);
    page.show();
    page.slotChangeMode(eDockMode(2));
    QVERIFY(!page.isVisible());
    page.slotChangeMode(eDockMode(1));
    QVERIFY(page.isVisible());
    QVERIFY(KtDockPaletteWidget::staticMetaObject.indexOfSlot("slotChangeMode(eDockMode)") >= 0);
}

void TestPanels::dockWithoutTabColumnDoesNotFail()
{
    QWidget parent;
    parent.resize(500, 400);
    KtDockPanel dock(eDockRight, 100, &parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent, KtTests::kWaitMs));
    Page page(Qt::red, Qt::darkRed);
    dock.addTab(&page);
    dock.resize(120, 400);
    dock.hideTabWidget();
    dock.showTabWidget(0);
    dock.moveTab();
    dock.moveCollapseTab(QSize(500, 400));
    QCOMPARE(dock.pos(), QPoint(380, 0));
    dock.removeTab(&page);
    page.setParent(nullptr);
}

KT_TEST(TestPanels)
#include "TestPanels.moc"
