// Our own pages of the web-page tools, as the programs load them from the program folder of this
// build: each takes the language it is told and fits its size without scroll bars, the chart's
// "Insert" hands over one SVG document, and the function page's parser reads what a teacher types.
#include "KtTestNetwork.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "TSWebView.h"
#include "ToolChart.h"
#include "ToolChemistry.h"
#include "ToolFunction.h"

#include "platform/Folders.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QWebFrame>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

// A tool window on its page from the build's program folder, loaded, with the language given.
struct WebToolPageWorld
{
    // The old program folder is saved in the initialiser list, before the body points the folder
    // at the build. Any program name other than the chart's or the chemistry tool's gets the
    // function page.
    WebToolPageWorld(const QString& program, const QString& language)
        : previousFolder(Platform::programFolder())
    {
        tool.setProgramName(program);
        Platform::setProgramFolder(KtTests::programDir());
        const unsigned type = program == QLatin1String("ToolChart")       ? KtWebkitsTool::Chart
                              : program == QLatin1String("ToolChemistry") ? KtWebkitsTool::Chemistry
                                                                          : KtWebkitsTool::Function;
        // Read only after the program folder is set, so that the page path is looked up under the
        // build's folder.
        const WebToolConfig config = KtWebkitsTool::instance()->readWidgetConfig(type);
        if (type == KtWebkitsTool::Chart)
            window = std::make_unique<ToolChart>(config, language);
        else if (type == KtWebkitsTool::Chemistry)
            window = std::make_unique<ToolChemistry>(config, language);
        else
            window = std::make_unique<ToolFunction>(config, language);
        // The window began loading its page with the engine's network; once more through ours,
        // which a page that reached out would meet.
        window->view()->page()->setNetworkAccessManager(&network);
        window->view()->load(QUrl::fromLocalFile(config.pagePath));
    }
    // The window goes first, while the network its page uses and the build's program folder are
    // still in place; only then does the old folder come back.
    ~WebToolPageWorld()
    {
        window.reset();
        Platform::setProgramFolder(previousFolder);
    }
    QWebFrame* frame() const { return window->view()->page()->mainFrame(); }
    // Hands back the value of the script's last expression, so a test can read a page variable or
    // call a page function in one line.
    QVariant run(const QString& script) const { return frame()->evaluateJavaScript(script); }
    // The page has loaded and been told its language.
    bool ready() const
    {
        // While the page is still loading, typeof gives 'undefined' for a name not yet declared
        // instead of raising an error, so the question can be repeated until it holds. After
        // kWaitMs the answer is false, and the caller has to check it.
        return QTest::qWaitFor([this] { return run(QStringLiteral("typeof toolLanguage === 'number'")).toBool(); },
                               KtTests::kWaitMs);
    }

    DrawingToolWorld tool;
    const QString previousFolder;
    KtTests::RefusingNetwork network;
    // Declared after the network, and so destroyed before it even without the destructor's reset:
    // the page holds only a plain pointer to the network.
    std::unique_ptr<WebToolWindow> window;
};

class TestWebToolPages : public QObject
{
    Q_OBJECT

private slots:
    void pageTakesItsLanguageAndFits_data();
    void pageTakesItsLanguageAndFits();
    void chartInsertHandsOverOneSvg();
    void functionParser_data();
    void functionParser();
    // Drops the shared page after the last row, which also restores the program folder; until then
    // the folder stays on the build's.
    void cleanupTestCase() { m_functionPage.reset(); }

private:
    std::unique_ptr<WebToolPageWorld> m_functionPage;  // one page for all the parser's rows
};

// The size is the one the view must have taken by itself; the test never resizes the window. Of
// the three languages only 1025 is expected to turn the page right to left.
void TestWebToolPages::pageTakesItsLanguageAndFits_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::newRow("chart") << "ToolChart" << "1033" << QSize(800, 600);
    QTest::newRow("chemistry, right to left") << "ToolChemistry" << "1025" << QSize(1140, 620);
    QTest::newRow("function plot") << "ToolFunction" << "2052" << QSize(800, 600);
}

void TestWebToolPages::pageTakesItsLanguageAndFits()
{
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    WebToolPageWorld world(program, language);
    QVERIFY2(world.ready(), "the page was not told its language");
    // The language goes in as text and the page holds it as a number, so both sides are compared
    // as numbers.
    QCOMPARE(world.run(QStringLiteral("toolLanguage")).toInt(), language.toInt());
    QCOMPARE(world.run(QStringLiteral("document.documentElement.getAttribute('dir')")).toString(),
             QLatin1String(language == QLatin1String("1025") ? "rtl" : "ltr"));
    QCOMPARE(world.window->view()->size(), size);
    // Nothing reaches past the page's size, so no part of it hides behind the missing scroll bars.
    const QSize content(world.run(QStringLiteral("document.documentElement.scrollWidth")).toInt(),
                        world.run(QStringLiteral("document.documentElement.scrollHeight")).toInt());
    QVERIFY2(content.width() <= size.width() && content.height() <= size.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(content.width()).arg(content.height())));
    QCOMPARE(world.frame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(world.frame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
    QVERIFY(world.network.requests.isEmpty());
}

// Follows the chart from the page's button to the view's signal, whose first argument is the
// picture's name and whose second is the SVG text.
void TestWebToolPages::chartInsertHandsOverOneSvg()
{
    WebToolPageWorld world(QStringLiteral("ToolChart"), QStringLiteral("1033"));
    QVERIFY(world.ready());
    QSignalSpy charts(world.window->view(), &TSWebView::onInsetGrapSignal);
    world.run(QStringLiteral("document.getElementById('insert').click()"));
    QTRY_COMPARE(charts.count(), 1);
    const QString name = charts.at(0).at(0).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^chart-\\d{8}-\\d{6}$")).match(name).hasMatch(), qPrintable(name));
    const QByteArray svg = charts.at(0).at(1).toString().toUtf8();
    QXmlStreamReader reader(svg);
    int roots = 0;
    // The loop also ends at the first XML error, so hasError() below tells a whole document from a
    // broken one. An svg element nested in the first would be counted too, and the count must be
    // one.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("svg"))
            ++roots;
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(roots, 1);
    QSvgRenderer picture(svg);
    QVERIFY(picture.isValid());
    QCOMPARE(picture.defaultSize(), QSize(500, 400));
    // Each kind of chart makes a picture; a value that is no number makes none and says why.
    for (const char* kind : {"line", "pie"}) {
        world.run(QStringLiteral("document.querySelector('input[value=%1]').click()").arg(QLatin1String(kind)));
        world.run(QStringLiteral("document.getElementById('insert').click()"));
    }
    QTRY_COMPARE(charts.count(), 3);
    QVERIFY(QSvgRenderer(charts.at(2).at(1).toString().toUtf8()).isValid());
    // Setting a field's value from a script raises no input event, so updatePreview() is called by
    // hand. Fields count from 0 and the message from 1: value1 is reported as row 2.
    world.run(QStringLiteral("document.getElementById('value1').value = 'many'; updatePreview();"
                             "document.getElementById('insert').click()"));
    QCOMPARE(charts.count(), 3);
    QCOMPARE(world.run(QStringLiteral("document.getElementById('message').textContent")).toString(),
             QStringLiteral("Row 2: the value is not a number."));
    QVERIFY(world.network.requests.isEmpty());
}

// The type held in "expected" chooses the check: a double is compared as a value, a string as the
// beginning of the error message.
void TestWebToolPages::functionParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<QVariant>("expected");  // a number, or the start of the message
    QTest::newRow("precedence") << "1+2*3" << 0.0 << QVariant(7.0);
    QTest::newRow("brackets") << "(1+2)*3" << 0.0 << QVariant(9.0);
    // 8/4/2 is 1 when read from the left, and 1 - 1 - 1 gives -1; grouped from the right, 8/(4/2)
    // would be 4.
    QTest::newRow("left to right") << "8/4/2 - 1 - 1" << 0.0 << QVariant(-1.0);
    // The power binds tighter than the sign: -(2^2) is -4, where (-2)^2 would be 4.
    QTest::newRow("unary minus under a power") << "-2^2" << 0.0 << QVariant(-4.0);
    // 2^(3^2) is 2^9, or 512; read from the left it would be 8^2, or 64.
    QTest::newRow("power to the right") << "2^3^2" << 0.0 << QVariant(512.0);
    QTest::newRow("negative exponent") << "2^-1" << 0.0 << QVariant(0.5);
    QTest::newRow("minus x") << "-x" << 3.0 << QVariant(-3.0);
    // With x = 2 this is 2*2 + 3*(2-1) = 7: a number directly before a name or a bracket
    // multiplies it.
    QTest::newRow("a missing times") << "2x + 3(x-1)" << 2.0 << QVariant(7.0);
    QTest::newRow("functions and pi") << "sin(pi/2) + sqrt(16) + abs(-2)" << 0.0 << QVariant(7.0);
    // 2 + 3: ln undoes e, while log counts in powers of ten.
    QTest::newRow("e and the logarithms") << "ln(e^2) + log(1000)" << 0.0 << QVariant(5.0);
    QTest::newRow("upper case") << "COS(0)" << 0.0 << QVariant(1.0);
    QTest::newRow("a missing operand") << "1+" << 0.0 << QVariant("Error: the function ends too early");
    QTest::newRow("an unknown name") << "foo(x)" << 0.0 << QVariant("Error: 'foo' is no function");
    QTest::newRow("an unclosed bracket") << "(x+1" << 0.0 << QVariant("Error: the function ends too early");
    // A complete expression followed by something left over must be refused, not cut short at the
    // "x".
    QTest::newRow("a stray bracket") << "x)" << 0.0 << QVariant("Error: ')' is out of place");
    QTest::newRow("script is no function") << "alert(1)" << 0.0 << QVariant("Error: 'alert' is no function");
    QTest::newRow("a character of script") << "x;1" << 0.0 << QVariant("Error: ';' cannot stand");
    // The 60 brackets on each side match, so the depth is the only thing to complain about.
    QTest::newRow("nested too deeply") << QString(60, QLatin1Char('(')) + QLatin1Char('x') + QString(60, QLatin1Char(')'))
                                       << 0.0 << QVariant("Error: the function is nested too deeply");
    QTest::newRow("empty") << "" << 0.0 << QVariant("Error: the function is empty");
}

void TestWebToolPages::functionParser()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(QVariant, expected);
    // The first row loads the page and the later ones reuse it, which spares a page load for each
    // row.
    if (!m_functionPage) {
        m_functionPage = std::make_unique<WebToolPageWorld>(QStringLiteral("ToolFunction"), QStringLiteral("1033"));
        QVERIFY(m_functionPage->ready());
    }
    QString quoted = text;
    // Backslashes are doubled before the quotes are escaped. The other way round, the backslash
    // put before a quote would be doubled as well, and the quote would end the script's string
    // early.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    const QVariant value = m_functionPage->run(QStringLiteral("functionValue('%1', %2)").arg(quoted).arg(x));
    if (expected.type() == QVariant::String) {
        QVERIFY2(value.toString().startsWith(expected.toString()), qPrintable(value.toString()));
    } else {
        // A message turned into a number would read as 0, so an unexpected error is caught here
        // and shown in its own words.
        QVERIFY2(value.type() != QVariant::String, qPrintable(value.toString()));
        // Results such as sin(pi/2) or ln(e^2) can be off in their last binary digits, hence a
        // tolerance in place of equality.
        QVERIFY2(std::abs(value.toDouble() - expected.toDouble()) < 1e-9, qPrintable(value.toString()));
    }
}

KT_TEST(TestWebToolPages)
#include "TestWebToolPages.moc"
