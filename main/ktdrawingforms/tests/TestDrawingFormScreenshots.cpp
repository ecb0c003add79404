// Pictures for a person to look at, taken from the screen of a real X server
// (test_drawingforms_screens_*): the pen popup's colour and texture pages, the shape popup's
// three tabs and its fill page, the eraser popup beside their buttons, and the settings dialog's
// two colour palettes; at 3840 x 2160 the pen popup only.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktoptionswidget/KtSelectColorWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

const QSize kDesignScreen(1920, 1080);

// The popup with a margin of the board around it, inside the screen.
QRect around(const QWidget* popup, const QRect& screen)
{
    const QRect area(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    return area.adjusted(-40, -40, 40, 40).intersected(screen);
}

struct ScreenWorld
{
    explicit ScreenWorld(const QRect& screen)
        : world(screen)
    {
        world.start();
        world.showAt(screen);
        centre = world.window->getToolWidgetCenter();
    }
    // The first click on a tool makes it current, the next opens its popup; then it slides in.
    void openPopup(int tool, QWidget* popup)
    {
        for (int click = 0; click < 2 && !popup->isVisible(); ++click)
            QTest::mouseClick(centre->button(tool)->getToolButton(), Qt::LeftButton);
        QVERIFY(popup->isVisible());
        QVERIFY(KtTests::windowsSettled());
    }
    void click(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
    RecordingTools tools;
    MainWindowWorld world;
    KtToolWidgetCenter* centre = nullptr;
};

} // namespace

class TestDrawingFormScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void penPopup();
    void shapeAndEraserPopups();
    void palettes();

private:
    QRect m_screen;
};

void TestDrawingFormScreenshots::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_drawingforms_screens entries take these pictures.");
    m_screen = QGuiApplication::primaryScreen()->geometry();
    // The program's own style sheet gives the popups their look.
    Startup::applyStyleSheet();
}

void TestDrawingFormScreenshots::cleanup()
{
    qApp->setStyleSheet(QString());
}

void TestDrawingFormScreenshots::penPopup()
{
    ScreenWorld w(m_screen);
    const QString size = QStringLiteral("%1x%2").arg(m_screen.width()).arg(m_screen.height());
    KtPensFormWidget* pens = w.world.window->getPensFormWidget();
    w.openPopup(7, pens);
    QVERIFY(pens->isVisible());
    w.click(pens->swatches().at(5));
    shootScreenArea(around(pens, m_screen), QStringLiteral("pen_popup_colours_%1.png").arg(size));
    w.click(pens->penButton(PenType::TexturePen));
    shootScreenArea(around(pens, m_screen), QStringLiteral("pen_popup_textures_%1.png").arg(size));
}

void TestDrawingFormScreenshots::shapeAndEraserPopups()
{
    if (m_screen.size() != kDesignScreen)
        QSKIP("Taken on the 1920 x 1080 screen only.");
    ScreenWorld w(m_screen);
    KtShapesFormWidget* shapes = w.world.window->getShapesFormWidget();
    w.openPopup(18, shapes);
    QVERIFY(shapes->isVisible());
    w.click(shapes->shapeButton(11));
    w.click(shapes->lineSwatches().at(0));
    const QPair<int, const char*> tabs[] = {{90, "plane"}, {100, "solids"}, {108, "lines"}};
    for (const auto& [tab, name] : tabs) {
        w.click(shapes->tabButton(tab));
        shootScreenArea(around(shapes, m_screen), QStringLiteral("shape_popup_%1.png").arg(QLatin1String(name)));
    }
    w.click(shapes->tabButton(90));
    w.click(shapes->fillButton());
    w.click(shapes->fillSwatches().at(2));
    shootScreenArea(around(shapes, m_screen), QStringLiteral("shape_popup_fill.png"));

    KtClearFormWidget* eraser = w.world.window->getClearFormWidget();
    w.openPopup(14, eraser);
    QVERIFY(eraser->isVisible());
    shootScreenArea(around(eraser, m_screen), QStringLiteral("eraser_popup.png"));
}

void TestDrawingFormScreenshots::palettes()
{
    if (m_screen.size() != kDesignScreen)
        QSKIP("Taken on the 1920 x 1080 screen only.");
    DesignScreen design(m_screen);
    for (int kind : {1, 0}) {
        KtSelectColorWidget palette(nullptr, kind);
        palette.setCurrentColor(kind == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        palette.move(200, 200);
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette, KtTests::kWaitMs));
        shootScreenArea(around(&palette, m_screen),
                        QStringLiteral("colour_palette_%1.png").arg(kind == 1 ? "drawing" : "fill"));
    }
}

KT_TEST(TestDrawingFormScreenshots)
#include "TestDrawingFormScreenshots.moc"
