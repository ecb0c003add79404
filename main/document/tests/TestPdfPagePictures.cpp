// The PDF import's page pictures: stored as the converter finishes them (never its last one while
// it runs), shrunk to the screen, read back the same whether kept in memory or not, within the
// page allowance, and deleted again when not made pages.

#include "KtTestRegistry.h"
#include "KtTestWaits.h"

#include "document/KtPdfPagePictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kKeepAll = KtPdfPagePictures::kKeptBytes;
const QSize kScreen(1920, 1080);

// A converter folder and the lesson's resource folder.
struct Folders
{
    QTemporaryDir dir;
    QString converter = dir.filePath(QStringLiteral("tempPdf"));
    QString resources = dir.filePath(QStringLiteral("Resources"));

    Folders() { QDir().mkpath(converter); }

    // Page `page` (1-based) as the converter names it, in a colour of its own.
    QImage writePage(int page, const QSize& size = QSize(120, 90))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(10 * page, 255 - 10 * page, 100));
        picture.setPixel(0, 0, qRgb(page, 0, 0));
        picture.save(QStringLiteral("%1/temp-%2.ppm").arg(converter).arg(page, 2, 10, QLatin1Char('0')), "PPM");
        return picture;
    }

    QStringList stored() const { return QDir(resources).entryList({QStringLiteral("*.png")}, QDir::Files); }
};

} // namespace

class TestPdfPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void pagesComeBackInOrder_data();
    void pagesComeBackInOrder();
    void theLastPictureWaitsForTheConverter();
    void allowanceAndLeftovers();
    void largerThanTheScreenShrinks_data();
    void largerThanTheScreenShrinks();
    void picturesOfEveryPpmKindAreRead_data();
    void picturesOfEveryPpmKindAreRead();
    void unreadablePictureGivesNoPicture_data();
    void unreadablePictureGivesNoPicture();
    void aPageLeftOutKeepsItsPlace();
};

void TestPdfPagePictures::pagesComeBackInOrder_data()
{
    QTest::addColumn<qint64>("keptBytes");
    QTest::newRow("kept in memory") << kKeepAll;
    QTest::newRow("read back from the files") << qint64(0);
    QTest::newRow("some of each") << qint64(120 * 90 * 4 * 2);
}

void TestPdfPagePictures::pagesComeBackInOrder()
{
    QFETCH(qint64, keptBytes);
    Folders folders;
    QList<QImage> pages;
    for (int page = 1; page <= 7; ++page)
        pages << folders.writePage(page);
    {
        KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 99, keptBytes);
        store.collect(true);
        QCOMPARE(store.count(), 7);
        for (int i = 0; i < 7; ++i) {
            const KtPdfPagePictures::PagePicture taken = store.take(i);
            QVERIFY(taken.path.startsWith(folders.resources + QLatin1Char('/')));
            QVERIFY(taken.path.endsWith(QLatin1String(".png")));
            QCOMPARE(taken.picture, pages.at(i));
            QCOMPARE(QImage(taken.path).convertToFormat(QImage::Format_RGB32), pages.at(i));
        }
    }
    // Every file was taken: the lesson keeps them all, and the converter's pictures are gone.
    QCOMPARE(folders.stored().size(), 7);
    QCOMPARE(QDir(folders.converter).entryList(QDir::Files), QStringList());
}

void TestPdfPagePictures::theLastPictureWaitsForTheConverter()
{
    Folders folders;
    folders.writePage(1);
    folders.writePage(2);
    KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 99);
    store.collect(false);
    // The converter may still be writing its newest picture.
    QCOMPARE(store.count(), 1);
    folders.writePage(3);
    // The store looks by itself while the converter runs.
    QTRY_COMPARE(store.count(), 2);
    store.collect(true);
    QCOMPARE(store.count(), 3);
    folders.writePage(4);
    // A look still to come would come of the store's timer.
    QVERIFY(KtTests::timersDueWithinFired(3 * KtPdfPagePictures::kCollectIntervalMs));
    QCOMPARE(store.count(), 3);
}

void TestPdfPagePictures::allowanceAndLeftovers()
{
    Folders folders;
    for (int page = 1; page <= 4; ++page)
        folders.writePage(page);
    QString kept;
    {
        KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 3);
        store.collect(true);
        // The picture past the allowance is counted (it makes the import ask), never stored.
        QCOMPARE(store.count(), 4);
        kept = store.take(0).path;
        QVERIFY(!kept.isEmpty());
        QTRY_COMPARE(folders.stored().size(), 3);
        // The converter's folder holds no picture once stored, nor the one past the allowance.
        QTRY_COMPARE(QDir(folders.converter).entryList(QDir::Files), QStringList());
    }
    // Pages 2 and 3 were never made pages: their files go with the store.
    QCOMPARE(folders.stored(), QStringList{QFileInfo(kept).fileName()});
}

void TestPdfPagePictures::largerThanTheScreenShrinks_data()
{
    QTest::addColumn<QSize>("converted");
    QTest::addColumn<QSize>("stored");
    QTest::newRow("smaller") << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("the screen's size") << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("wider") << QSize(800, 200) << QSize(400, 100);
    QTest::newRow("taller") << QSize(300, 600) << QSize(150, 300);
}

void TestPdfPagePictures::largerThanTheScreenShrinks()
{
    QFETCH(QSize, converted);
    QFETCH(QSize, stored);
    Folders folders;
    folders.writePage(1, converted);
    KtPdfPagePictures store(folders.converter, folders.resources, QSize(400, 300), 99);
    store.collect(true);
    const KtPdfPagePictures::PagePicture taken = store.take(0);
    QCOMPARE(taken.picture.size(), stored);
    QCOMPARE(QImage(taken.path).size(), stored);
}

void TestPdfPagePictures::picturesOfEveryPpmKindAreRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("picture");
    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(255, 0, 0));
    two.setPixel(1, 0, qRgb(0, 0, 255));
    const QByteArray pixels("\xff\x00\x00\x00\x00\xff", 6);
    QTest::newRow("binary, as pdftoppm writes it") << QByteArray("P6\n2 1\n255\n") + pixels << two;
    QTest::newRow("binary with a comment") << QByteArray("P6\n# made by hand\n2 1\n255\n") + pixels << two;
    QTest::newRow("binary, a space before the pixels") << QByteArray("P6 2 1 255 ") + pixels << two;
    QTest::newRow("plain text") << QByteArray("P3\n2 1\n255\n255 0 0  0 0 255\n") << two;
    QImage odd(3, 2, QImage::Format_RGB32);
    QByteArray oddPixels;
    for (int i = 0; i < 6; ++i) {
        odd.setPixel(i % 3, i / 3, qRgb(40 * i, 255 - 40 * i, 7 * i));
        oddPixels += char(40 * i);
        oddPixels += char(255 - 40 * i);
        oddPixels += char(7 * i);
    }
    // Rows of an odd number of bytes: the picture pads its rows, the file does not.
    QTest::newRow("rows of odd length") << QByteArray("P6\n3 2\n255\n") + oddPixels << odd;
}

void TestPdfPagePictures::picturesOfEveryPpmKindAreRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, picture);
    Folders folders;
    QFile written(folders.converter + QStringLiteral("/temp-01.ppm"));
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(file);
    written.close();
    KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 99);
    store.collect(true);
    const KtPdfPagePictures::PagePicture taken = store.take(0);
    QVERIFY(!taken.path.isEmpty());
    QCOMPARE(taken.picture.convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(QImage(taken.path).convertToFormat(QImage::Format_RGB32), picture);
}

void TestPdfPagePictures::unreadablePictureGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("header cut short") << QByteArray("P6\n12 1");
    QTest::newRow("pixels cut short") << QByteArray("P6\n12 2\n255\n") + QByteArray(40, '\x7f');
    QTest::newRow("larger than pictures may be") << QByteArray("P6\n200000 200000\n255\n") + QByteArray(64, '\x7f');
}

void TestPdfPagePictures::unreadablePictureGivesNoPicture()
{
    QFETCH(QByteArray, file);
    Folders folders;
    folders.writePage(1);
    QFile broken(folders.converter + QStringLiteral("/temp-02.ppm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(file);
    broken.close();
    KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 99);
    store.collect(true);
    QCOMPARE(store.count(), 2);
    QVERIFY(!store.take(0).path.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read or stored"));
    const KtPdfPagePictures::PagePicture none = store.take(1);
    QVERIFY(none.path.isEmpty());
    QVERIFY(none.picture.isNull());
    QCOMPARE(folders.stored().size(), 1);
}

void TestPdfPagePictures::aPageLeftOutKeepsItsPlace()
{
    // The converter made no picture of page 2: pages 1 and 3 keep their numbers.
    Folders folders;
    const QImage first = folders.writePage(1);
    const QImage third = folders.writePage(3);
    KtPdfPagePictures store(folders.converter, folders.resources, kScreen, 99);
    store.collect(true);
    QCOMPARE(store.take(0).picture, first);
    QVERIFY(store.take(1).path.isEmpty());
    QCOMPARE(store.take(2).picture, third);
}

KT_TEST(TestPdfPagePictures)
#include "TestPdfPagePictures.moc"
