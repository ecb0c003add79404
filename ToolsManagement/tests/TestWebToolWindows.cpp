// The web-page tool windows (chart, chemistry, function plot) on pages the tests write: their size
// and zoom on each screen, the page that names a missing widget file, and the chart's pictures
// handed to the board (sizes, repeats, refused names and texts, the board's name from a greeting).
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "TSWebView.h"
#include "ToolChart.h"
#include "ToolChemistry.h"
#include "ToolFunction.h"
#include "ToolPictureHandOver.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

#include <algorithm>

#include <functional>

namespace {

using MakeWebWindow = std::function<std::unique_ptr<WebToolWindow>(const WebToolConfig&)>;

// Hands back a factory and not a window, so WebToolWorld can fill its config and set the folders
// first. A name that is neither ToolChart nor ToolChemistry gets a ToolFunction.
MakeWebWindow makerOf(const QString& program)
{
    if (program == QLatin1String("ToolChart"))
        return [](const WebToolConfig& c) { return std::make_unique<ToolChart>(c, QStringLiteral("1033")); };
    if (program == QLatin1String("ToolChemistry"))
        return [](const WebToolConfig& c) { return std::make_unique<ToolChemistry>(c, QStringLiteral("1033")); };
    return [](const WebToolConfig& c) { return std::make_unique<ToolFunction>(c, QStringLiteral("1033")); };
}

// Several tests lean on details of this text: the fill is the colour chartPicture() samples,
// width="400" stands in both the svg and the rect tag, the XML declaration ends in a line break,
// and the text itself has none at its end.
constexpr char kSvg400x300[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" viewBox=\"0 0 400 300\">"
    "<rect x=\"0\" y=\"0\" width=\"400\" height=\"300\" fill=\"#1874cd\"/></svg>";

// A web-page tool window on a page of the test's own, on a made-up primary screen, with its link to
// a board end and its data folder beside the board's in a temporary folder.
struct WebToolWorld
{
    // Everything the window may read while it is built is put in place first, and the window is
    // made on the last line. It is not shown here.
    explicit WebToolWorld(const QString& program, const QRect& screen = QRect(0, 0, 1920, 1080),
                          bool withPage = true)
        : tool(screen, screen)
        , previousData(Platform::dataLocation())
    {
        tool.setProgramName(program);
        // The program's folder and the board's are siblings inside the temporary folder, for
        // example ToolChart next to Sprel Pro V2, so boardTemp() can find the exchanged files
        // without asking the window.
        Platform::setDataLocation(dir.filePath(program));
        // This is set on the class and not on this world, so each world names the board afresh. It
        // is the same name that greeted() sends and that boardTemp() and exchanged() take by
        // default.
        ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
        if (withPage) {
            const QString folder = dir.filePath(QStringLiteral("Data/Page"));
            QDir().mkpath(folder);
            QFile page(folder + QStringLiteral("/index.html"));
            // The file object lives only in this block, so the page is closed and flushed to disk
            // before the window is made from it.
            if (page.open(QIODevice::WriteOnly))
                page.write("<html><body style='margin:0'>page</body></html>");
            config.folderPath = folder;
            config.pagePath = page.fileName();
            config.relativePagePath = QStringLiteral("Page/index.html");
            config.source = QStringLiteral("index.html");
            // The sizes expected in sizeAndZoom_data() are worked out from this 800 x 600.
            config.pageWidth = 800;
            config.pageHeight = 600;
        }
        window = makerOf(program)(config);
    }
    ~WebToolWorld()
    {
        // The window goes while its data folder is still the current one. The temporary folder
        // itself is deleted later, with the members, when the previous location is already back.
        window.reset();
        Platform::setDataLocation(previousData);
    }

    // The constant is appended to the board's name as it is, so any separator between the two has
    // to come from the constant.
    QString boardTemp(const QString& board = QStringLiteral("Sprel Pro V2")) const
    {
        return dir.filePath(board + QLatin1String(ToolPictureHandOver::kTempFolder));
    }
    // A folder that does not exist lists as empty, so an empty result means that no file was
    // written, whether or not the folder was made. The list is sorted by name, which puts a .png
    // before the .svg of the same name.
    QStringList exchanged(const QString& board = QStringLiteral("Sprel Pro V2")) const
    {
        return QDir(boardTemp(board)).entryList(QDir::Files, QDir::Name);
    }
    // The greeting answered, so that later packets are the window's own.
    bool greeted() { return tool.linked() && tool.fromBoard({"0;Sprel Pro V2"}) && tool.sent(1).size() == 1; }

    // Members are built in this order and destroyed in reverse: the tool world comes first and
    // outlives the rest, and the window is last because it depends on all the others.
    DrawingToolWorld tool;
    QTemporaryDir dir;
    // Read in the initializer list, before the constructor's body points the location at the
    // temporary folder.
    const QString previousData;
    WebToolConfig config;
    std::unique_ptr<WebToolWindow> window;
};

} // namespace

class TestWebToolWindows : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndZoom_data();
    void sizeAndZoom();
    void missingWidgetFileShowsWhichFolder();

    void chartPicture_data();
    void chartPicture();
    void sameNameTwiceReplacesAndSendsTwice();
    void refusedChartsSendNothing_data();
    void refusedChartsSendNothing();
    void greetingWithAnotherBoardNameMovesLaterFiles();
    void onlyTheChartListensToItsPage();
};

// The enlarged charts' heights fit 9 page pixels on top of the 600, then the zoom, with fractions
// cut off: 609 x 2 = 1218, 609 x 4/3 = 812, and 609 x 1.111 = 676.67, so 676. The chemistry row
// fits 2 extra pixels: 602 x 2 = 1204. At zoom 1 nothing is added.
void TestWebToolWindows::sizeAndZoom_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("zoom");
    const QRect hd(0, 0, 1920, 1080);
    const QRect uhd(0, 0, 3840, 2160);
    QTest::newRow("chart at factor 1") << "ToolChart" << hd << QSize(800, 600) << qreal(1);
    QTest::newRow("chart at factor 2") << "ToolChart" << uhd << QSize(1600, 1218) << qreal(2);
    QTest::newRow("chemistry at factor 2") << "ToolChemistry" << uhd << QSize(1600, 1204) << qreal(2);
    QTest::newRow("function at factor 2, unzoomed") << "ToolFunction" << uhd << QSize(800, 600) << qreal(1);
    // The width alone would give factor 1; 1200 / 1080 gives 1.111, and 800 x 1.111 is cut to 888.
    // The zoom is divided in float on purpose: QCOMPARE on doubles tolerates far less than float
    // rounding, so the same division in double would not match.
    QTest::newRow("chart at 1920 x 1200, by the height")
        << "ToolChart" << QRect(0, 0, 1920, 1200) << QSize(888, 676) << qreal(1200.0f / 1080.0f);
    QTest::newRow("chart at 2560 x 1440") << "ToolChart" << QRect(0, 0, 2560, 1440) << QSize(1066, 812)
                                          << qreal(2560.0f / 1920.0f);
    // Both ratios are below 1 here (0.67 by width, 0.95 by height), and the page must keep its
    // full size and not shrink.
    QTest::newRow("chart at 1280 x 1024, factor 1") << "ToolChart" << QRect(0, 0, 1280, 1024) << QSize(800, 600) << qreal(1);
}

void TestWebToolWindows::sizeAndZoom()
{
    QFETCH(QString, program);
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(qreal, zoom);
    WebToolWorld world(program, screen);
    // The page lies under the window's own title bar, 26 design pixels high.
    const int title = int(26 * std::max(1.0, screen.height() / 1080.0));
    // Equal minimum and maximum make the window's size fixed. The title bar follows the screen
    // even where the page does not: the function plot at 3840 x 2160 keeps 800 x 600 under a bar
    // of 52, which makes 800 x 652.
    QCOMPARE(world.window->minimumSize(), size + QSize(0, title));
    QCOMPARE(world.window->maximumSize(), size + QSize(0, title));
    QCOMPARE(world.window->view()->geometry(), QRect(QPoint(0, title), size));
    QCOMPARE(world.window->view()->zoomFactor(), zoom);
    // Only the zoomed windows fix their view; the function plot's is merely sized.
    QCOMPARE(world.window->view()->maximumSize() == size, program != QLatin1String("ToolFunction"));
    QVERIFY(world.window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(world.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Its own frame, whatever the window manager: the window's title stays the program's name.
    QVERIFY(world.window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(world.window->windowTitle().isEmpty());
    // Centred on the screen under the pointer.
    QCOMPARE(world.window->geometry().center(), screen.center());
    // The page shown is a fresh one, with the engine's settings rather than those the view turned
    // on for its first page.
    QWebPage plain;
    // Compared with an untouched page and not with fixed values, so the check holds whatever the
    // engine's defaults are.
    for (const QWebSettings::WebAttribute attribute :
         {QWebSettings::JavaEnabled, QWebSettings::PluginsEnabled, QWebSettings::LocalStorageEnabled,
          QWebSettings::OfflineWebApplicationCacheEnabled, QWebSettings::OfflineStorageDatabaseEnabled,
          QWebSettings::JavascriptCanAccessClipboard, QWebSettings::DnsPrefetchEnabled})
        QCOMPARE(world.window->view()->page()->settings()->testAttribute(attribute), plain.settings()->testAttribute(attribute));
}

// Without a page the config stays as it was constructed, yet the view must come out as large as
// for the 800 x 600 page at factor 2.
void TestWebToolWindows::missingWidgetFileShowsWhichFolder()
{
    WebToolWorld world(QStringLiteral("ToolChart"), QRect(0, 0, 3840, 2160), false);
    QCOMPARE(world.window->view()->size(), QSize(1600, 1218));
    const QString folder = KtWebkitsTool::toolFolder(KtWebkitsTool::Chart);
    // The page loads through the event loop, so its text is polled. On failure the message shows
    // what the page said instead.
    QTRY_VERIFY2(world.window->view()->page()->mainFrame()->toPlainText().contains(folder),
                 qPrintable(world.window->view()->page()->mainFrame()->toPlainText()));
}

// The PNG grows with the screen's factor: the 400 x 300 drawing becomes 800 x 600 at factor 2.
void TestWebToolWindows::chartPicture_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("png");
    QTest::newRow("factor 1") << QRect(0, 0, 1920, 1080) << QSize(400, 300);
    QTest::newRow("factor 2") << QRect(0, 0, 3840, 2160) << QSize(800, 600);
}

void TestWebToolWindows::chartPicture()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, png);
    WebToolWorld world(QStringLiteral("ToolChart"), screen);
    QVERIFY(world.greeted());
    const Result<QString> sent = world.window->insertChart(QStringLiteral("chart-20240102-030405"), QLatin1String(kSvg400x300));
    QVERIFY2(sent, qPrintable(sent.error()));
    // Packet 0 is the answer to the greeting, so the picture is packet 1. value() yields an empty
    // array when it never came, which fails the comparison where an index would run past the end.
    QCOMPARE(world.tool.sent(2).value(1), QByteArray("1;chart-20240102-030405.png"));
    QCOMPARE(world.exchanged(), (QStringList{"chart-20240102-030405.png", "chart-20240102-030405.svg"}));
    const QImage picture(world.boardTemp() + QStringLiteral("/chart-20240102-030405.png"));
    QCOMPARE(picture.size(), png);
    // The rectangle covers the whole drawing, so the middle pixel must have its exact fill,
    // #1874cd, clear of any smoothing at the edges.
    QCOMPARE(picture.pixelColor(png.width() / 2, png.height() / 2), QColor(0x18, 0x74, 0xcd));
    QFile svg(world.boardTemp() + QStringLiteral("/chart-20240102-030405.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // Only the PNG is scaled: the SVG keeps its text at both factors, with one line break added at
    // the end.
    QCOMPARE(svg.readAll(), QByteArray(kSvg400x300) + '\n');
}

void TestWebToolWindows::sameNameTwiceReplacesAndSendsTwice()
{
    WebToolWorld world(QStringLiteral("ToolChart"));
    QVERIFY(world.greeted());
    QVERIFY(world.window->insertChart(QStringLiteral("chart"), QLatin1String(kSvg400x300)));
    // The replacement hits the svg tag and the rect alike, while the viewBox stays. The second
    // picture is therefore 200 x 300, and its size tells which of the two is on disk.
    const QString wider = QString::fromLatin1(kSvg400x300).replace(QStringLiteral("width=\"400\""), QStringLiteral("width=\"200\""));
    QVERIFY(world.window->insertChart(QStringLiteral("chart"), wider));
    // The two packets are identical, so this also pins down that a repeated name is announced
    // again and not dropped as a duplicate. mid(1) skips the answer to the greeting.
    QCOMPARE(world.tool.sent(3).mid(1), (QByteArrayList{"1;chart.png", "1;chart.png"}));
    QCOMPARE(world.exchanged(), (QStringList{"chart.png", "chart.svg"}));
    QCOMPARE(QImage(world.boardTemp() + QStringLiteral("/chart.png")).size(), QSize(200, 300));
}

// Each row has a single fault: the first six pair a bad name with a good SVG, the others pair the
// good name "chart" with a bad text. A refusal can thus be put down to one cause.
void TestWebToolWindows::refusedChartsSendNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("svg");
    const QString svg = QLatin1String(kSvg400x300);
    QTest::newRow("empty name") << "" << svg;
    QTest::newRow("a folder step") << "../x" << svg;
    QTest::newRow("a slash") << "a/b" << svg;
    QTest::newRow("a backslash") << "a\\b" << svg;
    QTest::newRow("outside ASCII") << QStringLiteral("Gr\u00f6\u00dfe") << svg;
    // Packets read like "1;chart.png", so a semicolon in the name would look like the start of
    // another field.
    QTest::newRow("the packet's separator") << "a;b" << svg;
    QTest::newRow("text that is no SVG") << "chart" << "a bar chart";
    // Sixty characters reach past the XML declaration and stop inside the svg tag's xmlns value,
    // so the tag is never closed.
    QTest::newRow("SVG cut short") << "chart" << svg.left(60);
    QTest::newRow("SVG declaring entities")
        << "chart" << "<!DOCTYPE svg [<!ENTITY a \"aaaa\">]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">&a;</svg>";
    // Well-formed, but 100000 x 100000 is ten thousand million pixels, about 40 GB at four bytes
    // each.
    QTest::newRow("SVG larger than any picture")
        << "chart" << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"/>";
}

void TestWebToolWindows::refusedChartsSendNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, svg);
    WebToolWorld world(QStringLiteral("ToolChart"));
    QVERIFY(world.greeted());
    // The slot gives the test no result to check, so the refusal is judged by its effects: no
    // packet after the greeting's answer, and no file left in the board's folder, not even the SVG
    // alone.
    world.window->onInsetGrapSlot(name, svg);
    QVERIFY(world.tool.sendsNothingBeyond(1));
    QVERIFY(world.exchanged().isEmpty());
}

// The same window is greeted a second time under another name. The folder must be worked out at
// each hand-over, not once when the window is made or first greeted.
void TestWebToolWindows::greetingWithAnotherBoardNameMovesLaterFiles()
{
    WebToolWorld world(QStringLiteral("ToolChart"));
    QVERIFY(world.greeted());
    QVERIFY(world.tool.fromBoard({"0;Sprel Pro Other"}));
    QVERIFY(world.window->insertChart(QStringLiteral("moved"), QLatin1String(kSvg400x300)));
    QCOMPARE(world.exchanged(QStringLiteral("Sprel Pro Other")), (QStringList{"moved.png", "moved.svg"}));
    QVERIFY(world.exchanged().isEmpty());
}

void TestWebToolWindows::onlyTheChartListensToItsPage()
{
    for (const QString& program : {QStringLiteral("ToolChart"), QStringLiteral("ToolFunction")}) {
        WebToolWorld world(program);
        QVERIFY(world.greeted());
        QWebFrame* frame = world.window->view()->page()->mainFrame();
        // The object has to appear on both tools' pages. Without this wait, the function plot
        // could pass simply because its page had not loaded yet.
        QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("typeof TSWebKitObject")).toString(), QStringLiteral("object"));
        // A quoted JavaScript string cannot run over a line end, so the SVG's line break is
        // removed. Its attributes use double quotes only, which leaves the single quotes free to
        // enclose it.
        frame->evaluateJavaScript(
            QStringLiteral("TSWebKitObject.insetGrapBySvgForamt('bridged', '%1')").arg(QString::fromLatin1(kSvg400x300).remove(QLatin1Char('\n'))));
        const bool chart = program == QLatin1String("ToolChart");
        // The chart may send the greeting's answer and one picture, the function plot the answer
        // alone. The files agree: a PNG and an SVG, or none.
        QVERIFY(world.tool.sendsNothingBeyond(chart ? 2 : 1));
        QCOMPARE(world.exchanged().size(), chart ? 2 : 0);
    }
}

KT_TEST(TestWebToolWindows)
#include "TestWebToolWindows.moc"
