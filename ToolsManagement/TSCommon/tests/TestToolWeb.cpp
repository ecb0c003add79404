// The web-tool widget files (read by the tool programs and, for types 3 to 5, the board program)
// and the web-page tool view with its script bridge, on pages the tests write.
#include "KtTestRegistry.h"

#include "KtWebkitsTool.h"
#include "TSWebView.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

namespace {

// Missing parent folders are made first. The file is closed when the function returns, so a reader
// called afterwards finds the whole text.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A page that records each setLanguage call in its title and can insert a graph.
constexpr char kPage[] = "<html><head><script>var calls = [];"
                         "function setLanguage(id) { calls.push(typeof id + ' ' + id); document.title = calls.join(','); }"
                         "</script></head><body><a id=\"away\" href=\"%1\">away</a></body></html>";

// Program folders of the tests' own, restored afterwards.
struct ProgramFolder
{
    // The earlier folder is saved before the body replaces it, and the temporary one exists by
    // then.
    ProgramFolder() : previous(Platform::programFolder()) { Platform::setProgramFolder(dir.path()); }
    // The old folder is restored here, before the members go and the temporary folder is deleted.
    ~ProgramFolder() { Platform::setProgramFolder(previous); }
    QTemporaryDir dir;
    QString previous;
};

// Records what would open in the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        // The handler is called by its name, so open must stay a slot that takes a QUrl. Handlers
        // hold for the whole program, and the destructor has to take them off before this object
        // is gone.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// A sanitised web engine on a loaded machine may take several seconds for a page.
constexpr int kPageLoadMs = 30000;

bool loaded(TSWebView& view, const QUrl& url)
{
    // The spy is in place before the load begins, so even a quick end is seen. The result says
    // that loading ended in time; the signal's own success flag is not looked at.
    QSignalSpy finished(&view, &QWebView::loadFinished);
    view.load(url);
    return finished.wait(kPageLoadMs);
}

} // namespace

class TestToolWeb : public QObject
{
    Q_OBJECT

private slots:
    void widgetFiles_data();
    void widgetFiles();
    void typeOutOfRange();

    void bridgeAndLanguageAfterEveryLoad();
    void pagesOutsideTheToolFolderAreNotBridged();
    void languageThatIsNoNumberIsNotSent();
};

void TestToolWeb::widgetFiles_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("config");
    // When found is false, the other columns hold what an unread configuration keeps: a width of
    // -1 and not resizable.
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("resizable");
    // The ub prefix is used without being declared, so the reader must take such attributes as
    // they stand and not refuse the file.
    const QByteArray plain = "<widget width=\"800\" height=\"600\" ub:resizable=\"false\"><content src=\"index.html\"/></widget>";
    QTest::newRow("chemistry") << 0u << "Data/Chemistry" << plain << true << 800.0 << false;
    QTest::newRow("function plot, 'funtion'") << 2u << "Data/funtion" << plain << true << 800.0 << false;
    QTest::newRow("Categorize, for the board") << 3u << "Data/Resource/Application/Categorize" << plain << true << 800.0 << false;
    QTest::newRow("Match 2 keeps its blank") << 5u << "Data/Resource/Application/Match 2" << plain << true << 800.0 << false;
    // "800px" is no number, so the width becomes 0 and not 800, and the file still counts as
    // found. That keeps it apart from the -1 of a refused file.
    QTest::newRow("width with a unit")
        << 1u << "Data/Chart" << QByteArray("<widget width=\"800px\" height=\"600\"><content src=\"index.html\"/></widget>")
        << true << 0.0 << false;
    // The value is compared without regard to case, so "TRUE" counts. The "yes" in the next row
    // does not.
    QTest::newRow("resizable TRUE")
        << 1u << "Data/Chart" << QByteArray("<widget width=\"1\" ub:resizable=\"TRUE\"><content src=\"index.html\"/></widget>")
        << true << 1.0 << true;
    QTest::newRow("resizable yes")
        << 1u << "Data/Chart" << QByteArray("<widget width=\"1\" ub:resizable=\"yes\"><content src=\"index.html\"/></widget>")
        << true << 1.0 << false;
    // Without a start page named in the file there is nothing to open, so the whole configuration
    // is refused, width included.
    QTest::newRow("content without src") << 1u << "Data/Chart"
                                         << QByteArray("<widget width=\"800\"><content/></widget>") << false << -1.0 << false;
    QTest::newRow("no content") << 1u << "Data/Chart" << QByteArray("<widget width=\"800\"/>") << false << -1.0 << false;
    QTest::newRow("another root") << 1u << "Data/Chart"
                                  << QByteArray("<gadget><content src=\"index.html\"/></gadget>") << false << -1.0 << false;
    QTest::newRow("not XML") << 1u << "Data/Chart" << QByteArray("<widget") << false << -1.0 << false;
    // The text is well formed and its content element comes first, so the refusal is due to the
    // depth alone. Reading it must end in an ordinary failure.
    QTest::newRow("25,000 levels deep")
        << 1u << "Data/Chart"
        << QByteArray("<widget width=\"800\"><content src=\"index.html\"/>") + QByteArray("<g>").repeated(25000)
               + QByteArray("</g>").repeated(25000) + QByteArray("</widget>")
        << false << -1.0 << false;
    // The width is given through an entity. The file is refused as a whole, where expanding it
    // would have given 800.
    QTest::newRow("entities")
        << 1u << "Data/Chart"
        << QByteArray("<!DOCTYPE widget [<!ENTITY w \"800\">]><widget width=\"&w;\"><content src=\"index.html\"/></widget>")
        << false << -1.0 << false;
    // The test writes only index.html, so gone.html names a page that is not there.
    QTest::newRow("missing start page")
        << 1u << "Data/Chart" << QByteArray("<widget><content src=\"gone.html\"/></widget>") << false << -1.0 << false;
}

void TestToolWeb::widgetFiles()
{
    QFETCH(unsigned, type);
    QFETCH(QString, folder);
    QFETCH(QByteArray, config);
    QFETCH(bool, found);
    QFETCH(double, width);
    QFETCH(bool, resizable);
    // This must come before the read, because the reader looks for the tool's folder below the
    // program folder.
    ProgramFolder program;
    const QString toolFolder = program.dir.filePath(folder);
    writeFile(toolFolder + QStringLiteral("/config.xml"), config);
    writeFile(toolFolder + QStringLiteral("/index.html"), "<html/>");
    // The instance is shared by all rows, and several rows use type 1 with different files. The
    // result must come from the file now on disk and not from an earlier read.
    const WebToolConfig read = KtWebkitsTool::instance()->readWidgetConfig(type);
    QCOMPARE(read.pageWidth, width);
    QCOMPARE(read.resizable, resizable);
    if (!found) {
        // A refused file leaves no half-filled result: both paths are empty and the height is -1
        // like the width.
        QVERIFY(read.pagePath.isEmpty());
        QVERIFY(read.folderPath.isEmpty());
        QCOMPARE(read.pageHeight, -1.0);
        return;
    }
    QCOMPARE(read.folderPath, toolFolder);
    QCOMPARE(read.pagePath, toolFolder + QStringLiteral("/index.html"));
    // The relative path starts at the last segment of the folder. For
    // "Data/Resource/Application/Match 2" it is "Match 2/index.html".
    QCOMPARE(read.relativePagePath, folder.section(QLatin1Char('/'), -1) + QStringLiteral("/index.html"));
    QCOMPARE(read.source, QStringLiteral("index.html"));
}

void TestToolWeb::typeOutOfRange()
{
    ProgramFolder program;
    // The rows above go up to type 5, so 6 lies just past them. It must give an empty
    // configuration.
    const WebToolConfig read = KtWebkitsTool::instance()->readWidgetConfig(6);
    QVERIFY(read.pagePath.isEmpty());
    QCOMPARE(read.pageWidth, -1.0);
}

void TestToolWeb::bridgeAndLanguageAfterEveryLoad()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Chart/index.html"));
    writeFile(page, QByteArray(kPage).replace("%1", "http://example.invalid/"));
    TSWebView view(QStringLiteral("1025"), dir.filePath(QStringLiteral("Chart")));
    QSignalSpy graphs(&view, &TSWebView::onInsetGrapSignal);
    QVERIFY(loaded(view, QUrl::fromLocalFile(page)));
    // The page writes the type and value of each setLanguage call into its title. "number 1025"
    // therefore means one call with a number; a text would read "string 1025", and a second call
    // would add a comma and another entry.
    QCOMPARE(view.title(), QStringLiteral("number 1025"));
    QSignalSpy reloaded(&view, &QWebView::loadFinished);
    view.reload();
    QVERIFY(reloaded.wait(kPageLoadMs));
    // The reload starts the page's script afresh with an empty list, so the same title shows that
    // the language was sent again, and again once.
    QCOMPARE(view.title(), QStringLiteral("number 1025"));
    // The bridge is there after the reload too, and relays one call as one signal.
    view.page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("TSWebKitObject.insetGrapBySvgForamt('graph', '<svg/>')"));
    // The count is checked without waiting, so the signal must come while the script call is still
    // running.
    QCOMPARE(graphs.count(), 1);
    QCOMPARE(graphs.at(0).at(0).toString(), QStringLiteral("graph"));
    QCOMPARE(graphs.at(0).at(1).toString(), QStringLiteral("<svg/>"));
    QCOMPARE(view.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!view.acceptDrops());
    QCOMPARE(view.page()->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
}

void TestToolWeb::pagesOutsideTheToolFolderAreNotBridged()
{
    // The catcher is set up before anything is clicked, so no real browser is started by the test.
    UrlCatcher browser;
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("elsewhere.html"));
    writeFile(outside, QByteArray(kPage).replace("%1", "x"));
    const QString page = dir.filePath(QStringLiteral("Chart/index.html"));
    writeFile(page, QByteArray(kPage).replace("%1", "http://example.invalid/away"));
    TSWebView view(QStringLiteral("1033"), dir.filePath(QStringLiteral("Chart")));
    QVERIFY(loaded(view, QUrl::fromLocalFile(page)));
    // A click on a link away from the tool goes to the desktop's browser; the view stays.
    view.page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('away').click()"));
    // The list is compared as a whole, so the link must be handed over exactly once and unchanged.
    QTRY_COMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.invalid/away"))});
    QCOMPARE(view.url(), QUrl::fromLocalFile(page));
    // A page outside the folder, loaded all the same (by a page of the window's own), has no bridge.
    QWebPage plain;
    // The plain page takes the place of the view's own, so the address outside the folder does get
    // loaded. The view must then hold back the bridge by itself.
    view.setPage(&plain);
    QVERIFY(loaded(view, QUrl::fromLocalFile(outside)));
    // In a script, typeof gives "undefined" for a name that does not exist and raises no error, so
    // it can be asked whether or not the bridge is there.
    QCOMPARE(view.page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof TSWebKitObject")).toString(),
             QStringLiteral("undefined"));
    // This page has setLanguage too and would show a call in its title, so an empty title means
    // that no language was sent.
    QVERIFY(view.title().isEmpty());
    // The plain page was declared after the view and is destroyed before it, so the view lets go
    // of it first.
    view.setPage(nullptr);
}

void TestToolWeb::languageThatIsNoNumberIsNotSent()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Chart/index.html"));
    writeFile(page, QByteArray(kPage).replace("%1", "x"));
    // The id begins with digits but is no number as a whole. Taking just the leading 1033 would
    // show as "number 1033" in the title, which must stay empty.
    TSWebView view(QStringLiteral("1033);alert(1"), dir.filePath(QStringLiteral("Chart")));
    QVERIFY(loaded(view, QUrl::fromLocalFile(page)));
    QVERIFY(view.title().isEmpty());
    // Only the language is held back. The page lies in the tool's folder, so the bridge is there
    // all the same.
    QCOMPARE(view.page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof TSWebKitObject")).toString(),
             QStringLiteral("object"));
}

KT_TEST(TestToolWeb)
#include "TestToolWeb.moc"
