// The board's browser over the running main window, offscreen, its view on a network that refuses
// and records every request: what each kind of cut result does to the board and the temporary
// folder, fresh names, a temporary folder that cannot be written, no application, the centring,
// the cut's frozen picture, and the typed text encoded in the addresses the site buttons ask for.

#include "tools/PagePicture.h"
#include "tools/screen/KtBrowser.h"
#include "tools/tests/RunningBoard.h"
#include "tools/tests/PagePictureChecks.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "widget/KtScreenCapture.h"

#include "canvas/PictureElemnt.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtTestNetwork.h"
#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeTouchKeyboard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QToolButton>
#include <QWebView>
#include <QtTest>

namespace {

QPixmap cutPicture()
{
    QPixmap picture(80, 60);
    picture.fill(QColor(20, 110, 200));
    return picture;
}

// The running board with its browser, the screen grab and touch keyboard faked and the view on
// the refusing network.
struct BrowserBoard
{
    BrowserBoard()
    {
        browser = std::make_unique<KtBrowser>(&running.world.app);
        browser->webView()->page()->setNetworkAccessManager(&network);
    }
    ~BrowserBoard() { browser.reset(); }

    KtPageNavigationWidget* pages() const { return running.world.window->getPageNavigationWidget(); }
    QString temp() const { return running.world.files.getTempPath(); }
    QUrl requested(int count)
    {
        (void)QTest::qWaitFor([&] { return network.requests.size() >= count; }, KtTests::kWaitMs);
        return network.requests.value(count - 1);
    }

    RunningBoard running;
    Platform::FakeScreenGrab desktop;
    Platform::FakeTouchKeyboard keyboard;
    KtTests::RefusingNetwork network;
    std::unique_ptr<KtBrowser> browser;
};

} // namespace

class TestBoardBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }

    void cutResults_data();
    void cutResults();
    void twoCutsTwoNames();
    void unwritableTemporaryFolderAddsNothing_data();
    void unwritableTemporaryFolderAddsNothing();
    void withoutApplicationSavedOnly();
    void centredWithoutTheAvailableAreasOrigin();
    void cutFreezesTheWindowsPartOfTheDesktop();
    void typedTextIsEncoded_data();
    void typedTextIsEncoded();
};

void TestBoardBrowser::cutResults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("addedPages");
    QTest::addColumn<int>("addedPictures");
    QTest::newRow("0: the current page") << int(CaptureOk) << 0 << 1;
    QTest::newRow("1: a new page") << int(CaptureSaveToBoard) << 1 << 1;
    QTest::newRow("2: save to file") << int(CaptureSaveToFile) << 0 << 0;
    QTest::newRow("3: cancel") << int(CaptureCancel) << 0 << 0;
}

void TestBoardBrowser::cutResults()
{
    QFETCH(int, kind);
    QFETCH(int, addedPages);
    QFETCH(int, addedPictures);
    BrowserBoard w;
    Slide* before = w.running.page();
    const int pagesBefore = w.pages()->pageCount();
    const int currentBefore = w.pages()->currentPageIndex();

    w.browser->on_captureFinishPixmap_slot(cutPicture(), MenuClickedType(kind));

    QCOMPARE(w.pages()->pageCount(), pagesBefore + addedPages);
    QCOMPARE(w.pages()->currentPageIndex(), currentBefore + addedPages);
    QCOMPARE(w.running.page() != before, addedPages == 1);
    QVERIFY(elementsOf<PictureElemnt>(before).size() == (addedPages ? 0 : addedPictures));
    const QList<PictureElemnt*> pictures = w.running.elements<PictureElemnt>();
    QCOMPARE(pictures.size(), addedPictures);
    QCOMPARE(picturesIn(w.temp()).size(), addedPictures);
    if (addedPictures) {
        QCOMPARE(pictures.first()->scenePos(), QPointF(550, 300));
        QVERIFY(pictures.first()->isSelected());
        QCOMPARE(QImage(w.temp() + QLatin1Char('/') + picturesIn(w.temp()).first()).size(), QSize(80, 60));
    }
    if (addedPages)
        QCOMPARE(w.running.page()->backgroundColor(), QColor(Qt::white));
}

void TestBoardBrowser::twoCutsTwoNames()
{
    BrowserBoard w;
    w.browser->on_captureFinishPixmap_slot(cutPicture(), CaptureOk);
    w.browser->on_captureFinishPixmap_slot(cutPicture(), CaptureOk);
    const QStringList names = picturesIn(w.temp());
    QCOMPARE(names.size(), 2);
    for (const QString& name : names)
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}\\.png$")).match(name).hasMatch(), qPrintable(name));
    QCOMPARE(w.running.elements<PictureElemnt>().size(), 2);
}

void TestBoardBrowser::unwritableTemporaryFolderAddsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("the current page") << int(CaptureOk);
    QTest::newRow("a new page") << int(CaptureSaveToBoard);
}

// Once a picture was put on the board (and a page added for it) although its file could not be
// written: now neither happens, the teacher is told and the log names the file.
void TestBoardBrowser::unwritableTemporaryFolderAddsNothing()
{
    QFETCH(int, kind);
    BrowserBoard w;
    const QString temp = w.temp();
    QVERIFY(blockFolder(temp));
    bubbleText();
    const int pagesBefore = w.pages()->pageCount();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved as \"?") +
                                                          QRegularExpression::escape(temp + QLatin1Char('/'))));
    w.browser->on_captureFinishPixmap_slot(cutPicture(), MenuClickedType(kind));

    QCOMPARE(w.pages()->pageCount(), pagesBefore);
    QVERIFY(w.running.elements<PictureElemnt>().isEmpty());
    QCOMPARE(bubbleText(), PagePicture::notSavedText());
}

// Without the application there is no page to put a cut on, nor the temporary folder that the
// application's file service keeps: nothing is added, and the teacher is told.
void TestBoardBrowser::withoutApplicationSavedOnly()
{
    RunningBoard running;
    KtBrowser browser(nullptr, nullptr, &running.world.files);
    const int pagesBefore = running.world.window->getPageNavigationWidget()->pageCount();
    bubbleText();
    browser.on_captureFinishPixmap_slot(cutPicture(), CaptureSaveToBoard);
    QCOMPARE(running.world.window->getPageNavigationWidget()->pageCount(), pagesBefore);
    QVERIFY(running.elements<PictureElemnt>().isEmpty());
    QCOMPARE(picturesIn(running.world.files.getTempPath()).size(), 1);
    QCOMPARE(bubbleText(), QString());
}

void TestBoardBrowser::centredWithoutTheAvailableAreasOrigin()
{
    BrowserBoard w;
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080), 96, QRect(0, 60, 1920, 1020));
    w.browser->moveToCenter();
    QCOMPARE(w.browser->size(), QSize(960, 650));
    QCOMPARE(w.browser->pos(), QPoint(960 - 480, 510 - 325));
}

void TestBoardBrowser::cutFreezesTheWindowsPartOfTheDesktop()
{
    BrowserBoard w;
    w.browser->move(300, 200);
    w.browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.browser.get(), KtTests::kWaitMs));
    const QPoint topLeft = w.browser->mapToGlobal(QPoint(0, 0));
    w.browser->cutButton()->click();
    KtScreenCapture* overlay = w.browser->screenCapture();
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isVisible(), KtTests::kWaitMs);
    QVERIFY(!overlay->parent());
    QCOMPARE(w.desktop.requests, QList<QRect>{ToolScreen::desktopGeometry()});
    QCOMPARE(overlay->geometry(), QRect(topLeft, w.browser->size()));
    // A selection dragged over the overlay.
    for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, QPoint(10, 20)},
                                   std::pair{QEvent::MouseMove, QPoint(25, 40)},
                                   std::pair{QEvent::MouseMove, QPoint(39, 59)},
                                   std::pair{QEvent::MouseButtonRelease, QPoint(39, 59)}}) {
        QMouseEvent event(type, at, overlay->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    }
    QTRY_COMPARE_WITH_TIMEOUT(overlay->state(), 2, KtTests::kWaitMs);
    // Its top-left corner shows the desktop under the browser there.
    const QImage selected = overlay->selectedPixmap().toImage();
    QVERIFY(!selected.isNull());
    QCOMPARE(selected.pixelColor(0, 0), w.desktop.colourAt(topLeft + QPoint(10, 20)));
    overlay->onExitCapture();
}

void TestBoardBrowser::typedTextIsEncoded_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("a b&c") << 2 << QStringLiteral("a b&c") << QStringLiteral("http://www.bing.com/images/search?q=a%20b%26c");
    QTest::newRow("#") << 2 << QStringLiteral("#") << QStringLiteral("http://www.bing.com/images/search?q=%23");
    QTest::newRow("?") << 1 << QStringLiteral("?") << QStringLiteral("https://en.wikipedia.org/wiki/%3F");
    QTest::newRow("outside ASCII") << 1 << QStringLiteral("Gr\u00f6\u00dfe \u6c34")
                                   << QStringLiteral("https://en.wikipedia.org/wiki/Gr%C3%B6%C3%9Fe%20%E6%B0%B4");
}

// Once the typed text went into the address as it stood, so that "&", "#" and "?" cut it short.
void TestBoardBrowser::typedTextIsEncoded()
{
    QFETCH(int, site);
    QFETCH(QString, text);
    QFETCH(QString, address);
    BrowserBoard w;
    w.browser->searchEdit()->setText(text);
    w.browser->siteButtons()[site]->click();
    QCOMPARE(w.requested(1).toString(QUrl::FullyEncoded), address);
    QCOMPARE(w.browser->searchBar().selectedEngine(), site);
    // Return searches the selected site with the same text.
    QTest::keyClick(w.browser->searchEdit(), Qt::Key_Return);
    QCOMPARE(w.requested(2).toString(QUrl::FullyEncoded), address);
}

KT_TEST(TestBoardBrowser)
#include "TestBoardBrowser.moc"
