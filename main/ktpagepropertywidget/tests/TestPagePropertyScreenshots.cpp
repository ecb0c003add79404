// Pictures for a person to look at, taken from the screen of a real X server
// (test_pageproperty_screens_xvfb): the main window with the page property panel open on its
// colour, grid and picture pages.
#include "KtTestRegistry.h"

#include "core/Startup.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

class TestPagePropertyScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void eachPage();
};

void TestPagePropertyScreenshots::eachPage()
{
    // QSKIP leaves the slot at once, so on another platform such as offscreen neither the style
    // sheet nor the main window is touched.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_pageproperty_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    // The guard also runs when a failed check returns early, so later tests in the same process
    // don't inherit the style. It is declared before the world, so it is destroyed after it and
    // the window is already gone when the sheet is emptied.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    world.window->showSecondWidget(MainWindow::PopupPageProperty, false);
    KtPagePropertyWidget* panel = world.window->getPagePropertyWidget();
    QVERIFY(panel->isVisible());
    const struct
    {
        KtSvgTextButtonWidget* kind;
        const char* name;
    } pages[] = {{panel->colorTypeButton(), "page_property_colour.png"},
                 {panel->gridTypeButton(), "page_property_grid.png"},
                 {panel->imageTypeButton(), "page_property_picture.png"}};
    // Each picture is taken after the click that brings its page forward. The picture kind comes
    // last in the array, which is why the stack must end on index 2.
    for (const auto& page : pages) {
        QTest::mouseClick(page.kind->getToolButton(), Qt::LeftButton);
        shootScreenArea(screen, QLatin1String(page.name));
    }
    QCOMPARE(panel->stack()->currentIndex(), 2);
}

KT_TEST(TestPagePropertyScreenshots)
#include "TestPagePropertyScreenshots.moc"
