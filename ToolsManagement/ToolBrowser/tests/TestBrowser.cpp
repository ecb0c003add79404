// The browser window offscreen, on made-up screens, its web view on a network that refuses and
// records every request: its sizes, the engines it offers, the addresses it asks for, the engine
// buttons' highlight, the search and keyboard steps, and the capture with its pictures for the
// board.
#include "KtTestNetwork.h"
#include "KtTestRegistry.h"

#include "BrowserEngines.h"
#include "DrawingToolWorld.h"
#include "KtBrowser.h"
#include "KtLineEdit.h"
#include "KtScreenCapture.h"
#include "ToolPictureHandOver.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"

#include <QDir>
#include <QImageReader>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace {

// The browser on a made-up primary screen in the language given, with its link to a board end,
// its data folder beside the board's in a temporary folder, the touch keyboard and the screen
// grab faked and its view on the refusing network.
struct BrowserWorld
{
    // The data location and language are set before the window is built, because the window picks
    // its engines by the language. The network can only be replaced afterwards, once there is a
    // page; this works because the search bar looks the manager up at each load.
    explicit BrowserWorld(const QRect& screen = QRect(0, 0, 1920, 1080), const QString& language = QStringLiteral("1033"))
        : tool(screen, screen)
        , previousData(Platform::dataLocation())
        , previousLanguage(ToolProcess::language())
    {
        tool.setProgramName(QStringLiteral("ToolBrowser"));
        Platform::setDataLocation(dir.filePath(QStringLiteral("ToolBrowser")));
        ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
        ToolProcess::setLanguage(language);
        browser = std::make_unique<KtBrowser>();
        browser->webView()->page()->setNetworkAccessManager(&network);
    }
    ~BrowserWorld()
    {
        // The window goes first, while the language and data folder it was built with are still in
        // force; only then are the process-wide values put back for the next test.
        browser.reset();
        ToolProcess::setLanguage(previousLanguage);
        Platform::setDataLocation(previousData);
    }

    // The board's folder lies beside the browser's own data folder, under the same temporary
    // directory, so pictures handed over land where the test can list them.
    QString boardTemp() const { return dir.filePath(QStringLiteral("Sprel Pro V2") + QLatin1String(ToolPictureHandOver::kTempFolder)); }
    // A folder that was never made lists as empty, so a test for "nothing exchanged" does not need
    // it to exist.
    QStringList exchanged() const { return QDir(boardTemp()).entryList(QDir::Files); }
    // The greeting answered, so that later packets are the window's own.
    bool greeted() { return tool.linked() && tool.fromBoard({"0;Sprel Pro V2"}) && tool.sent(1) == QByteArrayList{"0;16"}; }
    // The address the view asked the network for last, once it has asked `count` times.
    QUrl requested(int count)
    {
        (void)QTest::qWaitFor([&] { return network.requests.size() >= count; }, KtTests::kWaitMs);
        // If the wait ran out, value() gives an empty address instead of reading past the end, and
        // the caller's comparison fails.
        return network.requests.value(count - 1);
    }

    // Members are built in this order, so the temporary folder exists before the constructor body
    // asks it for paths. The network comes before the browser and therefore outlives the page that
    // uses it.
    DrawingToolWorld tool;
    QTemporaryDir dir;
    const QString previousData;
    const QString previousLanguage;
    Platform::FakeScreenGrab desktop;
    Platform::FakeTouchKeyboard keyboard;
    KtTests::RefusingNetwork network;
    std::unique_ptr<KtBrowser> browser;
};

QStringList styles(const QList<QToolButton*>& buttons)
{
    QStringList sheets;
    for (QToolButton* button : buttons)
        sheets << button->styleSheet();
    return sheets;
}

// The same address as the view asks for it: the engine adds the root path "/" to a bare host.
QString asRequested(const QString& address)
{
    QUrl url(address);
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// Each function ending in "_data" fills the rows that the test of the same name fetches. Tests
// that need a window build their own BrowserWorld, so a highlight, a recorded request or a sent
// packet does not carry over from one row or test to the next.
class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Qt has to know the type by name before it can store it as a signal argument, as it does for
    // queued calls.
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }

    void sizes_data();
    void sizes();
    void chineseEncyclopediaOnlyIn2052_data();
    void chineseEncyclopediaOnlyIn2052();
    void addresses_data();
    void addresses();
    void baseAddressesFromTheSettings();
    void engineClickHighlightsAndShowsTheBar();
    void emptySearchOnlyShowsTheBarAndClosesTheKeyboard();
    void keyboardButtonFocusesTheBoxAndTogglesTheKeyboard();
    void withoutNetworkThePageSaysSo();

    void captureFreezesTheWindowsPartOfItsScreen_data();
    void captureFreezesTheWindowsPartOfItsScreen();
    void captureEntries_data();
    void captureEntries();
    void captureWithAnExchangeFolderThatCannotBeWrittenSendsNothing();
};

void TestBrowser::sizes_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("animation");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(960, 650) << 24 << 32 << 3 << "browse.gif";
    // Twice the reference screen in both directions, so each length doubles, from the 3-pixel
    // progress bar to the 960 x 650 window.
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(1920, 1300) << 48 << 64 << 6 << "browse1.gif";
    // The height gives 1200 / 1080 = 1.11 while the width stays at factor 1. The window keeps its
    // width of 960 and grows to 650 * 1.11 = 722; the icon's 26.7, the toolbar's 35.6 and the
    // progress bar's 3.3 are all cut to whole pixels, not rounded.
    QTest::newRow("1920 x 1200, the factor by the height")
        << QRect(0, 0, 1920, 1200) << QSize(960, 722) << 26 << 35 << 3 << "browse1.gif";
}

void TestBrowser::sizes()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(int, icon);
    QFETCH(int, toolbar);
    QFETCH(int, progress);
    QFETCH(QString, animation);
    BrowserWorld world(screen);
    KtBrowser& browser = *world.browser;
    // Equal minimum and maximum sizes are what keep the window at a fixed size.
    QCOMPARE(browser.minimumSize(), window);
    QCOMPARE(browser.maximumSize(), window);
    for (QToolButton* button : browser.engineButtons())
        QCOMPARE(button->iconSize(), QSize(icon, icon));
    QCOMPARE(browser.searchButton()->iconSize(), QSize(icon, icon));
    QCOMPARE(browser.toolbar()->height(), toolbar);
    QCOMPARE(browser.progressBar()->maximumHeight(), progress);
    // isHidden() reads the bar's own state. The window is not shown in this test, so isVisible()
    // would be false whether or not the bar had been hidden.
    QVERIFY(browser.progressBar()->isHidden());
    QVERIFY(browser.webView()->page()->mainFrame()->toHtml().contains(QStringLiteral("qrc:/images/") + animation));
    QVERIFY(browser.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(browser.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Our own animation under both names: 200 x 200, 50 frames.
    QImageReader gif(QStringLiteral(":/images/") + animation);
    QCOMPARE(gif.size(), QSize(200, 200));
    QCOMPARE(gif.imageCount(), 50);
}

void TestBrowser::chineseEncyclopediaOnlyIn2052_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("host");
    // The only row that offers engine 0. The other two languages differ from each other to show
    // that the button depends on 2052 itself and not on one particular other language.
    QTest::newRow("2052") << "2052" << true << "baike.baidu.com";
    QTest::newRow("1033") << "1033" << false << "en.wikipedia.org";
    QTest::newRow("1025") << "1025" << false << "en.wikipedia.org";
}

void TestBrowser::chineseEncyclopediaOnlyIn2052()
{
    QFETCH(QString, language);
    QFETCH(bool, shown);
    QFETCH(QString, host);
    BrowserWorld world(QRect(0, 0, 1920, 1080), language);
    KtBrowser& browser = *world.browser;
    // isVisibleTo() tells whether the button would be seen if the window were shown, which it is
    // not here.
    QCOMPARE(browser.engineButtons().first()->isVisibleTo(&browser), shown);
    for (int engine = 1; engine < 4; ++engine)
        QVERIFY(browser.engineButtons()[engine]->isVisibleTo(&browser));
    // Return before any engine click searches the first engine the teacher sees.
    browser.searchEdit()->setText(QStringLiteral("atom"));
    QTest::keyClick(browser.searchEdit(), Qt::Key_Return);
    QCOMPARE(world.requested(1).host(), host);
    // The search used a preselected engine, but a highlight comes only from an engine click.
    QCOMPARE(browser.searchBar().highlightedEngine(), -1);
}

void TestBrowser::addresses_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    // Each text holds something that would change the address if it went in raw: "&" would part
    // the query, "#" begin a fragment and "?" begin a query. The empty text stands for the start
    // page.
    const QString texts[] = {QString(), QStringLiteral("a b&c"), QStringLiteral("#"), QStringLiteral("?"),
                             QStringLiteral("Gr\u00f6\u00dfe \u6c34")};
    // Written out by hand and not taken from encodedText(), so that the encoder itself is put to
    // the test. Outside ASCII each UTF-8 byte has its own escape: U+00F6 is C3 B6, U+00DF is C3 9F
    // and U+6C34 is E6 B0 B4.
    const QString encoded[] = {QString(), QStringLiteral("a%20b%26c"), QStringLiteral("%23"), QStringLiteral("%3F"),
                               QStringLiteral("Gr%C3%B6%C3%9Fe%20%E6%B0%B4")};
    // Engines 0 and 3 have no start path of their own, so their start page is the base alone.
    const char* starts[] = {"http://baike.baidu.com", "https://en.wikipedia.org/wiki/Main_Page",
                            "http://www.bing.com/images", "https://www.google.com"};
    const char* searches[] = {"http://baike.baidu.com/search?word=", "https://en.wikipedia.org/wiki/",
                              "http://www.bing.com/images/search?q=", "https://www.google.com/#q="};
    const char* names[] = {"empty", "a b&c", "#", "?", "outside ASCII"};
    // Four engines with five texts make 20 rows; text 0 expects the start page and the others the
    // search prefix with the encoded text.
    for (int engine = 0; engine < 4; ++engine) {
        for (int i = 0; i < 5; ++i)
            QTest::addRow("engine %d, %s", engine, names[i])
                << engine << texts[i] << (i == 0 ? QLatin1String(starts[engine]) : QLatin1String(searches[engine]) + encoded[i]);
    }
}

void TestBrowser::addresses()
{
    QFETCH(int, engine);
    QFETCH(QString, text);
    QFETCH(QString, address);
    const QUrl built = BrowserEngines::address(engine, BrowserEngines::defaultBaseAddresses().value(engine), text);
    QCOMPARE(built.toString(QUrl::FullyEncoded), address);
    // The typed text comes back whole from its place in the address, and nothing beside it.
    if (!text.isEmpty()) {
        if (engine == 0 || engine == 2) {
            // Parsed back as a service would do it. With a raw "&", "a b&c" would come out as two
            // items, "a b" and "c", and the count of 1 would fail.
            const QUrlQuery query(built);
            QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
            QCOMPARE(query.queryItemValue(QLatin1String(engine == 0 ? "word" : "q"), QUrl::FullyDecoded), text);
        } else if (engine == 1) {
            // Here the text is part of the path, so a raw "?" or "#" would end the path early and
            // show up as a query or fragment.
            QCOMPARE(built.path(QUrl::FullyDecoded), QStringLiteral("/wiki/") + text);
            QVERIFY(!built.hasQuery() && !built.hasFragment());
        } else {
            // The text sits behind the "#", so it is the fragment that must decode to it.
            QCOMPARE(built.fragment(QUrl::FullyDecoded), QStringLiteral("q=") + text);
        }
    }

    // The engine's button asks the network for that address (the engine never sends a fragment).
    BrowserWorld world(QRect(0, 0, 1920, 1080), QStringLiteral("2052"));
    world.browser->searchEdit()->setText(text);
    world.browser->engineButtons()[engine]->click();
    QUrl expected(asRequested(address));
    expected.setFragment(QString());
    QUrl asked = world.requested(1);
    asked.setFragment(QString());
    QCOMPARE(asked.toString(QUrl::FullyEncoded), expected.toString(QUrl::FullyEncoded));
}

void TestBrowser::baseAddressesFromTheSettings()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Advance.ini")), QSettings::IniFormat);
    // The four values cover both outcomes: a lone trailing slash is cut off and a port is kept,
    // while a scheme other than http or https, and a path with a query, are each refused in favour
    // of that engine's own default.
    settings.setValue(QStringLiteral("Browser/Engine0"), QStringLiteral("https://lexicon.test/"));
    settings.setValue(QStringLiteral("Browser/Engine1"), QStringLiteral("http://school.test:8080"));
    settings.setValue(QStringLiteral("Browser/Engine2"), QStringLiteral("file:///etc"));
    settings.setValue(QStringLiteral("Browser/Engine3"), QStringLiteral("https://search.test/path?x=1"));
    QCOMPARE(BrowserEngines::baseAddresses(settings),
             (QStringList{"https://lexicon.test", "http://school.test:8080", "http://www.bing.com", "https://www.google.com"}));
    // With the keys gone every value reads as empty, which must give the plain defaults.
    settings.clear();
    QCOMPARE(BrowserEngines::baseAddresses(settings), BrowserEngines::defaultBaseAddresses());
}

void TestBrowser::engineClickHighlightsAndShowsTheBar()
{
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    const QString normal = QLatin1String(BrowserSearchBar::kNormalButtonStyle);
    const QString selected = QLatin1String(BrowserSearchBar::kSelectedButtonStyle);
    // All four buttons are compared, although in this language the first one is hidden: it keeps
    // its place in the list, so index 2 below is still engine 2.
    QCOMPARE(styles(browser.engineButtons()), (QStringList{normal, normal, normal, normal}));
    QCOMPARE(browser.searchBar().highlightedEngine(), -1);
    browser.engineButtons()[2]->click();
    QCOMPARE(browser.searchBar().highlightedEngine(), 2);
    QCOMPARE(browser.searchBar().selectedEngine(), 2);
    // Checked before requested() runs the event loop, because the refused reply hides the bar
    // again.
    QVERIFY(!browser.progressBar()->isHidden());
    QCOMPARE(styles(browser.engineButtons()), (QStringList{normal, normal, selected, normal}));
    // The search box is still empty, so the click asks for the start page and not for a search.
    QCOMPARE(world.requested(1), QUrl(QStringLiteral("http://www.bing.com/images")));
    // The search box now searches that engine; the highlight stays.
    browser.searchEdit()->setText(QStringLiteral("volcano"));
    browser.searchButton()->click();
    QCOMPARE(world.requested(2), QUrl(QStringLiteral("http://www.bing.com/images/search?q=volcano")));
    QCOMPARE(browser.searchBar().highlightedEngine(), 2);
}

void TestBrowser::withoutNetworkThePageSaysSo()
{
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    browser.engineButtons()[2]->click();
    QCOMPARE(world.requested(1), QUrl(QStringLiteral("http://www.bing.com/images")));
    // In place of the start page's animation, which would turn for ever: a sentence that names
    // the page and why it did not come, and no progress bar waiting.
    QTRY_VERIFY(browser.webView()->page()->mainFrame()->toPlainText().contains(QStringLiteral("could not be opened")));
    const QString told = browser.webView()->page()->mainFrame()->toPlainText();
    QVERIFY2(told.contains(QStringLiteral("www.bing.com/images")), qPrintable(told));
    // The blank after a single full stop matters: a reason's own closing stop is trimmed and the
    // sentence adds one, where an untrimmed reason would read "..".
    QVERIFY2(told.contains(QStringLiteral("The tests reach no network. ")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("network connection")), qPrintable(told));
    QVERIFY(browser.progressBar()->isHidden());
    // The picture is kept for people to look at; the test compares nothing with it.
    Platform::saveScreenshot(browser.grab().toImage(), QStringLiteral("browser_without_network.png"));
    // A second try loads again.
    browser.engineButtons()[3]->click();
    // The failure cleared the requested address, and this click must set a new one and reach the
    // network again. Only the hosts are compared, since the view adds "/" to a bare host.
    QCOMPARE(world.requested(2).host(), QUrl(BrowserEngines::defaultBaseAddresses().value(3)).host());
}

void TestBrowser::emptySearchOnlyShowsTheBarAndClosesTheKeyboard()
{
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    // Noted before the first search, so that the comparison at the end shows the view was never
    // sent elsewhere.
    const QUrl start = browser.webView()->url();
    browser.searchButton()->click();
    QVERIFY(!browser.progressBar()->isHidden());
    QCOMPARE(world.keyboard.closes, 1);
    // Return in the box must take the same step as the button, so the count of closes rises from 1
    // to 2.
    QTest::keyClick(browser.searchEdit(), Qt::Key_Return);
    QCOMPARE(world.keyboard.closes, 2);
    // A load begun by mistake could reach the network later, from the event loop. Letting the
    // timers that are due run first gives the empty request list below its meaning.
    QVERIFY(KtTests::timersDueWithinFired(50));
    QVERIFY(world.network.requests.isEmpty());
    QCOMPARE(browser.webView()->url(), start);
    QCOMPARE(browser.searchBar().highlightedEngine(), -1);
}

void TestBrowser::keyboardButtonFocusesTheBoxAndTogglesTheKeyboard()
{
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    browser.show();
    // A widget has the focus only while its window is active, so the window must really be on
    // screen before the button is pressed.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    browser.activateWindow();
    browser.keyboardButton()->click();
    QCOMPARE(world.keyboard.toggles, 1);
    // Activation may arrive through the event loop after the click, hence the polling.
    QTRY_VERIFY(browser.searchEdit()->hasFocus());
}

void TestBrowser::captureFreezesTheWindowsPartOfItsScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::newRow("screen at the origin") << QRect(0, 0, 1920, 1080);
    // On a screen away from the origin, desktop and screen coordinates differ by 1920. Mixing them
    // up would go unnoticed in the first row but picks the wrong pixels here.
    QTest::newRow("screen at (1920, 0)") << QRect(1920, 0, 1920, 1080);
}

void TestBrowser::captureFreezesTheWindowsPartOfItsScreen()
{
    QFETCH(QRect, screen);
    BrowserWorld world(screen);
    KtBrowser& browser = *world.browser;
    browser.move(screen.topLeft() + QPoint(300, 120));
    browser.cutButton()->click();
    KtScreenCapture& capture = *browser.screenCapture();
    // The grab is asked for the whole screen; the window's part is cut out of it afterwards.
    QCOMPARE(world.desktop.requests.value(0), screen);
    QVERIFY(capture.isVisible());
    QCOMPARE(capture.geometry(), browser.geometry());
    QVERIFY(!capture.windowState().testFlag(Qt::WindowFullScreen));
    // A selection of the frozen picture shows the desktop where the window lies.
    sendMouse(capture, QEvent::MouseButtonPress, QPoint(40, 30));
    // Both ends belong to the selection: 40 to 139 is 100 pixels across and 30 to 79 is 50 down.
    sendMouse(capture, QEvent::MouseMove, QPoint(139, 79), Qt::NoButton, Qt::LeftButton);
    // grab() renders the capture at once, so its painting runs in the middle of the drag without
    // waiting for the event loop.
    capture.grab();
    sendMouse(capture, QEvent::MouseButtonRelease, QPoint(139, 79));
    capture.grab();
    const QImage part = capture.selectedPixmap().toImage();
    QCOMPARE(part.size(), QSize(100, 50));
    // The part's first pixel must be the desktop's at the window's corner plus (40, 30): (340,
    // 150) in the first row and (2260, 150) in the second. The last pixel is checked too, which
    // catches a part that was shifted or scaled.
    QCOMPARE(part.pixelColor(0, 0), world.desktop.colourAt(browser.pos() + QPoint(40, 30)));
    QCOMPARE(part.pixelColor(99, 49), world.desktop.colourAt(browser.pos() + QPoint(139, 79)));
}

void TestBrowser::captureEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("prefixes");  // of the packets after the greeting's answer
    QTest::newRow("Add to Current Page") << int(CaptureOk) << QStringList{"1;"};
    // The order counts: "2;" comes first and the "1;" with the picture follows, so the picture
    // belongs to the new page.
    QTest::newRow("Add to New Page") << int(CaptureSaveToBoard) << QStringList{"2;", "1;"};
    // The capture saves the file itself, after its own save dialog: the browser only hears of it.
    QTest::newRow("Save Image to File") << int(CaptureSaveToFile) << QStringList{};
    QTest::newRow("Cancel") << int(CaptureCancel) << QStringList{};
}

void TestBrowser::captureEntries()
{
    QFETCH(int, entry);
    QFETCH(QStringList, prefixes);
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    // The greeting's answer is packet 1, so the counts below all start from there.
    QVERIFY(world.greeted());
    browser.cutButton()->click();
    KtScreenCapture& capture = *browser.screenCapture();
    sendMouse(capture, QEvent::MouseButtonPress, QPoint(10, 10));
    // From 10 to 89 and from 10 to 69, both ends included, the selection measures 80 x 60, the
    // size expected of the file at the end.
    sendMouse(capture, QEvent::MouseMove, QPoint(89, 69), Qt::NoButton, Qt::LeftButton);
    capture.grab();
    sendMouse(capture, QEvent::MouseButtonRelease, QPoint(89, 69));
    capture.grab();
    if (entry == CaptureSaveToFile) {
        // The slot is called directly, because choosing this entry in the capture's menu would
        // open its save dialog and hold up the test.
        browser.on_captureFinishPixmap_slot(capture.selectedPixmap(), CaptureSaveToFile);
    } else {
        capture.onCaptureMenuClicked(MenuClickedType(entry));
        QVERIFY(!capture.isVisible());
    }
    // Asks for the greeting's answer and the expected packets together, then drops the answer. For
    // a new page that is sent(3) cut down to the last two.
    const QByteArrayList sent = world.tool.sent(1 + prefixes.size()).mid(1);
    QVERIFY(world.tool.sendsNothingBeyond(1 + prefixes.size()));
    QCOMPARE(sent.size(), prefixes.size());
    if (prefixes.isEmpty()) {
        // Without a packet there must be no file either, or pictures that nobody fetches would
        // pile up in the exchange folder.
        QVERIFY(world.exchanged().isEmpty());
        return;
    }
    if (prefixes.size() == 2)
        QCOMPARE(sent.first(), QByteArray("2;"));
    // Behind the two characters "1;" the packet carries only a file name; the picture itself
    // travels through the folder.
    const QString name = QString::fromLatin1(sent.last().mid(2));
    // The name has the form of a lower-case UUID without braces, and no folder part.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$"))
                 .match(name).hasMatch(), qPrintable(name));
    // Exactly one file may be there, and it must be the one the packet names.
    QCOMPARE(world.exchanged(), QStringList{name});
    QCOMPARE(QImage(world.boardTemp() + QLatin1Char('/') + name).size(), QSize(80, 60));
}

void TestBrowser::captureWithAnExchangeFolderThatCannotBeWrittenSendsNothing()
{
    BrowserWorld world;
    KtBrowser& browser = *world.browser;
    QVERIFY(world.greeted());
    // A file where the board's cache folder belongs.
    QDir().mkpath(world.dir.filePath(QStringLiteral("Sprel Pro V2")));
    // A plain file under this name keeps a folder from being made there, which blocks writing in
    // the same way on each platform without touching permissions.
    QFile blocker(world.dir.filePath(QStringLiteral("Sprel Pro V2/Cache")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A real picture, so that the missing folder is the only reason why nothing is sent.
    QPixmap picture(40, 30);
    picture.fill(Qt::blue);
    // Add to New Page is the stricter case: not even its "2;" may go out, or the board would get
    // an empty page with no picture to follow.
    browser.on_captureFinishPixmap_slot(picture, CaptureSaveToBoard);
    browser.on_captureFinishPixmap_slot(picture, CaptureOk);
    QVERIFY(world.tool.sendsNothingBeyond(1));
}

KT_TEST(TestBrowser)
#include "TestBrowser.moc"
