/*
 * Checks the text form of a page background, a fill type name plus a value of fields separated by
 * semicolons, in both directions. The round trip rows start from a Background, expect exact text,
 * then read that text and write it again. The other rows start from text alone and compare what
 * reading and rewriting makes of it, including text that must be refused. Results are mostly
 * compared as rewritten text, so a change to the written format shows up in both tests.
 */
#include "KtTestRegistry.h"

#include "service/BackgroundFill.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QtTest>

using BackgroundFill::Background;
// Lets a Background be a test data column. The macro has to stand outside any namespace and before
// the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Background)

// The fill type and value of a page background: what is written, and that it reads back.
class TestBackgroundFill : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsWhatOthersWrote_data();
    void readsWhatOthersWrote();
};

namespace {

// Sets the type alone; the other fields keep the defaults of Background, which is where the rows
// get their "default grid" text 3;0;60;3;#333333.
Background background(int type)
{
    Background b;
    b.type = type;
    return b;
}

} // namespace

void TestBackgroundFill::roundTrip_data()
{
    QTest::addColumn<Background>("background");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    Background white = background(Q_CANVAS_ENUM::Background_ColorGrid);
    white.color = Qt::white;
    QTest::newRow("white page with the default grid") << white << "ColorGrid" << "#ffffff;3;0;60;3;#333333";

    // The picture fields are written as id, scaled flag, alpha, width and height, giving
    // a;1;200;800;600.
    Background picture = background(Q_CANVAS_ENUM::Background_Picture);
    picture.imageId = "a";
    picture.scaled = true;
    picture.alpha = 200;
    picture.imageSize = QSize(800, 600);
    QTest::newRow("scaled picture") << picture << "Image" << "a;1;200;800;600";

    // The copy keeps the picture fields, so the five grid fields simply follow the five picture
    // fields.
    Background pictureGrid = picture;
    pictureGrid.type = Q_CANVAS_ENUM::Background_PictureGrid;
    QTest::newRow("picture with the default grid") << pictureGrid << "ImageGrid" << "a;1;200;800;600;3;0;60;3;#333333";

    Background colour = background(Q_CANVAS_ENUM::Background_Color);
    colour.color = QColor("#1874CD");
    QTest::newRow("colour") << colour << "Color" << "#1874cd";

    Background grid = background(Q_CANVAS_ENUM::Background_Grid);
    grid.grid.nGridType = Q_CANVAS_ENUM::Grid_Cross;
    grid.grid.nLineStyle = Q_CANVAS_ENUM::GridLine_Dotted;
    // The value holds a single spacing, so both directions must be equal for the row to survive
    // the round trip.
    grid.grid.dHorSpacing = grid.grid.dVerSpacing = 37.5;  // a fraction survives
    grid.grid.lineColor = QColor(0, 128, 255);
    QTest::newRow("dotted cross grid") << grid << "Grid" << "2;1;37.5;3;#0080ff";

    Background kept = picture;
    kept.scaled = false;
    kept.imageId = "9b1c.jpeg";
    QTest::newRow("picture kept at its size") << kept << "Image" << "9b1c.jpeg;0;200;800;600";
}

void TestBackgroundFill::roundTrip()
{
    QFETCH(Background, background);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QCOMPARE(BackgroundFill::fillType(background.type), type);
    QCOMPARE(BackgroundFill::fillValue(background), value);
    const auto read = BackgroundFill::read(type, value);
    // Stops the test here when nothing was read, since the lines below dereference the optional.
    QVERIFY(read);
    QCOMPARE(BackgroundFill::fillValue(*read), value);
    QCOMPARE(read->type, background.type);
    QCOMPARE(read->grid.dVerSpacing, read->grid.dHorSpacing);
}

void TestBackgroundFill::readsWhatOthersWrote_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readAs");  // "" when nothing is read
    QTest::newRow("no background") << "" << "" << "";
    QTest::newRow("an unknown fill type") << "Pattern" << "x" << "";
    QTest::newRow("fill types are exact") << "color" << "#ffffff" << "";
    QTest::newRow("upper-case colour of an older file") << "Color" << "#1874CD" << "#1874cd";
    // Four fields where a grid has five: the whole value is refused rather than filled up with
    // defaults.
    QTest::newRow("a grid with too few fields") << "Grid" << "3;0;60;3" << "";
    // The picture part is complete, but a single grid field follows it, so nothing is read, not
    // even the picture.
    QTest::newRow("a picture grid with too few fields") << "ImageGrid" << "a;1;200;800;600;3" << "";
    // An empty field still counts as a field. Here x, the empty alpha and y each become 0, while
    // the width 800 keeps its place.
    QTest::newRow("numbers that are no numbers read as 0") << "Image" << "a;x;;800;y" << "a;0;0;800;0";
    QTest::newRow("empty picture id kept by position") << "Image" << ";1;255;10;10" << ";1;255;10;10";
}

void TestBackgroundFill::readsWhatOthersWrote()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, readAs);
    const auto read = BackgroundFill::read(type, value);
    // An empty readAs stands for a refused value, so the optional must be filled exactly when the
    // row expects text.
    QCOMPARE(bool(read), !readAs.isEmpty());
    if (read)
        QCOMPARE(BackgroundFill::fillValue(*read), readAs);
}

KT_TEST(TestBackgroundFill)
#include "TestBackgroundFill.moc"
