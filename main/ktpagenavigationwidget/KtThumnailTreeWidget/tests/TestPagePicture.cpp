// The page picture (its size, what it shows, its file) and the default page colour.
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtDefaultPageColor.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"

#include "utils/tests/DesignScreen.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "KtTestRegistry.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class TestPagePicture : public QObject
{
    Q_OBJECT

private slots:
    void size_data();
    void size();
    void rendersThePageArea();
    void savesWholeFilesInsideTheFolder();
    void defaultPageColour_data();
    void defaultPageColour();
};

// The expected widths are the height times the page's aspect ratio with the fraction dropped: 172
// * 16 / 9 = 305.8 gives 305, 172 * 4 / 3 = 229.3 gives 229, and on the 4K screen 344 * 16 / 9 =
// 611.6 gives 611. An area without a usable size expects the invalid QSize().
void TestPagePicture::size_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QSize>("picture");
    const QRect full(0, 0, 1920, 1080);
    QTest::newRow("16:9 page") << full << QSizeF(1600, 900) << QSize(305, 172);
    QTest::newRow("4:3 page") << full << QSizeF(1024, 768) << QSize(229, 172);
    QTest::newRow("16:9 page on a 4K screen") << QRect(0, 0, 3840, 2160) << QSizeF(1600, 900) << QSize(611, 344);
    QTest::newRow("small screen: no shrinking") << QRect(0, 0, 1366, 768) << QSizeF(1600, 900) << QSize(305, 172);
    QTest::newRow("no height") << full << QSizeF(1600, 0) << QSize();
    QTest::newRow("no width") << full << QSizeF(0, 900) << QSize();
    // 172 / 900 is about 0.19, which leaves a width of 0 pixels.
    QTest::newRow("too narrow for a pixel") << full << QSizeF(1, 900) << QSize();
    // The width would be 1.72e14, far beyond the range of int.
    QTest::newRow("wider than any picture") << full << QSizeF(1e12, 1) << QSize();
}

void TestPagePicture::size()
{
    QFETCH(QRect, screen);
    QFETCH(QSizeF, area);
    QFETCH(QSize, picture);
    // Has to stand before pictureSize is called, because the result depends on the screen.
    const DesignScreen design(screen);
    QCOMPARE(KtPagePicture::pictureSize(area), picture);
}

void TestPagePicture::rendersThePageArea()
{
    const DesignScreen design(QRect(0, 0, 1920, 1080));
    QVERIFY(KtPagePicture::render(nullptr).isNull());
    Slide loose;
    QVERIFY(KtPagePicture::render(&loose).isNull());   // no background item

    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.m_backgroundRect = QRectF(0, 0, 1600, 900);
    auto* page = new Slide;
    board.insert(page, true);
    page->setBackgroundColor(QColor(40, 90, 200));
    // Something beside the page area is not part of the picture.
    page->addRect(QRectF(1700, 0, 400, 900), QPen(Qt::NoPen), QBrush(Qt::red));
    const QImage picture = KtPagePicture::render(page);
    QCOMPARE(picture.size(), QSize(305, 172));
    QCOMPARE(picture.pixelColor(150, 86), QColor(40, 90, 200));
    // Column 303 is next to the right edge. Were all 2100 units of the scene squeezed into 305
    // columns, red would begin near column 247 and this pixel would be red.
    QCOMPARE(picture.pixelColor(303, 86), QColor(40, 90, 200));
}

void TestPagePicture::savesWholeFilesInsideTheFolder()
{
    QTemporaryDir dir;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const Result<QString> saved = KtPagePicture::save(picture, dir.path(), "page-1");
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(saved.value(), dir.path() + "/page-1.png");
    QCOMPARE(QImage(saved.value()).pixelColor(5, 5), QColor(Qt::yellow));

    // Refused: ids that are no plain file name, a null picture, a folder that is not there. The
    // old file stays and nothing else is written.
    for (const char* id : {"../page-1", "a/b", "", ".."})
        QVERIFY(!KtPagePicture::save(picture, dir.path(), id));
    QVERIFY(!KtPagePicture::save(QImage(), dir.path(), "page-1"));
    const Result<QString> missing = KtPagePicture::save(picture, dir.path() + "/gone", "page-1");
    QVERIFY(!missing);
    QVERIFY2(missing.error().contains("page-1"), qPrintable(missing.error()));
    // Hidden files are listed as well, so a leftover whose name starts with a dot would be
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page-1.png"});
    // The parent folder is where "../page-1" would have ended up.
    QVERIFY(QDir(dir.path() + "/..").entryList(QDir::Files).filter("page-1").isEmpty());
    QCOMPARE(QImage(dir.path() + "/page-1.png").pixelColor(5, 5), QColor(Qt::yellow));
}

void TestPagePicture::defaultPageColour_data()
{
    QTest::addColumn<QVariant>("stored");   // invalid: the key is missing
    QTest::addColumn<QColor>("colour");
    QTest::newRow("missing") << QVariant() << QColor(255, 255, 255, 255);
    QTest::newRow("colour text") << QVariant("#00ff00") << QColor(0, 255, 0);
    QTest::newRow("colour name") << QVariant("navy") << QColor("navy");
    // Stored as a colour value and not as text, so read has to accept both forms.
    QTest::newRow("stored colour") << QVariant(QColor(10, 20, 30)) << QColor(10, 20, 30);
    QTest::newRow("no colour") << QVariant("chalk") << QColor(255, 255, 255, 255);
}

void TestPagePicture::defaultPageColour()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, colour);
    QTemporaryDir dir;
    // The settings object is passed in, so the test reads its own file in a temporary folder.
    QSettings advance(dir.filePath("Advance.ini"), QSettings::IniFormat);
    // An invalid variant writes nothing, which makes the "missing" row test an absent key and not
    // an empty value.
    if (stored.isValid())
        advance.setValue("Colors/FillColor", stored);
    QCOMPARE(KtDefaultPageColor::read(advance), colour);
}

KT_TEST(TestPagePicture)
#include "TestPagePicture.moc"
