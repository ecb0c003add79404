// The board's caption and browser on a real X server over the running main window: the browser's
// cut of a local page, a selection dragged with real pointer input and "Add to New Page" leave one
// more page holding the one picture; and pictures of the caption with its frame, its settings
// dialog and the browser with its cut overlay, for a person to look at.

#include "tools/screen/KtBrowser.h"
#include "tools/screen/KtSettingWid.h"
#include "tools/screen/KtSubtitleRoll.h"
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "testsupport/ScreenShots.h"
#include "widget/KtScreenCapture.h"

#include "canvas/PictureElemnt.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebView>
#include <QtTest>

namespace {

// A page of our own: a red block on green, nothing from the network.
QUrl writeLocalPage(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("page.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<html><body style='margin:0;background:#2a7a4a'>"
               "<div style='margin:40px;width:420px;height:300px;background:#c83232'></div></body></html>");
    return QUrl::fromLocalFile(path);
}

QToolButton* menuButton(KtScreenCapture& overlay, const QString& tip)
{
    for (QToolButton* button : overlay.menu()->findChildren<QToolButton*>())
        if (button->toolTip() == tip)
            return button;
    return nullptr;
}

QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class TestBoardCaptionBrowserOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }
    void cutOfADraggedSelectionOntoANewPage();
    void captionPictures();
};

void TestBoardCaptionBrowserOnScreen::cutOfADraggedSelectionOntoANewPage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_caption_browser_screens entry runs it.");
    XTestScreen screen;
    QVERIFY(screen.available());
    RunningBoard running(1, QRect(0, 0, 1920, 1080));
    QTemporaryDir dir;
    KtBrowser browser(&running.world.app);
    QSignalSpy loaded(browser.webView(), &QWebView::loadFinished);
    browser.webView()->load(writeLocalPage(dir));
    // The waiting page's load, cut short by ours, ends first.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().first().toBool(), KtTests::kWaitMs);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    KtPageNavigationWidget* pages = running.world.window->getPageNavigationWidget();
    const int pagesBefore = pages->pageCount();
    Slide* pageBefore = running.page();

    screen.click(centreOf(browser.cutButton()));
    KtScreenCapture& overlay = *browser.screenCapture();
    QTRY_VERIFY_WITH_TIMEOUT(overlay.isVisible(), KtTests::kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(&overlay, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    const QPoint topLeft = browser.mapToGlobal(QPoint(0, 0));
    const QPoint from = topLeft + QPoint(120, 160);
    const QPoint to = topLeft + QPoint(520, 420);
    screen.moveTo(from);
    screen.drag(from, to, 16);
    QTRY_COMPARE_WITH_TIMEOUT(overlay.state(), 2, KtTests::kWaitMs);
    QToolButton* newPage = menuButton(overlay, QStringLiteral("Add to New Page"));
    QVERIFY(newPage);
    QTRY_VERIFY_WITH_TIMEOUT(newPage->isVisible(), KtTests::kWaitMs);
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(QRect(topLeft, browser.size()).adjusted(-10, -10, 10, 60), "board_browser_cut.png");
    const QSize selected = overlay.selectedPixmap().size();
    QVERIFY2(qAbs(selected.width() - 400) <= 2 && qAbs(selected.height() - 260) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(selected.width()).arg(selected.height())));

    screen.click(centreOf(newPage));
    QTRY_COMPARE_WITH_TIMEOUT(pages->pageCount(), pagesBefore + 1, KtTests::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(running.elements<PictureElemnt>().size(), 1, KtTests::kWaitMs);
    QVERIFY(running.page() != pageBefore);
    QVERIFY(elementsOf<PictureElemnt>(pageBefore).isEmpty());
    QCOMPARE(running.elements<PictureElemnt>().first()->pixmap().size(), selected);
    QTRY_VERIFY_WITH_TIMEOUT(!overlay.isVisible(), KtTests::kWaitMs);
}

void TestBoardCaptionBrowserOnScreen::captionPictures()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_caption_browser_screens entry takes these pictures.");
    RunningBoard running(1, QRect(0, 0, 1920, 1080));
    KtSubtitleRoll roll;
    roll.scrollTimer()->stop();
    // A text that shows on the band: the default black on black does not (nothing composes the
    // band's transparency over the board on a bare X server).
    S_Setting setting;
    setting.content = QStringLiteral("Homework: page 12, exercises 3 to 5");
    setting.strColor = QColor(255, 230, 90);
    setting.backColor = QColor(20, 70, 160);
    setting.size = 28;
    setting.transparency = 20;
    roll.on_changeSetting_slot(setting);
    // One step puts the new text in the middle of the band's height.
    roll.scrollCaption();
    roll.show();
    QVERIFY(QTest::qWaitForWindowExposed(&roll, KtTests::kWaitMs));
    // Pointing at the text brings the buttons.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(roll.textLabel(), &enter);
    QVERIFY(roll.startStopButton()->isVisible());
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(QRect(0, 0, 1920, 240), "board_caption.png");

    // The dialog's panel takes its colour from the program's style sheet, as in the running board.
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    KtSettingWid* dialog = roll.settingWid();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(dialog->geometry().adjusted(-20, -20, 20, 20), "board_caption_settings.png");
    dialog->hide();
}

KT_TEST(TestBoardCaptionBrowserOnScreen)
#include "TestBoardCaptionBrowserOnScreen.moc"
