// The SVG tool buttons: recolouring of the pen pictures, painting, clicks and the tool drag.
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtToolDrag.h"
#include "widget/UiKitConstants.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"
#include "KtTestLog.h"

#include "KtGuiWidget/KtLabel.h"

#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace KitTest;

namespace {

// At this size one design pixel is one screen pixel, so the tests can state sizes and positions
// directly: a 64 x 64 design button measures 64 x 64.
const QRect kDesignScreen(0, 0, 1920, 1080);

// Covers the pen folder only; color.svg and the toolbar pictures are given by their whole path.
QString pen(const char* name)
{
    return QStringLiteral(":/svg/images/svg/pen/%1.svg").arg(QLatin1String(name));
}

// A picture filling its whole 64 x 64 view in pure red.
const char kRedSquareSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='0' y='0' width='64' height='64' fill='#ff0000'/></svg>";

// A 128 x 128 design button at 1920 x 1080 draws its icon in (5, 5, 118, 118): the pixel that
// shows the point (x, y) of a 64 x 64 picture.
QPoint iconPixel(qreal x, qreal y)
{
    // The icon is 128 - 2 * 5 = 118 pixels wide. The pencil body at (32, 25) gives 5 + 59 = 64 and
    // 5 + 46.09, cut to 51, so the pixel is (64, 51).
    return QPoint(int(5 + x * 118 / 64), int(5 + y * 118 / 64));
}

// Paints the whole button anew for each pixel asked for. keptPictureFollowsEveryChange needs this:
// each call shows what the button draws at that moment.
QColor pixelAt(KtSvgToolButton& button, const QPoint& point)
{
    return QColor::fromRgba(render(&button).pixel(point));
}

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. The button is built afresh in each test; only m_dir is shared.
class TestSvgToolButton : public QObject
{
    Q_OBJECT

private slots:
    void recolouredPixel_data();
    void recolouredPixel();
    void everyPenPictureTakesTheColour_data();
    void everyPenPictureTakesTheColour();
    void recolouringEdgeCases();
    void unreadablePictures();
    void keptPictureFollowsEveryChange();
    void iconRectangleAndPressShift();
    void selectedOverlay();
    void clicksOnReleaseWherever();
    void dragPayload();
    void dragStartsAtTheDistance();
    void dragAcceptsOtherButtons();
    void captionToolTip();

private:
    // One directory serves all the tests, so each file written into it has its own name. A test
    // that reused one would overwrite the picture of another.
    QTemporaryDir m_dir;
};

// Each row samples one point of a picture and says whether that part takes the pen colour or keeps
// its own. Kinds are plain numbers here, so that values without a recolouring, 0 and 7, fit into
// the same column.
void TestSvgToolButton::recolouredPixel_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("point");    // in the picture's 64 x 64 view
    QTest::addColumn<QString>("expected"); // "colour" for the pen colour
    const QString colour = QStringLiteral("colour");
    QTest::newRow("colour swatch") << QStringLiteral(":/svg/images/svg/color.svg") << 1 << QPointF(32, 32) << colour;
    QTest::newRow("pencil body") << pen("pencil") << 2 << QPointF(32, 25) << colour;
    QTest::newRow("pencil tip in its nested group") << pen("pencil") << 2 << QPointF(32, 50) << colour;
    // The wood lies between the body at y = 25 and the tip at y = 50, which both change, so this
    // row catches a recolouring that spreads too far.
    QTest::newRow("pencil wood keeps its colour") << pen("pencil") << 2 << QPointF(32, 44) << "#f3d9a4";
    QTest::newRow("pencil on its tile") << pen("pencil_on") << 2 << QPointF(32, 25) << colour;
    QTest::newRow("laser pen") << pen("flashing") << 2 << QPointF(32, 25) << colour;
    QTest::newRow("highlighter tip") << pen("hightlight") << 3 << QPointF(32, 43) << colour;
    // With the rows around it this checks three heights on one line: the band at 19 and the tip at
    // 43 change, the body at 30 between them does not.
    QTest::newRow("highlighter band path") << pen("hightlight") << 3 << QPointF(32, 19) << colour;
    QTest::newRow("highlighter body keeps its colour") << pen("hightlight") << 3 << QPointF(32, 30) << "#ffffff";
    QTest::newRow("writing brush ink") << pen("writingbrush") << 4 << QPointF(32, 45) << colour;
    QTest::newRow("writing brush handle keeps its colour") << pen("writingbrush") << 4 << QPointF(32, 17) << "#ffffff";
    QTest::newRow("writing brush on its tile") << pen("writingbrush_on") << 4 << QPointF(32, 45) << colour;
    QTest::newRow("no kind draws the file") << pen("pencil") << 0 << QPointF(32, 25) << "#2f7fd8";
    // setColorType takes a plain int, so a number without a meaning can reach the button. It must
    // then draw the file's own blue, as kind 0 does.
    QTest::newRow("unknown kind draws the file") << pen("pencil") << 7 << QPointF(32, 25) << "#2f7fd8";
}

void TestSvgToolButton::recolouredPixel()
{
    // The names and types fetched must match the columns added in recolouredPixel_data; Qt Test
    // stops on a mismatch.
    QFETCH(QString, picture);
    QFETCH(int, kind);
    QFETCH(QPointF, point);
    QFETCH(QString, expected);
    // iconPixel is right only for this screen and the 128 x 128 size set below; another size moves
    // every sampled point.
    DesignScreen guard(kDesignScreen);
    // Unlike each of the colours that the table expects to be kept, so a part that kept its own
    // colour cannot pass as recoloured.
    const QColor penColour(0xc0, 0x10, 0x60);
    KtSvgToolButton button;
    button.set4KRectSize(128, 128);
    button.setSvgPath(picture);
    button.setColorType(kind);
    button.setIconColor(penColour.name());
    const QColor shown = pixelAt(button, iconPixel(point.x(), point.y()));
    // "colour" is a marker and not a colour name; any other entry is read by QColor.
    const QColor want = expected == QLatin1String("colour") ? penColour : QColor(expected);
    // near() gives only a yes or no, so the message names both colours for a failing row.
    QVERIFY2(near(shown, want), qPrintable(QStringLiteral("%1 shown, %2 expected").arg(shown.name(), want.name())));
}

void TestSvgToolButton::everyPenPictureTakesTheColour_data()
{
    // Each pen picture of the program, with the number of places the colour must reach: the
    // rotated toolbar forms are drawn with the same structure as the upright ones.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("places");
    QTest::newRow("color") << QStringLiteral(":/svg/images/svg/color.svg") << 1 << 1;
    // Two places in each picture of this kind. In the pencil, recolouredPixel samples them as the
    // body and the tip.
    for (const char* name : {"pencil", "pencil_on", "flashing", "flashing1", "flashing_on"})
        QTest::newRow(name) << pen(name) << 2 << 2;
    QTest::newRow("toolbar/pen") << QStringLiteral(":/svg/images/svg/toolbar/pen.svg") << 2 << 2;
    // Three places, more than recolouredPixel samples: there the tip and the band are looked at.
    for (const char* name : {"hightlight", "hightlight1", "hightlight_on"})
        QTest::newRow(name) << pen(name) << 3 << 3;
    // One place, the ink; the handle keeps its colour.
    for (const char* name : {"writingbrush", "writingbrush1", "writingbrush_on"})
        QTest::newRow(name) << pen(name) << 4 << 1;
}

// Counts in the recoloured document instead of looking at pixels, so a place that is hidden or too
// small to sample is noticed too. Nothing is painted, hence no design screen.
void TestSvgToolButton::everyPenPictureTakesTheColour()
{
    QFETCH(QString, picture);
    QFETCH(int, kind);
    QFETCH(int, places);
    KtSvgToolButton button;
    const QString colour = QStringLiteral("#123456");
    // Must come before the document is asked for, as the getters write the colour the button has
    // at that time.
    button.setIconColor(colour);
    QDomDocument document;
    // The getters are called directly, so the kind chooses one here instead of going through
    // setColorType. The default branch serves kind 4.
    switch (kind) {
    case 1: document = button.getColorXmlData(picture); break;
    case 2: document = button.getPencilXmlData(picture); break;
    case 3: document = button.getHightLightXmlData(picture); break;
    default: document = button.getWritingBrushXmlData(picture); break;
    }
    // Tells an unreadable picture, which gives a null document, from one that was read but not
    // recoloured; both would count 0 below.
    QVERIFY(!document.isNull());
    // Counts the colour as text in the written XML, so it must be one that the pictures do not
    // contain themselves.
    QCOMPARE(document.toString(1).count(colour), places);
}

void TestSvgToolButton::recolouringEdgeCases()
{
    KtSvgToolButton button;
    button.setIconColor(QStringLiteral("#abcdef"));

    const QString twoPaths = writeFile(m_dir, "two.svg",
        "<svg xmlns='http://www.w3.org/2000/svg'><g><path d='M0 0H8V8Z' fill='#ff0000'/>"
        "<path d='M8 8H16V16Z' fill='#00ff00'/></g></svg>");
    // The first child of the svg element is the group, so its first and last children below are
    // the two paths.
    const QDomElement paths = button.getColorXmlData(twoPaths).documentElement().firstChildElement();
    QCOMPARE(paths.firstChildElement().attribute("fill"), QStringLiteral("#abcdef"));
    // This kind recolours the first path only. The second keeps its green, although that is the
    // very value the highlighter looks for.
    QCOMPARE(paths.lastChildElement().attribute("fill"), QStringLiteral("#00ff00"));

    // Only the marker green written exactly so takes the colour.
    const QString upperGreen = writeFile(m_dir, "upper.svg",
        "<svg xmlns='http://www.w3.org/2000/svg'><g><path d='M0 0H8V8Z' fill='#00FF00'/>"
        "<path d='M8 8H16V16Z' fill='#00ff00'/><path d='M1 1H2V2Z' fill='#ffffff'/></g></svg>");
    const QDomElement marks = button.getHightLightXmlData(upperGreen).documentElement().firstChildElement();
    // The list is in document order: the upper-case green, the exact green, then white.
    const QDomNodeList marked = marks.elementsByTagName("path");
    QCOMPARE(marked.at(0).toElement().attribute("fill"), QStringLiteral("#00FF00"));
    QCOMPARE(marked.at(1).toElement().attribute("fill"), QStringLiteral("#abcdef"));
    QCOMPARE(marked.at(2).toElement().attribute("fill"), QStringLiteral("#ffffff"));

    // A picture without the structure of its kind comes back as it was read.
    const QString plain = writeFile(m_dir, "plain.svg",
        "<svg xmlns='http://www.w3.org/2000/svg'><rect width='4' height='4' fill='#111010'/></svg>");
    // The file is parsed here as well and both sides are written out by QDomDocument, so
    // differences in layout from the raw text do not matter.
    QDomDocument read;
    QFile file(plain);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(read.setContent(&file));
    QCOMPARE(button.getPencilXmlData(plain).toString(), read.toString());
    // The rectangle has #111010, the writing brush's own ink, and is still left alone: the fill by
    // itself is not enough.
    QCOMPARE(button.getWritingBrushXmlData(plain).toString(), read.toString());
    QCOMPARE(button.getColorXmlData(plain).toString(), read.toString());
}

void TestSvgToolButton::unreadablePictures()
{
    DesignScreen guard(kDesignScreen);
    // The expected messages are debug output of this category. With it off they would not appear,
    // and Qt Test fails a test whose ignoreMessage was never met.
    const KtTests::CategoryOn debug("kt.common.svgbutton");
    KtSvgToolButton button;
    button.setIconColor(QStringLiteral("#abcdef"));
    // A missing file gives a null document, the same result as the unreadable ones below.
    QVERIFY(button.getPencilXmlData(m_dir.filePath("missing.svg")).isNull());

    const QString broken = writeFile(m_dir, "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g>");
    // Has to stand before the call that logs, and covers one message only.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("broken.svg' is not well-formed XML"));
    QVERIFY(button.getPencilXmlData(broken).isNull());
    // Nested too deep for the parser's recursion: refused before it.
    const QString deep = writeFile(m_dir, "deep.svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + QByteArray("<g>").repeated(30000)
                                                          + QByteArray("</g>").repeated(30000) + "</svg>");
    // 30000 groups are far beyond the limit of 256, and the tags are balanced, so depth is the
    // only reason for the refusal.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("deep.svg' is nested deeper than 256 levels"));
    QVERIFY(button.getPencilXmlData(deep).isNull());

    // Drawn as nothing: the button shows only its background.
    button.set4KRectSize(64, 64);
    button.setColorType(KtSvgToolButton::Pencil);
    button.setSvgPath(broken);
    // Painting reads the broken file by itself and logs again, so the message is expected a second
    // time.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("broken.svg' is not well-formed XML"));
    const QImage image = render(&button);
    // The pixel (1, 1) lies outside the icon, which starts at 5, so it shows pure background.
    // Tolerance 0 demands that the centre is exactly the same.
    QVERIFY(near(QColor::fromRgba(image.pixel(32, 32)), QColor::fromRgba(image.pixel(1, 1)), 0));
}

// The button keeps its parsed picture between paints: each paint still shows the colour, the
// file and the kind it has then, and a file that could not be read is read again.
void TestSvgToolButton::keptPictureFollowsEveryChange()
{
    DesignScreen guard(kDesignScreen);
    const QPoint body = iconPixel(32, 25);
    KtSvgToolButton button;
    button.set4KRectSize(128, 128);
    button.setSvgPath(pen("pencil"));
    button.setColorType(KtSvgToolButton::Pencil);
    button.setIconColor(QStringLiteral("#c01060"));
    QVERIFY(near(pixelAt(button, body), QColor(0xc0, 0x10, 0x60)));
    // From here one setter is called between two paints, so a kept picture that missed the change
    // would still show the old colour.
    button.setIconColor(QStringLiteral("#10a040"));
    QVERIFY(near(pixelAt(button, body), QColor(0x10, 0xa0, 0x40)));
    button.setColorType(KtSvgToolButton::NoColor);
    // Without a kind the file's own blue must return, which shows that the recolouring did not
    // stay in the kept picture.
    QVERIFY(near(pixelAt(button, body), QColor(0x2f, 0x7f, 0xd8)));

    // Only builds the path; the file does not exist yet.
    const QString later = m_dir.filePath("later.svg");
    button.setSvgPath(later);
    const QImage empty = render(&button);
    QVERIFY(near(QColor::fromRgba(empty.pixel(64, 64)), QColor::fromRgba(empty.pixel(1, 1)), 0));
    // The file appears under the path already set and no setter is called after it, so the next
    // paint has to try reading again by itself.
    writeFile(m_dir, "later.svg", kRedSquareSvg);
    QVERIFY(near(pixelAt(button, QPoint(64, 64)), Qt::red));
}

void TestSvgToolButton::iconRectangleAndPressShift()
{
    DesignScreen guard(kDesignScreen);
    KtSvgToolButton button;
    button.set4KRectSize(64, 64);
    // No colour kind is set, so the red is drawn as it is and boundsOf can find the icon's edges
    // by it.
    button.setSvgPath(writeFile(m_dir, "red.svg", kRedSquareSvg));
    QCOMPARE(button.size(), QSize(64, 64));
    // 5 pixels stay free on each side: 64 - 2 * 5 = 54.
    QCOMPARE(boundsOf(render(&button), Qt::red), QRect(5, 5, 54, 54));
    press(&button, QPoint(30, 30));
    // While held down the icon moves one pixel lower, top 5 to 6, and keeps its size.
    QCOMPARE(boundsOf(render(&button), Qt::red), QRect(5, 6, 54, 54));
    release(&button, QPoint(30, 30));
    QCOMPARE(boundsOf(render(&button), Qt::red), QRect(5, 5, 54, 54));

    // The offset and inset are design values too.
    button.setIconOffset(0);
    button.setIconInset(0);
    // With both at 0 no border is left, so the icon covers all 64 x 64 pixels.
    QCOMPARE(boundsOf(render(&button), Qt::red), QRect(0, 0, 64, 64));
}

void TestSvgToolButton::selectedOverlay()
{
    DesignScreen guard(kDesignScreen);
    // Without an inset the scale is 128 / 64 = 2, so the tip at (32, 43) in the picture falls on
    // (64, 86). iconPixel would give (64, 84) and does not apply here.
    const QPoint tip(64, 86);  // the highlighter's tip, drawn over the whole 128 x 128 button
    KtSvgToolButton button;
    button.set4KRectSize(128, 128);
    button.setColorType(KtSvgToolButton::Highlighter);
    button.setIconColor(QStringLiteral("#c01060"));
    button.setSelectedSvgPath(pen("hightlight_on"));
    // Only the selected picture is set, so before selection there is no pen colour at this point.
    QVERIFY(!near(pixelAt(button, tip), QColor(0xc0, 0x10, 0x60)));
    button.setSelectedState(true);
    QVERIFY(near(pixelAt(button, tip), QColor(0xc0, 0x10, 0x60)));
    button.setOverlayPlain(true);
    // A plain overlay shows the file unchanged, here with the marker green that recolouring
    // replaces.
    QVERIFY(near(pixelAt(button, tip), QColor(0x00, 0xff, 0x00)));

    // The writing brush's selected picture keeps its own ink.
    button.setOverlayPlain(false);
    button.setColorType(KtSvgToolButton::WritingBrush);
    button.setSelectedSvgPath(pen("writingbrush_on"));
    // The point is (32, 45) doubled, where recolouredPixel finds the same file recoloured when it
    // is the normal icon. As an overlay it stays #111010. The button is still selected from above.
    QVERIFY(near(pixelAt(button, QPoint(64, 90)), QColor(0x11, 0x10, 0x10)));
}

void TestSvgToolButton::clicksOnReleaseWherever()
{
    KtSvgToolButton button;
    button.setFixedSize(64, 64);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    press(&button, QPoint(10, 10));
    moveHeld(&button, QPoint(11, 11));
    // Far outside the 64 x 64 button, where a plain QAbstractButton would not click.
    release(&button, QPoint(300, 300));
    QCOMPARE(clicked.count(), 1);
    // Inside, a release clicks once as well: the tool button's own handling adds nothing.
    press(&button, QPoint(10, 10));
    release(&button, QPoint(10, 10));
    QCOMPARE(clicked.count(), 2);
    // A release without a left press before it clicks nothing.
    release(&button, QPoint(10, 10));
    QCOMPARE(clicked.count(), 2);
}

void TestSvgToolButton::dragPayload()
{
    // Both sides are 4/3 of the design screen, so the drag picture of 100 becomes 133.3, cut to
    // 133.
    DesignScreen guard(QRect(0, 0, 2560, 1440));
    KtSvgToolButton button;
    // The what's-this text is the tool that the drag names, and the status tip is the path of its
    // picture.
    button.setWhatsThis(QStringLiteral("ToolRuler"));
    button.setStatusTip(QStringLiteral(":/svg/images/svg/toolbar/ruler.svg"));
    QPixmap picture;
    // The caller owns the returned data, hence the unique_ptr; the drag picture comes back through
    // the argument.
    const std::unique_ptr<QMimeData> data(button.createMimeData(picture));
    const QString format = QLatin1String(UiKit::kToolsDragFormat);
    // No second format such as plain text is offered, so a text field finds nothing to take.
    QCOMPARE(data->formats(), QStringList{format});
    // Exactly one QString in a stream of the default version, as the board reads it back.
    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    stream << QStringLiteral("ToolRuler");
    QCOMPARE(data->data(format), expected);
    QCOMPARE(KtToolDrag::toolFromMimeData(data.get()), QStringLiteral("ToolRuler"));
    // 100 design pixels by the single factor.
    QCOMPARE(picture.size(), QSize(133, 133));

    // A button without a what's-this text drags an empty tool, which receivers ignore.
    button.setWhatsThis(QString());
    const std::unique_ptr<QMimeData> empty(button.createMimeData(picture));
    // The format is there even without a tool, so a receiver must look at the tool's name and not
    // only at the format.
    QVERIFY(empty->hasFormat(format));
    QVERIFY(KtToolDrag::toolFromMimeData(empty.get()).isEmpty());
    QMimeData other;
    other.setText(QStringLiteral("ToolRuler"));
    // The same name sent as plain text does not count: only the program's own format is read.
    QVERIFY(KtToolDrag::toolFromMimeData(&other).isEmpty());
}

void TestSvgToolButton::dragStartsAtTheDistance()
{
    DesignScreen guard(kDesignScreen);
    KtSvgToolButton button;
    button.setFixedSize(64, 64);
    button.setWhatsThis(QStringLiteral("ToolCompass"));
    button.setStatusTip(QStringLiteral(":/svg/images/svg/toolbar/compass.svg"));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // Taken from the application instead of a fixed number, so the moves below fit whatever
    // distance is set.
    const int distance = QApplication::startDragDistance();

    // Not drag-enabled: a long move only ends in a click.
    press(&button, QPoint(10, 10));
    moveHeld(&button, QPoint(10 + 3 * distance, 10));
    // A drag that has begun is a QDrag child of the button, so looking for one tells whether it
    // started.
    QVERIFY(!button.findChild<QDrag*>());
    release(&button, QPoint(10 + 3 * distance, 10));
    QCOMPARE(clicked.count(), 1);

    button.setDragEnabled();
    QVERIFY(button.acceptDrops());
    press(&button, QPoint(10, 10));
    // One pixel short. With a distance of 10 this move is 9 long and starts nothing; the next one
    // goes 5 right and 5 down, which makes 10 although neither direction reaches it alone.
    moveHeld(&button, QPoint(10 + distance - 1, 10));
    QVERIFY(!button.findChild<QDrag*>());
    // Exactly the start-drag distance, counted as a Manhattan length.
    moveHeld(&button, QPoint(10 + distance / 2, 10 + distance - distance / 2));
    const QDrag* drag = button.findChild<QDrag*>();
    QVERIFY(drag);
    QCOMPARE(drag->supportedActions(), Qt::DropActions(Qt::MoveAction));
    QCOMPARE(KtToolDrag::toolFromMimeData(drag->mimeData()), QStringLiteral("ToolCompass"));
    // 100 design pixels at factor 1; the hot spot below is the middle of that picture.
    QCOMPARE(drag->pixmap().size(), QSize(100, 100));
    QCOMPARE(drag->hotSpot(), QPoint(50, 50));
    // The drag took this press: a release that still arrives clicks nothing.
    release(&button, QPoint(40, 40));
    // Still the one click from the part without dragging.
    QCOMPARE(clicked.count(), 1);
}

void TestSvgToolButton::dragAcceptsOtherButtons()
{
    KtSvgToolButton button;
    button.setDragEnabled();
    // Built without a button, so the data stands for a drag that began somewhere else.
    const std::unique_ptr<QMimeData> data(KtToolDrag::createMimeData(QStringLiteral("ToolClock")));
    QCOMPARE(dragOver(&button, data.get()), Qt::MoveAction);
}

// Two setters write the tool tip and the last one called wins: setText puts the bare text there,
// setTextColor a heading made from the current text. Calling them in the other order leaves
// another tool tip.
void TestSvgToolButton::captionToolTip()
{
    KtSvgTextButtonWidget widget;
    KtLabel* caption = widget.getTextLabel();
    widget.setTextColor(QStringLiteral("rgb(0,0,0)"));
    QCOMPARE(caption->toolTip(), QStringLiteral("<h2><font color=black></font></h2>"));
    widget.setText(QStringLiteral("Pen"));
    QCOMPARE(caption->text(), QStringLiteral("Pen"));
    QCOMPARE(caption->toolTip(), QStringLiteral("Pen"));
    widget.setTextColor(QStringLiteral("rgb(1,2,3)"));
    QCOMPARE(caption->styleSheet(), QStringLiteral("color:rgb(1,2,3)"));
    // The caption takes rgb(1,2,3), but the heading in the tool tip stays black whatever colour is
    // set.
    QCOMPARE(caption->toolTip(), QStringLiteral("<h2><font color=black>Pen</font></h2>"));
    widget.setText(QStringLiteral("Marker"));
    QCOMPARE(caption->toolTip(), QStringLiteral("Marker"));
}

KT_TEST(TestSvgToolButton)
#include "TestSvgToolButton.moc"
